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
class Seed {
 public:
  void Bool(bool value) { taken_.push_back(value ? 1 : 0); }
  // A choice of a range whose span fits one byte: the offset from the range's low end.
  void Pick(uint8_t offset) { taken_.push_back(offset); }
  void Char(char C) {
    const size_t at = kReaderAlphabet.find(C);
    if (at != std::string_view::npos) {
      taken_.push_back(static_cast<uint8_t>(at));
    } else {
      taken_.push_back(kEscapePick);
      taken_.push_back(static_cast<uint8_t>(C));
    }
  }
  void Word(std::string_view w) {
    if (w.empty() || w.size() > kReaderMaxWord) std::abort();
    Pick(static_cast<uint8_t>(w.size() - 1));
    for (char c : w) Char(c);
  }
  void Text(std::string_view t) {
    if (t.size() > kReaderMaxText) std::abort();
    for (char c : t) Char(c);
  }

  bool Write(const std::string& file_name) const {
    std::FILE* f = std::fopen(file_name.c_str(), "wb");
    if (f == nullptr) return false;
    for (auto it = taken_.rbegin(); it != taken_.rend(); ++it) std::fputc(*it, f);
    return std::fclose(f) == 0;
  }

 private:
  std::vector<uint8_t> taken_;
};

// The operations of reader_fuzz's Configure.
enum Operation : uint8_t {
  kOpRemoveDelimiter,
  kOpRegisterSigns,
  kOpDeleteSymbol,
  kOpKeyword,
  kOpWord
};

struct Op {
  Operation Kind;
  std::string_view arg;
};

struct Setup {
  bool project_reader = false;
  char OrWildCard = 0;  // 0: left as it is
  char AndWildCard = 0;
  bool wild_cards = false;
  bool scientific = true;
  uint8_t numeric_format = 2;
  int case_sensitive = -1;  // -1: not set
  bool default_delimiters = true;
  std::vector<Op> ops;
  uint8_t start_pos = 0;
  std::string_view Text;
};

Seed Spell(const Setup& s) {
  Seed seed;
  seed.Bool(s.project_reader);
  seed.Bool(s.OrWildCard != 0);
  if (s.OrWildCard != 0) seed.Char(s.OrWildCard);
  seed.Bool(s.AndWildCard != 0);
  if (s.AndWildCard != 0) seed.Char(s.AndWildCard);
  seed.Bool(s.wild_cards);
  seed.Bool(s.scientific);
  seed.Pick(s.numeric_format);
  seed.Bool(s.case_sensitive >= 0);
  if (s.case_sensitive >= 0) seed.Bool(s.case_sensitive == 1);
  seed.Bool(s.default_delimiters);
  seed.Pick(static_cast<uint8_t>(s.ops.size()));
  for (const Op& op : s.ops) {
    seed.Pick(op.Kind);
    if (op.Kind == kOpRemoveDelimiter) seed.Char(op.arg[0]);
    if (op.Kind >= kOpDeleteSymbol) seed.Word(op.arg);
  }
  seed.Pick(s.start_pos);
  seed.Text(s.Text);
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
    Setup setup;
  } seeds[] = {
      {"project_refs",
       {.project_reader = true,
        .Text = "<h1>%TITLE%</h1>\r\n%Menu% costs 12.50, 1.5e+3 or -7;\n100% of %VAR1%%VAR2%\n"
                "%MISSING \t'quoted' a_b\n"}},
      {"wildcard_keys",
       {.project_reader = true,
        .wild_cards = true,
        .ops = {{kOpKeyword, "a~b"},
                {kOpKeyword, "%b`e%"},
                {kOpWord, "e~"},
                {kOpWord, "`a"},
                {kOpKeyword, "~"}},
        .Text = "ab aXb aXYZb %bAe% %be% eee e `a Aa ~ ` a~b\r\n"}},
      {"own_wildcards",
       {.OrWildCard = '*',
        .AndWildCard = '?',
        .wild_cards = true,
        .ops = {{kOpRegisterSigns, ""},
                {kOpKeyword, "ba*"},
                {kOpWord, "e?e"},
                {kOpKeyword, "*9"},
                {kOpDeleteSymbol, "%"}},
        .start_pos = 1,
        .Text = " bad babe e+e eAe 19 009 *? % %% ba*\n"}},
      {"comma_numbers",
       {.project_reader = true,
        .scientific = true,
        .numeric_format = 3,
        .ops = {{kOpRemoveDelimiter, " "}},
        .Text = "1,5e+3 -2,0 10e 0,,1 +9 1.5 ,5 9,e1 E1\n"}},
      {"case_sensitive",
       {.case_sensitive = 1,
        .ops = {{kOpWord, "AB"},
                {kOpWord, "ab"},
                {kOpKeyword, "Bee"},
                {kOpKeyword, "bee"},
                {kOpDeleteSymbol, "ab"},
                {kOpRemoveDelimiter, "\t"}},
        .start_pos = 2,
        .Text = "AB ab Ab Bee bee BEE\tab\r<=>"}},
  };
  for (const auto& seed : seeds) {
    if (!Spell(seed.setup).Write(dir + "/" + seed.Name)) {
      std::fprintf(stderr, "cannot write %s/%s\n", dir.c_str(), seed.Name);
      return 1;
    }
  }
  return 0;
}
