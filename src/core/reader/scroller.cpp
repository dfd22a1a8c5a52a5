// TScroller: the window of tokens, filled as it is read, and the scan of one token with
// wildcards off where no dictionary walk is needed.
#include "scroller.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "reader.h"
#include "text.h"

TPosList::TPosList(const TPosList& Other) {
  for (size_t i = 0; i < Count; ++i) FItems[i] = Other[i];
}

TPosList& TPosList::operator=(const TPosList& Other) {
  if (this != &Other) {
    for (size_t i = 0; i < Count; ++i) FItems[i] = Other[i];
    FItemOf = kInOrder;
    FReady = Count;
    FOwner = nullptr;
  }
  return *this;
}

TScroller::TScroller(TReader* AReader)
    : FReader(AReader), FTracer(std::make_unique<TTracer>(AReader->FList)) {
  FReader->AddScroller(this);
  FPos.FOwner = this;
}

TScroller::~TScroller() {
  if (FReader != nullptr) FReader->RemoveScroller(this);
}

void TScroller::TakeOptions() {
  FWildCards = FReader->WildCardEnabled;
  FOrWildCard = FReader->OrWildCard;
  FAndWildCard = FReader->AndWildCard;
}

void TScroller::Start(std::string_view Text, int32_t StartPos) {
  if (Text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw std::length_error("text too long to scan");
  StartPos = std::max<int32_t>(StartPos, 0);
  // The window of the last text is dropped unscanned.
  FText = Text;
  FLength = static_cast<int32_t>(Text.size());
  FRunBegin = FRunEnd = 0;
  TakeOptions();

  // The seed entry goes straight to FCurrent, where the first Advance would move it; the five
  // tokens that would follow it, and the sixth that Advance scans, are owed.
  FCurrent = TPosition();
  FCurrent.Pos = StartPos;
  FPos.FReady = 0;
  MergeFirst();
  if (FReader->RulesChanging()) FillWindow();
}

void TScroller::Advance() {
  // Owed tokens are cut by the options in force when they would have been scanned.
  if (FPos.FReady < TPosList::Count &&
      (FWildCards != FReader->WildCardEnabled || FOrWildCard != FReader->OrWildCard ||
       FAndWildCard != FReader->AndWildCard))
    FillWindow();
  TakeOptions();
  // Entry 0 leaves for FCurrent; its record becomes the owed working entry.
  FCurrent = FPos[0];
  RotateWindow();
  MergeFirst();
  if (FReader->RulesChanging()) FillWindow();
}

void TScroller::MergeFirst() {
  if (FPos.FReady == 0) {
    ScanToken(FPos.Entry(0), FCurrent.Pos);
    FPos.FReady = 1;
  }
  // Only a token that begins with a digit or a sign can begin a number.
  const TPosition& first = FPos.Entry(0);
  if (first.Kind != skNone && first.Kind != skKeyword) {
    const char lead = first.Text[0];
    if ((lead >= '0' && lead <= '9') || lead == '-' || lead == '+') MergeNumbers();
  }
}

void TScroller::RotateWindow() {
  FPos.RotateEntries();
  FPos.FReady -= 1;  // entry 0 was read
}

void TScroller::DropEntryOne() {
  FPos.DropEntryOne();
  FPos.FReady -= 1;  // entry 1 was read
}

void TScroller::FillWindow(size_t Last) {
  if (FReader == nullptr) return;
  Last = std::min(Last, TPosList::Count - 1);
  for (size_t& ready = FPos.FReady; ready <= Last; ++ready) {
    // Each token is scanned on from the last character of the one before it.
    const int32_t after = ready == 0 ? FCurrent.Pos : FPos.Entry(ready - 1).Pos;
    ScanToken(FPos.Entry(ready), after);
  }
}

char TScroller::FoldedHighAt(size_t Index) {
  if (Index < FRunBegin || Index >= FRunEnd) {
    auto high = [&](size_t i) { return static_cast<uint8_t>(FText[i]) >= 0x80; };
    size_t begin = Index;
    while (begin > 0 && high(begin - 1)) --begin;
    size_t end = Index + 1;
    while (end < FText.size() && high(end)) ++end;
    FFoldedRun = AnsiLowerCase(FText.substr(begin, end - begin));
    FRunBegin = begin;
    FRunEnd = end;
  }
  return FFoldedRun[Index - FRunBegin];
}

void TScroller::ScanToken(TPosition& Work, int32_t P) {
  const TReader::TScanTables& tables = FReader->ScanTables();
  FFold = !FReader->CaseSensitivity();
  if (FWildCards)
    ScanWildToken(Work, P, tables);
  else
    ScanPlain(Work, P, tables);
}

void TScroller::ScanPlain(TPosition& Work, int32_t P, const TReader::TScanTables& Tables) {
  // Skip delimiters; at the end of the text the token is an end token at P.
  const char* text = FText.data();
  const uint8_t* classes = Tables.CharClasses.data();
  const int32_t length = FLength;
  int32_t next = P;  // 0-based index of the character after P
  while (next < length && (classes[static_cast<uint8_t>(text[next])] & kDelimiter) != 0) ++next;
  if (next >= length) {
    Work = TPosition();
    Work.Pos = P;  // an end token at P
    return;
  }
  Work.Gap = TTokenText(std::string_view(text + P, static_cast<size_t>(next - P)));
  const uint8_t b = static_cast<uint8_t>(text[next]);
  const uint8_t c = classes[b];
  // The common tokens need no walk: the first step would fail at once, or would end on an
  // entry that no longer key goes on from.
  if ((c & kLoneSymbol) != 0) {
    Work.Pos = next + 1;
    Work.Text = TTokenText(std::string_view(text + next, 1));
    Work.Kind = skSymbol;
    Work.Structure = Tables.LoneStructure[b];
    Work.Properties = Tables.LoneProperties[b];
    return;
  }
  if ((c & kLoneWord) != 0) {
    int32_t end = next + 1;  // 0-based: one past the word so far
    while (end < length) {
      const uint8_t e = classes[static_cast<uint8_t>(text[end])];
      if ((e & (kDelimiter | kSymbol | kFolded)) != 0 &&
          ((e & (kDelimiter | kSymbol)) != 0 ||
           Tables.SymbolChars[static_cast<uint8_t>(FoldedHighAt(static_cast<size_t>(end)))]))
        break;
      ++end;
    }
    Work.Pos = end;
    Work.Text = TTokenText(std::string_view(text + next, static_cast<size_t>(end - next)));
    Work.Kind = skWord;
    Work.Structure = 0;
    Work.Properties = nullptr;
    return;
  }
  SymbolToken = (c & kFolded) == 0 ? (c & kSymbol) != 0
                                    : Tables.SymbolChars[static_cast<uint8_t>(FoldedHighAt(next))];
  ScanWalk(Work, P, next + 1, Tables);
}
