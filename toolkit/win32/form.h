// The Win32 form: a top-level window of our own class whose client area is drawn on directly.
// It receives the messages of its child buttons and timers and hands them to the core.
#pragma once

#include <map>

#include "toolkit/drivers.h"
#include "toolkit/win32/gdi.h"
#include "toolkit/win32/win32_api.h"

namespace toolkit {

class TForm;
class TTimer;

namespace win32 {

// Registers the window class of forms once; later calls do nothing.
void RegisterFormClass();
// Whether `window` is a form's top-level window, whose keys the dialog manager handles.
bool IsFormWindow(HWND window);

class Win32FormDriver final : public FormDriver {
 public:
  explicit Win32FormDriver(TForm& form);
  ~Win32FormDriver() override;
  Win32FormDriver(const Win32FormDriver&) = delete;
  Win32FormDriver& operator=(const Win32FormDriver&) = delete;

  void SetCaption(std::string_view caption) override;
  void SetBounds(int left, int top, int client_width, int client_height) override;
  void SetFont(const TFont& font) override;
  void Show() override;
  void Hide() override;
  TSize ClientSize() const override;
  TPoint Position() const override;

  HWND Handle() const { return window_; }
  // The font the form's buttons show their captions in.
  HFONT ControlFont() const { return control_font_.get(); }
  // A control id no other child of this form has.
  int NewControlId() { return next_control_id_++; }

  // Timers tick as WM_TIMER of this window, told apart by their id.
  UINT_PTR AddTimer(TTimer& timer);
  void RemoveTimer(UINT_PTR id);

  // The window's own messages: clicks, ticks, closing and focus.
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);

 private:
  // As in a dialog: the control that had the focus gets it back, else the first tab stop.
  void FocusControl();

  TForm& form_;
  HWND window_ = nullptr;
  UniqueFont control_font_;
  HWND last_focus_ = nullptr;
  int next_control_id_ = 100;  // clear of IDOK and IDCANCEL, which the dialog manager sends
  std::map<UINT_PTR, TTimer*> timers_;
};

}  // namespace win32
}  // namespace toolkit
