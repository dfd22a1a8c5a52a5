// TGrlink: which link it opens, its colours on press and release, the "Copy" item, the HAND
// cursor; and the shell-open rule it uses.
#include <QApplication>
#include <QBitmap>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "grlink.h"
#include "shell.h"

using namespace std::string_literals;

// Every test drives one label in a small window. A hook stands in for the shell, so opening a link
// only adds it to opened_, and the tests compare that list.
class GrlinkTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void ConstructionDefaults();
  void OpensUrlOrCaption_data();
  void OpensUrlOrCaption();
  void ColoursOnPressAndRelease();
  void DoubleClickOpensOnce();
  void CopyPutsTheCaption();
  void ShellUrls_data();
  void ShellUrls();

 private:
  std::unique_ptr<QWidget> window_;
  // Owned by window_ as its child; it is valid only from init to cleanup.
  TGrlink* link_ = nullptr;
  std::vector<std::string> opened_;
  TShellOpenHook previous_;
};

void GrlinkTest::init() {
  window_ = std::make_unique<QWidget>();
  window_->resize(200, 60);
  link_ = new TGrlink(window_.get());
  link_->SetCaption("File");
  // The label's size matters to the tests: a point counts as outside it beyond 100 by 20 in its
  // own coordinates.
  link_->setGeometry(10, 10, 100, 20);
  opened_.clear();
  // Installing a hook returns the one before it, which is kept for cleanup to put back.
  previous_ = SetShellOpenHook([this](const std::string& link) { opened_.push_back(link); });
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void GrlinkTest::cleanup() {
  // Also removes the hook that ColoursOnPressAndRelease installs, which refers to a local variable
  // of that test and must not be called later.
  SetShellOpenHook(previous_);
  window_.reset();
}

void GrlinkTest::ConstructionDefaults() {
  QCOMPARE(link_->FontColor(), clBlue);
  QCOMPARE(link_->ActiveColor, 8388736);
  QVERIFY(link_->font().underline());
  QVERIFY(!link_->font().bold());
  QCOMPARE(link_->Cursor(), TCursor(5));
  // The number is looked up in the screen's cursor table; the hot spot shows that the entry is the
  // hand, and further down that the label really uses it.
  const QCursor hand = ScreenCursor(5);
  QCOMPARE(hand.hotSpot(), QPoint(5, 0));
  QCOMPARE(hand.bitmap().size(), QSize(32, 32));
  QCOMPARE(hand.mask().size(), QSize(32, 32));
  QCOMPARE(link_->cursor().hotSpot(), QPoint(5, 0));
  // Every new label registers the hand again, replacing what was there.
  SetScreenCursor(5, QCursor(Qt::CrossCursor));
  // Constructing the label is the whole step: it must overwrite the cross cursor set just before.
  TGrlink another;
  QCOMPARE(ScreenCursor(5).hotSpot(), QPoint(5, 0));
  // With plain text, a caption that looks like markup is shown as it was written.
  QCOMPARE(link_->textFormat(), Qt::PlainText);
}

// Each row gives the URL, the caption and the list of links that one click must open; an empty
// list means that nothing opens.
void GrlinkTest::OpensUrlOrCaption_data() {
  QTest::addColumn<QString>("url");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QStringList>("opened");
  QTest::newRow("URL") << "/out/index.htm"
                       << "File" << QStringList{"/out/index.htm"};
  QTest::newRow("empty URL: the caption") << ""
                                          << "File" << QStringList{"File"};
  // A URL of blanks and tabs counts as no URL, so the caption is used.
  QTest::newRow("blank URL: the caption") << " \t "
                                          << "File" << QStringList{"File"};
  // Blanks matter only in deciding whether the URL is empty. The link itself is passed on
  // untrimmed, so "  x.htm" opens as "  x.htm".
  QTest::newRow("leading blanks kept") << "  x.htm"
                                       << "File" << QStringList{"  x.htm"};
  QTest::newRow("caption with blanks kept") << ""
                                            << " a b " << QStringList{" a b "};
  // The caption is put to the same test as the URL: when it is blank too, the hook is not called.
  QTest::newRow("both blank: nothing") << " "
                                       << "  " << QStringList{};
  QTest::newRow("directory") << "/out/"
                             << "File" << QStringList{"/out/"};
}

void GrlinkTest::OpensUrlOrCaption() {
  QFETCH(QString, url);
  QFETCH(QString, caption);
  QFETCH(QStringList, opened);
  link_->URL = url.toStdString();
  link_->SetCaption(caption.toStdString());
  int clicks = 0;
  link_->OnClick = [&](TObject*) {
    ++clicks;
    // If the link were opened before OnClick, opened_ would already hold an entry here.
    QVERIFY(opened_.empty());  // OnClick comes first
  };
  QTest::mouseClick(link_, Qt::LeftButton);
  QCOMPARE(clicks, 1);  // also when nothing opens
  QStringList seen;
  for (const std::string& link : opened_) seen << QString::fromStdString(link);
  QCOMPARE(seen, opened);
  QCOMPARE(link_->Caption(), caption.toStdString());  // URL never changes the caption
}

void GrlinkTest::ColoursOnPressAndRelease() {
  link_->URL = "x.htm";
  link_->SetFontColor(0x123456);
  // -1 stands for "not opened"; the hook overwrites it with the colour showing at that moment.
  TColor colour_when_opened = -1;
  // Takes the place of the recording hook, so opened_ stays empty in this test.
  SetShellOpenHook([&](const std::string&) { colour_when_opened = link_->FontColor(); });

  QTest::mousePress(link_, Qt::LeftButton);
  QCOMPARE(link_->FontColor(), link_->ActiveColor);
  QTest::mouseRelease(link_, Qt::LeftButton);
  QCOMPARE(colour_when_opened, link_->ActiveColor);  // opened while the active colour shows
  QCOMPARE(link_->FontColor(), 0x123456);

  // Pressed on the label, released outside it: restored, nothing opened.
  colour_when_opened = -1;
  QTest::mousePress(link_, Qt::LeftButton);
  // The point is in the label's coordinates, and (150, 40) lies outside its 100 by 20.
  QTest::mouseRelease(link_, Qt::LeftButton, {}, QPoint(150, 40));
  QCOMPARE(link_->FontColor(), 0x123456);
  QCOMPARE(colour_when_opened, -1);

  // The right button changes no colour and opens nothing.
  QTest::mousePress(link_, Qt::RightButton);
  QCOMPARE(link_->FontColor(), 0x123456);
  QTest::mouseRelease(link_, Qt::RightButton);
  QCOMPARE(colour_when_opened, -1);
  // The right button may have brought up the "Copy" menu; an open popup must not be left for the
  // next test.
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

void GrlinkTest::DoubleClickOpensOnce() {
  // A double click is a click, then a second press (the double-click event) and its release:
  // one click, so the link opens once; the second press still shows the active colour.
  link_->URL = "x.htm";
  link_->SetFontColor(0x123456);
  int clicks = 0;
  link_->OnClick = [&](TObject*) { ++clicks; };
  QStringList buttons;
  link_->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { buttons << "down"; };
  link_->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { buttons << "up"; };
  QTest::mouseClick(link_, Qt::LeftButton);
  // Sends the double-click event alone, without a release, so the active colour still shows and
  // the release has to be sent separately below.
  QTest::mouseDClick(link_, Qt::LeftButton);
  QCOMPARE(link_->FontColor(), link_->ActiveColor);
  QTest::mouseRelease(link_, Qt::LeftButton);
  QCOMPARE(link_->FontColor(), 0x123456);
  QCOMPARE(clicks, 1);
  QCOMPARE(opened_, std::vector<std::string>{"x.htm"});
  // The second "down" comes from the double-click event: it counts as a press for OnMouseDown,
  // though not as a click.
  QCOMPARE(buttons, (QStringList{"down", "up", "down", "up"}));
}

void GrlinkTest::CopyPutsTheCaption() {
  // Differs from the caption "File", so the clipboard check can tell which of the two was copied.
  link_->URL = "/out/index.htm";
  QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), link_->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(link_, &menu);
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(popup != nullptr);
  QCOMPARE(popup, link_->PopupMenu());
  QCOMPARE(popup->actions().size(), 1);
  QAction* copy = popup->actions().first();
  QCOMPARE(copy->text(), QString("Copy"));
  popup->close();
  // A known text, so that finding "File" afterwards proves the item wrote it.
  QApplication::clipboard()->setText("before");
  copy->trigger();
  QCOMPARE(QApplication::clipboard()->text(), QString("File"));
  QVERIFY(opened_.empty());
}

void GrlinkTest::ShellUrls_data() {
  QTest::addColumn<QString>("link");
  QTest::addColumn<QUrl>("url");
  const QString here = QDir::currentPath();
  QTest::newRow("web address") << "https://velmora.example.com/"
                               << QUrl("https://velmora.example.com/");
  QTest::newRow("mail") << "mailto:a@b.example" << QUrl("mailto:a@b.example");
  QTest::newRow("absolute file") << "/tmp/a b.htm" << QUrl::fromLocalFile("/tmp/a b.htm");
  // A link without a scheme is a file name, taken relative to the current directory.
  QTest::newRow("relative file") << "File" << QUrl::fromLocalFile(here + "/File");
  // "C:" would pass for a one-letter scheme; the whole text must be kept as a file name instead.
  QTest::newRow("drive letter is no scheme")
      << "C:\\out\\x.htm" << QUrl::fromLocalFile(here + "/C:\\out\\x.htm");
  // The leading blank keeps "http:" from being read as a scheme, and the blank stays in the file
  // name.
  QTest::newRow("no scheme after blanks")
      << " http://x" << QUrl::fromLocalFile(here + "/ http://x");
}

void GrlinkTest::ShellUrls() {
  QFETCH(QString, link);
  QFETCH(QUrl, url);
  QCOMPARE(ShellUrl(link.toStdString()), url);
}

QTEST_MAIN(GrlinkTest)
#include "platform_grlink_test.moc"
