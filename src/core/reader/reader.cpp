// TReader: construction, options and the delimiter table.
#include "reader.h"

#include <algorithm>

#include "dlist.h"

TReader::TReader(TComponent* AOwner)
    : TComponent(AOwner),
      WildCardEnabled(false),
      OrWildCard('~'),
      AndWildCard('`'),
      ScientificNumber(true),
      FNumericFormat(nfPeriod),
      FCaseSensitivity(false),
      FDelimiters{},
      FDecimalChar('.'),
      FList(nullptr) {
  FList = new TDList(this);
  FList->Separator = '\0';
  FList->OnDisposeStructure = [this](TObject* Sender, int32_t Structure, void* Properties) {
    DisposeSymbol(Sender, Structure, Properties);
  };
  ScientificNumber = true;
  WildCardEnabled = false;
  OrWildCard = '~';
  AndWildCard = '`';
  ApplyNumericFormat(nfPeriod);
  ApplyCaseSensitivity(false);
  ClearDelimiters();
}

TReader::~TReader() {
  // Windows are complete before the rules go; a scanner outliving its reader must not touch it.
  try {
    FlushScrollers();
  } catch (...) {
    // Out of memory: the unfilled entries stay unfilled.
  }
  for (TScroller* s : FScrollers) s->DetachReader();
  FScrollers.clear();
  // The dictionary leaves this component's list as it goes, so the base frees it only once.
  delete FList;
  FList = nullptr;
}

TReader::TRulesChange::TRulesChange(TReader& Reader) : FReader(Reader) {
  FReader.FlushScrollers();
  ++FReader.FChangeDepth;
  FReader.FTablesValid = false;
}

TReader::TRulesChange::~TRulesChange() {
  --FReader.FChangeDepth;
  FReader.FTablesValid = false;
}

void TReader::AddScroller(TScroller* S) { FScrollers.push_back(S); }

void TReader::RemoveScroller(TScroller* S) {
  FScrollers.erase(std::remove(FScrollers.begin(), FScrollers.end(), S), FScrollers.end());
}

void TReader::FlushScrollers() {
  for (TScroller* s : FScrollers) s->FillWindow();
}

void TReader::ApplyNumericFormat(TNumericFormat Value) {
  FNumericFormat = Value;
  FDecimalChar = Value == nfComma ? ',' : '.';
}

void TReader::ApplyCaseSensitivity(bool Value) {
  {
    TRulesChange change(*this);
    FCaseSensitivity = Value;
  }
  ClearKeywords();
  ClearSymbols();
}

void TReader::SetDefaultDelimiters() {
  TRulesChange change(*this);
  FDelimiters.fill(false);
  for (int c = 0; c <= 32; ++c) FDelimiters[c] = true;
}

void TReader::RemoveDelimiter(char C) {
  TRulesChange change(*this);
  FDelimiters[static_cast<uint8_t>(C)] = false;
}

void TReader::ClearDelimiters() {
  TRulesChange change(*this);
  FDelimiters.fill(false);
}
