// Applies a stored description to a new form: creates its components, sets every property,
// fills the class's published fields and binds events to its handlers by name.
#pragma once

#include <string_view>

#include "toolkit/published.h"

namespace toolkit {

class TForm;

// Throws EReadError naming the class and the line for anything the description gets wrong.
void ReadFormDescription(TForm& form, const TFormClass& form_class, std::string_view text);

}  // namespace toolkit
