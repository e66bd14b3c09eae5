// A program raises; what the user is shown of an error is the application's to decide, so its
// error boxes are not the program's to open. Compiled as a program file, this must not build.
#include <stdexcept>

#include "toolkit/application.h"

void ShowAnErrorOfItsOwn() {
  toolkit::Application->HandleException(std::runtime_error("shown by the program"));
}
