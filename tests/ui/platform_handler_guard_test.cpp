// An exception that leaves a handler ends where the event meets it: the "Error" box shows its
// message, the Qt code that dispatched the event finishes its work, and the program goes on.
// The application here is a plain QApplication, whose notify catches nothing.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <stdexcept>

#include "edit.h"
#include "rich_edit.h"
#include "speed_bar.h"

namespace {

// Presses OK on every "Error" box that shows and records its text.
class TErrorBoxes {
 public:
  TErrorBoxes() {
    FTimer.setInterval(5);
    QObject::connect(&FTimer, &QTimer::timeout, [this] {
      auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (Box == nullptr || !Box->isVisible()) return;
      Seen << Box->windowTitle() + ": " + Box->text();
      Box->findChild<QPushButton*>("OK")->click();
    });
    FTimer.start();
  }

  QStringList Seen;

 private:
  QTimer FTimer;
};

}  // namespace

class HandlerGuardTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void exceptionEndsAtTheHandler_data();
  void exceptionEndsAtTheHandler();

 private:
  std::unique_ptr<QWidget> FWindow;
  TRxRichEdit* FMemo = nullptr;
  TEdit* FEdit = nullptr;
  TSpeedBar* FBar = nullptr;
  TSpeedItem* FItem = nullptr;
};

void HandlerGuardTest::init() {
  FWindow = std::make_unique<QWidget>();
  FBar = new TSpeedBar(FWindow.get());
  FItem = FBar->AddItem("SpeedItem1", "Save", "Save|", QIcon());
  FMemo = new TRxRichEdit(FWindow.get());
  FMemo->setGeometry(0, 40, 200, 100);
  FEdit = new TEdit(FWindow.get());
  FEdit->setGeometry(0, 160, 200, 20);
  FWindow->resize(220, 200);
  FWindow->show();
  FWindow->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(FWindow.get()));
}

void HandlerGuardTest::cleanup() { FWindow.reset(); }

using TThrower = std::function<void()>;
Q_DECLARE_METATYPE(TThrower)

void HandlerGuardTest::exceptionEndsAtTheHandler_data() {
  QTest::addColumn<QString>("event");
  QTest::addColumn<TThrower>("thrower");
  QTest::addColumn<QString>("shown");
  const TThrower Runtime = [] { throw std::runtime_error("Cannot create file /no/such/x"); };
  const TThrower Alloc = [] { throw std::bad_alloc(); };
  const TThrower Other = [] { throw 42; };
  const QString Message = "Error: Cannot create file /no/such/x";
  for (const char* Event : {"tool-bar click", "typing: change", "key-up", "mouse-up", "exit",
                            "enter", "selection change"})
    QTest::newRow(Event) << Event << Runtime << Message;
  QTest::newRow("allocation failure") << "typing: change" << Alloc
                                      << "Error: " + QString(std::bad_alloc().what());
  QTest::newRow("no std::exception") << "tool-bar click" << Other << "Error: Unknown exception";
}

// Each event twice: the box shows each time, and what Qt was doing is done.
void HandlerGuardTest::exceptionEndsAtTheHandler() {
  QFETCH(QString, event);
  QFETCH(TThrower, thrower);
  QFETCH(QString, shown);
  int Runs = 0;
  auto Fail = [&](TObject*) {
    ++Runs;
    thrower();
  };
  TErrorBoxes Boxes;
  for (int Round = 1; Round <= 2; ++Round) {
    if (event == "tool-bar click") {
      FItem->OnClick = Fail;
      QTest::mouseClick(FBar->widgetForAction(FItem), Qt::LeftButton);
    } else if (event == "typing: change") {
      FEdit->OnChange = Fail;
      FEdit->setFocus();
      QTest::keyClick(FEdit, Qt::Key_A);
      QCOMPARE(FEdit->Text(), std::string(Round, 'a'));
    } else if (event == "key-up") {
      FMemo->OnKeyUp = [&](TObject* S, int&, TShiftState) { Fail(S); };
      FMemo->setFocus();
      QTest::keyClick(FMemo, Qt::Key_B);
      QCOMPARE(FMemo->Text(), std::string(Round, 'b'));
    } else if (event == "mouse-up") {
      FMemo->OnMouseUp = [&](TObject* S, TMouseButton, TShiftState, int, int) { Fail(S); };
      QTest::mouseClick(FMemo->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    } else if (event == "exit") {
      FMemo->OnExit = Fail;
      FMemo->setFocus(Qt::TabFocusReason);
      FEdit->setFocus(Qt::TabFocusReason);
      QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(FEdit));
    } else if (event == "enter") {
      FEdit->setFocus(Qt::TabFocusReason);
      FMemo->OnEnter = Fail;
      FMemo->setFocus(Qt::TabFocusReason);
      QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(FMemo));
    } else if (event == "selection change") {
      FMemo->SetText("select me");
      FMemo->OnSelectionChange = Fail;
      FMemo->selectAll();
      QCOMPARE(FMemo->SelLength(), 9);
      FMemo->OnSelectionChange = nullptr;
      FMemo->moveCursor(QTextCursor::End);
    }
    QTRY_COMPARE(Boxes.Seen.size(), Round);
  }
  QCOMPARE(Runs, 2);
  QCOMPARE(Boxes.Seen, (QStringList{shown, shown}));
}

QTEST_MAIN(HandlerGuardTest)
#include "platform_handler_guard_test.moc"
