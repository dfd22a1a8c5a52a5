// TTracer: one trie step per character.
#include "dlist.h"

namespace {

// Position of a tracer reset to a prefix that the store holds no path for: a node with no
// slots in use, so every step from it fails. Never written.
const TDListNode kNowhere{};

}  // namespace

TTracer::TTracer(TDList* AList) : FList(AList), FNext(nullptr), FNode(nullptr), FChar(0) {}

void TTracer::Reset(std::string_view Prefix) {
  FChar = 0;
  if (Prefix.empty()) {
    FNode = nullptr;
    return;
  }
  uint8_t c;
  TDListNode* node = FList->FindSlotNode(Prefix, c);
  if (node == nullptr) {
    FNode = const_cast<TDListNode*>(&kNowhere);
    return;
  }
  FNode = node;
  FChar = c;
}

void TTracer::GetPosition(TTracePos& Pos) const {
  Pos.CurNode = FNode;
  Pos.CurChar = FChar;
}

void TTracer::SetPosition(const TTracePos& Pos) {
  FNode = Pos.CurNode;
  FChar = Pos.CurChar;
}

bool TTracer::Step(char C, bool& Used, int32_t& Structure, void*& Properties) {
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
