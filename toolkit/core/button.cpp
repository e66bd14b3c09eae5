#include "toolkit/button.h"

#include "described_values.h"
#include "toolkit/drivers.h"
#include "toolkit/form.h"

namespace toolkit {

TButton::TButton(TForm& parent)
    : TControl(75, 25),
      parent_(parent),
      driver_(ApplicationDriverOf(parent).NewButtonDriver(*this, FormDriverOf(parent))) {
  SetBounds(Left(), Top(), Width(), Height());
}

TButton::~TButton() = default;

ControlDriver& TButton::Control() const {
  return *driver_;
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
  if (p.name == "TabOrder") {
    SetTabOrder(static_cast<int>(IntegerValue(p, 0, 32767)));
  } else if (p.name == "OnClick") {
    SetOnClick(handlers.Handler(p));
  } else {
    TControl::ReadProperty(p, handlers);
  }
}

}  // namespace toolkit
