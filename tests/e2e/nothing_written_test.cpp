// Nothing is kept between runs: a whole session of each build, in a user's fresh places, leaves
// every file there as it found it, and the Linux build opens no file for writing anywhere.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "scenario_support.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr Rgb kTeal{0, 128, 128};

// What a listing tells of one entry: its kind, size and time of last change.
struct Entry {
  char kind = '?';  // d, f, l (symbolic link, never followed) or ?
  std::uintmax_t size = 0;
  long long mtime_ns = 0;
  bool operator==(const Entry&) const = default;
};
using Listing = std::map<std::string, Entry>;

Listing ListTree(const fs::path& dir) {
  Listing listing;
  for (const auto& item : fs::recursive_directory_iterator(dir)) {
    struct stat info {};
    if (lstat(item.path().c_str(), &info) != 0) continue;
    Entry entry{.kind = S_ISDIR(info.st_mode)   ? 'd'
                        : S_ISREG(info.st_mode) ? 'f'
                        : S_ISLNK(info.st_mode) ? 'l'
                                                : '?',
                .size = static_cast<std::uintmax_t>(info.st_size),
                .mtime_ns = info.st_mtim.tv_sec * 1'000'000'000LL + info.st_mtim.tv_nsec};
    listing[item.path().lexically_relative(dir).string()] = entry;
  }
  return listing;
}

// The paths added, removed or changed from `before` to `after`.
std::set<std::string> Changes(const Listing& before, const Listing& after) {
  std::set<std::string> changed;
  for (const auto& [path, entry] : after) {
    const auto it = before.find(path);
    if (it == before.end() || it->second != entry) changed.insert(path);
  }
  for (const auto& [path, entry] : before)
    if (!after.contains(path)) changed.insert(path);
  return changed;
}

std::string Join(const std::set<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += "\n  " + item;
  return text.empty() ? " nothing" : text;
}

// A registry file of Wine's without the times it stamps on every key it saves, nor the date
// its boot gives the display driver on every start: what is left is what programs put there.
std::set<std::string> RegistryLines(const fs::path& file) {
  static const std::regex stamp(R"(^(\[.*\]) \d+$)");
  static const std::string driver_date = "\"DriverDateData\"=";
  std::set<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("#time=")) continue;
    if (line.starts_with(driver_date)) line = driver_date;
    lines.insert(std::regex_replace(line, stamp, "$1"));
  }
  return lines;
}

// The opening, creating, renaming and removing of files that `strace -f` saw succeed, where the
// call wrote, or could have: opened for writing or creating, made, renamed or removed something.
// A call that failed changed nothing (Qt makes sure the runtime folder is there with a mkdir that
// finds it), and /dev/null keeps nothing.
std::vector<std::string> WritingCalls(const fs::path& trace) {
  static const std::regex open(R"(\b(openat|open)\(.*(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC))");
  static const std::regex other(R"(\b(creat|rename|renameat2?|unlink|unlinkat|mkdir|mkdirat)\()");
  static const std::regex failed(R"(= -1 \w+)");
  std::vector<std::string> calls;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    if (!std::regex_search(line, open) && !std::regex_search(line, other)) continue;
    if (std::regex_search(line, failed) || line.find("\"/dev/null\"") != std::string::npos)
      continue;
    calls.push_back(line);
  }
  return calls;
}

// A user's own places, fresh and empty, as a desktop session gives them: a home, and a runtime
// folder only the user may enter. The program's settings and caches would go under them.
class NothingWritten : public E2eTest {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zorbel-home-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    fs::create_directory(root_ / "home");
    fs::create_directory(root_ / "runtime");
    fs::permissions(root_ / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    setenv("HOME", (root_ / "home").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (root_ / "runtime").c_str(), 1);
    for (const char* name :
         {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
      unsetenv(name);
  }
  void TearDown() override {
    E2eTest::TearDown();
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  // GO to the greeting; the chooser with pure red refused, then teal kept among the custom
  // colours and confirmed; then the window closed.
  void WholeSession(const Build& build) {
    ASSERT_NO_FATAL_FAILURE(Launch(build));
    ClickOn(kGoButton);
    WaitForGreeting();
    ClickOn(kColourButton);
    std::optional<XWindow> chooser = AwaitWindow(program().ChooserTitle());
    ASSERT_TRUE(chooser);
    program().ChooseColour(x(), *chooser, kRed);
    AwaitGone(*chooser, "the chooser");
    const std::optional<XWindow> box = AwaitWindow(kMessageCaption);
    ASSERT_TRUE(box);
    EXPECT_TRUE(x().Focus(*box, kStepLimit));
    x().Keys("Return");
    AwaitGone(*box, "the message box");
    chooser = AwaitWindow(program().ChooserTitle());
    ASSERT_TRUE(chooser);
    program().ChooseColour(x(), *chooser, kTeal, /*keep_as_custom=*/true);
    AwaitGone(*chooser, "the chooser");
    EXPECT_TRUE(WaitUntil([&] { return Client().At(2, 2) == kTeal; }, kStepLimit));
    CloseAndExpectStatusZero();
  }

  fs::path root_;
};

// What one traced run of a Linux program changed in its places and which of its calls wrote.
struct Traced {
  std::set<std::string> changed;  // paths relative to the places
  std::set<std::string> written;  // the paths the writing calls named, relative to the places
  std::string calls;              // those calls, as the trace has them
};

// The first path a traced call names, relative to `places` where it lies under them.
std::string CalledPath(const std::string& call, const fs::path& places) {
  const std::size_t open = call.find('"');
  const std::size_t close = open == std::string::npos ? open : call.find('"', open + 1);
  if (close == std::string::npos) return call;
  const fs::path path = call.substr(open + 1, close - open - 1);
  const fs::path relative = path.lexically_relative(places);
  return relative.empty() || relative.native().starts_with("..") ? path.string()
                                                                 : relative.string();
}

class NativeNothingWritten : public NothingWritten {
 protected:
  void SetUp() override {
    NothingWritten::SetUp();
    if (std::string_view(ZORBEL_E2E_STRACE).empty()) {
#ifdef ZORBEL_REQUIRE_TEST_TOOLS
      FAIL() << "strace is needed: apt-get install strace";
#else
      GTEST_SKIP() << "strace is needed, which this preset does not require";
#endif
    }
  }

  // `executable` traced in places of its own under `name`: a home, a temporary folder and, with
  // `runtime_folder`, a runtime folder; without one, XDG_RUNTIME_DIR is unset, as under `env -i`,
  // and Qt's fallback for it lies in that temporary folder. Our program gets the whole session,
  // any other is opened and closed.
  Traced TracedRun(const std::string& name, const std::string& executable, bool runtime_folder) {
    const fs::path places = root_ / name;
    fs::create_directories(places / "home");
    fs::create_directory(places / "tmp");
    setenv("HOME", (places / "home").c_str(), 1);
    setenv("TMPDIR", (places / "tmp").c_str(), 1);
    if (runtime_folder) {
      fs::create_directory(places / "runtime");
      fs::permissions(places / "runtime", fs::perms::owner_all, fs::perm_options::replace);
      setenv("XDG_RUNTIME_DIR", (places / "runtime").c_str(), 1);
    } else {
      unsetenv("XDG_RUNTIME_DIR");
    }
    const fs::path trace = root_ / (name + ".trace");
    // The control: under the same tracer, a shell writes this file of the test's own and then
    // becomes the program. A trace or a listing that misses it would miss the program's writes.
    const fs::path planted = places / "planted";
    // LeakSanitizer cannot work under a tracer; the sanitizer build finds leaks elsewhere.
    std::vector<std::pair<std::string, std::string>> environment = {
        {"ASAN_OPTIONS", "detect_leaks=0"}};
    // With no bus to be found, any other Qt program would have libdbus launch one, as ours does
    // not (toolkit/qt/session_bus.h); that one goes without, too.
    if (executable != ZORBEL_E2E_PROGRAM)
      environment.emplace_back("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    const Listing before = ListTree(places);
    const Build build{
        name, [&] {
          return MakeNativeProgram(
              executable, environment,
              {ZORBEL_E2E_STRACE, "-f", "-qq", "-o", trace.string(), "-e",
               "trace=open,openat,creat,rename,renameat,renameat2,unlink,"
               "unlinkat,mkdir,mkdirat",
               "/bin/sh", "-c", "echo planted >'" + planted.string() + "' && exec \"$0\""});
        }};
    if (executable == ZORBEL_E2E_PROGRAM) {
      WholeSession(build);
    } else {
      Launch(build);
      CloseAndExpectStatusZero();
    }
    EndRun();
    Traced traced;
    traced.changed = Changes(before, ListTree(places));
    EXPECT_EQ(traced.changed.erase("planted"), 1u)
        << "the listing of " << places << " missed the test's own write of " << planted;
    bool planted_seen = false;
    for (const std::string& call : WritingCalls(trace)) {
      if (call.find('"' + planted.string() + '"') != std::string::npos) {
        planted_seen = true;
        continue;
      }
      traced.written.insert(CalledPath(call, places));
      traced.calls += "\n  " + call;
    }
    EXPECT_TRUE(planted_seen) << "the trace " << trace << " missed the test's own write of "
                              << planted;
    return traced;
  }
};

TEST_F(NativeNothingWritten, WholeSessionWritesNoFile) {
  const Traced traced = TracedRun("program", ZORBEL_E2E_PROGRAM, /*runtime_folder=*/true);
  EXPECT_EQ(Join(traced.changed), " nothing") << "under " << root_;
  EXPECT_EQ(traced.calls, "") << "calls that write files";
}

// With no XDG_RUNTIME_DIR, Qt 6.4 makes its fallback runtime folder as any Qt program starts;
// the program may do what Qt does for the plainest window, and nothing more.
TEST_F(NativeNothingWritten, WholeSessionWithNoRuntimeFolderWritesNothingQtWouldNot) {
  const Traced by_qt = TracedRun("plain", ZORBEL_E2E_PLAIN_QT_PROGRAM, /*runtime_folder=*/false);
  if (HasFatalFailure()) return;
  const Traced ours = TracedRun("program", ZORBEL_E2E_PROGRAM, /*runtime_folder=*/false);
  std::set<std::string> beyond_qt;
  for (const std::string& path : ours.changed)
    if (!by_qt.changed.contains(path)) beyond_qt.insert(path);
  for (const std::string& path : ours.written)
    if (!by_qt.written.contains(path)) beyond_qt.insert("written: " + path);
  EXPECT_EQ(Join(beyond_qt), " nothing")
      << "beyond what Qt writes for any program:" << Join(by_qt.changed)
      << "\nour calls:" << ours.calls << "\nunder " << root_;
}

// Wine itself saves its registry and stamps it each time its server ends, whatever program ran;
// so the same session's changes to a fresh copy of the prefix are held against those of the
// plainest Win32 program run the same way, and the registry by what it holds, not its times.
TEST_F(NothingWritten, WineWholeSessionWritesNothingWineWouldNot) {
  std::string missing = WineBuild().missing();
  if (!fs::is_regular_file(ZORBEL_E2E_WINDOWS_PLAIN_PROGRAM))
    missing += "the plain Win32 program " ZORBEL_E2E_WINDOWS_PLAIN_PROGRAM " is missing.";
  if (!missing.empty()) {
#ifdef ZORBEL_REQUIRE_TEST_TOOLS
    FAIL() << missing;
#else
    GTEST_SKIP() << missing << " This preset does not require the Windows build.";
#endif
  }
  // The tests' prefix, made ready and its server ended, so that its files are whole.
  {
    auto ready = MakeWineProgram(ZORBEL_E2E_WINDOWS_PROGRAM, ZORBEL_E2E_WINEPREFIX);
    Process prepare({.argv = {ZORBEL_E2E_WINE_RUN, "--prepare", ZORBEL_E2E_WINDOWS_PROGRAM},
                     .set_env = {{"WINEPREFIX", ZORBEL_E2E_WINEPREFIX}},
                     .unset_env = {},
                     .inherit_fd = -1,
                     .quiet = true});
    ASSERT_TRUE(prepare.WaitForExit(kStartLimit));
  }  // ending `ready` ends the server
  // Each run gets places of its own: a home, a runtime folder and a copy of the prefix.
  const auto run = [&](const char* name, const char* exe, bool whole_session) {
    const fs::path places = root_ / name;
    fs::create_directories(places / "home");
    fs::create_directory(places / "runtime");
    fs::permissions(places / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    fs::copy(ZORBEL_E2E_WINEPREFIX, places / "prefix",
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    setenv("HOME", (places / "home").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (places / "runtime").c_str(), 1);
    const Listing before = ListTree(places);
    const Build build{"Wine", [&] { return MakeWineProgram(exe, (places / "prefix").string()); }};
    if (whole_session) {
      WholeSession(build);
    } else {
      Launch(build);
      CloseAndExpectStatusZero();
    }
    EndRun();  // and with it the prefix's server, which saves the registry
    Listing after = ListTree(places);
    after.erase("prefix.lock");  // the runner's, beside the prefix
    return Changes(before, after);
  };
  const std::set<std::string> by_wine =
      run("plain", ZORBEL_E2E_WINDOWS_PLAIN_PROGRAM, /*whole_session=*/false);
  if (HasFatalFailure()) return;
  const std::set<std::string> changed = run("program", ZORBEL_E2E_WINDOWS_PROGRAM, true);
  std::set<std::string> beyond_wine;
  for (const std::string& path : changed) {
    if (!by_wine.contains(path)) {
      beyond_wine.insert(path);
    } else if (path.ends_with(".reg")) {
      const std::set<std::string> ours = RegistryLines(root_ / "program" / path);
      const std::set<std::string> plain = RegistryLines(root_ / "plain" / path);
      for (const std::string& line : ours)
        if (!plain.contains(line)) beyond_wine.insert(path + ": + " + line);
      for (const std::string& line : plain)
        if (!ours.contains(line)) beyond_wine.insert(path + ": - " + line);
    }
  }
  EXPECT_EQ(Join(beyond_wine), " nothing")
      << "changed beyond what Wine changes for any program; Wine's own:" << Join(by_wine);
}

}  // namespace
}  // namespace e2e
