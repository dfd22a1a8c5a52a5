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
class ErrorBoxes {
 public:
  // The box runs its own event loop inside the call under test, so nothing after that call can
  // close it. A repeating timer keeps firing in that loop and finds the box there.
  ErrorBoxes() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // Skips ticks with no message box, or with one that is not on screen yet or no longer.
      if (box == nullptr || !box->isVisible()) return;
      // Recorded before the click, which closes the box.
      seen << box->windowTitle() + ": " + box->text();
      box->findChild<QPushButton*>("OK")->click();
    });
    timer_.start();
  }

  QStringList seen;

 private:
  // Declared after seen and so destroyed first; the connection ends with the timer, and the lambda
  // cannot touch a list that is gone.
  QTimer timer_;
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
  std::unique_ptr<QWidget> window_;
  TRxRichEdit* memo_ = nullptr;
  TEdit* edit_ = nullptr;
  TSpeedBar* bar_ = nullptr;
  TSpeedItem* item_ = nullptr;
};

void HandlerGuardTest::init() {
  window_ = std::make_unique<QWidget>();
  bar_ = new TSpeedBar(window_.get());
  item_ = bar_->AddItem("SpeedItem1", "Save", "Save|", QIcon());
  memo_ = new TRxRichEdit(window_.get());
  // The controls are placed clear of each other, the memo from 40 to 140 and the edit from 160 to
  // 180, so each click meets its own target.
  memo_->setGeometry(0, 40, 200, 100);
  edit_ = new TEdit(window_.get());
  edit_->setGeometry(0, 160, 200, 20);
  window_->resize(220, 200);
  window_->show();
  window_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void HandlerGuardTest::cleanup() { window_.reset(); }

using Thrower = std::function<void()>;
// Lets a std::function travel in a test-data column; it has to come before addColumn<Thrower>.
Q_DECLARE_METATYPE(Thrower)

void HandlerGuardTest::exceptionEndsAtTheHandler_data() {
  QTest::addColumn<QString>("event");
  QTest::addColumn<Thrower>("thrower");
  QTest::addColumn<QString>("shown");
  const Thrower runtime = [] { throw std::runtime_error("Cannot create file /no/such/x"); };
  const Thrower alloc = [] { throw std::bad_alloc(); };
  // An int has no message to show, so the box falls back to "Unknown exception".
  const Thrower other = [] { throw 42; };
  const QString message = "Error: Cannot create file /no/such/x";
  // These names choose the branch in the test below and must match its strings exactly; with an
  // unknown name no event is sent and the wait for the box fails.
  for (const char* event : {"tool-bar click", "typing: change", "key-up", "mouse-up", "exit",
                            "enter", "selection change"})
    QTest::newRow(event) << event << runtime << message;
  // The text comes from what() at run time because it differs between standard libraries.
  QTest::newRow("allocation failure")
      << "typing: change" << alloc << "Error: " + QString(std::bad_alloc().what());
  QTest::newRow("no std::exception") << "tool-bar click" << other << "Error: Unknown exception";
}

// Each event twice: the box shows each time, and what Qt was doing is done.
void HandlerGuardTest::exceptionEndsAtTheHandler() {
  QFETCH(QString, event);
  QFETCH(Thrower, thrower);
  QFETCH(QString, shown);
  int runs = 0;
  auto fail = [&](TObject*) {
    // Counted before the throw, since nothing after it would run.
    ++runs;
    thrower();
  };
  ErrorBoxes boxes;
  for (int round = 1; round <= 2; ++round) {
    if (event == "tool-bar click") {
      item_->OnClick = fail;
      QTest::mouseClick(bar_->widgetForAction(item_), Qt::LeftButton);
    } else if (event == "typing: change") {
      edit_->OnChange = fail;
      edit_->setFocus();
      QTest::keyClick(edit_, Qt::Key_A);
      // Round 1 must leave "a" and round 2 "aa": the character stays in although the change
      // handler threw.
      QCOMPARE(edit_->Text(), std::string(round, 'a'));
    } else if (event == "key-up") {
      memo_->OnKeyUp = [&](TObject* s, int&, TShiftState) { fail(s); };
      memo_->setFocus();
      QTest::keyClick(memo_, Qt::Key_B);
      QCOMPARE(memo_->Text(), std::string(round, 'b'));
    } else if (event == "mouse-up") {
      memo_->OnMouseUp = [&](TObject* s, TMouseButton, TShiftState, int, int) { fail(s); };
      QTest::mouseClick(memo_->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    } else if (event == "exit") {
      memo_->OnExit = fail;
      memo_->setFocus(Qt::TabFocusReason);
      edit_->setFocus(Qt::TabFocusReason);
      // The exit handler throws in the middle of the focus move, and the edit must still end up
      // with the focus.
      QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit_));
    } else if (event == "enter") {
      // Takes the focus off the memo first; in round 2 it is still there from round 1, and setting
      // it again would be no enter.
      edit_->setFocus(Qt::TabFocusReason);
      memo_->OnEnter = fail;
      memo_->setFocus(Qt::TabFocusReason);
      QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(memo_));
    } else if (event == "selection change") {
      // The text is set while no handler is attached, so only selectAll can run fail. All 9
      // characters of "select me" must be selected despite the throw.
      memo_->SetText("select me");
      memo_->OnSelectionChange = fail;
      memo_->selectAll();
      QCOMPARE(memo_->SelLength(), 9);
      // Detached before the cursor moves, as dropping the selection is a change too and would run
      // the handler a second time in the round.
      memo_->OnSelectionChange = nullptr;
      memo_->moveCursor(QTextCursor::End);
    }
    // Waits for this round's box before the next event, so boxes of two rounds cannot mix.
    QTRY_COMPARE(boxes.seen.size(), round);
  }
  // One run per round: the first exception neither detached the handler nor caused it to be called
  // again.
  QCOMPARE(runs, 2);
  QCOMPARE(boxes.seen, (QStringList{shown, shown}));
}

QTEST_MAIN(HandlerGuardTest)
#include "platform_handler_guard_test.moc"
