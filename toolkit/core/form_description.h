// The stored description of a form: a nested text of objects and their property values,
//
//   object zorbel_form: Tzorbel_form
//     Caption = 'Trial Program for Zorbel'
//     Font.Height = -20
//     object go_button: TButton
//       OnClick = go_buttonClick
//     end
//   end
//
// Values are integers, quoted strings ('' stands for a quote inside), identifiers, and
// parenthesised lists of quoted strings. Outside a string, // starts a comment to the line's end.
// Lines end in LF, CR or CRLF. Names are ASCII letters, digits and '_', whatever the locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace toolkit {

struct Identifier {
  std::string text;
  friend bool operator==(const Identifier&, const Identifier&) = default;
};

using StringList = std::vector<std::string>;

using DescribedValue = std::variant<std::int64_t, std::string, Identifier, StringList>;

struct DescribedProperty {
  std::string name;  // may be dotted, as in Font.Height
  DescribedValue value;
  int line = 0;
};

struct DescribedObject {
  std::string name;
  std::string class_name;
  int line = 0;
  std::vector<DescribedProperty> properties;
  std::vector<DescribedObject> children;
};

// Parses a whole description, UTF-8 with or without a byte-order mark, objects nested at most 32
// deep. Errors are EReadError texts starting with "line N: ".
DescribedObject ParseFormDescription(std::string_view text);

// A piece of the description as an error message quotes it: whole up to 40 characters, else its
// first 40 and "…", so that a long token cannot flood the error box.
std::string Excerpt(std::string_view text);

// Throws EReadError for what a description gets wrong on `line`, as "line N: what".
[[noreturn]] void ThrowReadError(int line, std::string_view what);

// Reading typed values; each throws EReadError naming the property and its line.
std::int64_t IntegerValue(const DescribedProperty& p, std::int64_t min, std::int64_t max);
// A coordinate (Left, Top) lies within -32767 to 32767; an extent (Width, Height) within 0 to
// 16384: what both platforms can show.
int CoordinateValue(const DescribedProperty& p);
int ExtentValue(const DescribedProperty& p);
const std::string& StringValue(const DescribedProperty& p);
const std::string& IdentifierValue(const DescribedProperty& p);
const StringList& StringListValue(const DescribedProperty& p);
bool BooleanValue(const DescribedProperty& p);
// A colour: a number in 0x00BBGGRR layout or a colour name such as clBlack.
std::int32_t ColorValue(const DescribedProperty& p);

// The error for a property that the component does not have.
[[noreturn]] void ThrowUnknownProperty(const DescribedProperty& p, std::string_view class_name);

}  // namespace toolkit
