#include "toolkit/exceptions.h"

#include <cstdio>

namespace toolkit {

void ReportUnshown(std::string_view caption, std::string_view text) {
  // Not printf, whose formatting machinery would be most of what a static runtime adds to the
  // Windows executable.
  std::fwrite(caption.data(), 1, caption.size(), stderr);
  std::fputs(": ", stderr);
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputc('\n', stderr);
}

}  // namespace toolkit
