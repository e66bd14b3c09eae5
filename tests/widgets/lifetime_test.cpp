// A timer or a colour chooser may outlive the form it was made on (docs/architecture.md,
// Ownership): the timer keeps ticking, as it needs no form, and the chooser, which keeps only the
// form's window, guarded, opens free-standing.
#include <gtest/gtest.h>

#include <memory>

#include "tests/widgets/run_loop.h"
#include "tests/widgets/support/automation.h"
#include "toolkit/application.h"
#include "toolkit/color_dialog.h"
#include "toolkit/form.h"
#include "toolkit/timer.h"

using namespace toolkit;

namespace {

TEST(Lifetime, ATimerAndAChooserOutliveTheirForm) {
  Platform platform;
  Application->Initialize();
  // The main form keeps the application's boxes and loop busy with a window of its own.
  auto& main_form = Application->InsertComponent(std::make_unique<TForm>());
  main_form.Show();

  auto form = std::make_unique<TForm>();
  form->Show();
  auto timer = std::make_unique<TTimer>(*form);
  timer->SetInterval(10);
  int ticks = 0;
  timer->SetOnTimer([&](TObject*) { ++ticks; });
  ASSERT_TRUE(RunUntil([&] { return ticks > 0; }));
  auto chooser = std::make_unique<TColorDialog>(*form);

  form.reset();
  const int ticks_with_form = ticks;
  EXPECT_TRUE(RunUntil([&] { return ticks >= ticks_with_form + 3; }))
      << "the timer stopped ticking when its form went";
  // Stopping the timer reaches for no form, and it ticks no more.
  timer->SetEnabled(false);
  const int final_ticks = ticks;
  for (int i = 0; i < 5; ++i) automation::ProcessEvents();
  EXPECT_EQ(ticks, final_ticks);
  // The chooser opens free-standing, and is cancelled.
  automation::ModalBoxes boxes;
  boxes.AnswerNextChooser(automation::ChooserAnswer::Cancel());
  EXPECT_FALSE(chooser->Execute());
  EXPECT_EQ(boxes.SeenChoosers().size(), 1u);
  timer.reset();
  chooser.reset();
}

}  // namespace
