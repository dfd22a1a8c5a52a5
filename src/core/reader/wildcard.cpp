// TScroller: the scan of one token against keys that hold wildcard characters.
//
// A depth-first search through the dictionary with the tracer. OrWildCard in a key matches any
// run of characters, AndWildCard exactly one; neither ever takes a delimiter or a character of
// the other class. At each key depth the plain character's branch is searched before the
// wildcard's own; the masks ("0"/"1" per depth) bar a nested search from the wildcard that
// the search it was started from is about to take. The nesting is kept on an explicit stack of
// levels on the heap, so a long token cannot exhaust the call stack. The time is unbounded:
// every wildcard along the keys that the text follows can multiply the branches tried (worst
// where OrWildCard and AndWildCard are one character and a long token meets a key made of
// them).
#include <algorithm>

#include "scan_steps.h"
#include "scroller.h"

void TScroller::SaveState(TPos& State) const {
  FTracer->GetPosition(State.TracerPos);
  State.Used = Used;
  State.SymProps = SymProps;
  State.Pos = ScanPos;
  State.Structure = Structure;
  State.PatIdx = PatIdx;
  State.Text = ScanText;
}

void TScroller::RestoreState(const TPos& State) {
  FTracer->SetPosition(State.TracerPos);
  Used = State.Used;
  SymProps = State.SymProps;
  ScanPos = State.Pos;
  Structure = State.Structure;
  PatIdx = State.PatIdx;
  ScanText = State.Text;
}

inline void TScroller::NextPatIdx() {
  ++PatIdx;
  int32_t& length = FFrames[FLevels - 1].MaskLength;
  if (PatIdx > length) {
    length = PatIdx;  // both masks grow by a "0"
    if (FStarBars.size() < static_cast<size_t>(length)) {
      FStarBars.resize(static_cast<size_t>(length) * 2);
      FOneBars.resize(static_cast<size_t>(length) * 2);
    }
  }
}

void TScroller::GrowLevels(const TPos& Backtrack) {
  // Backtrack may be a level's own, which growing the stack moves.
  const TPos backtrack = Backtrack;
  FFrames.emplace_back();
  FFrames.back().Backtrack = backtrack;
}

inline void TScroller::PushLevel(const TPos& Backtrack, int32_t MaskLength, int32_t BarAt,
                                 bool BarStar) {
  // Levels are kept for the next search; BeforeStep and AfterStep are saved before any use.
  if (FLevels == FFrames.size())
    GrowLevels(Backtrack);
  else
    FFrames[FLevels].Backtrack = Backtrack;
  TWildFrame& f = FFrames[FLevels];
  f.MaskLength = MaskLength;
  f.BarAt = BarAt;
  f.BarStar = BarStar;
  if (BarAt >= 0) ++(BarStar ? FStarBars : FOneBars)[static_cast<size_t>(BarAt)];
  ++FLevels;
}

inline void TScroller::PopLevel() {
  const TWildFrame& f = FFrames[FLevels - 1];
  if (f.BarAt >= 0) --(f.BarStar ? FStarBars : FOneBars)[static_cast<size_t>(f.BarAt)];
  --FLevels;
}

void TScroller::ScanWildToken(TPosition& Work, int32_t P, const TReader::TScanTables& Tables) {
  FClasses = Tables.CharClasses.data();
  FSymbolChars = &Tables.SymbolChars;

  // Skip delimiters; at the end of the text the token is an end token at P.
  int32_t next = P;  // 0-based index of the character after P
  while (next < FLength && IsDelimiterAt(next + 1)) ++next;
  if (next >= FLength) return;  // the cleared working entry: an end token at P
  Work.Gap.Refer(FText.substr(static_cast<size_t>(P), static_cast<size_t>(next - P)));

  // The working entry, cleared but for its Pos.
  WorkPos = P;
  WorkText = std::string_view();
  WorkKind = skNone;
  WorkStructure = 0;
  WorkProperties = nullptr;
  ScanPos = next + 1;
  TokenStart = ScanPos;
  SymbolToken = IsSymbolAt(ScanPos);
  Used = false;
  MatchLen = 0;
  FTracer->Reset(std::string_view());
  ScanWild();

  Work.Pos = WorkPos;
  Work.Text.Refer(WorkText);
  Work.Kind = WorkKind;
  Work.Structure = WorkStructure;
  Work.Properties = WorkProperties;
}

void TScroller::ScanWild() {
  ScanText = FText.substr(static_cast<size_t>(ScanPos) - 1, 1);
  StarStepped = false;
  MatchPos = 0;
  PatIdx = 1;
  if (MatchWild(TPos{}, "0", "0")) return;
  // No entry matched: a word goes on as a plain word from where the search left it; a symbol
  // token keeps what the search took.
  while (ScanPos <= FLength) {
    if (SymbolToken || IsDelimiterAt(ScanPos) || IsSymbolAt(ScanPos)) return;
    EmitWord();
    if (++ScanPos <= FLength) AppendScanChar();
  }
}

bool TScroller::MatchWild(TPos Backtrack, std::string OrMask, std::string AndMask) {
  // A search cut off by an exception leaves levels behind: start from clean bars.
  if (FLevels != 0) {
    FLevels = 0;
    std::fill(FStarBars.begin(), FStarBars.end(), 0);
    std::fill(FOneBars.begin(), FOneBars.end(), 0);
  }
  const size_t length = std::max<size_t>(std::max(OrMask.size(), AndMask.size()), 1);
  if (FStarBars.size() < length) {
    FStarBars.resize(length);
    FOneBars.resize(length);
  }
  // The caller's "1"s count as bars of one more level under the search's first one.
  for (size_t i = 0; i < OrMask.size(); ++i) FStarBars[i] += OrMask[i] == '1';
  for (size_t i = 0; i < AndMask.size(); ++i) FOneBars[i] += AndMask[i] == '1';
  PushLevel(Backtrack, static_cast<int32_t>(length), -1, false);
  const bool found = SearchLevels();
  for (size_t i = 0; i < OrMask.size(); ++i) FStarBars[i] -= OrMask[i] == '1';
  for (size_t i = 0; i < AndMask.size(); ++i) FOneBars[i] -= AndMask[i] == '1';
  return found;
}

// The search as one loop over an explicit stack of levels. A level is what one call of the
// recursive search keeps (its Backtrack, BeforeStep, AfterStep, Found and mask length);
// entering a level stands for the recursive call, leaving it for the return, and the level
// below goes on where it made the call (Resume). The masks are the bar counts of the levels on
// the stack: the level on top sees a "1" wherever some level under it, or itself, bars.
bool TScroller::SearchLevels() {
  const char star = FOrWildCard;
  const char one = FAndWildCard;
  bool returned = false;  // the result of the level that left last
  auto level = [this]() -> TWildFrame& { return FFrames[FLevels - 1]; };
  auto barred = [](const std::vector<int32_t>& Bars, int32_t Depth) {
    return Bars[static_cast<size_t>(Depth) - 1] != 0;
  };

enter:
  level().Found = false;
next:
  // The star at this depth: first everything else, then the star itself.
  if (barred(FStarBars, PatIdx)) goto afterStars;
  SaveState(level().BeforeStep);
tryStar:
  if (TracerStep(star)) {
    TWildFrame& f = level();
    SaveState(f.AfterStep);
    RestoreState(f.BeforeStep);
    f.Resume = kStarReturned;
    PushLevel(f.Backtrack, f.MaskLength, PatIdx - 1, true);
    goto enter;
  }
afterStars:
  if (ScanPos > FLength || IsDelimiterAt(ScanPos) || IsSymbolAt(ScanPos) != SymbolToken) {
    returned = level().Found;
    goto leave;
  }
  // The one-character wildcard at this depth; at the deepest recorded depth the character
  // itself is searched first.
  if (!barred(FOneBars, PatIdx)) {
    SaveState(level().BeforeStep);
    if (TracerStep(one)) {
      TWildFrame& f = level();
      if (PatIdx == f.MaskLength) {
        SaveState(f.AfterStep);
        RestoreState(f.BeforeStep);
        f.Resume = kOneReturned;
        PushLevel(f.Backtrack, f.MaskLength, PatIdx - 1, false);
        goto enter;
      }
      goto oneStepped;
    }
  }
  // The character itself.
  if (TracerStep(KeyCharAt(ScanPos))) {
    NextPatIdx();
  } else if (TPos& backtrack = level().Backtrack; StarStepped && backtrack.Pos != 0) {
    // Back to just after the last star on this path, which now absorbs one more character.
    RestoreState(backtrack);
    if (ScanPos < FLength) {
      ++backtrack.Pos;
      backtrack.Text = std::string_view(backtrack.Text.data(), backtrack.Text.size() + 1);
    }
  } else {
    // No star on this path to return to. StarStepped may be set by a branch that has
    // returned, while this path (and the Backtrack it inherited) holds no star step of its
    // own: that failure counts as one without any star.
    if (!SymbolToken) level().Found = false;
    returned = level().Found;
    goto leave;
  }
  goto consumed;

oneReturned:
  if (returned) {
    level().Found = true;
    if (!SymbolToken) goto leave;  // returned stays true
  }
  RestoreState(level().AfterStep);
oneStepped:
  NextPatIdx();
consumed:
  // A character has been consumed at ScanPos.
  TakeMatch(level().Found);
  ++ScanPos;
  if (ScanPos <= FLength && !IsDelimiterAt(ScanPos)) AppendScanChar();
  goto next;

starReturned:
  if (returned) {
    level().Found = true;
    if (!SymbolToken) goto leave;  // returned stays true
  }
  RestoreState(level().AfterStep);
  // The star ends an entry and matches no text.
  if (Used && (SymProps->Kind == skSymbol) == SymbolToken && MatchPos < ScanPos - 1) {
    const std::string_view t = TokenText(ScanPos - 1);
    if (!SymbolToken || static_cast<int32_t>(t.size()) > MatchLen) {
      TakeEntry(ScanPos - 1, t);
      level().Found = true;
    }
  }
  StarStepped = true;
  NextPatIdx();
  SaveState(level().Backtrack);
  SaveState(level().BeforeStep);
  goto tryStar;

leave:
  PopLevel();
  if (FLevels == 0) return returned;
  if (level().Resume == kStarReturned) goto starReturned;
  goto oneReturned;
}
