/*
 * Starts the launcher and polls the root window over an X connection of its own until the address
 * appears. The same connection later deletes the property, so it stays open for the object's whole
 * life and is closed last.
 */
#include "accessibility_bus.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <stdexcept>

namespace bench {

namespace {

using namespace std::chrono_literals;

constexpr char kAddressProperty[] = "AT_SPI_BUS";

bool AddressPublished(_XDisplay* display) {
  // True asks for an existing atom only: None means nobody has named the property yet, so it
  // cannot be set.
  const Atom property = XInternAtom(display, kAddressProperty, True);
  if (property == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  const int status =
      XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 1024, False,
                         AnyPropertyType, &type, &format, &items, &left, &data);
  if (data != nullptr) XFree(data);
  // A missing property also returns Success, with type None, so the status alone would not tell.
  return status == Success && type != None && items > 0;
}

}  // namespace

AccessibilityBus::AccessibilityBus(const std::string& launcher, const std::string& display)
    : display_(XOpenDisplay(display.c_str())) {
  if (display_ == nullptr) throw std::runtime_error("cannot open display " + display);
  // Without --launch-immediately the launcher starts the bus only when a program first asks for
  // its address, and publishes nothing until then.
  launcher_.emplace(e2e::Process::Options{.argv = {launcher, "--launch-immediately"},
                                          .set_env = {{"DISPLAY", display}},
                                          .unset_env = {"AT_SPI_BUS_ADDRESS"},
                                          .inherit_fd = -1,
                                          .quiet = true});
  if (!e2e::WaitUntil([&] { return AddressPublished(display_); }, 10s, 20ms)) {
    // The class's destructor does not run when its constructor throws, so the connection is closed
    // by hand here.
    launcher_.reset();
    XCloseDisplay(display_);
    throw std::runtime_error(launcher + " published no bus address on " + display);
  }
}

AccessibilityBus::~AccessibilityBus() {
  // Ended first, so that the launcher cannot publish again after the deletion.
  launcher_.reset();
  const Atom property = XInternAtom(display_, kAddressProperty, True);
  if (property != None) XDeleteProperty(display_, DefaultRootWindow(display_), property);
  XCloseDisplay(display_);
}

}  // namespace bench
