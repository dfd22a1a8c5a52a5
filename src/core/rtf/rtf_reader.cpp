// RtfToText: a walk over the lexer's tokens with one state per open group.
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "rtf.h"
#include "rtf_code_page.h"
#include "rtf_lexer.h"
#include "rtf_text_sink.h"

namespace {

using namespace std::string_view_literals;

// Destinations whose text is no part of the document's text (sorted for binary search).
constexpr std::array kSkippedDestinations = {
    "aftncn"sv,
    "aftnsep"sv,
    "aftnsepc"sv,
    "annotation"sv,
    "atnauthor"sv,
    "atndate"sv,
    "atnicn"sv,
    "atnid"sv,
    "atnparent"sv,
    "atnref"sv,
    "atntime"sv,
    "atrfend"sv,
    "atrfstart"sv,
    "author"sv,
    "bkmkend"sv,
    "bkmkstart"sv,
    "buptim"sv,
    "category"sv,
    "colortbl"sv,
    "comment"sv,
    "company"sv,
    "creatim"sv,
    "datastore"sv,
    "do"sv,
    "doccomm"sv,
    "docvar"sv,
    "fchars"sv,
    "filetbl"sv,
    "fldinst"sv,
    "footer"sv,
    "footerf"sv,
    "footerl"sv,
    "footerr"sv,
    "footnote"sv,
    "ftncn"sv,
    "ftnsep"sv,
    "ftnsepc"sv,
    "generator"sv,
    "header"sv,
    "headerf"sv,
    "headerl"sv,
    "headerr"sv,
    "hlinkbase"sv,
    "info"sv,
    "keywords"sv,
    "lchars"sv,
    "listoverridetable"sv,
    "listtable"sv,
    "manager"sv,
    "nonshppict"sv,
    "objclass"sv,
    "objdata"sv,
    "operator"sv,
    "pict"sv,
    "pntxta"sv,
    "pntxtb"sv,
    "printim"sv,
    "private"sv,
    "revtbl"sv,
    "revtim"sv,
    "rsidtbl"sv,
    "stylesheet"sv,
    "subject"sv,
    "tc"sv,
    "template"sv,
    "title"sv,
    "txe"sv,
    "userprops"sv,
    "xe"sv,
};

struct SpecialWord {
  std::string_view word;
  std::string_view text;
};

// Control words that stand for characters (sorted for binary search).
constexpr std::array<SpecialWord, 25> kSpecialWords = {{
    {"bullet", "\u2022"}, {"cell", "\t"},        {"emdash", "\u2014"},    {"emspace", "\u2003"},
    {"endash", "\u2013"}, {"enspace", "\u2002"}, {"ldblquote", "\u201C"}, {"line", "\n"},
    {"lquote", "\u2018"}, {"ltrmark", "\u200E"}, {"nestcell", "\t"},      {"nestrow", "\n"},
    {"page", "\n"},       {"par", "\n"},         {"qmspace", "\u2005"},   {"rdblquote", "\u201D"},
    {"row", "\n"},        {"rquote", "\u2019"},  {"rtlmark", "\u200F"},   {"sect", "\n"},
    {"tab", "\t"},        {"zwbo", "\u200B"},    {"zwj", "\u200D"},       {"zwnbo", "\u2060"},
    {"zwnj", "\u200C"},
}};

// Both lookups below are binary searches, so an entry out of order has to stop the build; at run
// time it could simply be missed.
static_assert(std::is_sorted(kSkippedDestinations.begin(), kSkippedDestinations.end()));
static_assert(std::is_sorted(kSpecialWords.begin(), kSpecialWords.end(),
                             [](const SpecialWord& a, const SpecialWord& b) {
                               return a.word < b.word;
                             }));

bool IsSkippedDestination(std::string_view word) {
  return std::binary_search(kSkippedDestinations.begin(), kSkippedDestinations.end(), word);
}

// The search finds the first entry not less than word, so equality is checked as well: "pard"
// lands on "qmspace" and gives null.
const SpecialWord* FindSpecialWord(std::string_view word) {
  auto it = std::lower_bound(kSpecialWords.begin(), kSpecialWords.end(), word,
                             [](const SpecialWord& s, std::string_view w) { return s.word < w; });
  return (it != kSpecialWords.end() && it->word == word) ? &*it : nullptr;
}

// Decides where a group's content goes: kText to the sink, kFontTable into fonts_, kSkipped
// nowhere. Document-wide words such as \ansicpg and \deff take effect in all three.
enum class Destination { kText, kFontTable, kSkipped };

// A nested group starts with a copy of these settings and drops it at its closing brace, which
// brings the outer group's values back.
struct GroupState {
  Destination destination = Destination::kText;
  int32_t unicode_skip = 1;  // \ucN: fallback characters after each \uN
  int32_t font = -1;         // \fN; -1 for the document's default font
};

struct FontCodePage {
  int32_t of_charset = 0;  // from \fcharset, 0 when it names none
  int32_t explicitly = 0;  // from \cpg
};

// Enough for every real font table; later fonts of a hostile one are ignored.
constexpr size_t kMaxFonts = 4096;

// Keeps a stack of group states while it passes text on to the sink. The input must begin with an
// opening brace: the first token then fills groups_, which the other handlers rely on when they
// call back(). Reading stops as soon as the stack is empty again.
class RtfDocumentReader {
 public:
  explicit RtfDocumentReader(std::string_view rtf) : lexer_(rtf) {}

  std::string Read();

 private:
  void OnGroupOpen();
  // False once the outermost group has closed.
  bool OnGroupClose();
  void OnText(std::string_view run);
  void OnHexByte(uint8_t byte);
  void OnControlSymbol(char symbol);
  void OnControlWord(const RtfToken& token);
  void OnFontTableWord(std::string_view word, int32_t parameter);
  void OnTextWord(const RtfToken& token);
  void OnUnicode(int32_t value);

  // True (and the token used up) while fallback characters of a \uN are being skipped.
  bool SkipsFallback();

  GroupState& Group() { return groups_.back(); }
  bool InText() const { return groups_.back().destination == Destination::kText; }
  int32_t CurrentCodePage() const;

  RtfLexer lexer_;
  RtfTextSink sink_;
  std::vector<GroupState> groups_;
  size_t groups_past_limit_ = 0;  // open groups deeper than kMaxRtfGroupDepth
  int32_t fallback_left_ = 0;
  int32_t document_code_page_ = kDefaultCodePage;
  // Looked up when text arrives, so \deff may stand before or after the font table.
  int32_t default_font_ = 0;
  int32_t font_table_entry_ = 0;
  std::map<int32_t, FontCodePage> fonts_;
};

std::string RtfDocumentReader::Read() {
  for (;;) {
    const RtfToken token = lexer_.Next();
    switch (token.Kind) {
      case RtfTokenKind::kEnd:
        return sink_.Finish();
      case RtfTokenKind::kGroupOpen:
        OnGroupOpen();
        break;
      case RtfTokenKind::kGroupClose:
        if (!OnGroupClose()) return sink_.Finish();
        break;
      case RtfTokenKind::kText:
        // A run can hold fallback and real text together, so OnText does its own skipping instead
        // of dropping the whole token.
        OnText(token.word);
        break;
      case RtfTokenKind::kHexByte:
        if (!SkipsFallback()) OnHexByte(token.byte);
        break;
      case RtfTokenKind::kControlSymbol:
        if (!SkipsFallback()) OnControlSymbol(token.Symbol);
        break;
      case RtfTokenKind::kControlWord:
        if (!SkipsFallback()) OnControlWord(token);
        break;
      case RtfTokenKind::kBinary:
        // Called only to count the data as one fallback character; there is no text to hand on
        // either way.
        SkipsFallback();
        break;
    }
  }
}

void RtfDocumentReader::OnGroupOpen() {
  fallback_left_ = 0;
  if (groups_.empty()) {
    groups_.emplace_back();
  } else if (groups_.size() < static_cast<size_t>(kMaxRtfGroupDepth)) {
    groups_.push_back(groups_.back());
  } else {
    // Past the depth limit only this counter grows, and OnGroupClose lowers it before popping any
    // state, so braces still pair up. With 258 open groups there are 256 states and a count of 2.
    ++groups_past_limit_;
  }
}

bool RtfDocumentReader::OnGroupClose() {
  fallback_left_ = 0;
  if (groups_past_limit_ > 0) {
    --groups_past_limit_;
    return true;
  }
  groups_.pop_back();
  return !groups_.empty();
}

bool RtfDocumentReader::SkipsFallback() {
  if (fallback_left_ <= 0) return false;
  --fallback_left_;
  return true;
}

void RtfDocumentReader::OnText(std::string_view run) {
  if (fallback_left_ > 0) {
    const size_t skipped = std::min(run.size(), static_cast<size_t>(fallback_left_));
    fallback_left_ -= static_cast<int32_t>(skipped);
    run.remove_prefix(skipped);
  }
  if (InText()) sink_.AddBytes(CurrentCodePage(), run);
}

void RtfDocumentReader::OnHexByte(uint8_t byte) {
  const char c = static_cast<char>(byte);
  // The sink appends the byte to its own buffer, so the view of the local c need not outlast the
  // call.
  if (InText()) sink_.AddBytes(CurrentCodePage(), std::string_view(&c, 1));
}

void RtfDocumentReader::OnControlSymbol(char symbol) {
  // Handled before the InText test, so it also silences a group inside the font table. The word
  // after \* is not consulted, and groups nested in this one inherit the skip.
  if (symbol == '*') {
    Group().destination = Destination::kSkipped;
    return;
  }
  if (!InText()) return;
  switch (symbol) {
    case '\\':
    case '{':
    case '}':
      sink_.AddBytes(CurrentCodePage(), std::string_view(&symbol, 1));
      break;
    case '~':
      sink_.AddUtf8("\u00A0");
      break;
    case '_':
      sink_.AddUtf8("\u2011");
      break;
    case '-':  // optional hyphen
      sink_.AddUtf8("\u00AD");
      break;
    case '\n':  // a backslash before a line break is \par
      sink_.AddUtf8("\n");
      break;
    default:  // \: index subentry, \| formula: no text
      break;
  }
}

void RtfDocumentReader::OnControlWord(const RtfToken& token) {
  const std::string_view word = token.word;
  const int32_t parameter = token.has_parameter ? token.parameter : 0;
  if (word == "fonttbl") {
    // Only a text group may turn into a font table; one that is already skipped stays skipped.
    if (InText()) Group().destination = Destination::kFontTable;
    return;
  }
  if (IsSkippedDestination(word)) {
    Group().destination = Destination::kSkipped;
    return;
  }
  if (word == "uc") {
    Group().unicode_skip = std::max(parameter, 0);
  } else if (word == "ansicpg") {
    // Any positive number is stored unchecked; CodePageDecoder uses its default page for those it
    // does not know.
    if (parameter > 0) document_code_page_ = parameter;
  } else if (word == "ansi") {
    document_code_page_ = 1252;
  } else if (word == "mac") {
    document_code_page_ = 10000;
  } else if (word == "pc") {
    document_code_page_ = 437;
  } else if (word == "pca") {
    document_code_page_ = 850;
  } else if (word == "deff") {
    default_font_ = parameter;
  } else if (Group().destination == Destination::kFontTable) {
    OnFontTableWord(word, parameter);
  } else if (InText()) {
    OnTextWord(token);
  }
}

// A font's \f has to come before its \fcharset or \cpg, as it selects the entry they fill:
// \f1\fcharset204 records code page 1251 for font 1.
void RtfDocumentReader::OnFontTableWord(std::string_view word, int32_t parameter) {
  if (word == "f") {
    font_table_entry_ = parameter;
    return;
  }
  if (word != "fcharset" && word != "cpg") return;
  auto found = fonts_.find(font_table_entry_);
  if (found == fonts_.end()) {
    // When the table is full, fonts already in it can still be updated.
    if (fonts_.size() >= kMaxFonts) return;
    found = fonts_.emplace(font_table_entry_, FontCodePage{}).first;
  }
  if (word == "fcharset")
    found->second.of_charset = CodePageOfCharset(parameter);
  else
    found->second.explicitly = std::max(parameter, 0);
}

void RtfDocumentReader::OnTextWord(const RtfToken& token) {
  const std::string_view word = token.word;
  if (word == "u") {
    // Without a number there is no character, and no fallback is skipped either.
    if (token.has_parameter) OnUnicode(token.parameter);
  } else if (word == "f") {
    Group().font = token.has_parameter ? token.parameter : 0;
  } else if (const SpecialWord* special = FindSpecialWord(word)) {
    sink_.AddUtf8(special->text);
  }
}

void RtfDocumentReader::OnUnicode(int32_t value) {
  if (value >= -32768 && value <= 0xFFFF) {
    // The cast maps negative numbers to the upper half of the range: -10179 becomes 0xD83D, a lead
    // surrogate that the sink holds until its trail unit comes.
    sink_.AddCodeUnit(static_cast<uint16_t>(value));
  } else if (value > 0xFFFF && value <= 0x10FFFF) {
    // Some writers put a code point above U+FFFF into one \u.
    const uint32_t v = static_cast<uint32_t>(value) - 0x10000;
    // For 128512 (U+1F600), v is 0xF600, which splits into 0xD83D and 0xDE00.
    sink_.AddCodeUnit(static_cast<uint16_t>(0xD800 + (v >> 10)));
    sink_.AddCodeUnit(static_cast<uint16_t>(0xDC00 + (v & 0x3FF)));
  } else {
    sink_.AddCodeUnit(0xFFFD);
  }
  fallback_left_ = Group().unicode_skip;
}

// Tries the group's font, or the default font when the group has set none. In its entry \cpg wins
// over \fcharset; a font without an entry, or with 0 in both fields, leaves the document's code
// page.
int32_t RtfDocumentReader::CurrentCodePage() const {
  const int32_t font = groups_.back().font >= 0 ? groups_.back().font : default_font_;
  auto found = fonts_.find(font);
  if (found != fonts_.end()) {
    if (found->second.explicitly > 0) return found->second.explicitly;
    if (found->second.of_charset > 0) return found->second.of_charset;
  }
  return document_code_page_;
}

// Input shorter than five bytes just compares unequal, as substr clips the length.
bool IsRtfDocument(std::string_view text) { return text.substr(0, 5) == "{\\rtf"; }

}  // namespace

std::string RtfToText(std::string_view rtf) {
  if (!IsRtfDocument(rtf)) return std::string(rtf);
  return RtfDocumentReader(rtf).Read();
}
