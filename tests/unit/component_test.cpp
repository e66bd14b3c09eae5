// Ownership: an owner destroys what it owns, latest created first.
#include "toolkit/component.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace toolkit {
namespace {

class Recorder : public TComponent {
 public:
  Recorder(std::string name, std::vector<std::string>& log) : log_(log) {
    SetName(std::move(name));
  }
  ~Recorder() override { log_.push_back(Name()); }

 private:
  std::vector<std::string>& log_;
};

TEST(Component, OwnerDestroysItsComponentsLatestFirstAndDepthFirst) {
  std::vector<std::string> log;
  {
    auto root = std::make_unique<Recorder>("root", log);
    auto& first = root->InsertComponent(std::make_unique<Recorder>("first", log));
    first.InsertComponent(std::make_unique<Recorder>("first.child", log));
    root->InsertComponent(std::make_unique<Recorder>("second", log));
    root->InsertComponent(std::make_unique<Recorder>("third", log));

    EXPECT_EQ(root->ComponentCount(), 3);
    EXPECT_EQ(first.Owner(), root.get());
    EXPECT_EQ(root->FindComponent("second"), &root->Components(1));
    EXPECT_EQ(root->FindComponent("first.child"), nullptr);  // only direct components
  }
  // The root's own destructor body runs before its base class destroys what it owns.
  EXPECT_EQ(log, (std::vector<std::string>{"root", "third", "second", "first", "first.child"}));
}

}  // namespace
}  // namespace toolkit
