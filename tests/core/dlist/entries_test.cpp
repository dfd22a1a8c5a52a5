// Add, Find, Delete, Clear: entries, pruning and disposal.
#include <gtest/gtest.h>

#include <stdexcept>

#include "dlist.h"
#include "dlist_test_util.h"

namespace {

// Gives each test an empty store already bound to log_, so cells still stored when a test ends are
// freed by the recorder while list_ is destroyed.
class EntriesTest : public ::testing::Test {
 protected:
  EntriesTest() { log_.Bind(list_); }
  DisposeLog log_;  // outlives the store, whose destructor still reports to it
  TDList list_{nullptr};
};

TEST_F(EntriesTest, AddFindReplace) {
  int32_t s = -1;
  void* p = &s;
  // An empty key is ignored without an error: no node is made and a later Find of it fails.
  list_.Add("", 5, nullptr);
  EXPECT_EQ(DListNodeCount(list_), 0);
  EXPECT_FALSE(list_.Find("", s, p));

  list_.Add("key", 3, Cell("old"));
  ASSERT_TRUE(list_.Find("key", s, p));
  EXPECT_EQ(s, 3);
  EXPECT_EQ(*static_cast<std::string*>(p), "old");

  // Replacing hands the old data over once, with the old Structure.
  list_.Add("key", 4, Cell("new"));
  EXPECT_EQ(log_.texts, std::vector<std::string>{"old"});
  EXPECT_EQ(log_.structures, std::vector<int32_t>{3});
  ASSERT_TRUE(list_.Find("key", s, p));
  EXPECT_EQ(s, 4);
  EXPECT_EQ(*static_cast<std::string*>(p), "new");

  // Old data nil: nothing fires.
  list_.Add("bare", 1, nullptr);
  list_.Add("bare", 2, nullptr);
  // The count is still 1 from replacing "key", so neither Add of "bare" reached the handler.
  EXPECT_EQ(log_.texts.size(), 1u);
  ASSERT_TRUE(list_.Find("bare", s, p));
  EXPECT_EQ(s, 2);
  EXPECT_EQ(p, nullptr);
}

TEST_F(EntriesTest, FindOfPrefixOrAbsentLeavesOutputs) {
  list_.Add("abc", 1, nullptr);
  for (const char* key : {"a", "ab", "abcd", "b", "x"}) {
    // 77 and the address of s are marks that a failed Find must not overwrite. The keys cover
    // proper prefixes of "abc", an extension of it and other first characters.
    int32_t s = 77;
    void* p = &s;
    EXPECT_FALSE(list_.Find(key, s, p)) << key;
    EXPECT_EQ(s, 77);
    EXPECT_EQ(p, &s);
  }
}

TEST_F(EntriesTest, EveryByteValueIsAKeyCharacter) {
  std::string all;
  for (int c = 0; c < 256; ++c) all.push_back(static_cast<char>(c));
  list_.Add(all, 9, nullptr);
  // The length is given explicitly because a plain "\0" literal would convert to an empty string,
  // which is no key at all.
  list_.Add(std::string(1, '\0'), 8, nullptr);
  list_.Add("A", 1, nullptr);
  int32_t s = 0;
  void* p = nullptr;
  EXPECT_TRUE(list_.Find(all, s, p));
  EXPECT_EQ(s, 9);
  EXPECT_TRUE(list_.Find(std::string(1, '\0'), s, p));
  EXPECT_EQ(s, 8);
  EXPECT_FALSE(list_.Find("a", s, p));
}

TEST_F(EntriesTest, AddOfPrefixCreatesNoNode) {
  list_.Add("abc", 1, Cell("abc"));
  // A key takes one node per proper prefix: "abc" needs the nodes for "", "a" and "ab". The entry
  // itself sits in slot 'c' of the last one. "ab" and "a" therefore find their slots already
  // there, and the count stays 3.
  EXPECT_EQ(DListNodeCount(list_), 3);
  list_.Add("ab", 2, Cell("ab"));
  list_.Add("a", 3, Cell("a"));
  EXPECT_EQ(DListNodeCount(list_), 3);
  int32_t s;
  void* p;
  ASSERT_TRUE(list_.Find("abc", s, p));
  EXPECT_EQ(s, 1);
  EXPECT_TRUE(log_.texts.empty());
}

// One deletion: the keys stored beforehand, each with its own name as data, the key deleted, the
// nodes left, and the names handed to the dispose handler.
struct PruneCase {
  std::vector<std::string> keys;
  std::string deleted;
  int64_t nodes_after;
  std::vector<std::string> disposed;
};

TEST_F(EntriesTest, DeletePrunesEmptyNodes) {
  const PruneCase cases[] = {
      {{"abc"}, "abc", 0, {"abc"}},         // whole branch, root included
      {{"a", "abc"}, "abc", 1, {"abc"}},    // frees the two nodes below "a"
      {{"a", "abc"}, "a", 3, {"a"}},        // a proper prefix: frees nothing
      {{"abc"}, "ab", 3, {}},               // no entry there: nothing changes
      {{"abc"}, "abcd", 3, {}},             // path breaks off
      {{"abc", "abd"}, "abc", 3, {"abc"}},  // sibling keeps the node
      {{"x", "abc"}, "abc", 1, {"abc"}},    // root kept by "x"
      {{"abc"}, "", 3, {}},
  };
  for (const PruneCase& c : cases) {
    // Each case has its own log and store. The log is declared first, because the store's
    // destructor still reports the remaining entries to it after the checks.
    DisposeLog dl;
    TDList store(nullptr);
    dl.Bind(store);
    for (const std::string& k : c.keys) store.Add(k, 1, Cell(k));
    store.Delete(c.deleted);
    EXPECT_EQ(DListNodeCount(store), c.nodes_after) << c.deleted;
    EXPECT_EQ(dl.texts, c.disposed) << c.deleted;
    int32_t s;
    void* p;
    EXPECT_FALSE(store.Find(c.deleted, s, p));
  }
}

TEST_F(EntriesTest, StoreStartsOverAfterLastDelete) {
  list_.Add("abc", 1, nullptr);
  list_.Delete("abc");
  // The root goes with the last entry, so the next Add has to make a new one; the single-character
  // "q" then needs just that node.
  EXPECT_EQ(DListNodeCount(list_), 0);
  list_.Add("q", 2, nullptr);
  int32_t s;
  void* p;
  EXPECT_TRUE(list_.Find("q", s, p));
  EXPECT_EQ(DListNodeCount(list_), 1);
}

TEST_F(EntriesTest, ClearAndDestructorDisposeInOrder) {
  // Everything below a slot is disposed before the slot's own entry, so "ab" comes before "a";
  // slots go in byte order. This differs from enumeration, which reports "a" before "ab".
  const std::vector<std::string> expected = {"ab", "a", "b"};
  // Run 0 empties the store with Clear, run 1 with the destructor; both must give the same order.
  for (int run = 0; run < 2; ++run) {
    DisposeLog dl;
    auto* store = new TDList(nullptr);
    dl.Bind(*store);
    store->Add("b", 1, Cell("b"));
    store->Add("a", 1, Cell("a"));
    store->Add("ab", 1, Cell("ab"));
    store->Add("nil", 1, nullptr);  // passed over
    if (run == 0) {
      store->Clear();
      EXPECT_EQ(DListNodeCount(*store), 0);
      EXPECT_EQ(dl.texts, expected);
      // Handlers, separator and range stay.
      store->Add("c", 1, Cell("c"));
      delete store;
      // The destructor reports "c" through the handler bound before Clear, which shows that Clear
      // kept the handler.
      EXPECT_EQ(dl.texts.back(), "c");
    } else {
      delete store;
      EXPECT_EQ(dl.texts, expected);
    }
  }
}

TEST_F(EntriesTest, OwnerDestroysStoreAndItsEntries) {
  DisposeLog dl;
  auto* owner = new TComponent(nullptr);
  // The owner deletes the store, so it must live on the heap and the test must not delete it
  // itself.
  auto* store = new TDList(owner);
  dl.Bind(*store);
  store->Add("k", 1, Cell("k"));
  EXPECT_EQ(owner->ComponentCount(), 1);
  delete owner;
  EXPECT_EQ(dl.texts, std::vector<std::string>{"k"});
}

TEST_F(EntriesTest, UnboundHandlerForgetsPointers) {
  TDList store(nullptr);
  int a = 0, b = 0;
  // With no handler set, the store drops a pointer without freeing it, which is why addresses of
  // local ints can be stored here.
  store.Add("k", 1, &a);
  store.Add("k", 1, &b);  // forgets &a
  store.Delete("k");      // forgets &b
  store.Add("m", 1, &a);
  store.Clear();
  EXPECT_EQ(DListNodeCount(store), 0);
}

TEST_F(EntriesTest, SamePointerAgainIsStillDisposed) {
  void* cell = Cell("same");
  list_.Add("k", 1, cell);
  int calls = 0;
  // This handler does not free the cell, because the same pointer goes straight back into the
  // store and must stay valid.
  list_.OnDisposeStructure = [&](TObject* sender, int32_t, void* p) {
    EXPECT_EQ(sender, &list_);
    EXPECT_EQ(p, cell);
    ++calls;
  };
  list_.Add("k", 1, cell);
  EXPECT_EQ(calls, 1);
  // The handler above refers to locals that end with this test, while list_ lives on until the
  // fixture is destroyed. Binding the log again also lets the destructor free the cell, which is
  // still stored.
  log_.Bind(list_);
}

// What the dispose handler finds under the key whose data it is given: Add and Clear leave the
// entry in place while it runs, Delete has already cleared Used.
TEST(EntriesDisposeTest, EntryStateWhileHandlerRuns) {
  struct Case {
    const char* what;
    void (*op)(TDList&);
    bool found;
  };
  const Case cases[] = {
      {"Add", [](TDList& l) { l.Add("k", 2, nullptr); }, true},
      {"Delete", [](TDList& l) { l.Delete("k"); }, false},
      {"Clear", [](TDList& l) { l.Clear(); }, true},
  };
  for (const Case& c : cases) {
    TDList store(nullptr);
    void* cell = Cell("k");
    store.Add("k", 1, cell);
    int calls = 0;
    store.OnDisposeStructure = [&](TObject*, int32_t s, void* p) {
      ++calls;
      // The handler gets the old Structure 1 even when Add is replacing it with 2.
      EXPECT_EQ(s, 1) << c.what;
      EXPECT_EQ(p, cell) << c.what;
      int32_t fs = -1;
      void* fp = nullptr;
      EXPECT_EQ(store.Find("k", fs, fp), c.found) << c.what;
      if (c.found) {
        // During Add the old values are still in place: Find gives Structure 1 and the old cell,
        // so the new pair is written only after the handler has run.
        EXPECT_EQ(fs, 1) << c.what;
        EXPECT_EQ(fp, cell) << c.what;
      }
      delete static_cast<std::string*>(p);
    };
    c.op(store);
    EXPECT_EQ(calls, 1) << c.what;
  }
}

// A throwing handler: the pointer is given up before the exception passes.
TEST(EntriesThrowTest, HandlerExceptionsLeaveConsistentStore) {
  TDList store(nullptr);
  int disposed = 0;
  bool fail = true;
  store.OnDisposeStructure = [&](TObject*, int32_t, void* p) {
    delete static_cast<std::string*>(p);
    ++disposed;
    if (fail) throw std::runtime_error("handler");
  };
  int32_t s;
  void* p;

  store.Add("k", 1, Cell("one"));
  // The handler frees "one" and then throws. The store must not keep the freed pointer, and it
  // takes over "two" although Add did not return normally.
  EXPECT_THROW(store.Add("k", 2, Cell("two")), std::runtime_error);
  ASSERT_TRUE(store.Find("k", s, p));  // new entry stored anyway
  EXPECT_EQ(s, 2);
  EXPECT_EQ(*static_cast<std::string*>(p), "two");

  EXPECT_THROW(store.Delete("k"), std::runtime_error);
  EXPECT_FALSE(store.Find("k", s, p));  // entry gone, pointer given up

  store.Add("a", 1, Cell("a"));
  store.Add("ab", 1, Cell("ab"));
  store.Add("b", 1, Cell("b"));
  // The Add and the Delete above have already counted two disposals, so the count starts again for
  // Clear.
  disposed = 0;
  EXPECT_THROW(store.Clear(), std::runtime_error);  // stops after "ab"
  EXPECT_EQ(disposed, 1);
  fail = false;
  store.Clear();  // goes on; nothing disposed twice
  // One disposal, "ab", comes from the interrupted Clear and two, "a" and "b", from this one.
  EXPECT_EQ(disposed, 3);
  EXPECT_EQ(DListNodeCount(store), 0);
}

TEST(EntriesThrowTest, DestructorDisposesEverythingDespiteThrowingHandler) {
  int disposed = 0;
  {
    // The inner block ends the store's life before the count is checked. No exception may leave
    // the destructor, since that would end the program, so it has to go on past each of the five
    // throws.
    TDList store(nullptr);
    store.OnDisposeStructure = [&](TObject*, int32_t, void* p) {
      delete static_cast<std::string*>(p);
      ++disposed;
      throw std::runtime_error("handler");
    };
    for (const char* k : {"a", "ab", "abc", "b", "c"}) store.Add(k, 1, Cell(k));
  }
  EXPECT_EQ(disposed, 5);
}

TEST(EntriesDeepTest, LongKeysClearInOrder) {
  DisposeLog dl;
  TDList store(nullptr);
  dl.Bind(store);
  const std::string deep(3000, 'z');
  store.Add(deep, 1, Cell("deep"));
  // The 1000-character key ends inside the chain of the long one and adds no node. Its entry is
  // disposed last because the long key lies below its slot.
  store.Add(deep.substr(0, 1000), 1, Cell("mid"));
  EXPECT_EQ(DListNodeCount(store), 3000);  // one per proper prefix, the empty one included
  store.Clear();
  EXPECT_EQ(dl.texts, (std::vector<std::string>{"deep", "mid"}));
}

}  // namespace
