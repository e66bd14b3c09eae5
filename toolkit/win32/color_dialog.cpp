// The colour chooser is the system's ChooseColorW, opened in full with the colour preselected
// and the sixteen custom colours passed in and read back. It runs its own modal loop, which
// keeps delivering the owner's timer ticks. It shows the system's own caption, not the Title.
#include "color_dialog.h"

#include <string>

#include "convert.h"
#include "form.h"
#include "system_error.h"
// The common dialogs' extended errors, which the lean Windows headers leave out.
#include <cderr.h>
#include "toolkit/exceptions.h"
#include "toolkit/str_cat.h"

namespace toolkit::win32 {

namespace {

// The name the common dialogs' headers give an extended error.
std::string CommonDialogError(DWORD error) {
  switch (error) {
    case CDERR_DIALOGFAILURE:
      return "CDERR_DIALOGFAILURE";
    case CDERR_STRUCTSIZE:
      return "CDERR_STRUCTSIZE";
    case CDERR_INITIALIZATION:
      return "CDERR_INITIALIZATION";
    case CDERR_NOTEMPLATE:
      return "CDERR_NOTEMPLATE";
    case CDERR_NOHINSTANCE:
      return "CDERR_NOHINSTANCE";
    case CDERR_LOADSTRFAILURE:
      return "CDERR_LOADSTRFAILURE";
    case CDERR_FINDRESFAILURE:
      return "CDERR_FINDRESFAILURE";
    case CDERR_LOADRESFAILURE:
      return "CDERR_LOADRESFAILURE";
    case CDERR_LOCKRESFAILURE:
      return "CDERR_LOCKRESFAILURE";
    case CDERR_MEMALLOCFAILURE:
      return "CDERR_MEMALLOCFAILURE";
    case CDERR_MEMLOCKFAILURE:
      return "CDERR_MEMLOCKFAILURE";
    case CDERR_NOHOOK:
      return "CDERR_NOHOOK";
    case CDERR_REGISTERMSGFAIL:
      return "CDERR_REGISTERMSGFAIL";
    default:
      return StrCat("error ", static_cast<unsigned long>(error));
  }
}

// comdlg32.dll comes in through a delay-load import, whose failure to load is an SEH exception
// that C++ cannot catch: the program would end in the system's crash dialog. Loading it first
// turns a missing or broken DLL into the layer's error; the delay-load import then finds it
// loaded. It stays loaded, as the import would have kept it.
void RequireCommonDialogs() {
  if (GetModuleHandleW(L"comdlg32.dll") != nullptr) return;
  if (LoadLibraryW(L"comdlg32.dll") == nullptr) {
    throw Exception(WithSystemReason(
        "The colour chooser could not be opened: comdlg32.dll could not be loaded"));
  }
}

}  // namespace

std::optional<ColorDialogAnswer> Win32ColorDialogDriver::Execute(
    const ColorDialogRequest& request) {
  RequireCommonDialogs();
  COLORREF custom[kCustomColorCount];
  for (std::size_t i = 0; i < kCustomColorCount; ++i)
    custom[i] = ToColorRef(request.custom_colors[i]);

  CHOOSECOLORW settings{};
  settings.lStructSize = sizeof settings;
  settings.hwndOwner = IsFormWindow(owner_) ? owner_ : nullptr;
  settings.rgbResult = ToColorRef(request.color);
  settings.lpCustColors = custom;
  settings.Flags = CC_FULLOPEN | CC_RGBINIT | CC_ANYCOLOR;
  if (!ChooseColorW(&settings)) {
    // Cancel, or a failure, which the common dialogs tell apart only by their extended error.
    const DWORD error = CommDlgExtendedError();
    if (error == 0) return std::nullopt;
    throw Exception(StrCat("The colour chooser could not be opened: ", CommonDialogError(error)));
  }

  ColorDialogAnswer answer;
  answer.color = static_cast<TColor>(settings.rgbResult);
  for (std::size_t i = 0; i < kCustomColorCount; ++i) {
    answer.custom_colors[i] = static_cast<TColor>(custom[i]);
  }
  return answer;
}

}  // namespace toolkit::win32
