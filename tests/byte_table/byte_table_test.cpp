// The byte table generator: what it embeds reads back byte for byte, whatever the bytes, and what
// it cannot embed it refuses, saying what, with a failing status and no source written.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fixture_table.h"

namespace {

std::string ReadFile(const std::string& name) {
  std::ifstream file(std::string(ZORBEL_FIXTURES) + "/" + name, std::ios::binary);
  // The check doesn't stop the test: a missing file goes on to read as an empty string, just as
  // the "empty" fixture does, and only this failure tells them apart.
  EXPECT_TRUE(file) << "no fixture " << name;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Each fixture has what it is named for, so that reading it back tests that.
TEST(ByteTable, FixturesHoldWhatTheyAreFor) {
  EXPECT_TRUE(ReadFile("empty").empty());
  // The explicit length keeps the bytes after the NUL; built from the literal alone, the string
  // would end at "a".
  EXPECT_EQ(ReadFile("nul_byte"), std::string("a\0b\n", 4));
  const std::string no_newline = ReadFile("no_final_newline");
  ASSERT_FALSE(no_newline.empty());
  EXPECT_NE(no_newline.back(), '\n');
  EXPECT_NE(ReadFile("not_ascii").find("\xc3\xa9"), std::string::npos);
  const std::string every = ReadFile("every_byte");
  ASSERT_EQ(every.size(), 256u);
  // Each byte has to equal its own offset. The cast matters where char is signed: byte 255 would
  // otherwise read as -1 and not match.
  for (std::size_t i = 0; i < every.size(); ++i) {
    EXPECT_EQ(static_cast<unsigned char>(every[i]), i) << "at " << i;
  }
}

TEST(ByteTable, ReadsBackEachFileByteForByte) {
  for (const char* name : {"empty", "nul_byte", "no_final_newline", "not_ascii", "every_byte"}) {
    SCOPED_TRACE(name);
    // An empty file still has an entry, so "empty" must give a present view of length zero, not
    // nullopt.
    const std::optional<std::string_view> bytes = fixture::Table(name);
    ASSERT_TRUE(bytes.has_value()) << "not in the table";
    EXPECT_EQ(std::string(*bytes), ReadFile(name));
  }
}

TEST(ByteTable, FindsNoOtherName) {
  // Near misses of real names: another case, a trailing space, a prefix of "nul_byte" and
  // "every_byte" with one character more. A lookup that compared only a prefix or ignored case
  // would fail here.
  for (const char* name : {"", "Empty", "empty ", "nul", "every_byte_"}) {
    EXPECT_FALSE(fixture::Table(name).has_value()) << "'" << name << "'";
  }
}

// One command line the generator has to turn down, with a part of what it must print.
struct Refusal {
  const char* what;
  std::vector<std::string> arguments;  // after the output's
  std::string message;
};

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  // Nothing can be escaped inside single quotes in a shell, so a quote closes the string, adds an
  // escaped quote and reopens it: it's becomes 'it'\''s'. The cases below need quoting for their
  // double quotes and parentheses.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

TEST(ByteTable, RefusesWhatItCannotEmbed) {
  const std::string fixtures = ZORBEL_FIXTURES;
  // Messages are matched as substrings, so those ending in a colon leave the reason after it open.
  // Each case spoils one thing and keeps the other arguments usable, so that the refusal can be
  // put down to that.
  const Refusal refusals[] = {
      {"no function", {"table.h"}, "usage: toolkit_byte_table"},
      {"a name without a file", {"table.h", "f::Table", "empty"}, "usage: toolkit_byte_table"},
      {"a missing file",
       {"table.h", "f::Table", "gone", fixtures + "/gone"},
       "cannot read " + fixtures + "/gone: "},
      {"a folder", {"table.h", "f::Table", "folder", fixtures}, "cannot read " + fixtures + ": "},
      {"a name that is not a C++ name",
       {"table.h", "f::Table", "no\"quote", fixtures + "/empty"},
       "name 'no\"quote'"},
      {"a name given twice",
       {"table.h", "f::Table", "one", fixtures + "/empty", "one", fixtures + "/nul_byte"},
       "name 'one' is given twice"},
      {"a function that is not a C++ name",
       {"table.h", "f::Table()", "one", fixtures + "/empty"},
       "function 'f::Table()'"},
      {"a header that cannot be included",
       {"ta\"ble.h", "f::Table", "one", fixtures + "/empty"},
       "header 'ta\"ble.h'"},
  };
  std::filesystem::create_directories(ZORBEL_SCRATCH);
  const std::string output = std::string(ZORBEL_SCRATCH) + "/refused.cpp";
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    // A file left by an earlier case or run would look like one written now. Removing a file that
    // isn't there is no error.
    std::filesystem::remove(output);
    std::string command = Quoted(ZORBEL_BYTE_TABLE) + " " + Quoted(output);
    for (const std::string& argument : refusal.arguments) command += " " + Quoted(argument);
    std::string said;
    // popen reads standard output only, so standard error is joined to it to catch the message
    // wherever it is printed.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[512];
    // Reading to the end before pclose keeps the tool from blocking on a full pipe or writing to a
    // closed one.
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) said.append(buffer, n);
    const int status = pclose(pipe);
    // pclose returns a wait status, not the exit code, so it has to be unpacked before it is
    // compared with zero.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "status " << status;
    EXPECT_NE(said.find(refusal.message), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(output)) << "a source was written";
  }
}

}  // namespace
