// The Qt colour dialog driver: the chooser run modally over its owner in a nested loop, the
// request and the answer converted between the core's colours and the chooser's, and an owner
// that goes while the chooser is open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "color_chooser.h"
#include "tests/widgets/support/qt/chooser_user.h"
#include "toolkit/qt/color_dialog.h"

namespace toolkit::qt {
namespace {

// Tests a call that blocks until the dialog closes, so whatever a test does to the open chooser
// has to run inside that call. RunWith queues the act on a timer, then calls Execute, whose event
// loop fires it; the answer comes back once the chooser has closed. Request fills the custom slots
// by a formula that the opening test repeats in QColor terms, so the two must change together. The
// QApplication made in main has to exist before any of this, as widgets and timers depend on it.
ColorDialogRequest Request(TColor colour, std::string title = "Select Color") {
  ColorDialogRequest request{std::move(title), colour, {}};
  for (std::size_t i = 0; i < kCustomColorCount; ++i) {
    const int step = static_cast<int>(i) * 16;
    request.custom_colors[i] = RGB(step, 255 - step, 0x11);
  }
  return request;
}

// Runs the chooser as the driver does, with `user` acting on it once it is open.
std::optional<ColorDialogAnswer> RunWith(const ColorDialogRequest& request,
                                         std::function<void(ColorChooser&)> user,
                                         QWidget* owner = nullptr) {
  // Queued before Execute is entered, since nothing after that call runs until the dialog has
  // closed.
  QTimer::singleShot(0, [user] {
    // A QPointer, because `user` may destroy the chooser; it then turns null and the check after
    // the act does not touch a dead object.
    QPointer<ColorChooser> chooser = qobject_cast<ColorChooser*>(QApplication::activeModalWidget());
    ASSERT_NE(chooser, nullptr) << "no chooser open";
    user(*chooser);
    // A test that failed to close it must not hang the run.
    if (chooser && chooser->isVisible()) chooser->done(QDialog::Rejected);
  });
  return QtColorDialogDriver(owner).Execute(request);
}

TEST(QtColorDialogTest, OpensOnTheRequest) {
  struct Case {
    std::string title;
    QString caption;
  };
  // An empty title leaves the chooser with its own caption, "Color".
  const Case cases[] = {{"Select Color", "Select Color"}, {"", "Color"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const ColorDialogRequest request = Request(RGB(12, 200, 99), c.title);
    RunWith(request, [&](ColorChooser& d) {
      EXPECT_EQ(d.windowTitle(), c.caption);
      EXPECT_EQ(ShownRgb(d), (Rgb{12, 200, 99}));
      // Checked first, so that the loop cannot index past the end of a shorter list.
      ASSERT_EQ(d.CustomColors().size(), kCustomColorCount);
      for (std::size_t i = 0; i < kCustomColorCount; ++i) {
        const int step = static_cast<int>(i) * 16;
        EXPECT_EQ(d.CustomColors()[i], QColor(step, 255 - step, 0x11)) << i;
      }
    });
  }
}

TEST(QtColorDialogTest, TypedColourIsTheAnswerOnConfirm) {
  struct Case {
    const char* how;
    std::function<void(ColorChooser&)> confirm;
  };
  const Case cases[] = {
      {"Enter in a field",
       [](ColorChooser& d) { QTest::keyClick(Box(d, "blue"), Qt::Key_Return); }},
      {"OK button",
       [](ColorChooser& d) {
         d.findChild<QDialogButtonBox*>("buttons")->button(QDialogButtonBox::Ok)->click();
       }},
      {"Enter on Add to Custom Colors",
       [](ColorChooser& d) {
         // Enter must confirm the dialog even with this button focused, not press it. Had it added
         // the typed colour, the comparison of the custom slots below would fail.
         QWidget* add = Part(d, "add_custom");
         add->setFocus();
         QTest::keyClick(add, Qt::Key_Return);
       }},
  };
  // Black is included because it must come back as a colour, distinct from the empty answer of a
  // cancelled dialog.
  const Rgb colours[] = {{12, 200, 99}, {255, 0, 0}, {0, 0, 0}};
  QWidget owner;
  owner.show();
  for (const Case& c : cases) {
    for (const Rgb& colour : colours) {
      SCOPED_TRACE(testing::Message() << c.how << " " << testing::PrintToString(colour));
      std::optional<ColorDialogAnswer> answer = RunWith(
          Request(clWhite),
          [&](ColorChooser& d) {
            EXPECT_TRUE(d.isModal());
            EXPECT_EQ(d.parentWidget(), &owner);
            TypeRgb(d, colour);
            c.confirm(d);
          },
          &owner);
      ASSERT_TRUE(answer.has_value());
      EXPECT_EQ(answer->color, RGB(colour.r, colour.g, colour.b));
      EXPECT_EQ(answer->custom_colors, Request(clWhite).custom_colors);
    }
  }
}

TEST(QtColorDialogTest, TheCustomSlotsAsLeftAreTheAnswer) {
  const ColorDialogRequest request = Request(clWhite);
  std::optional<ColorDialogAnswer> answer = RunWith(request, [](ColorChooser& d) {
    // Picks the last slot as the target, so the add below stores (9, 8, 7) there and the other
    // fifteen come back as requested.
    Click(d, "custom_15");
    TypeRgb(d, {9, 8, 7});
    Click(d, "add_custom");
    QTest::keyClick(&d, Qt::Key_Return);
  });
  ASSERT_TRUE(answer.has_value());
  auto expected = request.custom_colors;
  expected[15] = RGB(9, 8, 7);
  EXPECT_EQ(answer->custom_colors, expected);
}

TEST(QtColorDialogTest, CancelAnswersNothing) {
  struct Case {
    const char* how;
    std::function<void(ColorChooser&)> cancel;
  };
  const Case cases[] = {
      {"Escape", [](ColorChooser& d) { QTest::keyClick(Box(d, "red"), Qt::Key_Escape); }},
      {"Cancel button",
       [](ColorChooser& d) {
         d.findChild<QDialogButtonBox*>("buttons")->button(QDialogButtonBox::Cancel)->click();
       }},
      {"close box", [](ColorChooser& d) { d.close(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    bool closed = false;
    std::optional<ColorDialogAnswer> answer = RunWith(Request(clWhite), [&](ColorChooser& d) {
      // A colour is typed first, so an empty answer shows that the change was thrown away, not
      // that there was none.
      TypeRgb(d, {1, 2, 3});
      c.cancel(d);
      // Read inside the act, because RunWith afterwards closes a chooser that is still open, which
      // would hide a cancel that did nothing.
      closed = !d.isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_FALSE(answer.has_value());
  }
}

// The owner takes the open chooser with it; the driver answers nothing and touches it no more.
TEST(QtColorDialogTest, AnOwnerThatGoesTakesTheChooser) {
  auto owner = std::make_unique<QWidget>();
  owner->show();
  std::optional<ColorDialogAnswer> answer = RunWith(
      Request(clWhite),
      [&](ColorChooser& d) {
        TypeRgb(d, {1, 2, 3});
        // Deletes the chooser too, as a child of the owner, while Execute is still in its loop.
        // From here `d` dangles, so nothing that uses it may follow.
        owner.reset();
      },
      owner.get());
  EXPECT_FALSE(answer.has_value());
}

}  // namespace
}  // namespace toolkit::qt

int main(int argc, char** argv) {
  // Runs before QApplication sees the arguments, and takes out the ones meant for the test
  // framework.
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs the application too, and has no display to go to.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
