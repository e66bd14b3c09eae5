// The session behind x_session.h.
#include "x_session.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace e2e {

// A pid of zero or less, or a stat file that can't be read because the process has been reaped,
// gives "gone".
std::string ProcessState(pid_t pid) {
  const std::string folder = "/proc/" + std::to_string(pid);
  std::ifstream stat_file(folder + "/stat");
  std::string stat;
  if (pid <= 0 || !std::getline(stat_file, stat)) return "gone";
  // After the command's closing parenthesis: the state, then field 4 on; user and system time
  // are fields 14 and 15.
  std::istringstream fields(stat.substr(stat.rfind(')') + 1));
  // The search was for the last parenthesis because a command name may itself hold spaces and
  // parentheses, which would shift the fields.
  std::string state;
  fields >> state;
  std::string skipped;
  // Ten reads, fields 4 through 13, leave the stream at user time.
  for (int field = 4; field < 14; ++field) fields >> skipped;
  long long user = 0;
  long long system = 0;
  fields >> user >> system;
  std::string wchan;
  std::getline(std::ifstream(folder + "/wchan"), wchan);
  std::ostringstream said;
  said << "state " << state;
  if (!wchan.empty() && wchan != "0") said << " in " << wchan;
  // Both times are in clock ticks: at 100 ticks a second, 250 ticks print as 2.5 s.
  said << ", " << static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK))
       << " s of CPU";
  return said.str();
}

XSession::XSession(int width, int height, std::function<void()> each_poll)
    : each_poll_(std::move(each_poll)), screen_rect_{0, 0, width, height} {
  // The server comes first, as the connection needs its display name.
  screen_.emplace(width, height);
  x_.emplace(screen_->DisplayName());
}

// Each process is held by pointer, so the returned reference stays good when the vector grows,
// until EndServer() or the session's end.
Process& XSession::StartBeside(Process::Options options) {
  options.set_env.emplace_back("DISPLAY", DisplayName());
  return *beside_.emplace_back(std::make_unique<Process>(options));
}

void XSession::Start(std::unique_ptr<ProgramUnderTest> program) {
  // A program that has ended still counts, since program_ is never cleared: a session takes one
  // program.
  if (program_) throw std::logic_error("XSession: a program runs already");
  program_ = std::move(program);
  program_->Start(DisplayName());
}

// Clients go before their server. Afterwards both optionals are empty, so DisplayName(), X() and
// the window waits must not be called.
void XSession::EndServer() {
  x_.reset();
  beside_.clear();
  screen_.reset();
}

Found XSession::AwaitWindow(const std::string& title, Millis limit) {
  std::optional<XWindow> window;
  const Waited waited = Await([&] { return (window = x_->FindWindow(title)).has_value(); }, limit);
  if (waited) return {window, {}};
  return {std::nullopt,
          "no window \"" + title + "\" shown: " + waited.why + "; " + DescribeScreen()};
}

Waited XSession::AwaitFocus(XWindow window, Millis limit) {
  return Await([&] { return x_->Focus(window, 200ms); }, limit);
}

Still XSession::AwaitStill(const std::function<Rect()>& area, Millis span, Millis limit,
                           Millis step, bool program_must_run) {
  Still still{x_->Capture(area()), {}};
  auto since = std::chrono::steady_clock::now();
  // Each look is compared with the one before, and a change restarts the clock. With a span of 300
  // ms and the last change seen at 100 ms, the wait holds at the first look from 400 ms on, so the
  // limit must exceed the span.
  still.waited = Await(
      [&] {
        Image now = x_->Capture(area());
        if (now != still.picture) since = std::chrono::steady_clock::now();
        still.picture = std::move(now);
        return std::chrono::steady_clock::now() - since >= span;
      },
      limit, step, program_must_run);
  if (!still.waited) still.waited.why = "the picture did not settle: " + still.waited.why;
  return still;
}

Rect XSession::Around(std::initializer_list<XWindow> windows) {
  // The bounds start inside out so that the first frame replaces them; with no windows, OnScreen
  // turns them into one pixel at the bottom right.
  int left = screen_rect_.width, top = screen_rect_.height, right = 0, bottom = 0;
  for (const XWindow window : windows) {
    const Rect frame = x_->FrameRect(window);
    left = std::min(left, frame.x);
    top = std::min(top, frame.y);
    right = std::max(right, frame.x + frame.width);
    bottom = std::max(bottom, frame.y + frame.height);
  }
  return OnScreen({left, top, right - left, bottom - top});
}

// On an 800 by 600 screen, {-10, 20, 100, 50} becomes {0, 20, 90, 50}: the right edge is taken
// from the uncut x. A rectangle wholly outside shrinks to one pixel along the side it missed.
Rect XSession::OnScreen(const Rect& rect) const {
  const int left = std::clamp(rect.x, 0, screen_rect_.width - 1);
  const int top = std::clamp(rect.y, 0, screen_rect_.height - 1);
  const int right = std::min(rect.x + rect.width, screen_rect_.width);
  const int bottom = std::min(rect.y + rect.height, screen_rect_.height);
  return {left, top, std::max(right - left, 1), std::max(bottom - top, 1)};
}

std::string XSession::DescribeScreen() {
  std::string said = "on the screen:";
  const char* separator = " ";
  for (const std::string& title : x_->TopLevelTitles()) {
    said += separator + title;
    separator = ", ";
  }
  if (said.ends_with(':')) said += " no named window";
  // The picture is mentioned only if it was saved.
  if (!failure_picture_.empty() && x_->Capture(screen_rect_).SavePng(failure_picture_))
    said += " (pictured in " + failure_picture_ + ")";
  if (program_) said += "; the program: " + ProcessState(program_->Pid());
  return said;
}

}  // namespace e2e
