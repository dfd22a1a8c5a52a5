// Kinds of tokens and dictionary entries, the number option of the tokenizer, and the record
// behind every dictionary entry.
#ifndef CORVANE_READER_SYMBOL_KIND_H_
#define CORVANE_READER_SYMBOL_KIND_H_

#include <cstdint>
#include <string>

// Kind of a token and of a dictionary entry. Dictionary entries are skKeyword or skSymbol;
// skInteger, skDecimal and skScientific tokens come only from number merging.
enum TSymbolKind : uint8_t {
  skNone = 0,  // no token: the text is exhausted
  skWord = 1,  // a word that matches no dictionary entry
  skInteger = 2,
  skDecimal = 3,
  skScientific = 4,
  skKeyword = 5,  // a word whose whole (folded) text is a keyword entry
  skSymbol = 6,   // a dictionary symbol
};

// How numbers are recognised; nfComma makes ',' the decimal character, the others '.'.
enum TNumericFormat : uint8_t {
  nfNone = 0,     // no number merging
  nfInteger = 1,  // optional sign and digits
  nfPeriod = 2,   // decimal part after '.'
  nfComma = 3,    // decimal part after ','
};

// The record behind one dictionary entry, allocated by the reader when it registers the entry
// and released by TReader::DisposeSymbol. Symbol equals the entry's key. Properties is the
// caller's data, never freed by the reader.
struct TSymProperties {
  std::string Symbol;
  TSymbolKind Kind;
  void* Properties;
};

#endif  // CORVANE_READER_SYMBOL_KIND_H_
