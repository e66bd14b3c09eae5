// The Win32 form: a top-level window of our own class whose client area is drawn on directly.
// It hands each button's click to the driver that the control carries; it keeps no list of its
// buttons, and timers are not its business at all.
#pragma once

#include <string>

#include "gdi.h"
#include "toolkit/drivers.h"
#include "win32_api.h"

namespace toolkit::win32 {

// Registers the window class of forms once; later calls do nothing.
void RegisterFormClass();
// Whether `window` is a form's live top-level window, whose keys the dialog manager handles.
bool IsFormWindow(HWND window);
// Takes at once the repaint that the system may ask of `window` when a modal box over it has
// closed (Wine does; a composited desktop keeps the pixels). The repaint clears to the window's
// background: put off, it would clear what the program draws after the box.
void RepaintUncovered(HWND window);

// What a child control's driver does with the notifications (WM_COMMAND) that its control sends
// the form. The control carries its target as its user data, so the form hands each one straight
// to the control's own driver. Carrying it costs nothing per message, where a subclass of the
// control would look its data up for every message the control gets.
class CommandTarget {
 public:
  virtual void Command(WORD notification) = 0;

 protected:
  ~CommandTarget() = default;
};

// `control` carries `target`, or nothing when `target` is null.
void CarryCommandTarget(HWND control, CommandTarget* target);
// The target that `control` carries, or null.
CommandTarget* CommandTargetOf(HWND control);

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
  // The font the form's buttons show their captions in.
  HFONT ControlFont() const { return control_font_.get(); }
  // A control id no other child of this form has: the dialog manager tells the default push
  // button by its id.
  int NewControlId() { return next_control_id_++; }

  // The form window's procedure: clicks, closing and focus.
  LRESULT Procedure(UINT message, WPARAM wparam, LPARAM lparam);

 private:
  // As in a dialog: the control that had the focus gets it back, else the first tab stop.
  void FocusControl();

  EventSink& form_;
  std::string name_;  // carried by the window (window_name.h)
  HWND window_ = nullptr;
  UniqueFont control_font_;
  HWND last_focus_ = nullptr;
  int next_control_id_ = 100;  // clear of IDOK and IDCANCEL, which the dialog manager sends
};

}  // namespace toolkit::win32
