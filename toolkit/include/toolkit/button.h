// TButton: a push button on a form.
#pragma once

#include <memory>
#include <string>

#include "toolkit/control.h"
#include "toolkit/event_sink.h"

namespace toolkit {

class ButtonDriver;
class TForm;

class TButton : private EventSink, public TControl {
 public:
  // The button is a child of `parent`; the caller hands it to its owner.
  explicit TButton(TForm& parent);
  ~TButton() override;

  static constexpr std::string_view kClassName = "TButton";
  std::string_view ClassName() const override { return kClassName; }

  int TabOrder() const { return tab_order_; }
  void SetTabOrder(int tab_order);

  const TNotifyEvent& OnClick() const { return on_click_; }
  void SetOnClick(TNotifyEvent handler) { on_click_ = std::move(handler); }

  // What a click does, whether by mouse or keyboard.
  void Click();

  void ReadProperty(const DescribedProperty& property, const HandlerLookup& handlers) override;

 private:
  friend class TForm;  // links the buttons' tab stops

  ControlDriver& Control() const override;
  void HandlePlatformEvent(PlatformEvent event) override;

  TForm& parent_;
  std::unique_ptr<ButtonDriver> driver_;
  int tab_order_ = -1;
  TNotifyEvent on_click_;
};

}  // namespace toolkit
