// TForm: a top-level window whose client area is a drawing surface, holding the components its
// stored description creates.
#pragma once

#include <memory>
#include <string>

#include "toolkit/canvas.h"
#include "toolkit/control.h"
#include "toolkit/event_sink.h"
#include "toolkit/graphics.h"

namespace toolkit {

class ApplicationDriver;
class FormDriver;

class TForm : private EventSink, public TControl {
 public:
  // Made on the application's widget set: raises EInvalidOperation while no Platform is up.
  TForm();
  ~TForm() override;

  std::string_view ClassName() const override { return "TForm"; }

  // The frame's top-left corner on the screen, read from the window while it is shown.
  int Left() const override;
  int Top() const override;
  void SetPosition(int left, int top) { SetBounds(left, top, Width(), Height()); }

  // The client area's size, read from the window at the moment of the call. Width and Height
  // are the size the form was given.
  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientSize(int width, int height) { SetBounds(Left(), Top(), width, height); }

  // The font the form's controls show their captions in; the canvas starts with a copy of it.
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);

  TCanvas* Canvas() { return canvas_.get(); }

  void Show();
  // Closing the application's main form ends the application.
  void Close();

  void ReadProperty(const DescribedProperty& property, const HandlerLookup& handlers) override;
  void Loaded() override;

  // Re-links the buttons' tab stops in TabOrder order.
  void UpdateTabOrder();

 private:
  friend class TComponent;  // hands the driver to the components made on the form

  ControlDriver& Control() const override;
  void HandlePlatformEvent(PlatformEvent event) override;

  ApplicationDriver& application_;  // outlives the form: the application destroys its forms
  std::unique_ptr<FormDriver> driver_;
  std::unique_ptr<TCanvas> canvas_;
  TFont font_;
  bool visible_ = false;
};

}  // namespace toolkit
