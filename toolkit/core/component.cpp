#include "toolkit/component.h"

#include "described_values.h"

namespace toolkit {

TComponent::~TComponent() {
  DestroyComponents();
}

void TComponent::Adopt(std::unique_ptr<TComponent> component) {
  component->owner_ = this;
  components_.push_back(std::move(component));
}

void TComponent::SetName(std::string name) {
  name_ = std::move(name);
  NameChanged();
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  for (const auto& c : components_) {
    if (c->Name() == name) return c.get();
  }
  return nullptr;
}

void TComponent::ReadProperty(const DescribedProperty& property, const HandlerLookup&) {
  ThrowUnknownProperty(property, ClassName());
}

void TComponent::DestroyComponents() {
  // One at a time from the back, so a component's destructor still finds its older siblings.
  while (!components_.empty()) {
    std::unique_ptr<TComponent> last = std::move(components_.back());
    components_.pop_back();
    last.reset();
  }
}

}  // namespace toolkit
