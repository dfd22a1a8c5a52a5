// TTracer: stepping, longest match, saved positions, Reset.
#include <gtest/gtest.h>

#include "dlist.h"

namespace {

struct StepResult {
  bool result;
  bool used;
  int32_t structure;
  void* properties;
};

// Steps with C starting from outputs (false, -1, Sentinel) so untouched outputs show.
StepResult StepFrom(TTracer& tracer, char C, void* sentinel) {
  StepResult r{false, false, -1, sentinel};
  r.result = tracer.Step(C, r.used, r.structure, r.properties);
  return r;
}

class TracerTest : public ::testing::Test {
 protected:
  TracerTest() {
    list_.Add("ab", 7, &ab_);
    list_.Add("abcd", 9, &abcd_);
    list_.Add("x", 3, &x_);
  }
  int ab_ = 0, abcd_ = 0, x_ = 0, sentinel_ = 0;
  TDList list_{nullptr};
  TTracer tracer_{&list_};
};

TEST_F(TracerTest, StepsAlongKeys) {
  struct Expect {
    char c;
    bool result, used;
    int32_t structure;
    void* properties;
  };
  // Text "abcx": a (prefix), b (key ab), c (prefix), x fails and stays on c; then d (key abcd);
  // then nothing continues abcd.
  const Expect steps[] = {
      {'a', true, false, 0, &sentinel_}, {'b', true, true, 7, &ab_},
      {'c', true, false, 0, &sentinel_}, {'x', false, false, -1, &sentinel_},
      {'d', true, true, 9, &abcd_},      {'e', false, false, -1, &sentinel_},
  };
  for (const Expect& e : steps) {
    StepResult r = StepFrom(tracer_, e.c, &sentinel_);
    EXPECT_EQ(r.result, e.result) << e.c;
    EXPECT_EQ(r.used, e.used) << e.c;
    EXPECT_EQ(r.structure, e.structure) << e.c;
    EXPECT_EQ(r.properties, e.properties) << e.c;
  }
}

TEST_F(TracerTest, FailedFirstStepThenGoodOne) {
  EXPECT_FALSE(StepFrom(tracer_, 'q', &sentinel_).result);
  StepResult r = StepFrom(tracer_, 'x', &sentinel_);
  EXPECT_TRUE(r.result);
  EXPECT_TRUE(r.used);
  EXPECT_EQ(r.properties, &x_);
  EXPECT_FALSE(StepFrom(tracer_, 'a', &sentinel_).result);  // nothing below a one-character key
}

TEST_F(TracerTest, PositionsAndReset) {
  ASSERT_TRUE(StepFrom(tracer_, 'a', &sentinel_).result);
  TTracePos pos;
  tracer_.GetPosition(pos);
  ASSERT_TRUE(StepFrom(tracer_, 'b', &sentinel_).result);
  ASSERT_TRUE(StepFrom(tracer_, 'c', &sentinel_).result);
  tracer_.SetPosition(pos);
  StepResult r = StepFrom(tracer_, 'b', &sentinel_);
  EXPECT_TRUE(r.result);
  EXPECT_EQ(r.structure, 7);

  tracer_.Reset("");
  EXPECT_TRUE(StepFrom(tracer_, 'x', &sentinel_).result);
  tracer_.Reset("");
  TTracePos root;
  tracer_.GetPosition(root);
  EXPECT_EQ(root.CurNode, nullptr);

  // A prefix on the path: the next step continues it, whether or not a key ends there.
  tracer_.Reset("abc");
  r = StepFrom(tracer_, 'd', &sentinel_);
  EXPECT_TRUE(r.result);
  EXPECT_EQ(r.structure, 9);
  // A stored key with no longer key: every step fails.
  tracer_.Reset("x");
  EXPECT_FALSE(StepFrom(tracer_, 'a', &sentinel_).result);
  EXPECT_FALSE(StepFrom(tracer_, 'x', &sentinel_).result);
}

TEST_F(TracerTest, ResetToAbsentPathFailsEveryStep) {
  for (const char* prefix : {"q", "qx", "abz", "abzz"}) {
    tracer_.Reset(prefix);
    EXPECT_FALSE(StepFrom(tracer_, 'a', &sentinel_).result) << prefix;
    EXPECT_FALSE(StepFrom(tracer_, 'x', &sentinel_).result) << prefix;
    TTracePos pos;
    tracer_.GetPosition(pos);
    tracer_.SetPosition(pos);
    EXPECT_FALSE(StepFrom(tracer_, 'x', &sentinel_).result) << prefix;
  }
}

TEST(TracerEmptyTest, EmptyStoreAndSideBySideTracers) {
  TDList list(nullptr);
  TTracer a(&list);
  int sentinel = 0;
  EXPECT_FALSE(StepFrom(a, 'a', &sentinel).result);
  a.Reset("abc");
  EXPECT_FALSE(StepFrom(a, 'a', &sentinel).result);

  // Tracers survive Add, and leave the store's enumeration alone.
  list.Add("k", 1, nullptr);
  list.Add("m", 2, nullptr);
  list.SetRange("", 0, 0);
  ASSERT_TRUE(list.First());
  a.Reset("");
  TTracer b(&list);
  EXPECT_TRUE(StepFrom(a, 'm', &sentinel).result);
  EXPECT_TRUE(StepFrom(b, 'k', &sentinel).result);
  list.Add("mn", 3, nullptr);
  StepResult r = StepFrom(a, 'n', &sentinel);
  EXPECT_TRUE(r.result);
  EXPECT_EQ(r.structure, 3);
  std::string key;
  ASSERT_TRUE(list.GetKey(key));
  EXPECT_EQ(key, "k");
  ASSERT_TRUE(list.Next());
  list.GetKey(key);
  EXPECT_EQ(key, "m");
}

TEST(TracerEmptyTest, HighCharactersAreUnsigned) {
  TDList list(nullptr);
  const std::string key{static_cast<char>(0xFF), static_cast<char>(0x80)};
  list.Add(key, 5, nullptr);
  TTracer t(&list);
  int sentinel = 0;
  EXPECT_TRUE(StepFrom(t, key[0], &sentinel).result);
  StepResult r = StepFrom(t, key[1], &sentinel);
  EXPECT_TRUE(r.used);
  EXPECT_EQ(r.structure, 5);
}

}  // namespace
