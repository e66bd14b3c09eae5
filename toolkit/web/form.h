// The browser form: a window-like frame on the page, its caption in a title bar (and the page's
// title), its client area holding the canvas and the buttons.
#pragma once

#include "event_loop.h"
#include "toolkit/drivers.h"

namespace toolkit::web {

class WebFormDriver final : public FormDriver {
 public:
  WebFormDriver(EventSink& form, EventLoop& loop);
  ~WebFormDriver() override;
  WebFormDriver(const WebFormDriver&) = delete;
  WebFormDriver& operator=(const WebFormDriver&) = delete;

  void SetName(std::string_view name) override;
  void SetCaption(std::string_view caption) override;
  void SetBounds(int left, int top, int client_width, int client_height) override;
  void SetFont(const TFont& font) override;
  void Show() override;
  void Hide() override;
  TSize ClientSize() const override;
  TPoint Position() const override;

  // The frame's id on the page, which its buttons, canvas and boxes name.
  int Id() const { return id_; }

 private:
  EventLoop& loop_;
  int id_;
};

}  // namespace toolkit::web
