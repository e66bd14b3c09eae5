// The Linux build: the executable itself, on Qt's X11 platform plugin.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "program_under_test.h"

namespace e2e {

namespace {

class NativeProgram final : public ProgramUnderTest {
 public:
  NativeProgram(std::string executable,
                std::vector<std::pair<std::string, std::string>> environment,
                std::vector<std::string> wrapper)
      : executable_(std::move(executable)),
        environment_(std::move(environment)),
        wrapper_(std::move(wrapper)) {}

  void Start(const std::string& display) override {
    // Qt's own look: no forced platform, style, desktop theme or scale from the test's
    // environment.
    std::vector<std::string> argv = wrapper_;
    argv.push_back(executable_);
    Process::Options options{.argv = std::move(argv),
                             .set_env = {{"DISPLAY", display}},
                             .unset_env = {"QT_QPA_PLATFORM", "QT_STYLE_OVERRIDE",
                                           "QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR"}};
    options.set_env.insert(options.set_env.end(), environment_.begin(), environment_.end());
    process_.emplace(options);
  }

  pid_t Pid() const override { return process_ ? process_->Pid() : -1; }

  std::optional<ExitStatus> WaitForExit(Millis limit) override {
    return process_ ? process_->WaitForExit(limit) : std::nullopt;
  }

  // Qt's top-level X window is the client area; a window manager's frame, if any, lies around it.
  Rect ClientArea(XDriver& x, XWindow main_window) override { return x.ScreenRect(main_window); }

  std::string ChooserTitle() const override { return "Select Color"; }

  // The window colour of the style Qt picks when no desktop asks for another.
  Rgb FaceColour() const override { return {0xEF, 0xEF, 0xEF}; }

  // By keyboard: each label's mnemonic takes the focus to its number box.
  void TypeColour(XDriver& x, Rgb colour) override {
    const std::pair<const char*, int> boxes[] = {
        {"alt+r", colour.r}, {"alt+g", colour.g}, {"alt+u", colour.b}};
    for (const auto& [mnemonic, value] : boxes) {
      std::string keys = std::string(mnemonic) + " ctrl+a";
      for (char digit : std::to_string(value)) keys += std::string(" ") + digit;
      x.Keys(keys);
    }
  }

 private:
  std::string executable_;
  std::vector<std::pair<std::string, std::string>> environment_;
  std::vector<std::string> wrapper_;
  std::optional<Process> process_;
};

}  // namespace

std::unique_ptr<ProgramUnderTest> MakeNativeProgram(
    const std::string& executable, std::vector<std::pair<std::string, std::string>> environment,
    std::vector<std::string> wrapper) {
  return std::make_unique<NativeProgram>(executable, std::move(environment), std::move(wrapper));
}

}  // namespace e2e
