// Enter and exit: focus moves between controls of the window, in Qt's order made the program's
// order (the window's active control is the new one when the old one's exit fires); dialogs,
// popups and tool-bar buttons move no enter or exit.
#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "directory_edit.h"
#include "edit.h"
#include "file_dialogs.h"
#include "filename_edit.h"
#include "list_controls.h"
#include "message_dlg.h"
#include "page_control.h"
#include "rich_edit.h"
#include "speed_bar.h"

namespace {

// Test window with every control under test. The text boxes and the page control all write to one
// log, so a single comparison checks both which events came and in what order. Sheet1 holds the
// memo alone; Sheet2 holds List and, after it, Text.
struct Window {
  QMainWindow Main;
  TSpeedBar* bar;
  TSpeedItem* item;
  TPageControl* pages;
  TTabSheet* Sheet1;
  TTabSheet* Sheet2;
  TRxRichEdit* memo;
  TFilenameEdit* FileName;
  TDirectoryEdit* directory;
  TListBox* list;
  TEdit* Text;      // after List on the second page
  QStringList log;  // "Memo.exit (active List)", ...

  Window() {
    bar = new TSpeedBar(&Main);
    Main.addToolBar(bar);
    item = bar->AddItem("SpeedItem1", "Copy", "Copy|", QIcon());
    auto* central = new QWidget(&Main);
    auto* layout = new QVBoxLayout(central);
    FileName = new TFilenameEdit(central);
    FileName->setObjectName("FileName");
    directory = new TDirectoryEdit(central);
    directory->setObjectName("Directory");
    pages = new TPageControl(central);
    layout->addWidget(FileName);
    layout->addWidget(directory);
    layout->addWidget(pages);
    Sheet1 = new TTabSheet;
    Sheet2 = new TTabSheet;
    memo = new TRxRichEdit(Sheet1);
    memo->setObjectName("Memo");
    (new QVBoxLayout(Sheet1))->addWidget(memo);
    list = new TListBox(Sheet2);
    list->setObjectName("List");
    Text = new TEdit(Sheet2);
    Text->setObjectName("Text");
    auto* sheet2_layout = new QVBoxLayout(Sheet2);
    sheet2_layout->addWidget(list);
    sheet2_layout->addWidget(Text);
    pages->AddSheet(Sheet1, "Builder");
    pages->AddSheet(Sheet2, "Variables");
    Main.setCentralWidget(central);
    // Bind copies the object name, so it must run after setObjectName. List is not bound: focus
    // arriving there shows only as the other control's exit, as in "Memo.exit (active List)", with
    // no "List.enter" after it.
    Bind(memo);
    Bind(FileName);
    Bind(directory);
    Bind(Text);
    // Goes into the same log as the focus lines, so a test can tell whether the change event came
    // before or after the focus move.
    pages->OnChange = [this](TObject*) { log << "Pages.change"; };
  }

  template <typename Box>
  void Bind(Box* b) {
    // Captured by value, because the handlers run long after Bind has returned. Active() is
    // instead called inside them, so each line tells which control was active at the moment the
    // event fired.
    const QString name = b->objectName();
    b->OnEnter = [this, name](TObject*) { log << name + ".enter (active " + Active() + ")"; };
    b->OnExit = [this, name](TObject*) { log << name + ".exit (active " + Active() + ")"; };
  }

  // Asks the window for its focus child, not the application for the focused widget, so the answer
  // does not depend on the window being the active one. Gives "none" when no control has had the
  // focus yet.
  QString Active() const {
    QWidget* w = Main.focusWidget();
    return w ? w->objectName() : QString("none");
  }
};

}  // namespace

// QtTest runs the private slots in order and calls init before and cleanup after each of them, so
// each test starts with a new window, the focus in Memo and an empty log.
class FocusTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { window_.reset(); }
  void ExitSeesTheNewActiveControl();
  void DialogsAndPopupsAreNoEnterOrExit();
  void FocusMovesRightAfterADialog();
  void ToolBarTakesNoFocus();
  void PageSwitchByUserAndProgram();
  void PageSwitchFocusesThePagesFirstControl();
  void KeyUpAndMouseUp();

 private:
  std::unique_ptr<Window> window_;
};

void FocusTest::init() {
  window_ = std::make_unique<Window>();
  window_->Main.show();
  window_->Main.activateWindow();
  // Focus events reach a control only in an active window, so the tests cannot start before this
  // holds.
  QVERIFY(QTest::qWaitForWindowActive(&window_->Main));
  window_->memo->setFocus(Qt::OtherFocusReason);
  // Must follow setFocus: the memo's own enter line would otherwise lead every expected log.
  window_->log.clear();
}

void FocusTest::ExitSeesTheNewActiveControl() {
  Window& w = *window_;
  QTest::mouseClick(w.FileName, Qt::LeftButton);
  w.memo->setFocus(Qt::TabFocusReason);
  // Two moves give four lines. On the way out, Memo.exit already names FileName, and on the way
  // back FileName.exit already names Memo. The parentheses keep the commas inside the braces from
  // splitting the macro's arguments.
  QCOMPARE(w.log, (QStringList{"Memo.exit (active FileName)", "FileName.enter (active FileName)",
                               "FileName.exit (active Memo)", "Memo.enter (active Memo)"}));
}

void FocusTest::DialogsAndPopupsAreNoEnterOrExit() {
  Window& w = *window_;
  // Queued before MessageDlg, which does not return until the box closes. The timer fires within
  // the box's own event loop, where the box is the active modal widget.
  QTimer::singleShot(
      0, [] { QApplication::activeModalWidget()->findChild<QPushButton*>("OK")->click(); });
  MessageDlg("m", mtInformation, {mbOK});
  w.Main.activateWindow();  // the offscreen platform leaves that to the program
  QTRY_VERIFY(w.Main.isActiveWindow());
  QCOMPARE(w.memo->hasFocus(), true);

  QMenu popup;
  popup.addAction("x");
  // popup() returns at once, unlike exec(), so the test can go on to wait for the menu and close
  // it itself.
  popup.popup(w.Main.mapToGlobal(QPoint(10, 10)));
  QVERIFY(QTest::qWaitForWindowExposed(&popup));
  popup.close();
  // Retries, because the focus may come back only after further events have been handled.
  QTRY_VERIFY(w.memo->hasFocus());

  // Focus events of these reasons, as the platform sends them, are neither.
  for (Qt::FocusReason reason :
       {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason, Qt::MenuBarFocusReason}) {
    QFocusEvent out(QEvent::FocusOut, reason);
    // sendEvent delivers before it returns, so events on the stack are enough here. Each out is
    // followed by its in, which leaves the memo as it was.
    QApplication::sendEvent(w.memo, &out);
    QFocusEvent in(QEvent::FocusIn, reason);
    QApplication::sendEvent(w.memo, &in);
  }
  // The log has not been cleared since init, so one empty list covers the dialog, the popup and
  // the six hand-made events.
  QCOMPARE(w.log, QStringList());
}

// A focus move right after a modal dialog (the browse boxes take the focus; a command moves
// it after a question) is a move between controls of the window, with exit and enter.
void FocusTest::FocusMovesRightAfterADialog() {
  Window& w = *window_;
  // Closes the modal dialog that shows next: a file dialog by Cancel, a message box by OK.
  auto close_next_dialog = [] {
    // Has to be armed before the call that opens the dialog, since that call blocks. If no modal
    // widget is up when it fires, both casts give null and nothing is closed.
    QTimer::singleShot(20, [] {
      QWidget* modal = QApplication::activeModalWidget();
      // Tested before QDialog because a QMessageBox is one too; in the other order the box would
      // be rejected instead of getting its OK click.
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        box->findChild<QPushButton*>("OK")->click();
      } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
      }
    });
  };
  // Each row names a way to move the focus straight after a dialog and the exact log it must
  // leave. The acts capture the local w by reference, so they may run only within this function.
  const struct {
    const char* Name;
    std::function<void()> act;
    QStringList log;
  } cases[] = {
      {"file-name browse",
       [&] { w.FileName->Browse(); },
       {"Memo.exit (active FileName)", "FileName.enter (active FileName)"}},
      {"directory browse",
       [&] { w.directory->Browse(); },
       {"Memo.exit (active Directory)", "Directory.enter (active Directory)"}},
      {"message box, then setFocus",
       [&] {
         MessageDlg("m", mtConfirmation, {mbOK});
         w.FileName->setFocus();
       },
       {"Memo.exit (active FileName)", "FileName.enter (active FileName)"}},
      {"message box, then a page switch",
       [&] {
         MessageDlg("m", mtConfirmation, {mbOK});
         w.pages->SetActivePage(w.Sheet2);
       },
       {"Memo.exit (active List)"}},
      {"open dialog, then setFocus",
       [&] {
         TOpenDialog open;
         open.Execute();
         w.directory->setFocus();
       },
       {"Memo.exit (active Directory)", "Directory.enter (active Directory)"}},
  };
  for (const auto& row : cases) {
    // Puts the start state back for each row. The page comes first, as the memo cannot take the
    // focus while its sheet is hidden: the page-switch row ends on Sheet2, and the row after it
    // depends on this.
    w.pages->SetActivePage(w.Sheet1);
    w.memo->setFocus(Qt::OtherFocusReason);
    QVERIFY(w.Main.isActiveWindow());
    // Drops the lines that the reset itself wrote, such as Memo.enter after a row that ended in
    // FileName.
    w.log.clear();
    close_next_dialog();
    row.act();
    // QVERIFY2 is used for its message, which gives the row's name and the log actually seen.
    QVERIFY2(w.log == row.log, qPrintable(QString(row.Name) + ": " + w.log.join(", ")));
    QVERIFY2(w.Main.isActiveWindow(), row.Name);
  }
}

void FocusTest::ToolBarTakesNoFocus() {
  Window& window = *window_;
  int clicks = 0;
  window.item->OnClick = [&](TObject*) {
    // Counted so that the checks below prove the handler ran; the comparison inside it would
    // otherwise pass by never being reached.
    ++clicks;
    QCOMPARE(window.Main.focusWidget(), static_cast<QWidget*>(window.memo));
  };
  QWidget* button = window.bar->widgetForAction(window.item);
  QCOMPARE(button->objectName(), QString("SpeedItem1Button"));
  // The hint was given as "Copy|", and the tip must show no trailing bar.
  QCOMPARE(button->toolTip(), QString("Copy"));
  QTest::mouseClick(button, Qt::LeftButton);
  QCOMPARE(clicks, 1);
  window.item->SetEnabled(false);
  QTest::mouseClick(button, Qt::LeftButton);
  // Still 1: the click on the disabled button did not reach OnClick.
  QCOMPARE(clicks, 1);
  // The file-name box's browse button does not take the focus either.
  const auto* browse = window.FileName->findChild<QAction*>("Browse");
  QVERIFY(browse != nullptr);
  // findChildren searches all levels below the box but leaves out the box itself, which does take
  // the focus.
  for (QWidget* inner : window.FileName->findChildren<QWidget*>())
    QCOMPARE(inner->focusPolicy(), Qt::NoFocus);
  QVERIFY(window.memo->hasFocus());
  QCOMPARE(window.log, QStringList());
}

void FocusTest::PageSwitchByUserAndProgram() {
  Window& w = *window_;
  // By the program: the focus leaves the hidden page (exit), no change event.
  w.pages->SetActivePage(w.Sheet2);
  // Showing Sheet2 moves the focus to List, its first control. "Pages.change" is absent because
  // the program made the switch.
  QCOMPARE(w.log, (QStringList{"Memo.exit (active List)"}));
  QCOMPARE(w.pages->ActivePage(), w.Sheet2);
  w.log.clear();
  w.pages->SetActivePageIndex(1);  // already shown: nothing
  QCOMPARE(w.log, QStringList());

  // By the user: a tab click; the focus moves first, then the change event.
  QTabBar* tabs = w.pages->tabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
  QCOMPARE(w.pages->ActivePageIndex(), 0);
  // List loses the focus here without a line of its own, as it has no handlers bound.
  QCOMPARE(w.log, (QStringList{"Memo.enter (active Memo)", "Pages.change"}));
  w.log.clear();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  QCOMPARE(w.log, (QStringList{"Memo.exit (active List)", "Pages.change"}));
  QCOMPARE(w.pages->tabPosition(), QTabWidget::South);
}

void FocusTest::PageSwitchFocusesThePagesFirstControl() {
  Window& w = *window_;
  const struct {
    const char* Name;
    std::function<void()> show_second_page;
  } cases[] = {
      {"by the program", [&] { w.pages->SetActivePage(w.Sheet2); }},
      {"by the user",
       [&] {
         QTabBar* tabs = w.pages->tabBar();
         QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
       }},
  };
  for (const auto& row : cases) {
    // The second page last had the focus on its second control.
    w.pages->SetActivePage(w.Sheet2);
    // Leaves Text as the last focused control of Sheet2. Showing the sheet again must go to List
    // all the same, so a page that returned to its former control would fail here.
    w.Text->setFocus(Qt::OtherFocusReason);
    w.pages->SetActivePage(w.Sheet1);
    QCOMPARE(w.Main.focusWidget(), static_cast<QWidget*>(w.memo));
    w.log.clear();
    row.show_second_page();
    QVERIFY2(w.Main.focusWidget() == w.list, row.Name);
    // Only the tab click logs a change event. Taking it out lets both rows share one expected log.
    w.log.removeAll("Pages.change");
    QVERIFY2(w.log == QStringList{"Memo.exit (active List)"},
             qPrintable(QString(row.Name) + ": " + w.log.join(", ")));
  }
}

void FocusTest::KeyUpAndMouseUp() {
  Window& w = *window_;
  QStringList seen;
  w.memo->OnKeyUp = [&](TObject*, int& Key, TShiftState shift) {
    seen << QString("key %1 shift %2").arg(Key).arg(shift);
  };
  w.memo->OnMouseUp = [&](TObject*, TMouseButton button, TShiftState, int, int) {
    seen << QString("mouse %1").arg(button);
  };
  // One call yields two key-ups: first A, then the Shift key that QtTest presses and releases
  // around it.
  QTest::keyClick(w.memo, Qt::Key_A, Qt::ShiftModifier);
  QTest::keyPress(w.memo, Qt::Key_B);
  // The last argument marks the release as an autorepeat. It is sent between the real press and
  // release of B, as happens while a key is held down.
  QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, "b", true);
  QApplication::sendEvent(w.memo, &repeat);  // autorepeat: no key-up
  QTest::keyRelease(w.memo, Qt::Key_B);
  // The memo is a scroll area, so mouse events go to its viewport and not to the memo itself.
  QTest::mouseClick(w.memo->viewport(), Qt::RightButton);
  // B stands once although two releases were sent, and Shift's own release still carries ssShift.
  // The right button arrives as 1.
  QCOMPARE(seen, (QStringList{QString("key %1 shift %2").arg(Qt::Key_A).arg(ssShift),
                              QString("key %1 shift %2").arg(Qt::Key_Shift).arg(ssShift),
                              QString("key %1 shift 0").arg(Qt::Key_B), "mouse 1"}));
}

// Supplies main with a QApplication. The moc output is included after it because the Q_OBJECT
// class is declared in a .cpp file.
QTEST_MAIN(FocusTest)
#include "platform_focus_test.moc"
