#include "toolkit/form.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "described_values.h"
#include "toolkit/application.h"
#include "toolkit/button.h"
#include "toolkit/drivers.h"
#include "toolkit/exceptions.h"

namespace toolkit {

TForm::TForm()
    : TControl(320, 240),
      application_([]() -> ApplicationDriver& {
        if (Application == nullptr) {
          throw EInvalidOperation("Cannot create a form before the platform is up");
        }
        return *Application->driver_;
      }()),
      driver_(application_.NewFormDriver(*this)),
      canvas_(std::make_unique<TCanvas>(application_, *driver_)) {
  font_.Height = -12;
  driver_->SetFont(font_);
  SetBounds(0, 0, Width(), Height());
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

ApplicationDriver& TComponent::ApplicationDriverOf(const TForm& form) {
  return form.application_;
}

ControlDriver& TForm::Control() const {
  return *driver_;
}

int TForm::Left() const {
  return visible_ ? driver_->Position().x : TControl::Left();
}
int TForm::Top() const {
  return visible_ ? driver_->Position().y : TControl::Top();
}

int TForm::ClientWidth() const {
  return driver_->ClientSize().cx;
}
int TForm::ClientHeight() const {
  return driver_->ClientSize().cy;
}

void TForm::SetFont(const TFont& font) {
  font_ = font;
  // At once, even while a description is read: a description gives the form's own values before
  // its controls, which the widget sets then make with this font (changing it once they are
  // made costs each of them again).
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
  TControl::Loaded();
  // The canvas starts with the font the description gave the form.
  canvas_->Font = font_;
  UpdateTabOrder();
}

void TForm::ReadProperty(const DescribedProperty& p, const HandlerLookup& handlers) {
  // A form's width and height are measured without the frame, so they are the client size.
  if (p.name == "ClientWidth") {
    SetClientSize(ExtentValue(p), Height());
  } else if (p.name == "ClientHeight") {
    SetClientSize(Width(), ExtentValue(p));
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
    TControl::ReadProperty(p, handlers);
  }
}

}  // namespace toolkit
