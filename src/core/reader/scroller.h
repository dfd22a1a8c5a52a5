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
#ifndef CORVANE_READER_SCROLLER_H_
#define CORVANE_READER_SCROLLER_H_

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "dlist.h"
#include "symbol_kind.h"

class TReader;

// One token.
struct TPosition {
  int32_t Pos = 0;            // 1-based index of the token's last character
  int32_t Structure = 0;      // Structure of the matched entry; 0 for words, numbers, end tokens
  std::string Text;           // the token's characters as written; empty for an end token
  std::string Gap;            // delimiters between the previous token and this one
  TSymbolKind Kind = skNone;
  void* Properties = nullptr; // caller data of the matched entry
};

// Sets S to V, reusing S's buffer (cheaper for short texts than assign).
inline void AssignText(std::string& S, std::string_view V) {
  S.clear();
  S.append(V.data(), V.size());
}

// Dest becomes a copy of Source, reusing Dest's buffers.
inline void CopyPosition(TPosition& Dest, const TPosition& Source) {
  Dest.Pos = Source.Pos;
  Dest.Structure = Source.Structure;
  AssignText(Dest.Text, Source.Text);
  AssignText(Dest.Gap, Source.Gap);
  Dest.Kind = Source.Kind;
  Dest.Properties = Source.Properties;
}

// The window of six tokens: 0 the current token, 1 to 4 the next four, 5 the working entry (the
// token after entry 4). Indexed like an array; moving the window on renumbers the entries
// instead of copying them.
class TPosList {
 public:
  static constexpr size_t Count = 6;

  TPosition& operator[](size_t I) { return FItems[Slot(I)]; }
  const TPosition& operator[](size_t I) const { return FItems[Slot(I)]; }
  static constexpr size_t size() { return Count; }

  // Entry I + 1 becomes entry I for every I; the old entry 0 becomes entry 5.
  void Rotate() { FHead = Slot(1); }

 private:
  size_t Slot(size_t I) const {
    const size_t s = FHead + I;
    return s < Count ? s : s - Count;
  }

  std::array<TPosition, Count> FItems;
  size_t FHead = 0;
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
  // Scans for AReader, which is not owned and must outlive the scroller.
  explicit TScroller(TReader* AReader);
  ~TScroller() override;

  // Scans Text from the character after StartPos and fills the window: entry 0 is the seed
  // (Pos StartPos, skNone), five tokens are scanned, then one Advance moves the seed into
  // FCurrent. Text is not copied: the caller's text must stay alive and unchanged while the
  // window is moved on. Nothing of the text is folded ahead of the scan, so a Start costs what
  // its six tokens cost. A negative StartPos counts as 0. Throws std::length_error
  // for a text longer than 2^31 - 1 bytes, as positions are 32-bit.
  void Start(std::string_view Text, int32_t StartPos);

  // Moves the window on by one token (entry 0 into FCurrent), scans one more token into the
  // working entry, then merges a number that begins at entry 0. At the end of the text every
  // move yields end tokens with the same Pos.
  void Advance();

  TPosition FCurrent;  // the token that last left the window
  TPosList FPos;       // the window and the working entry

 private:
  // --- Scan of one token into FPos[5] ---------------------------------------------------------
  void ScanToken();
  void ScanUntilEnd();
  void ScanPlain();
  void ScanWild();
  void ClearWork();
  void EmitWord();
  void TakeMatch(bool& Flag);
  // Sets the working entry to a match of the entry on which the last tracer step ended.
  void TakeEntry(int32_t Last, std::string_view Text);

  // --- Wildcard matching ----------------------------------------------------------------------
  void SaveState(TPos& State) const;
  void RestoreState(const TPos& State);
  bool MatchWild(TPos Backtrack, std::string OrMask, std::string AndMask);
  void NextPatIdx(std::string& OrMask, std::string& AndMask);

  // --- Number merging -------------------------------------------------------------------------
  void MergeNumbers();
  void ShiftMerge();

  // --- Characters -----------------------------------------------------------------------------
  char CharAt(int32_t I) const { return FText[static_cast<size_t>(I) - 1]; }
  bool IsDelimiterAt(int32_t I) const;
  // Symbol character: the one-character key of the (folded) character is an skSymbol entry.
  bool IsSymbolAt(int32_t I) { return (*FSymbolChars)[static_cast<uint8_t>(KeyCharAt(I))]; }
  // The character as the dictionary sees it: folded unless the reader's CaseSensitivity. The
  // text counts as folded whole (AnsiLowerCase); ASCII folds by itself, and a byte above 127
  // is read from its maximal run of such bytes, which holds its UTF-8 sequence whole and is
  // folded when first needed. So a Start folds only what it scans.
  char KeyCharAt(int32_t I) {
    const char c = CharAt(I);
    if (!FFold) return c;
    const uint8_t b = static_cast<uint8_t>(c);
    if (b < 0x80) return static_cast<char>(static_cast<unsigned>(b - 'A') < 26u ? b + 32 : b);
    return FoldedHighAt(static_cast<size_t>(I) - 1);
  }
  char FoldedHighAt(size_t Index);
  bool TracerStep(char C);
  void AppendScanChar() { ScanText = std::string_view(ScanText.data(), ScanText.size() + 1); }
  std::string_view TokenText(int32_t Last) const;

  TReader* FReader;
  std::unique_ptr<TTracer> FTracer;
  std::string_view FText;
  int32_t FLength = 0;

  // The run of bytes above 127 folded last: FText's bytes [FRunBegin, FRunEnd), lower-cased.
  std::string FFoldedRun;
  size_t FRunBegin = 0;
  size_t FRunEnd = 0;
  // The joined text of number merging, kept to reuse its buffer.
  std::string FJoined;
  bool FFold = false;
  const std::array<bool, 256>* FSymbolChars = nullptr;

  // The working entry while a token is scanned (its Text a view into FText); stored into
  // FPos[5] when the scan ends.
  int32_t WorkPos = 0;
  std::string_view WorkText;
  TSymbolKind WorkKind = skNone;
  int32_t WorkStructure = 0;
  void* WorkProperties = nullptr;

  // Scan state of one ScanToken call.
  int32_t TokenStart = 0;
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
};

#endif  // CORVANE_READER_SCROLLER_H_
