/*
 * Turns a filled report into text, as a Markdown table or as JSON, without changing it. Both walk
 * the rows in order and take ratios from one helper, so they leave out the same ones. A missing
 * figure stays an empty optional until it is written, as a dash in the table and as null in JSON.
 * The table rounds to each row's own decimals, while JSON gives row figures six and also carries
 * the single start-up times.
 */
#include "report.h"

#include <cstdio>

namespace bench {

namespace {

// The precision comes in through the asterisk: 12.345 with one decimal gives 12.3. Text beyond 63
// characters is cut, not written past the buffer.
std::string Number(std::optional<double> value, int decimals) {
  if (!value) return "-";
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, *value);
  return text;
}

// Divides the unrounded figures, so the result can differ slightly from the quotient of the
// printed cells: 30 against 20 gives 1.5, shown as 1.50 in the table. A plain figure of zero
// yields nothing instead of a division by zero.
std::optional<double> Ratio(const Row& row, const Pair& pair) {
  if (!row.ratio || !pair.zorbel || !pair.plain || *pair.plain == 0) return std::nullopt;
  return *pair.zorbel / *pair.plain;
}

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    // An unescaped quote would end the JSON string early, and a backslash would change the meaning
    // of what follows it.
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string JsonNumber(std::optional<double> value) {
  // Tested here because the dash that Number gives for a missing value is not valid JSON.
  return value ? Number(value, 6) : "null";
}

std::string JsonPair(const Row& row, const Pair& pair) {
  return "{\"zorbel\": " + JsonNumber(pair.zorbel) + ", \"plain\": " + JsonNumber(pair.plain) +
         ", \"ratio\": " + JsonNumber(Ratio(row, pair)) + "}";
}

}  // namespace

std::string ToMarkdown(const Report& report) {
  std::string out = "Start-up: medians of " + std::to_string(report.pairs) +
                    " alternating pairs; the rest: medians of " + std::to_string(report.runs) +
                    " runs each. " + report.date + ", " + report.machine + ".\n\n";
  out += "| | Linux | plain Qt 6 | ratio | Windows (Wine) | plain Win32 | ratio |\n";
  out += "|---|--:|--:|--:|--:|--:|--:|\n";
  for (const Row& row : report.rows) {
    // The seven cells must keep the order of the header above.
    out += "| " + row.measure + " | " + Number(row.linux_build.zorbel, row.decimals) + " | " +
           Number(row.linux_build.plain, row.decimals) + " | " +
           Number(Ratio(row, row.linux_build), 2) + " | " +
           Number(row.windows_build.zorbel, row.decimals) + " | " +
           Number(row.windows_build.plain, row.decimals) + " | " +
           Number(Ratio(row, row.windows_build), 2) + " |\n";
  }
  if (!report.notes.empty()) out += "\n";
  for (const std::string& note : report.notes) out += "- " + note + "\n";
  return out;
}

std::string ToJson(const Report& report) {
  std::string out = "{\n  \"date\": " + JsonString(report.date) +
                    ",\n  \"machine\": " + JsonString(report.machine) +
                    ",\n  \"pairs\": " + std::to_string(report.pairs) +
                    ",\n  \"runs\": " + std::to_string(report.runs) + ",\n  \"rows\": [\n";
  for (std::size_t i = 0; i < report.rows.size(); ++i) {
    const Row& row = report.rows[i];
    out += "    {\"measure\": " + JsonString(row.measure) +
           ", \"linux\": " + JsonPair(row, row.linux_build) +
           ", \"windows\": " + JsonPair(row, row.windows_build) + "}";
    // JSON allows no comma after the last element.
    out += i + 1 < report.rows.size() ? ",\n" : "\n";
  }
  out += "  ],\n  \"startup_ms\": {";
  for (std::size_t i = 0; i < report.startup_ms.size(); ++i) {
    out += (i ? ", " : "") + JsonString(report.startup_ms[i].first) + ": [";
    const std::vector<double>& times = report.startup_ms[i].second;
    for (std::size_t j = 0; j < times.size(); ++j) out += (j ? ", " : "") + Number(times[j], 2);
    out += "]";
  }
  out += "},\n  \"notes\": [";
  for (std::size_t i = 0; i < report.notes.size(); ++i) {
    out += (i ? ", " : "") + JsonString(report.notes[i]);
  }
  return out + "]\n}\n";
}

}  // namespace bench
