// The small steps of the wildcard matcher's token scan. Private to the reader module: its
// internal folder is on no other module's include path. Inline, as they run for every
// character. (The scan with wildcards off takes the same steps on locals, in scan_walk.cpp.)
#ifndef CORVANE_READER_SCAN_STEPS_H_
#define CORVANE_READER_SCAN_STEPS_H_

#include "scroller.h"

// One tracer step; SymProps changes only when the step ends on an entry.
inline bool TScroller::TracerStep(char C) {
  void* p = SymProps;
  if (!FTracer->Step(C, Used, Structure, p)) return false;
  if (Used) SymProps = static_cast<TSymProperties*>(p);
  return true;
}

// The token's characters from its first one through Last.
inline std::string_view TScroller::TokenText(int32_t last) const {
  return FText.substr(static_cast<size_t>(token_start_) - 1,
                      static_cast<size_t>(last) + 1 - static_cast<size_t>(token_start_));
}

// The working entry becomes a plain word ending at ScanPos.
inline void TScroller::EmitWord() {
  work_pos_ = ScanPos;
  work_text_ = ScanText;
  work_kind_ = skWord;
  work_structure_ = 0;
  work_properties_ = nullptr;
}

inline void TScroller::TakeEntry(int32_t last, std::string_view text) {
  work_pos_ = last;
  work_text_ = text;
  work_kind_ = SymProps->Kind;
  work_structure_ = Structure;
  work_properties_ = SymProps->Properties;
  MatchPos = last;
  MatchLen = static_cast<int32_t>(text.size());
}

// After a successful step: takes an entry of the token's class that ends here (a symbol token
// only when longer than its last match); otherwise a word token emits a plain word.
inline void TScroller::TakeMatch(bool& flag) {
  if (Used && (SymProps->Kind == skSymbol) == SymbolToken) {
    if (SymbolToken && static_cast<int32_t>(ScanText.size()) <= MatchLen) return;
    TakeEntry(ScanPos, ScanText);
    flag = true;
  } else if (!SymbolToken) {
    EmitWord();
    flag = false;
  }
}

#endif  // CORVANE_READER_SCAN_STEPS_H_
