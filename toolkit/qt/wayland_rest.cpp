#include "wayland_rest.h"

#include <poll.h>
#include <wayland-client.h>

#include <QGuiApplication>
#include <QtGlobal>
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#include <qpa/qplatformnativeinterface.h>
#endif
#include <cerrno>
#include <chrono>
#include <cstdint>

namespace toolkit::qt {

namespace {

// A compositor answers a round trip at once; one that does not within this is stuck or gone, and
// the program ends without waiting for it.
constexpr std::chrono::milliseconds kAnswerTime{2000};

void Answered(void* done, wl_callback* /*callback*/, std::uint32_t /*serial*/) {
  *static_cast<bool*>(done) = true;
}
constexpr wl_callback_listener kRoundTripListener{Answered};

// Reads and dispatches `queue` until `done` or the deadline: libwayland's multi-threaded reading,
// with Qt's threads reading the same connection.
void ReadUntil(wl_display* display, wl_event_queue* queue, const bool& done) {
  const auto deadline = std::chrono::steady_clock::now() + kAnswerTime;
  while (!done) {
    if (wl_display_prepare_read_queue(display, queue) != 0) {
      if (wl_display_dispatch_queue_pending(display, queue) < 0) return;
      continue;
    }
    wl_display_flush(display);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd connection{wl_display_get_fd(display), POLLIN, 0};
    const int ready = left.count() > 0 ? poll(&connection, 1, static_cast<int>(left.count())) : 0;
    if (ready > 0) {
      if (wl_display_read_events(display) < 0) return;
    } else {
      wl_display_cancel_read(display);
      if (ready == 0 || errno != EINTR) return;
    }
    if (wl_display_dispatch_queue_pending(display, queue) < 0) return;
  }
}

// Qt's connection: through the public native interface from Qt 6.5, through the platform's
// private one before it.
wl_display* QtDisplay() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
  const auto* wayland = qApp->nativeInterface<QNativeInterface::QWaylandApplication>();
  return wayland != nullptr ? wayland->display() : nullptr;
#else
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  return native != nullptr
             ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"))
             : nullptr;
#endif
}

}  // namespace

void BringWaylandToRest() {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
  wl_display* display = QtDisplay();
  if (display == nullptr || wl_display_get_error(display) != 0) return;
  // A queue of our own, so that the answer goes to no queue of Qt's.
  wl_event_queue* queue = wl_display_create_queue(display);
  auto* on_queue = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(on_queue), queue);
  wl_callback* round_trip = wl_display_sync(on_queue);
  wl_proxy_wrapper_destroy(on_queue);
  bool done = false;
  wl_callback_add_listener(round_trip, &kRoundTripListener, &done);
  ReadUntil(display, queue, done);
  wl_callback_destroy(round_trip);
  wl_event_queue_destroy(queue);
}

}  // namespace toolkit::qt
