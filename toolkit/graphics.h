// Colours, rectangles, brushes and fonts: the plain values a canvas draws with.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace toolkit {

// A platform colour value laid out as 0x00BBGGRR, red in the low byte.
using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clMaroon = 0x00000080;
inline constexpr TColor clGreen = 0x00008000;
inline constexpr TColor clNavy = 0x00800000;
inline constexpr TColor clSilver = 0x00C0C0C0;
inline constexpr TColor clRed = 0x000000FF;
inline constexpr TColor clLime = 0x0000FF00;
inline constexpr TColor clBlue = 0x00FF0000;
inline constexpr TColor clWhite = 0x00FFFFFF;

constexpr TColor RGB(int red, int green, int blue) {
  return static_cast<TColor>((blue & 0xFF) << 16 | (green & 0xFF) << 8 | (red & 0xFF));
}
constexpr int GetRValue(TColor c) {
  return c & 0xFF;
}
constexpr int GetGValue(TColor c) {
  return (c >> 8) & 0xFF;
}
constexpr int GetBValue(TColor c) {
  return (c >> 16) & 0xFF;
}

struct TPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
  int cx = 0;
  int cy = 0;
  friend bool operator==(const TSize&, const TSize&) = default;
};

// Right and bottom edges are excluded.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  constexpr int Width() const { return Right - Left; }
  constexpr int Height() const { return Bottom - Top; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

enum class TBrushStyle { bsSolid, bsClear };
using enum TBrushStyle;

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

enum class TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using enum TFontStyle;

class TFontStyles {
 public:
  constexpr TFontStyles() = default;
  constexpr TFontStyles(std::initializer_list<TFontStyle> styles) {
    for (TFontStyle s : styles) bits_ |= static_cast<unsigned>(s);
  }
  constexpr bool Contains(TFontStyle s) const { return (bits_ & static_cast<unsigned>(s)) != 0; }
  friend constexpr bool operator==(TFontStyles, TFontStyles) = default;

 private:
  unsigned bits_ = 0;
};

// Drawing works in 96-pixels-per-inch coordinates whatever the screen's density.
inline constexpr int PixelsPerInch = 96;

struct TFont {
  // An empty name is the platform's default face.
  std::string Name;
  TColor Color = clBlack;
  // Negative: the character height in pixels without internal leading; positive: the cell height.
  int Height = -16;
  TFontStyles Style;

  int Size() const;
  void SetSize(int points);
};

}  // namespace toolkit
