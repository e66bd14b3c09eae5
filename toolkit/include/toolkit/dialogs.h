// Standard dialogs that need no component.
#pragma once

#include <string_view>

namespace toolkit {

// A modal message over the main form with the text and one OK button, captioned with the
// application's title. Returns when the user dismisses it; raises EAbort once the application is
// ending.
void ShowMessage(std::string_view text);

}  // namespace toolkit
