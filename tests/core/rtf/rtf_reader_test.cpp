#include <gtest/gtest.h>

#include <string>

#include "rtf.h"

namespace {

struct ReaderCase {
  const char* name;
  std::string rtf;
  std::string text;
};

class RtfToTextCase : public testing::TestWithParam<ReaderCase> {};

// The comparison is exact, so a stray blank, a lost line break or text leaking out of a skipped
// group fails the case.
TEST_P(RtfToTextCase, KeepsTheDocumentsText) {
  EXPECT_EQ(RtfToText(GetParam().rtf), GetParam().text);
}

// Shared by all four instantiations. GoogleTest appends the result to the test's name, so each
// name must be unique within its table and consist of letters, digits and underscores.
std::string Name(const testing::TestParamInfo<ReaderCase>& info) { return info.param.name; }

// Documents shaped like those of real word processors.
const char kWordPad[] =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1031{\\fonttbl{\\f0\\fnil\\fcharset0 "
    "Calibri;}{\\f1\\fnil\\fcharset2 Symbol;}}\r\n"
    "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
    "\\pard\\sa200\\sl276\\slmult1\\f0\\fs22\\lang7 Gr\\'fc\\'dfe\\par\r\n"
    "{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}Punkt\\par\r\n"
    "}\r\n";

const char kWord[] =
    "{\\rtf1\\adeflang1025\\ansi\\ansicpg1252\\uc1\\adeff31507\\deff0\\stshfdbch31505"
    "\\deflang1031{\\fonttbl{\\f0\\fbidi \\froman\\fcharset0\\fprq2{\\*\\panose "
    "02020603050405020304}Times New Roman;}{\\flomajor\\f31500\\fbidi \\froman\\fcharset0\\fprq2"
    "{\\*\\panose 02020603050405020304}Times New Roman;}}\r\n"
    "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}{\\*\\defchp \\fs22\\loch\\af31506 "
    "}"
    "{\\stylesheet{\\ql \\li0\\ri0\\sa160\\sl259\\slmult1\\widctlpar\\rtlch\\fcs1 \\af31507\\afs22 "
    "\\ltrch\\fcs0 \\fs22\\lang1031 \\snext0 \\sqformat \\spriority0 Normal;}{\\*\\cs10 \\additive "
    "\\ssemihidden Default Paragraph Font;}}{\\*\\rsidtbl \\rsid1318912}{\\*\\generator Microsoft "
    "Word 16.0;}{\\info{\\title Titel}{\\author Jane Doe}{\\operator Jane Doe}{\\creatim\\yr2023"
    "\\mo5\\dy4\\hr10\\min2}{\\version2}{\\nofwords2}}{\\*\\xmlnstbl {\\xmlns1 "
    "http://schemas.microsoft.com/office/word/2003/wordml}}\\paperw11906\\paperh16838\\ltrsect \r\n"
    "\\widowctrl\\ftnbj\\aenddoc{\\*\\wgrffmtfilter 2450}\\ltrpar \\sectd \\ltrsect\\linex0"
    "\\sftnbj {\\*\\pnseclvl1\\pnucrm\\pnstart1\\pnindent720\\pnhang {\\pntxta .}}\r\n"
    "{\\header \\pard\\plain Kopfzeile\\par}{\\footer \\pard\\plain Fusszeile\\par}"
    "\\pard\\plain \\ltrpar\\ql \\li0\\ri0\\sa160\\rtlch\\fcs1 \\af31507\\afs22 \\ltrch\\fcs0 "
    "\\fs22\\lang1031 {\\rtlch\\fcs1 \\af31507 \\ltrch\\fcs0 \\insrsid1318912 Hallo }{\\rtlch"
    "\\fcs1 \\af31507 \\ltrch\\fcs0 \\insrsid1318912\\charrsid1318912 \\'84Welt\\'93 \\u8364\\'80"
    "{\\super\\chftn}{\\footnote \\pard\\plain {\\super\\chftn} Fussnote}}{\\rtlch\\fcs1 "
    "\\af31507 \\ltrch\\fcs0 \\insrsid1318912 \r\n"
    "\\par }{\\field{\\*\\fldinst {HYPERLINK \"https://example.org\"}}{\\fldrslt {Link}}}"
    "{\\*\\themedata 504b030414000600}{\\*\\colorschememapping 3c3f786d6c}"
    "{\\*\\latentstyles\\lsdstimax376{\\lsdlockedexcept \\lsdqformat1 Normal;}}"
    "{\\*\\datastore 0105000002000000}}";

const char kLibreOffice[] =
    "{\\rtf1\\ansi\\deff3\\adeflang1025\n"
    "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}{\\f3\\froman\\fprq2\\fcharset0 "
    "Liberation Serif{\\*\\falt Times New Roman};}{\\f5\\fnil\\fprq2\\fcharset0 Noto Sans CJK "
    "SC;}}\n"
    "{\\colortbl;\\red0\\green0\\blue0;\\red128\\green128\\blue128;}\n"
    "{\\stylesheet{\\s0\\snext0\\dbch\\af6\\langfe2052\\loch\\f3\\fs24\\lang1031 Normal;}\n"
    "{\\s15\\sbasedon0\\snext16\\sb240\\sa120\\keepn\\dbch\\af5\\loch\\f4\\fs28 Heading;}\n"
    "}{\\*\\generator LibreOffice/7.4.7.2$Linux_X86_64 LibreOffice_project/40$Build-2}"
    "{\\info{\\creatim\\yr2024\\mo1\\dy2\\hr3\\min4}{\\revtim\\yr2024\\mo1\\dy2\\hr3\\min5}}"
    "{\\*\\userprops}\\deftab709\n"
    "{\\*\\pgdsctbl\n"
    "{\\pgdsc0\\pgdscuse451\\pgwsxn11906\\pgdscnxt0 Default Page Style;}}\n"
    "\\formshade\\paperh16838\\paperw11906\\sectd\\sbknone\\pgndec\n"
    "{\\*\\ftnsep\\chftnsep}\\pgndec\\pard\\plain \\s0\\widctlpar\\ltrpar\\cf0\\loch\\f3\\fs24"
    "\\lang1031\\ql\\ltrpar{\\loch\n"
    "Erste Zeile}\n"
    "\\par \\pard\\plain \\s0\\widctlpar\\loch\\f3\\fs24\\lang1031\\ql\\ltrpar{\\loch\n"
    "Zweite\\tab Zeile mit }{\\loch\n"
    "\\u228\\'e4\\u8220\\'93Zitat\\u8221\\'94}\n"
    "\\par }";

// In the first document \'df takes exactly two digits, so the "e" after it is text. Its \pntext
// group is ordinary text and supplies the bullet and tab, while the starred \pn group beside it,
// which names the same bullet, is dropped. In the last document a backslash before a line break
// acts as a paragraph end.
INSTANTIATE_TEST_SUITE_P(
    RealWorld, RtfToTextCase,
    testing::Values(
        ReaderCase{"WordPad", kWordPad,
                   "Gr\xC3\xBC\xC3\x9F"
                   "e\n\xC2\xB7\tPunkt\n"},
        ReaderCase{"Word", kWord, "Hallo \xE2\x80\x9EWelt\xE2\x80\x9C \xE2\x82\xAC\nLink"},
        ReaderCase{"LibreOffice", kLibreOffice,
                   "Erste Zeile\nZweite\tZeile mit \xC3\xA4\xE2\x80\x9CZitat\xE2\x80\x9D\n"},
        ReaderCase{"Cyrillic1251",
                   "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl{\\f0\\fswiss"
                   "\\fcharset204 Arial;}}\r\n\\viewkind4\\uc1\\pard\\f0\\fs20 \\'cf\\'f0\\'e8\\'e2"
                   "\\'e5\\'f2, \\'ec\\'e8\\'f0!\\par\r\n}",
                   "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \xD0\xBC\xD0\xB8\xD1\x80!\n"},
        ReaderCase{
            "MacTextEdit",
            "{\\rtf1\\ansi\\ansicpg1252\\cocoartf2639\n{\\fonttbl\\f0\\fswiss\\fcharset0 "
            "Helvetica;}\n{\\colortbl;\\red255\\green255\\blue255;}\n{\\*\\expandedcolortbl;;}"
            "\n\\paperw11900\\pard\\tx566\\pardirnatural\\partightenfactor0\n\n\\f0\\fs24 "
            "\\cf0 Caf\\'e9\\\nzwei}",
            "Caf\xC3\xA9\nzwei"}),
    Name);

// The code page of a byte comes from the current font if its charset or \cpg names one, and
// otherwise from the document. Charset 0 names none, so CF stays Cyrillic under \ansicpg1251.
// Fonts follow groups: in FontCharsetWins the second CF is Cyrillic again once the inner group
// with \f0 has closed. \deff sets the font used before any \f. Unknown pages fall back to 1252,
// and an unmapped byte or a lead byte without its second half gives U+FFFD.
INSTANTIATE_TEST_SUITE_P(
    CodePages, RtfToTextCase,
    testing::Values(
        ReaderCase{"DefaultIs1252", "{\\rtf1 \\'80\\'e4}", "\xE2\x82\xAC\xC3\xA4"},
        ReaderCase{"RawEightBitText", "{\\rtf1\\ansi caf\xE9}", "caf\xC3\xA9"},
        ReaderCase{"Ansicpg1250", "{\\rtf1\\ansi\\ansicpg1250 \\'9a\\'e8}", "\xC5\xA1\xC4\x8D"},
        ReaderCase{"Ansicpg1253", "{\\rtf1\\ansi\\ansicpg1253 \\'e1}", "\xCE\xB1"},
        ReaderCase{"Ansicpg437", "{\\rtf1\\ansi\\ansicpg437 \\'81}", "\xC3\xBC"},
        ReaderCase{"Ansicpg850", "{\\rtf1\\ansi\\ansicpg850 \\'9b}", "\xC3\xB8"},
        ReaderCase{"Mac", "{\\rtf1\\mac \\'8a}", "\xC3\xA4"},
        ReaderCase{"Pc", "{\\rtf1\\pc \\'81}", "\xC3\xBC"},
        ReaderCase{"Pca", "{\\rtf1\\pca \\'9b}", "\xC3\xB8"},
        ReaderCase{"DoubleByteAnsicpg932", "{\\rtf1\\ansi\\ansicpg932 \\'82\\'a0}", "\xE3\x81\x82"},
        ReaderCase{
            "FontCharsetWins",
            "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 Arial Cyr;}}"
            "\\f1\\'cf{\\f0 \\'e9}\\'cf\\f0 \\'e9}",
            "\xD0\x9F\xC3\xA9\xD0\x9F\xC3\xA9"},
        ReaderCase{"DefaultFontCharset",
                   "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f1\\fcharset204 Arial Cyr;}}\\'cf}",
                   "\xD0\x9F"},
        ReaderCase{"AnsiCharsetUsesDocumentCodePage",
                   "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset0 Arial;}}\\f0 \\'cf}",
                   "\xD0\x9F"},
        ReaderCase{"FontCpg", "{\\rtf1{\\fonttbl{\\f2\\fcharset0\\cpg1253 Greek;}}\\f2 \\'e1}",
                   "\xCE\xB1"},
        ReaderCase{"JapaneseFontWithUnicode",
                   "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f1\\fcharset128 MS Mincho;}}"
                   "\\f1\\uc2\\u12354\\'82\\'a0\\'82\\'a2}",
                   "\xE3\x81\x82\xE3\x81\x84"},
        ReaderCase{"UnknownCodePageIs1252", "{\\rtf1\\ansicpg99999 \\'e4}", "\xC3\xA4"},
        ReaderCase{"EbcdicIsRefused", "{\\rtf1\\ansicpg37 abc}", "abc"},
        ReaderCase{"NegativeCodePageIgnored", "{\\rtf1\\ansicpg1251\\ansicpg-5 \\'cf}", "\xD0\x9F"},
        ReaderCase{"UnmappedByte", "{\\rtf1\\ansicpg1253 \\'d2}", "\xEF\xBF\xBD"},
        ReaderCase{"CutDoubleByteCharacter", "{\\rtf1\\ansicpg932 \\'82}", "\xEF\xBF\xBD"}),
    Name);

INSTANTIATE_TEST_SUITE_P(
    Unicode, RtfToTextCase,
    testing::Values(
        ReaderCase{"Uc0", "{\\rtf1\\uc0\\u20013\\u25991}", "\xE4\xB8\xAD\xE6\x96\x87"},
        ReaderCase{"Uc1", "{\\rtf1\\uc1\\u20013?\\u25991?}", "\xE4\xB8\xAD\xE6\x96\x87"},
        ReaderCase{"DefaultUcIsOne", "{\\rtf1 \\u20013?x}", "\xE4\xB8\xADx"},
        ReaderCase{"Uc2SkipsTwoHexBytes", "{\\rtf1\\uc2\\u20013\\'92\\'86x}", "\xE4\xB8\xADx"},
        ReaderCase{"DelimiterSpaceIsNoFallback", "{\\rtf1 \\u20013 ?x}", "\xE4\xB8\xADx"},
        ReaderCase{"GroupRestoresUc", "{\\rtf1\\uc1{\\uc2\\u20013??}\\u25991?}",
                   "\xE4\xB8\xAD\xE6\x96\x87"},
        ReaderCase{"BraceEndsTheSkip", "{\\rtf1{\\uc3\\u20013?}x}", "\xE4\xB8\xADx"},
        ReaderCase{"ControlWordCountsAsOne", "{\\rtf1\\u20013\\'3f\\par x\\u20013\\tab y}",
                   "\xE4\xB8\xAD\nx\xE4\xB8\xADy"},
        ReaderCase{"NegativeUnit", "{\\rtf1\\u-3?}", "\xEF\xBF\xBD"},
        ReaderCase{"SurrogatePair", "{\\rtf1\\u-10179?\\u-8704?}", "\xF0\x9F\x98\x80"},
        ReaderCase{"LoneLeadSurrogate", "{\\rtf1\\u-10179?x}", "\xEF\xBF\xBDx"},
        ReaderCase{"LoneTrailSurrogate", "{\\rtf1\\u-8704?x}", "\xEF\xBF\xBDx"},
        ReaderCase{"CodePointAbove16Bit", "{\\rtf1\\u128512?}", "\xF0\x9F\x98\x80"},
        ReaderCase{"OutOfRange", "{\\rtf1\\u2000000?x}", "\xEF\xBF\xBDx"}),
    Name);

// Input that does not begin with the RTF header comes back unchanged, line ends included, and one
// leading blank is enough for that. A control word takes one following blank as delimiter, so the
// second blank after \par is text. \bin skips its bytes unparsed: the six in "{}\'zz" neither open
// nor close a group. As a fallback, \bin2 with its data counts as one item, which leaves "c".
// Reading stops when the outermost group closes.
INSTANTIATE_TEST_SUITE_P(
    Structure, RtfToTextCase,
    testing::Values(
        ReaderCase{"NotRtfIsReturnedUnchanged", "plain\r\ntext {\\b}", "plain\r\ntext {\\b}"},
        ReaderCase{"LeadingBlankIsNoRtf", " {\\rtf1 x}", " {\\rtf1 x}"},
        ReaderCase{"Empty", "", ""},
        ReaderCase{"UnknownStarredDestination", "{\\rtf1 a{\\*\\unknown b{c}}d}", "ad"},
        ReaderCase{"UnknownPlainGroupKeepsText", "{\\rtf1 a{\\unknown b}c}", "abc"},
        ReaderCase{"EscapedCharacters", "{\\rtf1 \\\\ \\{\\}}", "\\ {}"},
        ReaderCase{"SpecialCharacters",
                   "{\\rtf1 a\\~b\\_c\\-d\\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote"
                   "\\bullet}",
                   "a\xC2\xA0"
                   "b\xE2\x80\x91"
                   "c\xC2\xAD"
                   "d\xE2\x80\x94\xE2\x80\x93\xE2\x80\x98\xE2\x80\x99"
                   "\xE2\x80\x9C\xE2\x80\x9D\xE2\x80\xA2"},
        ReaderCase{"SymbolsWithoutText", "{\\rtf1 a\\:b\\|c\\/d}", "abcd"},
        ReaderCase{"Breaks", "{\\rtf1 a\\line b\\sect c\\page d\\\ne\\\r\nf}", "a\nb\nc\nd\ne\nf"},
        ReaderCase{"LineBreaksInSourceAreIgnored", "{\\rtf1 a\r\nb\nc\rd}", "abcd"},
        ReaderCase{"DelimiterSpaceOnlyOnce", "{\\rtf1\\par  x\\tab\ty}", "\n x\t\ty"},
        ReaderCase{"Table", "{\\rtf1\\trowd\\cellx1000\\cellx2000 a\\cell b\\cell\\row}",
                   "a\tb\t\n"},
        ReaderCase{"BinaryDataIsSkipped", "{\\rtf1 x{\\pict\\bin6 {}\\'zz}y}", "xy"},
        ReaderCase{"BinaryInBody", "{\\rtf1 a\\bin3 }}}b}", "ab"},
        ReaderCase{"BinaryPastTheEnd", "{\\rtf1 a\\bin99999999999 xyz}", "a"},
        ReaderCase{"NegativeBinary", "{\\rtf1 a\\bin-5 x}", "ax"},
        ReaderCase{"BinaryIsOneFallback", "{\\rtf1 \\u20013\\bin2 abc}",
                   "\xE4\xB8\xAD"
                   "c"},
        ReaderCase{"EndsAtOutermostClose", "{\\rtf1 a}b{c}", "a"}),
    Name);

}  // namespace
