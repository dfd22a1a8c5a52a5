// TDList: the ranged enumeration. The cursor climbs through Parent/ParentChar links and keeps
// the key below the prefix in FSuffix, changed one character per move; it needs no stack.
#include "dlist.h"

void TDList::SetRange(std::string_view Prefix, int32_t MinLevel, int32_t MaxLevel) {
  FPrefix.assign(Prefix);
  FPrefixLen = static_cast<int32_t>(FPrefix.size());
  FMinLevel = MinLevel;
  FMaxLevel = MaxLevel;
  FCurNode = nullptr;
  FSuffix.clear();
}

bool TDList::Qualifies() const {
  if (!FCurNode->Slots[FCurChar].Used) return false;
  const int32_t level = FLevel + FAtSeparator;
  return FMinLevel <= level && level <= FMaxLevel;
}

bool TDList::Offer() {
  if (!OnFilter) return true;
  const TDListSlot& slot = FCurNode->Slots[FCurChar];
  bool enabled = true;
  OnFilter(this, FPrefix + FSuffix, slot.Structure, slot.Properties, enabled);
  return enabled;
}

bool TDList::First() {
  FCurNode = nullptr;
  TDListNode* top = FRoot;
  if (!FPrefix.empty()) {
    uint8_t c;
    TDListNode* holder = FindSlotNode(FPrefix, c);
    top = holder != nullptr ? holder->Slots[c].Child : nullptr;
  }
  if (top == nullptr) return false;
  FCurNode = top;
  FCurChar = 0;
  FSuffix.assign(1, '\0');
  FDepth = FPrefixLen;
  FLevel = 0;
  FAtSeparator = Separator == '\0' ? 1 : 0;
  if (Qualifies() && Offer()) return true;
  return Next();
}

// Puts the cursor back on (FSavedNode, FSavedChar) once the climb has reached the top node,
// rebuilding the suffix, depth and level from the path between the two.
void TDList::RestoreCursor() {
  const TDListNode* const top = FCurNode;
  std::string path;
  for (const TDListNode* node = FSavedNode; node != top; node = node->Parent) {
    path.push_back(static_cast<char>(node->ParentChar));
  }
  FSuffix.assign(path.rbegin(), path.rend());
  FLevel = 0;
  for (char c : FSuffix) {
    if (c == Separator) ++FLevel;
  }
  FSuffix.push_back(static_cast<char>(FSavedChar));
  FDepth = FPrefixLen + static_cast<int32_t>(path.size());
  FCurNode = FSavedNode;
  FCurChar = FSavedChar;
  FAtSeparator = static_cast<char>(FCurChar) == Separator ? 1 : 0;
}

bool TDList::NextEntry() {
  if (FCurNode == nullptr) return false;
  FSavedNode = FCurNode;
  FSavedChar = FCurChar;
  const uint8_t sep = static_cast<uint8_t>(Separator);
  for (;;) {
    // Descend below the cursor slot, unless that would pass a separator above FMaxLevel.
    TDListNode* child = FCurNode->Slots[FCurChar].Child;
    if (child != nullptr && (FLevel < FMaxLevel || FCurChar != sep)) {
      if (FCurChar == sep) ++FLevel;
      FCurNode = child;
      FCurChar = 0;
      FSuffix.push_back('\0');
      ++FDepth;
      FAtSeparator = sep == 0 ? 1 : 0;
      if (Qualifies()) return true;
      continue;
    }
    // Climb out of finished nodes.
    while (FCurChar == 255) {
      if (FDepth == FPrefixLen) {
        RestoreCursor();
        return false;
      }
      FCurChar = FCurNode->ParentChar;
      FCurNode = FCurNode->Parent;
      FSuffix.pop_back();
      --FDepth;
      if (FCurChar == sep) --FLevel;
    }
    // Advance to the next slot.
    ++FCurChar;
    FAtSeparator = FCurChar == sep ? 1 : 0;
    FSuffix.back() = static_cast<char>(FCurChar);
    if (Qualifies()) return true;
  }
}

bool TDList::Next() {
  if (!OnFilter) return NextEntry();
  for (;;) {
    if (!NextEntry()) return false;
    if (Offer()) return true;
  }
}

bool TDList::GetKey(std::string& Key) const {
  if (FCurNode == nullptr) return false;
  Key = FPrefix + FSuffix;
  return true;
}

bool TDList::GetStructure(int32_t& Structure) const {
  if (FCurNode == nullptr) return false;
  Structure = FCurNode->Slots[FCurChar].Structure;
  return true;
}

bool TDList::GetProperties(void*& Properties) const {
  if (FCurNode == nullptr) return false;
  Properties = FCurNode->Slots[FCurChar].Properties;
  return true;
}

bool TDList::ForEach() {
  bool r = First();
  while (r) r = Next();
  return r;
}
