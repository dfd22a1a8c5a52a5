// The project in the main window's store: the text cells through the window's store handlers,
// the project file's bytes, the lists in key order, the directory box, and the filter dispatch.
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <iterator>

#include "directory_edit.h"
#include "dlist.h"
#include "filename_edit.h"
#include "list_controls.h"
#include "main_form.h"
#include "project_file.h"
#include "project_keys.h"
#include "rich_edit.h"
#include "text_cell.h"

namespace {

std::string ReadBytes(const QString& Path) {
  std::ifstream In(Path.toStdString(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(In), {});
}

void WriteBytes(const QString& Path, const std::string& Bytes) {
  std::ofstream(Path.toStdString(), std::ios::binary) << Bytes;
}

QStringList Items(const TListBox& List) {
  QStringList Result;
  for (int I = 0; I < List.ItemCount(); ++I) Result << QString::fromStdString(List.ItemText(I));
  return Result;
}

QStringList Items(const TComboBox& List) {
  QStringList Result;
  for (int I = 0; I < List.ItemCount(); ++I) Result << QString::fromStdString(List.ItemText(I));
  return Result;
}

void AddPage(TDList& Store, const std::string& Name) {
  AddTextEntry(Store, ProjectKey(kBuilderPrefix, Name));
  AddTextEntry(Store, ProjectKey(kEditorPrefix, Name));
  AddTextEntry(Store, ProjectKey(kFileNamePrefix, Name));
}

// The 38 bytes of a project whose "DE1" is empty and which holds the variable A = "hi".
const std::string kExampleFile("\x01\x00\x00\x00"
                               "\x03\x00\x00\x00" "DE1" "\x01\x00\x00\x00" "\x00\x00\x00\x00"
                               "\x05\x00\x00\x00" "Var~A" "\x01\x00\x00\x00"
                               "\x02\x00\x00\x00" "hi",
                               38);

}  // namespace

class ProjectListsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();
  void init();

  void emptyProjectSavesFormatOnly();
  void exampleFileLoadsIntoListsAndSavesBack();
  void variablesListedInKeyOrder();
  void pagesListedInKeyOrderFromBuilderKeysOnly();
  void refillEmptiesBoxesAndSelectsNothing();
  void textsRoundTripByteForByte_data();
  void textsRoundTripByteForByte();
  void deepKeysAndForeignStructuresStayButAreNotSaved();
  void loadDirectory_data();
  void loadDirectory();
  void filterIgnoresOtherModes();
  void keyNameAndFilePath();

 private:
  // Saves the project as Save does (every key of up to two separators) and returns the bytes.
  std::string SavedBytes();

  QTemporaryDir FDir;
  TDList* FStore = nullptr;
};

void ProjectListsTest::initTestCase() {
  QVERIFY(FDir.isValid());
  CreateForms();
  FStore = MainForm->DList1;
}

void ProjectListsTest::cleanupTestCase() {
  // Destroying the window disposes the cells still in the store (the leak check sees any).
  FreeForms();
}

void ProjectListsTest::init() {
  FStore->Clear();
  MainForm->FillVariableList();
  MainForm->FillPageList();
}

std::string ProjectListsTest::SavedBytes() {
  const QString Path = FDir.filePath("saved.cvw");
  QFile::remove(Path);
  SetSaveRange(*FStore);
  MainForm->ListMode = lmNone;
  FStore->SaveToFile(Path.toStdString(), kProjectFormat);
  return ReadBytes(Path);
}

void ProjectListsTest::emptyProjectSavesFormatOnly() {
  QCOMPARE(SavedBytes(), std::string("\x01\x00\x00\x00", 4));
}

void ProjectListsTest::exampleFileLoadsIntoListsAndSavesBack() {
  const QString Path = FDir.filePath("example.cvw");
  WriteBytes(Path, kExampleFile);
  FStore->LoadFromFile(Path.toStdString(), kProjectFormat);
  MainForm->FillVariableList();
  MainForm->FillPageList();
  MainForm->LoadDirectory();

  QCOMPARE(Items(*MainForm->ListBox1), QStringList{"A"});
  QCOMPARE(MainForm->ComboBox1->ItemCount(), 0);
  QVERIFY(MainForm->DirectoryEdit1->Text().empty());
  const TTextCell* Cell = FindTextCell(*FStore, "Var~A");
  QVERIFY(Cell != nullptr);
  QCOMPARE(*Cell, std::string("hi"));
  QVERIFY(FindTextCell(*FStore, "DE1") != nullptr);

  QCOMPARE(SavedBytes(), kExampleFile);
}

void ProjectListsTest::variablesListedInKeyOrder() {
  for (const char* Name : {"A_", "AB", "A", "A1"}) AddTextEntry(*FStore, ProjectKey(kVarPrefix, Name));
  MainForm->FillVariableList();
  QCOMPARE(Items(*MainForm->ListBox1), (QStringList{"A", "A1", "AB", "A_"}));
  QCOMPARE(MainForm->ListMode, uint8_t{lmVariables});
}

void ProjectListsTest::pagesListedInKeyOrderFromBuilderKeysOnly() {
  AddPage(*FStore, "MYPAGE");
  AddPage(*FStore, "MY PAGE");
  AddPage(*FStore, "   ");
  // An Editor and a file-name entry without the page's Builder entry list no page.
  AddTextEntry(*FStore, ProjectKey(kEditorPrefix, "ORPHAN"));
  AddTextEntry(*FStore, ProjectKey(kFileNamePrefix, "ORPHAN"));
  AddTextEntry(*FStore, ProjectKey(kVarPrefix, "V"));
  MainForm->FillPageList();
  QCOMPARE(Items(*MainForm->ComboBox1), (QStringList{"   ", "MY PAGE", "MYPAGE"}));
  QCOMPARE(MainForm->ListMode, uint8_t{lmPages});
  // The orphans are kept and saved again.
  const std::string Saved = SavedBytes();
  QVERIFY(Saved.find("Page~M3~ORPHAN") != std::string::npos);
  QVERIFY(Saved.find("Page~FNE1~ORPHAN") != std::string::npos);
}

void ProjectListsTest::refillEmptiesBoxesAndSelectsNothing() {
  TMainForm& F = *MainForm;
  AddTextEntry(*FStore, ProjectKey(kVarPrefix, "V"));
  AddPage(*FStore, "P");
  F.FillVariableList();
  F.FillPageList();
  F.ListBox1->SetItemIndex(0);
  F.ComboBox1->SetItemIndex(0);
  F.UpdateVariableControls();
  F.UpdatePageControls();
  F.Memo1->SetText("v");
  F.Memo2->SetText("b");
  F.Memo3->SetText("e");
  F.FilenameEdit1->SetText("f");

  F.FillVariableList();
  QCOMPARE(F.ListBox1->ItemIndex(), -1);
  QVERIFY(F.Memo1->Text().empty());
  F.FillPageList();
  QCOMPARE(F.ComboBox1->ItemIndex(), -1);
  QVERIFY(F.Memo2->Text().empty() && F.Memo3->Text().empty() && F.FilenameEdit1->Text().empty());
  F.UpdateVariableControls();
  F.UpdatePageControls();
}

void ProjectListsTest::textsRoundTripByteForByte_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::newRow("empty") << QByteArray();
  QTest::newRow("line breaks") << QByteArray("a\r\nb\nc\rd\r\n");
  QTest::newRow("tabs") << QByteArray("\tx\t\ty");
  QTest::newRow("bytes 128-255") << QByteArray("\x80\xA9\xC3\xFF\xE9t\xE9", 7);
  QTest::newRow("character 0") << QByteArray("a\0b", 3);
}

void ProjectListsTest::textsRoundTripByteForByte() {
  QFETCH(QByteArray, text);
  const std::string TextBytes = text.toStdString();
  AddTextEntry(*FStore, "Var~T", TextBytes);
  AddTextEntry(*FStore, "DE1", TextBytes);
  const QString Path = FDir.filePath("texts.cvw");
  QFile::remove(Path);
  SetSaveRange(*FStore);
  MainForm->ListMode = lmNone;
  FStore->SaveToFile(Path.toStdString(), kProjectFormat);
  FStore->Clear();
  FStore->LoadFromFile(Path.toStdString(), kProjectFormat);
  for (const char* Key : {"Var~T", "DE1"}) {
    const TTextCell* Cell = FindTextCell(*FStore, Key);
    QVERIFY(Cell != nullptr);
    QCOMPARE(*Cell, TextBytes);
  }
}

// A key of three separators, or an entry of another Structure, can only come from a file
// written elsewhere: it stays in the store, is neither listed nor saved (deep key), and has
// no text cell to free or write (foreign Structure).
void ProjectListsTest::deepKeysAndForeignStructuresStayButAreNotSaved() {
  AddTextEntry(*FStore, "Page~M2~X~Y");
  AddTextEntry(*FStore, ProjectKey(kVarPrefix, "V"));
  static int Foreign = 0;
  FStore->Add("Var~W", 7, &Foreign);
  MainForm->FillVariableList();
  MainForm->FillPageList();
  QCOMPARE(Items(*MainForm->ListBox1), (QStringList{"V", "W"}));
  QCOMPARE(MainForm->ComboBox1->ItemCount(), 0);
  const std::string Saved = SavedBytes();
  QVERIFY(Saved.find("Page~M2~X~Y") == std::string::npos);
  // The foreign entry is written as key and Structure, without a text.
  QVERIFY(Saved.find(std::string("Var~W\x07\x00\x00\x00", 9)) != std::string::npos);
  QVERIFY(Saved.size() == 4 + (4 + 5 + 4 + 4) + (4 + 5 + 4));
  int32_t Structure = 0;
  void* Properties = nullptr;
  QVERIFY(FStore->Find("Page~M2~X~Y", Structure, Properties));
  FStore->Delete("Var~W");  // disposes nothing: the handler frees Structure 1 cells only
}

void ProjectListsTest::loadDirectory_data() {
  QTest::addColumn<int>("structure");  // 0: no "DE1" entry
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("shown");
  QTest::newRow("missing") << 0 << "" << "";
  QTest::newRow("empty") << 1 << "" << "";
  QTest::newRow("text") << 1 << "/srv/out" << "/srv/out";
  QTest::newRow("no text cell") << 7 << "" << "";
}

void ProjectListsTest::loadDirectory() {
  QFETCH(int, structure);
  QFETCH(QString, text);
  QFETCH(QString, shown);
  MainForm->DirectoryEdit1->SetText("before");
  static int Foreign = 0;
  if (structure == 1) AddTextEntry(*FStore, "DE1", text.toStdString());
  if (structure > 1) FStore->Add("DE1", structure, &Foreign);
  MainForm->LoadDirectory();
  QCOMPARE(QString::fromStdString(MainForm->DirectoryEdit1->Text()), shown);
  if (structure > 1) FStore->Delete("DE1");
}

void ProjectListsTest::filterIgnoresOtherModes() {
  AddTextEntry(*FStore, ProjectKey(kVarPrefix, "V"));
  MainForm->FillVariableList();
  for (uint8_t Mode : {uint8_t{lmNone}, uint8_t{99}}) {
    FStore->SetRange(kVarPrefix, 0, 0);
    MainForm->ListMode = Mode;
    FStore->ForEach();
    QCOMPARE(Items(*MainForm->ListBox1), QStringList{"V"});
    QCOMPARE(MainForm->ListMode, Mode);
  }
  MainForm->ComboBox1->ClearItems();
}

// The window's forwarders to the key and path rules, whose tables are the core's.
void ProjectListsTest::keyNameAndFilePath() {
  QCOMPARE(MainForm->ExtractKeyName("Page~M2~MY PAGE"), std::string("MY PAGE"));
  QCOMPARE(MainForm->MakeFilePath("index.htm", "/srv/out"), std::string("/srv/out/index.htm"));
}

QTEST_MAIN(ProjectListsTest)
#include "forms_project_lists_test.moc"
