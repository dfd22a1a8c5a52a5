// TDList: the file form (SaveToFile, LoadFromFile).
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "dlist.h"
#include "file_services.h"
#include "file_text.h"
#include "safe_write.h"

using dlist_internal::AppendInt32;
using dlist_internal::FileWatch;
using dlist_internal::ReadBounded;
using dlist_internal::ReadInt32;
using dlist_internal::ReadInt32OrEnd;

namespace {

constexpr int32_t kInitPos = 4;

[[noreturn]] void ThrowBudgetError(const std::string& file_name) {
  throw LoadBudgetError("The file \"" + file_name +
                        "\" is damaged: its keys would need more than " +
                        std::to_string(LoadNodeBudget() >> 20) + " MiB of memory.");
}

int64_t budget_override = 0;

// Half the machine's memory, at least 2 GiB, capped by the process's memory limits.
int64_t MachineNodeBudget() {
  const int64_t pages = sysconf(_SC_PHYS_PAGES);
  const int64_t page_size = sysconf(_SC_PAGESIZE);
  // Halving the page count before multiplying keeps the product small: 2097152 pages of 4096 bytes
  // give 4 GiB. A failed sysconf counts as 0, which leaves the 2 GiB floor.
  int64_t budget =
      std::max(int64_t{2} << 30, pages > 0 && page_size > 0 ? pages / 2 * page_size : 0);
  for (int resource : {RLIMIT_AS, RLIMIT_DATA}) {
    struct rlimit limit {};
    if (getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
      // The limits apply after the floor and can go below it: a limit of 1 GiB gives 768 MiB.
      budget = std::min(budget, static_cast<int64_t>(limit.rlim_cur / 4 * 3));
    }
  }
  return budget;
}

}  // namespace

int64_t LoadNodeBudget() {
  if (budget_override > 0) return budget_override;
  // Worked out on first use and kept, so a process limit changed later has no effect; an override
  // still comes first.
  static const int64_t kMachine = MachineNodeBudget();
  return kMachine;
}

void SetLoadNodeBudget(int64_t bytes) { budget_override = bytes > 0 ? bytes : 0; }

void TDList::SaveToFile(const std::string& file_name, int32_t Format) {
  SafeWrite out(file_name, SafeWrite::kKeepBackup);
  const int32_t h = out.Handle();
  FileWatch watch(h);
  std::string record;
  AppendInt32(record, Format);
  bool ok = FileWrite(h, record.data(), 4) == 4;
  if (ok && OnFileHeader) OnFileHeader(this, h, haSave, Format, kInitPos);
  for (bool more = ok && First(); more; more = Next()) {
    // A filter handler may have deleted the entry it was offered (and freed the cursor's node).
    if (FCurNode == nullptr || !FCurNode->Slots[FCurChar].Used) continue;
    const TDListSlot& slot = FCurNode->Slots[FCurChar];
    const int32_t length = FPrefixLen + static_cast<int32_t>(FSuffix.size());
    record.clear();
    AppendInt32(record, length);
    record += FPrefix;
    record += FSuffix;
    AppendInt32(record, slot.Structure);
    if (FileWrite(h, record.data(), static_cast<int32_t>(record.size())) < 0) {
      ok = false;
      break;
    }
    if (OnSaveStructure) OnSaveStructure(this, slot.Structure, slot.Properties, h, Format);
  }
  // A text that failed on the handle marked the watch; a failed write leaves errno set.
  const int error = errno;
  // If ok still holds, the failure came from the watch, and EFBIG is reported instead of errno.
  // Throwing here skips Commit.
  if (watch.TakeFailed() || !ok) throw EInOutError("write", file_name, ok ? EFBIG : error);
  out.Commit();
}

bool TDList::LoadFromFile(const std::string& file_name, int32_t MaxFormat) {
  const int32_t h = FileOpen(file_name);
  if (h < 0) return true;
  struct Closer {
    int32_t h;
    ~Closer() { FileClose(h); }
  } closer{h};

  int32_t format;
  if (!ReadInt32(h, format) || format > MaxFormat) return true;
  FileWatch watch(h);
  if (OnFileHeader) OnFileHeader(this, h, haLoad, format, kInitPos);
  if (watch.TakeFailed()) return false;

  // With 64-bit pointers a node takes 6160 bytes, so a budget of 2 GiB allows 348617 nodes. Nodes
  // present before the load are not counted.
  const int64_t max_nodes = LoadNodeBudget() / static_cast<int64_t>(sizeof(TDListNode));
  int64_t added = 0;
  std::string key;
  for (;;) {
    int32_t length;
    int32_t structure;
    bool at_end = false;
    // at_end tells a clean end of the records, which returns true, from a failed read, which
    // returns false.
    if (!ReadInt32OrEnd(h, length, at_end)) return at_end;
    if (!ReadBounded(h, length, key) || !ReadInt32(h, structure)) return false;
    void* properties = nullptr;
    if (OnLoadStructure) OnLoadStructure(this, structure, properties, h, format);
    // Data the store does not keep goes back to its owner.
    auto give_back = [&] {
      if (properties != nullptr && OnDisposeStructure) {
        OnDisposeStructure(this, structure, properties);
      }
    };
    const bool damaged = watch.TakeFailed();
    if (damaged || key.empty()) {
      give_back();
      if (damaged) return false;
      // An empty key must not reach MakePath, which indexes Key.size() - 1.
      continue;
    }
    const int64_t nodes = NodesToAdd(key);
    // added never passes max_nodes, so the difference is never negative: with a maximum of 10 and
    // 8 added, a key needing 2 is taken and one needing 3 is refused.
    if (nodes > max_nodes - added) {
      give_back();
      ThrowBudgetError(file_name);
    }
    added += nodes;
    TDListSlot* slot;
    try {
      // This is Add in two steps, so that data goes back only when MakePath fails. Once StoreEntry
      // runs, the store holds the new pointer even if the old data's handler throws, and giving it
      // back then would dispose of data still in use.
      slot = &MakePath(key);
    } catch (...) {
      give_back();
      throw;
    }
    StoreEntry(*slot, structure, properties);
  }
}
