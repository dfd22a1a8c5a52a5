// TDList: the file form (SaveToFile, LoadFromFile).
#include <cerrno>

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

}  // namespace

void TDList::SaveToFile(const std::string& FileName, int32_t Format) {
  SafeWrite out(FileName, SafeWrite::kKeepBackup);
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
  if (watch.TakeFailed() || !ok) throw EInOutError("write", FileName, ok ? EFBIG : error);
  out.Commit();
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

  std::string key;
  for (;;) {
    int32_t length;
    int32_t structure;
    bool atEnd = false;
    if (!ReadInt32OrEnd(h, length, atEnd)) return atEnd;
    if (!ReadBounded(h, length, key) || !ReadInt32(h, structure)) return false;
    void* properties = nullptr;
    if (OnLoadStructure) OnLoadStructure(this, structure, properties, h, format);
    const bool damaged = watch.TakeFailed();
    if (damaged || key.empty()) {
      // Data the store does not keep goes back to its owner.
      if (properties != nullptr && OnDisposeStructure) {
        OnDisposeStructure(this, structure, properties);
      }
      if (damaged) return false;
      continue;
    }
    Add(key, structure, properties);
  }
}
