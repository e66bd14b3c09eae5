// Feeds arbitrary bytes to the description reader as the program's own stored description, on the
// headless widget set: every input must end in a form or in an EReadError shown in the error box,
// with no crash, hang, leak or undefined behaviour on the way.
#include <cstddef>
#include <cstdint>
#include <string>

#include "test_seam.h"
#include "toolkit/application.h"
#include "zorbel_main_unit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  toolkit::headless::Reset();
  toolkit::headless::TheScript().form_resources.emplace(
      "Tzorbel_form", std::string(reinterpret_cast<const char*>(data), size));
  toolkit::Platform platform;
  toolkit::Application->Initialize();
  Tzorbel_form* form = nullptr;
  toolkit::Application->CreateForm(form);
  return 0;
}
