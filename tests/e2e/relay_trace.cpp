// The relay-traced Wine build behind relay_trace.h.
#include "relay_trace.h"

#include <stdlib.h>
#include <unistd.h>

#include <fstream>

namespace e2e {

namespace fs = std::filesystem;

// A fatal failure here only returns from this method, so a caller has to check for one before it
// goes on to use the window or the trace.
void RelayTraceWine::LaunchTraced(const std::string& functions,
                                  const std::vector<std::string>& also_needed) {
  std::string missing = WineBuild().missing();
  for (const std::string& file : also_needed) {
    if (!fs::is_regular_file(file))
      missing += "the test's own Windows program " + file + " is missing: build the " +
                 "windows-release-tests preset first. ";
  }
  ASSERT_EQ(missing, "") << "the Wine build cannot run here";
  char pattern[] = "/tmp/zorbel-relay-XXXXXX";
  const int file = mkstemp(pattern);
  ASSERT_NE(file, -1) << "no file for the trace";
  // Only the unique name is needed from here on; the trace is passed on by path.
  close(file);
  // Set before the launch, so that TeardDown removes the file even when the launch fails.
  trace_ = pattern;
  ASSERT_NO_FATAL_FAILURE(Launch({"Wine", [this, functions] {
                                    return MakeWineProgram(ZORBEL_E2E_WINDOWS_PROGRAM,
                                                           ZORBEL_E2E_WINEPREFIX, false,
                                                           RelayTrace{functions, trace_.string()});
                                  }}));
}

void RelayTraceWine::TearDown() {
  E2eTest::TearDown();
  // Still empty when LaunchTraced stopped before making the file, or was not called.
  if (!trace_.empty()) fs::remove(trace_);
}

// Reads the file from its start each time, so a later call returns the earlier matches again.
std::vector<std::vector<std::string>> RelayTraceWine::TracedCalls(const std::regex& call) const {
  std::vector<std::vector<std::string>> calls;
  std::ifstream in(trace_);
  for (std::string line; std::getline(in, line);) {
    std::smatch found;
    if (!std::regex_search(line, found, call)) continue;
    std::vector<std::string>& groups = calls.emplace_back();
    // Group 0, the whole match, is left out; a pattern with no groups gives one empty entry per
    // matching line.
    for (std::size_t i = 1; i < found.size(); ++i) groups.push_back(found[i]);
  }
  return calls;
}

}  // namespace e2e
