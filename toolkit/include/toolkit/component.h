// TObject and TComponent: named components and the ownership tree that destroys them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

struct DescribedProperty;

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  virtual std::string_view ClassName() const { return "TObject"; }
};

// An event handler: the sending object is passed along.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Turns the handler name a stored description gives into the handler it names.
class HandlerLookup {
 public:
  virtual TNotifyEvent Handler(const DescribedProperty& property) const = 0;

 protected:
  ~HandlerLookup() = default;
};

class ApplicationDriver;
class FormDriver;
class TForm;

class TComponent : public TObject {
 public:
  TComponent() = default;
  // Owned components are destroyed latest created first.
  ~TComponent() override;

  std::string_view ClassName() const override { return "TComponent"; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name);

  TComponent* Owner() const { return owner_; }

  // Takes ownership of `component` and returns it for further setup.
  template <class T>
  T& InsertComponent(std::unique_ptr<T> component) {
    T& ref = *component;
    Adopt(std::move(component));
    return ref;
  }

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent& Components(int index) const { return *components_.at(index); }
  TComponent* FindComponent(std::string_view name) const;

  // Reading a stored description: BeginLoading, ReadProperty for each value, then Loaded.
  void BeginLoading() { loading_ = true; }
  bool Loading() const { return loading_; }
  // Throws EReadError for a property the component does not have or a value that does not fit.
  virtual void ReadProperty(const DescribedProperty& property, const HandlerLookup& handlers);
  virtual void Loaded() { loading_ = false; }

 protected:
  void DestroyComponents();
  // A component with a widget passes its new name on to it.
  virtual void NameChanged() {}
  // The driver of `form`'s window, on which a component makes its own widget.
  static FormDriver& FormDriverOf(const TForm& form);
  // The application driver `form` was made by, which makes the component's driver.
  static ApplicationDriver& ApplicationDriverOf(const TForm& form);

 private:
  void Adopt(std::unique_ptr<TComponent> component);

  bool loading_ = false;

  std::string name_;
  TComponent* owner_ = nullptr;
  std::vector<std::unique_ptr<TComponent>> components_;
};

}  // namespace toolkit
