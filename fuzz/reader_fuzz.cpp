// Fuzzes the tokenizer: a random reader (options, delimiters, symbols and keywords, also keys
// holding the wildcard characters) scans a random text. After Start and after every Advance
// the window must keep the token invariants, and the tokens with their gaps must spell the
// text.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "project_reader.h"
#include "reader.h"
#include "reader_fuzz_input.h"

namespace {

// Bytes words and texts are made of: the alphabet, and an occasional arbitrary byte.
char PickChar(FuzzedDataProvider& in) {
  const uint8_t pick = in.ConsumeIntegral<uint8_t>();
  if (pick < kEscapePick) return kReaderAlphabet[pick % kReaderAlphabet.size()];
  return static_cast<char>(in.ConsumeIntegral<uint8_t>());
}

std::string PickWord(FuzzedDataProvider& in, size_t max_length) {
  const size_t length = in.ConsumeIntegralInRange<size_t>(1, max_length);
  std::string word;
  for (size_t i = 0; i < length && in.remaining_bytes() > 0; ++i) word += PickChar(in);
  return word;
}

void Fail(const char* what, const std::string& text, size_t entry) {
  std::fprintf(stderr, "invariant broken: %s (entry %zu, text of %zu bytes)\n", what, entry,
               text.size());
  std::abort();
}

void Configure(FuzzedDataProvider& in, TReader& reader) {
  if (in.ConsumeBool()) ConfigureProjectReader(reader);
  if (in.ConsumeBool()) reader.OrWildCard = PickChar(in);
  if (in.ConsumeBool()) reader.AndWildCard = PickChar(in);
  reader.WildCardEnabled = in.ConsumeBool();
  reader.ScientificNumber = in.ConsumeBool();
  reader.ApplyNumericFormat(static_cast<TNumericFormat>(in.ConsumeIntegralInRange<int>(0, 3)));
  if (in.ConsumeBool()) reader.ApplyCaseSensitivity(in.ConsumeBool());
  if (in.ConsumeBool()) reader.SetDefaultDelimiters();
  const int operations = in.ConsumeIntegralInRange<int>(0, 12);
  for (int i = 0; i < operations && in.remaining_bytes() > 0; ++i) {
    switch (in.ConsumeIntegralInRange<int>(0, 6)) {
      case 0:
        reader.RemoveDelimiter(PickChar(in));
        break;
      case 1:
        reader.RegisterSigns();
        break;
      case 2:
        reader.DeleteSymbol(PickWord(in, kReaderMaxWord));
        break;
      case 3:
        reader.RegisterKeyword(PickWord(in, kReaderMaxWord), i, nullptr);
        break;
      default:
        reader.RegisterWord(PickWord(in, kReaderMaxWord), i, nullptr);
        break;
    }
  }
}

// Entries 0 to 5: each non-end token ends at its Pos and follows the token before it after
// exactly its gap; end tokens are empty, repeat the Pos before them and are followed by end
// tokens only.
void CheckWindow(const TScroller& s, const std::string& text) {
  const TPosition* before = &s.FCurrent;
  bool ended = false;
  for (size_t i = 0; i < s.FPos.size(); ++i) {
    const TPosition& p = s.FPos[i];
    if (p.Kind == skNone) {
      if (!p.Text.empty() || !p.Gap.empty()) Fail("end token with text", text, i);
      if (p.Pos != before->Pos) Fail("end token moved", text, i);
      ended = true;
    } else {
      if (ended) Fail("token after an end token", text, i);
      if (p.Kind > skSymbol) Fail("unknown kind", text, i);
      if (p.Text.empty()) Fail("empty token", text, i);
      const size_t end = static_cast<size_t>(p.Pos);
      if (end > text.size() || end < p.Text.size()) Fail("token out of the text", text, i);
      const size_t first = end - p.Text.size();
      if (std::string_view(text).substr(first, p.Text.size()) != p.Text)
        Fail("text does not end at pos", text, i);
      const size_t from = static_cast<size_t>(before->Pos);
      if (first < from || std::string_view(text).substr(from, first - from) != p.Gap)
        Fail("gap is not the text between tokens", text, i);
    }
    before = &p;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  TReader reader(nullptr);
  Configure(in, reader);
  const int32_t start_pos = in.ConsumeIntegralInRange<int32_t>(0, 3);
  std::string text;
  while (text.size() < kReaderMaxText && in.remaining_bytes() > 0) text += PickChar(in);

  TScroller scroller(&reader);
  scroller.Start(text, start_pos);
  if (scroller.FCurrent.Pos != start_pos || scroller.FCurrent.Kind != skNone)
    Fail("seed entry", text, 0);
  std::string spelled;
  size_t last = std::min<size_t>(static_cast<size_t>(start_pos), text.size());
  // Every token takes at least one character, so the end comes within text.size() moves.
  for (size_t moves = 0;; ++moves) {
    CheckWindow(scroller, text);
    const TPosition& current = scroller.FPos[0];
    if (current.Kind == skNone) break;
    if (moves > text.size()) Fail("no end of tokens", text, 0);
    spelled += current.Gap + current.Text;
    last = static_cast<size_t>(current.Pos);
    scroller.Advance();
  }
  if (start_pos < static_cast<int32_t>(text.size())) {
    if (text.substr(static_cast<size_t>(start_pos), spelled.size()) != spelled)
      Fail("tokens do not spell the text", text, 0);
    for (size_t i = last; i < text.size(); ++i)
      if (!reader.IsDelimiter(text[i])) Fail("text left after the last token", text, 0);
  }
  return 0;
}
