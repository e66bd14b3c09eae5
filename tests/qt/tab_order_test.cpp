// The Qt form's tab stops follow the buttons' TabOrder, not the order they were created in, and
// the first stop starts with the focus.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <memory>

#include "form_reader.h"
#include "test_seam.h"
#include "toolkit/application.h"
#include "toolkit/button.h"
#include "toolkit/form.h"

using namespace toolkit;

namespace {

// The two members are empty until the form description is read; the test itself never sets or
// creates a button.
class Ttab_form : public TForm {
 public:
  TButton* first_created = nullptr;
  TButton* second_created = nullptr;

  // The static is built on the first call and then shared. Each published name equals an object
  // name in the description below, which ties that object to its member.
  static const TFormClass& ClassInfo() {
    static const TFormClass info{"Ttab_form",
                                 {Published("first_created", &Ttab_form::first_created),
                                  Published("second_created", &Ttab_form::second_created)},
                                 {}};
    return info;
  }
};

// A null widget or one of another kind gives "not a button", because qobject_cast returns null for
// both, so wrong focus shows up as a readable mismatch.
QString Caption(QWidget* widget) {
  auto* button = qobject_cast<QPushButton*>(widget);
  return button != nullptr ? button->text() : QString("not a button");
}

TEST(QtTabOrder, FollowsTabOrderAndStartsAtTheFirstStop) {
  Platform platform;
  Application->Initialize();
  auto form = std::make_unique<Ttab_form>();
  // The button with TabOrder 1 is written first on purpose: going by creation order, the focus
  // would start on "second stop".
  ReadFormDescription(*form, Ttab_form::ClassInfo(), R"(object tab_form: Ttab_form
  object first_created: TButton
    Caption = 'second stop'
    TabOrder = 1
  end
  object second_created: TButton
    Caption = 'first stop'
    Top = 40
    TabOrder = 0
  end
end
)");
  form->Show();
  ASSERT_NE(test_seam::FormWindow("tab_form"), nullptr);
  QWidget& window = *test_seam::FormWindow("tab_form");
  ASSERT_NE(window.focusWidget(), nullptr);
  EXPECT_EQ(Caption(window.focusWidget()), "first stop");
  // Two stops make a ring: from order 0, Tab goes to 1, wraps to 0 and goes to 1 again. Backtab
  // then steps back to 0.
  const char* expected_after_tab[] = {"second stop", "first stop", "second stop"};
  for (const char* expected : expected_after_tab) {
    // The focus widget is asked for anew at each press, since the press before has moved it.
    QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Caption(window.focusWidget()), expected);
  }
  QTest::keyClick(window.focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(Caption(window.focusWidget()), "first stop");
}

}  // namespace
