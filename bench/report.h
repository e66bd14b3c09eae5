// The benchmark table: each build beside its plainest counterpart, with the ratio, as Markdown
// (for the terminal and the README) and JSON.
#pragma once

#include <optional>
#include <string>
#include <utility>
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
  int pairs = 0;  // start-up pairs of each build
  int runs = 0;   // runs of each program for the other figures
  std::vector<Row> rows;
  std::vector<std::string> notes;
  // Each program's start-up times, in the order taken, for a look at their spread.
  std::vector<std::pair<std::string, std::vector<double>>> startup_ms;
};

std::string ToMarkdown(const Report& report);
std::string ToJson(const Report& report);

}  // namespace bench
