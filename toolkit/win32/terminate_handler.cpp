// The C++ runtime's terminate handler, in place of the one the static runtime brings.
//
// The runtime's own names the type of the exception that escaped through its demangler, and
// that demangler is a sixth of the executable. The program catches every exception it expects
// (the application reports them in a message box), so this runs only on a fault: it says what
// escaped, as far as the exception itself can say, and aborts as the runtime's own does. The
// build asks the linker for this definition before the runtime's archive is searched, so the
// runtime's copy, and with it the demangler, is never linked.
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace __gnu_cxx {

void __verbose_terminate_handler() {
  if (const std::exception_ptr escaped = std::current_exception()) {
    try {
      std::rethrow_exception(escaped);
    } catch (const std::exception& error) {
      // Not printf: the runtime's formatted printing is as large as the demangler.
      std::fputs("terminate called after throwing an exception: ", stderr);
      std::fputs(error.what(), stderr);
      std::fputs("\n", stderr);
    } catch (...) {
      std::fputs("terminate called after throwing an exception\n", stderr);
    }
  } else {
    std::fputs("terminate called without an active exception\n", stderr);
  }
  std::abort();
}

}  // namespace __gnu_cxx
