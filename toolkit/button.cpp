/*
 * Keeps a button's settings in fields and hands captions and bounds to its driver at each change,
 * even while a description is being read. Tab order goes through the parent form instead, since it
 * concerns all of the form's buttons. Clicks come the other way: a platform event leads to Click,
 * which runs the program's handler if one is set.
 */
#include "toolkit/button.h"

#include <limits>

#include "toolkit/drivers.h"
#include "toolkit/form.h"
#include "toolkit/form_description.h"

namespace toolkit {

namespace {
// Negated for the lower limit, this gives a range of -2147483647 to 2147483647, which fits the
// casts to int below.
constexpr std::int64_t kMaxCoordinate = std::numeric_limits<std::int32_t>::max();
}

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
  // While loading, the number is only stored.
  if (!Loading()) parent_.UpdateTabOrder();
}

void TButton::Click() {
  if (on_click_) on_click_(this);
}

void TButton::HandlePlatformEvent(PlatformEvent event) {
  if (event == PlatformEvent::Click) Click();
}

void TButton::ReadProperty(const DescribedProperty& p, const HandlerLookup& handlers) {
  auto coordinate = [&p] {
    return static_cast<int>(IntegerValue(p, -kMaxCoordinate, kMaxCoordinate));
  };
  auto extent = [&p] { return static_cast<int>(IntegerValue(p, 0, kMaxCoordinate)); };
  if (p.name == "Caption") {
    SetCaption(StringValue(p));
  } else if (p.name == "Left") {
    // A description gives one value at a time, so the other three come from the fields and each
    // value moves the widget once.
    SetBounds(coordinate(), top_, width_, height_);
  } else if (p.name == "Top") {
    SetBounds(left_, coordinate(), width_, height_);
  } else if (p.name == "Width") {
    SetBounds(left_, top_, extent(), height_);
  } else if (p.name == "Height") {
    SetBounds(left_, top_, width_, extent());
  } else if (p.name == "TabOrder") {
    SetTabOrder(static_cast<int>(IntegerValue(p, 0, 32767)));
  } else if (p.name == "OnClick") {
    SetOnClick(handlers.Handler(p));
  } else {
    // The base class knows no properties and raises an error for the name.
    TComponent::ReadProperty(p, handlers);
  }
}

void TButton::NameChanged() {
  driver_->SetName(Name());
}

}  // namespace toolkit
