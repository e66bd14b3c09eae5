// The widget tests' automation on the Win32 widget set: a thread timer, which every modal loop of
// the thread delivers, finds the open dialog box (a message box or the colour chooser) and
// answers it through its controls; buttons and timers are reached through the widget set's test
// seam.
#include "tests/widgets/support/automation.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "test_seam.h"
#include "toolkit/button.h"
#include "toolkit/form.h"
#include "toolkit/win32/convert.h"
#include "toolkit/win32/win32_api.h"

using toolkit::win32::Narrow;

namespace automation {

namespace {

// The chooser's controls, by their dialog ids.
constexpr int kRedField = 706;
constexpr int kGreenField = 707;
constexpr int kBlueField = 708;
constexpr int kAddToCustom = 712;
constexpr int kCustomArea = 721;  // the sixteen custom slots: eight across, two down

std::string TextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), int(text.size()))));
  return Narrow(text);
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

// "&Add" is shown as "Add"; "&&" stands for a shown "&".
std::string ShownLabel(const std::string& label) {
  std::string shown;
  for (std::size_t i = 0; i < label.size(); ++i) {
    if (label[i] == '&' && i + 1 < label.size()) ++i;
    shown += label[i];
  }
  return shown;
}

std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> children;
  EnumChildWindows(
      parent,
      [](HWND child, LPARAM found) {
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&children));
  return children;
}

// The dialog box of this thread that takes the user's input: shown and enabled, not an owner
// that a box above it disabled.
HWND OpenDialog() {
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM result) {
        if (!IsWindowVisible(window) || !IsWindowEnabled(window) || ClassOf(window) != L"#32770") {
          return TRUE;
        }
        *reinterpret_cast<HWND*>(result) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

bool IsChooser(HWND dialog) {
  return GetDlgItem(dialog, kRedField) != nullptr && GetDlgItem(dialog, kAddToCustom) != nullptr;
}

void Click(HWND button) {
  SendMessageW(button, BM_CLICK, 0, 0);
}

void ClickId(HWND dialog, int id) {
  HWND button = GetDlgItem(dialog, id);
  if (button == nullptr) throw std::logic_error("the dialog has no button " + std::to_string(id));
  Click(button);
}

// Selects what the field shows and types over it.
void Type(HWND dialog, int field_id, int value) {
  HWND field = GetDlgItem(dialog, field_id);
  SetFocus(field);
  SendMessageW(field, EM_SETSEL, 0, -1);
  for (char digit : std::to_string(value)) SendMessageW(field, WM_CHAR, WPARAM(digit), 0);
}

int Field(HWND dialog, int field_id) {
  return static_cast<int>(GetDlgItemInt(dialog, field_id, nullptr, FALSE));
}

// The custom slots are drawn, not controls: each is read off the screen at its middle, as the
// user sees it.
std::array<toolkit::TColor, toolkit::kCustomColorCount> CustomSlots(HWND dialog) {
  UpdateWindow(dialog);
  RECT area{};
  GetWindowRect(GetDlgItem(dialog, kCustomArea), &area);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&area), 2);
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  std::array<toolkit::TColor, toolkit::kCustomColorCount> slots{};
  HDC dc = GetDC(dialog);
  // Two rows of eight.
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    const int x = area.left + (2 * (i % 8) + 1) * width / 16;
    const int y = area.top + (2 * (i / 8) + 1) * height / 4;
    slots[std::size_t(i)] = static_cast<toolkit::TColor>(GetPixel(dc, x, y));
  }
  ReleaseDC(dialog, dc);
  return slots;
}

SeenChooser LookAtChooser(HWND chooser) {
  SeenChooser seen;
  seen.caption = TextOf(chooser);
  // The short form hides them until "Define Custom Colors" is pressed.
  seen.fields_shown = IsWindowVisible(GetDlgItem(chooser, kRedField)) &&
                      IsWindowVisible(GetDlgItem(chooser, kGreenField)) &&
                      IsWindowVisible(GetDlgItem(chooser, kBlueField));
  seen.preselected = toolkit::RGB(Field(chooser, kRedField), Field(chooser, kGreenField),
                                  Field(chooser, kBlueField));
  seen.custom_colours = CustomSlots(chooser);
  return seen;
}

void AnswerChooser(HWND chooser, const ChooserAnswer& answer) {
  if (answer.colour) {
    Type(chooser, kRedField, toolkit::GetRValue(*answer.colour));
    Type(chooser, kGreenField, toolkit::GetGValue(*answer.colour));
    Type(chooser, kBlueField, toolkit::GetBValue(*answer.colour));
  }
  if (answer.add_to_custom) ClickId(chooser, kAddToCustom);
  ClickId(chooser, answer.confirm ? IDOK : IDCANCEL);
}

}  // namespace

struct ModalBoxes::Watcher {
  static inline Watcher* instance = nullptr;  // the timer's callback has no room for a pointer

  AnswerBook& book;
  UINT_PTR poll = 0;
  // The window being answered; it stays open until its loop has seen the answer.
  HWND current = nullptr;
  bool acted = false;
  bool looking = false;
  std::function<void()> act;
  std::function<bool()> when;

  explicit Watcher(AnswerBook& answers) : book(answers) {
    if (instance != nullptr) throw std::logic_error("one ModalBoxes at a time");
    instance = this;
    poll = SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR, DWORD) { instance->Look(); });
    if (poll == 0) throw std::runtime_error("no timer to watch for boxes with");
  }

  ~Watcher() {
    KillTimer(nullptr, poll);
    instance = nullptr;
  }

  void Look() {
    // Answering may run a loop of its own that ticks again.
    if (looking) return;
    looking = true;
    LookOnce();
    looking = false;
  }

  void LookOnce() {
    HWND window = OpenDialog();
    if (window == nullptr) return;
    if (window != current) {
      current = window;
      acted = false;
      when = {};
      if (IsChooser(window)) {
        TakeChooser(window);
      } else {
        TakeBox(window);
      }
    }
    if (acted || (when && !when())) return;
    acted = true;
    act();
  }

  void TakeChooser(HWND window) {
    const ChooserAnswer answer = book.TakeChooser(LookAtChooser(window));
    act = [window, answer] {
      if (IsWindow(window)) AnswerChooser(window, answer);
    };
  }

  void TakeBox(HWND box) {
    SeenBox record;
    record.caption = TextOf(box);
    std::vector<HWND> buttons;
    for (HWND child : Children(box)) {
      if (!IsWindowVisible(child)) continue;
      const std::wstring kind = ClassOf(child);
      if (_wcsicmp(kind.c_str(), L"Static") == 0) {
        const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
        if ((style & SS_TYPEMASK) == SS_ICON && SendMessageW(child, STM_GETICON, 0, 0) != 0) {
          record.icon = true;
        }
        // An icon's static has no text.
        if (const std::string text = TextOf(child); !text.empty()) {
          record.text += record.text.empty() ? text : "\n" + text;
        }
      } else if (_wcsicmp(kind.c_str(), L"Button") == 0) {
        record.buttons.push_back(ShownLabel(TextOf(child)));
        buttons.push_back(child);
      }
    }
    const std::optional<BoxPress> pick = book.TakeBox(std::move(record), when);
    HWND press = pick && pick->way == BoxPress::Way::Button ? buttons[pick->button] : nullptr;
    act = [box, press, pick] {
      if (!IsWindow(box)) return;
      if (pick && pick->way == BoxPress::Way::EscapeKey) {
        // The key, to the control that has the focus, through the box's own loop.
        HWND focus = GetFocus();
        HWND target = focus != nullptr && IsChild(box, focus) ? focus : box;
        PostMessageW(target, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
        PostMessageW(target, WM_KEYUP, VK_ESCAPE, 0xC0010001);
      } else if (pick && pick->way == BoxPress::Way::CloseBox) {
        PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
      } else if (press != nullptr) {
        Click(press);
      } else {
        // What Escape does.
        SendMessageW(box, WM_COMMAND, IDCANCEL, 0);
      }
    };
  }
};

ModalBoxes::ModalBoxes() : watcher_(std::make_unique<Watcher>(book_)) {}

ModalBoxes::~ModalBoxes() = default;

std::string ShownCaption(toolkit::TButton& button) {
  if (button.Owner() == nullptr) throw std::logic_error("the button is not on a form");
  HWND child = toolkit::test_seam::ButtonWindow(button.Owner()->Name(), button.Name());
  if (child == nullptr) throw std::logic_error("no control shows the button " + button.Name());
  return ShownLabel(TextOf(child));
}

void PressButton(toolkit::TButton& button) {
  if (button.Owner() == nullptr) throw std::logic_error("the button is not on a form");
  HWND form = toolkit::test_seam::FormWindow(button.Owner()->Name());
  HWND child = toolkit::test_seam::ButtonWindow(button.Owner()->Name(), button.Name());
  RECT bounds{};
  if (child != nullptr) {
    GetWindowRect(child, &bounds);
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&bounds), 2);
  }
  if (child == nullptr || bounds.left != button.Left() || bounds.top != button.Top() ||
      bounds.right - bounds.left != button.Width() ||
      bounds.bottom - bounds.top != button.Height() ||
      ShownLabel(TextOf(child)) != button.Caption()) {
    throw std::logic_error("no control shows the button " + button.Name());
  }
  Click(child);
}

void RefuseNextTimer() {
  toolkit::test_seam::RefuseNextTimer();
}

Snapshot TakeSnapshot(const toolkit::TForm& form) {
  HWND window = toolkit::test_seam::FormWindow(form.Name());
  if (window == nullptr) throw std::logic_error("no window shows the form " + form.Name());
  RECT client{};
  GetClientRect(window, &client);
  Snapshot snapshot{client.right, client.bottom, {}};
  snapshot.pixels.resize(static_cast<std::size_t>(client.right * client.bottom));
  // The screen's pixels of the client area, copied into a top-down 32-bit bitmap.
  HDC screen = GetDC(window);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
  SelectObject(memory, previous);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = client.right;
  info.bmiHeader.biHeight = -client.bottom;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  std::vector<std::uint32_t> bgrx(snapshot.pixels.size());
  GetDIBits(memory, bitmap, 0, static_cast<UINT>(client.bottom), bgrx.data(), &info,
            DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(window, screen);
  for (std::size_t i = 0; i < bgrx.size(); ++i) {
    // 0x00RRGGBB in the bitmap; the core's colours are 0x00BBGGRR.
    snapshot.pixels[i] =
        toolkit::RGB((bgrx[i] >> 16) & 0xFF, (bgrx[i] >> 8) & 0xFF, bgrx[i] & 0xFF);
  }
  return snapshot;
}

toolkit::TColor StandardWindowColour() {
  return static_cast<toolkit::TColor>(GetSysColor(COLOR_BTNFACE));
}

void ProcessEvents() {
  toolkit::test_seam::ProcessEvents();
}

void WaitForEvents() {
  toolkit::test_seam::WaitForEvents();
}

}  // namespace automation
