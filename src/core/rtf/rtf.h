// Rich Text Format for the editor boxes' file form: a writer of plain-text RTF and a reader that
// keeps a document's text.
//
// Text on both sides is UTF-8 bytes with LF line breaks.
#ifndef CORVANE_RTF_RTF_H_
#define CORVANE_RTF_RTF_H_

#include <string>
#include <string_view>

// Text as a complete RTF document (Courier New, 10 pt, code page 1252, \uc1):
// - every line break (LF, CR LF or a lone CR) becomes \par; a tab becomes \tab;
// - '\', '{' and '}' are escaped; other printable ASCII is written as it is;
// - every other well-formed UTF-8 character becomes \uN (N the signed 16-bit code unit, a
//   surrogate pair above U+FFFF) with a fallback for readers without Unicode written as \'hh:
//   the character's byte for U+00A0 to U+00FF, else '?'. A \'hh fallback, unlike a bare '?',
//   is one character to every reader (unrtf takes a whole word after \uN? as the fallback);
// - ASCII control bytes, and every byte that starts no well-formed UTF-8 sequence, become \'hh.
//   Readers, RtfToText included, show such a byte as its Windows-1252 character, which is what a
//   byte of a single-byte project most likely meant; it does not come back as the same byte.
// RtfToText(TextToRtf(t)) == t for well-formed UTF-8 t with LF line breaks.
std::string TextToRtf(std::string_view text);

// The text of an RTF document:
// - \par, \line, \sect, \page, \row and a backslash before a line break become LF; \tab and
//   \cell become a tab; \~ (U+00A0), \_ (U+2011), \- (U+00AD), \emdash, \lquote and the other
//   special-character words become their characters; other control words and symbols give no
//   text;
// - \'hh and 8-bit text bytes are read in the code page of the current font's \cpg or
//   \fcharset when it names one (not ANSI, default or symbol), otherwise in the document's
//   (\ansicpg, \mac, \pc, \pca; 1252 when none is given or the number is no ASCII-based Windows
//   code page ICU knows); unmapped bytes become U+FFFD;
// - \uN is a signed 16-bit code unit followed by \ucN fallback characters, which are skipped (a
//   \'hh or a control word counts as one; a brace ends the skip; \uc is kept per group); a
//   surrogate pair forms one character, a lone surrogate becomes U+FFFD;
// - groups marked \* and the destinations that are no body text (font, colour and style tables,
//   info, pictures, headers, footers, footnotes, field instructions, ...) give no text; \binN
//   data is skipped unread;
// - reading ends when the outermost group closes or the input ends.
// Malformed input gives whatever text it holds, never a fault: unbalanced braces, cut-off control
// words and huge numbers are tolerated, groups nest at most kMaxRtfGroupDepth deep (deeper ones
// share the state of the deepest), and the result is at most three times as long as the input.
// Input that does not begin with "{\rtf" is no RTF document and is returned unchanged, so a
// plain text file named *.rtf still loads as its text.
std::string RtfToText(std::string_view rtf);

constexpr int kMaxRtfGroupDepth = 256;

// True when FileName's extension is "rtf" in any mix of case (the last part after a '.' that
// follows the last '/' or '\').
bool IsRtfFileName(std::string_view file_name);

#endif  // CORVANE_RTF_RTF_H_
