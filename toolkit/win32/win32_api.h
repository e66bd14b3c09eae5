// The Windows headers for this widget set, included only inside toolkit/win32/. Some Windows
// macros share a name with the core's functions (TextOut, MessageBox, RGB, ...); they are taken
// back here, and this widget set calls the W functions by their full names.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif

#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>

#undef TextOut
#undef MessageBox
#undef RGB
#undef GetRValue
#undef GetGValue
#undef GetBValue
