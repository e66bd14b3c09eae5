#include "toolkit/form.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/button.h"
#include "toolkit/drivers.h"
#include "form_description.h"

namespace toolkit {

TForm::TForm() : driver_(NewFormDriver(*this)), canvas_(std::make_unique<TCanvas>(*driver_)) {
  font_.Height = -12;
  driver_->SetFont(font_);
  driver_->SetBounds(left_, top_, client_width_, client_height_);
  canvas_->Font = font_;
}

TForm::~TForm() {
  // The components' widgets live inside the window, so they go before it.
  DestroyComponents();
  canvas_.reset();
}

FormDriver& TComponent::FormDriverOf(const TForm& form) {
  return *form.driver_;
}

void TForm::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  driver_->SetCaption(caption_);
}

int TForm::Left() const {
  return visible_ ? driver_->Position().x : left_;
}
int TForm::Top() const {
  return visible_ ? driver_->Position().y : top_;
}

void TForm::SetPosition(int left, int top) {
  left_ = left;
  top_ = top;
  driver_->SetBounds(left_, top_, client_width_, client_height_);
}

int TForm::ClientWidth() const {
  return driver_->ClientSize().cx;
}
int TForm::ClientHeight() const {
  return driver_->ClientSize().cy;
}

void TForm::SetClientSize(int width, int height) {
  client_width_ = width;
  client_height_ = height;
  driver_->SetBounds(left_, top_, client_width_, client_height_);
}

void TForm::SetFont(const TFont& font) {
  font_ = font;
  driver_->SetFont(font_);
}

void TForm::Show() {
  visible_ = true;
  driver_->Show();
}

void TForm::Close() {
  visible_ = false;
  driver_->Hide();
  if (Application != nullptr && Application->MainForm() == this) Application->Terminate();
}

void TForm::HandlePlatformEvent(PlatformEvent event) {
  if (event == PlatformEvent::Close) Close();
}

void TForm::UpdateTabOrder() {
  std::vector<TButton*> buttons;
  for (int i = 0; i < ComponentCount(); ++i) {
    if (auto* button = dynamic_cast<TButton*>(&Components(i))) buttons.push_back(button);
  }
  // Buttons without a tab order keep their creation order after the numbered ones.
  std::stable_sort(buttons.begin(), buttons.end(), [](const TButton* a, const TButton* b) {
    auto key = [](const TButton* button) {
      return button->TabOrder() < 0 ? std::numeric_limits<int>::max() : button->TabOrder();
    };
    return key(a) < key(b);
  });
  ButtonDriver* previous = nullptr;
  for (TButton* button : buttons) {
    button->driver_->SetTabOrderAfter(previous);
    previous = button->driver_.get();
  }
}

void TForm::Loaded() {
  TComponent::Loaded();
  // The canvas starts with the font the description gave the form.
  canvas_->Font = font_;
  UpdateTabOrder();
}

void TForm::ReadProperty(const DescribedProperty& p, const HandlerLookup& handlers) {
  if (p.name == "Caption") {
    SetCaption(StringValue(p));
  } else if (p.name == "Left") {
    SetPosition(CoordinateValue(p), top_);
  } else if (p.name == "Top") {
    SetPosition(left_, CoordinateValue(p));
  } else if (p.name == "Width" || p.name == "ClientWidth") {
    // Width and height are measured without the frame, so they are the client size.
    SetClientSize(ExtentValue(p), client_height_);
  } else if (p.name == "Height" || p.name == "ClientHeight") {
    SetClientSize(client_width_, ExtentValue(p));
  } else if (p.name == "Font.Height") {
    TFont font = font_;
    font.Height = static_cast<int>(IntegerValue(p, -1000, 1000));
    SetFont(font);
  } else if (p.name == "Font.Name") {
    TFont font = font_;
    font.Name = StringValue(p);
    SetFont(font);
  } else if (p.name == "LibraryVersion") {
    StringValue(p);  // records what wrote the description; no effect
  } else {
    TComponent::ReadProperty(p, handlers);
  }
}

void TForm::NameChanged() {
  driver_->SetName(Name());
}

}  // namespace toolkit
