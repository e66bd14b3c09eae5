// The typed values of a parsed description's properties, each reader checking the kind and range
// that the component needs, and each error naming the property and its line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "form_description.h"

namespace toolkit {

// Each throws EReadError naming the property and its line.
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
