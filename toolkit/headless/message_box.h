// The headless message and error boxes: recorded, and answered from the script.
#pragma once

#include "test_seam/test_seam.h"
#include "toolkit/drivers.h"

namespace toolkit::headless {

class HeadlessMessageBoxDriver final : public MessageBoxDriver {
 public:
  explicit HeadlessMessageBoxDriver(test_seam::Session& session) : session_(session) {}
  void ShowMessage(FormDriver* owner, std::string_view caption, std::string_view text) override;
  ErrorChoice ShowError(FormDriver* owner, std::string_view caption, std::string_view text,
                        bool can_end) override;

 private:
  test_seam::Session& session_;
};

}  // namespace toolkit::headless
