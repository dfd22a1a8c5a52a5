/*
 * Checks ownership between components: an owner deletes what it owns, and a component deleted
 * early drops out of its owner's list. Each Probe writes its name to a shared log when destroyed,
 * which makes the order visible.
 */
#include "component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Probe : public TComponent {
 public:
  Probe(TComponent* owner, std::string name, std::vector<std::string>* log)
      : TComponent(owner), log_(log) {
    Name = std::move(name);
  }
  ~Probe() override { log_->push_back(Name); }

 private:
  std::vector<std::string>* log_;
};

TEST(ComponentTest, OwnerDestroysOwnedNewestFirst) {
  std::vector<std::string> log;
  auto* owner = new Probe(nullptr, "owner", &log);
  auto* a = new Probe(owner, "a", &log);
  new Probe(owner, "b", &log);
  new Probe(a, "a1", &log);
  EXPECT_EQ(owner->ComponentCount(), 2);
  EXPECT_EQ(owner->Components(0), a);
  EXPECT_EQ(a->Owner(), owner);
  // The entry a1 follows a because a's own destructor body logs before its base destroys a1.
  delete owner;
  // The owner's own destructor body runs first, then its components go, newest first.
  EXPECT_EQ(log, (std::vector<std::string>{"owner", "b", "a", "a1"}));
}

TEST(ComponentTest, DestroyedComponentLeavesItsOwner) {
  // Declared before the owner, so it outlives the destructors that write to it.
  std::vector<std::string> log;
  Probe owner(nullptr, "owner", &log);
  auto* a = new Probe(&owner, "a", &log);
  new Probe(&owner, "b", &log);
  delete a;
  ASSERT_EQ(owner.ComponentCount(), 1);
  EXPECT_EQ(owner.Components(0)->Name, "b");
}

}  // namespace
