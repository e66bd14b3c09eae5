// The benchmark table: each build beside its plainest counterpart, with the ratio, as Markdown
// (for the terminal and the README) and JSON.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bench {

struct Pair {
  std::optional<double> zorbel;
  std::optional<double> plain;
};

struct Row {
  std::string measure;
  int decimals = 0;
  bool ratio = true;  // a ratio means something for this row
  Pair linux_build;
  Pair windows_build;
};

struct Report {
  std::string date;
  std::string machine;
  int runs = 0;
  std::vector<Row> rows;
  std::vector<std::string> notes;
};

std::string ToMarkdown(const Report& report);
std::string ToJson(const Report& report);

}  // namespace bench
