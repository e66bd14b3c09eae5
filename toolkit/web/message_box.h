// The browser's message and error boxes: modal <dialog>s over the owner's frame.
#pragma once

#include "toolkit/drivers.h"

namespace toolkit::web {

class WebMessageBoxDriver final : public MessageBoxDriver {
 public:
  void ShowMessage(FormDriver* owner, std::string_view caption, std::string_view text) override;
  ErrorChoice ShowError(FormDriver* owner, std::string_view caption, std::string_view text,
                        bool can_end) override;
};

}  // namespace toolkit::web
