// The Windows build under Wine, with Wine's relay trace of some of its calls into Wine's DLLs: the
// fixture of the tests that learn from those calls what the program asked of the platform.
#pragma once

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "scenario_support.h"

namespace e2e {

class RelayTraceWine : public E2eTest {
 protected:
  // Launches the Wine build traced for `functions` ("dll.function;dll.function"); fails, saying
  // what is missing, where the Wine build or one of the `also_needed` files is not there.
  void LaunchTraced(const std::string& functions, const std::vector<std::string>& also_needed = {});
  void TearDown() override;

  // Of each line of the trace so far that `call` matches, in order, its captured groups.
  std::vector<std::vector<std::string>> TracedCalls(const std::regex& call) const;

 private:
  std::filesystem::path trace_;
};

}  // namespace e2e
