// TButton: a push button on a form.
#pragma once

#include <memory>
#include <string>

#include "toolkit/component.h"
#include "toolkit/event_sink.h"

namespace toolkit {

class ButtonDriver;
class TForm;

class TButton : public TComponent, private EventSink {
 public:
  // The button is a child of `parent`; the caller hands it to its owner.
  explicit TButton(TForm& parent);
  ~TButton() override;

  static constexpr std::string_view kClassName = "TButton";
  std::string_view ClassName() const override { return kClassName; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetBounds(int left, int top, int width, int height);

  int TabOrder() const { return tab_order_; }
  void SetTabOrder(int tab_order);

  const TNotifyEvent& OnClick() const { return on_click_; }
  void SetOnClick(TNotifyEvent handler) { on_click_ = std::move(handler); }

  // What a click does, whether by mouse or keyboard.
  void Click();

  void ReadProperty(const DescribedProperty& property, const HandlerLookup& handlers) override;

 private:
  friend class TForm;  // links the buttons' tab stops

  void HandlePlatformEvent(PlatformEvent event) override;
  void NameChanged() override;

  TForm& parent_;
  std::unique_ptr<ButtonDriver> driver_;
  std::string caption_;
  int left_ = 0;
  int top_ = 0;
  int width_ = 75;
  int height_ = 25;
  int tab_order_ = -1;
  TNotifyEvent on_click_;
};

}  // namespace toolkit
