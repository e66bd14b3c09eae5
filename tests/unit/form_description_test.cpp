// The stored-description parser: the tree it builds and the errors it gives for malformed text.
#include "form_description.h"
#include "described_values.h"

#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "embedded_forms.h"
#include "form_reader.h"
#include "test_seam.h"
#include "toolkit/application.h"
#include "toolkit/button.h"
#include "toolkit/exceptions.h"
#include "toolkit/form.h"
#include "toolkit/graphics.h"
#include "toolkit/published.h"
#include "toolkit/str_cat.h"

namespace toolkit {
namespace {

using namespace std::string_view_literals;

// One text covers each form a value takes: whole numbers, a quoted string, a bare word and a
// parenthesised list, with nested objects beside them. The expected positions in `properties` and
// `children` follow the order of the text, so inserting a line there means renumbering the checks.
TEST(FormDescription, ReadsNestedObjectsWithEveryKindOfValue) {
  const DescribedObject root = ParseFormDescription(R"(// a comment line
object main_form: Tmain_form
  Left = 187
  Top = -8
  Caption = 'It''s a window'
  Font.Height = -20
  object ok_button: TButton
    OnClick = ok_buttonClick
  end
  object chooser: TColorDialog
    CustomColors = (
      'ColorA=000000'
      'ColorB=0000FF'
    )
  end
end
)");
  EXPECT_EQ(root.name, "main_form");
  EXPECT_EQ(root.class_name, "Tmain_form");
  EXPECT_EQ(root.line, 2);
  // An ASSERT, not an EXPECT: the lines below index the vector, which is undefined beyond its end,
  // so the test has to stop here if the count is wrong.
  ASSERT_EQ(root.properties.size(), 4u);
  // `std::get` throws when the variant holds another kind, so each of these checks covers the kind
  // of the value as well as the value itself.
  EXPECT_EQ(std::get<std::int64_t>(root.properties[0].value), 187);
  EXPECT_EQ(std::get<std::int64_t>(root.properties[1].value), -8);
  // A doubled quote inside a string stands for one quote and does not close the string.
  EXPECT_EQ(std::get<std::string>(root.properties[2].value), "It's a window");
  // A dotted name stays one property name; the parser does not split it into an object and a
  // member.
  EXPECT_EQ(root.properties[3].name, "Font.Height");
  EXPECT_EQ(root.properties[3].line, 6);

  ASSERT_EQ(root.children.size(), 2u);
  const DescribedObject& button = root.children[0];
  EXPECT_EQ(button.name, "ok_button");
  EXPECT_EQ(button.class_name, "TButton");
  // A bare word comes back as an Identifier and a quoted one as a std::string, so a handler's name
  // cannot be mistaken for text.
  EXPECT_EQ(std::get<Identifier>(button.properties.at(0).value).text, "ok_buttonClick");
  // List entries need only white space between them. The parentheses around the expected
  // StringList keep the macro from taking its comma as the start of another argument.
  EXPECT_EQ(std::get<StringList>(root.children[1].properties.at(0).value),
            (StringList{"ColorA=000000", "ColorB=0000FF"}));
}

// One faulty text and the message it must give. `what` also becomes the test's name, so it has to
// be unique among the cases and made of letters, digits and spaces.
struct Malformed {
  const char* what;
  // A view made from a plain literal ends at its first NUL, so the cases with a NUL inside carry
  // the `sv` suffix, which keeps the full length. Without it the parser would receive a shortened
  // text and the case would test something else.
  std::string_view text;  // may hold NUL bytes
  const char* error;      // the whole message, line included
  // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
  // raw bytes, some of which are control characters.
  friend void PrintTo(const Malformed& c, std::ostream* out) { *out << c.what; }
};

class MalformedDescription : public testing::TestWithParam<Malformed> {};

// Only EReadError is caught; an exception of another type leaves the body and GoogleTest reports
// it as a failure.
TEST_P(MalformedDescription, FailsWithTheLineAndWhatIsWrong) {
  try {
    ParseFormDescription(GetParam().text);
    // FAIL records the failure and returns from the test body; it does not depend on the catch
    // below.
    FAIL() << "no error for " << GetParam().what;
  } catch (const EReadError& error) {
    EXPECT_STREQ(error.what(), GetParam().error);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedDescription,
    testing::Values(
        Malformed{"empty", "", "line 1: expected 'object', found the end of the description"},
        Malformed{"no class", "object f\nend",
                  "line 2: expected ':' after the object name 'f', found 'end'"},
        Malformed{"missing end", "object f: Tf\n  Left = 1\n",
                  "line 3: object 'f' (line 1) has no 'end'"},
        Malformed{"missing equals", "object f: Tf\n  Left 1\nend",
                  "line 2: expected '=' after the property name 'Left', found '1'"},
        Malformed{"missing value", "object f: Tf\n  Left =\nend",
                  "line 3: expected a value for 'Left', found 'end'"},
        Malformed{"open string", "object f: Tf\n  Caption = 'GO\nend",
                  "line 2: a string is not closed before the end of the line"},
        Malformed{"bad number", "object f: Tf\n  Left = 12px\nend",
                  "line 2: '12px' is not a whole number (property 'Left')"},
        Malformed{"number too large", "object f: Tf\n  Left = 99999999999999999999\nend",
                  "line 2: '99999999999999999999' is out of range (property 'Left'): a number "
                  "lies within -9223372036854775808 to 9223372036854775807"},
        Malformed{"number too small", "object f: Tf\n  Left = -9223372036854775809\nend",
                  "line 2: '-9223372036854775809' is out of range (property 'Left'): a number "
                  "lies within -9223372036854775808 to 9223372036854775807"},
        Malformed{"number too large with a plus",
                  "object f: Tf\n  Left = +9223372036854775808\nend",
                  "line 2: '+9223372036854775808' is out of range (property 'Left'): a number "
                  "lies within -9223372036854775808 to 9223372036854775807"},
        Malformed{"number too large and not whole",
                  "object f: Tf\n  Left = 99999999999999999999px\nend",
                  "line 2: '99999999999999999999px' is not a whole number (property 'Left')"},
        Malformed{"lone CR line ends", "object f: Tf\r  Left = 1\r\r  Top = 2;\rend",
                  "line 4: unexpected character ';'"},
        Malformed{"CRLF line ends", "object f: Tf\r\n  Left = 1\r\n\r\n  Top = 2;\r\nend",
                  "line 4: unexpected character ';'"},
        Malformed{"LF then CR", "object f: Tf\n\r  Top = 2;\nend",
                  "line 3: unexpected character ';'"},
        Malformed{"comment ended by CR", "// note\robject f: Tf\r  Top = 2;\rend",
                  "line 3: unexpected character ';'"},
        Malformed{"string ended by CR", "object f: Tf\r  Caption = 'GO\rend",
                  "line 2: a string is not closed before the end of the line"},
        Malformed{"byte above 0x7F in a name", "object f\xE9: Tf\nend",
                  "line 1: unexpected byte 0xE9"},
        Malformed{"stray character", "object f: Tf\n  Left = 1;\nend",
                  "line 2: unexpected character ';'"},
        Malformed{"list of names", "object f: Tf\n  Items = (\n    'a'\n    b\n  )\nend",
                  "line 4: the list of 'Items' holds quoted strings only, found 'b'"},
        Malformed{"open list", "object f: Tf\n  Items = (\n    'a'\n",
                  "line 4: the list of 'Items' opened on line 2 is not closed"},
        Malformed{"bad dotted name", "object f: Tf\n  Font. = 1\nend",
                  "line 2: 'Font.' is not a valid name"},
        Malformed{"NUL byte", "object f: Tf\n  Left = 1\0\nend"sv,
                  "line 2: a NUL byte, which a description cannot hold"},
        Malformed{"NUL byte in a string", "object f: Tf\n\n  Caption = 'GO\0!'\nend"sv,
                  "line 3: a NUL byte, which a description cannot hold"},
        Malformed{"NUL byte in a comment", "object f: Tf // \0\nend"sv,
                  "line 1: a NUL byte, which a description cannot hold"},
        Malformed{"control byte", "object f: Tf\n  Left = 1\x01\nend",
                  "line 2: unexpected byte 0x01"},
        Malformed{"byte order mark not at the start", "object f: Tf\n\xEF\xBB\xBF  Left = 1\nend",
                  "line 2: unexpected byte 0xEF"},
        Malformed{
            "text after the root", "object f: Tf\nend\nobject g: Tg\nend",
            "line 3: expected the end of the description after the root 'end', found 'object'"}),
    [](const testing::TestParamInfo<Malformed>& info) {
      // GoogleTest does not accept spaces in a test name, so "missing end" becomes "missing_end".
      std::string name = info.param.what;
      for (char& c : name) {
        if (c == ' ') c = '_';
      }
      return name;
    });

// The text of the EReadError that `read` throws.
template <class Read>
std::string ErrorOf(Read read) {
  // Exceptions other than EReadError pass through to the calling test, which then fails with them.
  try {
    read();
  } catch (const EReadError& error) {
    // The text is copied into the returned string before the exception object is destroyed at the
    // end of the handler.
    return error.what();
  }
  // A call that wrongly succeeds shows up as a readable mismatch against the expected message.
  return "no error";
}

TEST(FormDescription, PropertiesKeepTheirLinesWhateverTheLineEnds) {
  for (std::string_view end : {"\n"sv, "\r"sv, "\r\n"sv}) {
    const std::string text =
        StrCat("object f: Tf", end, "  Left = 1", end, end, "  Caption = 'a'", end, "end", end);
    const DescribedObject root = ParseFormDescription(text);
    ASSERT_EQ(root.properties.size(), 2u);
    // PrintToString writes the line end as escapes; printed raw it would be invisible in the log.
    EXPECT_EQ(root.properties[0].line, 2) << "line end " << testing::PrintToString(end);
    EXPECT_EQ(root.properties[1].line, 4) << "line end " << testing::PrintToString(end);
    EXPECT_EQ(std::get<std::string>(root.properties[1].value), "a");
  }
}

// A token of megabytes, say a damaged description, must not flood the error box: messages quote
// at most 40 characters of it, cut between UTF-8 characters.
TEST(FormDescription, ErrorsQuoteLongTokensCutShort) {
  const std::string digits(4'000'000, '7');
  const std::string name(100, 'n');
  // Each of these letters takes two bytes in UTF-8, so forty of them are 80 bytes. A cut made by
  // bytes would give a different text from `forty_accented`.
  std::string accented;
  for (int i = 0; i < 60; ++i) accented += "\u00E9";
  std::string forty_accented;
  for (int i = 0; i < 40; ++i) forty_accented += "\u00E9";
  const std::string forty(40, 'x');
  // The forty characters are counted over the whole token: `12` followed by a hundred letters is
  // quoted as `12` and 38 letters, then the ellipsis. The last case has exactly forty and so gets
  // no ellipsis.
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {StrCat("object f: Tf\n  Left = ", digits, "\nend"),
       StrCat("line 2: '", std::string(40, '7'),
              "\u2026' is out of range (property 'Left'): a number lies within "
              "-9223372036854775808 to 9223372036854775807")},
      {StrCat("object f: Tf\n  Left = 12", name, "\nend"),
       StrCat("line 2: '12", std::string(38, 'n'),
              "\u2026' is not a whole number (property 'Left')")},
      {StrCat("object f: Tf\n  ", name, " 1\nend"),
       StrCat("line 2: expected '=' after the property name '", std::string(40, 'n'),
              "\u2026', found '1'")},
      {StrCat("object f: Tf\n  '", accented, "'\nend"),
       StrCat("line 2: expected a property name, 'object' or 'end', found '", forty_accented,
              "\u2026'")},
      {StrCat("object ", name, "\nend"), StrCat("line 2: expected ':' after the object name '",
                                                std::string(40, 'n'), "\u2026', found 'end'")},
      // Forty characters are quoted whole.
      {StrCat("object f: Tf\n  ", forty, " 1\nend"),
       StrCat("line 2: expected '=' after the property name '", forty, "', found '1'")},
  };
  for (const auto& c : cases) {
    // Compared by its start, so that a message holding megabytes does not fill the test's log.
    const std::string error = ErrorOf([&] { ParseFormDescription(c.text); });
    // The expected texts are all well under 300 bytes, so a message that runs on still differs
    // after this cut.
    EXPECT_EQ(error.substr(0, 300), c.error);
    EXPECT_LE(error.size(), 300u);
  }
  // The parser keeps long names and words whole; they are shortened only when a message quotes
  // them. That is why this text parses and the readers below are the ones to fail.
  const DescribedObject root = ParseFormDescription(
      StrCat("object f: Tf\n  Enabled = ", name, "\n  Color = ", name, "\n  ", name, " = 1\nend"));
  const std::string cut = StrCat(std::string(40, 'n'), "\u2026");
  EXPECT_EQ(ErrorOf([&] { BooleanValue(root.properties[0]); }),
            StrCat("line 2: 'Enabled' needs True or False, found '", cut, "'"));
  EXPECT_EQ(ErrorOf([&] { ColorValue(root.properties[1]); }),
            StrCat("line 3: 'Color' needs a colour, and '", cut, "' is not a colour name"));
  // The range 0 to 0 refuses the value 1, which forces a message that quotes the long property
  // name.
  EXPECT_EQ(ErrorOf([&] { IntegerValue(root.properties[2], 0, 0); }),
            StrCat("line 4: '", cut, "' is 1, outside 0 to 0"));
}

// Beyond the parser, the reader quotes class names, object names, handlers and custom colours.
TEST(FormReader, ErrorsQuoteLongNamesCutShort) {
  // Declared before the platform so that it is destroyed after it: the platform runs on this
  // session's device.
  toolkit::test_seam::Session session;
  const Platform platform(session.Device());
  Application->Initialize();
  // The class has neither fields nor handlers, so every name looked up in it is missing.
  const TFormClass form_class{"Tf", {}, {}};
  const std::string name(100, 'n');
  const std::string cut = StrCat(std::string(40, 'n'), "\u2026");
  // A leading T counts towards the forty characters, hence 39 letters after it. The objects `b`
  // and `d` are not fields of Tf either, yet the handler and the colour inside them are what gets
  // reported.
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {StrCat("object f: Tf\n  object b: T", name, "\n  end\nend"),
       StrCat("line 2: unknown component class T", std::string(39, 'n'), "\u2026")},
      {StrCat("object f: Tf\n  object b: TButton\n    OnClick = ", name, "\n  end\nend"),
       StrCat("line 3: Tf has no handler '", cut, "' for OnClick")},
      {StrCat("object f: Tf\n  object d: TColorDialog\n    CustomColors = ('", name,
              "')\n  end\nend"),
       StrCat("line 3: '", cut,
              "' is not a custom colour; expected Color, a letter A to Z, '=' and up to six "
              "hexadecimal digits, as in 'ColorA=00FF00'")},
      {StrCat("object f: Tf\n  object ", name, ": TButton\n  end\nend"),
       StrCat("line 2: Tf has no field '", cut, "'")},
      {StrCat("object f: T", name, "\nend"),
       StrCat("line 1: the description is of class T", std::string(39, 'n'), "\u2026, not Tf")},
  };
  for (const auto& c : cases) {
    // A new form for each case, so that nothing left by a failed reading reaches the next one.
    TForm form;
    // The reader puts the form class's name in front of the message, and the line number stays
    // that of the description.
    EXPECT_EQ(ErrorOf([&] { ReadFormDescription(form, form_class, c.text); }),
              StrCat("The stored description of Tf is not valid: ", c.error));
  }
}

// A window moved four times is four round trips to the window system: the bounds and caption a
// description gives reach each widget once, when reading ends, and what it ends with is what was
// read. The form's font goes at once, before the controls are made with it.
TEST(FormReader, WidgetsGetWhatWasReadOnceReadingEnds) {
  toolkit::test_seam::Session session;
  const Platform platform(session.Device());
  Application->Initialize();
  // The first function tells whether the component is a TButton and stores no pointer, since a
  // plain TForm has no member to hold one.
  const TFormClass form_class{
      "Tf",
      {{"go", [](TForm&, TComponent& c) { return dynamic_cast<TButton*>(&c) != nullptr; },
        [](const TForm&) { return true; }}},
      {}};
  TForm form;
  // Left, Top, ClientWidth and ClientHeight arrive as a single entry, `bounds 187,208 553x403`,
  // whereas Font.Height and Font.Name give one entry each as they are read. Applying the bounds
  // property by property would add entries and fail the comparison of the whole list.
  ReadFormDescription(form, form_class,
                      "object f: Tf\n  Left = 187\n  Top = 208\n  Caption = 'Trial'\n"
                      "  ClientWidth = 553\n  ClientHeight = 403\n  Font.Height = -20\n"
                      "  Font.Name = 'Tahoma'\n  object go: TButton\n    Left = 400\n"
                      "    Top = 320\n    Width = 105\n    Height = 55\n    Caption = 'GO'\n"
                      "  end\nend");
  // Each widget as it was made, then once with the description's values.
  EXPECT_EQ(
      session.WidgetSettings("f"),
      (std::vector<std::string>{"font  -12", "bounds 0,0 320x240", "font  -20", "font Tahoma -20",
                                "bounds 187,208 553x403", "caption Trial"}));
  EXPECT_EQ(session.WidgetSettings("go"),
            (std::vector<std::string>{"bounds 0,0 75x25", "bounds 400,320 105x55", "caption GO"}));
  // What the windows hold once read, as the other seams' windows are read.
  const auto button = session.ButtonWindow("f", "go");
  // Stops the test before the optional is dereferenced, which is undefined when it is empty.
  ASSERT_TRUE(button.has_value());
  EXPECT_EQ(button->caption, "GO");
  EXPECT_EQ(button->position, (TPoint{400, 320}));
  EXPECT_EQ(button->size, (TSize{105, 55}));
  EXPECT_FALSE(button->visible) << "the form was never shown";
  EXPECT_FALSE(session.ButtonWindow("f", "stop").has_value());
  // Once read, a change goes straight to the widget.
  form.SetCaption("Again");
  ASSERT_TRUE(session.FormWindow("f").has_value());
  EXPECT_EQ(session.FormWindow("f")->caption, "Again");
  // Changing the caption must leave the size that was read untouched.
  EXPECT_EQ(session.FormWindow("f")->size, (TSize{553, 403}));
}

// Its name has to agree in three places: ClassInfo, the key the description is looked up by, and
// the class after the colon in the description, because a root of another class is refused.
class Tembedded : public TForm {
 public:
  // The function-local static is built on the first call, and later calls return the same object,
  // so the reference stays valid.
  static const TFormClass& ClassInfo() {
    static const TFormClass info{"Tembedded", {}, {}};
    return info;
  }
};

// A form embedded as a program embeds its forms (toolkit_embed_form, forms/embedded.form) is
// found by its class; a test's own description of the class comes first, so a test can still
// give a faulty one.
TEST(FormReader, ReadsTheEmbeddedFormUnlessTheTestGivesItsOwn) {
  // Checked first, so that a form missing from the build is told apart from one that is embedded
  // but cannot be read.
  ASSERT_TRUE(test_seam::EmbeddedForm("Tembedded").has_value())
      << "forms/embedded.form is not embedded in the unit tests";
  EXPECT_FALSE(test_seam::EmbeddedForm("Tother").has_value());
  for (const bool own : {false, true}) {
    test_seam::Session session;
    // Installed before the form is created; the session's own `form_resources` are consulted ahead
    // of this function.
    session.TheScript().embedded_forms = &test_seam::EmbeddedForm;
    // This description lacks its `end` on purpose. The resulting error shows which of the two
    // texts was read, since the embedded one reads without fault.
    if (own) session.TheScript().form_resources.emplace("Tembedded", "object embedded: Tembedded");
    const Platform platform(session.Device());
    Application->Initialize();
    Tembedded* form = nullptr;
    // A faulty description does not throw out of CreateForm: the pointer stays null and the
    // message goes to a box.
    Application->CreateForm(form);
    const auto& boxes = session.TheScript().boxes;
    if (own) {
      EXPECT_EQ(form, nullptr);
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].text,
                "The stored description of Tembedded is not valid: line 1: object "
                "'embedded' (line 1) has no 'end'");
      continue;
    }
    ASSERT_NE(form, nullptr) << (boxes.empty() ? "" : boxes[0].text);
    const auto window = session.FormWindow("embedded");
    ASSERT_TRUE(window.has_value());
    EXPECT_EQ(window->caption, "Embedded");
    EXPECT_EQ(window->position, (TPoint{10, 20}));
    EXPECT_EQ(window->size, (TSize{200, 100}));
  }
}

// Switches the process to a Latin-1 locale, as a desktop session may set one, for its lifetime.
class Latin1Locale {
 public:
  // With a null name, setlocale only reports the current locale. The result is copied because a
  // later call may overwrite the storage it points to.
  Latin1Locale() : previous_(std::setlocale(LC_ALL, nullptr)) {
    // POSIX names first; the Windows build asks the C runtime for code page 1252, which agrees
    // with Latin-1 on every byte above 0x9F.
    for (const char* name : {"de_DE.ISO-8859-1", "de_DE.iso88591", "en_US.ISO-8859-1",
                             "en_US.iso88591", "German_Germany.1252", ".1252"}) {
      // An unknown name gives null and leaves the locale as it was, so the loop can go on to the
      // next and stop at the first one installed.
      if (std::setlocale(LC_ALL, name) != nullptr) {
        active_ = true;
        return;
      }
    }
  }
  // Runs even when no name was accepted, and then merely sets the same locale again.
  ~Latin1Locale() { std::setlocale(LC_ALL, previous_.c_str()); }
  // A copy's destructor would restore the locale a second time, perhaps while the original is
  // still meant to hold it.
  Latin1Locale(const Latin1Locale&) = delete;
  Latin1Locale& operator=(const Latin1Locale&) = delete;

  bool active() const { return active_; }

 private:
  std::string previous_;
  bool active_ = false;
};

// In Latin-1, <cctype> takes 0xC0 to 0xFF (but two) for letters; a name is ASCII all the same, so
// a description reads alike on every machine.
TEST(FormDescription, NamesAreAsciiWhateverTheLocale) {
  // It needs a name: an unnamed temporary would restore the old locale at the end of this
  // statement.
  const Latin1Locale locale;
  ASSERT_TRUE(locale.active())
      << "no Latin-1 locale is installed (de_DE.ISO-8859-1 and others tried): on Debian 12 "
         "install the package locales and run localedef -i de_DE -f ISO-8859-1 de_DE.ISO-8859-1";
  // A locale may be accepted by name and still classify bytes differently. Where 0xE9 is not a
  // letter, the cases below would pass without proving anything.
  ASSERT_TRUE(std::isalpha(0xE9)) << "the locale set does not classify as Latin-1";
  // The second literal is split because a hex escape takes in every hex digit that follows, and
  // `f` is one. 0xD7, the multiplication sign, is no letter in Latin-1 and is refused just like
  // the letters.
  const struct {
    std::string_view text;
    const char* error;
  } cases[] = {
      {"object f\xE9: Tf\nend", "line 1: unexpected byte 0xE9"},
      {"object f: \xC0"
       "f\nend",
       "line 1: unexpected byte 0xC0"},
      {"object f: Tf\n  Left = 12\xB5\nend", "line 2: unexpected byte 0xB5"},
      {"object f: Tf\n  Left = 1\xD7\nend", "line 2: unexpected byte 0xD7"},
      {"object f: Tf\n  \xAA = 1\nend", "line 2: unexpected byte 0xAA"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorOf([&] { ParseFormDescription(c.text); }), c.error)
        << testing::PrintToString(std::string(c.text));
  }
}

TEST(FormDescription, TypedValuesNameThePropertyAndLine) {
  // All of this parses, since the parser checks form and not meaning. Whether a value suits its
  // property is decided by the typed readers called below.
  const DescribedObject root = ParseFormDescription(
      "object f: Tf\n  Left = 'x'\n  Enabled = Maybe\n  Color = clPink\n  Width = -5\n"
      "  Top = -2147483648\nend");
  EXPECT_EQ(ErrorOf([&] { IntegerValue(root.properties[0], 0, 10); }),
            "line 2: 'Left' needs a number, found a string");
  EXPECT_EQ(ErrorOf([&] { BooleanValue(root.properties[1]); }),
            "line 3: 'Enabled' needs True or False, found 'Maybe'");
  EXPECT_EQ(ErrorOf([&] { ColorValue(root.properties[2]); }),
            "line 4: 'Color' needs a colour, and 'clPink' is not a colour name");
  EXPECT_EQ(ErrorOf([&] { IntegerValue(root.properties[3], 0, 10); }),
            "line 5: 'Width' is -5, outside 0 to 10");
  // The same property as above with another upper bound in the message: IntegerValue takes its
  // range from the caller, ExtentValue brings its own.
  EXPECT_EQ(ErrorOf([&] { ExtentValue(root.properties[3]); }),
            "line 5: 'Width' is -5, outside 0 to 16384");
  EXPECT_EQ(ErrorOf([&] { CoordinateValue(root.properties[4]); }),
            "line 6: 'Top' is -2147483648, outside -32767 to 32767");
}

// Positions as X11 can place a window, sizes whose backing image can be allocated.
TEST(FormDescription, CoordinatesAndExtentsStayWithinWhatThePlatformsShow) {
  const DescribedObject root = ParseFormDescription(
      "object f: Tf\n  Left = -32767\n  Top = 32767\n  Left = -32768\n  Top = 32768\n"
      "  Width = 0\n  Height = 16384\n  Width = 16385\n  Height = 2147483647\nend");
  const auto& p = root.properties;
  EXPECT_EQ(CoordinateValue(p[0]), -32767);
  EXPECT_EQ(CoordinateValue(p[1]), 32767);
  EXPECT_EQ(ExtentValue(p[4]), 0);
  EXPECT_EQ(ExtentValue(p[5]), 16384);
  // The references point into `root`, which outlives this array. Both readers have the same
  // signature, so one function pointer type serves them.
  const struct {
    int (*read)(const DescribedProperty&);
    const DescribedProperty& property;
    const char* error;
  } refused[] = {
      {CoordinateValue, p[2], "line 4: 'Left' is -32768, outside -32767 to 32767"},
      {CoordinateValue, p[3], "line 5: 'Top' is 32768, outside -32767 to 32767"},
      {ExtentValue, p[6], "line 8: 'Width' is 16385, outside 0 to 16384"},
      {ExtentValue, p[7], "line 9: 'Height' is 2147483647, outside 0 to 16384"},
  };
  for (const auto& c : refused) {
    EXPECT_EQ(ErrorOf([&] { c.read(c.property); }), c.error);
  }
}

// Line n opens the n-th object, so the line number equals the depth: Nested(2) is two `object`
// lines followed by two `end` lines.
std::string Nested(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "object o: T\n";
  for (int i = 0; i < depth; ++i) text += "end\n";
  return text;
}

// About 100 KB of nesting used to overflow the stack of the recursive parser.
TEST(FormDescription, NestingIsBoundedAndTheErrorNamesTheFirstLineTooDeep) {
  // The root counts as the first level, so 32 is the deepest nesting accepted.
  const DescribedObject deepest = ParseFormDescription(Nested(32));
  const DescribedObject* last = &deepest;
  while (!last->children.empty()) last = &last->children.front();
  EXPECT_EQ(last->line, 32);
  // 33 is the first depth refused. 9000, a text of 144,000 bytes, must give the same line, which
  // shows that the parser stops at the limit instead of descending further.
  for (int depth : {33, 9000}) {
    EXPECT_EQ(ErrorOf([&] { ParseFormDescription(Nested(depth)); }),
              "line 33: objects nest more than 32 deep")
        << "depth " << depth;
  }
}

TEST(FormDescription, AByteOrderMarkAtTheStartIsSkipped) {
  const DescribedObject root =
      ParseFormDescription("\xEF\xBB\xBFobject f: Tf\n  Caption = 'x'\nend");
  EXPECT_EQ(root.name, "f");
  EXPECT_EQ(root.line, 1);
  EXPECT_EQ(root.properties.at(0).line, 2);
}

TEST(FormDescription, ColoursAreNamesOrNumbers) {
  const DescribedObject root = ParseFormDescription(
      "object f: Tf\n  A = clBlack\n  B = clOlive\n  C = clAqua\n  D = clWhite\n"
      "  E = 8421504\n  F = 0\nend");
  // Red is in the lowest byte and blue in the highest, so clAqua, green and blue without red, is
  // 0xFFFF00. The decimal 8421504 is 0x808080.
  const TColor expected[] = {0x000000, 0x008080, 0xFFFF00, 0xFFFFFF, 0x808080, 0};
  // Guards the indexing in the loop below, which runs over the expected colours.
  ASSERT_EQ(root.properties.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(ColorValue(root.properties[i]), expected[i]) << root.properties[i].name;
  }
  // The constants of the drawing vocabulary are the same colours.
  EXPECT_EQ(clOlive, 0x008080);
  EXPECT_EQ(clAqua, RGB(0, 255, 255));
}

}  // namespace
}  // namespace toolkit
