// Bytes <-> QString: lossless for every byte string, UTF-8 decoded where well-formed.
#include <QTest>
#include <random>
#include <string>

#include "qt_text.h"

using namespace std::string_literals;

class QtTextTest : public QObject {
  Q_OBJECT

 private slots:
  void RoundTrip_data();
  void RoundTrip();
  void RandomBytesRoundTrip();
  void ForeignStrings();
};

void QtTextTest::RoundTrip_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("text");  // what ToQString must give
  // The size is passed explicitly so that a NUL inside the bytes does not cut the row short.
  auto row = [](const char* name, const std::string& bytes, const QString& text) {
    QTest::newRow(name) << QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())) << text;
  };
  // An invalid byte is expected as one lone low surrogate, 0xDC00 plus the byte: 0xE9 becomes
  // U+DCE9.
  auto esc = [](unsigned char b) { return QString(QChar(static_cast<char16_t>(0xDC00 + b))); };
  row("empty", "", QString());
  row("ascii with NUL and CR LF", "a\0b\r\nc"s, QString::fromUtf16(u"a\0b\r\nc", 6));
  row("two- to four-byte UTF-8", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
      QString::fromUtf16(u"é€😀"));
  row("leading byte-order mark kept", "\xEF\xBB\xBFx", QChar(0xFEFF) + QString("x"));
  row("single-byte code page text", "caf\xE9", QString("caf") + esc(0xE9));
  row("stray continuation byte", "\x80z", esc(0x80) + QString("z"));
  // E2 announces three bytes but only two are there, so each is escaped on its own.
  row("cut-off sequence at the end", "a\xE2\x82", QString("a") + esc(0xE2) + esc(0x82));
  // A lenient decoder would read C0 AF as "/", which would be written back as the single byte 2F
  // and lose the original.
  row("overlong slash", "\xC0\xAF", esc(0xC0) + esc(0xAF));
  // These bytes would decode to U+D800, a surrogate, which well-formed UTF-8 excludes.
  row("encoded surrogate", "\xED\xA0\x80", esc(0xED) + esc(0xA0) + esc(0x80));
  // F4 90 80 80 would be 0x110000, one past the last code point.
  row("above U+10FFFF", "\xF4\x90\x80\x80", esc(0xF4) + esc(0x90) + esc(0x80) + esc(0x80));
  // U+FFFD is valid text here, so it must not be taken for a sign of a decoding error.
  row("U+FFFD and U+FFFF in the text", "\xEF\xBF\xBD\xEF\xBF\xBF",
      QString(QChar(0xFFFD)) + QChar(0xFFFF));
  row("U+FFFD next to an invalid byte", "\xEF\xBF\xBD\xFF", QString(QChar(0xFFFD)) + esc(0xFF));
  row("valid next to invalid", "\xC3\xA9\xFF\xC3\xA9",
      QString::fromUtf16(u"é") + esc(0xFF) + QString::fromUtf16(u"é"));
}

void QtTextTest::RoundTrip() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, text);
  const std::string expected_bytes(bytes.constData(), static_cast<size_t>(bytes.size()));
  const QString converted = ToQString(expected_bytes);
  QCOMPARE(converted, text);
  QCOMPARE(FromQString(converted), expected_bytes);
}

void QtTextTest::RandomBytesRoundTrip() {
  // The fixed seed gives the same strings on every run, so a failure can be repeated.
  std::mt19937 random(20240611);
  for (int round = 0; round < 2000; ++round) {
    // Lengths run from 0 to 63, so the empty string can occur too.
    std::string bytes(random() % 64, '\0');
    // Mostly high bytes, so that valid and invalid sequences mix.
    for (char& b : bytes) b = static_cast<char>(random() % 3 ? 0x80 + random() % 0x80 : random());
    QCOMPARE(FromQString(ToQString(bytes)), bytes);
  }
}

void QtTextTest::ForeignStrings() {
  // Strings that did not come from ToQString: lone surrogates outside the byte range.
  QString lone;
  lone += QChar(0xD83D);  // high surrogate without its pair
  lone += u'a';
  // 0xDC10 would stand for byte 0x10, which is ASCII and never needs an escape.
  lone += QChar(0xDC10);  // low surrogate below the escaped bytes
  // Each lone surrogate comes out as EF BF BD, the UTF-8 form of U+FFFD, so this direction does
  // not preserve foreign strings.
  QCOMPARE(FromQString(lone),
           "\xEF\xBF\xBD"
           "a"
           "\xEF\xBF\xBD"s);
  // The no-break space and the line separator must keep their own code points rather than turn
  // into a plain space or line feed.
  QCOMPARE(FromQString(QString::fromUtf16(u"\u00A0\u2028")), "\xC2\xA0\xE2\x80\xA8"s);
}

QTEST_MAIN(QtTextTest)
#include "platform_qt_text_test.moc"
