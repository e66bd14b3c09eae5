// The component classes a stored description may create on a form, found by class name. A new
// component is its own files, its drivers and one line in component_classes.cpp.
#pragma once

#include <memory>
#include <string_view>

namespace toolkit {

class TComponent;
class TForm;

struct ComponentClass {
  std::string_view name;
  // A new component on `form`; the caller hands it to its owner.
  std::unique_ptr<TComponent> (*create)(TForm& form);
};

// The class of that name, or null when a description may not create it.
const ComponentClass* FindComponentClass(std::string_view name);

}  // namespace toolkit
