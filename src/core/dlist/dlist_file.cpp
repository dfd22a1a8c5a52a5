// TDList: the file form (SaveToFile, LoadFromFile) and the backup name.
#include <cerrno>
#include <cstring>
#include <string>

#include "dlist.h"
#include "file_names.h"
#include "file_services.h"
#include "file_text.h"

using dlist_internal::AppendInt32;
using dlist_internal::FileWatch;
using dlist_internal::ReadBounded;
using dlist_internal::ReadInt32;
using dlist_internal::ReadInt32OrEnd;

namespace {

constexpr int32_t kInitPos = 4;

[[noreturn]] void ThrowBudgetError(const std::string& FileName) {
  throw ELoadBudgetError("The file \"" + FileName +
                         "\" is damaged: its keys would need more than " +
                         std::to_string(kLoadNodeBudget >> 20) + " MiB of memory.");
}

[[noreturn]] void ThrowSaveError(const std::string& FileName, int Error) {
  std::string message = "Cannot save \"" + FileName + "\"";
  if (Error != 0) message += std::string(": ") + std::strerror(Error);
  throw EFileError(message);
}

}  // namespace

std::string BackupFileName(const std::string& FileName) {
  return ExtractFilePath(FileName) + "Backup of " + ExtractFileName(FileName);
}

void TDList::SaveToFile(const std::string& FileName, int32_t Format) {
  std::string temp;
  errno = 0;
  const int32_t h = FileCreateTemp(FileName, temp);
  if (h < 0) ThrowSaveError(FileName, errno);

  bool ok = true;
  int error = 0;
  try {
    FileWatch watch(h);
    std::string record;
    AppendInt32(record, Format);
    ok = FileWrite(h, record.data(), 4) == 4;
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
    if (watch.TakeFailed()) ok = false;
    if (!ok) error = errno;
    if (ok && !FileSync(h)) {
      ok = false;
      error = errno;
    }
  } catch (...) {
    FileClose(h);
    DeleteFile(temp);
    throw;
  }
  if (!FileClose(h) && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    DeleteFile(temp);
    ThrowSaveError(FileName, error);
  }

  // The new content is safely on disk: move the old file aside, then put the new one in place.
  const std::string backup = BackupFileName(FileName);
  bool moved = false;
  if (FileExists(FileName)) {
    DeleteFile(backup);
    moved = RenameFile(FileName, backup);
  }
  if (!RenameFile(temp, FileName)) {
    error = errno;
    if (moved) RenameFile(backup, FileName);
    DeleteFile(temp);
    ThrowSaveError(FileName, error);
  }
}

bool TDList::LoadFromFile(const std::string& FileName, int32_t MaxFormat) {
  const int32_t h = FileOpen(FileName);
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

  const int64_t maxNodes = kLoadNodeBudget / static_cast<int64_t>(sizeof(TDListNode));
  int64_t added = 0;
  std::string key;
  for (;;) {
    int32_t length;
    int32_t structure;
    bool atEnd = false;
    if (!ReadInt32OrEnd(h, length, atEnd)) return atEnd;
    if (!ReadBounded(h, length, key) || !ReadInt32(h, structure)) return false;
    void* properties = nullptr;
    if (OnLoadStructure) OnLoadStructure(this, structure, properties, h, format);
    // Data the store does not keep goes back to its owner.
    auto giveBack = [&] {
      if (properties != nullptr && OnDisposeStructure) {
        OnDisposeStructure(this, structure, properties);
      }
    };
    const bool damaged = watch.TakeFailed();
    if (damaged || key.empty()) {
      giveBack();
      if (damaged) return false;
      continue;
    }
    const int64_t nodes = NodesToAdd(key);
    if (nodes > maxNodes - added) {
      giveBack();
      ThrowBudgetError(FileName);
    }
    added += nodes;
    TDListSlot* slot;
    try {
      slot = &MakePath(key);
    } catch (...) {
      giveBack();
      throw;
    }
    StoreEntry(*slot, structure, properties);
  }
}
