// Random operations against a plain reference model (std::map): entries, range walks, tracer
// steps, dispose events and node counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "dlist.h"

namespace {

// What the model keeps for one key. The id equals the int in the cell given to the store, so a
// walk or a dispose event can be matched by value.
struct Value {
  int32_t structure;
  int id;  // 0: no data
};

// Order in which Clear disposes: byte order, a key's extensions before the key itself.
bool DisposeBefore(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  const int c = a.compare(0, n, b, 0, n);
  // Bytes compare as unsigned, so '\xff' sorts last. With no difference in the shared part the
  // longer key goes first: "ab" before "a", and "b" after both.
  if (c != 0) return c < 0;
  return a.size() > b.size();
}

class Model {
 public:
  explicit Model(uint32_t seed) : rng_(seed) {
    list_->Separator = '~';
    // The store's cells are freed here, after their id is recorded, so the event list still holds
    // the ids once the memory is gone.
    list_->OnDisposeStructure = [this](TObject*, int32_t s, void* p) {
      disposed_.push_back({s, *static_cast<int*>(p)});
      delete static_cast<int*>(p);
    };
  }

  void Run(int steps) {
    for (int i = 0; i < steps; ++i) {
      // Out of 100 draws about 45 add, 25 delete, 1 clears, 14 walk and 15 probe; clearing is rare
      // so that the store can grow.
      const int op = Pick(100);
      if (op < 45)
        Add();
      else if (op < 70)
        Delete();
      else if (op < 71)
        Clear();
      else if (op < 85)
        Walk();
      else
        Probe();
      CheckNodes();
      // An ASSERT in Walk leaves only Walk, so the run itself is stopped here.
      if (testing::Test::HasFailure()) return;
    }
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  std::string RandomKey(size_t min_len) {
    // A plain array without a terminator, so its size is 6 and '\0' is drawn as an ordinary key
    // byte.
    static const char kAlphabet[] = {'a', 'b', '~', '\0', '\xff', 'Z'};
    std::string k;
    const size_t len = min_len + static_cast<size_t>(Pick(6));
    for (size_t i = 0; i < len; ++i) k.push_back(kAlphabet[Pick(sizeof kAlphabet)]);
    return k;
  }

  // Mostly keys near existing ones, so prefixes are shared.
  std::string SomeKey() {
    if (!model_.empty() && Pick(3) > 0) {
      auto it = model_.begin();
      std::advance(it, Pick(static_cast<int>(model_.size())));
      std::string k = it->first;
      // Cuts the key to any length from nothing to whole, then up to two bytes follow: "ab~" may
      // become "ab" and then "abZ". The result can also be the stored key itself, or empty.
      if (Pick(2)) k.resize(static_cast<size_t>(Pick(static_cast<int>(k.size()) + 1)));
      return k + RandomKey(0).substr(0, static_cast<size_t>(Pick(3)));
    }
    return RandomKey(0);
  }

  void ExpectDisposed(const std::vector<std::pair<int32_t, int>>& expected) {
    EXPECT_EQ(disposed_, expected);
    disposed_.clear();
  }

  void Add() {
    const std::string k = SomeKey();
    const int32_t s = Pick(5) - 1;
    // One add in four passes null; the others get a fresh id, which tells their cells apart.
    const int id = Pick(4) ? ++next_id_ : 0;
    int* cell = id ? new int(id) : nullptr;
    list_->Add(k, s, cell);
    std::vector<std::pair<int32_t, int>> expected;
    if (k.empty()) {  // ignored: the data stays the caller's
      delete cell;
      return ExpectDisposed(expected);
    }
    auto it = model_.find(k);
    // Replacing a key disposes its old data under its old structure, so both are read before the
    // model is overwritten.
    if (it != model_.end() && it->second.id)
      expected.push_back({it->second.structure, it->second.id});
    model_[k] = {s, id};
    ExpectDisposed(expected);
  }

  void Delete() {
    const std::string k = SomeKey();
    list_->Delete(k);
    std::vector<std::pair<int32_t, int>> expected;
    auto it = model_.find(k);
    if (it != model_.end()) {
      if (it->second.id) expected.push_back({it->second.structure, it->second.id});
      model_.erase(it);
    }
    ExpectDisposed(expected);
    int32_t s;
    void* p;
    EXPECT_FALSE(list_->Find(k, s, p));
  }

  void Clear() {
    std::vector<std::string> keys;
    for (const auto& [k, v] : model_) keys.push_back(k);
    std::sort(keys.begin(), keys.end(), DisposeBefore);
    std::vector<std::pair<int32_t, int>> expected;
    for (const std::string& k : keys) {
      if (model_[k].id) expected.push_back({model_[k].structure, model_[k].id});
    }
    list_->Clear();
    model_.clear();
    ExpectDisposed(expected);
  }

  void Walk() {
    const std::string prefix = Pick(3) ? SomeKey().substr(0, static_cast<size_t>(Pick(4))) : "";
    // The limits run from -1 to 2 and from -1 to 3, so some ranges are inverted, such as 2..0, and
    // must give nothing.
    const int32_t min_level = Pick(4) - 1, max_level = Pick(5) - 1;
    std::vector<std::string> expected, got;
    for (const auto& [k, v] : model_) {
      if (k.size() <= prefix.size() || k.compare(0, prefix.size(), prefix) != 0) continue;
      // A key's level is its count of separators after the prefix: with prefix "a", "a~b~Z" is at
      // level 2. The prefix itself as a key was skipped above.
      const auto level = std::count(k.begin() + static_cast<long>(prefix.size()), k.end(), '~');
      if (min_level <= level && level <= max_level) expected.push_back(k);
    }
    list_->SetRange(prefix, min_level, max_level);
    for (bool more = list_->First(); more; more = list_->Next()) {
      std::string k;
      int32_t s;
      void* p;
      ASSERT_TRUE(list_->GetKey(k) && list_->GetStructure(s) && list_->GetProperties(p));
      const Value& v = model_[k];
      EXPECT_EQ(s, v.structure) << k;
      EXPECT_EQ(p ? *static_cast<int*>(p) : 0, v.id) << k;
      got.push_back(k);
    }
    EXPECT_EQ(got, expected) << "prefix size " << prefix.size() << " " << min_level << ".."
                             << max_level;
  }

  void Probe() {
    const std::string probe = SomeKey() + RandomKey(0);
    TTracer tracer(list_.get());
    for (size_t i = 0; i < probe.size(); ++i) {
      const std::string sofar = probe.substr(0, i + 1);
      // Keys that start with sofar sort together from sofar on, so the first key not below it
      // decides both whether the step succeeds and whether sofar is a key. With only "ab" stored,
      // "a" continues but is no key.
      auto it = model_.lower_bound(sofar);
      const bool continues = it != model_.end() && it->first.compare(0, sofar.size(), sofar) == 0;
      bool used = false;
      // No structure used here is -7, so a step that leaves s unset is noticed.
      int32_t s = -7;
      void* p = nullptr;
      const bool stepped = tracer.Step(probe[i], used, s, p);
      EXPECT_EQ(stepped, continues) << i;
      if (!stepped) break;
      const bool is_key = it->first == sofar;
      EXPECT_EQ(used, is_key);
      EXPECT_EQ(s, is_key ? it->second.structure : 0);
      int32_t fs;
      void* fp;
      EXPECT_EQ(list_->Find(sofar, fs, fp), is_key);
    }
  }

  // One node per distinct proper prefix (the empty one included) of the stored keys.
  void CheckNodes() {
    // "ab" and "ac" share the prefixes "" and "a", which makes two nodes; an empty store has none.
    std::set<std::string> prefixes;
    for (const auto& [k, v] : model_) {
      for (size_t n = 0; n < k.size(); ++n) prefixes.insert(k.substr(0, n));
    }
    EXPECT_EQ(DListNodeCount(*list_), static_cast<int64_t>(prefixes.size()));
  }

  std::mt19937 rng_;
  std::unique_ptr<TDList> list_ = std::make_unique<TDList>(nullptr);
  std::map<std::string, Value> model_;
  std::vector<std::pair<int32_t, int>> disposed_;
  int next_id_ = 0;

 public:
  // Destruction disposes what is left, in the order of Clear.
  ~Model() {
    std::vector<std::string> keys;
    for (const auto& [k, v] : model_) keys.push_back(k);
    std::sort(keys.begin(), keys.end(), DisposeBefore);
    std::vector<std::pair<int32_t, int>> expected;
    for (const std::string& k : keys) {
      if (model_[k].id) expected.push_back({model_[k].structure, model_[k].id});
    }
    disposed_.clear();
    // The list is destroyed explicitly while disposed_ still exists; left to member order,
    // disposed_ would go first and the handler would write into a dead vector.
    list_.reset();
    EXPECT_EQ(disposed_, expected);
  }
};

TEST(ModelTest, RandomOperationsMatchReferenceModel) {
  for (uint32_t seed : {1u, 7u, 2024u}) {
    SCOPED_TRACE(seed);
    // Declared after the trace, so the checks in the model's destructor still report the seed.
    Model model(seed);
    model.Run(2500);
  }
}

}  // namespace
