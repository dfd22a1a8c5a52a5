// TScroller: the window of tokens and the scan of one token with wildcards off.
#include "scroller.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "scan_steps.h"
#include "text.h"
#include "tokenizer.h"

TScroller::TScroller(TReader* AReader)
    : FReader(AReader), FTracer(std::make_unique<TTracer>(AReader->FList)) {}

TScroller::~TScroller() = default;

void TScroller::Start(std::string_view Text, int32_t StartPos) {
  if (Text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw std::length_error("text too long to scan");
  StartPos = std::max<int32_t>(StartPos, 0);
  FText = Text;
  FLength = static_cast<int32_t>(Text.size());
  FRunBegin = FRunEnd = 0;

  TPosition& seed = FPos[0];
  seed.Pos = StartPos;
  seed.Structure = 0;
  seed.Text.clear();
  seed.Gap.clear();
  seed.Kind = skNone;
  seed.Properties = nullptr;
  FPos[5].Pos = StartPos;
  for (size_t i = 1; i <= 5; ++i) {
    ScanToken();
    if (i <= 4) CopyPosition(FPos[i], FPos[5]);
  }
  Advance();
}

void TScroller::Advance() {
  CopyPosition(FCurrent, FPos[0]);
  // Renumbered rather than copied: the old entry 0 becomes the working entry, which the scan
  // clears but for its Pos, the Pos of the token now in entry 4.
  FPos.Rotate();
  FPos[5].Pos = FPos[4].Pos;
  ScanToken();
  MergeNumbers();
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

void TScroller::ScanToken() {
  ClearWork();
  ScanUntilEnd();
  TPosition& work = FPos[5];
  work.Pos = WorkPos;
  AssignText(work.Text, WorkText);
  work.Kind = WorkKind;
  work.Structure = WorkStructure;
  work.Properties = WorkProperties;
}

void TScroller::ScanUntilEnd() {
  TPosition& work = FPos[5];
  const int32_t p = WorkPos;
  const char* text = FText.data();
  const int32_t length = FLength;
  int32_t pos = p + 1;
  while (pos <= length && FReader->IsDelimiter(text[pos - 1])) ++pos;
  ScanPos = pos;
  if (ScanPos > FLength) {  // an end token at p
    work.Gap.clear();
    return;
  }
  AssignText(work.Gap, FText.substr(static_cast<size_t>(p), static_cast<size_t>(ScanPos - 1 - p)));

  FFold = !FReader->CaseSensitivity();
  FSymbolChars = &FReader->SymbolChars();
  TokenStart = ScanPos;
  SymbolToken = IsSymbolAt(ScanPos);
  Used = false;
  MatchLen = 0;
  FTracer->Reset(std::string_view());
  if (FReader->WildCardEnabled)
    ScanWild();
  else
    ScanPlain();
}

void TScroller::ScanPlain() {
  // The walk: each character steps the tracer while the dictionary follows the text.
  ScanText = FText.substr(static_cast<size_t>(ScanPos) - 1, 0);
  for (;;) {
    AppendScanChar();
    if (!TracerStep(KeyCharAt(ScanPos))) break;  // the walk ends at this character
    if (IsSymbolAt(ScanPos) != SymbolToken) return;
    bool flag = false;
    TakeMatch(flag);
    if (++ScanPos > FLength) return;
  }
  // Off the dictionary: a symbol token has its match; a word takes every character up to a
  // symbol character, a delimiter or the end, as one word emitted at its last character.
  if (SymbolToken) return;
  int32_t end = ScanPos;
  const int32_t length = FLength;
  while (end <= length && !IsSymbolAt(end) && !IsDelimiterAt(end)) ++end;
  if (end == ScanPos) return;
  ScanPos = end - 1;
  ScanText = TokenText(ScanPos);
  EmitWord();
}
