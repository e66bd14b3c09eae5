#include "toolkit/control.h"

#include "described_values.h"
#include "toolkit/drivers.h"

namespace toolkit {

void TControl::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  if (!Loading()) Control().SetCaption(caption_);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (!Loading()) Control().SetBounds(left_, top_, width_, height_);
}

// A description gives the bounds one value at a time; a window moved and sized four times costs
// a round trip to the window system each time, so the widget gets what was read all at once.
void TControl::Loaded() {
  TComponent::Loaded();
  Control().SetBounds(left_, top_, width_, height_);
  Control().SetCaption(caption_);
}

void TControl::ReadProperty(const DescribedProperty& p, const HandlerLookup& handlers) {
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
  } else {
    TComponent::ReadProperty(p, handlers);
  }
}

void TControl::NameChanged() {
  Control().SetName(Name());
}

}  // namespace toolkit
