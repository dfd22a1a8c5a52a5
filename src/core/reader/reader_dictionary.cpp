// TReader: the dictionary of symbols and keywords.
#include <memory>
#include <vector>

#include "dlist.h"
#include "text.h"
#include "tokenizer.h"

namespace {

// The 29 signs, in the order RegisterSigns registers them.
constexpr std::string_view kSigns = "!@#$%^&*()+|-=\\[]{};':\",./<>?";
static_assert(kSigns.size() == 29);

TSymProperties* RecordOf(void* Properties) { return static_cast<TSymProperties*>(Properties); }

}  // namespace

std::string TReader::FoldKey(std::string_view S) const {
  return FCaseSensitivity ? std::string(S) : AnsiLowerCase(S);
}

void TReader::AddEntry(const std::string& Key, int32_t Structure, void* Properties,
                       TSymbolKind Kind) {
  FSymbolCharsValid = false;
  auto record = std::make_unique<TSymProperties>(TSymProperties{Key, Kind, Properties});
  try {
    FList->Add(Key, Structure, record.get());
  } catch (...) {
    // The store keeps the new entry even when disposing the old one threw; only a record that
    // never made it into the store is ours to free.
    int32_t s = 0;
    void* held = nullptr;
    if (FList->Find(Key, s, held) && held == record.get()) record.release();
    throw;
  }
  record.release();
}

void TReader::DeleteEntry(std::string_view Key) {
  FSymbolCharsValid = false;
  FList->Delete(Key);
}

void TReader::RegisterChar(char C) {
  if (C == OrWildCard || C == AndWildCard) return;
  AddEntry(std::string(1, C), 0, nullptr, skSymbol);
}

void TReader::RegisterEntry(std::string_view Word, int32_t Structure, void* Properties,
                            TSymbolKind Kind) {
  if (Word.empty() || Word.find('\0') != std::string_view::npos) return;
  const std::string key = FoldKey(Word);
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

void TReader::RegisterWord(std::string_view Word, int32_t Structure, void* Properties) {
  RegisterEntry(Word, Structure, Properties, skSymbol);
}

void TReader::RegisterKeyword(std::string_view Word, int32_t Structure, void* Properties) {
  RegisterEntry(Word, Structure, Properties, skKeyword);
}

void TReader::RegisterSigns() {
  ClearSymbols();
  for (char sign : kSigns) RegisterWord(std::string_view(&sign, 1), 0, nullptr);
}

bool TReader::IsSymbol(std::string_view S) const {
  int32_t s = 0;
  void* p = nullptr;
  return FList->Find(FoldKey(S), s, p) && RecordOf(p)->Kind == skSymbol;
}

void TReader::DeleteSymbol(std::string_view S) { DeleteEntry(FoldKey(S)); }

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

void TReader::RebuildSymbolChars() const {
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    int32_t s = 0;
    void* p = nullptr;
    FSymbolChars[b] = FList->Find(std::string_view(&c, 1), s, p) && RecordOf(p)->Kind == skSymbol;
  }
  FSymbolCharsValid = true;
}
