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

}  // namespace toolkit
