// The form links its buttons' tab stops in TabOrder order; buttons without one follow in the
// order they were created.
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "tests/unit/headless_fixture.h"

using namespace toolkit;

namespace {

struct TabCase {
  const char* name;
  std::vector<int> tab_orders;  // of b0, b1, ... in creation order; -1 leaves it unset
  std::vector<std::string> stops;
  friend void PrintTo(const TabCase& c, std::ostream* out) { *out << c.name; }
};

class TabOrderTest : public HeadlessTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabOrderTest, StopsFollowTabOrderThenCreation) {
  std::vector<TButton*> buttons;
  for (std::size_t i = 0; i < GetParam().tab_orders.size(); ++i) {
    buttons.push_back(&AddButton("b" + std::to_string(i)));
  }
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (GetParam().tab_orders[i] >= 0) buttons[i]->SetTabOrder(GetParam().tab_orders[i]);
  }
  EXPECT_EQ(Seam().TabStops("form"), GetParam().stops);
}

INSTANTIATE_TEST_SUITE_P(Form, TabOrderTest,
                         ::testing::Values(TabCase{"NoneSet", {-1, -1, -1}, {"b0", "b1", "b2"}},
                                           TabCase{"Reversed", {1, 0}, {"b1", "b0"}},
                                           TabCase{"Shuffled", {2, 0, 1}, {"b1", "b2", "b0"}},
                                           TabCase{
                                               "UnsetAfterSet", {-1, 0, -1}, {"b1", "b0", "b2"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
