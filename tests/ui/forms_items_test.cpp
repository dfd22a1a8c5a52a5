// Variables and pages in the main window: Add Variable and Add Page through the name-entry
// dialog (the name check, the duplicate test and their boxes, cancelling), Remove Variable and
// Remove Page with their question and the reselection, and the selection handlers that leave
// the modified mark as they found it.
#include <QtTest>

#include "filename_edit.h"
#include "menu_item.h"
#include "rich_edit.h"
#include "speed_bar.h"
#include "workbench_modal.h"

using namespace workbench_test;

namespace {

// Adds through the dialog: Kind "var" runs Add Variable, "page" Add Page; Name is typed (or,
// when it holds other than printable ASCII, put into the box) and confirmed with Enter. Seen
// receives the box that follows, if any.
void AddThroughDialog(const QString& Kind, const QString& Name, TBoxSeen* Seen,
                      bool ExpectBox) {
  TModalScript Script;
  Script.Then([Name](QWidget* Modal) {
    QCOMPARE(Modal, static_cast<QWidget*>(AddWordForm));
    QCOMPARE(AddWordForm->focusWidget(), static_cast<QWidget*>(AddWordForm->Edit1));
    QVERIFY(AddWordForm->Edit1->Text().empty());
    bool Typeable = true;  // QTest types printable ASCII only
    for (QChar C : Name) Typeable = Typeable && C.unicode() >= 32 && C.unicode() < 127;
    if (!Typeable) {
      AddWordForm->Edit1->SetText(Name.toStdString());
    } else {
      QTest::keyClicks(AddWordForm->Edit1, Name);
    }
    QTest::keyClick(AddWordForm->Edit1, Qt::Key_Return);
  });
  if (ExpectBox) Script.Then(Answer("OK", Seen));
  if (Kind == "var") {
    MainForm->AddVar1Click(nullptr);
  } else {
    MainForm->Add1Click(nullptr);
  }
  QCOMPARE(Script.Pending(), 0);
}

// Removes the selected variable ("var") or page, answering the question with AnswerName.
void RemoveAnswering(const QString& Kind, const QString& AnswerName, TBoxSeen* Seen = nullptr) {
  TModalScript Script;
  Script.Then(Answer(AnswerName, Seen));
  if (Kind == "var") {
    MainForm->RemoveVar1Click(nullptr);
  } else {
    MainForm->Remove1Click(nullptr);
  }
  QCOMPARE(Script.Pending(), 0);
}

}  // namespace

class ItemsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ShowForms(); }
  void cleanupTestCase() { DestroyForms(); }
  void init() { ResetProject(); }

  void nameCheck_data();
  void nameCheck();
  void duplicateNamesRefused_data();
  void duplicateNamesRefused();
  void cancelAddsNothingButCommits_data();
  void cancelAddsNothingButCommits();
  void addSelectsTheNewEntry();
  void removeReselects_data();
  void removeReselects();
  void removeTheOnlyEntryDisables();
  void removeAnsweredNoChangesNothing_data();
  void removeAnsweredNoChangesNothing();
  void removeVariableShowsVariablesTab();
  void removedPageTakesItsPendingEdit();
  void selectingKeepsTheModifiedMark_data();
  void selectingKeepsTheModifiedMark();
  void entriesWithoutCellShowEmptyDisabledBoxes();
};

void ItemsTest::nameCheck_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("listed");  // "" : refused with "Invalid Name"
  const QString Invalid;
  QTest::newRow("var lives9") << "var" << "lives9" << "LIVES9";
  QTest::newRow("var _x") << "var" << "_x" << "_X";
  QTest::newRow("var backquote") << "var" << "a`b" << "A`B";
  QTest::newRow("var accented") << "var" << "caf\u00e9" << "CAF\u00c9";
  QTest::newRow("var 9lives") << "var" << "9lives" << Invalid;
  QTest::newRow("var empty") << "var" << "" << Invalid;
  QTest::newRow("var my var") << "var" << "my var" << Invalid;
  QTest::newRow("page my page") << "page" << "my page" << "MY PAGE";
  QTest::newRow("page three spaces") << "page" << "   " << "   ";
  QTest::newRow("page 9lives") << "page" << "9lives" << Invalid;
  QTest::newRow("page empty") << "page" << "" << Invalid;
  for (const char* Kind : {"var", "page"}) {
    for (const char* Sign : {"~", "-", ".", "&", "%", "\t"}) {
      const QString Name = QString("a%1b").arg(QLatin1String(Sign));
      QTest::newRow(qPrintable(QString("%1 a%2b").arg(Kind, Sign[0] == '\t' ? "<tab>" : Sign)))
          << Kind << Name << Invalid;
    }
  }
}

// A valid name is stored upper-cased and listed; a refused one adds nothing, leaves the
// modified mark and shows the error box "Invalid Name".
void ItemsTest::nameCheck() {
  QFETCH(QString, kind);
  QFETCH(QString, typed);
  QFETCH(QString, listed);
  TMainForm& F = *MainForm;
  PutVariable("ZZ", "");
  PutPage("ZZ", "");
  F.FillVariableList();
  F.FillPageList();
  TBoxSeen Seen;
  AddThroughDialog(kind, typed, &Seen, listed.isEmpty());
  const QStringList ListedNames = kind == "var" ? Items(*F.ListBox1) : Items(*F.ComboBox1);
  if (listed.isEmpty()) {
    QCOMPARE(Seen.Caption, QStringLiteral("Error"));
    QCOMPARE(Seen.Text, QStringLiteral("Invalid Name"));
    QCOMPARE(Seen.Buttons, QStringList{"OK"});
    QCOMPARE(ListedNames, QStringList{"ZZ"});
    QVERIFY(!Modified);
    return;
  }
  // In byte order of the stored names.
  QStringList Expected{listed, "ZZ"};
  if (listed.toStdString() > std::string("ZZ")) Expected.swapItemsAt(0, 1);
  QCOMPARE(ListedNames, Expected);
  QVERIFY(Modified);
  const std::string Name = listed.toStdString();
  if (kind == "var") {
    QCOMPARE(Stored(kVarPrefix, Name), std::string());
  } else {
    for (std::string_view Prefix : {kBuilderPrefix, kEditorPrefix, kFileNamePrefix})
      QCOMPARE(Stored(Prefix, Name), std::string());
  }
}

void ItemsTest::duplicateNamesRefused_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("typed");
  QTest::newRow("variable title") << "var" << "title";
  QTest::newRow("variable TITLE") << "var" << "TITLE";
  QTest::newRow("page my page") << "page" << "my page";
}

// The information box quotes the name as typed; nothing is added, the mark stays.
void ItemsTest::duplicateNamesRefused() {
  QFETCH(QString, kind);
  QFETCH(QString, typed);
  TMainForm& F = *MainForm;
  PutVariable("TITLE", "t");
  PutPage("MY PAGE", "b");
  F.FillVariableList();
  F.FillPageList();
  TBoxSeen Seen;
  AddThroughDialog(kind, typed, &Seen, true);
  QCOMPARE(Seen.Caption, QStringLiteral("Information"));
  QCOMPARE(Seen.Text, QString("Field \"%1\" already exists").arg(typed));
  QVERIFY(!Modified);
  QCOMPARE(Items(*F.ListBox1), QStringList{"TITLE"});
  QCOMPARE(Items(*F.ComboBox1), QStringList{"MY PAGE"});
  QCOMPARE(Stored(kVarPrefix, "TITLE"), std::string("t"));
  QCOMPARE(Stored(kBuilderPrefix, "MY PAGE"), std::string("b"));
}

void ItemsTest::cancelAddsNothingButCommits_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<int>("key");
  QTest::newRow("variable, Esc") << "var" << int(Qt::Key_Escape);
  QTest::newRow("page, Esc") << "page" << int(Qt::Key_Escape);
  QTest::newRow("variable, Cancel") << "var" << 0;
  QTest::newRow("page, close box") << "page" << -1;
}

void ItemsTest::cancelAddsNothingButCommits() {
  QFETCH(QString, kind);
  QFETCH(int, key);
  TMainForm& F = *MainForm;
  PutPage("P", "old");
  ShowStore();
  F.Memo2->SetText("pending");
  Modified = false;
  QString Caption;
  TModalScript Script;
  Script.Then([key, &Caption](QWidget* Modal) {
    Caption = Modal->windowTitle();
    QTest::keyClicks(AddWordForm->Edit1, "name");
    if (key > 0) {
      QTest::keyClick(AddWordForm->Edit1, Qt::Key(key));
    } else if (key == 0) {
      AddWordForm->CancelBtn->click();
    } else {
      AddWordForm->close();
    }
  });
  if (kind == "var") {
    F.AddVar1Click(nullptr);
  } else {
    F.Add1Click(nullptr);
  }
  QCOMPARE(Script.Pending(), 0);
  QCOMPARE(Caption, QString(kind == "var" ? "Add Variable" : "Add Page"));
  QVERIFY(!Modified);
  QCOMPARE(F.ListBox1->ItemCount(), 0);
  QCOMPARE(Items(*F.ComboBox1), QStringList{"P"});
  QCOMPARE(Stored(kBuilderPrefix, "P"), std::string("pending"));
}

// B then A: the list stays in key order and the new entry is selected with its boxes empty
// and enabled; Add Variable brings the Variables tab with the list focused, Add Page moves
// neither tab nor focus.
void ItemsTest::addSelectsTheNewEntry() {
  TMainForm& F = *MainForm;
  for (const char* Name : {"b", "a"}) {
    F.PageControl1->SetActivePage(F.TabSheet2);
    F.ComboBox1->setFocus();
    AddThroughDialog("var", Name, nullptr, false);
    QCOMPARE(F.ListBox1->ItemText(F.ListBox1->ItemIndex()),
             QString(Name).toUpper().toStdString());
    QVERIFY(F.Memo1->Enabled() && F.Memo1->Text().empty());
    QVERIFY(F.RemoveVar1->Enabled() && F.SpeedItem14->Enabled());
    QCOMPARE(F.PageControl1->ActivePage(), F.TabSheet1);
    QCOMPARE(F.focusWidget(), static_cast<QWidget*>(F.ListBox1));
  }
  QCOMPARE(Items(*F.ListBox1), (QStringList{"A", "B"}));

  F.PageControl1->SetActivePage(F.TabSheet3);
  F.ComboBox1->setFocus();
  for (const char* Name : {"q", "p"}) {
    AddThroughDialog("page", Name, nullptr, false);
    QCOMPARE(F.ComboBox1->ItemText(F.ComboBox1->ItemIndex()),
             QString(Name).toUpper().toStdString());
    for (TRxRichEdit* Box : {F.Memo2, F.Memo3}) QVERIFY(Box->Enabled() && Box->Text().empty());
    QVERIFY(F.FilenameEdit1->Enabled() && F.FilenameEdit1->Text().empty());
    for (TMenuItem* Item : {F.Remove1, F.SavePage1, F.Build1, F.BuildAll1, F.ExportAll1,
                            F.BuildandExportAll1})
      QVERIFY(Item->Enabled());
    QCOMPARE(F.PageControl1->ActivePage(), F.TabSheet3);
    QCOMPARE(F.focusWidget(), static_cast<QWidget*>(F.ComboBox1));
  }
  QCOMPARE(Items(*F.ComboBox1), (QStringList{"P", "Q"}));
  QVERIFY(Modified);
}

void ItemsTest::removeReselects_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<int>("removed");
  QTest::addColumn<int>("selected");
  QTest::addColumn<QString>("shown");
  QTest::newRow("variable B: C takes its place") << "var" << 1 << 1 << "c-text";
  QTest::newRow("variable C: B is the new last") << "var" << 2 << 1 << "b-text";
  QTest::newRow("variable A: B moves up") << "var" << 0 << 0 << "b-text";
  QTest::newRow("page B: C takes its place") << "page" << 1 << 1 << "c-text";
  QTest::newRow("page C: B is the new last") << "page" << 2 << 1 << "b-text";
}

// The entry that followed the removed one, or the new last one, is selected and loaded; the
// removed entry's keys are gone and the project is modified.
void ItemsTest::removeReselects() {
  QFETCH(QString, kind);
  QFETCH(int, removed);
  QFETCH(int, selected);
  QFETCH(QString, shown);
  TMainForm& F = *MainForm;
  for (const char* Name : {"A", "B", "C"}) {
    const std::string Text = QString(Name).toLower().toStdString() + "-text";
    PutVariable(Name, Text);
    PutPage(Name, Text, Text + "-ed", Text + ".htm");
  }
  ShowStore();
  const std::string RemovedName = std::string(1, char('A' + removed));
  TBoxSeen Seen;
  if (kind == "var") {
    F.ListBox1->SetItemIndex(removed);
    F.ListBox1Click(nullptr);
    RemoveAnswering(kind, "Yes", &Seen);
    QCOMPARE(Seen.Text, QStringLiteral("Do You want to delete the current variable?"));
    QCOMPARE(F.ListBox1->ItemIndex(), selected);
    QCOMPARE(QString::fromStdString(F.Memo1->Text()), shown);
    QCOMPARE(Stored(kVarPrefix, RemovedName), std::string("<none>"));
    QCOMPARE(F.ListBox1->ItemCount(), 2);
  } else {
    F.ComboBox1->SetItemIndex(removed);
    F.ComboBox1Click(nullptr);
    RemoveAnswering(kind, "Yes", &Seen);
    QCOMPARE(Seen.Text, QStringLiteral("Do You want to delete the current page?"));
    QCOMPARE(F.ComboBox1->ItemIndex(), selected);
    QCOMPARE(QString::fromStdString(F.Memo2->Text()), shown);
    QCOMPARE(QString::fromStdString(F.Memo3->Text()), shown + "-ed");
    QCOMPARE(QString::fromStdString(F.FilenameEdit1->Text()), shown + ".htm");
    for (std::string_view Prefix : {kBuilderPrefix, kEditorPrefix, kFileNamePrefix})
      QCOMPARE(Stored(Prefix, RemovedName), std::string("<none>"));
    QCOMPARE(F.ComboBox1->ItemCount(), 2);
  }
  QCOMPARE(Seen.Caption, QStringLiteral("Confirm"));
  QCOMPARE(Seen.Buttons, (QStringList{"Yes", "No"}));
  QCOMPARE(Seen.DefaultButton, QStringLiteral("Yes"));
  QVERIFY(Modified);
}

void ItemsTest::removeTheOnlyEntryDisables() {
  TMainForm& F = *MainForm;
  PutVariable("V", "v");
  PutPage("P", "b", "e", "f");
  ShowStore();
  RemoveAnswering("var", "Yes");
  QCOMPARE(F.ListBox1->ItemIndex(), -1);
  QVERIFY(!F.Memo1->Enabled() && F.Memo1->Text().empty());
  QVERIFY(!F.RemoveVar1->Enabled() && !F.SpeedItem14->Enabled());

  RemoveAnswering("page", "Yes");
  QCOMPARE(F.ComboBox1->ItemIndex(), -1);
  for (TRxRichEdit* Box : {F.Memo2, F.Memo3}) QVERIFY(!Box->Enabled() && Box->Text().empty());
  QVERIFY(!F.FilenameEdit1->Enabled() && F.FilenameEdit1->Text().empty());
  for (TMenuItem* Item :
       {F.Remove1, F.SavePage1, F.Build1, F.BuildAll1, F.ExportAll1, F.BuildandExportAll1})
    QVERIFY(!Item->Enabled());
  for (TSpeedItem* Item : {F.SpeedItem5, F.SpeedItem11, F.SpeedItem12}) QVERIFY(!Item->Enabled());
  QCOMPARE(F.DList1->First(), false);  // the store is empty

  // Confirmed with nothing selected: nothing is deleted, the mark stays as it was.
  Modified = false;
  PutPage("Q", "");
  RemoveAnswering("page", "Yes");
  QVERIFY(!Modified);
  QCOMPARE(Stored(kBuilderPrefix, "Q"), std::string());
}

void ItemsTest::removeAnsweredNoChangesNothing_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("answer");
  QTest::newRow("variable, No") << "var" << "No";
  QTest::newRow("variable, Esc") << "var" << "Esc";
  QTest::newRow("page, No") << "page" << "No";
}

void ItemsTest::removeAnsweredNoChangesNothing() {
  QFETCH(QString, kind);
  QFETCH(QString, answer);
  TMainForm& F = *MainForm;
  PutVariable("V", "v");
  PutPage("P", "b");
  ShowStore();
  F.PageControl1->SetActivePage(F.TabSheet2);
  F.Memo2->setFocus();
  RemoveAnswering(kind, answer);
  QCOMPARE(F.PageControl1->ActivePage(), F.TabSheet2);
  QCOMPARE(F.focusWidget(), static_cast<QWidget*>(F.Memo2));
  QCOMPARE(F.ListBox1->ItemIndex(), 0);
  QCOMPARE(F.ComboBox1->ItemIndex(), 0);
  QCOMPARE(Stored(kVarPrefix, "V"), std::string("v"));
  QCOMPARE(Stored(kBuilderPrefix, "P"), std::string("b"));
  QVERIFY(!Modified);
}

// Remove Variable, also with nothing selected, brings the Variables tab with the list
// focused; Remove Page leaves the tab as it is.
void ItemsTest::removeVariableShowsVariablesTab() {
  TMainForm& F = *MainForm;
  PutPage("P", "b");
  ShowStore();
  F.Memo2->setFocus();
  RemoveAnswering("var", "Yes");
  QCOMPARE(F.PageControl1->ActivePage(), F.TabSheet1);
  QCOMPARE(F.focusWidget(), static_cast<QWidget*>(F.ListBox1));
  F.PageControl1->SetActivePage(F.TabSheet3);
  RemoveAnswering("page", "Yes");
  QCOMPARE(F.PageControl1->ActivePage(), F.TabSheet3);
}

// An uncommitted Builder edit goes with its page; the page that takes its place shows, and
// keeps, its own stored texts.
void ItemsTest::removedPageTakesItsPendingEdit() {
  TMainForm& F = *MainForm;
  PutPage("A", "a-b", "a-e", "a.htm");
  PutPage("B", "b-b", "b-e", "b.htm");
  ShowStore();
  F.Memo2->setFocus();
  QTest::keyClicks(F.Memo2, "typed ");
  QVERIFY(F.BuilderChanged);
  RemoveAnswering("page", "Yes");
  QCOMPARE(F.Memo2->Text(), std::string("b-b"));
  F.ComboBox1->setFocus();  // a commit point
  QCOMPARE(Stored(kBuilderPrefix, "B"), std::string("b-b"));
  QCOMPARE(Stored(kEditorPrefix, "B"), std::string("b-e"));
  QCOMPARE(Stored(kFileNamePrefix, "B"), std::string("b.htm"));
  QCOMPARE(Stored(kBuilderPrefix, "A"), std::string("<none>"));
}

void ItemsTest::selectingKeepsTheModifiedMark_data() {
  QTest::addColumn<bool>("modified");
  QTest::newRow("not modified") << false;
  QTest::newRow("modified") << true;
}

void ItemsTest::selectingKeepsTheModifiedMark() {
  QFETCH(bool, modified);
  TMainForm& F = *MainForm;
  for (const char* Name : {"A", "B"}) {
    PutVariable(Name, Name);
    PutPage(Name, Name, Name, Name);
  }
  ShowStore();
  Modified = modified;
  for (int Round = 0; Round < 3; ++Round) {
    for (int Index : {1, 0}) {
      F.ListBox1->SetItemIndex(Index);
      F.ListBox1Click(nullptr);
      F.ComboBox1->SetItemIndex(Index);
      F.ComboBox1Click(nullptr);
      QCOMPARE(Modified, modified);
      QCOMPARE(F.Memo1->Text(), F.ListBox1->ItemText(Index));
      QCOMPARE(F.Memo3->Text(), F.ComboBox1->ItemText(Index));
    }
  }
  // The user's own selection (the list's click) does the same.
  F.PageControl1->SetActivePage(F.TabSheet1);
  F.ListBox1->setFocus();
  QTest::keyClick(F.ListBox1, Qt::Key_Down);
  QCOMPARE(F.Memo1->Text(), std::string("B"));
  QCOMPARE(Modified, modified);
  // Closing an unmodified project asks nothing.
  if (!modified) {
    QVERIFY(ClosesWithoutQuestion());
  }
}

// Entries of another Structure (only a foreign file holds them) are listed but have no text
// cell, and a page of such a file may lack an entry: the box of such an entry is empty and
// disabled, so nothing typed is dropped at the commit, and the entry stays as it was. Removing
// them works as for others.
void ItemsTest::entriesWithoutCellShowEmptyDisabledBoxes() {
  TMainForm& F = *MainForm;
  PutVariable("A", "a-text");
  F.DList1->Add(ProjectKey(kVarPrefix, "B"), 7, nullptr);
  PutPage("P", "p-b", "p-e", "p.htm");
  PutPage("Q", "q-b", "q-e", "q.htm");
  F.DList1->Add(ProjectKey(kEditorPrefix, "Q"), 7, nullptr);
  F.DList1->Delete(ProjectKey(kFileNamePrefix, "Q"));
  ShowStore();
  QCOMPARE(Items(*F.ListBox1), (QStringList{"A", "B"}));
  QVERIFY(F.Memo1->Enabled() && F.Memo3->Enabled() && F.FilenameEdit1->Enabled());

  F.ListBox1->SetItemIndex(1);
  F.ListBox1Click(nullptr);
  QCOMPARE(F.Memo1->Text(), std::string());
  QVERIFY(!F.Memo1->Enabled());
  QVERIFY(F.RemoveVar1->isEnabled());
  F.ComboBox1->SetItemIndex(1);
  F.ComboBox1Click(nullptr);
  QCOMPARE(F.Memo2->Text(), std::string("q-b"));
  QVERIFY(F.Memo2->Enabled());
  QCOMPARE(F.Memo3->Text(), std::string());
  QVERIFY(!F.Memo3->Enabled());
  QCOMPARE(F.FilenameEdit1->Text(), std::string());
  QVERIFY(!F.FilenameEdit1->Enabled());
  QVERIFY(!Modified);

  F.PageControl1->SetActivePage(F.TabSheet3);
  QTest::keyClicks(F.Memo3, "typed");
  F.CheckChange();
  QCOMPARE(F.Memo3->Text(), std::string());
  int32_t Structure = 0;
  void* Properties = nullptr;
  QVERIFY(F.DList1->Find(ProjectKey(kEditorPrefix, "Q"), Structure, Properties));
  QCOMPARE(Structure, 7);
  QVERIFY(!Modified);

  RemoveAnswering("var", "Yes");
  QCOMPARE(Items(*F.ListBox1), QStringList{"A"});
  QVERIFY(F.Memo1->Enabled());
  RemoveAnswering("page", "Yes");
  QCOMPARE(Items(*F.ComboBox1), QStringList{"P"});
  QCOMPARE(F.Memo3->Text(), std::string("p-e"));
  QVERIFY(F.Memo3->Enabled() && F.FilenameEdit1->Enabled());
}

QTEST_MAIN(ItemsTest)
#include "forms_items_test.moc"
