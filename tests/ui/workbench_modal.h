// Test helpers for the workbench commands: answering the modal dialogs through the widget tree,
// the main window's set-up, and reading the store.
#ifndef CORVANE_TESTS_UI_WORKBENCH_MODAL_H_
#define CORVANE_TESTS_UI_WORKBENCH_MODAL_H_

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "command_line.h"
#include "dlist.h"
#include "edit.h"
#include "list_controls.h"
#include "main_form.h"
#include "page_control.h"
#include "project_keys.h"
#include "text_cell.h"

namespace workbench_test {

// What a message box showed.
struct TBoxSeen {
  QString Caption;
  QString Text;
  QString DefaultButton;  // objectName of the default button, "" for none
  QStringList Buttons;    // objectNames, in the box's order
};

// Answers the modal widgets that show, one step each, in order. A step receives the modal
// widget. Steps left over when the script is destroyed fail the test (a dialog that never came).
class TModalScript {
 public:
  using TStep = std::function<void(QWidget*)>;

  TModalScript() {
    FTimer.setInterval(5);
    QObject::connect(&FTimer, &QTimer::timeout, [this] { Poll(); });
    FTimer.start();
  }
  TModalScript(const TModalScript&) = delete;
  TModalScript& operator=(const TModalScript&) = delete;

  TModalScript& Then(TStep Step) {
    FSteps.push_back(std::move(Step));
    return *this;
  }
  // The number of steps not taken yet.
  int Pending() const { return static_cast<int>(FSteps.size()); }

 private:
  void Poll() {
    QWidget* Modal = QApplication::activeModalWidget();
    if (Modal == nullptr || !Modal->isVisible() || Modal == FLast || FSteps.empty()) return;
    FLast = Modal;
    TStep Step = std::move(FSteps.front());
    FSteps.pop_front();
    Step(Modal);
  }

  QTimer FTimer;
  std::deque<TStep> FSteps;
  QPointer<QWidget> FLast;
};

// A step that records the message box and presses the button named AnswerName; "Esc" presses
// the Escape key instead.
inline TModalScript::TStep Answer(const QString& AnswerName, TBoxSeen* Seen = nullptr) {
  return [AnswerName, Seen](QWidget* Modal) {
    auto* Box = qobject_cast<QMessageBox*>(Modal);
    QVERIFY2(Box != nullptr, qPrintable(Modal->objectName()));
    if (Seen != nullptr) {
      Seen->Caption = Box->windowTitle();
      Seen->Text = Box->text();
      Seen->DefaultButton = Box->defaultButton() ? Box->defaultButton()->objectName() : "";
      Seen->Buttons.clear();
      for (QAbstractButton* Button : Box->buttons()) Seen->Buttons << Button->objectName();
    }
    if (AnswerName == "Esc") {
      QTest::keyClick(Box, Qt::Key_Escape);
      return;
    }
    auto* Button = Box->findChild<QAbstractButton*>(AnswerName);
    QVERIFY2(Button != nullptr, qPrintable(AnswerName));
    Button->click();
  };
}

// A step that chooses Path in a file dialog, or cancels it when Path is empty. Seen, when
// given, receives the dialog's title.
inline TModalScript::TStep Choose(const QString& Path, QString* Title = nullptr) {
  return [Path, Title](QWidget* Modal) {
    auto* Dialog = qobject_cast<QFileDialog*>(Modal);
    QVERIFY2(Dialog != nullptr, qPrintable(Modal->objectName()));
    if (Title != nullptr) *Title = Dialog->windowTitle();
    if (Path.isEmpty()) {
      Dialog->reject();
      return;
    }
    Dialog->selectFile(Path);
    static_cast<QDialog*>(Dialog)->accept();
  };
}

// A step that types Name into the name-entry dialog and ends it with Key (Enter: OK, Escape:
// Cancel). Caption, when given, receives the dialog's caption.
inline TModalScript::TStep EnterName(const QString& Name, Qt::Key Key = Qt::Key_Return,
                                     QString* Caption = nullptr) {
  return [Name, Key, Caption](QWidget* Modal) {
    QCOMPARE(Modal, static_cast<QWidget*>(AddWordForm));
    if (Caption != nullptr) *Caption = Modal->windowTitle();
    QCOMPARE(AddWordForm->focusWidget(), static_cast<QWidget*>(AddWordForm->Edit1));
    QVERIFY(AddWordForm->Edit1->Text().empty());
    QTest::keyClicks(AddWordForm->Edit1, Name);
    QTest::keyClick(AddWordForm->Edit1, Key);
  };
}

// Waits until Script has taken every step (a dialog of a command run from a timer).
inline bool AllAnswered(const TModalScript& Script) {
  return QTest::qWaitFor([&] { return Script.Pending() == 0; }, 5000);
}

// Runs the window's close query as closing does; true when it let the window close without a
// question (a question that shows anyway is answered Cancel, so the test goes on).
inline bool ClosesWithoutQuestion() {
  bool Asked = false;
  TModalScript Guard;
  Guard.Then([&Asked](QWidget* Modal) {
    Asked = true;
    Answer("Cancel")(Modal);
  });
  bool CanClose = false;
  MainForm->FormCloseQuery(nullptr, CanClose);
  return CanClose && !Asked;
}

// The three forms, created as the program start creates them, the main window shown and
// active with an empty command line.
inline void ShowForms() {
  SetCommandLine({"corvane"});
  CreateForms();
  MainForm->show();
  MainForm->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(MainForm));
}

inline void DestroyForms() {
  FreeForms();
  SetCommandLine({});
}

// A new project (as New Project makes one), not modified, without pending edits, the Builder
// tab in front, the window active (again, after a dialog) and the focus on the page list.
inline void ResetProject() {
  TMainForm& F = *MainForm;
  F.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&F));
  F.ComboBox1->setFocus();
  F.PageControl1->SetActivePage(F.TabSheet2);
  Modified = false;
  F.New1Click(nullptr);
  F.VarChanged = F.BuilderChanged = F.EditorChanged = false;
  F.FileNameChanged = F.DirectoryChanged = false;
  QVERIFY(!Modified);
}

// The text under Key, or "<none>" when there is no such entry with a text cell.
inline std::string Stored(std::string_view Key) {
  const TTextCell* Cell = FindTextCell(*MainForm->DList1, Key);
  return Cell != nullptr ? *Cell : std::string("<none>");
}

inline std::string Stored(std::string_view Prefix, std::string_view Name) {
  return Stored(ProjectKey(Prefix, Name));
}

// Adds a variable or page with its texts directly to the store.
inline void PutVariable(const std::string& Name, const std::string& Text) {
  AddTextEntry(*MainForm->DList1, ProjectKey(kVarPrefix, Name), Text);
}

inline void PutPage(const std::string& Name, const std::string& Builder,
                    const std::string& Editor = "", const std::string& FileName = "") {
  AddTextEntry(*MainForm->DList1, ProjectKey(kBuilderPrefix, Name), Builder);
  AddTextEntry(*MainForm->DList1, ProjectKey(kEditorPrefix, Name), Editor);
  AddTextEntry(*MainForm->DList1, ProjectKey(kFileNamePrefix, Name), FileName);
}

// Refills both lists from the store and selects the first entry of each as opening does.
inline void ShowStore() {
  TMainForm& F = *MainForm;
  const bool WasModified = Modified;
  F.FillVariableList();
  F.FillPageList();
  F.LoadDirectory();
  if (F.ListBox1->ItemCount() > 0) F.ListBox1->SetItemIndex(0);
  F.ListBox1Click(nullptr);
  if (F.ComboBox1->ItemCount() > 0) F.ComboBox1->SetItemIndex(0);
  F.ComboBox1Click(nullptr);
  F.CheckChange();
  Modified = WasModified;
}

inline QStringList Items(const TListBox& List) {
  QStringList Result;
  for (int I = 0; I < List.ItemCount(); ++I) Result << QString::fromStdString(List.ItemText(I));
  return Result;
}

inline QStringList Items(const TComboBox& List) {
  QStringList Result;
  for (int I = 0; I < List.ItemCount(); ++I) Result << QString::fromStdString(List.ItemText(I));
  return Result;
}

}  // namespace workbench_test

#endif  // CORVANE_TESTS_UI_WORKBENCH_MODAL_H_
