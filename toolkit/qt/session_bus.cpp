#include "session_bus.h"

#include <sys/stat.h>

#include <QDBusConnection>

#include <cstdlib>
#include <string>

namespace toolkit::qt {

void ForgoALaunchedSessionBus() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address != nullptr && *address != '\0') return;
  // The user's bus where a session manager keeps it; libdbus finds it there on its own.
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
      runtime != nullptr && *runtime != '\0') {
    struct stat info {};
    const std::string socket = std::string(runtime) + "/bus";
    if (stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode)) return;
  }
  // An address of no known kind: libdbus answers that it cannot connect, and Qt goes on without
  // a bus, as it does where libdbus cannot launch one.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

std::jthread ConnectSessionBusAhead() {
  // Qt keeps the connection for the rest of the process; any thread may ask for it.
  return std::jthread([] { QDBusConnection::sessionBus(); });
}

}  // namespace toolkit::qt
