// Byte strings <-> QString.
//
// Bytes are UTF-8. A byte that starts no well-formed UTF-8 sequence (a text from a single-byte
// code page, a cut-off sequence, an encoded surrogate, an overlong form) becomes the lone
// surrogate U+DC00 + byte, and FromQString turns such a surrogate back into its byte, so
//   FromQString(ToQString(b)) == b   for every byte string b.
// A leading byte-order mark is kept as U+FEFF. Of a QString that did not come from ToQString,
// every well-formed character and surrogate pair is written as UTF-8, a lone U+DC80..U+DCFF as
// its byte, and any other lone surrogate as U+FFFD.
#ifndef CORVANE_UI_PLATFORM_QT_TEXT_H_
#define CORVANE_UI_PLATFORM_QT_TEXT_H_

#include <QString>
#include <string>
#include <string_view>

QString ToQString(std::string_view bytes);
std::string FromQString(const QString& text);

#endif  // CORVANE_UI_PLATFORM_QT_TEXT_H_
