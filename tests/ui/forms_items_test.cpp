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
void AddThroughDialog(const QString& Kind, const QString& name, BoxSeen* seen, bool expect_box) {
  ModalScript script;
  script.Then([name](QWidget* modal) {
    QCOMPARE(modal, static_cast<QWidget*>(AddWordForm));
    QCOMPARE(AddWordForm->focusWidget(), static_cast<QWidget*>(AddWordForm->Edit1));
    QVERIFY(AddWordForm->Edit1->Text().empty());
    bool typeable = true;  // QTest types printable ASCII only
    for (QChar c : name) typeable = typeable && c.unicode() >= 32 && c.unicode() < 127;
    if (!typeable) {
      AddWordForm->Edit1->SetText(name.toStdString());
    } else {
      QTest::keyClicks(AddWordForm->Edit1, name);
    }
    QTest::keyClick(AddWordForm->Edit1, Qt::Key_Return);
  });
  if (expect_box) script.Then(Answer("OK", seen));
  if (Kind == "var") {
    MainForm->AddVar1Click(nullptr);
  } else {
    MainForm->Add1Click(nullptr);
  }
  QCOMPARE(script.Pending(), 0);
}

// Removes the selected variable ("var") or page, answering the question with AnswerName.
void RemoveAnswering(const QString& Kind, const QString& answer_name, BoxSeen* seen = nullptr) {
  ModalScript script;
  script.Then(Answer(answer_name, seen));
  if (Kind == "var") {
    MainForm->RemoveVar1Click(nullptr);
  } else {
    MainForm->Remove1Click(nullptr);
  }
  QCOMPARE(script.Pending(), 0);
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
  const QString invalid;
  QTest::newRow("var lives9") << "var"
                              << "lives9"
                              << "LIVES9";
  QTest::newRow("var _x") << "var"
                          << "_x"
                          << "_X";
  QTest::newRow("var backquote") << "var"
                                 << "a`b"
                                 << "A`B";
  QTest::newRow("var accented") << "var"
                                << "caf\u00e9"
                                << "CAF\u00c9";
  QTest::newRow("var 9lives") << "var"
                              << "9lives" << invalid;
  QTest::newRow("var empty") << "var"
                             << "" << invalid;
  QTest::newRow("var my var") << "var"
                              << "my var" << invalid;
  QTest::newRow("page my page") << "page"
                                << "my page"
                                << "MY PAGE";
  QTest::newRow("page three spaces") << "page"
                                     << "   "
                                     << "   ";
  QTest::newRow("page 9lives") << "page"
                               << "9lives" << invalid;
  QTest::newRow("page empty") << "page"
                              << "" << invalid;
  for (const char* kind : {"var", "page"}) {
    for (const char* sign : {"~", "-", ".", "&", "%", "\t"}) {
      const QString name = QString("a%1b").arg(QLatin1String(sign));
      QTest::newRow(qPrintable(QString("%1 a%2b").arg(kind, sign[0] == '\t' ? "<tab>" : sign)))
          << kind << name << invalid;
    }
  }
}

// A valid name is stored upper-cased and listed; a refused one adds nothing, leaves the
// modified mark and shows the error box "Invalid Name".
void ItemsTest::nameCheck() {
  QFETCH(QString, kind);
  QFETCH(QString, typed);
  QFETCH(QString, listed);
  TMainForm& f = *MainForm;
  PutVariable("ZZ", "");
  PutPage("ZZ", "");
  f.FillVariableList();
  f.FillPageList();
  BoxSeen seen;
  AddThroughDialog(kind, typed, &seen, listed.isEmpty());
  const QStringList listed_names = kind == "var" ? Items(*f.ListBox1) : Items(*f.ComboBox1);
  if (listed.isEmpty()) {
    QCOMPARE(seen.Caption, QStringLiteral("Error"));
    QCOMPARE(seen.Text, QStringLiteral("Invalid Name"));
    QCOMPARE(seen.buttons, QStringList{"OK"});
    QCOMPARE(listed_names, QStringList{"ZZ"});
    QVERIFY(!Modified);
    return;
  }
  // In byte order of the stored names.
  QStringList expected{listed, "ZZ"};
  if (listed.toStdString() > std::string("ZZ")) expected.swapItemsAt(0, 1);
  QCOMPARE(listed_names, expected);
  QVERIFY(Modified);
  const std::string name = listed.toStdString();
  if (kind == "var") {
    QCOMPARE(Stored(kVarPrefix, name), std::string());
  } else {
    for (std::string_view prefix : {kBuilderPrefix, kEditorPrefix, kFileNamePrefix})
      QCOMPARE(Stored(prefix, name), std::string());
  }
}

void ItemsTest::duplicateNamesRefused_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("typed");
  QTest::newRow("variable title") << "var"
                                  << "title";
  QTest::newRow("variable TITLE") << "var"
                                  << "TITLE";
  QTest::newRow("page my page") << "page"
                                << "my page";
}

// The information box quotes the name as typed; nothing is added, the mark stays.
void ItemsTest::duplicateNamesRefused() {
  QFETCH(QString, kind);
  QFETCH(QString, typed);
  TMainForm& f = *MainForm;
  PutVariable("TITLE", "t");
  PutPage("MY PAGE", "b");
  f.FillVariableList();
  f.FillPageList();
  BoxSeen seen;
  AddThroughDialog(kind, typed, &seen, true);
  QCOMPARE(seen.Caption, QStringLiteral("Information"));
  QCOMPARE(seen.Text, QString("Field \"%1\" already exists").arg(typed));
  QVERIFY(!Modified);
  QCOMPARE(Items(*f.ListBox1), QStringList{"TITLE"});
  QCOMPARE(Items(*f.ComboBox1), QStringList{"MY PAGE"});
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
  TMainForm& f = *MainForm;
  PutPage("P", "old");
  ShowStore();
  f.Memo2->SetText("pending");
  Modified = false;
  QString caption;
  ModalScript script;
  script.Then([key, &caption](QWidget* modal) {
    caption = modal->windowTitle();
    QTest::keyClicks(AddWordForm->Edit1, "name");
    if (key > 0) {
      QTest::keyClick(AddWordForm->Edit1, Qt::Key(key));
    } else if (key == 0) {
      AddWordForm->cancel_btn->click();
    } else {
      AddWordForm->close();
    }
  });
  if (kind == "var") {
    f.AddVar1Click(nullptr);
  } else {
    f.Add1Click(nullptr);
  }
  QCOMPARE(script.Pending(), 0);
  QCOMPARE(caption, QString(kind == "var" ? "Add Variable" : "Add Page"));
  QVERIFY(!Modified);
  QCOMPARE(f.ListBox1->ItemCount(), 0);
  QCOMPARE(Items(*f.ComboBox1), QStringList{"P"});
  QCOMPARE(Stored(kBuilderPrefix, "P"), std::string("pending"));
}

// B then A: the list stays in key order and the new entry is selected with its boxes empty
// and enabled; Add Variable brings the Variables tab with the list focused, Add Page moves
// neither tab nor focus.
void ItemsTest::addSelectsTheNewEntry() {
  TMainForm& f = *MainForm;
  for (const char* name : {"b", "a"}) {
    f.PageControl1->SetActivePage(f.TabSheet2);
    f.ComboBox1->setFocus();
    AddThroughDialog("var", name, nullptr, false);
    QCOMPARE(f.ListBox1->ItemText(f.ListBox1->ItemIndex()), QString(name).toUpper().toStdString());
    QVERIFY(f.Memo1->Enabled() && f.Memo1->Text().empty());
    QVERIFY(f.RemoveVar1->Enabled() && f.SpeedItem14->Enabled());
    QCOMPARE(f.PageControl1->ActivePage(), f.TabSheet1);
    QCOMPARE(f.focusWidget(), static_cast<QWidget*>(f.ListBox1));
  }
  QCOMPARE(Items(*f.ListBox1), (QStringList{"A", "B"}));

  f.PageControl1->SetActivePage(f.TabSheet3);
  f.ComboBox1->setFocus();
  for (const char* name : {"q", "p"}) {
    AddThroughDialog("page", name, nullptr, false);
    QCOMPARE(f.ComboBox1->ItemText(f.ComboBox1->ItemIndex()),
             QString(name).toUpper().toStdString());
    for (TRxRichEdit* box : {f.Memo2, f.Memo3}) QVERIFY(box->Enabled() && box->Text().empty());
    QVERIFY(f.FilenameEdit1->Enabled() && f.FilenameEdit1->Text().empty());
    for (TMenuItem* item :
         {f.Remove1, f.SavePage1, f.Build1, f.BuildAll1, f.ExportAll1, f.BuildandExportAll1})
      QVERIFY(item->Enabled());
    QCOMPARE(f.PageControl1->ActivePage(), f.TabSheet3);
    QCOMPARE(f.focusWidget(), static_cast<QWidget*>(f.ComboBox1));
  }
  QCOMPARE(Items(*f.ComboBox1), (QStringList{"P", "Q"}));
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
  TMainForm& f = *MainForm;
  for (const char* name : {"A", "B", "C"}) {
    const std::string text = QString(name).toLower().toStdString() + "-text";
    PutVariable(name, text);
    PutPage(name, text, text + "-ed", text + ".htm");
  }
  ShowStore();
  const std::string removed_name = std::string(1, char('A' + removed));
  BoxSeen seen;
  if (kind == "var") {
    f.ListBox1->SetItemIndex(removed);
    f.ListBox1Click(nullptr);
    RemoveAnswering(kind, "Yes", &seen);
    QCOMPARE(seen.Text, QStringLiteral("Do You want to delete the current variable?"));
    QCOMPARE(f.ListBox1->ItemIndex(), selected);
    QCOMPARE(QString::fromStdString(f.Memo1->Text()), shown);
    QCOMPARE(Stored(kVarPrefix, removed_name), std::string("<none>"));
    QCOMPARE(f.ListBox1->ItemCount(), 2);
  } else {
    f.ComboBox1->SetItemIndex(removed);
    f.ComboBox1Click(nullptr);
    RemoveAnswering(kind, "Yes", &seen);
    QCOMPARE(seen.Text, QStringLiteral("Do You want to delete the current page?"));
    QCOMPARE(f.ComboBox1->ItemIndex(), selected);
    QCOMPARE(QString::fromStdString(f.Memo2->Text()), shown);
    QCOMPARE(QString::fromStdString(f.Memo3->Text()), shown + "-ed");
    QCOMPARE(QString::fromStdString(f.FilenameEdit1->Text()), shown + ".htm");
    for (std::string_view prefix : {kBuilderPrefix, kEditorPrefix, kFileNamePrefix})
      QCOMPARE(Stored(prefix, removed_name), std::string("<none>"));
    QCOMPARE(f.ComboBox1->ItemCount(), 2);
  }
  QCOMPARE(seen.Caption, QStringLiteral("Confirm"));
  QCOMPARE(seen.buttons, (QStringList{"Yes", "No"}));
  QCOMPARE(seen.default_button, QStringLiteral("Yes"));
  QVERIFY(Modified);
}

void ItemsTest::removeTheOnlyEntryDisables() {
  TMainForm& f = *MainForm;
  PutVariable("V", "v");
  PutPage("P", "b", "e", "f");
  ShowStore();
  RemoveAnswering("var", "Yes");
  QCOMPARE(f.ListBox1->ItemIndex(), -1);
  QVERIFY(!f.Memo1->Enabled() && f.Memo1->Text().empty());
  QVERIFY(!f.RemoveVar1->Enabled() && !f.SpeedItem14->Enabled());

  RemoveAnswering("page", "Yes");
  QCOMPARE(f.ComboBox1->ItemIndex(), -1);
  for (TRxRichEdit* box : {f.Memo2, f.Memo3}) QVERIFY(!box->Enabled() && box->Text().empty());
  QVERIFY(!f.FilenameEdit1->Enabled() && f.FilenameEdit1->Text().empty());
  for (TMenuItem* item :
       {f.Remove1, f.SavePage1, f.Build1, f.BuildAll1, f.ExportAll1, f.BuildandExportAll1})
    QVERIFY(!item->Enabled());
  for (TSpeedItem* item : {f.SpeedItem5, f.SpeedItem11, f.SpeedItem12}) QVERIFY(!item->Enabled());
  QCOMPARE(f.DList1->First(), false);  // the store is empty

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
  QTest::newRow("variable, No") << "var"
                                << "No";
  QTest::newRow("variable, Esc") << "var"
                                 << "Esc";
  QTest::newRow("page, No") << "page"
                            << "No";
}

void ItemsTest::removeAnsweredNoChangesNothing() {
  QFETCH(QString, kind);
  QFETCH(QString, answer);
  TMainForm& f = *MainForm;
  PutVariable("V", "v");
  PutPage("P", "b");
  ShowStore();
  f.PageControl1->SetActivePage(f.TabSheet2);
  f.Memo2->setFocus();
  RemoveAnswering(kind, answer);
  QCOMPARE(f.PageControl1->ActivePage(), f.TabSheet2);
  QCOMPARE(f.focusWidget(), static_cast<QWidget*>(f.Memo2));
  QCOMPARE(f.ListBox1->ItemIndex(), 0);
  QCOMPARE(f.ComboBox1->ItemIndex(), 0);
  QCOMPARE(Stored(kVarPrefix, "V"), std::string("v"));
  QCOMPARE(Stored(kBuilderPrefix, "P"), std::string("b"));
  QVERIFY(!Modified);
}

// Remove Variable, also with nothing selected, brings the Variables tab with the list
// focused; Remove Page leaves the tab as it is.
void ItemsTest::removeVariableShowsVariablesTab() {
  TMainForm& f = *MainForm;
  PutPage("P", "b");
  ShowStore();
  f.Memo2->setFocus();
  RemoveAnswering("var", "Yes");
  QCOMPARE(f.PageControl1->ActivePage(), f.TabSheet1);
  QCOMPARE(f.focusWidget(), static_cast<QWidget*>(f.ListBox1));
  f.PageControl1->SetActivePage(f.TabSheet3);
  RemoveAnswering("page", "Yes");
  QCOMPARE(f.PageControl1->ActivePage(), f.TabSheet3);
}

// An uncommitted Builder edit goes with its page; the page that takes its place shows, and
// keeps, its own stored texts.
void ItemsTest::removedPageTakesItsPendingEdit() {
  TMainForm& f = *MainForm;
  PutPage("A", "a-b", "a-e", "a.htm");
  PutPage("B", "b-b", "b-e", "b.htm");
  ShowStore();
  f.Memo2->setFocus();
  QTest::keyClicks(f.Memo2, "typed ");
  QVERIFY(f.BuilderChanged);
  RemoveAnswering("page", "Yes");
  QCOMPARE(f.Memo2->Text(), std::string("b-b"));
  f.ComboBox1->setFocus();  // a commit point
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
  TMainForm& f = *MainForm;
  for (const char* name : {"A", "B"}) {
    PutVariable(name, name);
    PutPage(name, name, name, name);
  }
  ShowStore();
  Modified = modified;
  for (int round = 0; round < 3; ++round) {
    for (int index : {1, 0}) {
      f.ListBox1->SetItemIndex(index);
      f.ListBox1Click(nullptr);
      f.ComboBox1->SetItemIndex(index);
      f.ComboBox1Click(nullptr);
      QCOMPARE(Modified, modified);
      QCOMPARE(f.Memo1->Text(), f.ListBox1->ItemText(index));
      QCOMPARE(f.Memo3->Text(), f.ComboBox1->ItemText(index));
    }
  }
  // The user's own selection (the list's click) does the same.
  f.PageControl1->SetActivePage(f.TabSheet1);
  f.ListBox1->setFocus();
  QTest::keyClick(f.ListBox1, Qt::Key_Down);
  QCOMPARE(f.Memo1->Text(), std::string("B"));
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
  TMainForm& f = *MainForm;
  PutVariable("A", "a-text");
  f.DList1->Add(ProjectKey(kVarPrefix, "B"), 7, nullptr);
  PutPage("P", "p-b", "p-e", "p.htm");
  PutPage("Q", "q-b", "q-e", "q.htm");
  f.DList1->Add(ProjectKey(kEditorPrefix, "Q"), 7, nullptr);
  f.DList1->Delete(ProjectKey(kFileNamePrefix, "Q"));
  ShowStore();
  QCOMPARE(Items(*f.ListBox1), (QStringList{"A", "B"}));
  QVERIFY(f.Memo1->Enabled() && f.Memo3->Enabled() && f.FilenameEdit1->Enabled());

  f.ListBox1->SetItemIndex(1);
  f.ListBox1Click(nullptr);
  QCOMPARE(f.Memo1->Text(), std::string());
  QVERIFY(!f.Memo1->Enabled());
  QVERIFY(f.RemoveVar1->isEnabled());
  f.ComboBox1->SetItemIndex(1);
  f.ComboBox1Click(nullptr);
  QCOMPARE(f.Memo2->Text(), std::string("q-b"));
  QVERIFY(f.Memo2->Enabled());
  QCOMPARE(f.Memo3->Text(), std::string());
  QVERIFY(!f.Memo3->Enabled());
  QCOMPARE(f.FilenameEdit1->Text(), std::string());
  QVERIFY(!f.FilenameEdit1->Enabled());
  QVERIFY(!Modified);

  f.PageControl1->SetActivePage(f.TabSheet3);
  QTest::keyClicks(f.Memo3, "typed");
  f.CheckChange();
  QCOMPARE(f.Memo3->Text(), std::string());
  int32_t structure = 0;
  void* properties = nullptr;
  QVERIFY(f.DList1->Find(ProjectKey(kEditorPrefix, "Q"), structure, properties));
  QCOMPARE(structure, 7);
  QVERIFY(!Modified);

  RemoveAnswering("var", "Yes");
  QCOMPARE(Items(*f.ListBox1), QStringList{"A"});
  QVERIFY(f.Memo1->Enabled());
  RemoveAnswering("page", "Yes");
  QCOMPARE(Items(*f.ComboBox1), QStringList{"P"});
  QCOMPARE(f.Memo3->Text(), std::string("p-e"));
  QVERIFY(f.Memo3->Enabled() && f.FilenameEdit1->Enabled());
}

QTEST_MAIN(ItemsTest)
#include "forms_items_test.moc"
