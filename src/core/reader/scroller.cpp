// TScroller: the window of tokens, filled as it is read, and the scan of one token with
// wildcards off where no dictionary walk is needed.
#include "scroller.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "reader.h"
#include "text.h"

TPosList::TPosList(const TPosList& Other) {
  for (size_t i = 0; i < Count; ++i) FItems[i] = Other[i];
}

TScroller::TScroller(TReader* AReader, size_t MaxTextLength)
    : FReader(AReader),
      FTracer(std::make_unique<TTracer>(AReader->FList)),
      FMaxLength(std::min(MaxTextLength, kMaxTextLength)) {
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

void TScroller::CheckLength(size_t Length) const {
  if (Length > FMaxLength)
    throw std::length_error("text too long to scan: " + std::to_string(Length) +
                            " bytes, at most " + std::to_string(FMaxLength));
}

void TScroller::Start(const std::string& Text, int32_t StartPos) {
  CheckLength(Text.size());
  FOwnText.assign(Text);
  Begin(FOwnText, StartPos);
}

void TScroller::Start(std::string&& Text, int32_t StartPos) {
  CheckLength(Text.size());
  FOwnText = std::move(Text);
  Begin(FOwnText, StartPos);
}

void TScroller::Start(TBorrowedText Text, int32_t StartPos) {
  CheckLength(Text.view().size());
  FOwnText = std::string();
  Begin(Text.view(), StartPos);
}

void TScroller::Begin(std::string_view Text, int32_t StartPos) {
  StartPos = std::max<int32_t>(StartPos, 0);
  // The window of the last text is dropped unscanned.
  FText = Text;
  FLength = static_cast<int32_t>(Text.size());
  FRunBegin = FRunEnd = 0;
  TakeOptions();

  // The seed entry goes straight to FCurrent, where the first Advance would move it; the five
  // tokens that would follow it, and the sixth that Advance scans, are owed.
  FCurrent.Pos = StartPos;
  FCurrent.Structure = 0;
  FCurrent.Text.clear();
  FCurrent.Gap.clear();
  FCurrent.Kind = skNone;
  FCurrent.Properties = nullptr;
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
  // Entry 0 (always scanned) leaves for FCurrent, which refers to the same characters; its
  // record becomes the owed working entry.
  const TPosition& first = Write(0);
  FCurrent.Pos = first.Pos;
  FCurrent.Structure = first.Structure;
  FCurrent.Text.Refer(first.Text);
  FCurrent.Gap.Refer(first.Gap);
  FCurrent.Kind = first.Kind;
  FCurrent.Properties = first.Properties;
  RotateWindow();
  MergeFirst();
  if (FReader->RulesChanging()) FillWindow();
}

void TScroller::MergeFirst() {
  if (FPos.FReady == 0) {
    FWork = &Write(0);
    FWork->Pos = FCurrent.Pos;
    ScanToken();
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
    const int32_t after = ready == 0 ? FCurrent.Pos : Write(ready - 1).Pos;
    FWork = &Write(ready);
    FWork->Pos = after;
    ScanToken();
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

void TScroller::ClearWork() {
  TPosition& work = *FWork;
  work.Text.clear();
  work.Gap.clear();
  work.Structure = 0;
  work.Kind = skNone;
  work.Properties = nullptr;
}

void TScroller::ScanToken() {
  const TReader::TScanTables& tables = FReader->ScanTables();
  FFold = !FReader->CaseSensitivity();
  if (FWildCards) {
    ClearWork();
    ScanWildToken(*FWork, FWork->Pos, tables);
  } else {
    ScanPlain(*FWork, FWork->Pos, tables);
  }
}

void TScroller::ScanPlain(TPosition& Work, int32_t P, const TReader::TScanTables& Tables) {
  // Skip delimiters; at the end of the text the cleared working entry is an end token at P.
  // The tokens cut here set every field, which is what clearing first and then setting some
  // would leave.
  const char* text = FText.data();
  const uint8_t* classes = Tables.CharClasses.data();
  const int32_t length = FLength;
  int32_t next = P;  // 0-based index of the character after P
  while (next < length && (classes[static_cast<uint8_t>(text[next])] & kDelimiter) != 0) ++next;
  if (next >= length) {
    ClearWork();
    return;
  }
  Work.Gap.Refer(std::string_view(text + P, static_cast<size_t>(next - P)));
  const uint8_t b = static_cast<uint8_t>(text[next]);
  const uint8_t c = classes[b];
  // The common tokens need no walk: the first step would fail at once, or would end on an
  // entry that no longer key goes on from.
  if ((c & kLoneSymbol) != 0) {
    Work.Pos = next + 1;
    Work.Text.Refer(std::string_view(text + next, 1));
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
    Work.Text.Refer(std::string_view(text + next, static_cast<size_t>(end - next)));
    Work.Kind = skWord;
    Work.Structure = 0;
    Work.Properties = nullptr;
    return;
  }
  SymbolToken = (c & kFolded) == 0 ? (c & kSymbol) != 0
                                    : Tables.SymbolChars[static_cast<uint8_t>(FoldedHighAt(next))];
  ScanWalk(Work, P, next + 1, Tables);
}
