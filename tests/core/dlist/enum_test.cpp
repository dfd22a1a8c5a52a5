// Ranged enumeration: order, levels, filter, and the cursor across steps, Add and Delete.
#include <gtest/gtest.h>

#include "dlist.h"
#include "dlist_test_util.h"

namespace {

using Keys = std::vector<std::string>;

class ProjectEnumTest : public ::testing::Test {
 protected:
  ProjectEnumTest() {
    list_.Separator = '~';
    for (const char* k : {"Var~X", "Page~M3~X", "DE1", "Page~M2~X", "Page~FNE1~X"}) {
      list_.Add(k, 1, nullptr);
    }
  }
  TDList list_{nullptr};
};

struct RangeCase {
  std::string prefix;
  int32_t min_level, max_level;
  Keys expected;
};

TEST_F(ProjectEnumTest, RangesReportTheirEntriesInOrder) {
  const RangeCase cases[] = {
      {"", 0, 2, {"DE1", "Page~FNE1~X", "Page~M2~X", "Page~M3~X", "Var~X"}},
      {"", 0, 0, {"DE1"}},
      {"", 1, 1, {"Var~X"}},
      {"", 2, 2, {"Page~FNE1~X", "Page~M2~X", "Page~M3~X"}},
      {"Var~", 0, 0, {"Var~X"}},
      {"Page~M2~", 0, 0, {"Page~M2~X"}},
      {"Page~M3~", 0, 0, {"Page~M3~X"}},
      {"Page~", 0, 0, {}},
      {"Page~", 1, 1, {"Page~FNE1~X", "Page~M2~X", "Page~M3~X"}},
      {"Var~X", 0, 0, {}},  // a key, but nothing extends it
      {"Nope~", 0, 5, {}},  // no such path
      {"", 2, 1, {}},       // empty window
      {"", -1, -1, {}},
  };
  for (const RangeCase& c : cases) {
    EXPECT_EQ(Walk(list_, c.prefix, c.min_level, c.max_level), c.expected)
        << "prefix '" << c.prefix << "' " << c.min_level << ".." << c.max_level;
  }
}

TEST_F(ProjectEnumTest, FilterSeesFullKeysAndMayRefuse) {
  Keys seen;
  list_.OnFilter = [&](TObject* sender, const std::string& key, int32_t s, void* p, bool& enabled) {
    EXPECT_EQ(sender, &list_);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(p, nullptr);
    EXPECT_TRUE(enabled);
    seen.push_back(key);
    enabled = key == "Page~M2~X";
  };
  EXPECT_EQ(Walk(list_, "Page~", 1, 1), Keys{"Page~M2~X"});
  EXPECT_EQ(seen, (Keys{"Page~FNE1~X", "Page~M2~X", "Page~M3~X"}));

  // Refusing everything: each qualifying entry seen once, First and ForEach false.
  seen.clear();
  list_.OnFilter = [&](TObject*, const std::string& key, int32_t, void*, bool& enabled) {
    seen.push_back(key);
    enabled = false;
  };
  list_.SetRange("", 0, 2);
  EXPECT_FALSE(list_.First());
  EXPECT_EQ(seen.size(), 5u);
  seen.clear();
  EXPECT_FALSE(list_.ForEach());
  EXPECT_EQ(seen, (Keys{"DE1", "Page~FNE1~X", "Page~M2~X", "Page~M3~X", "Var~X"}));
  // The cursor stays on the last entry refused.
  std::string key;
  EXPECT_TRUE(list_.GetKey(key));
  EXPECT_EQ(key, "Var~X");
}

TEST(EnumTest, ByteOrderAndLevels) {
  TDList list(nullptr);
  const std::string high = std::string(1, static_cast<char>(200)) + "x";
  const std::string a0 = std::string("A") + '\0';
  for (const std::string& k :
       {high, std::string("B"), std::string("AB"), a0, std::string("A"), std::string("Var_")}) {
    list.Add(k, 1, nullptr);
  }
  EXPECT_EQ(Walk(list, "", 0, 0), (Keys{"A", a0, "AB", "B", high}));
  // A trailing separator counts.
  EXPECT_EQ(Walk(list, "", 1, 1), Keys{"Var_"});

  // Separator 0: keys holding it never appear in the default range.
  list.Separator = '\0';
  EXPECT_EQ(Walk(list, "", 0, 0), (Keys{"A", "AB", "B", "Var_", high}));
  EXPECT_EQ(Walk(list, "", 1, 1), Keys{a0});
}

TEST(EnumTest, MinLevelPrunesNothing) {
  TDList list(nullptr);
  for (const char* k : {"a_b", "a_b_c", "a", "z_y_x_w"}) list.Add(k, 1, nullptr);
  EXPECT_EQ(Walk(list, "", 2, 3), (Keys{"a_b_c", "z_y_x_w"}));
  EXPECT_EQ(Walk(list, "", 1, 2), (Keys{"a_b", "a_b_c"}));
  EXPECT_EQ(Walk(list, "a", 0, 1), Keys{"a_b"});
}

TEST(EnumTest, CursorStates) {
  TDList list(nullptr);
  std::string key = "untouched";
  int32_t s = 42;
  void* p = &s;

  // Empty store.
  EXPECT_FALSE(list.First());
  EXPECT_FALSE(list.GetKey(key));
  EXPECT_EQ(key, "untouched");

  list.Add("a", 1, nullptr);
  list.Add("b", 2, nullptr);
  list.SetRange("", 0, 0);
  // Next without First, and the readers, fail.
  EXPECT_FALSE(list.Next());
  EXPECT_FALSE(list.GetKey(key));
  EXPECT_FALSE(list.GetStructure(s));
  EXPECT_FALSE(list.GetProperties(p));
  EXPECT_EQ(s, 42);

  ASSERT_TRUE(list.First());
  ASSERT_TRUE(list.Next());
  // After a failed Next the cursor stays on the last entry, and Next fails again.
  EXPECT_FALSE(list.Next());
  EXPECT_TRUE(list.GetKey(key));
  EXPECT_EQ(key, "b");
  EXPECT_TRUE(list.GetStructure(s));
  EXPECT_EQ(s, 2);
  EXPECT_FALSE(list.Next());
  // ... unless an entry was added after it meanwhile.
  list.Add("c", 3, nullptr);
  ASSERT_TRUE(list.Next());
  list.GetKey(key);
  EXPECT_EQ(key, "c");

  // SetRange in the middle ends the enumeration.
  ASSERT_TRUE(list.First());
  list.SetRange("", 0, 0);
  EXPECT_FALSE(list.Next());
  EXPECT_FALSE(list.GetStructure(s));
}

TEST(EnumTest, FailedFirstLeavesCursorOnSlotZeroOfTopNode) {
  TDList list(nullptr);
  list.Add("p_x", 1, nullptr);
  list.SetRange("p", 0, 0);  // the only key below "p" has level 1
  EXPECT_FALSE(list.First());
  std::string key;
  int32_t s = 9;
  void* p = &s;
  ASSERT_TRUE(list.GetKey(key));
  EXPECT_EQ(key, std::string("p") + '\0');
  ASSERT_TRUE(list.GetStructure(s));
  EXPECT_EQ(s, 0);
  ASSERT_TRUE(list.GetProperties(p));
  EXPECT_EQ(p, nullptr);
}

TEST(EnumTest, AddDuringWalkIsReportedOnlyAfterCursor) {
  TDList list(nullptr);
  for (const char* k : {"b", "d"}) list.Add(k, 1, nullptr);
  Keys seen;
  list.OnFilter = [&](TObject*, const std::string& key, int32_t, void*, bool&) {
    seen.push_back(key);
    if (key == "b") {
      list.Add("a", 1, nullptr);   // before the cursor: not reported
      list.Add("c", 1, nullptr);   // after: reported
      list.Add("bb", 1, nullptr);  // below the cursor slot: reported
    }
  };
  list.SetRange("", 0, 0);
  list.ForEach();
  EXPECT_EQ(seen, (Keys{"b", "bb", "c", "d"}));
}

TEST(EnumTest, DeleteUnderCursorFromFilter) {
  struct Case {
    Keys keys;
    std::string victim;  // deleted when offered
    Keys expected;       // what the walk reports
  };
  const Case cases[] = {
      // "m" alone in its node (below the root's "x"): freeing it ends the walk.
      {{"a", "xm", "z"}, "xm", {"a", "xm"}},
      // The node keeps another entry: the walk goes on.
      {{"a", "xm", "xn", "z"}, "xm", {"a", "xm", "xn", "z"}},
      // The slot keeps a Child: the walk goes on below it.
      {{"a", "xm", "xmq", "z"}, "xm", {"a", "xm", "xmq", "z"}},
  };
  for (const Case& c : cases) {
    DisposeLog dl;
    TDList list(nullptr);
    dl.Bind(list);
    for (const std::string& k : c.keys) list.Add(k, 1, Cell(k));
    Keys seen;
    list.OnFilter = [&](TObject*, const std::string& key, int32_t, void*, bool&) {
      seen.push_back(key);
      if (key == c.victim) list.Delete(key);
    };
    list.SetRange("", 0, 0);
    EXPECT_FALSE(list.ForEach());
    EXPECT_EQ(seen, c.expected) << c.victim;
    EXPECT_EQ(dl.texts, Keys{c.victim});
    std::string key;
    if (c.expected.size() == 2) {
      EXPECT_FALSE(list.GetKey(key));  // cursor cleared
    }
  }
}

TEST(EnumTest, ClearFromFilterEndsWalk) {
  TDList list(nullptr);
  for (const char* k : {"a", "b", "c"}) list.Add(k, 1, nullptr);
  int offered = 0;
  list.OnFilter = [&](TObject*, const std::string&, int32_t, void*, bool&) {
    ++offered;
    list.Clear();
  };
  list.SetRange("", 0, 0);
  EXPECT_TRUE(list.First());
  EXPECT_FALSE(list.Next());
  EXPECT_EQ(offered, 1);
  std::string key;
  EXPECT_FALSE(list.GetKey(key));
}

}  // namespace
