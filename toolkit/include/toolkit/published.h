// What a form class makes known by name, since C++ has no run-time reflection: its component
// fields, which a stored description fills, and its handlers, which events are bound to.
//
//   const TFormClass& Tmy_form::ClassInfo() {
//     static const TFormClass info{"Tmy_form",
//                                  {Published("ok_button", &Tmy_form::ok_button)},
//                                  {Published("ok_buttonClick", &Tmy_form::ok_buttonClick)}};
//     return info;
//   }
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "toolkit/component.h"

namespace toolkit {

class TForm;

struct TFormClass {
  struct Field {
    std::string_view name;
    // Stores the component in the field; false when it is not of the field's type.
    std::function<bool(TForm& form, TComponent& component)> store;
    // Whether the field has been filled.
    std::function<bool(const TForm& form)> filled;
  };
  struct Method {
    std::string_view name;
    std::function<TNotifyEvent(TForm& form)> bind;
  };

  std::string_view name;
  std::vector<Field> fields;
  std::vector<Method> methods;
};

template <class Form, class Component>
TFormClass::Field Published(std::string_view name, Component* Form::*field) {
  return {name,
          [field](TForm& form, TComponent& component) {
            auto* typed = dynamic_cast<Component*>(&component);
            if (typed == nullptr) return false;
            static_cast<Form&>(form).*field = typed;
            return true;
          },
          [field](const TForm& form) { return static_cast<const Form&>(form).*field != nullptr; }};
}

template <class Form>
TFormClass::Method Published(std::string_view name, void (Form::*method)(TObject*)) {
  return {name, [method](TForm& form) -> TNotifyEvent {
            return [&form, method](TObject* sender) { (static_cast<Form&>(form).*method)(sender); };
          }};
}

}  // namespace toolkit
