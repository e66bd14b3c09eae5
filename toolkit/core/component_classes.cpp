#include "component_classes.h"

#include <algorithm>

#include "toolkit/button.h"
#include "toolkit/color_dialog.h"
#include "toolkit/timer.h"

namespace toolkit {

namespace {

template <class Component>
constexpr ComponentClass Registered() {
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
  const auto* found = std::ranges::find(kComponentClasses, name, &ComponentClass::name);
  return found == std::end(kComponentClasses) ? nullptr : found;
}

}  // namespace toolkit
