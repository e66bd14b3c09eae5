// Qt's Wayland connection brought to rest before the application object takes it down.
#pragma once

namespace toolkit::qt {

// Qt's Wayland client (6.4 and 6.8 alike) reads the connection on two threads of its own, the main
// queue's and the frame callbacks'. The main thread readies each read of the first one
// (libwayland's wl_display_prepare_read) and wakes it to poll. When the display is taken down in
// that instant, before the woken thread has polled, the thread ends without reading or cancelling
// its read; libwayland then keeps the frame thread's next read waiting for it forever, and the
// display waits for the frame thread: the program hangs as it ends. libwayland reads a connection
// only once every thread readied to read has come to read, so a round trip of our own on it returns
// after the main queue's thread has read; that thread then waits for the main thread, which
// readies no read for it again while no event loop runs. Call after the last event loop, right
// before the QApplication goes; does nothing off Wayland.
void BringWaylandToRest();

}  // namespace toolkit::qt
