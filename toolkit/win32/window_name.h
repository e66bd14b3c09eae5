// The component name a form's or a button's window carries while its driver lives, as a window
// property: what the contract asks of SetName, so that whatever looks at the program's windows
// from inside it (test automation) can tell them apart by the names the program gave them.
#pragma once

#include <string>

#include "win32_api.h"

namespace toolkit::win32 {

// The property's name; its value points at the driver's std::string.
inline constexpr wchar_t kNameProperty[] = L"ToolkitComponentName";

// `window` carries `name`, which must stay where it is until DropName.
void CarryName(HWND window, const std::string& name);
// Before `name` goes: `window` carries nothing any more.
void DropName(HWND window);

}  // namespace toolkit::win32
