// Shared helpers of the tokenizer tests: a readable token record, the window after Start, the
// token stream of a whole text, and the main window's reader as a fixture.
#ifndef CORVANE_TESTS_READER_TOKEN_HELPERS_H_
#define CORVANE_TESTS_READER_TOKEN_HELPERS_H_

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "project_reader.h"
#include "reader.h"

// The part of a TPosition the tables compare.
struct Tok {
  std::string Text;
  TSymbolKind Kind;
  int32_t Pos;
  std::string Gap;

  bool operator==(const Tok&) const = default;
};

inline Tok End(int32_t Pos) { return Tok{"", skNone, Pos, ""}; }

inline Tok ToTok(const TPosition& p) { return Tok{p.Text, p.Kind, p.Pos, p.Gap}; }

inline const char* KindName(TSymbolKind k) {
  static const char* const kNames[] = {"skNone",       "skWord",    "skInteger", "skDecimal",
                                       "skScientific", "skKeyword", "skSymbol"};
  return k <= skSymbol ? kNames[k] : "?";
}

inline void PrintTo(TSymbolKind k, std::ostream* os) { *os << KindName(k); }

inline void PrintTo(const Tok& t, std::ostream* os) {
  *os << "{\"" << t.Text << "\", " << KindName(t.Kind) << ", " << t.Pos << ", gap \"" << t.Gap
      << "\"}";
}

// Entries 0 to 5 of the window.
inline std::vector<Tok> Window(const TScroller& s) {
  std::vector<Tok> out;
  for (size_t i = 0; i < s.FPos.size(); ++i) out.push_back(ToTok(s.FPos[i]));
  return out;
}

// Every token of Text from StartPos on, as each reaches entry 0 (so merged), up to the first
// end token (excluded). Bounded, so a scanner that never ends fails instead of hanging.
inline std::vector<TPosition> ScanPositions(TReader& r, std::string_view text,
                                            int32_t start_pos = 0) {
  TScroller s(&r);
  s.Start(std::string(text), start_pos);
  std::vector<TPosition> out;
  for (size_t guard = 0; s.FPos[0].Kind != skNone && guard <= text.size() + 1; ++guard) {
    out.push_back(s.FPos[0]);
    s.Advance();
  }
  return out;
}

inline std::vector<Tok> ScanAll(TReader& r, std::string_view text, int32_t start_pos = 0) {
  std::vector<Tok> out;
  for (const TPosition& p : ScanPositions(r, text, start_pos)) out.push_back(ToTok(p));
  return out;
}

inline std::vector<std::string> Texts(const std::vector<Tok>& toks) {
  std::vector<std::string> out;
  out.reserve(toks.size());
  for (const Tok& t : toks) out.push_back(t.Text);
  return out;
}

// The main window's Reader1 after its configuration.
class ProjectReaderTest : public ::testing::Test {
 protected:
  ProjectReaderTest() : reader_(nullptr) { ConfigureProjectReader(reader_); }
  TReader reader_;
};

#endif  // CORVANE_TESTS_READER_TOKEN_HELPERS_H_
