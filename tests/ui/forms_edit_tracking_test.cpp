// Edit tracking and commit in the main window: the pending-change flags and the modified mark
// set by the boxes' changes, the commit points and the occasions that commit nothing, the
// "File" link's target, "DE1" and entries without a text cell.
#include <QTabBar>
#include <QtTest>

#include "directory_edit.h"
#include "filename_edit.h"
#include "grlink.h"
#include "rich_edit.h"
#include "workbench_modal.h"

using namespace workbench_test;

namespace {

// One occasion to try on a pending Builder edit, and whether it commits. The edit is typed
// into the focused Builder box, or (InBox false) set by the program while the page list has the
// focus.
struct EditOccasion {
  const char* Name;
  bool commits;
  std::function<void(TMainForm&)> run;
  bool in_box = true;
};

void ClickTab(TPageControl& pages, int index) {
  QTabBar* bar = pages.tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

const std::vector<EditOccasion>& Occasions() {
  static const std::vector<EditOccasion> kList = {
      {"focus to the page list", true, [](TMainForm& f) { f.ComboBox1->setFocus(); }},
      {"focus to the directory box", true, [](TMainForm& f) { f.DirectoryEdit1->setFocus(); }},
      {"user clicks the Editor tab", true, [](TMainForm& f) { ClickTab(*f.PageControl1, 1); }},
      {"file-name box changes", true, [](TMainForm& f) { f.FilenameEdit1->SetText("x.txt"); }},
      {"Add Page cancelled", true,
       [](TMainForm& f) {
         ModalScript script;
         script.Then(EnterName("", Qt::Key_Escape));
         f.Add1Click(nullptr);
       }},
      {"Build Page", true, [](TMainForm& f) { f.Build1Click(nullptr); }},
      {"Remove Page answered No", false,
       [](TMainForm& f) {
         ModalScript script;
         script.Then(Answer("No"));
         f.Remove1Click(nullptr);
       }},
      {"selecting the page again", false,
       [](TMainForm& f) {
         f.ComboBox1->SetItemIndex(0);
         f.ComboBox1Click(nullptr);
       }},
      {"the program shows the Variables tab", true,
       [](TMainForm& f) { f.PageControl1->SetActivePage(f.TabSheet1); }},
      {"the program shows the Variables tab, the page list focused", false,
       [](TMainForm& f) { f.PageControl1->SetActivePage(f.TabSheet1); }, false},
      {"key release in the box", false,
       [](TMainForm& f) { QTest::keyRelease(f.Memo2, Qt::Key_Shift); }},
  };
  return kList;
}

}  // namespace

class EditTrackingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ShowForms(); }
  void cleanupTestCase() { DestroyForms(); }
  void init();

  void typingFlagsAndMarks_data();
  void typingFlagsAndMarks();
  void commitPoints_data();
  void commitPoints();
  void disabledBoxesRecordNothing();
  void fileNameCommitsEveryCharacter();
  void directoryWaitsForACommitPoint();
  void directoryCreatesDE1AndKeepsAnEmptyOne();
  void flagWithoutSelectionWaits();
  void missingKeyDropsTheChange();
  void entriesWithoutCellAreSkipped();
  void linkFollowsBothBoxes_data();
  void linkFollowsBothBoxes();
};

void EditTrackingTest::init() {
  ResetProject();
  PutVariable("V", "var");
  PutPage("P", "old", "ed", "f.txt");
  ShowStore();
  QVERIFY(!Modified);
  QVERIFY(!MainForm->BuilderChanged);
}

void EditTrackingTest::typingFlagsAndMarks_data() {
  QTest::addColumn<QString>("box");
  for (const char* box : {"Memo1", "Memo2", "Memo3", "FilenameEdit1", "DirectoryEdit1"})
    QTest::newRow(box) << QString::fromLatin1(box);
}

// Typing into each box marks the project and sets that box's flag alone (the file-name box's
// is committed at once, so only its text in the store shows it).
void EditTrackingTest::typingFlagsAndMarks() {
  QFETCH(QString, box);
  TMainForm& f = *MainForm;
  QWidget* widget = f.findChild<QWidget*>(box);
  QVERIFY(widget != nullptr);
  if (box == "Memo1") f.PageControl1->SetActivePage(f.TabSheet1);
  widget->setFocus();
  QTest::keyClicks(widget, "z");
  QVERIFY(Modified);
  QCOMPARE(f.VarChanged, box == "Memo1");
  QCOMPARE(f.BuilderChanged, box == "Memo2");
  QCOMPARE(f.EditorChanged, box == "Memo3");
  QCOMPARE(f.FileNameChanged, false);
  QCOMPARE(f.DirectoryChanged, box == "DirectoryEdit1");
  QCOMPARE(Stored(kFileNamePrefix, "P"), std::string(box == "FilenameEdit1" ? "f.txtz" : "f.txt"));
  QCOMPARE(Stored(kVarPrefix, "V"), std::string("var"));
  QCOMPARE(Stored(kBuilderPrefix, "P"), std::string("old"));
}

void EditTrackingTest::commitPoints_data() {
  QTest::addColumn<int>("occasion");
  for (size_t i = 0; i < Occasions().size(); ++i)
    QTest::newRow(Occasions()[i].Name) << static_cast<int>(i);
}

// A Builder edit stays pending until a commit point; the occasions that are none leave it.
void EditTrackingTest::commitPoints() {
  QFETCH(int, occasion);
  const EditOccasion& seen = Occasions()[static_cast<size_t>(occasion)];
  TMainForm& f = *MainForm;
  if (seen.in_box) {
    f.Memo2->setFocus();
    f.Memo2->moveCursor(QTextCursor::Start);
    QTest::keyClicks(f.Memo2, "new ");
  } else {
    f.ComboBox1->setFocus();
    f.Memo2->SetText("new old");
  }
  QVERIFY(f.BuilderChanged);
  QCOMPARE(Stored(kBuilderPrefix, "P"), std::string("old"));

  seen.run(f);
  QCOMPARE(Stored(kBuilderPrefix, "P"), std::string(seen.commits ? "new old" : "old"));
  QCOMPARE(f.BuilderChanged, !seen.commits);
}

void EditTrackingTest::disabledBoxesRecordNothing() {
  TMainForm& f = *MainForm;
  ResetProject();  // nothing selected: the page boxes are disabled
  PutVariable("V", "");
  f.FillVariableList();
  f.ListBox1->SetItemIndex(0);
  f.ListBox1Click(nullptr);
  f.Memo1->SetText("pending");
  QVERIFY(f.VarChanged);
  Modified = false;

  f.Memo2->SetText("b");
  f.Memo3->SetText("e");
  QVERIFY(!Modified);
  QVERIFY(!f.BuilderChanged && !f.EditorChanged);
  // The disabled file-name box still re-targets the link and commits the other boxes.
  f.DirectoryEdit1->SetText("/out");
  Modified = false;
  f.FilenameEdit1->SetText("a.htm");
  QVERIFY(!Modified);
  QVERIFY(!f.FileNameChanged);
  QCOMPARE(f.Grlink1->URL, std::string("/out/a.htm"));
  QCOMPARE(Stored(kVarPrefix, "V"), std::string("pending"));
  QCOMPARE(Stored(kDirectoryKey), std::string("/out"));
}

void EditTrackingTest::fileNameCommitsEveryCharacter() {
  TMainForm& f = *MainForm;
  f.Memo3->SetText("edited");  // pending, committed with the first character
  f.FilenameEdit1->setFocus();
  f.FilenameEdit1->selectAll();
  QTest::keyClick(f.FilenameEdit1, Qt::Key_A);
  QCOMPARE(Stored(kFileNamePrefix, "P"), std::string("a"));
  QCOMPARE(Stored(kEditorPrefix, "P"), std::string("edited"));
  QTest::keyClick(f.FilenameEdit1, Qt::Key_B);
  QCOMPARE(Stored(kFileNamePrefix, "P"), std::string("ab"));
  QVERIFY(!f.FileNameChanged);
}

void EditTrackingTest::directoryWaitsForACommitPoint() {
  TMainForm& f = *MainForm;
  f.DirectoryEdit1->setFocus();
  QTest::keyClicks(f.DirectoryEdit1, "/d");
  f.PageControl1->SetActivePage(f.TabSheet1);
  f.ListBox1->setFocus();  // the directory box's exit commits nothing
  QVERIFY(f.DirectoryChanged);
  QCOMPARE(Stored(kDirectoryKey), std::string("<none>"));
  f.Memo1->setFocus();
  f.ListBox1->setFocus();  // Memo1's exit is a commit point
  QVERIFY(!f.DirectoryChanged);
  QCOMPARE(Stored(kDirectoryKey), std::string("/d"));
}

void EditTrackingTest::directoryCreatesDE1AndKeepsAnEmptyOne() {
  TMainForm& f = *MainForm;
  QCOMPARE(Stored(kDirectoryKey), std::string("<none>"));
  f.DirectoryEdit1->SetText("x");
  f.CheckChange();
  int32_t structure = 0;
  void* properties = nullptr;
  QVERIFY(f.DList1->Find(kDirectoryKey, structure, properties));
  QCOMPARE(structure, kTextStructure);
  QCOMPARE(Stored(kDirectoryKey), std::string("x"));
  f.DirectoryEdit1->SetText("");
  f.CheckChange();
  QCOMPARE(Stored(kDirectoryKey), std::string(""));
  // Without a flag a commit writes nothing.
  AddTextEntry(*f.DList1, kDirectoryKey, CellText("stored"));
  f.CheckChange();
  QCOMPARE(Stored(kDirectoryKey), std::string("stored"));
}

void EditTrackingTest::flagWithoutSelectionWaits() {
  TMainForm& f = *MainForm;
  PutVariable("W", "w");
  f.FillVariableList();  // no selection now; Memo1 is still enabled
  f.Memo1->SetText("typed");
  QVERIFY(f.VarChanged);
  f.CheckChange();
  f.CheckChange();
  QVERIFY(f.VarChanged);
  QCOMPARE(Stored(kVarPrefix, "V"), std::string("var"));
  f.ListBox1->SetItemIndex(1);  // W, selected by the program without loading
  f.CheckChange();
  QVERIFY(!f.VarChanged);
  QCOMPARE(Stored(kVarPrefix, "W"), std::string("typed"));
  QCOMPARE(Stored(kVarPrefix, "V"), std::string("var"));
}

void EditTrackingTest::missingKeyDropsTheChange() {
  TMainForm& f = *MainForm;
  f.DList1->Delete(ProjectKey(kEditorPrefix, "P"));
  f.Memo3->SetText("lost");
  QVERIFY(f.EditorChanged);
  f.CheckChange();
  QVERIFY(!f.EditorChanged);
  QCOMPARE(Stored(kEditorPrefix, "P"), std::string("<none>"));
  int32_t structure = 0;
  void* properties = nullptr;
  QVERIFY(!f.DList1->Find(ProjectKey(kEditorPrefix, "P"), structure, properties));
}

// Entries of another Structure (only a foreign file holds them) have no text cell: a commit
// clears the flag and writes nothing through them, "DE1" included.
void EditTrackingTest::entriesWithoutCellAreSkipped() {
  TMainForm& f = *MainForm;
  f.DList1->Add(ProjectKey(kBuilderPrefix, "P"), 7, nullptr);
  f.DList1->Add(kDirectoryKey, 7, nullptr);
  f.Memo2->SetText("b");
  f.DirectoryEdit1->SetText("/d");
  f.CheckChange();
  QVERIFY(!f.BuilderChanged && !f.DirectoryChanged);
  for (const std::string& key : {ProjectKey(kBuilderPrefix, "P"), std::string(kDirectoryKey)}) {
    int32_t structure = 0;
    void* properties = nullptr;
    QVERIFY(f.DList1->Find(key, structure, properties));
    QCOMPARE(structure, 7);
    QVERIFY(properties == nullptr);
  }
}

void EditTrackingTest::linkFollowsBothBoxes_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("dir");
  QTest::addColumn<QString>("url");
  QTest::newRow("joined") << "index.htm"
                          << "/out"
                          << "/out/index.htm";
  QTest::newRow("dir with separator") << "index.htm"
                                      << "/out/"
                                      << "/out/index.htm";
  QTest::newRow("absolute name") << "/elsewhere/index.htm"
                                 << "/out"
                                 << "/elsewhere/index.htm";
  QTest::newRow("no directory") << "index.htm"
                                << ""
                                << "index.htm";
  QTest::newRow("drive part") << "D:\\x.htm"
                              << "/out"
                              << "D:\\x.htm";
  QTest::newRow("no file name") << ""
                                << "/out"
                                << "/out/";
}

// Set by the file-name box or by the directory box, the link is MakeFilePath of both texts.
void EditTrackingTest::linkFollowsBothBoxes() {
  QFETCH(QString, file);
  QFETCH(QString, dir);
  QFETCH(QString, url);
  TMainForm& f = *MainForm;
  f.DirectoryEdit1->SetText("/elsewhere");
  f.FilenameEdit1->SetText(file.toStdString());
  f.DirectoryEdit1->SetText(dir.toStdString());
  QCOMPARE(QString::fromStdString(f.Grlink1->URL), url);
  f.FilenameEdit1->SetText("other");
  f.FilenameEdit1->SetText(file.toStdString());
  QCOMPARE(QString::fromStdString(f.Grlink1->URL), url);
}

QTEST_MAIN(EditTrackingTest)
#include "forms_edit_tracking_test.moc"
