// TScroller: joining the tokens of a number into entry 0.
//
// A number is an optional sign (only as the first character of entry 0's own text), digits,
// then under nfPeriod / nfComma optionally the decimal character and digits, then while
// ScientificNumber optionally 'e' or 'E', an optional sign and digits. Entry 0 absorbs the
// adjacent tokens (no gap, no keyword, at most entries 1 to 4) of the longest complete number
// that ends where a token ends, read left to right until a character cannot continue it.
#include <utility>

#include "reader.h"
#include "scroller.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSign(char c) { return c == '-' || c == '+'; }
bool IsExponent(char c) { return c == 'e' || c == 'E'; }

}  // namespace

void TScroller::ShiftMerge() {
  const TPosition& second = FPos[1];
  TPosition& first = Write(0);
  first.Pos = second.Pos;
  // The two stand next to each other in the text (entry 1 has no gap).
  first.Text.Refer(std::string_view(first.Text.data(), first.Text.size() + second.Text.size()));
  first.Structure = 0;
  first.Properties = nullptr;
  // Entries 1 to 4 take 2 to 5; the token after the working entry is owed.
  DropEntryOne();
}

void TScroller::MergeNumbers() {
  const TNumericFormat format = FReader->NumericFormat();
  // Entry 0 keeps its place through ShiftMerge, which renumbers only the entries after it.
  const TPosition& first = FPos[0];
  if (format == nfNone || first.Kind == skNone || first.Kind == skKeyword) return;
  // Only a digit or a sign can begin a number (the joined text begins with entry 0's), and a
  // sign standing alone never does.
  const char lead = first.Text[0];
  if (!IsDigit(lead) && !(IsSign(lead) && first.Text.size() > 1)) return;

  // Join: the text of entry 0 and of the adjacent tokens after it, with each one's end. Tokens
  // without a gap between them stand next to each other in the text, so the joined text is the
  // stretch of the text from entry 0's first character to the last joined token's last one.
  const size_t begin = static_cast<size_t>(first.Pos) - first.Text.size();
  size_t ends[5];
  int count = 0;
  ends[count++] = first.Text.size();
  for (int i = 1; i <= 4; ++i) {
    const TPosition& next = FPos[i];
    if (!next.Gap.empty() || next.Kind == skNone || next.Kind == skKeyword) break;
    ends[count++] = static_cast<size_t>(next.Pos) - begin;
  }
  const std::string_view joined = FText.substr(begin, ends[count - 1]);
  const size_t size = joined.size();
  auto at = [&](size_t p) { return joined[p - 1]; };  // 1-based

  int boundary;  // the joined entry whose end the reading has not passed yet
  size_t p;      // reading position
  if (IsDigit(at(1))) {
    p = 2;
    boundary = first.Text.size() == 1 ? 1 : 0;
  } else if (size >= 2 && IsSign(at(1)) && IsDigit(at(2))) {
    p = 3;
    boundary = first.Text.size() == 2 ? 1 : 0;
  } else {
    return;
  }
  if (boundary == 1) Write(0).Kind = skInteger;

  int absorbed = 0;
  bool decimal_seen = false;
  bool exponent_seen = false;
  auto at_boundary = [&](size_t q) { return boundary < count && q == ends[boundary]; };
  auto pass_boundary = [&](size_t q) {
    if (at_boundary(q)) ++boundary;
  };
  const char decimal = FReader->DecimalChar();

  while (p <= size) {
    const char c = at(p);
    if (!IsDigit(c)) {
      if (format == nfInteger) return;
      if (IsExponent(c) && !exponent_seen && FReader->ScientificNumber) {
        if (p == size) return;
        if (IsSign(at(p + 1))) {
          if (p + 1 == size) return;
          pass_boundary(p);
          ++p;
        }
        if (p == size || !IsDigit(at(p + 1))) return;
        exponent_seen = true;
      } else {
        if (decimal_seen || exponent_seen || c != decimal || p == size || !IsDigit(at(p + 1)))
          return;
        decimal_seen = true;
      }
      pass_boundary(p);
      ++p;
    }
    // Boundary test: a complete number that ends where a token ends.
    if (at_boundary(p)) {
      Write(0).Kind = exponent_seen ? skScientific : decimal_seen ? skDecimal : skInteger;
      for (; absorbed < boundary; ++absorbed) ShiftMerge();
      ++boundary;
    }
    ++p;
  }
}
