// The Qt message and error boxes.
#pragma once

#include "toolkit/drivers.h"

namespace toolkit::qt {

class QtMessageBoxDriver final : public MessageBoxDriver {
 public:
  void ShowMessage(FormDriver* owner, std::string_view caption, std::string_view text) override;
  ErrorChoice ShowError(FormDriver* owner, std::string_view caption, std::string_view text,
                        bool can_end) override;
};

}  // namespace toolkit::qt
