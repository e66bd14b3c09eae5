// The Windows widget set says why the system refused it a window or a control, in the system's
// words, as the colour chooser does: the error box shows the reason along with what failed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "test_seam.h"
#include "toolkit/application.h"
#include "toolkit/button.h"
#include "toolkit/exceptions.h"
#include "toolkit/form.h"
#include "toolkit/win32/win32_api.h"

using namespace toolkit;

namespace {

TEST(PlatformFailure, AControlTheSystemRefusesSaysTheSystemsReason) {
  Platform platform;
  Application->Initialize();
  auto form = std::make_unique<TForm>();
  form->SetName("orphaned");
  // The form's window goes behind its back, so a button has no window to be a child of.
  ASSERT_TRUE(DestroyWindow(test_seam::FormWindow("orphaned")));
  try {
    TButton button(*form);
    FAIL() << "a button was made on a window that has gone";
  } catch (const EOutOfResources& error) {
    const std::string said = error.what();
    const std::string what = "Cannot create a button: ";
    const std::string code = " (error 1400)";  // ERROR_INVALID_WINDOW_HANDLE
    EXPECT_EQ(said.substr(0, what.size()), what) << said;
    ASSERT_GT(said.size(), what.size() + code.size()) << "no reason given: " << said;
    EXPECT_EQ(said.substr(said.size() - code.size()), code) << said;
  }
}

}  // namespace
