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

struct Window {
  QMainWindow Main;
  TSpeedBar* Bar;
  TSpeedItem* Item;
  TPageControl* Pages;
  TTabSheet* Sheet1;
  TTabSheet* Sheet2;
  TRxRichEdit* Memo;
  TFilenameEdit* FileName;
  TDirectoryEdit* Directory;
  TListBox* List;
  TEdit* Text;  // after List on the second page
  QStringList Log;  // "Memo.exit (active List)", ...

  Window() {
    Bar = new TSpeedBar(&Main);
    Main.addToolBar(Bar);
    Item = Bar->AddItem("SpeedItem1", "Copy", "Copy|", QIcon());
    auto* Central = new QWidget(&Main);
    auto* Layout = new QVBoxLayout(Central);
    FileName = new TFilenameEdit(Central);
    FileName->setObjectName("FileName");
    Directory = new TDirectoryEdit(Central);
    Directory->setObjectName("Directory");
    Pages = new TPageControl(Central);
    Layout->addWidget(FileName);
    Layout->addWidget(Directory);
    Layout->addWidget(Pages);
    Sheet1 = new TTabSheet;
    Sheet2 = new TTabSheet;
    Memo = new TRxRichEdit(Sheet1);
    Memo->setObjectName("Memo");
    (new QVBoxLayout(Sheet1))->addWidget(Memo);
    List = new TListBox(Sheet2);
    List->setObjectName("List");
    Text = new TEdit(Sheet2);
    Text->setObjectName("Text");
    auto* Sheet2Layout = new QVBoxLayout(Sheet2);
    Sheet2Layout->addWidget(List);
    Sheet2Layout->addWidget(Text);
    Pages->AddSheet(Sheet1, "Builder");
    Pages->AddSheet(Sheet2, "Variables");
    Main.setCentralWidget(Central);
    Bind(Memo);
    Bind(FileName);
    Bind(Directory);
    Bind(Text);
    Pages->OnChange = [this](TObject*) { Log << "Pages.change"; };
  }

  template <typename Box>
  void Bind(Box* B) {
    const QString Name = B->objectName();
    B->OnEnter = [this, Name](TObject*) { Log << Name + ".enter (active " + Active() + ")"; };
    B->OnExit = [this, Name](TObject*) { Log << Name + ".exit (active " + Active() + ")"; };
  }

  QString Active() const {
    QWidget* W = Main.focusWidget();
    return W ? W->objectName() : QString("none");
  }
};

}  // namespace

class FocusTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { FWindow.reset(); }
  void ExitSeesTheNewActiveControl();
  void DialogsAndPopupsAreNoEnterOrExit();
  void FocusMovesRightAfterADialog();
  void ToolBarTakesNoFocus();
  void PageSwitchByUserAndProgram();
  void PageSwitchFocusesThePagesFirstControl();
  void KeyUpAndMouseUp();

 private:
  std::unique_ptr<Window> FWindow;
};

void FocusTest::init() {
  FWindow = std::make_unique<Window>();
  FWindow->Main.show();
  FWindow->Main.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&FWindow->Main));
  FWindow->Memo->setFocus(Qt::OtherFocusReason);
  FWindow->Log.clear();
}

void FocusTest::ExitSeesTheNewActiveControl() {
  Window& W = *FWindow;
  QTest::mouseClick(W.FileName, Qt::LeftButton);
  W.Memo->setFocus(Qt::TabFocusReason);
  QCOMPARE(W.Log, (QStringList{"Memo.exit (active FileName)", "FileName.enter (active FileName)",
                               "FileName.exit (active Memo)", "Memo.enter (active Memo)"}));
}

void FocusTest::DialogsAndPopupsAreNoEnterOrExit() {
  Window& W = *FWindow;
  QTimer::singleShot(0, [] {
    QApplication::activeModalWidget()->findChild<QPushButton*>("OK")->click();
  });
  MessageDlg("m", mtInformation, {mbOK});
  W.Main.activateWindow();  // the offscreen platform leaves that to the program
  QTRY_VERIFY(W.Main.isActiveWindow());
  QCOMPARE(W.Memo->hasFocus(), true);

  QMenu Popup;
  Popup.addAction("x");
  Popup.popup(W.Main.mapToGlobal(QPoint(10, 10)));
  QVERIFY(QTest::qWaitForWindowExposed(&Popup));
  Popup.close();
  QTRY_VERIFY(W.Memo->hasFocus());

  // Focus events of these reasons, as the platform sends them, are neither.
  for (Qt::FocusReason Reason :
       {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason, Qt::MenuBarFocusReason}) {
    QFocusEvent Out(QEvent::FocusOut, Reason);
    QApplication::sendEvent(W.Memo, &Out);
    QFocusEvent In(QEvent::FocusIn, Reason);
    QApplication::sendEvent(W.Memo, &In);
  }
  QCOMPARE(W.Log, QStringList());
}

// A focus move right after a modal dialog (the browse boxes take the focus; a command moves
// it after a question) is a move between controls of the window, with exit and enter.
void FocusTest::FocusMovesRightAfterADialog() {
  Window& W = *FWindow;
  // Closes the modal dialog that shows next: a file dialog by Cancel, a message box by OK.
  auto CloseNextDialog = [] {
    QTimer::singleShot(20, [] {
      QWidget* Modal = QApplication::activeModalWidget();
      if (auto* Box = qobject_cast<QMessageBox*>(Modal)) {
        Box->findChild<QPushButton*>("OK")->click();
      } else if (auto* Dialog = qobject_cast<QDialog*>(Modal)) {
        Dialog->reject();
      }
    });
  };
  const struct {
    const char* Name;
    std::function<void()> Act;
    QStringList Log;
  } Cases[] = {
      {"file-name browse", [&] { W.FileName->Browse(); },
       {"Memo.exit (active FileName)", "FileName.enter (active FileName)"}},
      {"directory browse", [&] { W.Directory->Browse(); },
       {"Memo.exit (active Directory)", "Directory.enter (active Directory)"}},
      {"message box, then setFocus",
       [&] {
         MessageDlg("m", mtConfirmation, {mbOK});
         W.FileName->setFocus();
       },
       {"Memo.exit (active FileName)", "FileName.enter (active FileName)"}},
      {"message box, then a page switch",
       [&] {
         MessageDlg("m", mtConfirmation, {mbOK});
         W.Pages->SetActivePage(W.Sheet2);
       },
       {"Memo.exit (active List)"}},
      {"open dialog, then setFocus",
       [&] {
         TOpenDialog Open;
         Open.Execute();
         W.Directory->setFocus();
       },
       {"Memo.exit (active Directory)", "Directory.enter (active Directory)"}},
  };
  for (const auto& Case : Cases) {
    W.Pages->SetActivePage(W.Sheet1);
    W.Memo->setFocus(Qt::OtherFocusReason);
    QVERIFY(W.Main.isActiveWindow());
    W.Log.clear();
    CloseNextDialog();
    Case.Act();
    QVERIFY2(W.Log == Case.Log, qPrintable(QString(Case.Name) + ": " + W.Log.join(", ")));
    QVERIFY2(W.Main.isActiveWindow(), Case.Name);
  }
}

void FocusTest::ToolBarTakesNoFocus() {
  Window& W = *FWindow;
  int Clicks = 0;
  W.Item->OnClick = [&](TObject*) {
    ++Clicks;
    QCOMPARE(W.Main.focusWidget(), static_cast<QWidget*>(W.Memo));
  };
  QWidget* Button = W.Bar->widgetForAction(W.Item);
  QCOMPARE(Button->objectName(), QString("SpeedItem1Button"));
  QCOMPARE(Button->toolTip(), QString("Copy"));
  QTest::mouseClick(Button, Qt::LeftButton);
  QCOMPARE(Clicks, 1);
  W.Item->SetEnabled(false);
  QTest::mouseClick(Button, Qt::LeftButton);
  QCOMPARE(Clicks, 1);
  // The file-name box's browse button does not take the focus either.
  const auto* Browse = W.FileName->findChild<QAction*>("Browse");
  QVERIFY(Browse != nullptr);
  for (QWidget* Inner : W.FileName->findChildren<QWidget*>())
    QCOMPARE(Inner->focusPolicy(), Qt::NoFocus);
  QVERIFY(W.Memo->hasFocus());
  QCOMPARE(W.Log, QStringList());
}

void FocusTest::PageSwitchByUserAndProgram() {
  Window& W = *FWindow;
  // By the program: the focus leaves the hidden page (exit), no change event.
  W.Pages->SetActivePage(W.Sheet2);
  QCOMPARE(W.Log, (QStringList{"Memo.exit (active List)"}));
  QCOMPARE(W.Pages->ActivePage(), W.Sheet2);
  W.Log.clear();
  W.Pages->SetActivePageIndex(1);  // already shown: nothing
  QCOMPARE(W.Log, QStringList());

  // By the user: a tab click; the focus moves first, then the change event.
  QTabBar* Tabs = W.Pages->tabBar();
  QTest::mouseClick(Tabs, Qt::LeftButton, {}, Tabs->tabRect(0).center());
  QCOMPARE(W.Pages->ActivePageIndex(), 0);
  QCOMPARE(W.Log, (QStringList{"Memo.enter (active Memo)", "Pages.change"}));
  W.Log.clear();
  QTest::mouseClick(Tabs, Qt::LeftButton, {}, Tabs->tabRect(1).center());
  QCOMPARE(W.Log, (QStringList{"Memo.exit (active List)", "Pages.change"}));
  QCOMPARE(W.Pages->tabPosition(), QTabWidget::South);
}

void FocusTest::PageSwitchFocusesThePagesFirstControl() {
  Window& W = *FWindow;
  const struct {
    const char* Name;
    std::function<void()> ShowSecondPage;
  } Cases[] = {
      {"by the program", [&] { W.Pages->SetActivePage(W.Sheet2); }},
      {"by the user",
       [&] {
         QTabBar* Tabs = W.Pages->tabBar();
         QTest::mouseClick(Tabs, Qt::LeftButton, {}, Tabs->tabRect(1).center());
       }},
  };
  for (const auto& Case : Cases) {
    // The second page last had the focus on its second control.
    W.Pages->SetActivePage(W.Sheet2);
    W.Text->setFocus(Qt::OtherFocusReason);
    W.Pages->SetActivePage(W.Sheet1);
    QCOMPARE(W.Main.focusWidget(), static_cast<QWidget*>(W.Memo));
    W.Log.clear();
    Case.ShowSecondPage();
    QVERIFY2(W.Main.focusWidget() == W.List, Case.Name);
    W.Log.removeAll("Pages.change");
    QVERIFY2(W.Log == QStringList{"Memo.exit (active List)"},
             qPrintable(QString(Case.Name) + ": " + W.Log.join(", ")));
  }
}

void FocusTest::KeyUpAndMouseUp() {
  Window& W = *FWindow;
  QStringList Seen;
  W.Memo->OnKeyUp = [&](TObject*, int& Key, TShiftState Shift) {
    Seen << QString("key %1 shift %2").arg(Key).arg(Shift);
  };
  W.Memo->OnMouseUp = [&](TObject*, TMouseButton Button, TShiftState, int, int) {
    Seen << QString("mouse %1").arg(Button);
  };
  QTest::keyClick(W.Memo, Qt::Key_A, Qt::ShiftModifier);
  QTest::keyPress(W.Memo, Qt::Key_B);
  QKeyEvent Repeat(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, "b", true);
  QApplication::sendEvent(W.Memo, &Repeat);  // autorepeat: no key-up
  QTest::keyRelease(W.Memo, Qt::Key_B);
  QTest::mouseClick(W.Memo->viewport(), Qt::RightButton);
  QCOMPARE(Seen, (QStringList{QString("key %1 shift %2").arg(Qt::Key_A).arg(ssShift),
                              QString("key %1 shift %2").arg(Qt::Key_Shift).arg(ssShift),
                              QString("key %1 shift 0").arg(Qt::Key_B), "mouse 1"}));
}

QTEST_MAIN(FocusTest)
#include "platform_focus_test.moc"
