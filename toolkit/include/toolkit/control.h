// TControl: what a form and a control on it share: a widget that carries the component's name,
// a caption, bounds, and reading them from a stored description. A component with a widget
// derives from it and adds only what is its own.
#pragma once

#include <string>

#include "toolkit/component.h"

namespace toolkit {

class ControlDriver;

class TControl : public TComponent {
 public:
  std::string_view ClassName() const override { return "TControl"; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  // A form: its frame's top-left corner on the screen and its client area's size. A control: its
  // rectangle in its form's client area.
  virtual int Left() const { return left_; }
  virtual int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetBounds(int left, int top, int width, int height);

  // Caption, Left, Top, Width and Height; the rest goes to the component. While a description is
  // read, they are kept, and the widget gets them once reading ends.
  void ReadProperty(const DescribedProperty& property, const HandlerLookup& handlers) override;
  void Loaded() override;

 protected:
  TControl(int width, int height) : width_(width), height_(height) {}
  // The widget's driver, which the derived component owns. A derived constructor passes the
  // starting bounds on once it has made it.
  virtual ControlDriver& Control() const = 0;

 private:
  void NameChanged() override;

  std::string caption_;
  int left_ = 0;
  int top_ = 0;
  int width_;
  int height_;
};

}  // namespace toolkit
