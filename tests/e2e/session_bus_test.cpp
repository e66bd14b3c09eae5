// The session bus the Linux build uses: the user's, wherever the session keeps it, and never one
// started for the program alone, which would write into the home and outlive the program.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "scenario_support.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// This process's children by id, with their names. As a subreaper, the test takes in whatever
// the program leaves behind when it ends, daemons too, so they are counted here.
std::map<pid_t, std::string> Children() {
  std::map<pid_t, std::string> children;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // pid (name) state ppid ...; the name may hold spaces and brackets, so from the last ')'.
    const auto close = line.rfind(')');
    const auto open = line.find('(');
    if (close == std::string::npos || open == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 1));
    char state = 0;
    pid_t parent = 0;
    rest >> state >> parent;
    if (parent == getpid())
      children[std::stoi(line.substr(0, open))] = line.substr(open + 1, close - open - 1);
  }
  return children;
}

// A desktop user's fresh places with no session bus named in the environment; D-Bus's own
// launcher (dbus-launch, from dbus-x11) is on the machine.
class SessionBus : public E2eTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    ASSERT_TRUE(fs::exists("/usr/bin/dbus-launch"))
        << "the launcher these tests guard against is missing: apt-get install dbus-x11";
    char pattern[] = "/tmp/zorbel-bus-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    fs::create_directory(home());
    fs::create_directory(runtime());
    fs::permissions(runtime(), fs::perms::owner_all, fs::perm_options::replace);
    setenv("HOME", home().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime().c_str(), 1);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
  }
  void TearDown() override {
    E2eTest::TearDown();
    EndRun();
    bus_.reset();
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  fs::path home() const { return root_ / "home"; }
  fs::path runtime() const { return root_ / "runtime"; }

  // The user's bus where a session manager keeps it: $XDG_RUNTIME_DIR/bus.
  void StartUsersBus() {
    const std::string socket = (runtime() / "bus").string();
    bus_.emplace(Process::Options{
        .argv = {"/usr/bin/dbus-daemon", "--session", "--nofork", "--address=unix:path=" + socket},
        .set_env = {},
        .unset_env = {},
        .inherit_fd = -1,
        .quiet = true});
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(socket); }, kStepLimit))
        << "dbus-daemon never made its socket (Debian: dbus)";
  }

  // The connections on the user's bus other than the one that asks.
  int OthersOnUsersBus() {
    const std::string command = "dbus-send --bus=unix:path=" + (runtime() / "bus").string() +
                                " --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus"
                                " org.freedesktop.DBus.ListNames 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return -1;
    int unique_names = 0;
    char line[512];
    while (std::fgets(line, sizeof line, pipe.get()) != nullptr)
      unique_names += std::string_view(line).find("string \":") != std::string_view::npos;
    return unique_names - 1;
  }

  fs::path root_;
  std::optional<Process> bus_;
};

// Accessibility always on: Qt then asks for the session bus at start-up, as it does when a
// screen reader runs.
const Build kProgram{
    "Native", [] {
      return MakeNativeProgram(ZORBEL_E2E_PROGRAM, {{"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"}});
    }};

TEST_F(SessionBus, NoneGivenNoneLaunchedNothingLeftBehind) {
  ASSERT_NO_FATAL_FAILURE(Launch(kProgram));
  const pid_t program_pid = program().Pid();
  ASSERT_NO_FATAL_FAILURE(CloseAndExpectStatusZero());
  // Besides the test's X server, and the program itself, kept a zombie until the test reaps it.
  std::string left;
  for (const auto& [pid, name] : Children()) {
    if (pid == program_pid || name == "Xvfb") continue;
    left += " " + name + "(" + std::to_string(pid) + ")";
    kill(pid, SIGKILL);
  }
  EXPECT_EQ(left, "") << "processes the program left running";
  EXPECT_TRUE(fs::is_empty(home())) << "the program wrote into the home " << home();
  EXPECT_TRUE(fs::is_empty(runtime())) << "the program wrote into " << runtime();
}

TEST_F(SessionBus, TheUsersBusInTheRuntimeFolderIsUsed) {
  ASSERT_NO_FATAL_FAILURE(StartUsersBus());
  ASSERT_EQ(OthersOnUsersBus(), 0) << "the bus does not answer as expected";
  ASSERT_NO_FATAL_FAILURE(Launch(kProgram));
  EXPECT_TRUE(WaitUntil([&] { return OthersOnUsersBus() >= 1; }, kStepLimit))
      << "the program never connected to the user's bus at $XDG_RUNTIME_DIR/bus";
  ASSERT_NO_FATAL_FAILURE(CloseAndExpectStatusZero());
}

}  // namespace
}  // namespace e2e
