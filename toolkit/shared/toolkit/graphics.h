// Colours, rectangles, brushes and fonts: the plain values a canvas draws with.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace toolkit {

// A platform colour value laid out as 0x00BBGGRR, red in the low byte.
using TColor = std::int32_t;

// The sixteen named colours, as constants here and by name in stored descriptions.
struct NamedColor {
  std::string_view name;
  TColor color;
};

inline constexpr NamedColor kNamedColors[] = {
    {"clBlack", 0x000000},  {"clMaroon", 0x000080},  {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000},   {"clPurple", 0x800080},  {"clTeal", 0x808000},  {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF},     {"clLime", 0x00FF00},  {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},   {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},  {"clWhite", 0xFFFFFF},
};

// The named colour's value; a name that is not in the list does not compile.
consteval TColor NamedColorValue(std::string_view name) {
  for (const NamedColor& named : kNamedColors) {
    if (named.name == name) return named.color;
  }
  throw "not a colour name";
}

inline constexpr TColor clBlack = NamedColorValue("clBlack");
inline constexpr TColor clMaroon = NamedColorValue("clMaroon");
inline constexpr TColor clGreen = NamedColorValue("clGreen");
inline constexpr TColor clOlive = NamedColorValue("clOlive");
inline constexpr TColor clNavy = NamedColorValue("clNavy");
inline constexpr TColor clPurple = NamedColorValue("clPurple");
inline constexpr TColor clTeal = NamedColorValue("clTeal");
inline constexpr TColor clGray = NamedColorValue("clGray");
inline constexpr TColor clSilver = NamedColorValue("clSilver");
inline constexpr TColor clRed = NamedColorValue("clRed");
inline constexpr TColor clLime = NamedColorValue("clLime");
inline constexpr TColor clYellow = NamedColorValue("clYellow");
inline constexpr TColor clBlue = NamedColorValue("clBlue");
inline constexpr TColor clFuchsia = NamedColorValue("clFuchsia");
inline constexpr TColor clAqua = NamedColorValue("clAqua");
inline constexpr TColor clWhite = NamedColorValue("clWhite");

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
  // Negative: the character height in pixels without internal leading; positive: the cell height,
  // internal leading included; zero: the widget set's default height.
  int Height = -16;
  TFontStyles Style;

  // The size in points, rounded as the platform scales between points and pixels.
  int Size() const { return -ScaledRound(Height, 72, PixelsPerInch); }
  void SetSize(int points) { Height = -ScaledRound(points, PixelsPerInch, 72); }

 private:
  // Rounded a * b / c.
  static int ScaledRound(int a, int b, int c) {
    return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
  }
};

// Whether two fonts draw with the same glyphs: the colour aside, everything alike. A widget set
// keeps the native font of the last draw for the next one while this holds.
inline bool SameGlyphs(const TFont& a, const TFont& b) {
  return a.Name == b.Name && a.Height == b.Height && a.Style == b.Style;
}

}  // namespace toolkit
