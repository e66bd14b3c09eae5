// Applying a stored description to a form: components created into the published fields, events
// bound by handler name, and a clear error with the line for whatever does not fit the class.
#include "form_reader.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "toolkit/application.h"
#include "toolkit/button.h"
#include "toolkit/color_dialog.h"
#include "toolkit/exceptions.h"
#include "toolkit/form.h"
#include "toolkit/timer.h"

using namespace toolkit;

namespace {

// Reads small form descriptions into a form class of its own and checks either the form that
// results or the exact error text. A fixture makes a fresh form for each test, and its Read turns
// a read error into a string, so success and failure are both compared as text. One test follows a
// valid description through to a working click. The parameterized test runs a table of
// descriptions that each fail, most of them built by Description around the same two valid
// components.
class Tread_form : public TForm {
 public:
  // Null until a read creates the button; the form is then its owner, so this pointer is only
  // borrowed.
  TButton* ok_button = nullptr;
  TTimer* clock = nullptr;
  int clicks = 0;

  void ok_buttonClick(TObject* /*Sender*/) { ++clicks; }

  // The strings here are what a description's object and handler names are matched against, so
  // renaming a member means changing its string and the descriptions too.
  static const TFormClass& ClassInfo() {
    static const TFormClass info{
        "Tread_form",
        {Published("ok_button", &Tread_form::ok_button), Published("clock", &Tread_form::clock)},
        {Published("ok_buttonClick", &Tread_form::ok_buttonClick)}};
    return info;
  }
};

// The two components every case needs, so that each case breaks one thing only.
constexpr const char* kComponents = R"(
  object ok_button: TButton
    Caption = 'OK'
    OnClick = ok_buttonClick
  end
  object clock: TTimer
    Enabled = False
  end
)";

std::string Description(const std::string& extra_root_lines,
                        const std::string& extra_objects = "") {
  return "object read_form: Tread_form\n" + extra_root_lines + kComponents + extra_objects +
         "end\n";
}

class FormReaderTest : public ::testing::Test {
 protected:
  // The form is made in the body, not in an initializer, so that Initialize has run before it
  // exists.
  FormReaderTest() {
    Application->Initialize();
    form_ = std::make_unique<Tread_form>();
  }

  // The error text, or "" when the description was read.
  std::string Read(const std::string& text) {
    // Only EReadError becomes text; an exception of another type escapes and fails the test.
    try {
      ReadFormDescription(*form_, Tread_form::ClassInfo(), text);
    } catch (const EReadError& error) {
      return error.what();
    }
    return "";
  }

  // Declared before the form, so it is constructed first and destroyed last.
  Platform platform_;
  std::unique_ptr<Tread_form> form_;
};

TEST_F(FormReaderTest, FillsFieldsSetsPropertiesAndBindsHandlers) {
  ASSERT_EQ(Read(Description("  Caption = 'Reading'\n  ClientWidth = 300\n")), "");
  ASSERT_NE(form_->ok_button, nullptr);
  ASSERT_NE(form_->clock, nullptr);
  EXPECT_EQ(form_->Name(), "read_form");
  EXPECT_EQ(form_->Caption(), "Reading");
  EXPECT_EQ(form_->ok_button->Caption(), "OK");
  EXPECT_EQ(form_->ok_button->Owner(), form_.get());
  EXPECT_FALSE(form_->clock->Enabled());
  // The click reaches the counter only if OnClick was bound by its handler name.
  form_->ok_button->Click();
  EXPECT_EQ(form_->clicks, 1);
}

struct Misfit {
  const char* what;
  std::string text;
  const char* error;  // after "The stored description of Tread_form is not valid: "
  // GoogleTest finds this by argument lookup and prints the case's label in place of its raw
  // bytes.
  friend void PrintTo(const Misfit& c, std::ostream* out) { *out << c.what; }
};

class FormReaderMisfitTest : public FormReaderTest, public ::testing::WithParamInterface<Misfit> {};

TEST_P(FormReaderMisfitTest, NamesTheLineAndWhatDoesNotFit) {
  EXPECT_EQ(Read(GetParam().text),
            std::string("The stored description of Tread_form is not valid: ") + GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormReaderMisfitTest,
    ::testing::Values(
        Misfit{"other class", "object read_form: Tother_form\nend\n",
               "line 1: the description is of class Tother_form, not Tread_form"},
        Misfit{"unknown property", Description("  Colour = 5\n"),
               "line 2: TForm has no property 'Colour'"},
        Misfit{"wrong kind", Description("  Caption = 12\n"),
               "line 2: 'Caption' needs a string, found a number"},
        Misfit{"out of range", Description("  ClientWidth = -1\n"),
               "line 2: 'ClientWidth' is -1, outside 0 to 16384"},
        Misfit{"beyond what a screen shows", Description("  Left = 40000\n"),
               "line 2: 'Left' is 40000, outside -32767 to 32767"},
        Misfit{"unknown component class", Description("", "  object edit: TEdit\n  end\n"),
               "line 10: unknown component class TEdit"},
        Misfit{"no such field", Description("", "  object spare: TButton\n  end\n"),
               "line 10: Tread_form has no field 'spare'"},
        Misfit{"field of another type",
               "object read_form: Tread_form\n  object ok_button: TTimer\n  end\nend\n",
               "line 2: the field 'ok_button' of Tread_form cannot hold a TTimer"},
        Misfit{"field left empty", "object read_form: Tread_form\nend\n",
               "line 1: nothing creates the field 'ok_button' of Tread_form"},
        Misfit{"unknown handler",
               "object read_form: Tread_form\n  object ok_button: TButton\n"
               "    OnClick = cancelClick\n  end\nend\n",
               "line 3: Tread_form has no handler 'cancelClick' for OnClick"},
        Misfit{"second object of a name", Description("", "  object clock: TTimer\n  end\n"),
               "line 10: a second object named 'clock'"},
        Misfit{"object inside a button",
               "object read_form: Tread_form\n  object ok_button: TButton\n"
               "    object inner: TButton\n    end\n  end\nend\n",
               "line 3: a TButton cannot hold objects"},
        Misfit{"malformed custom colour",
               Description("",
                           "  object chooser: TColorDialog\n    CustomColors = (\n"
                           "      'ColorA=00GG00'\n    )\n  end\n"),
               "line 11: 'ColorA=00GG00' is not a custom colour; expected Color, a letter A to Z, "
               "'=' and up to six hexadecimal digits, as in 'ColorA=00FF00'"},
        Misfit{"syntax", "object read_form Tread_form\nend\n",
               "line 1: expected ':' after the object name 'read_form', found 'Tread_form'"}),
    [](const ::testing::TestParamInfo<Misfit>& info) {
      // Test names may not contain spaces, so "no such field" becomes "no_such_field". Only spaces
      // are replaced: a label needs to be unique and otherwise made of letters, digits or
      // underscores.
      std::string name = info.param.what;
      for (char& c : name) {
        if (c == ' ') c = '_';
      }
      return name;
    });

}  // namespace
