// The default face and font creation for forms, buttons and canvas.
#include "font.h"

#include "convert.h"

namespace toolkit::win32 {

const std::wstring& DefaultFaceName() {
  static const std::wstring face = [] {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) &&
        metrics.lfMessageFont.lfFaceName[0] != L'\0') {
      return std::wstring(metrics.lfMessageFont.lfFaceName);
    }
    LOGFONTW gui{};
    if (GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof gui, &gui) != 0) {
      return std::wstring(gui.lfFaceName);
    }
    return std::wstring(L"MS Shell Dlg");
  }();
  return face;
}

UniqueFont CreateFontFrom(const TFont& font) {
  const std::wstring face = font.Name.empty() ? DefaultFaceName() : Widen(font.Name);
  // A negative height asks for the character height, a positive one for the cell height.
  return UniqueFont(
      CreateFontW(font.Height, 0, 0, 0, font.Style.Contains(fsBold) ? FW_BOLD : FW_NORMAL,
                  font.Style.Contains(fsItalic), font.Style.Contains(fsUnderline),
                  font.Style.Contains(fsStrikeOut), DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str()));
}

}  // namespace toolkit::win32
