#include "toolkit/exceptions.h"

#include <cstdio>

namespace toolkit {

void ReportUnshown(std::string_view caption, std::string_view text) {
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
               static_cast<int>(text.size()), text.data());
}

}  // namespace toolkit
