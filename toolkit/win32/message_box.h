// The Win32 message and error boxes.
#pragma once

#include "toolkit/drivers.h"

namespace toolkit::win32 {

class Win32MessageBoxDriver final : public MessageBoxDriver {
 public:
  void ShowMessage(FormDriver* owner, std::string_view caption, std::string_view text) override;
  ErrorChoice ShowError(FormDriver* owner, std::string_view caption, std::string_view text,
                        bool can_end) override;
};

}  // namespace toolkit::win32
