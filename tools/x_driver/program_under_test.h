// What differs between the builds of the program that the end-to-end tests, the benchmarks and
// the demo run: how it starts and ends, where its client area lies inside its top-level window,
// its default look, and how a user works the platform's colour chooser.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "x_driver.h"

namespace e2e {

class ProgramUnderTest {
 public:
  virtual ~ProgramUnderTest() = default;  // ends whatever Start() started

  // Starts the program on an X display (":N").
  virtual void Start(const std::string& display) = 0;
  // The exit status once the program has ended, or nothing if it still runs after `limit`.
  virtual std::optional<ExitStatus> WaitForExit(Millis limit) = 0;
  // The started program's process (under Wine, the one that runs the .exe); -1 before Start().
  virtual pid_t Pid() const = 0;
  // The end of what the program wrote to its standard output and error, where that is kept apart
  // from the caller's own output; empty where the program writes straight into it.
  virtual std::string OutputTail() const { return {}; }
  // The main window's client area in screen coordinates, given its top-level X window.
  virtual Rect ClientArea(XDriver& x, XWindow main_window) = 0;
  // The style's standard window colour: what the client area shows before the program draws.
  virtual Rgb FaceColour() const = 0;
  // The colour chooser's caption: Linux shows the program's Title, Windows its own.
  virtual std::string ChooserTitle() const = 0;
  // Types `colour` into the open colour chooser, which has the keyboard, and leaves it open.
  virtual void TypeColour(XDriver& x, Rgb colour) = 0;
  // In the open colour chooser (its top-level window given), sets `colour` and confirms with
  // OK; with no colour, confirms the one it shows. With `keep_as_custom`, adds it to the
  // chooser's custom colours first.
  virtual void ChooseColour(XDriver& x, XWindow chooser, std::optional<Rgb> colour,
                            bool keep_as_custom = false) {
    if (!x.Focus(chooser, 15000ms)) return;  // the caller sees the chooser stay open
    if (colour) TypeColour(x, *colour);
    if (keep_as_custom) x.Keys("alt+a");  // "Add to Custom Colors"
    x.Keys("Return");
  }
};

// For a message that says a program ended: what it wrote, where that was kept apart, or nothing.
inline std::string WhatItSaid(const ProgramUnderTest& program) {
  const std::string said = program.OutputTail();
  return said.empty() ? said : "; it wrote:\n" + said;
}

// One build the scenarios run against; `name` ends the test names (letters and digits).
struct Build {
  std::string name;
  std::function<std::unique_ptr<ProgramUnderTest>()> make;
  // What this build needs that the machine lacks, said for a person; empty when it can run.
  std::function<std::string()> missing = {};
};

// The Linux build, run on the Qt widget set with `environment` set on top; under `wrapper` (a
// command that runs the rest of its arguments, as a tracer does) if one is given.
std::unique_ptr<ProgramUnderTest> MakeNativeProgram(
    const std::string& executable,
    std::vector<std::pair<std::string, std::string>> environment = {},
    std::vector<std::string> wrapper = {});
// Wine's relay trace of the program's calls into some functions of Wine's DLLs.
struct RelayTrace {
  std::string functions;  // "dll.function;dll.function": the prefix's RelayInclude
  std::string file;       // where the trace goes (Wine's debug output, the program's stderr)
};

// The Windows build under Wine, in the Wine prefix `prefix` (created on first use). The prefix's
// server ends with the program unless `keep_server`, which spares the next program its start.
// With `relay`, the prefix is set to trace those functions, and the program runs traced.
std::unique_ptr<ProgramUnderTest> MakeWineProgram(const std::string& executable,
                                                  const std::string& prefix,
                                                  bool keep_server = false,
                                                  std::optional<RelayTrace> relay = std::nullopt);

}  // namespace e2e
