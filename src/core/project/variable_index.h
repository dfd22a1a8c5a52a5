// The variables of a project store by name, for the many lookups of one build.
//
// Find(Name) answers what FindTextCell(Store, "Var~" + AnsiUpperCase(Name)) answers, but looks
// each distinct upper-cased name up in the store only once; later lookups of it, in any letter
// case, are answered from a hash table. So a build costs one store lookup per distinct name it
// meets, whatever the number of variables.
//
// The index keeps the cells (and misses) that it has found: it is valid while the store's
// "Var~" entries stay as they are. Make one per build (Build Page, Build All), never across a
// change of the variables.
#ifndef CORVANE_PROJECT_VARIABLE_INDEX_H_
#define CORVANE_PROJECT_VARIABLE_INDEX_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text_cell.h"

class TDList;

class TVariableIndex {
 public:
  // Store is not owned and must outlive the index.
  explicit TVariableIndex(const TDList& Store);

  TVariableIndex(const TVariableIndex&) = delete;
  TVariableIndex& operator=(const TVariableIndex&) = delete;

  // The cell of the variable Name (any case); nullptr when there is none or its entry has no
  // text cell.
  const TTextCell* Find(std::string_view Name);

 private:
  struct Slot {
    uint64_t hash;
    size_t offset;              // of the upper-cased name in names_
    size_t length;              // 0: empty slot (the empty name is never kept)
    const TTextCell* cell;
  };

  // key_ := "Var~" + Name upper-cased.
  void MakeKey(std::string_view Name);
  void Grow();

  const TDList& store_;
  std::string key_;
  std::string names_;           // the upper-cased names of the slots, one after another
  std::vector<Slot> slots_;     // open addressing, a power of two in size, at most half full
  size_t count_ = 0;
};

#endif  // CORVANE_PROJECT_VARIABLE_INDEX_H_
