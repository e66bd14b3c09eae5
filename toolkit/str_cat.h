// Builds a message from pieces; the compilers we target have no std::format yet.
#pragma once

#include <sstream>
#include <string>

namespace toolkit {

template <class... Pieces>
std::string StrCat(const Pieces&... pieces) {
  std::ostringstream out;
  (out << ... << pieces);
  return out.str();
}

}  // namespace toolkit
