// The headless message and error boxes: recorded, and answered from the script.
#pragma once

#include "toolkit/drivers.h"

namespace toolkit::headless {

class HeadlessMessageBoxDriver final : public MessageBoxDriver {
 public:
  void ShowMessage(FormDriver* owner, std::string_view caption, std::string_view text) override;
  ErrorChoice ShowError(FormDriver* owner, std::string_view caption, std::string_view text,
                        bool can_end) override;
};

}  // namespace toolkit::headless
