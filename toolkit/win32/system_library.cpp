/*
 * Loads a DLL, remembers why a load failed, and resolves its functions until destruction frees it.
 */
#include "system_library.h"

namespace toolkit::win32 {

SystemLibrary::SystemLibrary(const wchar_t* file)
    : module_(LoadLibraryExW(file, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
  if (module_ == nullptr) load_error_ = GetLastError();
}

SystemLibrary::~SystemLibrary() {
  if (module_ != nullptr) FreeLibrary(module_);
}

SystemLibrary::AnyFunction SystemLibrary::FindAddress(const char* name) const {
  if (module_ == nullptr) {
    // Other calls may have overwritten the thread's last error since the constructor ran.
    SetLastError(load_error_);
    return nullptr;
  }
  return reinterpret_cast<AnyFunction>(GetProcAddress(module_, name));
}

}  // namespace toolkit::win32
