// The store's memory on loading: keys that would need more nodes than the load budget are
// refused before their nodes are made, and a node that cannot be allocated leaves the store as
// it was.
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "dlist.h"
#include "dlist_test_util.h"
#include "node_pool.h"

namespace {

// Node allocations fail once this many more have succeeded.
void FailNodeAllocationAfter(int64_t count) { NodePool::FailTakeAfter(count); }

using Keys = std::vector<std::string>;

class LoadMemoryTest : public ::testing::Test {
 protected:
  LoadMemoryTest() {
    log_.Bind(list_);
    list_.OnSaveStructure = [](TObject*, int32_t, void* p, int32_t h, int32_t) {
      WriteString(h, *static_cast<std::string*>(p));
    };
    list_.OnLoadStructure = [](TObject*, int32_t, void*& p, int32_t h, int32_t) {
      auto* cell = new std::string;
      ReadString(h, *cell);
      p = cell;
    };
  }
  ~LoadMemoryTest() override { NodePool::FailTakeAfter(-1); }
  static std::string Record(const std::string& Key, const std::string& text) {
    return Le32(static_cast<int32_t>(Key.size())) + Key + Le32(1) +
           Le32(static_cast<int32_t>(text.size())) + text;
  }
  TempDir dir_;
  DisposeLog log_;
  TDList list_{nullptr};
};

// One key of 20,000 bytes asks for about 120 MB of nodes from a file of 20 KB: past a budget of
// 64 MiB it is refused as damaged before any of its nodes is made; the records before it stay.
TEST_F(LoadMemoryTest, KeysPastTheBudgetAreRefusedBeforeTheirNodesAreMade) {
  SetLoadNodeBudget(int64_t{64} << 20);
  struct Restore {
    ~Restore() { SetLoadNodeBudget(0); }
  } restore;
  const std::string name = dir_.File("big.cvw");
  const std::string huge(20000, 'k');
  ASSERT_GT(static_cast<int64_t>(huge.size()) * static_cast<int64_t>(sizeof(TDListNode)),
            LoadNodeBudget());
  WriteAll(name, Le32(1) + Record("a", "kept") + Record(huge, "refused") + Record("z", "after"));
  try {
    list_.LoadFromFile(name, 1);
    FAIL() << "no exception";
  } catch (const LoadBudgetError& e) {
    EXPECT_NE(std::string(e.what()).find("\"" + name + "\" is damaged"), std::string::npos)
        << e.what();
  }
  EXPECT_EQ(Walk(list_, "", 0, 9), Keys{"a"});
  EXPECT_EQ(DListNodeCount(list_), 1);
  EXPECT_EQ(log_.texts, Keys{"refused"});  // the refused record's data went back
}

// The machine's budget holds any project that fits in half its memory, and never less than
// 2 GiB.
TEST(LoadNodeBudgetTest, MachineBudgetIsAtLeastTwoGibibytesWithoutALimit) {
  EXPECT_GE(LoadNodeBudget(), int64_t{2} << 30);
}

// A node that cannot be allocated part-way down a new key: the nodes made for it are freed
// again and the store is as it was, for Add and for a load (whose record's data goes back).
TEST_F(LoadMemoryTest, FailedNodeAllocationLeavesTheStoreWhole) {
  list_.Add("abc", 1, Cell("abc"));
  list_.Add("abd", 1, Cell("abd"));
  const int64_t nodes = DListNodeCount(list_);
  FailNodeAllocationAfter(1);  // "abxyz" needs two new nodes
  EXPECT_THROW(list_.Add("abxyz", 1, nullptr), std::bad_alloc);
  EXPECT_EQ(DListNodeCount(list_), nodes);
  EXPECT_EQ(Walk(list_, "", 0, 9), (Keys{"abc", "abd"}));

  // The same in an empty store: even the root goes again.
  TDList empty(nullptr);
  FailNodeAllocationAfter(1);
  EXPECT_THROW(empty.Add("xyz", 1, nullptr), std::bad_alloc);
  EXPECT_EQ(DListNodeCount(empty), 0);
  empty.Add("xyz", 2, nullptr);
  EXPECT_EQ(Walk(empty, "", 0, 9), Keys{"xyz"});

  const std::string name = dir_.File("p.cvw");
  WriteAll(name, Le32(1) + Record("k1", "one") + Record("qrst", "two") + Record("k2", "three"));
  FailNodeAllocationAfter(2);  // "k1" takes one new node; "qrst" fails at its second of three
  EXPECT_THROW(list_.LoadFromFile(name, 1), std::bad_alloc);
  EXPECT_EQ(Walk(list_, "", 0, 9), (Keys{"abc", "abd", "k1"}));
  EXPECT_EQ(DListNodeCount(list_), nodes + 1);
  EXPECT_EQ(log_.texts, Keys{"two"});
}

}  // namespace
