// The variables of a project store by name, for the many lookups of one build.
//
// Find(Name) answers what FindTextCell(Store, "Var~" + AnsiUpperCase(Name)) answers, but looks
// each distinct upper-cased name up in the store only once; later lookups of it, in any letter
// case, are answered from a hash table, most of them from one cache line. So a build costs one
// store lookup per distinct name it meets, whatever the number of variables.
//
// The index keeps the cells (and misses) that it has found, and their texts' places: it is
// valid while the store's "Var~" entries and their texts stay as they are. Make one per build
// (Build Page, Build All), never across a change of the variables.
#ifndef CORVANE_PROJECT_VARIABLE_INDEX_H_
#define CORVANE_PROJECT_VARIABLE_INDEX_H_

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "text_cell.h"

class TDList;

class VariableIndex {
 public:
  // Store is not owned and must outlive the index.
  explicit VariableIndex(const TDList& store);

  VariableIndex(const VariableIndex&) = delete;
  VariableIndex& operator=(const VariableIndex&) = delete;

  // The cell of the variable Name (any case); nullptr when there is none or its entry has no
  // text cell.
  const TextCell* Find(std::string_view name) { return Lookup(name).cell; }

  // The same, with a view of the cell's text (nullptr when there is no cell) that stays in
  // place as long as the index.
  struct Found {
    const TextCell* cell;
    const std::string_view* text;
  };
  Found Lookup(std::string_view name);

 private:
  static constexpr size_t kInlineName = 28;

  struct alignas(64) Slot {
    uint64_t hash;
    Found found;
    uint32_t length;  // of the upper-cased name; 0: an empty slot
    union {
      char inlined[kInlineName];  // names up to kInlineName bytes
      size_t offset;              // longer names: their place in longNames_
    } name;
  };

  // upper_ := Name upper-cased, then at least eight zero bytes; returns its hash.
  uint64_t Upper(std::string_view name);
  const char* NameOf(const Slot& slot) const;
  // Looks up the name in upper_ in the store and keeps the answer in slot `at`.
  Found Add(size_t at, uint64_t hash, size_t length);
  Found Keep(const TextCell* cell);
  void Grow();

  const TDList& store_;
  std::string upper_;
  std::string key_;
  std::string long_names_;              // the upper-cased names too long to be kept in their slots
  std::deque<std::string_view> texts_;  // the texts found, never moved
  std::vector<Slot> slots_;  // open addressing, a power of two in size, at most half full
  size_t count_ = 0;
};

#endif  // CORVANE_PROJECT_VARIABLE_INDEX_H_
