// Checks the writer against a real RTF reader, unrtf (Debian package unrtf), when it is there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "rtf.h"
#include "rtf_tools.h"

namespace {

// Picks the sequence length by the size of c and puts six bits in each continuation byte. U+20AC
// takes the three-byte branch: 0x20AC >> 12 is 2, giving E2, then 82 and AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The text of the body of unrtf's HTML: raw line breaks dropped, <br> as LF, other tags
// dropped, character references decoded (UTF-16 pairs of numeric ones joined).
std::string HtmlBodyText(const std::string& html) {
  // The lookup is case-sensitive, which keeps auml (U+00E4) apart from Auml (U+00C4).
  static const std::map<std::string, char32_t> kNamed = {
      {"amp", U'&'},  {"lt", U'<'},    {"gt", U'>'},     {"quot", U'"'},  {"nbsp", 0xA0},
      {"auml", 0xE4}, {"ouml", 0xF6},  {"uuml", 0xFC},   {"Auml", 0xC4},  {"Ouml", 0xD6},
      {"Uuml", 0xDC}, {"szlig", 0xDF}, {"eacute", 0xE9}, {"euro", 0x20AC}};
  // Takes the first opening and the last closing tag. Without both, the marker text returned makes
  // the comparison fail visibly, as does empty output from RunUnrtf.
  const size_t open = html.find("<body>");
  const size_t close = html.rfind("</body>");
  if (open == std::string::npos || close == std::string::npos) return "<no body>";
  const std::string body = html.substr(open + 6, close - open - 6);
  std::string out;
  // A high surrogate waiting for its low half; 0 means that none is pending.
  char32_t lead = 0;
  for (size_t i = 0; i < body.size();) {
    if (body.compare(i, 4, "<br>") == 0) {
      out += '\n';
      i += 4;
    } else if (body[i] == '<') {
      i = body.find('>', i) + 1;
    } else if (body[i] == '\n') {
      ++i;
    } else if (body[i] == '&') {
      const size_t end = body.find(';', i);
      const std::string ref = body.substr(i + 1, end - i - 1);
      i = end + 1;
      // Numeric references are read as decimal.
      char32_t c = ref[0] == '#' ? static_cast<char32_t>(std::stoul(ref.substr(1))) : 0;
      if (ref[0] != '#') {
        auto found = kNamed.find(ref);
        if (found == kNamed.end()) return "<unknown entity " + ref + ">";
        c = found->second;
      }
      // Half a pair is no character yet, so nothing is appended. The index already stands past the
      // semicolon, and the loop goes on with the next reference.
      if (c >= 0xD800 && c < 0xDC00) {
        lead = c;
        continue;
      }
      // For 0xD83D then 0xDE00: 0x3D << 10 is 0xF400, plus 0x200 and 0x10000 gives 0x1F600.
      if (c >= 0xDC00 && c < 0xE000 && lead != 0)
        c = 0x10000 + ((lead - 0xD800) << 10) + (c - 0xDC00);
      // Cleared once a reference is decoded, so that one high half is not joined twice.
      lead = 0;
      AppendUtf8(out, c);
    } else {
      out += body[i++];
    }
  }
  return out;
}

std::string RunUnrtf(const std::string& rtf) {
  // The process id keeps test processes that run at the same time from sharing a file.
  const std::filesystem::path file = std::filesystem::path(testing::TempDir()) /
                                     ("corvane_rtf_" + std::to_string(getpid()) + ".rtf");
  {
    // The inner block closes the stream, so the whole document is on disk before unrtf starts.
    std::ofstream out(file, std::ios::binary);
    out << rtf;
  }
  // Error output is discarded; only standard output, the HTML, comes through the pipe.
  const std::string command = "unrtf --html '" + file.string() + "' 2>/dev/null";
  std::string html;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) html.append(buffer, n);
    pclose(pipe);
  }
  std::filesystem::remove(file);
  return html;
}

// unrtf shows tabs as runs of spaces and runs of spaces as one, so the texts here hold neither.
TEST(TextToRtf, ReadsBackInUnrtf) {
  if (!OnPath("unrtf")) GTEST_SKIP() << "unrtf is not installed";
  struct Case {
    std::string text;
    std::string shown;
  };
  // The last case starts lines with a space, a hyphen and a digit, since a reader could take these
  // as the delimiter or the parameter of the control word before them. Literals are split before
  // "e" because a hex escape would swallow it as another digit.
  for (const Case& c : {
           Case{"Hello, World!", "Hello, World!"},
           Case{"a{b}c\\d <&> \"q\"", "a{b}c\\d <&> \"q\""},
           Case{"Gr\xC3\xBC\xC3\x9F"
                "e \xC3\x84pfel caf\xC3\xA9 \xE2\x82\xAC",
                "Gr\xC3\xBC\xC3\x9F"
                "e \xC3\x84pfel caf\xC3\xA9 \xE2\x82\xAC"},
           Case{"\xE4\xB8\xAD\xE6\x96\x87 \xE6\x97\xA5\xE6\x9C\xAC",
                "\xE4\xB8\xAD\xE6\x96\x87 \xE6\x97\xA5\xE6\x9C\xAC"},
           Case{"\xF0\x9F\x98\x80 x", "\xF0\x9F\x98\x80 x"},
           Case{"one\n\nthree\n", "one\n\nthree\n"},
           Case{"a\r\nb\rc", "a\nb\nc"},
           Case{"x\n space\n-1\n2\n\xC3\xBCx\xE4\xB8\xADy",
                "x\n space\n-1\n2\n\xC3\xBCx\xE4\xB8\xADy"},
       }) {
    EXPECT_EQ(HtmlBodyText(RunUnrtf(TextToRtf(c.text))), c.shown) << TextToRtf(c.text);
  }
}

}  // namespace
