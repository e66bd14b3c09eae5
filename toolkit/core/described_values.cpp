#include "described_values.h"

#include <variant>

#include "toolkit/exceptions.h"
#include "toolkit/graphics.h"
#include "toolkit/str_cat.h"

namespace toolkit {

namespace {

// Positions are bounded as X11 bounds a window's position (16-bit signed), which Windows' own
// window rectangles hold with room to spare. Sizes are bounded so that a form's backing image
// stays allocatable (16384 x 16384 x 4 bytes is 1 GiB) and a frame added by AdjustWindowRectEx
// to a position and size cannot overflow.
constexpr std::int64_t kMaxCoordinate = 32767;
constexpr std::int64_t kMaxExtent = 16384;

std::string_view KindName(const DescribedValue& v) {
  switch (v.index()) {
    case 0:
      return "a number";
    case 1:
      return "a string";
    case 2:
      return "a name";
    default:
      return "a list";
  }
}

template <class T>
const T& Expect(const DescribedProperty& p, std::string_view wanted) {
  if (const T* value = std::get_if<T>(&p.value)) return *value;
  ThrowReadError(p.line,
                 StrCat("'", Excerpt(p.name), "' needs ", wanted, ", found ", KindName(p.value)));
}

}  // namespace

std::int64_t IntegerValue(const DescribedProperty& p, std::int64_t min, std::int64_t max) {
  std::int64_t v = Expect<std::int64_t>(p, "a number");
  if (v < min || v > max) {
    ThrowReadError(p.line,
                   StrCat("'", Excerpt(p.name), "' is ", v, ", outside ", min, " to ", max));
  }
  return v;
}

int CoordinateValue(const DescribedProperty& p) {
  return static_cast<int>(IntegerValue(p, -kMaxCoordinate, kMaxCoordinate));
}

int ExtentValue(const DescribedProperty& p) {
  return static_cast<int>(IntegerValue(p, 0, kMaxExtent));
}

const std::string& StringValue(const DescribedProperty& p) {
  return Expect<std::string>(p, "a string");
}

const std::string& IdentifierValue(const DescribedProperty& p) {
  return Expect<Identifier>(p, "a name").text;
}

const StringList& StringListValue(const DescribedProperty& p) {
  return Expect<StringList>(p, "a list of strings");
}

bool BooleanValue(const DescribedProperty& p) {
  const std::string& word = Expect<Identifier>(p, "True or False").text;
  if (word == "True") return true;
  if (word == "False") return false;
  ThrowReadError(
      p.line, StrCat("'", Excerpt(p.name), "' needs True or False, found '", Excerpt(word), "'"));
}

std::int32_t ColorValue(const DescribedProperty& p) {
  if (std::holds_alternative<std::int64_t>(p.value)) {
    return static_cast<std::int32_t>(IntegerValue(p, 0, 0x00FFFFFF));
  }
  const std::string& name = Expect<Identifier>(p, "a colour").text;
  for (const NamedColor& named : kNamedColors) {
    if (name == named.name) return named.color;
  }
  ThrowReadError(p.line, StrCat("'", Excerpt(p.name), "' needs a colour, and '", Excerpt(name),
                                "' is not a colour name"));
}

void ThrowUnknownProperty(const DescribedProperty& p, std::string_view class_name) {
  ThrowReadError(p.line, StrCat(class_name, " has no property '", Excerpt(p.name), "'"));
}

}  // namespace toolkit
