// The headless button: its name, and the click the test seam reports through it.
#pragma once

#include <string>

#include "form.h"
#include "toolkit/drivers.h"

namespace toolkit::headless {

class HeadlessButtonDriver final : public ButtonDriver {
 public:
  HeadlessButtonDriver(EventSink& button, HeadlessFormDriver& parent);
  ~HeadlessButtonDriver() override;
  HeadlessButtonDriver(const HeadlessButtonDriver&) = delete;
  HeadlessButtonDriver& operator=(const HeadlessButtonDriver&) = delete;

  void SetName(std::string_view name) override { name_ = name; }
  void SetCaption(std::string_view caption) override {
    window.caption = caption;
    settings.push_back("caption " + std::string(caption));
  }
  void SetBounds(int left, int top, int width, int height) override {
    window.position = {left, top};
    window.size = {width, height};
    settings.push_back(BoundsSetting(left, top, width, height));
  }
  void SetTabOrderAfter(ButtonDriver* previous) override;

  const std::string& Name() const { return name_; }
  void Click() { DispatchEvent(button_, PlatformEvent::Click); }

  std::vector<std::string> settings;  // what the widget was given, one line a call
  test_seam::Window window;           // what the widget holds now

 private:
  EventSink& button_;
  HeadlessFormDriver& parent_;
  std::string name_;
};

}  // namespace toolkit::headless
