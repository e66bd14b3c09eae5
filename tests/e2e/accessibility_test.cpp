// What assistive technology learns of the Linux build, read through AT-SPI as a screen reader
// reads it: on a session bus of the test's own, with the accessibility bus it starts, and a home
// of the test's own so that nothing of the user's is touched. The program runs under Xvfb and is
// driven with the keyboard alone.
#include <atspi/atspi.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "scenario_support.h"

namespace e2e {
namespace {

constexpr char kChooserTitle[] = "Select Color";
constexpr char kColourCaption[] = "choose background colour";

// A session bus of the test's own, in a folder that stands in for the home, runtime and
// configuration folders of everything started under it.
class PrivateSession {
 public:
  PrivateSession() {
    char pattern[] = "/tmp/zorbel-a11y-XXXXXX";
    if (mkdtemp(pattern) == nullptr) throw std::runtime_error("cannot make a folder in /tmp");
    folder_ = pattern;
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                             "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
      const std::filesystem::path path = folder_ / name;
      std::filesystem::create_directories(path);
      std::filesystem::permissions(path, std::filesystem::perms::owner_all);
      setenv(name, path.c_str(), 1);
    }
    // The accessibility bus is found through this session alone. With a display named, the bus
    // launcher would publish its address on that display's root window, and the library reads
    // that first: a launcher killed before it could take the address back would leave the next
    // run reading a bus that is gone. The program runs on a screen of its own anyway.
    unsetenv("DISPLAY");
    const std::string socket = (folder_ / "bus").string();
    bus_.emplace(Process::Options{
        .argv = {kDbusDaemon, "--session", "--nofork", "--address=unix:path=" + socket},
        .set_env = {},
        .unset_env = {},
        .inherit_fd = -1,
        .quiet = true});
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + socket).c_str(), 1);
    unsetenv("AT_SPI_BUS_ADDRESS");
    ready_ = WaitUntil([&] { return std::filesystem::exists(socket); }, kStepLimit);
  }
  ~PrivateSession() {
    bus_.reset();  // the bus and all it started: the accessibility bus and its registry
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  bool Ready() const { return ready_; }
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  static constexpr char kDbusDaemon[] = "/usr/bin/dbus-daemon";
  std::filesystem::path folder_;
  std::optional<Process> bus_;
  bool ready_ = false;
};

// ---- Reading the tree ----

using Node = std::shared_ptr<AtspiAccessible>;
Node Own(AtspiAccessible* a) {
  return Node(a, [](AtspiAccessible* p) {
    if (p != nullptr) g_object_unref(p);
  });
}

std::string Take(gchar* text) {
  std::string result = text != nullptr ? text : "";
  g_free(text);
  return result;
}
std::string Name(const Node& n) {
  return Take(atspi_accessible_get_name(n.get(), nullptr));
}
std::string Description(const Node& n) {
  return Take(atspi_accessible_get_description(n.get(), nullptr));
}
std::string RoleName(const Node& n) {
  return Take(atspi_accessible_get_role_name(n.get(), nullptr));
}
AtspiRole Role(const Node& n) {
  return atspi_accessible_get_role(n.get(), nullptr);
}
bool Has(const Node& n, AtspiStateType state) {
  AtspiStateSet* set = atspi_accessible_get_state_set(n.get());
  const bool has = set != nullptr && atspi_state_set_contains(set, state);
  if (set != nullptr) g_object_unref(set);
  return has;
}
std::optional<double> Value(const Node& n) {
  AtspiValue* value = atspi_accessible_get_value_iface(n.get());
  if (value == nullptr) return std::nullopt;
  const double current = atspi_value_get_current_value(value, nullptr);
  g_object_unref(value);
  return current;
}
std::vector<Node> Children(const Node& n) {
  std::vector<Node> children;
  const int count = atspi_accessible_get_child_count(n.get(), nullptr);
  for (int i = 0; i < count; ++i) {
    if (Node child = Own(atspi_accessible_get_child_at_index(n.get(), i, nullptr))) {
      children.push_back(std::move(child));
    }
  }
  return children;
}
// Every node under `root`, parents before children, in the order the tree gives them.
std::vector<Node> All(const Node& root) {
  std::vector<Node> nodes;
  std::function<void(const Node&)> walk = [&](const Node& n) {
    nodes.push_back(n);
    for (const Node& child : Children(n)) walk(child);
  };
  walk(root);
  return nodes;
}
std::vector<Node> WithRole(const Node& root, AtspiRole role) {
  std::vector<Node> found;
  for (const Node& n : All(root)) {
    if (Role(n) == role) found.push_back(n);
  }
  return found;
}
std::vector<std::string> Names(const std::vector<Node>& nodes) {
  std::vector<std::string> names;
  for (const Node& n : nodes) names.push_back(Name(n));
  return names;
}

class Accessibility : public E2eTest {
 protected:
  static void SetUpTestSuite() {
    session_ = new PrivateSession;
    if (session_->Ready()) atspi_init();
  }
  static void TearDownTestSuite() {
    delete session_;
    session_ = nullptr;
  }

  void SetUp() override {
    ASSERT_TRUE(session_->Ready()) << "no private D-Bus session (Debian: dbus-daemon)";
    // Qt speaks to AT-SPI when a screen reader runs; the test stands in for one.
    ASSERT_NO_FATAL_FAILURE(Launch(
        {"Native", [] {
           return MakeNativeProgram(ZORBEL_E2E_PROGRAM,
                                    {{"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"}, {"LC_ALL", "C"}});
         }}));
    ASSERT_TRUE(WaitUntil([&] { return (app_ = FindApp()) != nullptr; }, kStartLimit))
        << "the program never showed up on the accessibility bus (Debian: at-spi2-core)";
  }
  void TearDown() override {
    E2eTest::TearDown();
    app_.reset();
    // Nothing written where the user keeps things: only the folders made for the run are there.
    std::vector<std::string> written;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(session_->Folder() / "HOME")) {
      written.push_back(entry.path().string());
    }
    EXPECT_EQ(written, std::vector<std::string>{}) << "written into the home folder";
  }

  static Node FindApp() {
    Node desktop = Own(atspi_get_desktop(0));
    for (const Node& app : Children(desktop)) {
      if (Name(app) == "zorbel_project") return app;
    }
    return nullptr;
  }

  // The program's top-level window named `title`, fresh from the program.
  Node Window(const std::string& title) {
    atspi_accessible_clear_cache(app_.get());
    for (const Node& window : Children(app_)) {
      if (Name(window) == title) return window;
    }
    return nullptr;
  }
  Node AwaitWindow(const std::string& title) {
    Node window;
    WaitUntil([&] { return (window = Window(title)) != nullptr; }, kStepLimit);
    return window;
  }

  // The innermost control under `root` with the keyboard focus (in a colour grid, the grid; a
  // button rather than the box that holds it), or with `role`, the node of that role with it (in
  // a colour grid, the colour).
  std::optional<Node> Focused(const Node& root, AtspiRole role = ATSPI_ROLE_INVALID) {
    atspi_accessible_clear_cache(app_.get());
    std::optional<Node> focused;
    for (const Node& n : All(root)) {
      const bool wanted =
          role == ATSPI_ROLE_INVALID ? Role(n) != ATSPI_ROLE_LIST_ITEM : Role(n) == role;
      if (wanted && Has(n, ATSPI_STATE_FOCUSED)) focused = n;
    }
    return focused;
  }

  // Gives the main window the keyboard, as a window manager does when the chooser closes, and
  // waits until the program reports it active.
  void ActivateMainWindow(const Node& frame) {
    EXPECT_TRUE(WaitUntil(
        [&] {
          FocusWindow();
          atspi_accessible_clear_cache(app_.get());
          return Has(frame, ATSPI_STATE_ACTIVE);
        },
        kStepLimit, 200ms))
        << "the main window never became active";
  }
  std::string FocusedName(const Node& root, AtspiRole role = ATSPI_ROLE_INVALID) {
    const std::optional<Node> n = Focused(root, role);
    if (!n) return "(nothing focused)";
    return Name(*n).empty() ? "(a nameless " + RoleName(*n) + ")" : Name(*n);
  }
  // Presses `key` until the focus is on a node named `name`; false if it never comes.
  bool PressUntilFocused(const Node& root, const std::string& key, const std::string& name) {
    for (int i = 0; i < 20; ++i) {
      if (WaitUntil([&] { return FocusedName(root) == name; }, 300ms)) return true;
      x().Keys(key);
    }
    std::string tree;
    for (const Node& n : All(root)) {
      tree += RoleName(n) + " '" + Name(n) + "'" + (Has(n, ATSPI_STATE_FOCUSED) ? " focused" : "") +
              (Has(n, ATSPI_STATE_ACTIVE) ? " active" : "") + "\n";
    }
    ADD_FAILURE() << "the focus stays on " << FocusedName(root) << ", never on " << name << "\n"
                  << tree;
    return false;
  }
  // From the main window by the keyboard: Tab to the colour button and Space; the chooser.
  Node OpenChooserByKeyboard(const Node& frame) {
    ActivateMainWindow(frame);
    if (!PressUntilFocused(frame, "Tab", kColourCaption)) return nullptr;
    x().Keys("space");
    Node dialog = AwaitWindow(kChooserTitle);
    EXPECT_TRUE(dialog) << "Space on the colour button did not open the chooser";
    return dialog;
  }
  // Closes the chooser with `key` and waits until the background shows `colour`.
  void CloseChooserAndSee(const char* key, Rgb colour) {
    x().Keys(key);
    EXPECT_TRUE(WaitUntil([&] { return Window(kChooserTitle) == nullptr; }, kStepLimit))
        << key << " did not close the chooser";
    EXPECT_TRUE(WaitUntil([&] { return Client().At(100, 200) == colour; }, kStepLimit))
        << "after " << key << " the background is " << ToString(Client().At(100, 200));
  }

  // The selected colour of the grid named `grid`, by its accessible name.
  std::string SelectedIn(const Node& dialog, const std::string& grid) {
    atspi_accessible_clear_cache(app_.get());
    for (const Node& list : WithRole(dialog, ATSPI_ROLE_LIST)) {
      if (Name(list) != grid) continue;
      for (const Node& item : Children(list)) {
        if (Has(item, ATSPI_STATE_SELECTED)) return Name(item);
      }
    }
    return "(none selected)";
  }

  static inline PrivateSession* session_ = nullptr;
  Node app_;
};

TEST_F(Accessibility, NamesTheWindowTheChooserAndEveryControlInThem) {
  const Node frame = Window(kTitle);
  ASSERT_TRUE(frame) << "no window named \"" << kTitle << "\"";
  EXPECT_EQ(Role(frame), ATSPI_ROLE_FRAME) << RoleName(frame);
  EXPECT_EQ(Names(WithRole(frame, ATSPI_ROLE_PUSH_BUTTON)),
            (std::vector<std::string>{"GO", kColourCaption}));

  ClickOn(kColourButton);
  const Node dialog = AwaitWindow(kChooserTitle);
  ASSERT_TRUE(dialog) << "no chooser on the accessibility bus";
  EXPECT_EQ(Role(dialog), ATSPI_ROLE_DIALOG) << RoleName(dialog);

  // Each colour by a name and its values; white is the one selected.
  const std::regex colour_name(
      "([a-z ]+|custom colour [0-9]+): red [0-9]+, green [0-9]+, blue [0-9]+");
  const std::vector<Node> cells = WithRole(dialog, ATSPI_ROLE_LIST_ITEM);
  ASSERT_EQ(cells.size(), 64u);
  std::vector<std::string> selected;
  for (const Node& cell : cells) {
    EXPECT_TRUE(std::regex_match(Name(cell), colour_name)) << Name(cell);
    EXPECT_TRUE(Has(cell, ATSPI_STATE_SELECTABLE)) << Name(cell);
    if (Has(cell, ATSPI_STATE_SELECTED)) selected.push_back(Name(cell));
  }
  EXPECT_EQ(Name(cells[16]), "red: red 255, green 0, blue 0");
  EXPECT_EQ(Name(cells[37]), "navy: red 0, green 0, blue 128");
  EXPECT_EQ(Name(cells[48]).substr(0, 16), "custom colour 1:");
  EXPECT_EQ(selected, std::vector<std::string>{"white: red 255, green 255, blue 255"});
  EXPECT_EQ(Names(WithRole(dialog, ATSPI_ROLE_LIST)),
            (std::vector<std::string>{"Basic colors", "Custom colors"}));

  // The field and the bar: sliders with names and values.
  const std::vector<Node> sliders = WithRole(dialog, ATSPI_ROLE_SLIDER);
  ASSERT_EQ(Names(sliders), (std::vector<std::string>{"Hue and saturation", "Luminance"}));
  EXPECT_EQ(Value(sliders[0]), 0.0);
  EXPECT_EQ(Description(sliders[0]), "hue 0, saturation 0");
  EXPECT_EQ(Value(sliders[1]), 255.0);

  // Every number field by its label.
  const std::vector<Node> boxes = WithRole(dialog, ATSPI_ROLE_SPIN_BUTTON);
  EXPECT_EQ(Names(boxes),
            (std::vector<std::string>{"Hue:", "Sat:", "Lum:", "Red:", "Green:", "Blue:"}));
  EXPECT_EQ(Names(WithRole(dialog, ATSPI_ROLE_PUSH_BUTTON)),
            (std::vector<std::string>{"Add to Custom Colors", "OK", "Cancel"}));

  // Nothing the keyboard can reach is nameless.
  for (const Node& n : All(dialog)) {
    if (Has(n, ATSPI_STATE_FOCUSABLE)) {
      EXPECT_NE(Name(n), "") << "a nameless " << RoleName(n);
    }
  }

  // The focus goes through the chooser as it is laid out, round to where it began.
  ASSERT_TRUE(PressUntilFocused(dialog, "Tab", "Basic colors"));
  std::vector<std::string> order;
  for (int i = 0; i < 13; ++i) {
    x().Keys("Tab");
    WaitUntil(
        [&] { return FocusedName(dialog) != (order.empty() ? "Basic colors" : order.back()); },
        kStepLimit);
    order.push_back(FocusedName(dialog));
  }
  EXPECT_EQ(order, (std::vector<std::string>{
                       "Custom colors", "Hue and saturation", "Luminance",
                       "Hue:", "Sat:", "Lum:", "Red:", "Green:", "Blue:", "Add to Custom Colors",
                       "OK", "Cancel", "Basic colors"}));
  x().Keys("Escape");
  EXPECT_TRUE(WaitUntil([&] { return Window(kChooserTitle) == nullptr; }, kStepLimit));
}

TEST_F(Accessibility, AColourIsChosenWithTheKeyboardAlone) {
  const Node frame = Window(kTitle);
  ASSERT_TRUE(frame);
  Node dialog = OpenChooserByKeyboard(frame);
  ASSERT_TRUE(dialog);

  // The chooser opens on its first stop, the basic colours, on the colour it shows.
  EXPECT_TRUE(WaitUntil([&] { return FocusedName(dialog) == "Basic colors"; }, kStepLimit))
      << "the chooser opens with the focus on " << FocusedName(dialog);
  EXPECT_EQ(FocusedName(dialog, ATSPI_ROLE_LIST_ITEM), "white: red 255, green 255, blue 255");

  // Through the swatches: each step lands on a colour a screen reader names, and selects it.
  ASSERT_TRUE(PressUntilFocused(dialog, "Tab", "Basic colors"));
  struct Step {
    const char* key;
    const char* colour;
  };
  const Step steps[] = {{"Down", "very light grey: red 224, green 224, blue 224"},
                        {"Left", "light magenta: red 255, green 128, blue 255"},
                        {"Down", "magenta: red 255, green 0, blue 255"}};
  for (const Step& step : steps) {
    x().Keys(step.key);
    EXPECT_TRUE(WaitUntil([&] { return FocusedName(dialog, ATSPI_ROLE_LIST_ITEM) == step.colour; },
                          kStepLimit))
        << "after " << step.key << " the focus is on " << FocusedName(dialog, ATSPI_ROLE_LIST_ITEM);
    EXPECT_EQ(SelectedIn(dialog, "Basic colors"), step.colour);
  }

  // A value changed by its field: red to nothing leaves blue, which the grid follows.
  x().Keys("alt+r ctrl+a 0");
  EXPECT_TRUE(WaitUntil(
      [&] { return SelectedIn(dialog, "Basic colors") == "blue: red 0, green 0, blue 255"; },
      kStepLimit))
      << SelectedIn(dialog, "Basic colors");
  CloseChooserAndSee("Return", {0, 0, 255});

  // Cancel leaves the background as it was.
  ASSERT_TRUE(OpenChooserByKeyboard(frame));
  CloseChooserAndSee("Escape", {0, 0, 255});

  // Red is refused: the message is answered from the keyboard, the chooser comes back on red,
  // and the colour below it stands.
  dialog = OpenChooserByKeyboard(frame);
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(PressUntilFocused(dialog, "Tab", "Basic colors"));
  x().Keys("Home Down Down");
  EXPECT_TRUE(WaitUntil(
      [&] { return SelectedIn(dialog, "Basic colors") == "red: red 255, green 0, blue 0"; },
      kStepLimit));
  x().Keys("Return");
  const Node refusal = AwaitWindow(kMessageCaption);
  ASSERT_TRUE(refusal) << "no refusal on the accessibility bus";
  EXPECT_EQ(Names(WithRole(refusal, ATSPI_ROLE_PUSH_BUTTON)), std::vector<std::string>{"OK"});
  x().Keys("Return");
  dialog = AwaitWindow(kChooserTitle);
  ASSERT_TRUE(dialog) << "the chooser did not come back after the refusal";
  ASSERT_TRUE(PressUntilFocused(dialog, "Tab", "Basic colors"));
  x().Keys("Down");
  EXPECT_TRUE(WaitUntil(
      [&] { return SelectedIn(dialog, "Basic colors") == "deep red: red 192, green 0, blue 0"; },
      kStepLimit));
  CloseChooserAndSee("Return", {192, 0, 0});
}

}  // namespace
}  // namespace e2e
