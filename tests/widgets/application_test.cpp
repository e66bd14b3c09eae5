// The application object on the real widget set: its title, a form class with no stored
// description, and the error box that catches what a handler raises.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/widgets/run_loop.h"
#include "tests/widgets/support/automation.h"
#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/published.h"
#include "toolkit/timer.h"

using namespace toolkit;

namespace {

// Publishes a handler, but no stored description comes with it.
class Tbare_form : public TForm {
 public:
  void bareClick(TObject* /*Sender*/) {}

  static const TFormClass& ClassInfo() {
    static const TFormClass info{
        "Tbare_form", {}, {Published("bareClick", &Tbare_form::bareClick)}};
    return info;
  }
};

// Its timer's handler raises on the first tick only; forms/faulty_form.form describes it.
class Tfaulty_form : public TForm {
 public:
  TTimer* tick_timer = nullptr;
  int ticks = 0;

  void tick_timerTimer(TObject* /*Sender*/) {
    if (++ticks == 1) throw std::runtime_error("the first tick went wrong");
  }

  static const TFormClass& ClassInfo() {
    static const TFormClass info{"Tfaulty_form",
                                 {Published("tick_timer", &Tfaulty_form::tick_timer)},
                                 {Published("tick_timerTimer", &Tfaulty_form::tick_timerTimer)}};
    return info;
  }
};

// The error box's button that ends the program.
constexpr char kEndProgram[] = "End Program";

bool Has(const std::vector<std::string>& labels, const std::string& label) {
  return std::find(labels.begin(), labels.end(), label) != labels.end();
}

TEST(Application, TitleIsTheExecutableFileNameWithoutExtension) {
  Platform platform;
  Application->Initialize();
  EXPECT_EQ(Application->Title(), ZORBEL_TEST_EXECUTABLE);
}

class NoDescriptionTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (boxes_) {
      EXPECT_EQ(boxes_->Unanswered(), "") << "windows that nobody answered";
    }
    RequireDerivedFormResource = false;
  }

  // Creates the bare form as the first of the application, with an OK ready for a box.
  Tbare_form* CreateBareForm(bool required) {
    RequireDerivedFormResource = required;
    Application->Initialize();
    boxes_.emplace();
    boxes_->AnswerNext("OK");
    Tbare_form* form = nullptr;
    Application->CreateForm(form);
    return form;
  }

  Platform platform_;
  std::optional<automation::ModalBoxes> boxes_;
};

TEST_F(NoDescriptionTest, FailsByNameWhenADescriptionIsRequired) {
  EXPECT_EQ(CreateBareForm(true), nullptr);
  ASSERT_EQ(boxes_->Seen().size(), 1u);
  EXPECT_NE(boxes_->Seen()[0].text.find("Tbare_form"), std::string::npos) << boxes_->Seen()[0].text;
  EXPECT_EQ(boxes_->Seen()[0].caption, Application->Title());
  EXPECT_EQ(Application->ExitCode(), 1);
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(NoDescriptionTest, MakesABareFormWhenNoneIsRequired) {
  Tbare_form* form = CreateBareForm(false);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(Application->MainForm(), form);
  EXPECT_TRUE(boxes_->Seen().empty());
  EXPECT_EQ(Application->ExitCode(), 0);
  EXPECT_FALSE(Application->Terminated());
}

// The first tick's error reaches the error box, which the test answers with `answer`.
class HandlerErrorTest : public ::testing::Test {
 protected:
  Tfaulty_form& RunToTheErrorBox(const std::string& answer) {
    Application->Initialize();
    boxes_.emplace();
    boxes_->AnswerNext(answer);
    Tfaulty_form* form = nullptr;
    Application->CreateForm(form);
    if (form == nullptr) throw std::logic_error("the faulty form was not made");
    EXPECT_TRUE(RunUntil([&] { return !boxes_->Seen().empty(); }));
    if (boxes_->Seen().empty()) throw std::logic_error("no error box");
    const automation::SeenBox& box = boxes_->Seen()[0];
    EXPECT_EQ(box.caption, Application->Title());
    // The error's message comes first; a box may add how to answer it.
    EXPECT_TRUE(box.text.starts_with("the first tick went wrong")) << box.text;
    EXPECT_EQ(box.buttons.size(), 2u);
    EXPECT_TRUE(Has(box.buttons, "OK"));
    EXPECT_TRUE(Has(box.buttons, kEndProgram));
    EXPECT_EQ(box.pressed, answer);
    return *form;
  }

  void TearDown() override {
    EXPECT_EQ(boxes_->Unanswered(), "") << "windows that nobody answered";
    EXPECT_EQ(boxes_->Seen().size(), 1u);
    EXPECT_EQ(Application->ExitCode(), 0);
  }

  Platform platform_;
  std::optional<automation::ModalBoxes> boxes_;
};

class GoingOnTest : public HandlerErrorTest, public ::testing::WithParamInterface<const char*> {};

// Only the explicit button ends the program; OK, Escape and the close box go on.
TEST_P(GoingOnTest, KeepsTheProgramRunning) {
  Tfaulty_form& form = RunToTheErrorBox(GetParam());
  const int ticks = form.ticks;
  EXPECT_TRUE(RunUntil([&] { return form.ticks > ticks; }));
  EXPECT_FALSE(Application->Terminated());
}

INSTANTIATE_TEST_SUITE_P(Application, GoingOnTest,
                         ::testing::Values("OK", automation::kEscapeKey, automation::kCloseBox),
                         [](const auto& info) {
                           const std::string answer = info.param;
                           return answer == "OK"                     ? std::string("OK")
                                  : answer == automation::kEscapeKey ? std::string("Escape")
                                                                     : std::string("CloseBox");
                         });

TEST_F(HandlerErrorTest, EndsWhenTheUserEndsTheProgram) {
  Tfaulty_form& form = RunToTheErrorBox(kEndProgram);
  ASSERT_TRUE(RunUntil([] { return Application->Terminated(); }));
  const int final_ticks = form.ticks;
  for (int i = 0; i < 10; ++i) automation::WaitForEvents();
  EXPECT_EQ(form.ticks, final_ticks) << "a tick was handled after the end";
}

}  // namespace
