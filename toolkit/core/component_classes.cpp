/*
 * Maps class names to functions that construct the components, in a table built at compile time
 * and searched in order.
 */
#include "component_classes.h"

#include "toolkit/button.h"
#include "toolkit/color_dialog.h"
#include "toolkit/timer.h"

namespace toolkit {

namespace {

template <class Component>
constexpr ComponentClass Registered() {
  // The lambda captures nothing, so it converts to the plain function pointer that ComponentClass
  // holds.
  return {Component::kClassName, [](TForm& form) -> std::unique_ptr<TComponent> {
            return std::make_unique<Component>(form);
          }};
}

constexpr ComponentClass kComponentClasses[] = {
    Registered<TButton>(),
    Registered<TTimer>(),
    Registered<TColorDialog>(),
};

}  // namespace

const ComponentClass* FindComponentClass(std::string_view name) {
  // Not std::ranges::find: the browser build's standard library has no ranges algorithms.
  for (const ComponentClass& known : kComponentClasses) {
    // The match is exact, including case.
    if (known.name == name) return &known;
  }
  return nullptr;
}

}  // namespace toolkit
