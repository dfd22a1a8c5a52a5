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
struct BoxSeen {
  QString Caption;
  QString Text;
  QString default_button;  // objectName of the default button, "" for none
  QStringList buttons;     // objectNames, in the box's order
};

// Answers the modal widgets that show, one step each, in order. A step receives the modal
// widget. Steps left over when the script is destroyed fail the test (a dialog that never came).
class ModalScript {
 public:
  using ModalStep = std::function<void(QWidget*)>;

  ModalScript() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }
  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;

  ModalScript& Then(ModalStep step) {
    steps_.push_back(std::move(step));
    return *this;
  }
  // The number of steps not taken yet.
  int Pending() const { return static_cast<int>(steps_.size()); }

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible() || modal == last_ || steps_.empty()) return;
    last_ = modal;
    ModalStep step = std::move(steps_.front());
    steps_.pop_front();
    step(modal);
  }

  QTimer timer_;
  std::deque<ModalStep> steps_;
  QPointer<QWidget> last_;
};

// A step that records the message box and presses the button named AnswerName; "Esc" presses
// the Escape key instead.
inline ModalScript::ModalStep Answer(const QString& answer_name, BoxSeen* seen = nullptr) {
  return [answer_name, seen](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY2(box != nullptr, qPrintable(modal->objectName()));
    if (seen != nullptr) {
      seen->Caption = box->windowTitle();
      seen->Text = box->text();
      seen->default_button = box->defaultButton() ? box->defaultButton()->objectName() : "";
      seen->buttons.clear();
      for (QAbstractButton* button : box->buttons()) seen->buttons << button->objectName();
    }
    if (answer_name == "Esc") {
      QTest::keyClick(box, Qt::Key_Escape);
      return;
    }
    auto* button = box->findChild<QAbstractButton*>(answer_name);
    QVERIFY2(button != nullptr, qPrintable(answer_name));
    button->click();
  };
}

// A step that chooses Path in a file dialog, or cancels it when Path is empty. Seen, when
// given, receives the dialog's title.
inline ModalScript::ModalStep Choose(const QString& path, QString* title = nullptr) {
  return [path, title](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY2(dialog != nullptr, qPrintable(modal->objectName()));
    if (title != nullptr) *title = dialog->windowTitle();
    if (path.isEmpty()) {
      dialog->reject();
      return;
    }
    dialog->selectFile(path);
    static_cast<QDialog*>(dialog)->accept();
  };
}

// A step that types Name into the name-entry dialog and ends it with Key (Enter: OK, Escape:
// Cancel). Caption, when given, receives the dialog's caption.
inline ModalScript::ModalStep EnterName(const QString& name, Qt::Key Key = Qt::Key_Return,
                                        QString* caption = nullptr) {
  return [name, Key, caption](QWidget* modal) {
    QCOMPARE(modal, static_cast<QWidget*>(AddWordForm));
    if (caption != nullptr) *caption = modal->windowTitle();
    QCOMPARE(AddWordForm->focusWidget(), static_cast<QWidget*>(AddWordForm->Edit1));
    QVERIFY(AddWordForm->Edit1->Text().empty());
    QTest::keyClicks(AddWordForm->Edit1, name);
    QTest::keyClick(AddWordForm->Edit1, Key);
  };
}

// Waits until Script has taken every step (a dialog of a command run from a timer).
inline bool AllAnswered(const ModalScript& script) {
  return QTest::qWaitFor([&] { return script.Pending() == 0; }, 5000);
}

// Runs the window's close query as closing does; true when it let the window close without a
// question (a question that shows anyway is answered Cancel, so the test goes on).
inline bool ClosesWithoutQuestion() {
  bool asked = false;
  ModalScript guard;
  guard.Then([&asked](QWidget* modal) {
    asked = true;
    Answer("Cancel")(modal);
  });
  bool can_close = false;
  MainForm->FormCloseQuery(nullptr, can_close);
  return can_close && !asked;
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
  TMainForm& f = *MainForm;
  f.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&f));
  f.ComboBox1->setFocus();
  f.PageControl1->SetActivePage(f.TabSheet2);
  Modified = false;
  f.New1Click(nullptr);
  f.VarChanged = f.BuilderChanged = f.EditorChanged = false;
  f.FileNameChanged = f.DirectoryChanged = false;
  QVERIFY(!Modified);
}

// The text under Key, or "<none>" when there is no such entry with a text cell.
inline std::string Stored(std::string_view Key) {
  const TextCell* cell = FindTextCell(*MainForm->DList1, Key);
  return cell != nullptr ? *cell : std::string("<none>");
}

inline std::string Stored(std::string_view Prefix, std::string_view name) {
  return Stored(ProjectKey(Prefix, name));
}

// Adds a variable or page with its texts directly to the store.
inline void PutVariable(const std::string& name, const std::string& text) {
  AddTextEntry(*MainForm->DList1, ProjectKey(kVarPrefix, name), CellText(text));
}

inline void PutPage(const std::string& name, const std::string& builder,
                    const std::string& editor = "", const std::string& file_name = "") {
  AddTextEntry(*MainForm->DList1, ProjectKey(kBuilderPrefix, name), CellText(builder));
  AddTextEntry(*MainForm->DList1, ProjectKey(kEditorPrefix, name), CellText(editor));
  AddTextEntry(*MainForm->DList1, ProjectKey(kFileNamePrefix, name), CellText(file_name));
}

// Refills both lists from the store and selects the first entry of each as opening does.
inline void ShowStore() {
  TMainForm& f = *MainForm;
  const bool was_modified = Modified;
  f.FillVariableList();
  f.FillPageList();
  f.LoadDirectory();
  if (f.ListBox1->ItemCount() > 0) f.ListBox1->SetItemIndex(0);
  f.ListBox1Click(nullptr);
  if (f.ComboBox1->ItemCount() > 0) f.ComboBox1->SetItemIndex(0);
  f.ComboBox1Click(nullptr);
  f.CheckChange();
  Modified = was_modified;
}

inline QStringList Items(const TListBox& list) {
  QStringList result;
  for (int i = 0; i < list.ItemCount(); ++i) result << QString::fromStdString(list.ItemText(i));
  return result;
}

inline QStringList Items(const TComboBox& list) {
  QStringList result;
  for (int i = 0; i < list.ItemCount(); ++i) result << QString::fromStdString(list.ItemText(i));
  return result;
}

}  // namespace workbench_test

#endif  // CORVANE_TESTS_UI_WORKBENCH_MODAL_H_
