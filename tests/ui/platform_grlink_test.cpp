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
  std::unique_ptr<QWidget> FWindow;
  TGrlink* FLink = nullptr;
  std::vector<std::string> FOpened;
  TShellOpenHook FPrevious;
};

void GrlinkTest::init() {
  FWindow = std::make_unique<QWidget>();
  FWindow->resize(200, 60);
  FLink = new TGrlink(FWindow.get());
  FLink->SetCaption("File");
  FLink->setGeometry(10, 10, 100, 20);
  FOpened.clear();
  FPrevious = SetShellOpenHook([this](const std::string& Link) { FOpened.push_back(Link); });
  FWindow->show();
  QVERIFY(QTest::qWaitForWindowExposed(FWindow.get()));
}

void GrlinkTest::cleanup() {
  SetShellOpenHook(FPrevious);
  FWindow.reset();
}

void GrlinkTest::ConstructionDefaults() {
  QCOMPARE(FLink->FontColor(), clBlue);
  QCOMPARE(FLink->ActiveColor, 8388736);
  QVERIFY(FLink->font().underline());
  QVERIFY(!FLink->font().bold());
  QCOMPARE(FLink->Cursor(), TCursor(5));
  const QCursor Hand = ScreenCursor(5);
  QCOMPARE(Hand.hotSpot(), QPoint(5, 0));
  QCOMPARE(Hand.bitmap().size(), QSize(32, 32));
  QCOMPARE(Hand.mask().size(), QSize(32, 32));
  QCOMPARE(FLink->cursor().hotSpot(), QPoint(5, 0));
  // Every new label registers the hand again, replacing what was there.
  SetScreenCursor(5, QCursor(Qt::CrossCursor));
  TGrlink Another;
  QCOMPARE(ScreenCursor(5).hotSpot(), QPoint(5, 0));
  QCOMPARE(FLink->textFormat(), Qt::PlainText);
}

void GrlinkTest::OpensUrlOrCaption_data() {
  QTest::addColumn<QString>("url");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QStringList>("opened");
  QTest::newRow("URL") << "/out/index.htm" << "File" << QStringList{"/out/index.htm"};
  QTest::newRow("empty URL: the caption") << "" << "File" << QStringList{"File"};
  QTest::newRow("blank URL: the caption") << " \t " << "File" << QStringList{"File"};
  QTest::newRow("leading blanks kept") << "  x.htm" << "File" << QStringList{"  x.htm"};
  QTest::newRow("caption with blanks kept") << "" << " a b " << QStringList{" a b "};
  QTest::newRow("both blank: nothing") << " " << "  " << QStringList{};
  QTest::newRow("directory") << "/out/" << "File" << QStringList{"/out/"};
}

void GrlinkTest::OpensUrlOrCaption() {
  QFETCH(QString, url);
  QFETCH(QString, caption);
  QFETCH(QStringList, opened);
  FLink->URL = url.toStdString();
  FLink->SetCaption(caption.toStdString());
  int Clicks = 0;
  FLink->OnClick = [&](TObject*) {
    ++Clicks;
    QVERIFY(FOpened.empty());  // OnClick comes first
  };
  QTest::mouseClick(FLink, Qt::LeftButton);
  QCOMPARE(Clicks, 1);  // also when nothing opens
  QStringList Seen;
  for (const std::string& Link : FOpened) Seen << QString::fromStdString(Link);
  QCOMPARE(Seen, opened);
  QCOMPARE(FLink->Caption(), caption.toStdString());  // URL never changes the caption
}

void GrlinkTest::ColoursOnPressAndRelease() {
  FLink->URL = "x.htm";
  FLink->SetFontColor(0x123456);
  TColor ColourWhenOpened = -1;
  SetShellOpenHook([&](const std::string&) { ColourWhenOpened = FLink->FontColor(); });

  QTest::mousePress(FLink, Qt::LeftButton);
  QCOMPARE(FLink->FontColor(), FLink->ActiveColor);
  QTest::mouseRelease(FLink, Qt::LeftButton);
  QCOMPARE(ColourWhenOpened, FLink->ActiveColor);  // opened while the active colour shows
  QCOMPARE(FLink->FontColor(), 0x123456);

  // Pressed on the label, released outside it: restored, nothing opened.
  ColourWhenOpened = -1;
  QTest::mousePress(FLink, Qt::LeftButton);
  QTest::mouseRelease(FLink, Qt::LeftButton, {}, QPoint(150, 40));
  QCOMPARE(FLink->FontColor(), 0x123456);
  QCOMPARE(ColourWhenOpened, -1);

  // The right button changes no colour and opens nothing.
  QTest::mousePress(FLink, Qt::RightButton);
  QCOMPARE(FLink->FontColor(), 0x123456);
  QTest::mouseRelease(FLink, Qt::RightButton);
  QCOMPARE(ColourWhenOpened, -1);
  if (QWidget* Popup = QApplication::activePopupWidget()) Popup->close();
}

void GrlinkTest::DoubleClickOpensOnce() {
  // A double click is a click, then a second press (the double-click event) and its release:
  // one click, so the link opens once; the second press still shows the active colour.
  FLink->URL = "x.htm";
  FLink->SetFontColor(0x123456);
  int Clicks = 0;
  FLink->OnClick = [&](TObject*) { ++Clicks; };
  QStringList Buttons;
  FLink->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { Buttons << "down"; };
  FLink->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { Buttons << "up"; };
  QTest::mouseClick(FLink, Qt::LeftButton);
  QTest::mouseDClick(FLink, Qt::LeftButton);
  QCOMPARE(FLink->FontColor(), FLink->ActiveColor);
  QTest::mouseRelease(FLink, Qt::LeftButton);
  QCOMPARE(FLink->FontColor(), 0x123456);
  QCOMPARE(Clicks, 1);
  QCOMPARE(FOpened, std::vector<std::string>{"x.htm"});
  QCOMPARE(Buttons, (QStringList{"down", "up", "down", "up"}));
}

void GrlinkTest::CopyPutsTheCaption() {
  FLink->URL = "/out/index.htm";
  QContextMenuEvent Menu(QContextMenuEvent::Mouse, QPoint(5, 5), FLink->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(FLink, &Menu);
  auto* Popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(Popup != nullptr);
  QCOMPARE(Popup, FLink->PopupMenu());
  QCOMPARE(Popup->actions().size(), 1);
  QAction* Copy = Popup->actions().first();
  QCOMPARE(Copy->text(), QString("Copy"));
  Popup->close();
  QApplication::clipboard()->setText("before");
  Copy->trigger();
  QCOMPARE(QApplication::clipboard()->text(), QString("File"));
  QVERIFY(FOpened.empty());
}

void GrlinkTest::ShellUrls_data() {
  QTest::addColumn<QString>("link");
  QTest::addColumn<QUrl>("url");
  const QString Here = QDir::currentPath();
  QTest::newRow("web address") << "https://velmora.example.com/"
                               << QUrl("https://velmora.example.com/");
  QTest::newRow("mail") << "mailto:a@b.example" << QUrl("mailto:a@b.example");
  QTest::newRow("absolute file") << "/tmp/a b.htm" << QUrl::fromLocalFile("/tmp/a b.htm");
  QTest::newRow("relative file") << "File" << QUrl::fromLocalFile(Here + "/File");
  QTest::newRow("drive letter is no scheme")
      << "C:\\out\\x.htm" << QUrl::fromLocalFile(Here + "/C:\\out\\x.htm");
  QTest::newRow("no scheme after blanks") << " http://x" << QUrl::fromLocalFile(Here + "/ http://x");
}

void GrlinkTest::ShellUrls() {
  QFETCH(QString, link);
  QFETCH(QUrl, url);
  QCOMPARE(ShellUrl(link.toStdString()), url);
}

QTEST_MAIN(GrlinkTest)
#include "platform_grlink_test.moc"
