/*
 * Builds a live form from its description text. The root object supplies the form's own
 * properties, and each child becomes a component that is created, named, inserted into the form,
 * given its properties and stored in a field of the form class. The form and its components stay
 * in the loading state until the whole text is applied and the fields are checked; only then are
 * they told Loaded.
 */
#include "form_reader.h"

#include <memory>
#include <vector>

#include "component_classes.h"
#include "described_values.h"
#include "form_description.h"
#include "toolkit/exceptions.h"
#include "toolkit/form.h"
#include "toolkit/str_cat.h"

namespace toolkit {

namespace {

class ClassHandlers final : public HandlerLookup {
 public:
  ClassHandlers(TForm& form, const TFormClass& form_class) : form_(form), class_(form_class) {}

  // Searches the class's methods in order and binds the first one with the given name to this
  // form, so the form must outlive the returned handler's use.
  TNotifyEvent Handler(const DescribedProperty& p) const override {
    const std::string& name = IdentifierValue(p);
    for (const auto& method : class_.methods) {
      if (method.name == name) return method.bind(form_);
    }
    ThrowReadError(
        p.line, StrCat(class_.name, " has no handler '", Excerpt(name), "' for ", Excerpt(p.name)));
  }

 private:
  TForm& form_;
  const TFormClass& class_;
};

void ReadProperties(TComponent& component, const DescribedObject& object,
                    const HandlerLookup& handlers) {
  for (const DescribedProperty& p : object.properties) component.ReadProperty(p, handlers);
}

void StoreInField(TForm& form, const TFormClass& form_class, TComponent& component,
                  const DescribedObject& object) {
  for (const auto& field : form_class.fields) {
    if (field.name != object.name) continue;
    // The field's own store decides whether the component fits; a false result becomes an error at
    // the object's line.
    if (!field.store(form, component)) {
      ThrowReadError(object.line, StrCat("the field '", object.name, "' of ", form_class.name,
                                         " cannot hold a ", Excerpt(object.class_name)));
    }
    return;
  }
  ThrowReadError(object.line,
                 StrCat(form_class.name, " has no field '", Excerpt(object.name), "'"));
}

void Read(TForm& form, const TFormClass& form_class, std::string_view text) {
  DescribedObject root = ParseFormDescription(text);
  // Checked before the form is touched, so a description of another class changes nothing on it.
  if (root.class_name != form_class.name) {
    ThrowReadError(root.line, StrCat("the description is of class ", Excerpt(root.class_name),
                                     ", not ", form_class.name));
  }
  ClassHandlers handlers(form, form_class);
  form.SetName(root.name);
  // Loading must begin before any property is read: a TTimer given Enabled before Interval would
  // otherwise act on half its settings.
  form.BeginLoading();
  ReadProperties(form, root, handlers);

  std::vector<TComponent*> created;
  for (const DescribedObject& child : root.children) {
    const ComponentClass* component_class = FindComponentClass(child.class_name);
    if (component_class == nullptr) {
      ThrowReadError(child.line, StrCat("unknown component class ", Excerpt(child.class_name)));
    }
    std::unique_ptr<TComponent> component = component_class->create(form);
    if (!child.children.empty()) {
      ThrowReadError(child.children.front().line,
                     StrCat("a ", Excerpt(child.class_name), " cannot hold objects"));
    }
    // Must come before the insertion below, or the lookup could find the new component itself.
    if (form.FindComponent(child.name) != nullptr) {
      ThrowReadError(child.line, StrCat("a second object named '", Excerpt(child.name), "'"));
    }
    component->SetName(child.name);
    component->BeginLoading();
    TComponent& owned = form.InsertComponent(std::move(component));
    ReadProperties(owned, child, handlers);
    StoreInField(form, form_class, owned, child);
    created.push_back(&owned);
  }
  // The reverse check to StoreInField: a field that no object in the description filled is also an
  // error.
  for (const auto& field : form_class.fields) {
    if (!field.filled(form)) {
      ThrowReadError(root.line,
                     StrCat("nothing creates the field '", field.name, "' of ", form_class.name));
    }
  }
  // Components finish in description order and the form last, so they are loaded before it is.
  for (TComponent* component : created) component->Loaded();
  form.Loaded();
}

}  // namespace

// Only EReadError gets the class name put in front; other exceptions pass through unchanged.
// Components inserted before an error are not taken out here.
void ReadFormDescription(TForm& form, const TFormClass& form_class, std::string_view text) {
  try {
    Read(form, form_class, text);
  } catch (const EReadError& error) {
    throw EReadError(
        StrCat("The stored description of ", form_class.name, " is not valid: ", error.what()));
  }
}

}  // namespace toolkit
