// TDList: entries, pruning and disposal.
#include "dlist.h"

TDList::TDList(TComponent* a_owner)
    : TComponent(a_owner),
      Separator('_'),
      FRoot(nullptr),
      FCurNode(nullptr),
      FSavedNode(nullptr),
      FCurChar(0),
      FSavedChar(0),
      FDepth(0),
      FPrefixLen(0),
      FMinLevel(0),
      FMaxLevel(0),
      FLevel(0),
      FAtSeparator(0) {
  SetRange({}, 0, 0);
}

TDList::~TDList() {
  // Each Clear that a handler interrupts has already given up the pointer concerned, so the
  // loop makes progress and every entry reaches the handler once.
  while (FRoot != nullptr) {
    try {
      Clear();
    } catch (...) {
    }
  }
}

void TDList::InitNode(TDListNode* node) {
  for (TDListSlot& slot : node->Slots) {
    slot.Used = false;
    slot.Structure = 0;
    slot.Properties = nullptr;
    slot.Child = nullptr;
  }
}

TDListNode* TDList::NewNode(TDListNode* Parent, uint8_t ParentChar) {
  // The pool's nodes come zeroed, as InitNode leaves the slots.
  TDListNode* node = nodes_.Take();
  node->Parent = Parent;
  node->ParentChar = ParentChar;
  return node;
}

void TDList::DisposeSlot(TDListSlot& slot) {
  // An entry without data fires no event. Used and Structure are left to the caller.
  if (slot.Properties == nullptr) return;
  // The slot keeps its data while the handler runs and gives it up however the handler ends.
  struct GiveUp {
    TDListSlot& slot;
    ~GiveUp() { slot.Properties = nullptr; }
  } give_up{slot};
  if (OnDisposeStructure) OnDisposeStructure(this, slot.Structure, slot.Properties);
}

// The last character picks a slot and needs no node of its own: "abc" takes the root, the node
// under 'a' and the node under 'b', and the result is slot 'c' of that last node. With an empty
// Key, last would wrap around.
TDListSlot& TDList::MakePath(std::string_view Key) {
  // The nodes made here form one chain hanging from *first; should a later one fail to
  // allocate, the chain is freed again and the tree is as it was.
  const size_t last = Key.size() - 1;
  TDListNode** first = nullptr;
  size_t first_depth = 0;
  TDListNode* node = FRoot;
  try {
    if (FRoot == nullptr) {
      FRoot = NewNode(nullptr, 0);
      first = &FRoot;
    }
    node = FRoot;
    for (size_t i = 0; i < last; ++i) {
      const uint8_t c = static_cast<uint8_t>(Key[i]);
      TDListSlot& slot = node->Slots[c];
      if (slot.Child == nullptr) {
        slot.Child = NewNode(node, c);
        if (first == nullptr) {
          first = &slot.Child;
          // Index of the key character that leads from the first new node to the second. For
          // "abcd" with the root and the 'a' node present, the 'b' node is made at i = 1, and the
          // clean-up goes on through slot Key[2], 'c'.
          first_depth = i + 1;
        }
      }
      node = slot.Child;
    }
  } catch (...) {
    if (first != nullptr) {
      TDListNode* chain = *first;
      *first = nullptr;
      for (size_t depth = first_depth; chain != nullptr; ++depth) {
        TDListNode* next =
            depth < last ? chain->Slots[static_cast<uint8_t>(Key[depth])].Child : nullptr;
        nodes_.Give(chain);
        chain = next;
      }
      if (FRoot == nullptr) nodes_.Release();
    }
    throw;
  }
  return node->Slots[static_cast<uint8_t>(Key[last])];
}

// For "abc" an empty store needs 3 nodes; with the root and the 'a' node there, present ends at 2
// and one is left to make.
int64_t TDList::NodesToAdd(std::string_view Key) const {
  if (Key.empty()) return 0;
  const int64_t needed = static_cast<int64_t>(Key.size());  // the root, then one per character
  const TDListNode* node = FRoot;
  int64_t present = 0;
  for (size_t i = 0; node != nullptr; ++i) {
    ++present;
    // The last character's Child belongs to longer keys, so the walk stops before following it.
    if (i + 1 == Key.size()) break;
    node = node->Slots[static_cast<uint8_t>(Key[i])].Child;
  }
  return needed - present;
}

void TDList::StoreEntry(TDListSlot& slot, int32_t Structure, void* Properties) {
  struct StoreNew {
    TDListSlot& slot;
    int32_t structure;
    void* properties;
    // Storing in the destructor puts it after the handler, whether that returns or throws, so the
    // handler still finds the old entry.
    ~StoreNew() {
      slot.Used = true;
      slot.Structure = structure;
      slot.Properties = properties;
    }
  } store{slot, Structure, Properties};
  if (slot.Properties != nullptr && OnDisposeStructure) {
    OnDisposeStructure(this, slot.Structure, slot.Properties);
  }
}

void TDList::Add(std::string_view Key, int32_t Structure, void* Properties) {
  if (Key.empty()) return;
  StoreEntry(MakePath(Key), Structure, Properties);
}

// The last slot is not examined: with "abc" stored, "abx" still yields the node under 'b', with
// LastChar 'x'. FindEntryNode adds the test of Used.
TDListNode* TDList::FindSlotNode(std::string_view Key, uint8_t& LastChar) const {
  LastChar = 0;
  if (Key.empty()) return nullptr;
  TDListNode* node = FRoot;
  const size_t last = Key.size() - 1;
  for (size_t i = 0; i < last && node != nullptr; ++i) {
    node = node->Slots[static_cast<uint8_t>(Key[i])].Child;
  }
  if (node == nullptr) return nullptr;
  LastChar = static_cast<uint8_t>(Key[last]);
  return node;
}

TDListNode* TDList::FindEntryNode(std::string_view Key, uint8_t& LastChar) const {
  uint8_t c;
  TDListNode* node = FindSlotNode(Key, c);
  LastChar = 0;
  if (node == nullptr || !node->Slots[c].Used) return nullptr;
  LastChar = c;
  return node;
}

bool TDList::Find(std::string_view Key, int32_t& Structure, void*& Properties) const {
  uint8_t c;
  TDListNode* node = FindEntryNode(Key, c);
  if (node == nullptr) return false;
  Structure = node->Slots[c].Structure;
  Properties = node->Slots[c].Properties;
  return true;
}

namespace {

bool NodeIsEmpty(const TDListNode* node) {
  for (const TDListSlot& slot : node->Slots) {
    if (slot.Used || slot.Child != nullptr) return false;
  }
  return true;
}

}  // namespace

void TDList::Delete(std::string_view Key) {
  uint8_t c;
  TDListNode* node = FindSlotNode(Key, c);
  if (node == nullptr) return;
  TDListSlot& slot = node->Slots[c];
  slot.Used = false;
  DisposeSlot(slot);
  slot.Structure = 0;
  // The path has Key.size() nodes, root included, which bounds the climb: removing a lone "abc"
  // frees the 'b' node, the 'a' node and the root. The climb ends at the first node that still
  // serves another key.
  for (size_t i = 0; i < Key.size() && NodeIsEmpty(node); ++i) {
    if (FCurNode == node) FCurNode = nullptr;
    TDListNode* parent = node->Parent;
    if (parent == nullptr) {
      FRoot = nullptr;
      nodes_.Release();
      return;
    }
    // Without this the parent would still count as non-empty and the pruning would stop.
    parent->Slots[node->ParentChar].Child = nullptr;
    nodes_.Give(node);
    node = parent;
  }
}

void TDList::FreeNode(TDListNode*& node) {
  if (node == nullptr) return;
  // Post-order walk through the Parent links, so deep keys need no recursion. Each node's
  // subtree is finished (and unlinked) before the slot's own data is disposed.
  TDListNode* const top = node;
  TDListNode* at = top;
  unsigned c = 0;
  for (;;) {
    while (c < 256) {
      TDListSlot& slot = at->Slots[c];
      if (slot.Child != nullptr) {
        at = slot.Child;
        c = 0;
        continue;
      }
      DisposeSlot(slot);
      ++c;
    }
    if (FCurNode == at) FCurNode = nullptr;
    if (at == top) break;
    TDListNode* parent = at->Parent;
    c = at->ParentChar;
    parent->Slots[c].Child = nullptr;
    nodes_.Give(at);
    at = parent;
    // The descent passed this slot by without disposing its data, so that is done here. Its Child
    // is already unlinked, so a handler that throws leaves no pointer to the freed node.
    DisposeSlot(at->Slots[c]);
    ++c;
  }
  // The top node goes last, so a handler that throws earlier leaves the caller's pointer valid for
  // another Clear.
  nodes_.Give(top);
  node = nullptr;
}

void TDList::Clear() {
  FreeNode(FRoot);
  nodes_.Release();
}

int64_t DListNodeCount(const TDList& list) {
  int64_t count = 0;
  const TDListNode* node = list.FRoot;
  if (node == nullptr) return 0;
  const TDListNode* const top = node;
  unsigned c = 0;
  ++count;
  for (;;) {
    while (c < 256) {
      const TDListNode* child = node->Slots[c].Child;
      if (child != nullptr) {
        ++count;
        node = child;
        c = 0;
        continue;
      }
      ++c;
    }
    if (node == top) break;
    // ParentChar 255 gives 256 in unsigned arithmetic, which ends the slot loop and lets the climb
    // go on; a byte would wrap to 0 and the walk would repeat.
    c = node->ParentChar + 1u;
    node = node->Parent;
  }
  return count;
}
