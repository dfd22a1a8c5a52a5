// Keyed store: TDList maps byte-string keys to entries in a character tree (trie).
//
// An entry is a Structure tag chosen by the caller and a Properties pointer to caller-owned data
// that the store never reads, allocates or frees. Keys are compared byte by byte as unsigned
// characters (every value 0..255 allowed); the empty key is never stored. Each node holds a full
// table of 256 slots, so Add, Find and Delete cost one step per character of the key.
//
// Invariants after every completed operation:
//  - a slot whose Used is false has Structure 0 and Properties nullptr;
//  - every node but the root is the Child of exactly one slot (its Parent's slot ParentChar);
//  - every node holds a slot that is Used or has a Child, so FRoot exists exactly when the store
//    holds an entry;
//  - a Properties pointer handed to OnDisposeStructure is no longer held by any slot.
//
// Whenever an entry gives up non-null data (replaced, deleted, cleared, the store destroyed) the
// data is handed to OnDisposeStructure, when bound, and forgotten. Events fire synchronously and
// only when bound; their Sender is the store.
//
// This header also declares the text helpers WriteString / ReadString, and brings in the cursor
// TTracer (tracer.h).
#ifndef CORVANE_DLIST_DLIST_H_
#define CORVANE_DLIST_DLIST_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "component.h"
#include "file_errors.h"  // FileError, raised by SaveToFile
#include "file_names.h"   // BackupFileName
#include "node_pool.h"

struct TDListNode;

// One slot of a node, indexed by character code.
struct TDListSlot {
  bool Used;          // a key ends at this slot
  int32_t Structure;  // the entry's tag; 0 when unused
  void* Properties;   // the entry's data; nullptr when unused or without data
  TDListNode* Child;  // node of the next character of every longer key; nullptr if none
};

// A trie node: one heap block with all 256 slots.
struct TDListNode {
  TDListNode* Parent;  // nullptr for the root
  uint8_t ParentChar;  // slot of Parent whose Child is this node; 0 for the root
  TDListSlot Slots[256];
};

// Action of OnFileHeader.
enum THeaderAction : uint8_t { haLoad = 0, haSave = 1 };

using TDisposeStructure = std::function<void(TObject* Sender, int32_t Structure, void* Properties)>;
using TFileHeader = std::function<void(TObject* Sender, int32_t H, THeaderAction Action,
                                       int32_t Format, int32_t InitPos)>;
using TSaveStructure = std::function<void(TObject* Sender, int32_t Structure, void* Properties,
                                          int32_t H, int32_t Format)>;
using TLoadStructure = std::function<void(TObject* Sender, int32_t Structure, void*& Properties,
                                          int32_t H, int32_t Format)>;
using TFilter = std::function<void(TObject* Sender, const std::string& Str, int32_t Structure,
                                   void* Properties, bool& Enabled)>;
// Declared for form descriptions; the store never fires it.
using TDeleteFilter = std::function<void(TObject* Sender, const std::string& Str, int32_t Structure,
                                         void* Properties, bool& CanDelete)>;

// The memory one LoadFromFile may spend on new nodes. A key costs up to one node (about 6 KB)
// per byte, so a file can ask for far more than it holds (a 1 MB key, 6 GB), while a project
// the machine can hold loads whole: the budget is half the machine's memory, at least 2 GiB,
// and at most three quarters of the process's address-space or data limit where one is set.
int64_t LoadNodeBudget();
// Replaces the budget (Bytes > 0) or returns to the machine's (0); for tests.
void SetLoadNodeBudget(int64_t bytes);

// A load refused as damaged: its keys would need more nodes than LoadNodeBudget allows. The
// message names the file.
class LoadBudgetError : public FileError {
 public:
  using FileError::FileError;
};

class TDList : public TComponent {
 public:
  // Empty store, Separator '_', range: empty prefix, levels 0 to 0, no enumeration.
  explicit TDList(TComponent* a_owner);
  // Disposes every entry with data (in the order of Clear) and frees every node, then leaves the
  // owner. A destructor cannot pass an exception on: should the dispose handler throw, the
  // exception is dropped and the remaining entries are still handed to the handler.
  ~TDList() override;

  // --- Entries -----------------------------------------------------------------------------

  // Stores the entry under Key, replacing any entry there. Old non-null data goes to
  // OnDisposeStructure first (even when it equals the new pointer), with the old entry still in
  // place; the new entry is stored whether or not the handler throws. The empty key is ignored.
  // When a node cannot be allocated, std::bad_alloc passes on and the store is as it was.
  void Add(std::string_view Key, int32_t Structure, void* Properties);

  // True with the entry of Key in the outputs; false (outputs untouched) when Key holds none.
  bool Find(std::string_view Key, int32_t& Structure, void*& Properties) const;

  // Removes the entry of Key, if any (its non-null data going to OnDisposeStructure), then frees
  // the nodes left empty, up to and including the root. Clears the enumeration cursor when it
  // frees the cursor's node. If the handler throws, the entry is already gone (Used false,
  // Properties nullptr); the reset of Structure and the pruning are left undone.
  void Delete(std::string_view Key);

  // Removes every entry and frees every node. Dispose order: byte order of the keys, except that
  // a slot's longer keys are disposed before the slot's own entry ("ab", "a", "b"). If the
  // handler throws, Clear stops there: finished subtrees are freed, the rest stays in place, and
  // a later Clear goes on from there.
  void Clear();

  // --- Ranged enumeration --------------------------------------------------------------------
  // The range is a key prefix and a window of levels; the level of a key is the number of
  // Separator characters after the prefix, its last character included. Entries come in byte
  // order (a key before its extensions); a key equal to the prefix is never in the range. One
  // cursor per store: an OnFilter handler must not start another walk of the same store.

  // Sets the range and ends any enumeration.
  void SetRange(std::string_view Prefix, int32_t MinLevel, int32_t MaxLevel);
  // First entry of the range that OnFilter accepts; false when there is none.
  bool First();
  // Following entry that OnFilter accepts; false when there is none or no enumeration runs.
  // After false the cursor stays where the failed step began.
  bool Next();
  // The cursor's full key, Structure, Properties; false (output untouched) when no enumeration
  // is in progress.
  bool GetKey(std::string& Key) const;
  bool GetStructure(int32_t& Structure) const;
  bool GetProperties(void*& Properties) const;
  // First, then Next while it returns true; for the sake of OnFilter. Always false.
  bool ForEach();

  // --- File form -----------------------------------------------------------------------------
  // Layout: Format (int32 LE); the OnFileHeader handler's bytes; then per entry of the current
  // range: key length (int32 LE), key bytes, Structure (int32 LE), the OnSaveStructure
  // handler's bytes. No count, no end marker.

  // Writes the current range (through First/Next, so OnFilter applies; an enumeration in
  // progress ends) to FileName through SafeWrite (safe_write.h) with a backup: an existing file
  // becomes BackupFileName(FileName), replacing the older backup, and the new file takes its
  // name whole. On failure (cannot create, write, sync, back up or rename) no temporary file
  // stays, FileName and its backup are as they were, and an FileError naming the file and the
  // reason is thrown. An exception from a handler passes on after the same clean-up. An entry
  // that OnFilter deletes is not written.
  void SaveToFile(const std::string& file_name, int32_t Format);

  // Adds the records of FileName to the store (which is not cleared first; a record replaces an
  // entry of the same key). Nothing happens when the file cannot be opened, is shorter than 4
  // bytes (no complete format number: refused, no event) or has a format above MaxFormat.
  // Records end at the end of the file; fewer than 4 bytes after the last whole record (no
  // complete key length) end them too and are no damage. A key length of 0 or less is an empty
  // key: the record's Structure and data are read, and the record is not kept. A damaged file
  // ends the load early and the record in question is dropped: a key length or a ReadString
  // length that runs past the end of the file, a Structure cut off, or a read error. No length
  // read from the file allocates more than the file holds. Data that OnLoadStructure returned
  // for a record that is not kept (dropped, or one with an empty key) goes to
  // OnDisposeStructure. Only a regular file is read (FileOpen). The nodes a load adds are
  // bounded by kLoadNodeBudget, checked before a record's nodes are made: a record whose key
  // would pass it is dropped and LoadBudgetError is thrown. The file is closed on every path;
  // a handler's exception (or std::bad_alloc) passes on with the records read so far in the
  // store and the store whole.
  // Returns false when the load ended early at a damaged record; true when every record up to
  // the end of the file was read, and for a file that yields no data.
  bool LoadFromFile(const std::string& file_name, int32_t MaxFormat);

  // --- Published members -----------------------------------------------------------------------
  char Separator;
  TDisposeStructure OnDisposeStructure;
  TFileHeader OnFileHeader;
  TSaveStructure OnSaveStructure;
  TLoadStructure OnLoadStructure;
  TFilter OnFilter;
  TDeleteFilter OnDeleteFilter;

 private:
  friend class TTracer;
  friend int64_t DListNodeCount(const TDList& list);

  TDListNode* NewNode(TDListNode* Parent, uint8_t ParentChar);
  // The slot of Key's last character (Key not empty), making the nodes on its path. Should an
  // allocation fail, the nodes it made are freed again before the exception passes on.
  TDListSlot& MakePath(std::string_view Key);
  // The number of nodes MakePath(Key) would make.
  int64_t NodesToAdd(std::string_view Key) const;
  // Stores the entry in Slot as Add does.
  void StoreEntry(TDListSlot& slot, int32_t Structure, void* Properties);
  static void InitNode(TDListNode* node);
  // Node whose slot LastChar holds the entry of Key; nullptr (LastChar 0) when none.
  TDListNode* FindEntryNode(std::string_view Key, uint8_t& LastChar) const;
  // Node whose slot LastChar ends the path of Key, entry or not; nullptr (LastChar 0) for the
  // empty key or a broken path.
  TDListNode* FindSlotNode(std::string_view Key, uint8_t& LastChar) const;
  // Frees the subtree from Node (disposing its data) and sets Node to nullptr.
  void FreeNode(TDListNode*& node);
  void DisposeSlot(TDListSlot& slot);
  bool NextEntry();
  bool Qualifies() const;
  bool Offer();
  void RestoreCursor();

  TDListNode* FRoot;
  TDListNode* FCurNode;
  TDListNode* FSavedNode;
  uint8_t FCurChar;
  uint8_t FSavedChar;
  int32_t FDepth;
  int32_t FPrefixLen;
  int32_t FMinLevel;
  int32_t FMaxLevel;
  int32_t FLevel;
  int32_t FAtSeparator;
  std::string FSuffix;
  std::string FPrefix;
  // Where the nodes live; all of it is returned once the store holds no node.
  NodePool nodes_;
};

// Number of nodes the store holds (walks the tree). For diagnostics: memory is this times
// sizeof(TDListNode).
int64_t DListNodeCount(const TDList& list);

// Writes S as a text: its length (int32 LE), then its bytes. Returns false when a write failed.
// A text too long for a 32-bit length writes nothing and returns false; a SaveToFile running on
// the same handle then fails too.
bool WriteString(int32_t H, std::string_view s);

// Reads a text (int32 LE length L, then L bytes) into S, replacing what it held. Returns true
// when the whole text arrived; an L of 0 or less is the empty text. An L that runs past the end
// of the file reads nothing more and leaves S empty; fewer bytes than L (a read error) leave S
// with those that arrived. Never allocates more than the file holds. A failure during
// LoadFromFile on the same handle also ends that load and drops the record being read.
bool ReadString(int32_t H, std::string& s);

// The cursor over the store comes with it; it needs the whole TDList, so it comes last.
#include "tracer.h"

#endif  // CORVANE_DLIST_DLIST_H_
