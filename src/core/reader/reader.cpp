// TReader: construction, options and the delimiter table.
#include "reader.h"

#include <algorithm>

#include "dlist.h"

TReader::TReader(TComponent* a_owner)
    : TComponent(a_owner),
      WildCardEnabled(false),
      OrWildCard('~'),
      AndWildCard('`'),
      ScientificNumber(true),
      numeric_format_(nfPeriod),
      case_sensitivity_(false),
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
  for (TScroller* s : scrollers_) s->DetachReader();
  scrollers_.clear();
  // The dictionary leaves this component's list as it goes, so the base frees it only once.
  delete FList;
  FList = nullptr;
}

TReader::RulesChange::RulesChange(TReader& reader) : FReader(reader) {
  FReader.FlushScrollers();
  ++FReader.change_depth_;
  FReader.tables_valid_ = false;
}

TReader::RulesChange::~RulesChange() {
  --FReader.change_depth_;
  FReader.tables_valid_ = false;
}

void TReader::AddScroller(TScroller* s) { scrollers_.push_back(s); }

void TReader::RemoveScroller(TScroller* s) {
  scrollers_.erase(std::remove(scrollers_.begin(), scrollers_.end(), s), scrollers_.end());
}

void TReader::FlushScrollers() {
  for (TScroller* s : scrollers_) s->FillWindow();
}

void TReader::ApplyNumericFormat(TNumericFormat value) {
  numeric_format_ = value;
  FDecimalChar = value == nfComma ? ',' : '.';
}

void TReader::ApplyCaseSensitivity(bool value) {
  {
    RulesChange change(*this);
    case_sensitivity_ = value;
  }
  ClearKeywords();
  ClearSymbols();
}

void TReader::SetDefaultDelimiters() {
  RulesChange change(*this);
  FDelimiters.fill(false);
  for (int c = 0; c <= 32; ++c) FDelimiters[c] = true;
}

void TReader::RemoveDelimiter(char C) {
  RulesChange change(*this);
  FDelimiters[static_cast<uint8_t>(C)] = false;
}

void TReader::ClearDelimiters() {
  RulesChange change(*this);
  FDelimiters.fill(false);
}
