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

TPosList::TPosList(const TPosList& other) {
  for (size_t i = 0; i < kCount; ++i) items_[i] = other[i];
}

TScroller::TScroller(TReader* a_reader, size_t max_text_length)
    : FReader(a_reader),
      FTracer(std::make_unique<TTracer>(a_reader->FList)),
      max_length_(std::min(max_text_length, kMaxTextLength)) {
  FReader->AddScroller(this);
  FPos.owner_ = this;
}

TScroller::~TScroller() {
  if (FReader != nullptr) FReader->RemoveScroller(this);
}

void TScroller::TakeOptions() {
  wild_cards_ = FReader->WildCardEnabled;
  or_wild_card_ = FReader->OrWildCard;
  and_wild_card_ = FReader->AndWildCard;
}

void TScroller::CheckLength(size_t length) const {
  if (length > max_length_)
    throw std::length_error("text too long to scan: " + std::to_string(length) +
                            " bytes, at most " + std::to_string(max_length_));
}

void TScroller::Start(const std::string& text, int32_t start_pos) {
  CheckLength(text.size());
  own_text_.assign(text);
  Begin(own_text_, start_pos);
}

void TScroller::Start(std::string&& text, int32_t start_pos) {
  CheckLength(text.size());
  own_text_ = std::move(text);
  Begin(own_text_, start_pos);
}

void TScroller::Start(BorrowedText text, int32_t start_pos) {
  CheckLength(text.view().size());
  own_text_ = std::string();
  Begin(text.view(), start_pos);
}

void TScroller::Begin(std::string_view text, int32_t start_pos) {
  start_pos = std::max<int32_t>(start_pos, 0);
  // The window of the last text is dropped unscanned.
  FText = text;
  FLength = static_cast<int32_t>(text.size());
  run_begin_ = run_end_ = 0;
  TakeOptions();

  // The seed entry goes straight to FCurrent, where the first Advance would move it; the five
  // tokens that would follow it, and the sixth that Advance scans, are owed.
  FCurrent.Pos = start_pos;
  FCurrent.Structure = 0;
  FCurrent.Text.Clear();
  FCurrent.Gap.Clear();
  FCurrent.Kind = skNone;
  FCurrent.Properties = nullptr;
  FPos.ready_ = 0;
  MergeFirst();
  if (FReader->RulesChanging()) FillWindow();
}

void TScroller::Advance() {
  // Owed tokens are cut by the options in force when they would have been scanned.
  if (FPos.ready_ < TPosList::kCount &&
      (wild_cards_ != FReader->WildCardEnabled || or_wild_card_ != FReader->OrWildCard ||
       and_wild_card_ != FReader->AndWildCard))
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
  if (FPos.ready_ == 0) {
    work_ = &Write(0);
    work_->Pos = FCurrent.Pos;
    ScanToken();
    FPos.ready_ = 1;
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
  FPos.ready_ -= 1;  // entry 0 was read
}

void TScroller::DropEntryOne() {
  FPos.DropEntryOne();
  FPos.ready_ -= 1;  // entry 1 was read
}

void TScroller::FillWindow(size_t last) {
  if (FReader == nullptr) return;
  last = std::min(last, TPosList::kCount - 1);
  for (size_t& ready = FPos.ready_; ready <= last; ++ready) {
    // Each token is scanned on from the last character of the one before it.
    const int32_t after = ready == 0 ? FCurrent.Pos : Write(ready - 1).Pos;
    work_ = &Write(ready);
    work_->Pos = after;
    ScanToken();
  }
}

char TScroller::FoldedHighAt(size_t index) {
  if (index < run_begin_ || index >= run_end_) {
    auto high = [&](size_t i) { return static_cast<uint8_t>(FText[i]) >= 0x80; };
    size_t begin = index;
    while (begin > 0 && high(begin - 1)) --begin;
    size_t end = index + 1;
    while (end < FText.size() && high(end)) ++end;
    folded_run_ = AnsiLowerCase(FText.substr(begin, end - begin));
    run_begin_ = begin;
    run_end_ = end;
  }
  return folded_run_[index - run_begin_];
}

void TScroller::ClearWork() {
  TPosition& work = *work_;
  work.Text.Clear();
  work.Gap.Clear();
  work.Structure = 0;
  work.Kind = skNone;
  work.Properties = nullptr;
}

void TScroller::ScanToken() {
  const TReader::ScanTableSet& tables = FReader->ScanTables();
  fold_ = !FReader->CaseSensitivity();
  if (wild_cards_) {
    ClearWork();
    ScanWildToken(*work_, work_->Pos, tables);
  } else {
    ScanPlain(*work_, work_->Pos, tables);
  }
}

void TScroller::ScanPlain(TPosition& work, int32_t p, const TReader::ScanTableSet& tables) {
  // Skip delimiters; at the end of the text the cleared working entry is an end token at P.
  // The tokens cut here set every field, which is what clearing first and then setting some
  // would leave.
  const char* text = FText.data();
  const uint8_t* classes = tables.char_classes.data();
  const int32_t length = FLength;
  int32_t next = p;  // 0-based index of the character after P
  while (next < length && (classes[static_cast<uint8_t>(text[next])] & kDelimiter) != 0) ++next;
  if (next >= length) {
    ClearWork();
    return;
  }
  work.Gap.Refer(std::string_view(text + p, static_cast<size_t>(next - p)));
  const uint8_t b = static_cast<uint8_t>(text[next]);
  const uint8_t c = classes[b];
  // The common tokens need no walk: the first step would fail at once, or would end on an
  // entry that no longer key goes on from.
  if ((c & kLoneSymbol) != 0) {
    work.Pos = next + 1;
    work.Text.Refer(std::string_view(text + next, 1));
    work.Kind = skSymbol;
    work.Structure = tables.lone_structure[b];
    work.Properties = tables.lone_properties[b];
    return;
  }
  if ((c & kLoneWord) != 0) {
    int32_t end = next + 1;  // 0-based: one past the word so far
    while (end < length) {
      const uint8_t e = classes[static_cast<uint8_t>(text[end])];
      if ((e & (kDelimiter | kSymbol | kFolded)) != 0 &&
          ((e & (kDelimiter | kSymbol)) != 0 ||
           tables.symbol_chars[static_cast<uint8_t>(FoldedHighAt(static_cast<size_t>(end)))]))
        break;
      ++end;
    }
    work.Pos = end;
    work.Text.Refer(std::string_view(text + next, static_cast<size_t>(end - next)));
    work.Kind = skWord;
    work.Structure = 0;
    work.Properties = nullptr;
    return;
  }
  SymbolToken = (c & kFolded) == 0 ? (c & kSymbol) != 0
                                   : tables.symbol_chars[static_cast<uint8_t>(FoldedHighAt(next))];
  ScanWalk(work, p, next + 1, tables);
}
