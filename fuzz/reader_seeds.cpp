// Writes the seed inputs of reader_fuzz into the directory given as the only argument
// (fuzz/seeds/reader_fuzz). Each seed spells a reader set-up and a text in the order
// reader_fuzz takes them from its FuzzedDataProvider, which hands out integers from the end of
// the input: the choices are collected in that order and written reversed.
//   build-fuzz/fuzz/reader_seeds fuzz/seeds/reader_fuzz
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "reader_fuzz_input.h"

namespace {

// The bytes of one seed, in the order reader_fuzz takes them.
class TSeed {
 public:
  void Bool(bool Value) { FTaken.push_back(Value ? 1 : 0); }
  // A choice of a range whose span fits one byte: the offset from the range's low end.
  void Pick(uint8_t Offset) { FTaken.push_back(Offset); }
  void Char(char C) {
    const size_t at = kReaderAlphabet.find(C);
    if (at != std::string_view::npos) {
      FTaken.push_back(static_cast<uint8_t>(at));
    } else {
      FTaken.push_back(kEscapePick);
      FTaken.push_back(static_cast<uint8_t>(C));
    }
  }
  void Word(std::string_view W) {
    if (W.empty() || W.size() > kReaderMaxWord) std::abort();
    Pick(static_cast<uint8_t>(W.size() - 1));
    for (char c : W) Char(c);
  }
  void Text(std::string_view T) {
    if (T.size() > kReaderMaxText) std::abort();
    for (char c : T) Char(c);
  }

  bool Write(const std::string& FileName) const {
    std::FILE* f = std::fopen(FileName.c_str(), "wb");
    if (f == nullptr) return false;
    for (auto it = FTaken.rbegin(); it != FTaken.rend(); ++it) std::fputc(*it, f);
    return std::fclose(f) == 0;
  }

 private:
  std::vector<uint8_t> FTaken;
};

// The operations of reader_fuzz's Configure.
enum TOperation : uint8_t { opRemoveDelimiter, opRegisterSigns, opDeleteSymbol, opKeyword, opWord };

struct TOp {
  TOperation Kind;
  std::string_view Arg;
};

struct TSetup {
  bool ProjectReader = false;
  char OrWildCard = 0;   // 0: left as it is
  char AndWildCard = 0;
  bool WildCards = false;
  bool Scientific = true;
  uint8_t NumericFormat = 2;
  int CaseSensitive = -1;  // -1: not set
  bool DefaultDelimiters = true;
  std::vector<TOp> Ops;
  uint8_t StartPos = 0;
  std::string_view Text;
};

TSeed Spell(const TSetup& S) {
  TSeed seed;
  seed.Bool(S.ProjectReader);
  seed.Bool(S.OrWildCard != 0);
  if (S.OrWildCard != 0) seed.Char(S.OrWildCard);
  seed.Bool(S.AndWildCard != 0);
  if (S.AndWildCard != 0) seed.Char(S.AndWildCard);
  seed.Bool(S.WildCards);
  seed.Bool(S.Scientific);
  seed.Pick(S.NumericFormat);
  seed.Bool(S.CaseSensitive >= 0);
  if (S.CaseSensitive >= 0) seed.Bool(S.CaseSensitive == 1);
  seed.Bool(S.DefaultDelimiters);
  seed.Pick(static_cast<uint8_t>(S.Ops.size()));
  for (const TOp& op : S.Ops) {
    seed.Pick(op.Kind);
    if (op.Kind == opRemoveDelimiter) seed.Char(op.Arg[0]);
    if (op.Kind >= opDeleteSymbol) seed.Word(op.Arg);
  }
  seed.Pick(S.StartPos);
  seed.Text(S.Text);
  return seed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  const struct {
    const char* Name;
    TSetup Setup;
  } seeds[] = {
      {"project_refs",
       {.ProjectReader = true,
        .Text = "<h1>%TITLE%</h1>\r\n%Menu% costs 12.50, 1.5e+3 or -7;\n100% of %VAR1%%VAR2%\n"
                "%MISSING \t'quoted' a_b\n"}},
      {"wildcard_keys",
       {.ProjectReader = true,
        .WildCards = true,
        .Ops = {{opKeyword, "a~b"}, {opKeyword, "%b`e%"}, {opWord, "e~"}, {opWord, "`a"},
                {opKeyword, "~"}},
        .Text = "ab aXb aXYZb %bAe% %be% eee e `a Aa ~ ` a~b\r\n"}},
      {"own_wildcards",
       {.OrWildCard = '*',
        .AndWildCard = '?',
        .WildCards = true,
        .Ops = {{opRegisterSigns, ""}, {opKeyword, "ba*"}, {opWord, "e?e"}, {opKeyword, "*9"},
                {opDeleteSymbol, "%"}},
        .StartPos = 1,
        .Text = " bad babe e+e eAe 19 009 *? % %% ba*\n"}},
      {"comma_numbers",
       {.ProjectReader = true,
        .Scientific = true,
        .NumericFormat = 3,
        .Ops = {{opRemoveDelimiter, " "}},
        .Text = "1,5e+3 -2,0 10e 0,,1 +9 1.5 ,5 9,e1 E1\n"}},
      {"case_sensitive",
       {.CaseSensitive = 1,
        .Ops = {{opWord, "AB"}, {opWord, "ab"}, {opKeyword, "Bee"}, {opKeyword, "bee"},
                {opDeleteSymbol, "ab"}, {opRemoveDelimiter, "\t"}},
        .StartPos = 2,
        .Text = "AB ab Ab Bee bee BEE\tab\r<=>"}},
  };
  for (const auto& seed : seeds) {
    if (!Spell(seed.Setup).Write(dir + "/" + seed.Name)) {
      std::fprintf(stderr, "cannot write %s/%s\n", dir.c_str(), seed.Name);
      return 1;
    }
  }
  return 0;
}
