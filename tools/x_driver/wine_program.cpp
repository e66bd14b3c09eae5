// The Windows build: the .exe under 64-bit Wine in a Wine prefix of the caller's, which the Wine
// runner sets up so that Wine draws each window's frame itself, window manager or not.
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "program_under_test.h"

namespace e2e {

namespace {

// Wine's frame with its default metrics: a 4-pixel border and, above the client area, a 19-pixel
// caption.
constexpr int kBorder = 4;
constexpr int kCaption = 19;

class WineProgram final : public ProgramUnderTest {
 public:
  WineProgram(std::string executable, std::string prefix, bool keep_server,
              std::optional<RelayTrace> relay)
      : executable_(std::move(executable)),
        prefix_(std::move(prefix)),
        keep_server_(keep_server),
        relay_(std::move(relay)) {}

  ~WineProgram() override {
    process_.reset();
    if (keep_server_) return;
    // The prefix's server and services would outlive the program, on this test's X server.
    Process kill({.argv = {ZORBEL_WINESERVER, "-k"},
                  .set_env = {{"WINEPREFIX", prefix_}},
                  .unset_env = {},
                  .inherit_fd = -1,
                  .quiet = true});
    kill.WaitForExit(kStopLimit);
  }
  WineProgram(const WineProgram&) = delete;
  WineProgram& operator=(const WineProgram&) = delete;

  void Start(const std::string& display) override {
    // The runner creates the prefix on its first use; it needs the display for that too.
    std::vector<std::pair<std::string, std::string>> environment = {{"DISPLAY", display},
                                                                    {"WINEPREFIX", prefix_}};
    std::vector<std::string> argv = {ZORBEL_WINE_RUN, executable_};
    if (relay_) {
      // Wine reads which functions to trace from the prefix's registry as a program starts.
      Process setting({.argv = {ZORBEL_WINE_RUN, "reg", "add", R"(HKCU\Software\Wine\Debug)",
                                "/v", "RelayInclude", "/d", relay_->functions, "/f"},
                       .set_env = environment,
                       .unset_env = {},
                       .inherit_fd = -1,
                       .quiet = true});
      const std::optional<ExitStatus> set = setting.WaitForExit(kPrefixLimit);
      if (!set || !set->exited || set->code != 0) {
        throw std::runtime_error("could not set RelayInclude in the Wine prefix " + prefix_);
      }
      environment.emplace_back("WINEDEBUG", "-all,+relay");
      environment.emplace_back("ZORBEL_E2E_RELAY_FILE", relay_->file);
      // The runner execs Wine in the shell's process, so the program's process stays this one.
      argv.insert(argv.begin(), {"/bin/sh", "-c", R"(exec "$0" "$@" 2>"$ZORBEL_E2E_RELAY_FILE")"});
    }
    process_.emplace(Process::Options{.argv = std::move(argv),
                                      .set_env = std::move(environment),
                                      .unset_env = {},
                                      .inherit_fd = -1,
                                      .quiet = true});
  }

  std::optional<ExitStatus> WaitForExit(Millis limit) override {
    return process_ ? process_->WaitForExit(limit) : std::nullopt;
  }

  // The runner execs Wine, which runs the .exe in the same process.
  pid_t Pid() const override { return process_ ? process_->Pid() : -1; }

  // The frame is drawn inside the top-level X window; the client area has no X window of its own.
  Rect ClientArea(XDriver& x, XWindow main_window) override {
    const Rect frame = x.ScreenRect(main_window);
    return {frame.x + kBorder, frame.y + kBorder + kCaption, frame.width - 2 * kBorder,
            frame.height - 2 * kBorder - kCaption};
  }

  std::string ChooserTitle() const override { return "Color"; }

  // Wine's button face.
  Rgb FaceColour() const override { return {0xF5, 0xF5, 0xF5}; }

  // By keyboard: each label's mnemonic takes the focus to its field and selects what it holds.
  void TypeColour(XDriver& x, Rgb colour) override {
    const std::pair<const char*, int> fields[] = {
        {"alt+r", colour.r}, {"alt+g", colour.g}, {"alt+b", colour.b}};
    for (const auto& [mnemonic, value] : fields) {
      std::string keys = mnemonic;
      for (char digit : std::to_string(value)) keys += std::string(" ") + digit;
      x.Keys(keys);
    }
  }

 private:
  static constexpr Millis kStopLimit = 15000ms;
  // Setting up a new prefix takes a while.
  static constexpr Millis kPrefixLimit = 120000ms;

  std::string executable_;
  std::string prefix_;
  bool keep_server_;
  std::optional<RelayTrace> relay_;
  std::optional<Process> process_;
};

}  // namespace

std::unique_ptr<ProgramUnderTest> MakeWineProgram(const std::string& executable,
                                                  const std::string& prefix, bool keep_server,
                                                  std::optional<RelayTrace> relay) {
  return std::make_unique<WineProgram>(executable, prefix, keep_server, std::move(relay));
}

}  // namespace e2e
