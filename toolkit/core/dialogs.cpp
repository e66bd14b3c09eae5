/*
 * Passes the text to the application's message box, throwing EInvalidOperation when no application
 * exists.
 */
#include "toolkit/dialogs.h"

#include "toolkit/application.h"
#include "toolkit/exceptions.h"

namespace toolkit {

void ShowMessage(std::string_view text) {
  if (Application == nullptr) throw EInvalidOperation("ShowMessage needs the application");
  Application->MessageBox(text);
}

}  // namespace toolkit
