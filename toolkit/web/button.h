// The browser button: a <button> in its form's client area. The page's tab order is the order
// of the elements, so the buttons stand in the client area in their tab order.
#pragma once

#include "form.h"
#include "toolkit/drivers.h"

namespace toolkit::web {

class WebButtonDriver final : public ButtonDriver {
 public:
  WebButtonDriver(EventSink& button, WebFormDriver& parent, EventLoop& loop);
  ~WebButtonDriver() override;
  WebButtonDriver(const WebButtonDriver&) = delete;
  WebButtonDriver& operator=(const WebButtonDriver&) = delete;

  void SetName(std::string_view name) override;
  void SetCaption(std::string_view caption) override;
  void SetBounds(int left, int top, int width, int height) override;
  void SetTabOrderAfter(ButtonDriver* previous) override;

 private:
  EventLoop& loop_;
  int id_;
};

}  // namespace toolkit::web
