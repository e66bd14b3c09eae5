// The colour chooser is the system's ChooseColorW, opened in full with the colour preselected
// and the sixteen custom colours passed in and read back. It runs its own modal loop, which
// keeps delivering the owner's timer ticks. It shows the system's own caption, not the Title.
#include "color_dialog.h"

#include <string>

#include "convert.h"
#include "form.h"
#include "system_error.h"
#include "system_library.h"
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

constexpr char kCannotOpen[] = "The colour chooser could not be opened";

// comdlg32.dll, loaded for as long as the chooser is open and found in the system folder alone:
// a DLL or a call that cannot be had is the layer's error, after which the program goes on.
class CommonDialogs {
 public:
  CommonDialogs() {
    if (!library_.Loaded()) {
      throw Exception(WithReason(StrCat(kCannotOpen, ": comdlg32.dll could not be loaded"),
                                 library_.LoadError()));
    }
  }

  template <typename Function>
  Function* Require(const char* name) const {
    Function* function = library_.Find<Function>(name);
    if (function == nullptr) {
      throw Exception(WithSystemReason(StrCat(kCannotOpen, ": comdlg32.dll has no ", name)));
    }
    return function;
  }

 private:
  SystemLibrary library_{L"comdlg32.dll"};
};

}  // namespace

std::optional<ColorDialogAnswer> Win32ColorDialogDriver::Execute(
    const ColorDialogRequest& request) {
  const CommonDialogs comdlg32;
  auto* const choose_color = comdlg32.Require<decltype(ChooseColorW)>("ChooseColorW");
  auto* const extended_error =
      comdlg32.Require<decltype(CommDlgExtendedError)>("CommDlgExtendedError");
  COLORREF custom[kCustomColorCount];
  for (std::size_t i = 0; i < kCustomColorCount; ++i)
    custom[i] = ToColorRef(request.custom_colors[i]);

  CHOOSECOLORW settings{};
  settings.lStructSize = sizeof settings;
  settings.hwndOwner = IsFormWindow(owner_) ? owner_ : nullptr;
  settings.rgbResult = ToColorRef(request.color);
  settings.lpCustColors = custom;
  settings.Flags = CC_FULLOPEN | CC_RGBINIT | CC_ANYCOLOR;
  const BOOL chosen = choose_color(&settings);
  RepaintUncovered(settings.hwndOwner);
  if (!chosen) {
    // Cancel, or a failure, which the common dialogs tell apart only by their extended error.
    const DWORD error = extended_error();
    if (error == 0) return std::nullopt;
    throw Exception(StrCat(kCannotOpen, ": ", CommonDialogError(error)));
  }

  ColorDialogAnswer answer;
  answer.color = static_cast<TColor>(settings.rgbResult);
  for (std::size_t i = 0; i < kCustomColorCount; ++i) {
    answer.custom_colors[i] = static_cast<TColor>(custom[i]);
  }
  return answer;
}

}  // namespace toolkit::win32
