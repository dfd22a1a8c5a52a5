// TTracer: walks a TDList's trie one character at a time, for scanners that match text against
// the stored keys.
#ifndef CORVANE_DLIST_TRACER_H_
#define CORVANE_DLIST_TRACER_H_

#include <cstdint>
#include <string_view>

#include "dlist.h"

// Saved position of a TTracer.
struct TTracePos {
  TDListNode* CurNode;  // nullptr: before the root
  uint8_t CurChar;
};

// Walks a TDList's trie one character at a time, without touching the store's enumeration.
// Several tracers may walk one store. Positions stay valid across Add; after Delete or Clear of
// the store a tracer must be Reset and saved positions must not be restored.
class TTracer {
 public:
  // Stands before the root of AList, which is not owned and must outlive the tracer.
  explicit TTracer(TDList* AList);
  virtual ~TTracer() = default;

  // Empty Prefix: before the root. Otherwise on the slot of Prefix's last character, so the next
  // Step continues Prefix. When the store holds no path for Prefix, every following Step fails
  // (until the next Reset or SetPosition).
  void Reset(std::string_view Prefix) {
    if (Prefix.empty()) {
      FNode = nullptr;
      FChar = 0;
    } else {
      ResetTo(Prefix);
    }
  }
  void GetPosition(TTracePos& Pos) const;
  void SetPosition(const TTracePos& Pos);

  // True when some stored key goes on with C from here: moves onto that slot and sets Used (a key
  // ends here), Structure (0 when not) and, only when Used, Properties. False: nothing changes.
  // Inline: scanners step once per character.
  bool Step(char C, bool& Used, int32_t& Structure, void*& Properties) {
    FNext = FNode == nullptr ? FList->FRoot : FNode->Slots[FChar].Child;
    if (FNext == nullptr) return false;
    const uint8_t c = static_cast<uint8_t>(C);
    const TDListSlot& slot = FNext->Slots[c];
    if (!slot.Used && slot.Child == nullptr) return false;
    FNode = FNext;
    FChar = c;
    Used = slot.Used;
    Structure = slot.Structure;
    if (slot.Used) Properties = slot.Properties;
    return true;
  }

 private:
  // Reset to a non-empty Prefix.
  void ResetTo(std::string_view Prefix);

  TDList* FList;
  TDListNode* FNext;
  TDListNode* FNode;
  uint8_t FChar;
};

#endif  // CORVANE_DLIST_TRACER_H_
