/*
 * Pins the exact bytes that TextToRtf writes, where a round trip would accept any encoding that
 * its reader understands. Body cuts the header and the closing brace away, so the table states
 * only the encoded text. A last test checks which file names IsRtfFileName accepts.
 */
#include <gtest/gtest.h>

#include <string>

#include "rtf.h"

namespace {

constexpr std::string_view kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern Courier New;}}";

// The body: what stands between the header's last control word and the closing brace.
std::string Body(const std::string& rtf) {
  // The trailing space belongs to the control word as its delimiter, so it is not counted as text.
  const std::string start = "\\fs20 ";
  const size_t from = rtf.find(start);
  // The last brace closes the document; escaped braces of the text stand before it.
  const size_t to = rtf.rfind('}');
  if (from == std::string::npos || to == std::string::npos || to < from) return "<no body>";
  return rtf.substr(from + start.size(), to - from - start.size());
}

TEST(TextToRtf, IsACompleteDocument) {
  const std::string rtf = TextToRtf("Hello");
  EXPECT_EQ(rtf.substr(0, kHeader.size()), kHeader);
  EXPECT_EQ(rtf.substr(rtf.size() - 2), "}\n");
  EXPECT_EQ(Body(rtf), "Hello");
  EXPECT_EQ(Body(TextToRtf("")), "");
}

struct WriterCase {
  const char* name;
  std::string text;
  std::string body;
};

class TextToRtfBody : public testing::TestWithParam<WriterCase> {};

TEST_P(TextToRtfBody, EncodesEveryCharacter) {
  EXPECT_EQ(Body(TextToRtf(GetParam().text)), GetParam().body);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextToRtfBody,
    testing::Values(
        WriterCase{"Escapes", "a\\b{c}d", "a\\\\b\\{c\\}d"},
        WriterCase{"LineBreaks", "a\nb\r\nc\rd\n", "a\\par\nb\\par\nc\\par\nd\\par\n"},
        WriterCase{"CrLfIsOneBreak", "\r\n\r\n", "\\par\n\\par\n"},
        WriterCase{"Tab", "a\tb", "a\\tab b"},
        WriterCase{"Latin1", "\xC2\xA0\xC3\xA4\xC3\xBF", "\\u160\\'a0\\u228\\'e4\\u255\\'ff"},
        WriterCase{"C1ControlFallsBackToQuestionMark", "\xC2\x80", "\\u128\\'3f"},
        WriterCase{"AboveSignedRange", "\xE2\x82\xAC\xEF\xBF\xBD", "\\u8364\\'3f\\u-3\\'3f"},
        WriterCase{"SurrogatePair", "\xF0\x9F\x98\x80", "\\u-10179\\'3f\\u-8704\\'3f"},
        WriterCase{"InvalidBytes", "\xE4x\xC3", "\\'e4x\\'c3"},
        WriterCase{"EncodedSurrogateIsInvalid", "\xED\xA0\x80", "\\'ed\\'a0\\'80"},
        WriterCase{"ControlBytes", std::string("\0\x1f\x7f", 3), "\\'00\\'1f\\'7f"}),
    [](const testing::TestParamInfo<WriterCase>& test) { return test.param.name; });

TEST(IsRtfFileName, MatchesTheExtensionInAnyCase) {
  struct Case {
    const char* name;
    bool rtf;
  };
  // Only the end of the name counts, so ".rtf" alone matches, while "artf" lacks the dot.
  for (const Case& c : {Case{"a.rtf", true}, Case{"A.RTF", true}, Case{"dir/x.Rtf", true},
                        Case{"C:\\out\\x.rTF", true}, Case{".rtf", true}, Case{"a.rtf.txt", false},
                        Case{"a.rtfx", false}, Case{"artf", false}, Case{"a.rt", false},
                        Case{"x.rtf/name", false}, Case{"", false}})
    EXPECT_EQ(IsRtfFileName(c.name), c.rtf) << c.name;
}

}  // namespace
