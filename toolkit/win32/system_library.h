// A DLL of the system's own, loaded when a feature first needs it and freed when its holder goes,
// so that what only one feature uses stays out of the program's start. It is looked for in the
// system folder alone: a DLL of the same name in the program's folder or the current directory is
// never taken instead.
#pragma once

#include <type_traits>

#include "win32_api.h"

namespace toolkit::win32 {

class SystemLibrary {
 public:
  // Loads `file`, a name such as L"winmm.dll". Whether it loaded is asked after: a feature that can
  // go without it does, and one that cannot says why with LoadError().
  explicit SystemLibrary(const wchar_t* file);
  ~SystemLibrary();
  SystemLibrary(const SystemLibrary&) = delete;
  SystemLibrary& operator=(const SystemLibrary&) = delete;

  bool Loaded() const { return module_ != nullptr; }
  // The system's error for the failed load; ERROR_SUCCESS once loaded.
  DWORD LoadError() const { return load_error_; }

  // The library's function `name`, declared as `Function` (decltype of the header's declaration),
  // or null, with the calling thread's last error set, where the library or the function is
  // missing. It is good for as long as this library is held.
  template <typename Function>
  Function* Find(const char* name) const {
    static_assert(std::is_function_v<Function>);
    return reinterpret_cast<Function*>(FindAddress(name));
  }

 private:
  // The one function pointer type that any other is cast from without a warning.
  using AnyFunction = void (*)();
  AnyFunction FindAddress(const char* name) const;

  HMODULE module_;
  DWORD load_error_ = ERROR_SUCCESS;
};

}  // namespace toolkit::win32
