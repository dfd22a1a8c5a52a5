// TTracer: positions and the reset to a prefix (the step itself is inline in tracer.h).
#include "tracer.h"

#include "dlist.h"

namespace {

// Position of a tracer reset to a prefix that the store holds no path for: a node with no
// slots in use, so every step from it fails. Never written.
const TDListNode kNowhere{};

}  // namespace

TTracer::TTracer(TDList* AList) : FList(AList), FNext(nullptr), FNode(nullptr), FChar(0) {}

void TTracer::ResetTo(std::string_view Prefix) {
  uint8_t c;
  TDListNode* node = FList->FindSlotNode(Prefix, c);
  if (node == nullptr) {
    FNode = const_cast<TDListNode*>(&kNowhere);
    FChar = 0;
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
