// TReader: the dictionary of symbols and keywords.
#include <memory>
#include <vector>

#include "dlist.h"
#include "reader.h"
#include "text.h"

namespace {

// The 29 signs, in the order RegisterSigns registers them.
constexpr std::string_view kSigns = "!@#$%^&*()+|-=\\[]{};':\",./<>?";
static_assert(kSigns.size() == 29);

TSymProperties* RecordOf(void* Properties) { return static_cast<TSymProperties*>(Properties); }

}  // namespace

std::string TReader::FoldKey(std::string_view s) const {
  return case_sensitivity_ ? std::string(s) : AnsiLowerCase(s);
}

void TReader::AddEntry(const std::string& Key, int32_t Structure, void* Properties,
                       TSymbolKind Kind) {
  RulesChange change(*this);
  auto record = std::make_unique<TSymProperties>(TSymProperties{Key, Kind, Properties});
  try {
    FList->Add(Key, Structure, record.get());
  } catch (...) {
    // The store keeps the new entry even when disposing the old one threw; only a record that
    // never made it into the store is ours to free.
    int32_t s = 0;
    void* held = nullptr;
    if (FList->Find(Key, s, held) && held == record.get()) static_cast<void>(record.release());
    throw;
  }
  static_cast<void>(record.release());  // the store owns it now
}

void TReader::DeleteEntry(std::string_view Key) {
  RulesChange change(*this);
  FList->Delete(Key);
}

void TReader::RegisterChar(char C) {
  if (C == OrWildCard || C == AndWildCard) return;
  AddEntry(std::string(1, C), 0, nullptr, skSymbol);
}

void TReader::RegisterEntry(std::string_view word, int32_t Structure, void* Properties,
                            TSymbolKind Kind) {
  if (word.empty() || word.find('\0') != std::string_view::npos) return;
  const std::string key = FoldKey(word);
  if (Kind == skSymbol && key.size() > 1) {
    for (char c : key) {
      int32_t s = 0;
      void* p = nullptr;
      if (!(FList->Find(std::string_view(&c, 1), s, p) && RecordOf(p)->Kind == skSymbol))
        RegisterChar(c);
    }
  }
  AddEntry(key, Structure, Properties, Kind);
}

void TReader::RegisterWord(std::string_view word, int32_t Structure, void* Properties) {
  RegisterEntry(word, Structure, Properties, skSymbol);
}

void TReader::RegisterKeyword(std::string_view word, int32_t Structure, void* Properties) {
  RegisterEntry(word, Structure, Properties, skKeyword);
}

void TReader::RegisterSigns() {
  ClearSymbols();
  for (char sign : kSigns) RegisterWord(std::string_view(&sign, 1), 0, nullptr);
}

bool TReader::IsSymbol(std::string_view s) const {
  int32_t structure = 0;
  void* p = nullptr;
  return FList->Find(FoldKey(s), structure, p) && RecordOf(p)->Kind == skSymbol;
}

void TReader::DeleteSymbol(std::string_view s) { DeleteEntry(FoldKey(s)); }

void TReader::RemoveKind(TSymbolKind Kind) {
  // Gathered first, so the dictionary does not change while it is enumerated.
  std::vector<std::string> keys;
  for (bool more = FList->First(); more; more = FList->Next()) {
    void* p = nullptr;
    std::string key;
    if (FList->GetProperties(p) && RecordOf(p)->Kind == Kind && FList->GetKey(key))
      keys.push_back(std::move(key));
  }
  for (const std::string& key : keys) DeleteEntry(key);
}

void TReader::ClearKeywords() { RemoveKind(skKeyword); }

void TReader::ClearSymbols() { RemoveKind(skSymbol); }

void TReader::DisposeSymbol(TObject* /*Sender*/, int32_t Structure, void* Properties) {
  std::unique_ptr<TSymProperties> record(RecordOf(Properties));
  if (record->Properties != nullptr && OnDisposeProperties)
    OnDisposeProperties(this, Structure, record->Properties);
}

void TReader::RebuildScanTables() const {
  ScanTableSet& t = tables_;
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    int32_t s = 0;
    void* p = nullptr;
    t.symbol_chars[b] = FList->Find(std::string_view(&c, 1), s, p) && RecordOf(p)->Kind == skSymbol;
  }
  bool high_symbols = false;
  for (int b = 0x80; b < 256; ++b) high_symbols = high_symbols || t.symbol_chars[b];

  // What the first step of a token finds at the root: nothing, or an entry and whether longer
  // keys go on from it.
  TTracer tracer(FList);
  struct RootSlot {
    bool stepped = false;
    bool Used = false;
    int32_t Structure = 0;
    void* Properties = nullptr;
    bool longer = false;
  };
  auto root_slot = [&](uint8_t key) {
    RootSlot slot;
    tracer.Reset(std::string_view());
    slot.stepped = tracer.Step(static_cast<char>(key), slot.Used, slot.Structure, slot.Properties);
    if (!slot.stepped) return slot;
    TTracePos at;
    tracer.GetPosition(at);
    for (int next = 0; next < 256 && !slot.longer; ++next) {
      bool used = false;
      int32_t s = 0;
      void* p = nullptr;
      tracer.SetPosition(at);
      slot.longer = tracer.Step(static_cast<char>(next), used, s, p);
    }
    return slot;
  };
  t.high_keys_at_root = false;
  for (int b = 0x80; b < 256 && !t.high_keys_at_root; ++b)
    t.high_keys_at_root = root_slot(b).stepped;

  const bool fold = !case_sensitivity_;
  for (int b = 0; b < 256; ++b) {
    uint8_t classes = FDelimiters[b] ? kDelimiterClass : 0;
    t.lone_structure[b] = 0;
    t.lone_properties[b] = nullptr;
    if (b < 0x80 || !fold) {
      // The key byte is known from the byte alone: ASCII folds by itself.
      const uint8_t key = fold && b >= 'A' && b <= 'Z' ? b + 32 : b;
      const RootSlot slot = root_slot(key);
      if (t.symbol_chars[key]) {
        classes |= kSymbolClass;
        if (!slot.longer) {
          classes |= kLoneSymbolClass;
          t.lone_structure[b] = slot.Structure;
          t.lone_properties[b] = RecordOf(slot.Properties)->Properties;
        }
      } else if (!slot.stepped) {
        classes |= kLoneWordClass;
      }
    } else if (high_symbols) {
      classes |= kFoldedClass;
    } else if (!t.high_keys_at_root) {
      // Folding keeps a byte above 127 above 127: no symbol character, and no key begins with
      // its key byte.
      classes |= kLoneWordClass;
    }
    t.char_classes[b] = classes;
  }
  tables_valid_ = true;
}
