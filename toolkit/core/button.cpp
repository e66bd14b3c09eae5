#include "toolkit/button.h"

#include "toolkit/drivers.h"
#include "toolkit/form.h"
#include "form_description.h"

namespace toolkit {

TButton::TButton(TForm& parent)
    : parent_(parent), driver_(NewButtonDriver(*this, FormDriverOf(parent))) {
  driver_->SetBounds(left_, top_, width_, height_);
}

TButton::~TButton() = default;

void TButton::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  driver_->SetCaption(caption_);
}

void TButton::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  driver_->SetBounds(left_, top_, width_, height_);
}

void TButton::SetTabOrder(int tab_order) {
  tab_order_ = tab_order;
  if (!Loading()) parent_.UpdateTabOrder();
}

void TButton::Click() {
  if (on_click_) on_click_(this);
}

void TButton::HandlePlatformEvent(PlatformEvent event) {
  if (event == PlatformEvent::Click) Click();
}

void TButton::ReadProperty(const DescribedProperty& p, const HandlerLookup& handlers) {
  if (p.name == "Caption") {
    SetCaption(StringValue(p));
  } else if (p.name == "Left") {
    SetBounds(CoordinateValue(p), top_, width_, height_);
  } else if (p.name == "Top") {
    SetBounds(left_, CoordinateValue(p), width_, height_);
  } else if (p.name == "Width") {
    SetBounds(left_, top_, ExtentValue(p), height_);
  } else if (p.name == "Height") {
    SetBounds(left_, top_, width_, ExtentValue(p));
  } else if (p.name == "TabOrder") {
    SetTabOrder(static_cast<int>(IntegerValue(p, 0, 32767)));
  } else if (p.name == "OnClick") {
    SetOnClick(handlers.Handler(p));
  } else {
    TComponent::ReadProperty(p, handlers);
  }
}

void TButton::NameChanged() {
  driver_->SetName(Name());
}

}  // namespace toolkit
