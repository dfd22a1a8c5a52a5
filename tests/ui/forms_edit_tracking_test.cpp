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
struct TOccasion {
  const char* Name;
  bool Commits;
  std::function<void(TMainForm&)> Run;
  bool InBox = true;
};

void ClickTab(TPageControl& Pages, int Index) {
  QTabBar* Bar = Pages.tabBar();
  QTest::mouseClick(Bar, Qt::LeftButton, {}, Bar->tabRect(Index).center());
}

const std::vector<TOccasion>& Occasions() {
  static const std::vector<TOccasion> List = {
      {"focus to the page list", true, [](TMainForm& F) { F.ComboBox1->setFocus(); }},
      {"focus to the directory box", true, [](TMainForm& F) { F.DirectoryEdit1->setFocus(); }},
      {"user clicks the Editor tab", true, [](TMainForm& F) { ClickTab(*F.PageControl1, 1); }},
      {"file-name box changes", true, [](TMainForm& F) { F.FilenameEdit1->SetText("x.txt"); }},
      {"Add Page cancelled", true,
       [](TMainForm& F) {
         TModalScript Script;
         Script.Then(EnterName("", Qt::Key_Escape));
         F.Add1Click(nullptr);
       }},
      {"Build Page", true, [](TMainForm& F) { F.Build1Click(nullptr); }},
      {"Remove Page answered No", false,
       [](TMainForm& F) {
         TModalScript Script;
         Script.Then(Answer("No"));
         F.Remove1Click(nullptr);
       }},
      {"selecting the page again", false,
       [](TMainForm& F) {
         F.ComboBox1->SetItemIndex(0);
         F.ComboBox1Click(nullptr);
       }},
      {"the program shows the Variables tab", true,
       [](TMainForm& F) { F.PageControl1->SetActivePage(F.TabSheet1); }},
      {"the program shows the Variables tab, the page list focused", false,
       [](TMainForm& F) { F.PageControl1->SetActivePage(F.TabSheet1); }, false},
      {"key release in the box", false,
       [](TMainForm& F) { QTest::keyRelease(F.Memo2, Qt::Key_Shift); }},
  };
  return List;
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
  for (const char* Box : {"Memo1", "Memo2", "Memo3", "FilenameEdit1", "DirectoryEdit1"})
    QTest::newRow(Box) << QString::fromLatin1(Box);
}

// Typing into each box marks the project and sets that box's flag alone (the file-name box's
// is committed at once, so only its text in the store shows it).
void EditTrackingTest::typingFlagsAndMarks() {
  QFETCH(QString, box);
  TMainForm& F = *MainForm;
  QWidget* Widget = F.findChild<QWidget*>(box);
  QVERIFY(Widget != nullptr);
  if (box == "Memo1") F.PageControl1->SetActivePage(F.TabSheet1);
  Widget->setFocus();
  QTest::keyClicks(Widget, "z");
  QVERIFY(Modified);
  QCOMPARE(F.VarChanged, box == "Memo1");
  QCOMPARE(F.BuilderChanged, box == "Memo2");
  QCOMPARE(F.EditorChanged, box == "Memo3");
  QCOMPARE(F.FileNameChanged, false);
  QCOMPARE(F.DirectoryChanged, box == "DirectoryEdit1");
  QCOMPARE(Stored(kFileNamePrefix, "P"), std::string(box == "FilenameEdit1" ? "f.txtz" : "f.txt"));
  QCOMPARE(Stored(kVarPrefix, "V"), std::string("var"));
  QCOMPARE(Stored(kBuilderPrefix, "P"), std::string("old"));
}

void EditTrackingTest::commitPoints_data() {
  QTest::addColumn<int>("occasion");
  for (size_t I = 0; I < Occasions().size(); ++I)
    QTest::newRow(Occasions()[I].Name) << static_cast<int>(I);
}

// A Builder edit stays pending until a commit point; the occasions that are none leave it.
void EditTrackingTest::commitPoints() {
  QFETCH(int, occasion);
  const TOccasion& Seen = Occasions()[static_cast<size_t>(occasion)];
  TMainForm& F = *MainForm;
  if (Seen.InBox) {
    F.Memo2->setFocus();
    F.Memo2->moveCursor(QTextCursor::Start);
    QTest::keyClicks(F.Memo2, "new ");
  } else {
    F.ComboBox1->setFocus();
    F.Memo2->SetText("new old");
  }
  QVERIFY(F.BuilderChanged);
  QCOMPARE(Stored(kBuilderPrefix, "P"), std::string("old"));

  Seen.Run(F);
  QCOMPARE(Stored(kBuilderPrefix, "P"), std::string(Seen.Commits ? "new old" : "old"));
  QCOMPARE(F.BuilderChanged, !Seen.Commits);
}

void EditTrackingTest::disabledBoxesRecordNothing() {
  TMainForm& F = *MainForm;
  ResetProject();  // nothing selected: the page boxes are disabled
  PutVariable("V", "");
  F.FillVariableList();
  F.ListBox1->SetItemIndex(0);
  F.ListBox1Click(nullptr);
  F.Memo1->SetText("pending");
  QVERIFY(F.VarChanged);
  Modified = false;

  F.Memo2->SetText("b");
  F.Memo3->SetText("e");
  QVERIFY(!Modified);
  QVERIFY(!F.BuilderChanged && !F.EditorChanged);
  // The disabled file-name box still re-targets the link and commits the other boxes.
  F.DirectoryEdit1->SetText("/out");
  Modified = false;
  F.FilenameEdit1->SetText("a.htm");
  QVERIFY(!Modified);
  QVERIFY(!F.FileNameChanged);
  QCOMPARE(F.Grlink1->URL, std::string("/out/a.htm"));
  QCOMPARE(Stored(kVarPrefix, "V"), std::string("pending"));
  QCOMPARE(Stored(kDirectoryKey), std::string("/out"));
}

void EditTrackingTest::fileNameCommitsEveryCharacter() {
  TMainForm& F = *MainForm;
  F.Memo3->SetText("edited");  // pending, committed with the first character
  F.FilenameEdit1->setFocus();
  F.FilenameEdit1->selectAll();
  QTest::keyClick(F.FilenameEdit1, Qt::Key_A);
  QCOMPARE(Stored(kFileNamePrefix, "P"), std::string("a"));
  QCOMPARE(Stored(kEditorPrefix, "P"), std::string("edited"));
  QTest::keyClick(F.FilenameEdit1, Qt::Key_B);
  QCOMPARE(Stored(kFileNamePrefix, "P"), std::string("ab"));
  QVERIFY(!F.FileNameChanged);
}

void EditTrackingTest::directoryWaitsForACommitPoint() {
  TMainForm& F = *MainForm;
  F.DirectoryEdit1->setFocus();
  QTest::keyClicks(F.DirectoryEdit1, "/d");
  F.PageControl1->SetActivePage(F.TabSheet1);
  F.ListBox1->setFocus();  // the directory box's exit commits nothing
  QVERIFY(F.DirectoryChanged);
  QCOMPARE(Stored(kDirectoryKey), std::string("<none>"));
  F.Memo1->setFocus();
  F.ListBox1->setFocus();  // Memo1's exit is a commit point
  QVERIFY(!F.DirectoryChanged);
  QCOMPARE(Stored(kDirectoryKey), std::string("/d"));
}

void EditTrackingTest::directoryCreatesDE1AndKeepsAnEmptyOne() {
  TMainForm& F = *MainForm;
  QCOMPARE(Stored(kDirectoryKey), std::string("<none>"));
  F.DirectoryEdit1->SetText("x");
  F.CheckChange();
  int32_t Structure = 0;
  void* Properties = nullptr;
  QVERIFY(F.DList1->Find(kDirectoryKey, Structure, Properties));
  QCOMPARE(Structure, kTextStructure);
  QCOMPARE(Stored(kDirectoryKey), std::string("x"));
  F.DirectoryEdit1->SetText("");
  F.CheckChange();
  QCOMPARE(Stored(kDirectoryKey), std::string(""));
  // Without a flag a commit writes nothing.
  AddTextEntry(*F.DList1, kDirectoryKey, "stored");
  F.CheckChange();
  QCOMPARE(Stored(kDirectoryKey), std::string("stored"));
}

void EditTrackingTest::flagWithoutSelectionWaits() {
  TMainForm& F = *MainForm;
  PutVariable("W", "w");
  F.FillVariableList();  // no selection now; Memo1 is still enabled
  F.Memo1->SetText("typed");
  QVERIFY(F.VarChanged);
  F.CheckChange();
  F.CheckChange();
  QVERIFY(F.VarChanged);
  QCOMPARE(Stored(kVarPrefix, "V"), std::string("var"));
  F.ListBox1->SetItemIndex(1);  // W, selected by the program without loading
  F.CheckChange();
  QVERIFY(!F.VarChanged);
  QCOMPARE(Stored(kVarPrefix, "W"), std::string("typed"));
  QCOMPARE(Stored(kVarPrefix, "V"), std::string("var"));
}

void EditTrackingTest::missingKeyDropsTheChange() {
  TMainForm& F = *MainForm;
  F.DList1->Delete(ProjectKey(kEditorPrefix, "P"));
  F.Memo3->SetText("lost");
  QVERIFY(F.EditorChanged);
  F.CheckChange();
  QVERIFY(!F.EditorChanged);
  QCOMPARE(Stored(kEditorPrefix, "P"), std::string("<none>"));
  int32_t Structure = 0;
  void* Properties = nullptr;
  QVERIFY(!F.DList1->Find(ProjectKey(kEditorPrefix, "P"), Structure, Properties));
}

// Entries of another Structure (only a foreign file holds them) have no text cell: a commit
// clears the flag and writes nothing through them, "DE1" included.
void EditTrackingTest::entriesWithoutCellAreSkipped() {
  TMainForm& F = *MainForm;
  F.DList1->Add(ProjectKey(kBuilderPrefix, "P"), 7, nullptr);
  F.DList1->Add(kDirectoryKey, 7, nullptr);
  F.Memo2->SetText("b");
  F.DirectoryEdit1->SetText("/d");
  F.CheckChange();
  QVERIFY(!F.BuilderChanged && !F.DirectoryChanged);
  for (std::string Key : {ProjectKey(kBuilderPrefix, "P"), std::string(kDirectoryKey)}) {
    int32_t Structure = 0;
    void* Properties = nullptr;
    QVERIFY(F.DList1->Find(Key, Structure, Properties));
    QCOMPARE(Structure, 7);
    QVERIFY(Properties == nullptr);
  }
}

void EditTrackingTest::linkFollowsBothBoxes_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("dir");
  QTest::addColumn<QString>("url");
  QTest::newRow("joined") << "index.htm" << "/out" << "/out/index.htm";
  QTest::newRow("dir with separator") << "index.htm" << "/out/" << "/out/index.htm";
  QTest::newRow("absolute name") << "/elsewhere/index.htm" << "/out" << "/elsewhere/index.htm";
  QTest::newRow("no directory") << "index.htm" << "" << "index.htm";
  QTest::newRow("drive part") << "D:\\x.htm" << "/out" << "D:\\x.htm";
  QTest::newRow("no file name") << "" << "/out" << "/out/";
}

// Set by the file-name box or by the directory box, the link is MakeFilePath of both texts.
void EditTrackingTest::linkFollowsBothBoxes() {
  QFETCH(QString, file);
  QFETCH(QString, dir);
  QFETCH(QString, url);
  TMainForm& F = *MainForm;
  F.DirectoryEdit1->SetText("/elsewhere");
  F.FilenameEdit1->SetText(file.toStdString());
  F.DirectoryEdit1->SetText(dir.toStdString());
  QCOMPARE(QString::fromStdString(F.Grlink1->URL), url);
  F.FilenameEdit1->SetText("other");
  F.FilenameEdit1->SetText(file.toStdString());
  QCOMPARE(QString::fromStdString(F.Grlink1->URL), url);
}

QTEST_MAIN(EditTrackingTest)
#include "forms_edit_tracking_test.moc"
