// TReader: construction, options and the delimiter table.
#include "tokenizer.h"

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
  // The dictionary leaves this component's list as it goes, so the base frees it only once.
  delete FList;
  FList = nullptr;
}

void TReader::ApplyNumericFormat(TNumericFormat Value) {
  FNumericFormat = Value;
  FDecimalChar = Value == nfComma ? ',' : '.';
}

void TReader::ApplyCaseSensitivity(bool Value) {
  FCaseSensitivity = Value;
  ClearKeywords();
  ClearSymbols();
}

void TReader::SetDefaultDelimiters() {
  ClearDelimiters();
  for (int c = 0; c <= 32; ++c) FDelimiters[c] = true;
}
