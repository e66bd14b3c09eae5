// TForm: a top-level window whose client area is a drawing surface, holding the components its
// stored description creates.
#pragma once

#include <memory>
#include <string>

#include "toolkit/canvas.h"
#include "toolkit/component.h"
#include "toolkit/event_sink.h"
#include "toolkit/graphics.h"

namespace toolkit {

class FormDriver;

class TForm : public TComponent, private EventSink {
 public:
  TForm();
  ~TForm() override;

  std::string_view ClassName() const override { return "TForm"; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  // The frame's top-left corner on the screen.
  int Left() const;
  int Top() const;
  void SetPosition(int left, int top);

  // The client area's size, read from the window at the moment of the call.
  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientSize(int width, int height);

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

  void HandlePlatformEvent(PlatformEvent event) override;
  void NameChanged() override;

  std::unique_ptr<FormDriver> driver_;
  std::unique_ptr<TCanvas> canvas_;
  std::string caption_;
  int left_ = 0;
  int top_ = 0;
  int client_width_ = 320;
  int client_height_ = 240;
  TFont font_;
  bool visible_ = false;
};

}  // namespace toolkit
