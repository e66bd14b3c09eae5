// The browser's application driver: the page is the windowing system and its event loop the
// program's.
#pragma once

#include "toolkit/drivers.h"

namespace toolkit::web {

class WebApplicationDriver final : public ApplicationDriver {
 public:
  void Initialize() override;
  std::string ExecutableName() const override;
  std::optional<std::string> FindFormResource(std::string_view class_name) const override;
  void Run() override;
  void Terminate() override;
};

}  // namespace toolkit::web
