// The project in the main window's store: the text cells through the window's store handlers,
// the project file's bytes, the lists in key order, the directory box, and the filter dispatch.
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <iterator>

#include "directory_edit.h"
#include "dlist.h"
#include "example_project.h"
#include "filename_edit.h"
#include "list_controls.h"
#include "main_form.h"
#include "project_file.h"
#include "project_keys.h"
#include "rich_edit.h"
#include "text_cell.h"

namespace {

// A file that cannot be opened reads as an empty string, not as an error, so a save that wrote
// nothing shows up as a mismatch in the caller's byte comparison.
std::string ReadBytes(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary that closes at the end of the statement, so the file is complete on
// disk when a caller goes on to load it. Binary mode keeps line breaks and zero bytes as given.
void WriteBytes(const QString& path, const std::string& bytes) {
  std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

QStringList Items(const TListBox& list) {
  QStringList result;
  for (int i = 0; i < list.ItemCount(); ++i) result << QString::fromStdString(list.ItemText(i));
  return result;
}

QStringList Items(const TComboBox& list) {
  QStringList result;
  for (int i = 0; i < list.ItemCount(); ++i) result << QString::fromStdString(list.ItemText(i));
  return result;
}

// A page is three entries under one name, but FillPageList lists it by the Builder key alone; the
// other two only make the page complete.
void AddPage(TDList& store, const std::string& name) {
  AddTextEntry(store, ProjectKey(kBuilderPrefix, name));
  AddTextEntry(store, ProjectKey(kEditorPrefix, name));
  AddTextEntry(store, ProjectKey(kFileNamePrefix, name));
}

}  // namespace

// All test functions share one main window and its store, which live from initTestCase to
// cleanupTestCase. Isolation therefore rests on init, and a function that depends on further
// window state has to set that state itself.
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

  QTemporaryDir dir_;
  TDList* store_ = nullptr;
};

void ProjectListsTest::initTestCase() {
  QVERIFY(dir_.isValid());
  CreateForms();
  // Borrowed from the window, so it must not be used after FreeForms.
  store_ = MainForm->DList1;
}

void ProjectListsTest::cleanupTestCase() {
  // Destroying the window disposes the cells still in the store (the leak check sees any).
  FreeForms();
}

void ProjectListsTest::init() {
  // The store is emptied before the refills, which then leave both lists empty as well. The
  // directory box is not reset here; loadDirectory gives it a known text of its own.
  store_->Clear();
  MainForm->FillVariableList();
  MainForm->FillPageList();
}

std::string ProjectListsTest::SavedBytes() {
  const QString path = dir_.filePath("saved.cvw");
  // An earlier function's file is removed first, so a save that writes nothing cannot pass by
  // leaving old bytes to be read.
  QFile::remove(path);
  SetSaveRange(*store_);
  // After a Fill call the mode would still name a list. With lmNone a walk over the range adds
  // nothing to the boxes, which filterIgnoresOtherModes checks.
  MainForm->ListMode = lmNone;
  store_->SaveToFile(path.toStdString(), kProjectFormat);
  return ReadBytes(path);
}

void ProjectListsTest::emptyProjectSavesFormatOnly() {
  // The length is passed because a string built from the literal alone would end at the first zero
  // byte and hold one byte instead of four.
  QCOMPARE(SavedBytes(), std::string("\x01\x00\x00\x00", 4));
}

void ProjectListsTest::exampleFileLoadsIntoListsAndSavesBack() {
  const QString path = dir_.filePath("example.cvw");
  WriteBytes(path, kExampleProjectBytes);
  store_->LoadFromFile(path.toStdString(), kProjectFormat);
  MainForm->FillVariableList();
  MainForm->FillPageList();
  MainForm->LoadDirectory();

  QCOMPARE(Items(*MainForm->ListBox1), QStringList{"A"});
  QCOMPARE(MainForm->ComboBox1->ItemCount(), 0);
  QVERIFY(MainForm->DirectoryEdit1->Text().empty());
  const TextCell* cell = FindTextCell(*store_, "Var~A");
  QVERIFY(cell != nullptr);
  QCOMPARE(*cell, std::string("hi"));
  // The entry exists although the box above is empty: an empty directory text is still an entry,
  // and it has to be there for the saved bytes to match the loaded ones.
  QVERIFY(FindTextCell(*store_, "DE1") != nullptr);

  QCOMPARE(SavedBytes(), kExampleProjectBytes);
}

void ProjectListsTest::variablesListedInKeyOrder() {
  // Added out of order, so the list below can only be right if it follows the keys and not the
  // insertion.
  for (const char* name : {"A_", "AB", "A", "A1"})
    AddTextEntry(*store_, ProjectKey(kVarPrefix, name));
  MainForm->FillVariableList();
  // Names compare by character code, with a prefix before its longer forms: "A" is first, then '1'
  // (0x31), 'B' (0x42) and '_' (0x5F) decide the rest. A language-aware sort could place "A_"
  // elsewhere.
  QCOMPARE(Items(*MainForm->ListBox1), (QStringList{"A", "A1", "AB", "A_"}));
  QCOMPARE(MainForm->ListMode, uint8_t{lmVariables});
}

void ProjectListsTest::pagesListedInKeyOrderFromBuilderKeysOnly() {
  AddPage(*store_, "MYPAGE");
  AddPage(*store_, "MY PAGE");
  AddPage(*store_, "   ");
  // An Editor and a file-name entry without the page's Builder entry list no page.
  AddTextEntry(*store_, ProjectKey(kEditorPrefix, "ORPHAN"));
  AddTextEntry(*store_, ProjectKey(kFileNamePrefix, "ORPHAN"));
  AddTextEntry(*store_, ProjectKey(kVarPrefix, "V"));
  MainForm->FillPageList();
  // A blank (0x20) sorts before letters, so three blanks come first, and "MY PAGE" precedes
  // "MYPAGE" because the blank is compared with 'P' (0x50). A name of blanks only is kept
  // untrimmed.
  QCOMPARE(Items(*MainForm->ComboBox1), (QStringList{"   ", "MY PAGE", "MYPAGE"}));
  QCOMPARE(MainForm->ListMode, uint8_t{lmPages});
  // The orphans are kept and saved again.
  const std::string saved = SavedBytes();
  // The key is spelled out instead of built with ProjectKey, so the prefix constant itself is
  // checked too. Its two separators are the most that the save range takes.
  QVERIFY(saved.find("Page~M3~ORPHAN") != std::string::npos);
  QVERIFY(saved.find("Page~FNE1~ORPHAN") != std::string::npos);
}

void ProjectListsTest::refillEmptiesBoxesAndSelectsNothing() {
  TMainForm& f = *MainForm;
  AddTextEntry(*store_, ProjectKey(kVarPrefix, "V"));
  AddPage(*store_, "P");
  f.FillVariableList();
  f.FillPageList();
  f.ListBox1->SetItemIndex(0);
  f.ComboBox1->SetItemIndex(0);
  f.UpdateVariableControls();
  f.UpdatePageControls();
  // The boxes get text after the selection's controls are updated, so that the refills below have
  // something to empty.
  f.Memo1->SetText("v");
  f.Memo2->SetText("b");
  f.Memo3->SetText("e");
  f.FilenameEdit1->SetText("f");

  // Each refill answers for its own controls: this one for the variable's text box, FillPageList
  // for the page's two text boxes and its file name.
  f.FillVariableList();
  QCOMPARE(f.ListBox1->ItemIndex(), -1);
  QVERIFY(f.Memo1->Text().empty());
  f.FillPageList();
  QCOMPARE(f.ComboBox1->ItemIndex(), -1);
  QVERIFY(f.Memo2->Text().empty() && f.Memo3->Text().empty() && f.FilenameEdit1->Text().empty());
  f.UpdateVariableControls();
  f.UpdatePageControls();
}

void ProjectListsTest::textsRoundTripByteForByte_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::newRow("empty") << QByteArray();
  QTest::newRow("line breaks") << QByteArray("a\r\nb\nc\rd\r\n");
  QTest::newRow("tabs") << QByteArray("\tx\t\ty");
  // These bytes are not valid UTF-8, so a detour through a decoded string would alter them. The
  // next row needs its explicit length, since the literal would otherwise be cut at the zero byte.
  QTest::newRow("bytes 128-255") << QByteArray("\x80\xA9\xC3\xFF\xE9t\xE9", 7);
  QTest::newRow("character 0") << QByteArray("a\0b", 3);
}

void ProjectListsTest::textsRoundTripByteForByte() {
  QFETCH(QByteArray, text);
  const std::string text_bytes = text.toStdString();
  AddTextEntry(*store_, "Var~T", CellText(text_bytes));
  AddTextEntry(*store_, "DE1", CellText(text_bytes));
  const QString path = dir_.filePath("texts.cvw");
  QFile::remove(path);
  SetSaveRange(*store_);
  MainForm->ListMode = lmNone;
  store_->SaveToFile(path.toStdString(), kProjectFormat);
  // Without this the comparison could be met by the cells added above instead of by those read
  // from the file.
  store_->Clear();
  store_->LoadFromFile(path.toStdString(), kProjectFormat);
  for (const char* key : {"Var~T", "DE1"}) {
    const TextCell* cell = FindTextCell(*store_, key);
    QVERIFY(cell != nullptr);
    QCOMPARE(*cell, text_bytes);
  }
}

// A key of three separators, or an entry of another Structure, can only come from a file
// written elsewhere: it stays in the store, is neither listed nor saved (deep key), and has
// no text cell to free or write (foreign Structure).
void ProjectListsTest::deepKeysAndForeignStructuresStayButAreNotSaved() {
  AddTextEntry(*store_, "Page~M2~X~Y");
  AddTextEntry(*store_, ProjectKey(kVarPrefix, "V"));
  // The store is handed a bare pointer, so the target is static and outlives the entry.
  static int foreign = 0;
  store_->Add("Var~W", 7, &foreign);
  MainForm->FillVariableList();
  MainForm->FillPageList();
  // "W" is listed although it has no text cell: listing goes by the key, not by the Structure.
  QCOMPARE(Items(*MainForm->ListBox1), (QStringList{"V", "W"}));
  QCOMPARE(MainForm->ComboBox1->ItemCount(), 0);
  const std::string saved = SavedBytes();
  QVERIFY(saved.find("Page~M2~X~Y") == std::string::npos);
  // The foreign entry is written as key and Structure, without a text.
  QVERIFY(saved.find(std::string("Var~W\x07\x00\x00\x00", 9)) != std::string::npos);
  // The total is 4 + 17 + 13 = 34 bytes: the format, "Var~V" with an empty text, and "Var~W",
  // which is four bytes shorter because no text part follows its Structure. Any trace of the deep
  // key would make the file longer.
  QVERIFY(saved.size() == 4 + (4 + 5 + 4 + 4) + (4 + 5 + 4));
  int32_t structure = 0;
  void* properties = nullptr;
  QVERIFY(store_->Find("Page~M2~X~Y", structure, properties));
  store_->Delete("Var~W");  // disposes nothing: the handler frees Structure 1 cells only
}

void ProjectListsTest::loadDirectory_data() {
  QTest::addColumn<int>("structure");  // 0: no "DE1" entry
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("shown");
  QTest::newRow("missing") << 0 << ""
                           << "";
  QTest::newRow("empty") << 1 << ""
                         << "";
  QTest::newRow("text") << 1 << "/srv/out"
                        << "/srv/out";
  QTest::newRow("no text cell") << 7 << ""
                                << "";
}

void ProjectListsTest::loadDirectory() {
  QFETCH(int, structure);
  QFETCH(QString, text);
  QFETCH(QString, shown);
  // A leftover text shows that LoadDirectory empties the box when there is no entry or no text
  // cell, instead of leaving it alone.
  MainForm->DirectoryEdit1->SetText("before");
  static int foreign = 0;
  if (structure == 1) AddTextEntry(*store_, "DE1", CellText(text.toStdString()));
  if (structure > 1) store_->Add("DE1", structure, &foreign);
  MainForm->LoadDirectory();
  QCOMPARE(QString::fromStdString(MainForm->DirectoryEdit1->Text()), shown);
  if (structure > 1) store_->Delete("DE1");
}

void ProjectListsTest::filterIgnoresOtherModes() {
  AddTextEntry(*store_, ProjectKey(kVarPrefix, "V"));
  MainForm->FillVariableList();
  for (uint8_t mode : {uint8_t{lmNone}, uint8_t{99}}) {
    // The range covers "V", so ForEach does reach a key; in variables mode that would list it a
    // second time. Both modes must leave the single item and the mode value untouched.
    store_->SetRange(kVarPrefix, 0, 0);
    MainForm->ListMode = mode;
    store_->ForEach();
    QCOMPARE(Items(*MainForm->ListBox1), QStringList{"V"});
    QCOMPARE(MainForm->ListMode, mode);
  }
  MainForm->ComboBox1->ClearItems();
}

// The window's forwarders to the key and path rules, whose tables are the core's.
void ProjectListsTest::keyNameAndFilePath() {
  QCOMPARE(MainForm->ExtractKeyName("Page~M2~MY PAGE"), std::string("MY PAGE"));
  // The file name comes first and the directory second, the reverse of their order in the result;
  // the separator between them is supplied.
  QCOMPARE(MainForm->MakeFilePath("index.htm", "/srv/out"), std::string("/srv/out/index.htm"));
}

QTEST_MAIN(ProjectListsTest)
#include "forms_project_lists_test.moc"
