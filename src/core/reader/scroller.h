// TScroller: cuts a text into a window of tokens under the rules of a TReader.
//
// A token is a word (a run of word characters), a dictionary symbol (the longest skSymbol entry
// the text spells from a symbol character on, with symbol characters only) or, after number
// merging, a number; each carries the delimiters skipped before it as its Gap. The dictionary
// is walked with a TTracer one character at a time, matched folded unless the reader's
// CaseSensitivity, while TPosition::Text keeps the text's own bytes. With the reader's
// WildCardEnabled, tokens are matched against keys holding the wildcard characters.
//
// Invariants of every token that is not an end token (Kind skNone): Text is not empty and ends
// at Pos (1-based), and Gap is exactly the text between the previous token's last character and
// Text's first one. End tokens have empty Text and Gap and repeat the Pos of the token before
// them (StartPos when there was none).
//
// A scroller keeps the text it scans: Start takes its own copy (or the caller's string, moved
// in). Only Start with a BorrowedText reads the caller's text in place. The window's tokens
// and FCurrent refer to that text; a copy of a token holds its own characters (TokenText), so
// a token copied out of the window stays as it was, whatever happens to the text or the
// scroller afterwards.
#ifndef CORVANE_READER_SCROLLER_H_
#define CORVANE_READER_SCROLLER_H_

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "borrowed_text.h"
#include "dlist.h"
#include "reader.h"
#include "symbol_kind.h"
#include "token_text.h"

class TScroller;

// One token. A copy holds its own characters (see TokenText).
struct TPosition {
  int32_t Pos = 0;        // 1-based index of the token's last character
  int32_t Structure = 0;  // Structure of the matched entry; 0 for words, numbers, end tokens
  TokenText Text;         // the token's characters as written; empty for an end token
  TokenText Gap;          // delimiters between the previous token and this one
  TSymbolKind Kind = skNone;
  void* Properties = nullptr;  // caller data of the matched entry
};

// The window of six tokens: 0 the current token, 1 to 4 the next four, 5 the working entry (the
// token after entry 4). Indexed like an array, for reading: only its scroller writes it, and a
// scroller's window cannot be assigned. A scroller's window is filled on demand: reading an
// entry scans, in text order, whatever entries up to it it has not scanned yet, so what is
// read is what a window scanned in full would hold. Moving the window on renumbers the entries
// instead of copying them, so keep a copy of an entry, not a reference, across a move.
class TPosList {
 public:
  static constexpr size_t kCount = 6;

  // A copy is a complete window of its own (the source is filled first).
  TPosList(const TPosList& other);
  TPosList& operator=(const TPosList&) = delete;

  const TPosition& operator[](size_t i) const {
    Need(i);
    return items_[Item(i)];
  }
  static constexpr size_t size() { return kCount; }

 private:
  friend class TScroller;

  TPosList() = default;

  static constexpr uint32_t kInOrder = 0x543210;  // entry I is item I

  // Entries 0 to I hold their tokens afterwards.
  inline void Need(size_t i) const;
  // The item behind entry I: four bits per entry in FItemOf.
  size_t Item(size_t i) const { return (item_of_ >> (4 * i)) & 0xF; }
  // Entry I without filling anything.
  TPosition& Entry(size_t i) { return items_[Item(i)]; }
  // Entry 0 goes last, the others move down by one.
  void RotateEntries() { item_of_ = (item_of_ >> 4) | ((item_of_ & 0xF) << 20); }
  // Entry 1 goes last, the ones after it move down by one.
  void DropEntryOne() {
    item_of_ = (item_of_ & 0xF) | ((item_of_ >> 8) << 4) | (((item_of_ >> 4) & 0xF) << 20);
  }

  std::array<TPosition, kCount> items_;
  uint32_t item_of_ = kInOrder;
  size_t ready_ = kCount;       // entries 0 .. FReady - 1 hold their tokens
  TScroller* owner_ = nullptr;  // scans the missing entries; none for a complete window
};

// A saved scan state of the wildcard matcher. Pos 0 (ScanPos is never 0) means no saved state.
struct TPos {
  TTracePos TracerPos{nullptr, 0};
  bool Used = false;
  TSymProperties* SymProps = nullptr;
  int32_t Pos = 0;
  int32_t Structure = 0;
  int32_t PatIdx = 0;
  std::string_view Text;
};

class TScroller : public TObject {
 public:
  // The longest text a scroller takes: positions are 32-bit, and the scan looks one position
  // past the text's last character.
  static constexpr size_t kMaxTextLength = std::numeric_limits<int32_t>::max() - 1;

  // Scans for AReader, which is not owned and must outlive the scroller. MaxTextLength lowers
  // the longest text Start takes (kMaxTextLength at most).
  explicit TScroller(TReader* a_reader, size_t max_text_length = kMaxTextLength);
  ~TScroller() override;
  TScroller(const TScroller&) = delete;
  TScroller& operator=(const TScroller&) = delete;

  // Scans Text, which becomes the scroller's own, from the character after StartPos and fills
  // the window: entry 0 is the seed (Pos StartPos, skNone), five tokens are scanned, then one
  // Advance moves the seed into FCurrent. The window is scanned as it is read (entry 0 at
  // once, for number merging), and every token is cut by the reader's rules and options as
  // they stood at this Start or at the Advance that brought the token in. A negative StartPos
  // counts as 0. Throws std::length_error, changing nothing, for a text longer than the
  // scroller's maximum length. A copied text reuses the scroller's buffer for the last one.
  void Start(const std::string& text, int32_t start_pos);
  void Start(std::string&& text, int32_t start_pos);
  // The same without a copy: the scroller reads Text in place. The caller keeps Text alive and
  // unchanged until the next Start or the scroller's destruction (the window is filled from it
  // as it is read, and when the reader's rules change); Text must not be the Text or Gap of one
  // of this scroller's own tokens. A copy of a token holds its own characters, so it outlives
  // Text.
  void Start(BorrowedText text, int32_t start_pos);

  // Moves the window on by one token (entry 0 into FCurrent), scans one more token into the
  // working entry, then merges a number that begins at entry 0. At the end of the text every
  // move yields end tokens with the same Pos.
  void Advance();

  TPosition FCurrent;  // the token that last left the window
  TPosList FPos;       // the window and the working entry

 private:
  friend class TPosList;
  friend class TReader;

  // --- The window ----------------------------------------------------------------------------
  // Start's common part, on a text already checked against the maximum length.
  void Begin(std::string_view text, int32_t start_pos);
  void CheckLength(size_t length) const;
  // Entry I for the scroller's own writing; entry 0 and any entry read before hold their
  // tokens.
  TPosition& Write(size_t i) { return FPos.Entry(i); }
  // Scans the entries that the window still owes, up to entry Last.
  void FillWindow(size_t last = TPosList::kCount - 1);
  // The reader is going away: scan nothing more over it.
  void DetachReader() { FReader = nullptr; }
  // The reader's public options that a scan reads, as they stand now.
  void TakeOptions();
  // Entry 0 becomes entry 5 and every other entry moves down by one / entry 1 leaves the
  // window and the entries after it move down; the last entry is then owed.
  void RotateWindow();
  void DropEntryOne();
  // Scans entry 0 when it is owed, then merges a number that it begins.
  void MergeFirst();

  // --- Scan of one token ----------------------------------------------------------------------
  // The working entry is the window entry being filled (FWork); the window sets its Pos to the
  // last character of the token before it (StartPos for the first) and scans.
  //
  // Scans the token that follows the working entry's Pos into the working entry.
  void ScanToken();
  // The working entry's Text and Gap become empty, Structure 0, Kind skNone and Properties
  // null; it keeps its Pos.
  void ClearWork();
  // Wildcards off: skips the gap, cuts the tokens that need no walk at once, and leaves the
  // others to ScanWalk.
  void ScanPlain(TPosition& work, int32_t p, const TReader::ScanTableSet& tables);
  // Wildcards off: the token from its first character First on, walking the dictionary; a
  // symbol token when SymbolToken.
  void ScanWalk(TPosition& work, int32_t p, int32_t first, const TReader::ScanTableSet& tables);
  template <bool kSymbolToken>
  void ScanRun(TPosition& work, int32_t p, int32_t first, const TReader::ScanTableSet& tables);
  // Wildcards on: the scan through the members below (the wildcard matcher's state).
  void ScanWildToken(TPosition& work, int32_t p, const TReader::ScanTableSet& tables);
  void ScanWild();
  void EmitWord();
  void TakeMatch(bool& flag);
  // Sets the working entry to a match of the entry on which the last tracer step ended.
  void TakeEntry(int32_t last, std::string_view text);

  // --- Wildcard matching ----------------------------------------------------------------------
  void SaveState(TPos& state) const;
  void RestoreState(const TPos& state);
  // The search from the current scan state with these masks ("0"/"1" per depth, of equal
  // length): true when it matched. The searches nested in it, barred from one more wildcard
  // each, run as levels of FFrames rather than as recursive calls, so the call stack's depth
  // stays the same whatever the token's length; results and the order of trying are those of
  // the recursive search.
  bool MatchWild(TPos Backtrack, std::string OrMask, std::string AndMask);
  bool SearchLevels();
  // PatIdx goes one depth deeper; the top level's masks grow by a "0" when it passes them.
  void NextPatIdx();

  // Where a level goes on when the level above it returns.
  enum TResume : uint8_t { kEnterLevel, kStarReturned, kOneReturned };
  // One nested search: its three saved states, its result so far and its masks' length. It
  // bars one wildcard at one depth (none for the first level); its masks are "1" wherever it
  // or a level below it bars, which FStarBars and FOneBars count per depth.
  struct TWildFrame {
    TPos backtrack;
    TPos before_step;
    TPos after_step;
    int32_t mask_length = 0;
    int32_t bar_at = -1;    // 0-based depth, -1 for none
    bool bar_star = false;  // the bar is OrWildCard's, else AndWildCard's
    bool found = false;
    TResume resume = kEnterLevel;
  };
  void PushLevel(const TPos& Backtrack, int32_t mask_length, int32_t bar_at, bool bar_star);
  void GrowLevels(const TPos& Backtrack);
  void PopLevel();

  // --- Number merging -------------------------------------------------------------------------
  void MergeNumbers();
  void ShiftMerge();

  // --- Characters (1-based) -------------------------------------------------------------------
  uint8_t ByteAt(int32_t i) const {
    return static_cast<uint8_t>(FText[static_cast<size_t>(i) - 1]);
  }
  bool IsDelimiterAt(int32_t i) const { return (classes_[ByteAt(i)] & kDelimiter) != 0; }
  // Symbol character: the one-character key of the (folded) character is an skSymbol entry.
  bool IsSymbolAt(int32_t i) {
    const uint8_t classes = classes_[ByteAt(i)];
    if ((classes & kFolded) == 0) return (classes & kSymbol) != 0;
    return (*symbol_chars_)[static_cast<uint8_t>(FoldedHighAt(static_cast<size_t>(i) - 1))];
  }
  // The character as the dictionary sees it: folded unless the reader's CaseSensitivity. The
  // text counts as folded whole (AnsiLowerCase); ASCII folds by itself, and a byte above 127
  // is read from its maximal run of such bytes, which holds its UTF-8 sequence whole and is
  // folded when first needed. So a scan folds only what it reads.
  char KeyCharAt(int32_t i) {
    const uint8_t b = ByteAt(i);
    if (!fold_) return static_cast<char>(b);
    if (b < 0x80) return static_cast<char>(static_cast<unsigned>(b - 'A') < 26u ? b + 32 : b);
    return FoldedHighAt(static_cast<size_t>(i) - 1);
  }
  char FoldedHighAt(size_t index);
  bool TracerStep(char C);
  void AppendScanChar() { ScanText = std::string_view(ScanText.data(), ScanText.size() + 1); }
  std::string_view TokenText(int32_t last) const;

  // The reader's class bits.
  static constexpr uint8_t kDelimiter = TReader::kDelimiterClass;
  static constexpr uint8_t kSymbol = TReader::kSymbolClass;
  static constexpr uint8_t kFolded = TReader::kFoldedClass;
  static constexpr uint8_t kLoneWord = TReader::kLoneWordClass;
  static constexpr uint8_t kLoneSymbol = TReader::kLoneSymbolClass;

  TReader* FReader;
  std::unique_ptr<TTracer> FTracer;
  // The text being scanned: a view of FOwnText, or of the text a borrowing Start was given.
  std::string_view FText;
  int32_t FLength = 0;
  std::string own_text_;
  size_t max_length_;
  TPosition* work_ = nullptr;  // the working entry

  // The reader's options as of the last Start or Advance.
  bool wild_cards_ = false;
  char or_wild_card_ = 0;
  char and_wild_card_ = 0;

  // The run of bytes above 127 folded last: FText's bytes [FRunBegin, FRunEnd), lower-cased.
  std::string folded_run_;
  size_t run_begin_ = 0;
  size_t run_end_ = 0;
  // The reader's case setting, fetched for each token, and its tables, for each token that the
  // wildcard matcher scans.
  bool fold_ = false;
  const uint8_t* classes_ = nullptr;
  const std::array<bool, 256>* symbol_chars_ = nullptr;

  // The working entry while the wildcard matcher scans a token (its Text a view into FText);
  // stored into the entry being filled when the scan ends.
  int32_t work_pos_ = 0;
  std::string_view work_text_;
  TSymbolKind work_kind_ = skNone;
  int32_t work_structure_ = 0;
  void* work_properties_ = nullptr;

  // Scan state of one token. Walking is the plain scan's (wildcards off); the others are the
  // wildcard matcher's.
  bool Walking = false;
  int32_t token_start_ = 0;
  int32_t ScanPos = 0;
  std::string_view ScanText;
  bool SymbolToken = false;
  bool Used = false;
  int32_t Structure = 0;
  TSymProperties* SymProps = nullptr;
  int32_t MatchLen = 0;
  int32_t MatchPos = 0;
  int32_t PatIdx = 0;
  bool StarStepped = false;
  std::vector<TWildFrame> frames_;  // levels 0 .. FLevels - 1 are the search's
  size_t levels_ = 0;
  std::vector<int32_t> star_bars_;
  std::vector<int32_t> one_bars_;
};

inline void TPosList::Need(size_t i) const {
  if (i >= ready_) owner_->FillWindow(i);
}

#endif  // CORVANE_READER_SCROLLER_H_
