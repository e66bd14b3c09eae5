// The demo's tour: each step waits, with a limit, for what a user would wait to see.
#include "demo_tour.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "main_window_layout.h"
#include "pixel_measures.h"
#include "program_under_test.h"
#include "x_driver.h"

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

// A process's state as /proc has it, for a failure to say: running, sleeping (and where in the
// kernel), stopped, or gone; and the CPU time it has had.
std::string ProcessState(pid_t pid) {
  const std::string folder = "/proc/" + std::to_string(pid);
  std::ifstream stat_file(folder + "/stat");
  std::string stat;
  if (pid <= 0 || !std::getline(stat_file, stat)) return "gone";
  // After the command's closing parenthesis: the state, then field 4 on; user and system time
  // are fields 14 and 15.
  std::istringstream fields(stat.substr(stat.rfind(')') + 1));
  std::string state;
  fields >> state;
  std::string skipped;
  for (int field = 4; field < 14; ++field) fields >> skipped;
  long long user = 0;
  long long system = 0;
  fields >> user >> system;
  std::string wchan;
  std::getline(std::ifstream(folder + "/wchan"), wchan);
  std::ostringstream said;
  said << "state " << state;
  if (!wchan.empty() && wchan != "0") said << " in " << wchan;
  said << ", " << static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK))
       << " s of CPU";
  return said.str();
}

Rect Moved(const Rect& rect, int dx, int dy) {
  return {rect.x + dx, rect.y + dy, rect.width, rect.height};
}

class Tour {
 public:
  Tour(const TourOptions& options, const StopSignals& stop) : options_(options), stop_(stop) {}

  std::vector<std::string> Run();

 private:
  // Polls `done` until it holds; throws with `failure` and the limit once `limit` has passed,
  // or if the program ends while `program_must_run`.
  template <class Done>
  void Await(const std::string& failure, Millis limit, Done done, bool program_must_run = true);
  XWindow AwaitWindow(const std::string& title, const std::string& failure,
                      Millis limit = kStepLimit);
  // What a failure to see a window adds: the screen's windows and a picture of it, and how the
  // program and the window manager are.
  std::string Situation();
  void Focus(XWindow window, const std::string& what);
  // The part of the screen that holds the given windows with their frames.
  Rect Around(std::initializer_list<XWindow> windows);
  // That part once it has stayed the same for 300 ms: shorter than a text caret's blink, which
  // never stops.
  Image AwaitStill(std::initializer_list<XWindow> windows);
  void ClickOn(const Rect& button);
  void Shoot(const std::string& name, const Image& image);
  void StartWindowManager();
  void CloseByCloseBox();

  const TourOptions& options_;
  const StopSignals& stop_;
  std::vector<std::string> shots_;
  // Ended in reverse order: the connection, the program, the window manager, the X server.
  std::optional<VirtualScreen> screen_;
  std::optional<Process> window_manager_;
  std::unique_ptr<ProgramUnderTest> program_;
  std::optional<XDriver> x_;
  XWindow main_ = 0;
  Rect client_;
};

template <class Done>
void Tour::Await(const std::string& failure, Millis limit, Done done, bool program_must_run) {
  std::optional<ExitStatus> ended;
  const bool held = WaitUntil(
      [&] {
        stop_.ThrowIfStopped();
        if (done()) return true;
        if (program_must_run && program_) ended = program_->WaitForExit(0ms);
        return ended.has_value();
      },
      limit);
  if (ended)
    throw std::runtime_error(failure + ": the program ended with " + ToString(*ended) +
                             WhatItSaid(*program_));
  if (!held) {
    throw std::runtime_error(failure + " within " + std::to_string(limit.count() / 1000) + " s");
  }
}

XWindow Tour::AwaitWindow(const std::string& title, const std::string& failure, Millis limit) {
  std::optional<XWindow> window;
  try {
    Await(failure, limit, [&] { return (window = x_->FindWindow(title)).has_value(); });
  } catch (const Stopped&) {
    throw;
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(std::string(error.what()) + "; " + Situation());
  }
  return *window;
}

std::string Tour::Situation() {
  std::string said = "on the screen:";
  const char* separator = " ";
  for (const std::string& title : x_->TopLevelTitles()) {
    said += separator + title;
    separator = ", ";
  }
  if (said.ends_with(':')) said += " no named window";
  const std::string picture = (fs::path(options_.shots) / "failed.png").string();
  if (x_->Capture({0, 0, kScreenWidth, kScreenHeight}).SavePng(picture))
    said += " (pictured in " + picture + ")";
  said += "; the program: " + ProcessState(program_->Pid());
  said += "; the window manager: " + ProcessState(window_manager_->Pid());
  return said;
}

void Tour::Focus(XWindow window, const std::string& what) {
  Await(what + " did not take the keyboard", kStepLimit, [&] { return x_->Focus(window, 200ms); });
}

Rect Tour::Around(std::initializer_list<XWindow> windows) {
  int left = kScreenWidth, top = kScreenHeight, right = 0, bottom = 0;
  for (const XWindow window : windows) {
    const Rect frame = x_->FrameRect(window);
    left = std::min(left, frame.x);
    top = std::min(top, frame.y);
    right = std::max(right, frame.x + frame.width);
    bottom = std::max(bottom, frame.y + frame.height);
  }
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, kScreenWidth);
  bottom = std::min(bottom, kScreenHeight);
  return {left, top, std::max(right - left, 1), std::max(bottom - top, 1)};
}

Image Tour::AwaitStill(std::initializer_list<XWindow> windows) {
  Image last = x_->Capture(Around(windows));
  auto since = std::chrono::steady_clock::now();
  Await("the picture did not settle", kStepLimit, [&] {
    Image now = x_->Capture(Around(windows));
    if (now != last) since = std::chrono::steady_clock::now();
    last = std::move(now);
    return std::chrono::steady_clock::now() - since >= 300ms;
  });
  return last;
}

void Tour::ClickOn(const Rect& button) {
  x_->Click(client_.x + button.x + button.width / 2, client_.y + button.y + button.height / 2);
}

void Tour::Shoot(const std::string& name, const Image& image) {
  const std::string path = (fs::path(options_.shots) / name).string();
  if (!image.SavePng(path)) throw std::runtime_error("cannot write " + path);
  shots_.push_back(path);
}

void Tour::StartWindowManager() {
  const std::optional<std::string> openbox = OnPath("openbox");
  if (!openbox) throw std::runtime_error("no window manager: openbox is not installed");
  window_manager_.emplace(Process::Options{.argv = {*openbox, "--sm-disable"},
                                           .set_env = {{"DISPLAY", screen_->DisplayName()}},
                                           .unset_env = {},
                                           .inherit_fd = -1,
                                           .quiet = true});
  const auto started = [&] {
    if (window_manager_->WaitForExit(0ms)) throw std::runtime_error("the window manager ended");
    return x_->HasWindowManager();
  };
  Await("the window manager did not start", kStepLimit, started);
  // Only a manager past its start-up is sure to take the program's window: on a busy machine, one
  // that had just announced itself once left that window unmapped.
  Await("the window manager did not take a window", kStartLimit,
        [&] { return started() && x_->ManagesNewWindow(1000ms); });
}

void Tour::CloseByCloseBox() {
  // The close box sits at the right end of the caption, whether the window manager draws it or,
  // under Wine, the program's own frame.
  const Rect frame = x_->FrameRect(main_);
  x_->Click(frame.x + frame.width - 13, frame.y + 10);
  std::optional<ExitStatus> status;
  Await(
      "the program did not end when its window was closed", kStepLimit,
      [&] { return (status = program_->WaitForExit(0ms)).has_value(); },
      /*program_must_run=*/false);
  if (!status->exited || status->code != 0)
    throw std::runtime_error("the program ended with " + ToString(*status) + WhatItSaid(*program_));
}

std::vector<std::string> Tour::Run() {
  fs::remove_all(options_.shots);
  fs::create_directories(options_.shots);

  screen_.emplace(kScreenWidth, kScreenHeight);
  const std::string& display = screen_->DisplayName();
  x_.emplace(display);
  StartWindowManager();

  Millis start_limit = kStartLimit;
  if (options_.wine_prefix.empty()) {
    program_ = MakeNativeProgram(options_.program);
  } else {
    if (!fs::exists(fs::path(options_.wine_prefix) / "system.reg")) {
      std::fprintf(stderr,
                   "zorbel_demo: Wine is setting up its prefix in %s (first run only, a minute or "
                   "two)...\n",
                   options_.wine_prefix.c_str());
      start_limit = kWineSetUpLimit;
    }
    program_ = MakeWineProgram(options_.program, options_.wine_prefix);
  }
  program_->Start(display);
  x_->MoveMouse(0, 0);  // off the window, so no button shows a hover look
  main_ = AwaitWindow(kTitle, "the program's window did not appear", start_limit);
  client_ = program_->ClientArea(*x_, main_);
  Await("the window was not painted", kStepLimit,
        [&] { return x_->Capture(client_).At(2, 2) == program_->FaceColour(); });
  Shoot("1-started.png", AwaitStill({main_}));

  ClickOn(kGoButton);
  // "Hello" well on its way, a lone word before the greeting at x = 200, in the very picture
  // that is kept.
  Image running;
  Await("\"Hello\" did not set off", kStepLimit, [&] {
    const Rect area = Around({main_});
    running = x_->Capture(area);
    const int dx = client_.x - area.x;
    const int dy = client_.y - area.y;
    const std::optional<Rect> ink =
        Bounds(running, Moved({0, 0, client_.width, client_.height}, dx, dy), IsRed,
               {Moved(kGoButton, dx, dy), Moved(kColourButton, dx, dy)});
    return ink && ink->x - dx >= 100 && ink->x - dx < 190;
  });
  Shoot("2-running.png", running);
  Await("no greeting", kStepLimit, [&] {
    const std::optional<Rect> ink = Bounds(x_->Capture(client_), kGreetingArea, IsRed);
    return ink && ink->x + ink->width >= 300;
  });
  Shoot("3-greeting.png", AwaitStill({main_}));

  ClickOn(kColourButton);
  XWindow chooser = AwaitWindow(program_->ChooserTitle(), "the colour chooser did not open");
  Focus(chooser, "the colour chooser");
  program_->TypeColour(*x_, kRed);
  Shoot("4-chooser.png", AwaitStill({main_, chooser}));
  x_->Keys("Return");
  const XWindow message = AwaitWindow(kMessageCaption, "pure red was not refused");
  Focus(message, "the message");
  Shoot("5-refusal.png", AwaitStill({main_, message}));
  x_->Keys("Return");
  Await("the message did not go", kStepLimit, [&] { return !x_->IsShown(message); });

  chooser = AwaitWindow(program_->ChooserTitle(), "the colour chooser did not come back");
  program_->ChooseColour(*x_, chooser, kWhite);
  Await("the colour chooser did not take white", kStepLimit,
        [&] { return !x_->FindWindow(program_->ChooserTitle()); });
  CloseByCloseBox();
  return shots_;
}

}  // namespace

std::vector<std::string> TakeTour(const TourOptions& options, const StopSignals& stop) {
  return Tour(options, stop).Run();
}

}  // namespace demo
