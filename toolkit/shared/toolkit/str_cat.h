// Builds a message from pieces: text, characters and whole numbers. Plain appends, not a string
// stream, so a program that reports errors does not carry the stream and locale machinery.
#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

namespace toolkit {

namespace str_cat_detail {

template <class Piece>
void Append(std::string& out, const Piece& piece) {
  if constexpr (std::is_same_v<Piece, char>) {
    out += piece;
  } else if constexpr (std::is_integral_v<Piece> && !std::is_same_v<Piece, bool>) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, piece).ptr;
    out.append(digits, end);
  } else {
    out += std::string_view(piece);
  }
}

}  // namespace str_cat_detail

template <class... Pieces>
std::string StrCat(const Pieces&... pieces) {
  std::string out;
  (str_cat_detail::Append(out, pieces), ...);
  return out;
}

}  // namespace toolkit
