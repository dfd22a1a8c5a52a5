// TScroller: the scan of a token that follows the dictionary, wildcards off.
//
// The tracer walks the dictionary one character at a time from the token's first character.
// A symbol token is the longest skSymbol entry that the text spells with symbol characters; a
// word token runs to a delimiter, a symbol character or the end of the text, and carries the
// kind of a non-symbol entry that its whole (folded) text is. The walk does not consult the
// delimiter table: while it follows a key, a character belongs to the token whenever its class
// is that of the token.
#include "reader.h"
#include "scroller.h"

void TScroller::ScanWalk(TPosition& work, int32_t p, int32_t first,
                         const TReader::ScanTableSet& tables) {
  FTracer->Reset(std::string_view());
  if (SymbolToken)
    ScanRun<true>(work, p, first, tables);
  else
    ScanRun<false>(work, p, first, tables);
}

template <bool kSymbolToken>
void TScroller::ScanRun(TPosition& work, int32_t p, int32_t first,
                        const TReader::ScanTableSet& tables) {
  // The scan state lives in locals here; the steps are those of TakeMatch and EmitWord.
  const char* text = FText.data();
  const uint8_t* classes = tables.char_classes.data();
  const int32_t length = FLength;
  const bool fold = fold_;
  TTracer& tracer = *FTracer;
  auto is_symbol = [&](int32_t i) {
    const uint8_t c = classes[static_cast<uint8_t>(text[i - 1])];
    if ((c & kFolded) == 0) return (c & kSymbol) != 0;
    return tables.symbol_chars[static_cast<uint8_t>(FoldedHighAt(static_cast<size_t>(i) - 1))];
  };
  bool used = false;
  int32_t structure = 0;
  void* data = nullptr;  // the record of the entry on which the last step ended
  auto step = [&](int32_t i) {
    const uint8_t b = static_cast<uint8_t>(text[i - 1]);
    char key = static_cast<char>(b);
    if (fold) {
      if (b < 0x80)
        key = static_cast<char>(static_cast<unsigned>(b - 'A') < 26u ? b + 32 : b);
      else if (i == first && !tables.high_keys_at_root)
        return false;  // a folded byte above 127 stays above 127: no key begins with it
      else
        key = FoldedHighAt(static_cast<size_t>(i) - 1);
    }
    return tracer.Step(key, used, structure, data);
  };

  // The token taken so far: its last character (0: none), kind, Structure and caller data.
  int32_t last = 0;
  TSymbolKind kind = skNone;
  int32_t last_structure = 0;
  void* properties = nullptr;
  int32_t pos = first;
  // The walk: each character steps the tracer while the dictionary follows the text (Walking).
  // It ends the token when a character of the other class continues a key, or at the end of
  // the text; a step that fails ends the walk only.
  Walking = true;
  for (;;) {
    if (!step(pos)) {
      Walking = false;
      break;
    }
    if (is_symbol(pos) != kSymbolToken) break;  // this character is no part of the token
    const TSymProperties* record = static_cast<const TSymProperties*>(data);
    // Without wildcards every match lies further on than the last, so a symbol token's
    // "longer than its last match" always holds.
    if (used && (record->Kind == skSymbol) == kSymbolToken) {
      last = pos;
      kind = record->Kind;
      last_structure = structure;
      properties = record->Properties;
    } else if (!kSymbolToken) {
      last = pos;  // a plain word so far
      kind = skWord;
      last_structure = 0;
      properties = nullptr;
    }
    if (++pos > length) break;
  }
  // Off the dictionary: a symbol token has its match; a word takes every character up to a
  // symbol character, a delimiter or the end, as one word emitted at its last character.
  if (!kSymbolToken && !Walking) {
    int32_t end = pos;
    while (end <= length) {
      const uint8_t c = classes[static_cast<uint8_t>(text[end - 1])];
      if ((c & (kDelimiter | kSymbol | kFolded)) != 0 &&
          ((c & (kDelimiter | kSymbol)) != 0 || is_symbol(end)))
        break;
      ++end;
    }
    if (end != pos) {
      last = end - 1;
      kind = skWord;
      last_structure = 0;
      properties = nullptr;
    }
  }
  if (last == 0) {  // nothing taken: an end token at p, with the gap
    work.Pos = p;
    work.Text.Clear();
  } else {
    work.Pos = last;
    work.Text.Refer(std::string_view(text + first - 1, static_cast<size_t>(last - first + 1)));
  }
  work.Kind = kind;
  work.Structure = last_structure;
  work.Properties = properties;
}
