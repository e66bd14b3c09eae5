// A run of a program on a screen of its own, as the end-to-end tests, the demo and the bench take
// it: a virtual X server, what runs beside the program (a window manager), the program and a
// connection; the waits a user makes (for a window, the keyboard, a still picture); and, when a
// wait fails, what the screen showed then.
#pragma once

#include <sys/types.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "program_under_test.h"
#include "x_driver.h"

namespace e2e {

// What a wait came to: it held, or why not, said for a person.
struct Waited {
  bool held = false;
  std::string why;  // "not within 15000 ms", or how the program ended and what it wrote
  explicit operator bool() const { return held; }
};

// A window waited for, or why there is none, with what the screen showed.
struct Found {
  std::optional<XWindow> window;
  std::string why;
  explicit operator bool() const { return window.has_value(); }
};

// A picture that stayed the same, or the last one taken, and whether it settled.
struct Still {
  Image picture;
  Waited waited;
};

// A process's state as /proc has it, for a failure to say: running, sleeping (and where in the
// kernel), stopped, or gone; and the CPU time it has had.
std::string ProcessState(pid_t pid);

class XSession {
 public:
  // A screen of this size on an X server of its own, and a connection to it. `each_poll` runs at
  // every look of every wait, so that a caller may end a wait by throwing (the demo, on a signal).
  // It ends the connection, the program, what runs beside it and then the server.
  XSession(int width, int height, std::function<void()> each_poll = {});

  const std::string& DisplayName() const { return screen_->DisplayName(); }
  Rect Screen() const { return screen_rect_; }
  XDriver& X() { return *x_; }
  // Until EndServer().
  bool HasServer() const { return x_.has_value(); }

  // Starts a process on the screen that outlives the program (a window manager).
  Process& StartBeside(Process::Options options);
  // Starts the program on the screen; it ends with the session.
  void Start(std::unique_ptr<ProgramUnderTest> program);
  ProgramUnderTest& Program() { return *program_; }
  // The X server goes away under the program, as when a session ends; the program stays.
  void EndServer();

  // Where a failed wait for a window pictures the whole screen; none by default.
  void PictureFailuresIn(std::string path) { failure_picture_ = std::move(path); }

  // Polls `done` every `step` until it holds, or `limit` has passed, or the program has ended
  // while `program_must_run`. The limit guards against a broken build hanging its caller; it
  // asserts nothing about speed.
  template <class Done>
  Waited Await(Done done, Millis limit, Millis step = 20ms, bool program_must_run = true) {
    std::optional<ExitStatus> ended;
    const bool held = WaitUntil(
        [&] {
          if (each_poll_) each_poll_();
          if (done()) return true;
          if (program_must_run && program_) ended = program_->WaitForExit(0ms);
          return ended.has_value();
        },
        limit, step);
    if (ended) return {false, "the program ended with " + ToString(*ended) + WhatItSaid(*program_)};
    if (!held) return {false, "not within " + std::to_string(limit.count()) + " ms"};
    return {true, {}};
  }

  // A shown top-level window titled `title`.
  Found AwaitWindow(const std::string& title, Millis limit);
  // The window has the keyboard.
  Waited AwaitFocus(XWindow window, Millis limit);
  // The picture of `area` (asked again at each look, as windows may move) once it has stayed the
  // same for `span`; the program's end stops the wait while `program_must_run`.
  Still AwaitStill(const std::function<Rect()>& area, Millis span, Millis limit, Millis step = 20ms,
                   bool program_must_run = true);

  // The part of the screen that holds the given windows with their frames.
  Rect Around(std::initializer_list<XWindow> windows);
  // `rect` cut to the screen, never empty.
  Rect OnScreen(const Rect& rect) const;
  // What the screen holds, for a failure to say: its named windows, the program's state, and
  // where the picture of it went, if one was asked for.
  std::string DescribeScreen();

 private:
  std::function<void()> each_poll_;
  Rect screen_rect_;
  std::string failure_picture_;
  // Destroyed in reverse: the connection, the program, what runs beside it, the server.
  std::optional<VirtualScreen> screen_;
  std::vector<std::unique_ptr<Process>> beside_;
  std::unique_ptr<ProgramUnderTest> program_;
  std::optional<XDriver> x_;
};

}  // namespace e2e
