// Feeds arbitrary bytes to the description reader as the program's own stored description, on the
// headless widget set, and judges how each input ends. It must end in the form with no box, or in
// exactly one error box (the start-up kind, with no choice to go on) whose text is what the reader
// raises as an EReadError for the same bytes, naming a line the input has. Anything else, such as
// a standard library error shown as the box's text, "Unknown error", a second box or none, stops
// the run, as do crashes, hangs, leaks and sanitizer reports.
//
// ZORBEL_FUZZ_LOCALE=<name> runs the program under that locale, as a desktop session may set it;
// the reader must then end every input exactly as it does in the C locale.
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "form_reader.h"
#include "test_seam.h"
#include "toolkit/application.h"
#include "toolkit/exceptions.h"
#include "zorbel_main_unit.h"

namespace {

constexpr std::string_view kErrorStart =
    "The stored description of Tzorbel_form is not valid: line ";

// The prefix, a line number, the longest wording and three excerpts of 40 four-byte characters.
constexpr std::size_t kLongestError = 1000;

bool under_other_locale = false;

[[noreturn]] void Fail(std::string_view why, std::string_view detail) {
  std::fprintf(stderr, "\nform_description_fuzzer: %.*s\n  %.*s\n", static_cast<int>(why.size()),
               why.data(), static_cast<int>(detail.size()), detail.data());
  std::abort();
}

// The reader on its own: nothing when it reads the text into a form, else its EReadError's text.
std::optional<std::string> ReaderError(std::string_view text) {
  Tzorbel_form form;
  try {
    toolkit::ReadFormDescription(form, Tzorbel_form::ClassInfo(), text);
  } catch (const toolkit::EReadError& error) {
    return error.what();
  } catch (const std::exception& error) {
    Fail("the reader raised an error that is not an EReadError:", error.what());
  } catch (...) {
    Fail("the reader raised something that is not an exception", "");
  }
  return std::nullopt;
}

// As the reader counts lines: LF, CR and CRLF each end one.
std::size_t LineCount(std::string_view text) {
  std::size_t lines = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
      ++lines;
    }
  }
  return lines;
}

// The reader's error names the line it is about, and the input has that line. It quotes a few
// tokens, each cut to 40 characters, so it stays short however long the token.
void CheckErrorShape(std::string_view error, std::string_view text) {
  if (!error.starts_with(kErrorStart)) Fail("the error box is not the reader's error:", error);
  if (error.size() > kLongestError) {
    Fail("the reader's error is longer than its excerpts allow:", error.substr(0, 200));
  }
  std::string_view rest = error.substr(kErrorStart.size());
  std::size_t digits = 0;
  std::size_t line = 0;
  while (digits < rest.size() && digits < 10 && rest[digits] >= '0' && rest[digits] <= '9') {
    line = line * 10 + static_cast<std::size_t>(rest[digits++] - '0');
  }
  if (digits == 0 || !rest.substr(digits).starts_with(": ") || rest.size() == digits + 2) {
    Fail("the reader's error does not name its line:", error);
  }
  if (line < 1 || line > LineCount(text)) Fail("the error names a line the input has not:", error);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* locale = std::getenv("ZORBEL_FUZZ_LOCALE")) {
    if (std::setlocale(LC_ALL, locale) == nullptr) {
      std::fprintf(stderr,
                   "form_description_fuzzer: the locale ZORBEL_FUZZ_LOCALE=%s is not installed "
                   "(Debian 12: package locales, then localedef -i de_DE -f ISO-8859-1 "
                   "de_DE.ISO-8859-1 for a Latin-1 one)\n",
                   locale);
      std::exit(1);
    }
    under_other_locale = true;
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  toolkit::test_seam::Session session;
  session.TheScript().form_resources.emplace("Tzorbel_form", text);
  toolkit::Platform platform(session.Device());
  toolkit::Application->Initialize();
  Tzorbel_form* form = nullptr;
  toolkit::Application->CreateForm(form);

  const auto& boxes = session.TheScript().boxes;
  if (boxes.size() > 1) Fail("more than one box for one input; the second:", boxes[1].text);
  if (form != nullptr && !boxes.empty()) Fail("a box while the form was made:", boxes[0].text);
  if (form == nullptr && boxes.empty()) Fail("no form and no box", "");
  std::optional<std::string> shown;
  if (!boxes.empty()) {
    if (!boxes[0].error || boxes[0].can_end) Fail("not a start-up error box:", boxes[0].text);
    shown = boxes[0].text;
    CheckErrorShape(*shown, text);
  }

  // Judged against the reader on its own, in the C locale; re-reading a made form is needed only
  // to show that another locale changes nothing.
  if (!shown && !under_other_locale) return 0;
  std::optional<std::string> expected;
  if (under_other_locale) {
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    expected = ReaderError(text);
    std::setlocale(LC_ALL, locale.c_str());
  } else {
    expected = ReaderError(text);
  }
  if (expected != shown) {
    Fail(under_other_locale ? "the locale changes how the reader ends:"
                            : "the box is not the reader's own error:",
         (shown ? "box: " + *shown : std::string("a form")) +
             "\n  reader: " + (expected ? *expected : std::string("a form")));
  }
  return 0;
}
