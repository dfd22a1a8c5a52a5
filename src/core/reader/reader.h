// TReader: the rules of a token language, without scanning anything itself. The scanner over
// a reader, TScroller, comes with this header (scroller.h).
//
// It holds which characters are delimiters (a 256-entry table), which words are symbols (a
// dictionary of TSymProperties records in a private TDList with separator character 0), and the
// number, case and wildcard options that TScroller reads while scanning.
//
// Folding: while CaseSensitivity is false, every key is stored and looked up lower-cased with
// AnsiLowerCase (length-preserving, UTF-8 aware); nothing is folded while it is true. Every
// write of CaseSensitivity empties the dictionary, so all keys follow the current setting.
//
// Nothing here reports an error: absent keys make queries false and deletions no-ops. An
// exception of a bound handler or of memory exhaustion passes on; every record and temporary
// is released on the way.
#ifndef CORVANE_READER_READER_H_
#define CORVANE_READER_READER_H_

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "component.h"
#include "symbol_kind.h"

class TDList;
class TScroller;

// Caller data of a released dictionary entry.
using TDisposeProperties =
    std::function<void(TObject* Sender, int32_t Structure, void* Properties)>;

// Status reported through OnRegList. No operation fires that event.
enum TStatus : uint8_t { stNone = 0 };
using TRegList = std::function<void(TObject* Sender, const std::string& Str, TStatus Status,
                                    int32_t Structure, void* Properties)>;

class TReader : public TComponent {
 public:
  // Creates the dictionary (owned, separator 0, dispose handler DisposeSymbol), then sets
  // ScientificNumber true, WildCardEnabled false, OrWildCard '~', AndWildCard '`',
  // NumericFormat nfPeriod and CaseSensitivity false through their writers, and clears the
  // delimiter table. A new reader has no delimiter and no symbol.
  explicit TReader(TComponent* a_owner);
  // Destroys the dictionary first (each entry's record through DisposeSymbol, so
  // OnDisposeProperties still fires for caller data), then the component base. Scanners still
  // over the reader scan what they owe first and are then cut off from it.
  ~TReader() override;

  // --- Published properties ------------------------------------------------------------------
  bool WildCardEnabled;   // dictionary keys may hold the two wildcard characters
  char OrWildCard;        // stands for any run of characters
  char AndWildCard;       // stands for exactly one character
  bool ScientificNumber;  // numbers may carry an exponent

  TNumericFormat NumericFormat() const { return numeric_format_; }
  // Stores Value; the decimal character becomes ',' under nfComma and '.' otherwise.
  void ApplyNumericFormat(TNumericFormat value);

  bool CaseSensitivity() const { return case_sensitivity_; }
  // Stores Value, then removes every keyword and every symbol, also when Value is unchanged.
  void ApplyCaseSensitivity(bool value);

  // The decimal character, '.' or ','.
  char DecimalChar() const { return FDecimalChar; }

  // Fired by DisposeSymbol for a released entry whose caller data is not null.
  TDisposeProperties OnDisposeProperties;
  // Published for form descriptions; never fired.
  TRegList OnRegList;

  // --- Dictionary ----------------------------------------------------------------------------

  // Registers Word (folded unless CaseSensitivity) as a symbol with the caller's Structure and
  // Properties, replacing any entry under that key (its record goes through DisposeSymbol). A
  // word of several characters first makes each of its characters a one-character symbol
  // (Structure 0, no data) unless it already is one; the two wildcard characters are skipped
  // there. An empty word, or one holding character 0 (which the dictionary's enumeration could
  // never reach, so no Clear could remove it), registers nothing.
  void RegisterWord(std::string_view word, int32_t Structure, void* Properties);

  // Registers Word (folded unless CaseSensitivity) as a keyword: an entry of kind skKeyword
  // that gives its kind, Structure and Properties to a word token whose whole text it is. Its
  // characters keep their classes (no one-character symbols are made). Replaces any entry
  // under that key. An empty word, or one holding character 0, registers nothing.
  void RegisterKeyword(std::string_view word, int32_t Structure, void* Properties);

  // ClearSymbols, then the 29 one-character signs  ! @ # $ % ^ & * ( ) + | - = \ [ ] { } ; ' :
  // " , . / < > ?  in that order, each with Structure 0 and no data.
  void RegisterSigns();

  // True when S (folded unless CaseSensitivity) is exactly a dictionary entry of kind skSymbol.
  bool IsSymbol(std::string_view s) const;
  // Deletes the entry of S (folded unless CaseSensitivity), whatever its kind. The
  // one-character symbols registered along with a word stay.
  void DeleteSymbol(std::string_view s);
  // Remove every entry of kind skKeyword / skSymbol.
  void ClearKeywords();
  void ClearSymbols();

  // --- Delimiters ----------------------------------------------------------------------------

  // Characters 0 to 32 become the only delimiters. The dictionary is not touched.
  void SetDefaultDelimiters();
  bool IsDelimiter(char C) const { return FDelimiters[static_cast<uint8_t>(C)]; }
  void RemoveDelimiter(char C);
  void ClearDelimiters();

 private:
  friend class TScroller;

  // Bits of ScanTableSet::CharClasses.
  static constexpr uint8_t kDelimiterClass = 1;  // a delimiter
  static constexpr uint8_t kSymbolClass = 2;     // a symbol character (unless kFoldedClass)
  // A byte above 127 while keys are folded and some such byte is a symbol character: whether
  // it is one depends on its folded UTF-8 sequence, so look the folded byte up in SymbolChars.
  static constexpr uint8_t kFoldedClass = 4;
  // A word character whose key byte begins no key: a token that begins with it is a plain word.
  static constexpr uint8_t kLoneWordClass = 8;
  // A symbol character whose one-byte entry begins no longer key: a token that begins with it
  // is that character alone, with the entry's Structure and caller data.
  static constexpr uint8_t kLoneSymbolClass = 16;

  // What a scan asks per character, rebuilt lazily after any change of the delimiters, the
  // dictionary or the case setting.
  struct ScanTableSet {
    std::array<uint8_t, 256> char_classes{};  // by raw byte
    std::array<bool, 256> symbol_chars{};     // by key byte: a one-byte skSymbol entry
    bool high_keys_at_root = false;           // some key begins with a byte above 127
    // By raw byte, for kLoneSymbolClass: the entry's Structure and caller data.
    std::array<int32_t, 256> lone_structure{};
    std::array<void*, 256> lone_properties{};
  };
  const ScanTableSet& ScanTables() const {
    if (!tables_valid_) RebuildScanTables();
    return tables_;
  }
  void RebuildScanTables() const;

  // Scanners over this reader fill their windows lazily; before anything that a scan reads
  // changes (delimiters, dictionary, case setting) each one scans what it still owes, so every
  // token reads the rules in force when the scanner's window was moved.
  void AddScroller(TScroller* s);
  void RemoveScroller(TScroller* s);
  void FlushScrollers();
  // True while the dictionary or the delimiters are being changed (a dispose handler runs
  // inside such a change); scanners then fill their windows at once.
  bool RulesChanging() const { return change_depth_ > 0; }
  // The scope of one change of the rules: on entry every scanner scans what it owes, and the
  // scan tables count as stale from entry to exit (also when an exception passes).
  class RulesChange {
   public:
    explicit RulesChange(TReader& reader);
    ~RulesChange();
    RulesChange(const RulesChange&) = delete;
    RulesChange& operator=(const RulesChange&) = delete;

   private:
    TReader& FReader;
  };

  void RegisterChar(char C);
  void RegisterEntry(std::string_view word, int32_t Structure, void* Properties, TSymbolKind Kind);
  // Adds Key with a new record, which the store owns once it holds it.
  void AddEntry(const std::string& Key, int32_t Structure, void* Properties, TSymbolKind Kind);
  void DeleteEntry(std::string_view Key);
  // Deletes every entry of Kind: gathers the keys in byte order, then deletes them in that order.
  void RemoveKind(TSymbolKind Kind);
  std::string FoldKey(std::string_view s) const;
  // The dictionary's dispose handler: reports caller data, then releases the record.
  void DisposeSymbol(TObject* Sender, int32_t Structure, void* Properties);

  TNumericFormat numeric_format_;
  bool case_sensitivity_;
  std::array<bool, 256> FDelimiters;
  char FDecimalChar;
  TDList* FList;

  std::vector<TScroller*> scrollers_;
  int32_t change_depth_ = 0;
  mutable bool tables_valid_ = false;
  mutable ScanTableSet tables_;
};

// The scanner, declared after TReader, which it needs complete.
#include "scroller.h"

#endif  // CORVANE_READER_READER_H_
