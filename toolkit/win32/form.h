// The Win32 form: a top-level window of our own class whose client area is drawn on directly.
// It receives the messages of its child buttons and timers and hands each to the driver it is for.
#pragma once

#include <map>
#include <string>

#include "gdi.h"
#include "toolkit/drivers.h"
#include "win32_api.h"

namespace toolkit::win32 {

class Win32ButtonDriver;
class Win32FormDriver;
class Win32TimerDriver;

// Registers the window class of forms once; later calls do nothing.
void RegisterFormClass();
// Whether `window` is a form's top-level window, whose keys the dialog manager handles.
bool IsFormWindow(HWND window);
// The driver of a form's window; null for any other window, or one destroyed.
Win32FormDriver* FormDriverOf(HWND window);

class Win32FormDriver final : public FormDriver {
 public:
  explicit Win32FormDriver(EventSink& form);
  ~Win32FormDriver() override;
  Win32FormDriver(const Win32FormDriver&) = delete;
  Win32FormDriver& operator=(const Win32FormDriver&) = delete;

  void SetName(std::string_view name) override;
  void SetCaption(std::string_view caption) override;
  void SetBounds(int left, int top, int client_width, int client_height) override;
  void SetFont(const TFont& font) override;
  void Show() override;
  void Hide() override;
  TSize ClientSize() const override;
  TPoint Position() const override;

  HWND Handle() const { return window_; }
  const std::string& Name() const { return name_; }
  // The font the form's buttons show their captions in.
  HFONT ControlFont() const { return control_font_.get(); }
  // Buttons report BN_CLICKED through this window, told apart by the control id this gives.
  int AddButton(Win32ButtonDriver& button);
  void RemoveButton(int id);
  // The child window of the button named so, or null.
  HWND ButtonWindow(std::string_view name) const;

  // Timers tick as WM_TIMER of this window, told apart by the id this gives.
  UINT_PTR AddTimer(Win32TimerDriver& timer);
  void RemoveTimer(UINT_PTR id);

  // The window's own messages: clicks, ticks, closing and focus.
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);

 private:
  // As in a dialog: the control that had the focus gets it back, else the first tab stop.
  void FocusControl();

  EventSink& form_;
  std::string name_;
  HWND window_ = nullptr;
  UniqueFont control_font_;
  HWND last_focus_ = nullptr;
  int next_control_id_ = 100;  // clear of IDOK and IDCANCEL, which the dialog manager sends
  std::map<int, Win32ButtonDriver*> buttons_;
  std::map<UINT_PTR, Win32TimerDriver*> timers_;
};

}  // namespace toolkit::win32
