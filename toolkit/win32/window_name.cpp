/*
 * Attaches the name's address to a window, not a copy, so in-place changes show through.
 */
#include "window_name.h"

namespace toolkit::win32 {

void CarryName(HWND window, const std::string& name) {
  SetPropW(window, kNameProperty, const_cast<std::string*>(&name));
}

void DropName(HWND window) {
  RemovePropW(window, kNameProperty);
}

}  // namespace toolkit::win32
