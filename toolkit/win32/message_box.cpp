// Message and error boxes are the system's MessageBoxW, and a task dialog for the error box that
// offers to end the program; modal over the owner form (over the whole program when there is
// none). Their modal loops go on delivering timer ticks.
#include "message_box.h"

#include <string>

#include "convert.h"
#include "form.h"
#include "system_error.h"
#include "toolkit/exceptions.h"

namespace toolkit::win32 {

namespace {

// The error box's button that ends the program; clear of the common buttons' ids.
constexpr int kEndProgramId = 100;

using TaskDialogIndirectFunction = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);

// TaskDialogIndirect is in common controls 6 only, which the program's manifest asks for; it is
// looked up so that an executable without that manifest still starts.
TaskDialogIndirectFunction TaskDialogFunction() {
  HMODULE controls = GetModuleHandleW(L"comctl32.dll");
  if (controls == nullptr) return nullptr;
  // Through a pointer to a function of no arguments, as GetProcAddress's result is to be cast.
  return reinterpret_cast<TaskDialogIndirectFunction>(
      reinterpret_cast<void (*)()>(GetProcAddress(controls, "TaskDialogIndirect")));
}

// Escape and the close box reach a task dialog as IDCANCEL, which only a dialog with a Cancel
// button is sure to take on every system; the error box answers them with OK.
LRESULT CALLBACK CancelGoesOn(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam,
                              UINT_PTR /*id*/, DWORD_PTR /*data*/) {
  if ((message == WM_COMMAND && LOWORD(wparam) == IDCANCEL) || message == WM_CLOSE) {
    PostMessageW(dialog, TDM_CLICK_BUTTON, IDOK, 0);
    return 0;
  }
  return DefSubclassProc(dialog, message, wparam, lparam);
}

HRESULT CALLBACK OnTaskDialogEvent(HWND dialog, UINT event, WPARAM /*wparam*/, LPARAM /*lparam*/,
                                   LONG_PTR /*data*/) {
  if (event == TDN_CREATED) SetWindowSubclass(dialog, CancelGoesOn, 0, 0);
  if (event == TDN_DESTROYED) RemoveWindowSubclass(dialog, CancelGoesOn, 0);
  return S_OK;
}

HWND OwnerWindow(FormDriver* owner) {
  return owner != nullptr ? static_cast<Win32FormDriver*>(owner)->Handle() : nullptr;
}

// The button pressed; raises, with the system's reason, when the box could not be shown.
int Show(FormDriver* owner, std::string_view caption, const std::wstring& text, UINT type,
         std::string_view what) {
  HWND owner_window = OwnerWindow(owner);
  if (owner_window == nullptr) type |= MB_TASKMODAL;
  const int pressed = MessageBoxW(owner_window, text.c_str(), Widen(caption).c_str(), type);
  RepaintUncovered(owner_window);
  if (pressed == 0) throw Exception(WithSystemReason(what));
  return pressed;
}

constexpr std::string_view kMessageUnshown = "The message box could not be shown";
constexpr std::string_view kErrorUnshown = "The error box could not be shown";

}  // namespace

void Win32MessageBoxDriver::ShowMessage(FormDriver* owner, std::string_view caption,
                                        std::string_view text) {
  Show(owner, caption, Widen(text), MB_OK, kMessageUnshown);
}

ErrorChoice Win32MessageBoxDriver::ShowError(FormDriver* owner, std::string_view caption,
                                             std::string_view text, bool can_end) {
  if (!can_end) {
    Show(owner, caption, Widen(text), MB_OK | MB_ICONERROR, kErrorUnshown);
    return ErrorChoice::GoOn;
  }
  // MessageBoxW's Cancel is also what Escape and the close box answer, so ending the program
  // gets a button of its own in a task dialog, where they answer like OK (CancelGoesOn).
  const auto task_dialog = TaskDialogFunction();
  if (task_dialog == nullptr) {
    // Common controls 6 are missing (no manifest asks for them): Yes and No, which Escape and
    // the close box cannot answer.
    const std::wstring message = Widen(text) + L"\n\nGo on? No ends the program.";
    const int answer =
        Show(owner, caption, message, MB_YESNO | MB_ICONERROR | MB_DEFBUTTON1, kErrorUnshown);
    return answer == IDNO ? ErrorChoice::EndProgram : ErrorChoice::GoOn;
  }
  const std::wstring wide_caption = Widen(caption);
  const std::wstring content = Widen(text) + L"\n\nPress OK to go on, or End Program to close it.";
  const TASKDIALOG_BUTTON end_button{kEndProgramId, L"&End Program"};
  TASKDIALOGCONFIG config{};
  config.cbSize = sizeof config;
  config.hwndParent = OwnerWindow(owner);
  config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
  config.dwCommonButtons = TDCBF_OK_BUTTON;
  config.pszWindowTitle = wide_caption.c_str();
  config.pszMainIcon = TD_ERROR_ICON;
  config.pszContent = content.c_str();
  config.cButtons = 1;
  config.pButtons = &end_button;
  config.nDefaultButton = IDOK;
  config.pfCallback = OnTaskDialogEvent;
  int pressed = IDOK;
  const HRESULT result = task_dialog(&config, &pressed, nullptr, nullptr);
  RepaintUncovered(config.hwndParent);
  if (FAILED(result)) {
    // An HRESULT of the system's errors carries the error in its low word.
    throw Exception(WithReason(kErrorUnshown, HRESULT_FACILITY(result) == FACILITY_WIN32
                                                  ? HRESULT_CODE(result)
                                                  : static_cast<DWORD>(result)));
  }
  return pressed == kEndProgramId ? ErrorChoice::EndProgram : ErrorChoice::GoOn;
}

}  // namespace toolkit::win32
