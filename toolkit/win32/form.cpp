// Forms as plain top-level windows: the class paints only its button-face background, so what the
// canvas draws stays until the system repaints that part.
#include "form.h"

#include "convert.h"
#include "font.h"
#include "system_error.h"
#include "toolkit/exceptions.h"
#include "window_name.h"

namespace toolkit::win32 {

namespace {

constexpr wchar_t kFormClass[] = L"ToolkitForm";
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;
ATOM form_class_atom = 0;

HINSTANCE Instance() {
  return GetModuleHandleW(nullptr);
}

// The driver rides with its window from WM_NCCREATE on; until CreateWindowExW returns, and
// after the driver has let go, the defaults do.
LRESULT CALLBACK FormWindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* driver = reinterpret_cast<Win32FormDriver*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (driver == nullptr || driver->Handle() == nullptr) {
    return DefWindowProcW(window, message, wparam, lparam);
  }
  return driver->Procedure(message, wparam, lparam);
}

}  // namespace

void RegisterFormClass() {
  if (form_class_atom != 0) return;
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = FormWindowProcedure;
  window_class.hInstance = Instance();
  window_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.lpszClassName = kFormClass;
  // The program's icon, when its resources have one.
  window_class.hIcon = LoadIconW(Instance(), L"MAINICON");
  window_class.hIconSm = static_cast<HICON>(LoadImageW(Instance(), L"MAINICON", IMAGE_ICON,
                                                       GetSystemMetrics(SM_CXSMICON),
                                                       GetSystemMetrics(SM_CYSMICON), 0));
  form_class_atom = RegisterClassExW(&window_class);
  if (form_class_atom == 0)
    throw EOutOfResources(WithSystemReason("Cannot register the window class of forms"));
}

bool IsFormWindow(HWND window) {
  return window != nullptr && form_class_atom != 0 &&
         GetClassLongPtrW(window, GCW_ATOM) == static_cast<ULONG_PTR>(form_class_atom);
}

void RepaintUncovered(HWND window) {
  if (window != nullptr && IsWindow(window)) UpdateWindow(window);
}

void CarryCommandTarget(HWND control, CommandTarget* target) {
  SetWindowLongPtrW(control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(target));
}

CommandTarget* CommandTargetOf(HWND control) {
  return reinterpret_cast<CommandTarget*>(GetWindowLongPtrW(control, GWLP_USERDATA));
}

Win32FormDriver::Win32FormDriver(EventSink& form) : form_(form) {
  RegisterFormClass();
  // The window starts hidden; the description sets its place and size before it is shown.
  window_ = CreateWindowExW(kExStyle, kFormClass, L"", kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, Instance(), this);
  if (window_ == nullptr) throw EOutOfResources(WithSystemReason("Cannot create a window"));
}

Win32FormDriver::~Win32FormDriver() {
  // Nothing reaches the core while the window goes.
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DropName(window_);
  DestroyWindow(window_);
}

void Win32FormDriver::SetName(std::string_view name) {
  name_ = name;
  CarryName(window_, name_);
}

void Win32FormDriver::SetCaption(std::string_view caption) {
  SetWindowTextW(window_, Widen(caption).c_str());
}

void Win32FormDriver::SetBounds(int left, int top, int client_width, int client_height) {
  RECT frame{0, 0, client_width, client_height};
  AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
  SetWindowPos(window_, nullptr, left, top, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32FormDriver::SetFont(const TFont& font) {
  UniqueFont created = CreateFontFrom(font);
  if (!created) return;
  EnumChildWindows(
      window_,
      [](HWND child, LPARAM new_font) -> BOOL {
        SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(new_font), TRUE);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(created.get()));
  // The children no longer use the old font, so it may go.
  control_font_ = std::move(created);
}

void Win32FormDriver::Show() {
  ShowWindow(window_, SW_SHOW);
  UpdateWindow(window_);
  SetForegroundWindow(window_);
  // Activation gives the first tab stop the focus; this covers a window shown inactive.
  HWND focus = GetFocus();
  if (focus == nullptr || !IsChild(window_, focus)) FocusControl();
}

void Win32FormDriver::Hide() {
  ShowWindow(window_, SW_HIDE);
}

TSize Win32FormDriver::ClientSize() const {
  RECT client{};
  GetClientRect(window_, &client);
  return {client.right - client.left, client.bottom - client.top};
}

TPoint Win32FormDriver::Position() const {
  RECT frame{};
  GetWindowRect(window_, &frame);
  return {frame.left, frame.top};
}

void Win32FormDriver::FocusControl() {
  HWND target = last_focus_;
  if (target == nullptr || !IsChild(window_, target) || !IsWindowVisible(target) ||
      !IsWindowEnabled(target)) {
    target = GetNextDlgTabItem(window_, nullptr, FALSE);
  }
  // With no control to take it, the window keeps the keyboard itself.
  if (target == nullptr) target = window_;
  if (GetFocus() != target) SetFocus(target);
}

LRESULT Win32FormDriver::Procedure(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND: {
      // To the driver of the control that sent it. The dialog manager's IDOK/IDCANCEL for Enter
      // and Escape come with no control.
      HWND control = reinterpret_cast<HWND>(lparam);
      if (control != nullptr && GetParent(control) == window_) {
        if (CommandTarget* target = CommandTargetOf(control)) target->Command(HIWORD(wparam));
      }
      return 0;
    }
    case WM_CLOSE:
      // The core decides: closing the main form ends the program; the window itself goes with
      // its driver.
      DispatchEvent(form_, PlatformEvent::Close);
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wparam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(window_, focus)) last_focus_ = focus;
      } else if (HIWORD(wparam) == 0) {  // not minimised
        FocusControl();
      }
      return 0;
    case WM_SETFOCUS:
      FocusControl();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wparam, lparam);
}

}  // namespace toolkit::win32
