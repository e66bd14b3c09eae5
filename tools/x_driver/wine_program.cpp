// The Windows build: the .exe under 64-bit Wine in a Wine prefix of the caller's, which the Wine
// runner sets up so that Wine draws each window's frame itself, window manager or not.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "program_under_test.h"

namespace e2e {

namespace {

// How Wine draws a top-level window in a prefix: its button face, and the frame it draws around
// a sizeable window's client area. Each Wine release has its own defaults (a 19-pixel caption
// for one, 26 for the next), which it writes to the prefix's registry as it sets the prefix up.
struct WineLook {
  Rgb face;
  int border = 0;   // each side and below
  int caption = 0;  // above, beside the border
};

// The values of one key of a registry file of Wine's (user.reg), by name, as written: a string
// value with its quotes taken off.
std::map<std::string, std::string> RegistryValues(const std::string& file, const std::string& key) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read Wine's registry " + file);
  std::map<std::string, std::string> values;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with('[')) {
      // "[Control Panel\\Colors] 1797581590": the key, its backslashes doubled, then a time.
      inside = line.starts_with("[" + key + "]");
      continue;
    }
    const std::size_t equals = line.find("\"=");
    if (!inside || !line.starts_with('"') || equals == std::string::npos) continue;
    std::string value = line.substr(equals + 2);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    values[line.substr(1, equals - 1)] = value;
  }
  return values;
}

// A new empty file of this user's in the temporary folder, named `stem` and a unique ending.
std::string UniqueTemporaryFile(const std::string& stem) {
  std::string path = (std::filesystem::temp_directory_path() / (stem + "XXXXXX")).string();
  const int fd = mkstemp(path.data());
  if (fd < 0) throw std::runtime_error("cannot make a temporary file " + path);
  close(fd);
  return path;
}

const std::string& Value(const std::map<std::string, std::string>& values, const std::string& name,
                         const std::string& where) {
  const auto found = values.find(name);
  if (found == values.end()) throw std::runtime_error("no " + name + " in " + where);
  return found->second;
}

// A window metric as the registry keeps it: pixels, or twips when negative (-15 a pixel).
int Metric(const std::map<std::string, std::string>& values, const std::string& name,
           const std::string& where) {
  const std::string& text = Value(values, name, where);
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str() || *end != '\0')
    throw std::runtime_error(name + " in " + where + " is not a number: " + text);
  return value < 0 ? static_cast<int>(std::lround(-static_cast<double>(value) / 15))
                   : static_cast<int>(value);
}

// The look that Wine takes from the prefix's registry. Wine's sizeable frame is the border width
// and the fixed dialog frame of 3 on each side, and its caption the caption height and a line
// below it, as it makes the system's metrics SM_CXFRAME and SM_CYCAPTION of them.
WineLook ReadWineLook(const std::string& prefix) {
  const std::string file = prefix + "/user.reg";
  const std::string colours_key = R"(Control Panel\\Colors)";
  const std::string metrics_key = R"(Control Panel\\Desktop\\WindowMetrics)";
  const std::string colours_where = file + " [" + colours_key + "]";
  const std::string metrics_where = file + " [" + metrics_key + "]";
  WineLook look;
  std::istringstream face(Value(RegistryValues(file, colours_key), "ButtonFace", colours_where));
  int r = -1, g = -1, b = -1;
  if (!(face >> r >> g >> b) || r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255)
    throw std::runtime_error("ButtonFace in " + colours_where + " is not a colour");
  look.face = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
               static_cast<std::uint8_t>(b)};
  const auto metrics = RegistryValues(file, metrics_key);
  constexpr int kDialogFrame = 3;
  look.border = std::max(Metric(metrics, "BorderWidth", metrics_where), 1) + kDialogFrame;
  look.caption = Metric(metrics, "CaptionHeight", metrics_where) + 1;
  return look;
}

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
    if (!output_.empty()) std::filesystem::remove(output_);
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
      Process setting({.argv = {ZORBEL_WINE_RUN, "reg", "add", R"(HKCU\Software\Wine\Debug)", "/v",
                                "RelayInclude", "/d", relay_->functions, "/f"},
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
    // Wine's own complaints (a server that went away, a prefix it cannot use) and the program's
    // last line on standard error are kept for the caller to quote, rather than thrown away.
    output_ = UniqueTemporaryFile("zorbel-wine-output-");
    process_.emplace(Process::Options{.argv = std::move(argv),
                                      .set_env = std::move(environment),
                                      .unset_env = {},
                                      .inherit_fd = -1,
                                      .quiet = false,
                                      .output = output_});
  }

  std::string OutputTail() const override {
    std::ifstream in(output_);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    constexpr std::size_t kTail = 2000;
    if (text.size() > kTail) text = "..." + text.substr(text.size() - kTail);
    return text;
  }

  std::optional<ExitStatus> WaitForExit(Millis limit) override {
    return process_ ? process_->WaitForExit(limit) : std::nullopt;
  }

  // The runner execs Wine, which runs the .exe in the same process.
  pid_t Pid() const override { return process_ ? process_->Pid() : -1; }

  // The frame is drawn inside the top-level X window; the client area has no X window of its own.
  Rect ClientArea(XDriver& x, XWindow main_window) override {
    const Rect frame = x.ScreenRect(main_window);
    const WineLook& look = Look();
    return {frame.x + look.border, frame.y + look.border + look.caption,
            frame.width - 2 * look.border, frame.height - 2 * look.border - look.caption};
  }

  std::string ChooserTitle() const override { return "Color"; }

  Rgb FaceColour() const override { return Look().face; }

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

  // Read once the program has run in the prefix, which Wine has then set up; a caller's empty
  // prefix is the one the environment names.
  const WineLook& Look() const {
    if (!look_) {
      const char* from_environment = std::getenv("WINEPREFIX");
      const std::string prefix = !prefix_.empty()              ? prefix_
                                 : from_environment != nullptr ? from_environment
                                                               : "";
      if (prefix.empty()) throw std::runtime_error("no Wine prefix to learn Wine's look from");
      look_ = ReadWineLook(prefix);
    }
    return *look_;
  }

  std::string executable_;
  std::string prefix_;
  std::string output_;
  mutable std::optional<WineLook> look_;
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
