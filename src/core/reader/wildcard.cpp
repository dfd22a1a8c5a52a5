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

void TScroller::SaveState(TPos& state) const {
  FTracer->GetPosition(state.TracerPos);
  state.Used = Used;
  state.SymProps = SymProps;
  state.Pos = ScanPos;
  state.Structure = Structure;
  state.PatIdx = PatIdx;
  state.Text = ScanText;
}

void TScroller::RestoreState(const TPos& state) {
  FTracer->SetPosition(state.TracerPos);
  Used = state.Used;
  SymProps = state.SymProps;
  ScanPos = state.Pos;
  Structure = state.Structure;
  PatIdx = state.PatIdx;
  ScanText = state.Text;
}

inline void TScroller::NextPatIdx() {
  ++PatIdx;
  int32_t& length = frames_[levels_ - 1].mask_length;
  if (PatIdx > length) {
    length = PatIdx;  // both masks grow by a "0"
    if (star_bars_.size() < static_cast<size_t>(length)) {
      star_bars_.resize(static_cast<size_t>(length) * 2);
      one_bars_.resize(static_cast<size_t>(length) * 2);
    }
  }
}

void TScroller::GrowLevels(const TPos& Backtrack) {
  // Backtrack may be a level's own, which growing the stack moves.
  const TPos backtrack = Backtrack;
  frames_.emplace_back();
  frames_.back().backtrack = backtrack;
}

inline void TScroller::PushLevel(const TPos& Backtrack, int32_t mask_length, int32_t bar_at,
                                 bool bar_star) {
  // Levels are kept for the next search; BeforeStep and AfterStep are saved before any use.
  if (levels_ == frames_.size())
    GrowLevels(Backtrack);
  else
    frames_[levels_].backtrack = Backtrack;
  TWildFrame& f = frames_[levels_];
  f.mask_length = mask_length;
  f.bar_at = bar_at;
  f.bar_star = bar_star;
  if (bar_at >= 0) ++(bar_star ? star_bars_ : one_bars_)[static_cast<size_t>(bar_at)];
  ++levels_;
}

inline void TScroller::PopLevel() {
  const TWildFrame& f = frames_[levels_ - 1];
  if (f.bar_at >= 0) --(f.bar_star ? star_bars_ : one_bars_)[static_cast<size_t>(f.bar_at)];
  --levels_;
}

void TScroller::ScanWildToken(TPosition& work, int32_t p, const TReader::ScanTableSet& tables) {
  classes_ = tables.char_classes.data();
  symbol_chars_ = &tables.symbol_chars;

  // Skip delimiters; at the end of the text the token is an end token at P.
  int32_t next = p;  // 0-based index of the character after P
  while (next < FLength && IsDelimiterAt(next + 1)) ++next;
  if (next >= FLength) return;  // the cleared working entry: an end token at P
  work.Gap.Refer(FText.substr(static_cast<size_t>(p), static_cast<size_t>(next - p)));

  // The working entry, cleared but for its Pos.
  work_pos_ = p;
  work_text_ = std::string_view();
  work_kind_ = skNone;
  work_structure_ = 0;
  work_properties_ = nullptr;
  ScanPos = next + 1;
  token_start_ = ScanPos;
  SymbolToken = IsSymbolAt(ScanPos);
  Used = false;
  MatchLen = 0;
  FTracer->Reset(std::string_view());
  ScanWild();

  work.Pos = work_pos_;
  work.Text.Refer(work_text_);
  work.Kind = work_kind_;
  work.Structure = work_structure_;
  work.Properties = work_properties_;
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
  if (levels_ != 0) {
    levels_ = 0;
    std::fill(star_bars_.begin(), star_bars_.end(), 0);
    std::fill(one_bars_.begin(), one_bars_.end(), 0);
  }
  const size_t length = std::max<size_t>(std::max(OrMask.size(), AndMask.size()), 1);
  if (star_bars_.size() < length) {
    star_bars_.resize(length);
    one_bars_.resize(length);
  }
  // The caller's "1"s count as bars of one more level under the search's first one.
  for (size_t i = 0; i < OrMask.size(); ++i) star_bars_[i] += OrMask[i] == '1';
  for (size_t i = 0; i < AndMask.size(); ++i) one_bars_[i] += AndMask[i] == '1';
  PushLevel(Backtrack, static_cast<int32_t>(length), -1, false);
  const bool found = SearchLevels();
  for (size_t i = 0; i < OrMask.size(); ++i) star_bars_[i] -= OrMask[i] == '1';
  for (size_t i = 0; i < AndMask.size(); ++i) one_bars_[i] -= AndMask[i] == '1';
  return found;
}

// The search as one loop over an explicit stack of levels. A level is what one call of the
// recursive search keeps (its Backtrack, BeforeStep, AfterStep, Found and mask length);
// entering a level stands for the recursive call, leaving it for the return, and the level
// below goes on where it made the call (Resume). The masks are the bar counts of the levels on
// the stack: the level on top sees a "1" wherever some level under it, or itself, bars.
bool TScroller::SearchLevels() {
  const char star = or_wild_card_;
  const char one = and_wild_card_;
  bool returned = false;  // the result of the level that left last
  auto level = [this]() -> TWildFrame& { return frames_[levels_ - 1]; };
  auto barred = [](const std::vector<int32_t>& bars, int32_t depth) {
    return bars[static_cast<size_t>(depth) - 1] != 0;
  };

enter:
  level().found = false;
next:
  // The star at this depth: first everything else, then the star itself.
  if (barred(star_bars_, PatIdx)) goto afterStars;
  SaveState(level().before_step);
tryStar:
  if (TracerStep(star)) {
    TWildFrame& f = level();
    SaveState(f.after_step);
    RestoreState(f.before_step);
    f.resume = kStarReturned;
    PushLevel(f.backtrack, f.mask_length, PatIdx - 1, true);
    goto enter;
  }
afterStars:
  if (ScanPos > FLength || IsDelimiterAt(ScanPos) || IsSymbolAt(ScanPos) != SymbolToken) {
    returned = level().found;
    goto leave;
  }
  // The one-character wildcard at this depth; at the deepest recorded depth the character
  // itself is searched first.
  if (!barred(one_bars_, PatIdx)) {
    SaveState(level().before_step);
    if (TracerStep(one)) {
      TWildFrame& f = level();
      if (PatIdx == f.mask_length) {
        SaveState(f.after_step);
        RestoreState(f.before_step);
        f.resume = kOneReturned;
        PushLevel(f.backtrack, f.mask_length, PatIdx - 1, false);
        goto enter;
      }
      goto oneStepped;
    }
  }
  // The character itself.
  if (TracerStep(KeyCharAt(ScanPos))) {
    NextPatIdx();
  } else if (TPos& backtrack = level().backtrack; StarStepped && backtrack.Pos != 0) {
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
    if (!SymbolToken) level().found = false;
    returned = level().found;
    goto leave;
  }
  goto consumed;

oneReturned:
  if (returned) {
    level().found = true;
    if (!SymbolToken) goto leave;  // returned stays true
  }
  RestoreState(level().after_step);
oneStepped:
  NextPatIdx();
consumed:
  // A character has been consumed at ScanPos.
  TakeMatch(level().found);
  ++ScanPos;
  if (ScanPos <= FLength && !IsDelimiterAt(ScanPos)) AppendScanChar();
  goto next;

starReturned:
  if (returned) {
    level().found = true;
    if (!SymbolToken) goto leave;  // returned stays true
  }
  RestoreState(level().after_step);
  // The star ends an entry and matches no text.
  if (Used && (SymProps->Kind == skSymbol) == SymbolToken && MatchPos < ScanPos - 1) {
    const std::string_view t = TokenText(ScanPos - 1);
    if (!SymbolToken || static_cast<int32_t>(t.size()) > MatchLen) {
      TakeEntry(ScanPos - 1, t);
      level().found = true;
    }
  }
  StarStepped = true;
  NextPatIdx();
  SaveState(level().backtrack);
  SaveState(level().before_step);
  goto tryStar;

leave:
  PopLevel();
  if (levels_ == 0) return returned;
  if (level().resume == kStarReturned) goto starReturned;
  goto oneReturned;
}
