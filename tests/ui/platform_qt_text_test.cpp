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
  auto Row = [](const char* Name, const std::string& Bytes, const QString& Text) {
    QTest::newRow(Name) << QByteArray(Bytes.data(), static_cast<qsizetype>(Bytes.size())) << Text;
  };
  auto Esc = [](unsigned char B) { return QString(QChar(static_cast<char16_t>(0xDC00 + B))); };
  Row("empty", "", QString());
  Row("ascii with NUL and CR LF", "a\0b\r\nc"s, QString::fromUtf16(u"a\0b\r\nc", 6));
  Row("two- to four-byte UTF-8", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", QString::fromUtf16(u"é€😀"));
  Row("leading byte-order mark kept", "\xEF\xBB\xBFx", QChar(0xFEFF) + QString("x"));
  Row("single-byte code page text", "caf\xE9", QString("caf") + Esc(0xE9));
  Row("stray continuation byte", "\x80z", Esc(0x80) + QString("z"));
  Row("cut-off sequence at the end", "a\xE2\x82", QString("a") + Esc(0xE2) + Esc(0x82));
  Row("overlong slash", "\xC0\xAF", Esc(0xC0) + Esc(0xAF));
  Row("encoded surrogate", "\xED\xA0\x80", Esc(0xED) + Esc(0xA0) + Esc(0x80));
  Row("above U+10FFFF", "\xF4\x90\x80\x80", Esc(0xF4) + Esc(0x90) + Esc(0x80) + Esc(0x80));
  Row("U+FFFD and U+FFFF in the text", "\xEF\xBF\xBD\xEF\xBF\xBF",
      QString(QChar(0xFFFD)) + QChar(0xFFFF));
  Row("U+FFFD next to an invalid byte", "\xEF\xBF\xBD\xFF", QString(QChar(0xFFFD)) + Esc(0xFF));
  Row("valid next to invalid", "\xC3\xA9\xFF\xC3\xA9", QString::fromUtf16(u"é") + Esc(0xFF) +
                                                          QString::fromUtf16(u"é"));
}

void QtTextTest::RoundTrip() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, text);
  const std::string ExpectedBytes(bytes.constData(), static_cast<size_t>(bytes.size()));
  const QString Converted = ToQString(ExpectedBytes);
  QCOMPARE(Converted, text);
  QCOMPARE(FromQString(Converted), ExpectedBytes);
}

void QtTextTest::RandomBytesRoundTrip() {
  std::mt19937 Random(20240611);
  for (int Round = 0; Round < 2000; ++Round) {
    std::string Bytes(Random() % 64, '\0');
    // Mostly high bytes, so that valid and invalid sequences mix.
    for (char& B : Bytes) B = static_cast<char>(Random() % 3 ? 0x80 + Random() % 0x80 : Random());
    QCOMPARE(FromQString(ToQString(Bytes)), Bytes);
  }
}

void QtTextTest::ForeignStrings() {
  // Strings that did not come from ToQString: lone surrogates outside the byte range.
  QString Lone;
  Lone += QChar(0xD83D);  // high surrogate without its pair
  Lone += u'a';
  Lone += QChar(0xDC10);  // low surrogate below the escaped bytes
  QCOMPARE(FromQString(Lone), "\xEF\xBF\xBD" "a" "\xEF\xBF\xBD"s);
  QCOMPARE(FromQString(QString::fromUtf16(u"\u00A0\u2028")), "\xC2\xA0\xE2\x80\xA8"s);
}

QTEST_MAIN(QtTextTest)
#include "platform_qt_text_test.moc"
