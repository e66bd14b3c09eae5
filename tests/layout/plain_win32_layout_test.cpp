// The plain Win32 programs restate the program's window, as the cross build cannot read the form
// at build time: every value they show is checked here against the one the build read from it.
#include <gtest/gtest.h>

#include <string>

#include "bench/plain_win32_layout.h"
#include "main_window_form.h"

namespace {

std::string Narrow(const wchar_t* text) {
  std::string narrow;
  for (; *text != 0; ++text) narrow += static_cast<char>(*text);  // the captions are ASCII
  return narrow;
}

TEST(PlainWin32Layout, ShowsTheFormsCaptions) {
  EXPECT_EQ(Narrow(plain_win32::kTitle), main_window::kTitle);
  EXPECT_EQ(Narrow(plain_win32::kGoCaption), main_window::kGoCaption);
  EXPECT_EQ(Narrow(plain_win32::kColourCaption), main_window::kColourCaption);
  EXPECT_EQ(plain_win32::kFontHeight, main_window::kFontHeight);
}

TEST(PlainWin32Layout, PutsThingsWhereTheFormDoes) {
  struct Case {
    const char* what;
    plain_win32::Box plain;
    main_window::Box form;
  };
  const Case cases[] = {
      {"the window", plain_win32::kWindow, main_window::kWindow},
      {"GO", plain_win32::kGoButton, main_window::kGoButton},
      {"the colour button", plain_win32::kColourButton, main_window::kColourButton}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.plain.x, c.form.x);
    EXPECT_EQ(c.plain.y, c.form.y);
    EXPECT_EQ(c.plain.width, c.form.width);
    EXPECT_EQ(c.plain.height, c.form.height);
  }
}

}  // namespace
