// The demo's tour: each step waits, with a limit, for what a user would wait to see.
#include "demo_tour.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "main_window_layout.h"
#include "pixel_measures.h"
#include "program_under_test.h"
#include "x_driver.h"
#include "x_session.h"

namespace demo {

namespace {

using namespace e2e;
namespace fs = std::filesystem;

// Limits that stop a broken build from hanging the demo; not statements about speed. A machine
// busy installing and building beside the demo may keep a program from its window for long.
constexpr Millis kStepLimit = 15000ms;
constexpr Millis kStartLimit = 180000ms;
// Wine sets up a new prefix before it runs the first program in it.
constexpr Millis kWineSetUpLimit = 300000ms;
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

// Where a program lies on the PATH, or nothing.
std::optional<std::string> OnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const std::string candidate = folder + "/" + name;
    if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

Rect Moved(const Rect& rect, int dx, int dy) {
  return {rect.x + dx, rect.y + dy, rect.width, rect.height};
}

class Tour {
 public:
  Tour(const TourOptions& options, const StopSignals& stop) : options_(options), stop_(stop) {}

  std::vector<std::string> Run();

 private:
  // Polls `done` until it holds; throws with `failure` and why not once `limit` has passed, or
  // if the program ends while `program_must_run`.
  template <class Done>
  void Await(const std::string& failure, Millis limit, Done done, bool program_must_run = true) {
    if (const Waited waited = session_->Await(done, limit, 20ms, program_must_run); !waited)
      throw std::runtime_error(failure + ": " + waited.why);
  }
  XWindow AwaitWindow(const std::string& title, const std::string& failure,
                      Millis limit = kStepLimit);
  void Focus(XWindow window, const std::string& what);
  // The part of the screen that holds the given windows with their frames, once it has stayed
  // the same for 300 ms: shorter than a text caret's blink, which never stops.
  Image AwaitStill(std::initializer_list<XWindow> windows);
  void Shoot(const std::string& name, const Image& image);
  void StartWindowManager();
  void CloseByCloseBox();

  const TourOptions& options_;
  const StopSignals& stop_;
  std::vector<std::string> shots_;
  std::unique_ptr<XSession> session_;  // on the heap, as tests/e2e holds it
  Process* window_manager_ = nullptr;  // the session's
  XWindow main_ = 0;
  Rect client_;
};

XWindow Tour::AwaitWindow(const std::string& title, const std::string& failure, Millis limit) {
  const Found found = session_->AwaitWindow(title, limit);
  if (!found) {
    throw std::runtime_error(failure + ": " + found.why +
                             "; the window manager: " + ProcessState(window_manager_->Pid()));
  }
  return *found.window;
}

void Tour::Focus(XWindow window, const std::string& what) {
  if (const Waited waited = session_->AwaitFocus(window, kStepLimit); !waited)
    throw std::runtime_error(what + " did not take the keyboard: " + waited.why);
}

Image Tour::AwaitStill(std::initializer_list<XWindow> windows) {
  Still still = session_->AwaitStill([&] { return session_->Around(windows); }, 300ms, kStepLimit);
  if (!still.waited) throw std::runtime_error(still.waited.why);
  return std::move(still.picture);
}

void Tour::Shoot(const std::string& name, const Image& image) {
  const std::string path = (fs::path(options_.shots) / name).string();
  if (!image.SavePng(path)) throw std::runtime_error("cannot write " + path);
  shots_.push_back(path);
}

void Tour::StartWindowManager() {
  const std::optional<std::string> openbox = OnPath("openbox");
  if (!openbox) throw std::runtime_error("no window manager: openbox is not installed");
  window_manager_ = &session_->StartBeside(
      {.argv = {*openbox, "--sm-disable"}, .set_env = {}, .unset_env = {}, .quiet = true});
  XDriver& x = session_->X();
  const auto started = [&] {
    if (window_manager_->WaitForExit(0ms)) throw std::runtime_error("the window manager ended");
    return x.HasWindowManager();
  };
  Await("the window manager did not start", kStepLimit, started);
  // Only a manager past its start-up is sure to take the program's window: on a busy machine, one
  // that had just announced itself once left that window unmapped.
  Await("the window manager did not take a window", kStartLimit,
        [&] { return started() && x.ManagesNewWindow(1000ms); });
}

void Tour::CloseByCloseBox() {
  // The close box sits at the right end of the caption, whether the window manager draws it or,
  // under Wine, the program's own frame.
  const Rect frame = session_->X().FrameRect(main_);
  session_->X().Click(frame.x + frame.width - 13, frame.y + 10);
  ProgramUnderTest& program = session_->Program();
  std::optional<ExitStatus> status;
  Await(
      "the program did not end when its window was closed", kStepLimit,
      [&] { return (status = program.WaitForExit(0ms)).has_value(); },
      /*program_must_run=*/false);
  if (!status->exited || status->code != 0)
    throw std::runtime_error("the program ended with " + ToString(*status) + WhatItSaid(program));
}

std::vector<std::string> Tour::Run() {
  fs::remove_all(options_.shots);
  fs::create_directories(options_.shots);

  session_ =
      std::make_unique<XSession>(kScreenWidth, kScreenHeight, [this] { stop_.ThrowIfStopped(); });
  session_->PictureFailuresIn((fs::path(options_.shots) / "failed.png").string());
  XDriver& x = session_->X();
  StartWindowManager();

  Millis start_limit = kStartLimit;
  if (options_.wine_prefix.empty()) {
    session_->Start(MakeNativeProgram(options_.program));
  } else {
    if (!fs::exists(fs::path(options_.wine_prefix) / "system.reg")) {
      std::fprintf(stderr,
                   "zorbel_demo: Wine is setting up its prefix in %s (first run only, a minute or "
                   "two)...\n",
                   options_.wine_prefix.c_str());
      start_limit = kWineSetUpLimit;
    }
    session_->Start(MakeWineProgram(options_.program, options_.wine_prefix));
  }
  ProgramUnderTest& program = session_->Program();
  x.MoveMouse(0, 0);  // off the window, so no button shows a hover look
  main_ = AwaitWindow(kTitle, "the program's window did not appear", start_limit);
  client_ = program.ClientArea(x, main_);
  Await("the window was not painted", kStepLimit,
        [&] { return x.Capture(client_).At(2, 2) == program.FaceColour(); });
  Shoot("1-started.png", AwaitStill({main_}));

  x.ClickIn(client_, kGoButton);
  // "Hello" well on its way, a lone word before the greeting at x = 200, in the very picture
  // that is kept.
  Image running;
  Await("\"Hello\" did not set off", kStepLimit, [&] {
    const Rect area = session_->Around({main_});
    running = x.Capture(area);
    const int dx = client_.x - area.x;
    const int dy = client_.y - area.y;
    const std::optional<Rect> ink =
        Bounds(running, Moved({0, 0, client_.width, client_.height}, dx, dy), IsRed,
               {Moved(kGoButton, dx, dy), Moved(kColourButton, dx, dy)});
    return ink && ink->x - dx >= 100 && ink->x - dx < 190;
  });
  Shoot("2-running.png", running);
  Await("no greeting", kStepLimit, [&] { return ShowsGreeting(x.Capture(client_)); });
  Shoot("3-greeting.png", AwaitStill({main_}));

  x.ClickIn(client_, kColourButton);
  XWindow chooser = AwaitWindow(program.ChooserTitle(), "the colour chooser did not open");
  Focus(chooser, "the colour chooser");
  program.TypeColour(x, kRed);
  Shoot("4-chooser.png", AwaitStill({main_, chooser}));
  x.Keys("Return");
  const XWindow message = AwaitWindow(kMessageCaption, "pure red was not refused");
  Focus(message, "the message");
  Shoot("5-refusal.png", AwaitStill({main_, message}));
  x.Keys("Return");
  Await("the message did not go", kStepLimit, [&] { return !x.IsShown(message); });

  chooser = AwaitWindow(program.ChooserTitle(), "the colour chooser did not come back");
  program.ChooseColour(x, chooser, kWhite);
  Await("the colour chooser did not take white", kStepLimit,
        [&] { return !x.FindWindow(program.ChooserTitle()); });
  CloseByCloseBox();
  return shots_;
}

}  // namespace

std::vector<std::string> TakeTour(const TourOptions& options, const StopSignals& stop) {
  return Tour(options, stop).Run();
}

}  // namespace demo
