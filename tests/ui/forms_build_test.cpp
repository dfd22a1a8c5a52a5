// Page building in the main window: Build Page on the worked examples, what it commits and
// marks, Build All with its question, its modified-mark rule and the reselection, and entries
// without a text cell.
#include <QtTest>

#include "filename_edit.h"
#include "rich_edit.h"
#include "workbench_modal.h"

using namespace workbench_test;

class BuildTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ShowForms(); }
  void cleanupTestCase() { DestroyForms(); }
  void init();

  void buildPageWorkedExamples_data();
  void buildPageWorkedExamples();
  void buildPageMarksOnlyAChange();
  void buildPageUsesUncommittedEdits();
  void buildAllAsks_data();
  void buildAllAsks();
  void buildAllReplacesEveryPageAndReselects();
  void buildAllModifiedMark_data();
  void buildAllModifiedMark();
  void entriesWithoutCellBuildNothing();
};

// The variables of the worked examples: NAME, B and P; A and OFF are not defined.
void BuildTest::init() {
  ResetProject();
  PutVariable("NAME", "World");
  PutVariable("B", "x");
  PutVariable("P", "%NAME%");
}

void BuildTest::buildPageWorkedExamples_data() {
  QTest::addColumn<QString>("builder");
  QTest::addColumn<QString>("editor");
  QTest::newRow("1") << "Hello %name%!"
                     << "Hello World!";
  QTest::newRow("2") << "%NAME%%Name%"
                     << "WorldWorld";
  QTest::newRow("3") << "%name%%"
                     << "World%";
  QTest::newRow("4") << "%A%B%"
                     << "%Ax";
  QTest::newRow("5") << "50%off%name%"
                     << "50%offWorld";
  QTest::newRow("6") << "%P%"
                     << "%NAME%";
  QTest::newRow("7") << "100% sure"
                     << "100% sure";
  QTest::newRow("8") << "% name%"
                     << "% name%";
  QTest::newRow("9") << "%name %"
                     << "%name %";
  QTest::newRow("10") << "%na-me%"
                      << "%na-me%";
  QTest::newRow("11") << "%%"
                      << "%%";
  QTest::newRow("12") << "%name"
                      << "%name";
  QTest::newRow("13") << "%12%"
                      << "%12%";
  QTest::newRow("empty") << ""
                         << "";
  QTest::newRow("no percent sign") << "plain\ntext"
                                   << "plain\ntext";
  QTest::newRow("line break after %") << "%\nname%"
                                      << "%\nname%";
  QTest::newRow("tab after %") << "%\tname%"
                               << "%\tname%";
  QTest::newRow("lines") << "a %name%\n%B% b\n"
                         << "a World\nx b\n";
}

// Typed into the Builder box, built with Build Page: the Editor box, its stored text and the
// Editor tab in front.
void BuildTest::buildPageWorkedExamples() {
  QFETCH(QString, builder);
  QFETCH(QString, editor);
  TMainForm& f = *MainForm;
  PutPage("PAGE", "");
  ShowStore();
  f.Memo2->setFocus();
  f.Memo2->SetText(builder.toStdString());
  f.Build1Click(nullptr);
  QCOMPARE(QString::fromStdString(f.Memo3->Text()), editor);
  QCOMPARE(QString::fromStdString(Stored(kEditorPrefix, "PAGE")), editor);
  QCOMPARE(QString::fromStdString(Stored(kBuilderPrefix, "PAGE")), builder);
  QCOMPARE(f.PageControl1->ActivePage(), f.TabSheet3);
  QVERIFY(!f.EditorChanged && !f.BuilderChanged);
}

void BuildTest::buildPageMarksOnlyAChange() {
  TMainForm& f = *MainForm;
  PutPage("PAGE", "Hi %name%", "Hi World");
  ShowStore();
  f.Build1Click(nullptr);
  QVERIFY(!Modified);  // the built text is what the Editor box showed
  AddTextEntry(*f.DList1, ProjectKey(kVarPrefix, "NAME"), CellText("you"));
  f.Build1Click(nullptr);
  QVERIFY(Modified);
  QCOMPARE(Stored(kEditorPrefix, "PAGE"), std::string("Hi you"));
}

// Both the Builder box and the variable box are committed before the build.
void BuildTest::buildPageUsesUncommittedEdits() {
  TMainForm& f = *MainForm;
  PutPage("PAGE", "");
  ShowStore();  // NAME is the selected variable: B, NAME, P
  f.ListBox1->SetItemIndex(f.ListBox1->IndexOfItem("NAME"));
  f.ListBox1Click(nullptr);
  f.PageControl1->SetActivePage(f.TabSheet1);
  f.Memo1->setFocus();
  f.Memo1->selectAll();
  QTest::keyClicks(f.Memo1, "Earth");
  f.Memo2->SetText("Hello %Name%");
  QVERIFY(f.VarChanged && f.BuilderChanged);
  f.Build1Click(nullptr);  // run from the menu: Memo1 keeps the focus
  QCOMPARE(f.Memo3->Text(), std::string("Hello Earth"));
  QCOMPARE(Stored(kVarPrefix, "NAME"), std::string("Earth"));
}

void BuildTest::buildAllAsks_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<bool>("built");
  QTest::newRow("Yes") << "Yes" << true;
  QTest::newRow("No") << "No" << false;
  QTest::newRow("Esc") << "Esc" << false;
}

// The question comes after the commit; only Yes builds.
void BuildTest::buildAllAsks() {
  QFETCH(QString, answer);
  QFETCH(bool, built);
  TMainForm& f = *MainForm;
  PutPage("PAGE", "%B%", "old");
  ShowStore();
  f.Memo2->SetText("%B%%B%");
  BoxSeen seen;
  ModalScript script;
  script.Then(Answer(answer, &seen));
  f.BuildAll1Click(nullptr);
  QCOMPARE(script.Pending(), 0);
  QCOMPARE(seen.Caption, QStringLiteral("Confirm"));
  QCOMPARE(seen.Text, QStringLiteral("Do You want to build all pages?"));
  QCOMPARE(seen.buttons, (QStringList{"Yes", "No"}));
  QCOMPARE(seen.default_button, QStringLiteral("Yes"));
  QCOMPARE(Stored(kBuilderPrefix, "PAGE"), std::string("%B%%B%"));
  QCOMPARE(Stored(kEditorPrefix, "PAGE"), std::string(built ? "xx" : "old"));
  QCOMPARE(f.Memo3->Text(), std::string(built ? "xx" : "old"));
}

// Every page's stored Editor text is rebuilt, hand edits included; the page selected before
// is selected again and shows its new text.
void BuildTest::buildAllReplacesEveryPageAndReselects() {
  TMainForm& f = *MainForm;
  PutPage("ONE", "1 %name%", "hand edit", "one.htm");
  PutPage("TWO", "2 %b%", "", "two.htm");
  PutPage("THREE", "3 %p%", "x", "three.htm");
  ShowStore();
  f.ComboBox1->SetItemIndex(f.ComboBox1->IndexOfItem("THREE"));
  f.ComboBox1Click(nullptr);
  ModalScript script;
  script.Then(Answer("Yes"));
  f.BuildAll1Click(nullptr);
  QCOMPARE(Stored(kEditorPrefix, "ONE"), std::string("1 World"));
  QCOMPARE(Stored(kEditorPrefix, "TWO"), std::string("2 x"));
  QCOMPARE(Stored(kEditorPrefix, "THREE"), std::string("3 %NAME%"));
  QCOMPARE(f.ComboBox1->ItemText(f.ComboBox1->ItemIndex()), std::string("THREE"));
  QCOMPARE(f.Memo2->Text(), std::string("3 %p%"));
  QCOMPARE(f.Memo3->Text(), std::string("3 %NAME%"));
  QCOMPARE(f.FilenameEdit1->Text(), std::string("three.htm"));
  QCOMPARE(Items(*f.ComboBox1), (QStringList{"ONE", "THREE", "TWO"}));
  QCOMPARE(f.ListMode, uint8_t{lmPages});
}

void BuildTest::buildAllModifiedMark_data() {
  QTest::addColumn<QString>("builder");
  QTest::addColumn<QString>("editor");
  QTest::addColumn<QString>("file");
  QTest::addColumn<bool>("modified");
  QTest::newRow("selected page all empty") << ""
                                           << ""
                                           << "" << false;
  QTest::newRow("Builder text") << "b"
                                << ""
                                << "" << true;
  QTest::newRow("Editor text") << ""
                               << "e"
                               << "" << true;
  QTest::newRow("file name") << ""
                             << ""
                             << "f" << true;
}

// Emptying the selected page's boxes during the refill marks the project when they held text;
// other pages' new Editor texts alone do not, so leaving then asks nothing.
void BuildTest::buildAllModifiedMark() {
  QFETCH(QString, builder);
  QFETCH(QString, editor);
  QFETCH(QString, file);
  QFETCH(bool, modified);
  TMainForm& f = *MainForm;
  PutPage("A", builder.toStdString(), editor.toStdString(), file.toStdString());
  PutPage("B", "%name%", "old");
  ShowStore();
  QVERIFY(!Modified);
  ModalScript script;
  script.Then(Answer("Yes"));
  f.BuildAll1Click(nullptr);
  QCOMPARE(Stored(kEditorPrefix, "B"), std::string("World"));
  QCOMPARE(Modified, modified);
  if (!modified) {
    QVERIFY(ClosesWithoutQuestion());
  }
}

// Entries of another Structure (only a foreign file holds them) have no text cell: a variable
// without one is no variable, and pages whose Builder or Editor entry has none are not built.
void BuildTest::entriesWithoutCellBuildNothing() {
  TMainForm& f = *MainForm;
  f.DList1->Add(ProjectKey(kVarPrefix, "NOCELL"), 7, nullptr);
  PutPage("A", "%nocell% %b%", "a");
  PutPage("B", "", "b");
  f.DList1->Add(ProjectKey(kBuilderPrefix, "B"), 7, nullptr);
  PutPage("C", "%b%", "c");
  f.DList1->Add(ProjectKey(kEditorPrefix, "C"), 7, nullptr);
  ShowStore();
  std::string text = "untouched";
  QVERIFY(!f.LookupVariable("nocell", text));
  QCOMPARE(text, std::string("untouched"));
  QVERIFY(f.LookupVariable("b", text));
  QCOMPARE(text, std::string("x"));
  QCOMPARE(f.BuildPageText("%nocell% %b%"), std::string("%nocell% x"));

  f.BuildAll();
  QCOMPARE(Stored(kEditorPrefix, "A"), std::string("%nocell% x"));
  QCOMPARE(Stored(kEditorPrefix, "B"), std::string("b"));
  int32_t structure = 0;
  void* properties = nullptr;
  QVERIFY(f.DList1->Find(ProjectKey(kEditorPrefix, "C"), structure, properties));
  QCOMPARE(structure, 7);
  QVERIFY(properties == nullptr);
}

QTEST_MAIN(BuildTest)
#include "forms_build_test.moc"
