// Project file commands in the main window: Save with its backup, Save As through its dialog,
// New and Open, the "Save Project?" question's three answers for New, Open and closing, the
// command line, failed saves, a dropped project's pending edits, a file cut short, and the files
// that open and those that are refused.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QLineEdit>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <memory>
#include <unistd.h>

#include "directory_edit.h"
#include "filename_edit.h"
#include "menu_item.h"
#include "rich_edit.h"
#include "workbench_modal.h"

using namespace workbench_test;

namespace {

QByteArray ReadAll(const QString& Path) {
  QFile File(Path);
  if (!File.open(QIODevice::ReadOnly)) return "<missing>";
  return File.readAll();
}

void WriteAll(const QString& Path, const QByteArray& Bytes) {
  QFile File(Path);
  QVERIFY(File.open(QIODevice::WriteOnly));
  File.write(Bytes);
}

// The 38 bytes of a project whose "DE1" is empty and which holds the variable A = "hi".
const QByteArray kExampleFile("\x01\x00\x00\x00"
                              "\x03\x00\x00\x00" "DE1" "\x01\x00\x00\x00" "\x00\x00\x00\x00"
                              "\x05\x00\x00\x00" "Var~A" "\x01\x00\x00\x00"
                              "\x02\x00\x00\x00" "hi",
                              38);

// A project file holding variable Name = Text and the general directory Dir.
QByteArray ProjectBytes(const QByteArray& Name, const QByteArray& Text, const QByteArray& Dir) {
  auto Int = [](int32_t V) {
    return QByteArray(reinterpret_cast<const char*>(&V), 4);  // little-endian machine
  };
  auto Record = [&](const QByteArray& Key, const QByteArray& Value) {
    return Int(Key.size()) + Key + Int(1) + Int(Value.size()) + Value;
  };
  return Int(1) + Record("DE1", Dir) + Record("Var~" + Name, Text);
}

QString Caption() { return MainForm->windowTitle(); }

}  // namespace

class FileCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ShowForms(); }
  void cleanupTestCase() { DestroyForms(); }
  void init();
  void cleanup() { SetCommandLine({"corvane"}); }

  void saveWritesTheFileAndKeepsABackup();
  void saveAddsTheExtension();
  void saveWritesThroughLinks();
  void saveOfUnnamedRunsSaveAs();
  void saveAsDialog_data();
  void saveAsDialog();
  void dialogSettings();
  void failedSaveKeepsModified_data();
  void failedSaveKeepsModified();
  void failedSaveOnCloseKeepsTheWindowOpen();
  void question_data();
  void question();
  void questionYesWithSaveAsCancelled_data();
  void questionYesWithSaveAsCancelled();
  void openDialogCancelledAsksNothing();
  void openLoadsAndSelectsFirstEntries();
  void openMissingFileGivesEmptyNamedProject();
  void droppedProjectsPendingEditsStayBehind_data();
  void droppedProjectsPendingEditsStayBehind();
  void commandLine_data();
  void commandLine();
  void cutShortFileLosesItsName();
  void commandLineFailureShowsOverTheWindow();
  void loadCases_data();
  void loadCases();
  void newDisablesTheSelectionCommands();
  void exitClosesThroughTheQuery();

 private:
  QString Path(const QString& Name) const { return FDir->filePath(Name); }
  // A named, saved project at cur.cvw holding variable V = "v" and a page P, not modified.
  void MakeSavedProject();

  std::unique_ptr<QTemporaryDir> FDir;
};

void FileCommandsTest::init() {
  FDir = std::make_unique<QTemporaryDir>();
  QVERIFY(FDir->isValid());
  ResetProject();
}

void FileCommandsTest::MakeSavedProject() {
  PutVariable("V", "v");
  PutPage("P", "b", "e", "p.htm");
  ShowStore();
  ProjectFileName = Path("cur.cvw").toStdString();
  MainForm->UpdateCaption();
  Modified = true;
  MainForm->Save1Click(nullptr);
  QVERIFY(!Modified);
  QVERIFY(QFile::exists(Path("cur.cvw")));
}

void FileCommandsTest::saveWritesTheFileAndKeepsABackup() {
  TMainForm& F = *MainForm;
  PutVariable("A", "hi");
  AddTextEntry(*F.DList1, kDirectoryKey, "");
  ShowStore();
  ProjectFileName = Path("p.cvw").toStdString();
  F.UpdateCaption();
  Modified = true;
  F.Save1Click(nullptr);
  QVERIFY(!Modified);
  QCOMPARE(ReadAll(Path("p.cvw")), kExampleFile);
  QVERIFY(!QFile::exists(Path("Backup of p.cvw")));

  // Each further save moves the file before it to the backup, replacing an older backup.
  for (const char* Text : {"second", "third"}) {
    const QByteArray Before = ReadAll(Path("p.cvw"));
    F.Memo1->SetText(Text);
    F.Save1Click(nullptr);
    QCOMPARE(ReadAll(Path("Backup of p.cvw")), Before);
    QVERIFY(ReadAll(Path("p.cvw")).endsWith(Text));
  }
  QCOMPARE(Caption(), QStringLiteral("Corvane - p"));
  QCOMPARE(F.ListMode, uint8_t{lmNone});
}

// A project named without an extension (opened from the command line, such a file existing)
// is saved under that name with ".cvw"; the file it came from stays; the caption is not
// refreshed.
void FileCommandsTest::saveAddsTheExtension() {
  WriteAll(Path("atlas"), ProjectBytes("A", "1", ""));
  SetCommandLine({"corvane", Path("atlas").toStdString()});
  MainForm->FormShow(nullptr);
  QCOMPARE(QString::fromStdString(ProjectFileName), Path("atlas"));
  QCOMPARE(Caption(), QStringLiteral("Corvane - atlas"));
  Modified = true;
  MainForm->Save1Click(nullptr);
  QCOMPARE(QString::fromStdString(ProjectFileName), Path("atlas.cvw"));
  QCOMPARE(ReadAll(Path("atlas.cvw")), ProjectBytes("A", "1", ""));
  QCOMPARE(ReadAll(Path("atlas")), ProjectBytes("A", "1", ""));
  QVERIFY(!QFile::exists(Path("Backup of atlas")));
  QCOMPARE(Caption(), QStringLiteral("Corvane - atlas"));
}

// Save on a linked project writes the file the link leads to, keeps the link and puts the
// backup beside that file; on a project with a second hard link it writes into the file, so
// both names show the saved project and the backup is a copy of its own.
void FileCommandsTest::saveWritesThroughLinks() {
  TMainForm& F = *MainForm;
  QVERIFY(QDir().mkpath(Path("real")));
  WriteAll(Path("real/p.cvw"), "old p");
  QVERIFY(QFile::link("real/p.cvw", Path("link.cvw")));
  WriteAll(Path("h.cvw"), "old h");
  QVERIFY(::link(Path("h.cvw").toLocal8Bit().constData(), Path("h2.cvw").toLocal8Bit().constData()) == 0);
  PutVariable("A", "hi");
  AddTextEntry(*F.DList1, kDirectoryKey, "");
  ShowStore();
  for (const char* Name : {"link.cvw", "h.cvw"}) {
    ProjectFileName = Path(Name).toStdString();
    Modified = true;
    F.Save1Click(nullptr);
    QVERIFY(!Modified);
  }
  QVERIFY(QFileInfo(Path("link.cvw")).isSymLink());
  QCOMPARE(ReadAll(Path("real/p.cvw")), kExampleFile);
  QCOMPARE(ReadAll(Path("real/Backup of p.cvw")), QByteArray("old p"));
  QCOMPARE(ReadAll(Path("h.cvw")), kExampleFile);
  QCOMPARE(ReadAll(Path("h2.cvw")), kExampleFile);
  QCOMPARE(ReadAll(Path("Backup of h.cvw")), QByteArray("old h"));
  QCOMPARE(QDir(FDir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 4);
}

// Cancelling its dialog writes nothing and keeps the project unnamed and modified, with the
// pending edits committed.
void FileCommandsTest::saveOfUnnamedRunsSaveAs() {
  TMainForm& F = *MainForm;
  PutVariable("V", "v");
  ShowStore();
  F.Memo1->SetText("typed");
  QVERIFY(Modified);
  QString Title;
  TModalScript Script;
  Script.Then(Choose("", &Title));
  F.Save1Click(nullptr);
  QCOMPARE(Script.Pending(), 0);
  QCOMPARE(Title, QStringLiteral("Save Project As"));
  QVERIFY(ProjectFileName.empty());
  QVERIFY(Modified);
  QCOMPARE(Stored(kVarPrefix, "V"), std::string("typed"));
  QCOMPARE(QDir(FDir->path()).entryList(QDir::Files), QStringList());
  QCOMPARE(Caption(), QStringLiteral("Corvane - (NONAME)"));
}

void FileCommandsTest::saveAsDialog_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("saved");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<bool>("existing");  // a file of the saved name exists already
  QTest::newRow("without extension") << "plan" << "plan.cvw" << "plan" << false;
  QTest::newRow("with .cvw") << "plan.cvw" << "plan.cvw" << "plan" << false;
  QTest::newRow("other extension") << "notes.txt" << "notes.txt" << "notes" << false;
  QTest::newRow("longer name exists") << "plan" << "plan.cvw" << "plan" << true;
  QTest::newRow("two dots") << "my.plan.cvw" << "my.plan.cvw" << "my.plan" << false;
}

// The name chosen becomes the project's, with ".cvw" when it has no extension; an existing
// file of the longer name is replaced without the overwrite question and kept as the backup.
void FileCommandsTest::saveAsDialog() {
  QFETCH(QString, typed);
  QFETCH(QString, saved);
  QFETCH(QString, caption);
  QFETCH(bool, existing);
  PutVariable("A", "hi");
  AddTextEntry(*MainForm->DList1, kDirectoryKey, "");
  ShowStore();
  if (existing) WriteAll(Path(saved), "old");
  Modified = true;
  TModalScript Script;
  Script.Then(Choose(Path(typed)));
  MainForm->SaveAs1Click(nullptr);
  QCOMPARE(Script.Pending(), 0);
  QCOMPARE(QString::fromStdString(ProjectFileName), Path(saved));
  QCOMPARE(ReadAll(Path(saved)), kExampleFile);
  QCOMPARE(ReadAll(Path("Backup of " + saved)), existing ? QByteArray("old") : "<missing>");
  QCOMPARE(Caption(), "Corvane - " + caption);
  QVERIFY(!Modified);
}

// What a file dialog showed when it came up: title, filter labels with the selected one marked
// "*", open or save, whether the chosen file must exist, the overwrite question, the name.
QString DialogSettings(QWidget* Modal) {
  auto* Dialog = qobject_cast<QFileDialog*>(Modal);
  if (Dialog == nullptr) return "<no file dialog>";
  QStringList Labels;
  for (const QString& Filter : Dialog->nameFilters()) {
    // The platform's filter is "label (masks)"; the dialog shows and reports the label.
    const QString Label = Filter.left(Filter.lastIndexOf(QStringLiteral(" (")));
    Labels << (Label == Dialog->selectedNameFilter() ? "*" + Label : Label);
  }
  const auto* Name = Dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  const bool Asks = !Dialog->testOption(QFileDialog::DontConfirmOverwrite);
  return QStringList{Dialog->windowTitle(), Labels.join(u';'),
                     Dialog->acceptMode() == QFileDialog::AcceptSave ? "save" : "open",
                     Dialog->fileMode() == QFileDialog::AnyFile ? "any file" : "existing file",
                     Asks ? "overwrite question" : "no overwrite question",
                     Dialog->defaultSuffix(), Name != nullptr ? Name->text() : "<no name box>"}
      .join(u'|');
}

// The two dialogs' settings; the Save dialog starts with the name it last returned, the Open
// dialog with none.
void FileCommandsTest::dialogSettings() {
  TMainForm& F = *MainForm;
  const QString Save =
      "Save Project As|*Corvane Project (*.cvw)|save|any file|overwrite question||";
  const QString Open = "Open Project|*Corvane Project (*.cvw);All Files (*.*)|open|any file|"
                       "no overwrite question||";
  QStringList Seen;
  auto Record = [&Seen](const QString& Path) {
    return [&Seen, Path](QWidget* Modal) {
      Seen << DialogSettings(Modal);
      Choose(Path)(Modal);
    };
  };
  TModalScript Script;
  Script.Then(Choose(Path("plan"))).Then(Record(""));
  F.SaveAs1Click(nullptr);
  F.SaveAs1Click(nullptr);
  Script.Then(Record(Path("plan.cvw"))).Then(Record(""));
  F.Open1Click(nullptr);
  F.Open1Click(nullptr);
  QCOMPARE(Script.Pending(), 0);
  QCOMPARE(Seen, (QStringList{Save + "plan", Open, Open}));
  QCOMPARE(QString::fromStdString(ProjectFileName), Path("plan.cvw"));
}

void FileCommandsTest::failedSaveKeepsModified_data() {
  QTest::addColumn<bool>("saveAs");
  QTest::newRow("Save") << false;
  QTest::newRow("Save As") << true;
}

// The folder cannot hold the file (its "folder" is a file): an error box names the file and the
// reason, the project stays modified, nothing is written.
void FileCommandsTest::failedSaveKeepsModified() {
  QFETCH(bool, saveAs);
  WriteAll(Path("blocker"), "x");
  const QString Target = Path("blocker") + "/p.cvw";
  PutVariable("V", "v");
  ShowStore();
  Modified = true;
  TBoxSeen Seen;
  TModalScript Script;
  if (saveAs) {
    Script.Then([Target](QWidget* Modal) {
      // The dialog cannot browse into a file: its chosen name is taken as typed.
      auto* Dialog = qobject_cast<QFileDialog*>(Modal);
      QVERIFY(Dialog != nullptr);
      Dialog->selectFile(Target);
      static_cast<QDialog*>(Dialog)->accept();
    });
  } else {
    ProjectFileName = Target.toStdString();
  }
  Script.Then(Answer("OK", &Seen));
  if (saveAs) {
    MainForm->SaveAs1Click(nullptr);
  } else {
    MainForm->Save1Click(nullptr);
  }
  if (Script.Pending() == 1) QSKIP("the save dialog refused the name");
  QCOMPARE(Script.Pending(), 0);
  QCOMPARE(Seen.Caption, QStringLiteral("Error"));
  QCOMPARE(Seen.Text, "Cannot create file " + Target + ": Not a directory");
  QVERIFY(Modified);
  QCOMPARE(ReadAll(Path("blocker")), QByteArray("x"));
}

// Closing after a failed save asks again; Yes with a save that fails again keeps the window
// open; No lets it close.
void FileCommandsTest::failedSaveOnCloseKeepsTheWindowOpen() {
  WriteAll(Path("blocker"), "x");
  ProjectFileName = (Path("blocker") + "/p.cvw").toStdString();
  Modified = true;
  for (int Round = 0; Round < 2; ++Round) {
    TBoxSeen Question;
    TBoxSeen Error;
    TModalScript Script;
    Script.Then(Answer("Yes", &Question)).Then(Answer("OK", &Error));
    bool CanClose = true;
    MainForm->FormCloseQuery(nullptr, CanClose);
    QCOMPARE(Script.Pending(), 0);
    QCOMPARE(Question.Text, QStringLiteral("Save Project?"));
    QCOMPARE(Error.Caption, QStringLiteral("Error"));
    QVERIFY(!CanClose);
    QVERIFY(Modified);
  }
  TModalScript Script;
  Script.Then(Answer("No"));
  bool CanClose = false;
  MainForm->FormCloseQuery(nullptr, CanClose);
  QVERIFY(CanClose);
  QVERIFY(!Modified);
}

void FileCommandsTest::question_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<QString>("answer");
  QTest::addColumn<bool>("goesOn");
  QTest::addColumn<bool>("saved");
  for (const char* Command : {"New", "Open", "close"}) {
    QTest::newRow(qPrintable(QString("%1, Yes").arg(Command))) << Command << "Yes" << true << true;
    QTest::newRow(qPrintable(QString("%1, No").arg(Command))) << Command << "No" << true << false;
    QTest::newRow(qPrintable(QString("%1, Cancel").arg(Command)))
        << Command << "Cancel" << false << false;
    QTest::newRow(qPrintable(QString("%1, Esc").arg(Command)))
        << Command << "Esc" << false << false;
  }
}

// A modified, named project: Yes saves it (pending edits included) and the command goes on;
// No drops the changes; Cancel and Esc change nothing.
void FileCommandsTest::question() {
  QFETCH(QString, command);
  QFETCH(QString, answer);
  QFETCH(bool, goesOn);
  QFETCH(bool, saved);
  TMainForm& F = *MainForm;
  MakeSavedProject();
  WriteAll(Path("other.cvw"), ProjectBytes("O", "o", "/o"));
  F.PageControl1->SetActivePage(F.TabSheet1);
  F.Memo1->setFocus();
  QTest::keyClicks(F.Memo1, "edited ");
  QVERIFY(Modified);

  TBoxSeen Seen;
  TModalScript Script;
  if (command == "Open") Script.Then(Choose(Path("other.cvw")));
  Script.Then(Answer(answer, &Seen));
  bool CanClose = false;
  if (command == "New") {
    F.New1Click(nullptr);
  } else if (command == "Open") {
    F.Open1Click(nullptr);
  } else {
    F.FormCloseQuery(nullptr, CanClose);
  }
  QCOMPARE(Script.Pending(), 0);
  QCOMPARE(Seen.Caption, QStringLiteral("Confirm"));
  QCOMPARE(Seen.Text, QStringLiteral("Save Project?"));
  QCOMPARE(Seen.Buttons, (QStringList{"Yes", "No", "Cancel"}));
  QCOMPARE(Seen.DefaultButton, QStringLiteral("Yes"));

  QCOMPARE(ReadAll(Path("cur.cvw")).contains("edited v"), saved);
  QCOMPARE(Modified, !goesOn);
  if (command == "New") {
    QCOMPARE(Caption(), goesOn ? QString("Corvane - (NONAME)") : QString("Corvane - cur"));
    QCOMPARE(F.ListBox1->ItemCount(), goesOn ? 0 : 1);
  } else if (command == "Open") {
    QCOMPARE(Caption(), goesOn ? QString("Corvane - other") : QString("Corvane - cur"));
    QCOMPARE(Items(*F.ListBox1), QStringList{goesOn ? "O" : "V"});
  } else {
    QCOMPARE(CanClose, goesOn);
  }
  if (!goesOn) QCOMPARE(F.Memo1->Text(), std::string("edited v"));
}

void FileCommandsTest::questionYesWithSaveAsCancelled_data() {
  QTest::addColumn<QString>("command");
  QTest::newRow("New") << "New";
  QTest::newRow("Open") << "Open";
  QTest::newRow("close") << "close";
}

// Yes for a project without a name runs Save As; cancelling it ends the command.
void FileCommandsTest::questionYesWithSaveAsCancelled() {
  QFETCH(QString, command);
  TMainForm& F = *MainForm;
  PutVariable("V", "v");
  ShowStore();
  Modified = true;
  WriteAll(Path("other.cvw"), ProjectBytes("O", "o", ""));
  TModalScript Script;
  if (command == "Open") Script.Then(Choose(Path("other.cvw")));
  Script.Then(Answer("Yes")).Then(Choose(""));
  bool CanClose = true;
  if (command == "New") {
    F.New1Click(nullptr);
  } else if (command == "Open") {
    F.Open1Click(nullptr);
  } else {
    F.FormCloseQuery(nullptr, CanClose);
  }
  QCOMPARE(Script.Pending(), 0);
  QVERIFY(Modified);
  if (command == "close") QVERIFY(!CanClose);
  QCOMPARE(Items(*F.ListBox1), QStringList{"V"});
  QCOMPARE(Caption(), QStringLiteral("Corvane - (NONAME)"));
}

void FileCommandsTest::openDialogCancelledAsksNothing() {
  MakeSavedProject();
  Modified = true;
  TModalScript Script;
  Script.Then(Choose(""));
  MainForm->Open1Click(nullptr);  // a question would find no step and never be answered
  QCOMPARE(Script.Pending(), 0);
  QVERIFY(Modified);
  QCOMPARE(Caption(), QStringLiteral("Corvane - cur"));
  QCOMPARE(Items(*MainForm->ListBox1), QStringList{"V"});
}

// Opening fills the lists, selects and loads the first variable and page, shows the general
// directory and leaves the project unmodified; a project that is not modified asks nothing.
void FileCommandsTest::openLoadsAndSelectsFirstEntries() {
  TMainForm& F = *MainForm;
  PutVariable("B", "b-text");
  PutVariable("A", "a-text");
  PutPage("Q", "q-b", "q-e", "q.htm");
  PutPage("P", "p-b", "p-e", "p.htm");
  AddTextEntry(*F.DList1, kDirectoryKey, "/out");
  ProjectFileName = Path("two.cvw").toStdString();
  F.Save1Click(nullptr);
  ResetProject();

  TModalScript Script;
  Script.Then(Choose(Path("two.cvw")));
  F.Open1Click(nullptr);
  QCOMPARE(Script.Pending(), 0);
  QCOMPARE(Items(*F.ListBox1), (QStringList{"A", "B"}));
  QCOMPARE(Items(*F.ComboBox1), (QStringList{"P", "Q"}));
  QCOMPARE(F.ListBox1->ItemIndex(), 0);
  QCOMPARE(F.ComboBox1->ItemIndex(), 0);
  QCOMPARE(F.Memo1->Text(), std::string("a-text"));
  QCOMPARE(F.Memo2->Text(), std::string("p-b"));
  QCOMPARE(F.Memo3->Text(), std::string("p-e"));
  QCOMPARE(F.FilenameEdit1->Text(), std::string("p.htm"));
  QCOMPARE(F.DirectoryEdit1->Text(), std::string("/out"));
  QVERIFY(F.Memo1->Enabled() && F.Memo2->Enabled() && F.RemoveVar1->isEnabled());
  QCOMPARE(Caption(), QStringLiteral("Corvane - two"));
  QVERIFY(!Modified);
  QVERIFY(ClosesWithoutQuestion());
}

void FileCommandsTest::openMissingFileGivesEmptyNamedProject() {
  TMainForm& F = *MainForm;
  TModalScript Script;
  Script.Then(Choose(Path("fresh.cvw")));
  F.Open1Click(nullptr);
  QCOMPARE(Script.Pending(), 0);
  QCOMPARE(QString::fromStdString(ProjectFileName), Path("fresh.cvw"));
  QCOMPARE(Caption(), QStringLiteral("Corvane - fresh"));
  QCOMPARE(F.ListBox1->ItemCount() + F.ComboBox1->ItemCount(), 0);
  QVERIFY(!Modified);
  Modified = true;
  F.Save1Click(nullptr);
  QCOMPARE(ReadAll(Path("fresh.cvw")).left(4), QByteArray("\x01\x00\x00\x00", 4));
}

void FileCommandsTest::droppedProjectsPendingEditsStayBehind_data() {
  QTest::addColumn<QString>("command");
  QTest::newRow("New, answered No") << "New";
  QTest::newRow("Open, answered No") << "Open";
}

// A directory edit still pending when the project is dropped never reaches the next project,
// although refilling the page list commits on the way.
void FileCommandsTest::droppedProjectsPendingEditsStayBehind() {
  QFETCH(QString, command);
  TMainForm& F = *MainForm;
  MakeSavedProject();  // page P shows its file name, so the refill changes the file-name box
  WriteAll(Path("other.cvw"), ProjectBytes("O", "o", "/other-dir"));
  F.DirectoryEdit1->setFocus();
  QTest::keyClicks(F.DirectoryEdit1, "/dropped");
  QVERIFY(F.DirectoryChanged);
  TModalScript Script;
  if (command == "Open") Script.Then(Choose(Path("other.cvw")));
  Script.Then(Answer("No"));
  if (command == "New") {
    F.New1Click(nullptr);
  } else {
    F.Open1Click(nullptr);
  }
  QCOMPARE(Script.Pending(), 0);
  const std::string Expected = command == "New" ? "" : "/other-dir";
  QCOMPARE(F.DirectoryEdit1->Text(), Expected);
  F.CheckChange();
  QCOMPARE(Stored(kDirectoryKey), command == "New" ? std::string("") : Expected);
  QVERIFY(!ReadAll(Path("cur.cvw")).contains("/dropped"));
}

void FileCommandsTest::commandLine_data() {
  QTest::addColumn<QString>("param");
  QTest::addColumn<QStringList>("files");  // files that exist
  QTest::addColumn<QString>("opened");     // the project's name afterwards
  QTest::addColumn<QString>("variable");   // its variable, "" for an empty project
  QTest::newRow("with extension") << "notes.txt" << QStringList{"notes.txt", "notes.txt.cvw"}
                                  << "notes.txt" << "NOTES.TXT";
  QTest::newRow("without extension, file exists") << "atlas" << QStringList{"atlas", "atlas.cvw"}
                                                  << "atlas" << "ATLAS";
  QTest::newRow("without extension, .cvw exists") << "atlas" << QStringList{"atlas.cvw"}
                                                  << "atlas.cvw" << "ATLAS.CVW";
  QTest::newRow("neither exists") << "atlas" << QStringList{} << "atlas.cvw" << "";
  QTest::newRow("a folder of that name") << "atlas" << QStringList{"atlas/", "atlas.cvw"}
                                         << "atlas.cvw" << "ATLAS.CVW";
  QTest::newRow("missing with extension") << "gone.cvw" << QStringList{} << "gone.cvw" << "";
}

// The first parameter names the project; the project opened starts unmodified, also when
// loading its general directory changed the directory box; closing at once asks nothing.
void FileCommandsTest::commandLine() {
  QFETCH(QString, param);
  QFETCH(QStringList, files);
  QFETCH(QString, opened);
  QFETCH(QString, variable);
  for (const QString& File : files) {
    if (File.endsWith('/')) {
      QVERIFY(QDir(FDir->path()).mkdir(File.chopped(1)));
      continue;
    }
    // Each file holds a variable named after the file (dots are fine in a stored key).
    WriteAll(Path(File), ProjectBytes(File.toUpper().toUtf8(), "x", "/general"));
  }
  SetCommandLine({"corvane", Path(param).toStdString(), Path("ignored.cvw").toStdString()});
  MainForm->FormShow(nullptr);
  QCOMPARE(QString::fromStdString(ProjectFileName), Path(opened));
  QCOMPARE(Caption(), "Corvane - " + QFileInfo(opened).completeBaseName());
  QCOMPARE(Items(*MainForm->ListBox1), variable.isEmpty() ? QStringList() : QStringList{variable});
  QCOMPARE(MainForm->DirectoryEdit1->Text(), std::string(variable.isEmpty() ? "" : "/general"));
  QVERIFY(!Modified);
  QVERIFY(ClosesWithoutQuestion());
}

// A file cut short keeps the entries before the cut, as a project without a name that is
// marked modified; the failure is reported, and Save asks for a new name instead of replacing
// the file.
void FileCommandsTest::cutShortFileLosesItsName() {
  TMainForm& F = *MainForm;
  MakeSavedProject();
  PutVariable("W", "w-text");
  F.Save1Click(nullptr);
  QByteArray Bytes = ReadAll(Path("cur.cvw"));
  Bytes.chop(1);  // the last record, "Var~W", loses its last byte
  WriteAll(Path("cur.cvw"), Bytes);
  ResetProject();

  bool Thrown = false;
  try {
    F.OpenProject(Path("cur.cvw").toStdString());
  } catch (const std::exception& E) {
    Thrown = QString(E.what()).contains(Path("cur.cvw"));
  }
  QVERIFY(Thrown);
  QCOMPARE(Items(*F.ListBox1), QStringList{"V"});
  QCOMPARE(Items(*F.ComboBox1), QStringList{"P"});
  QVERIFY(ProjectFileName.empty());
  QCOMPARE(Caption(), QStringLiteral("Corvane - (NONAME)"));
  QVERIFY(Modified);

  TModalScript Script;
  Script.Then(Choose(""));
  F.Save1Click(nullptr);
  QCOMPARE(Script.Pending(), 0);
  QCOMPARE(ReadAll(Path("cur.cvw")), Bytes);

  // From the command line the same: the project stays modified, so closing asks.
  ResetProject();
  SetCommandLine({"corvane", Path("cur.cvw").toStdString()});
  QVERIFY_THROWS_EXCEPTION(std::exception, F.FormShow(nullptr));
  QVERIFY(Modified);
  QVERIFY(!ClosesWithoutQuestion());
}

// A project on the command line that fails to load reports it over the main window, which is on
// the screen by then; the window is ready for work afterwards.
void FileCommandsTest::commandLineFailureShowsOverTheWindow() {
  QByteArray Bytes = ProjectBytes("A", "hi", "/general");
  Bytes.chop(1);
  WriteAll(Path("cut.cvw"), Bytes);
  DestroyForms();
  SetCommandLine({"corvane", Path("cut.cvw").toStdString()});
  CreateForms();
  bool WindowShown = false;
  TBoxSeen Seen;
  TModalScript Script;
  Script.Then([&](QWidget* Modal) {
    WindowShown = MainForm->windowHandle() != nullptr && MainForm->windowHandle()->isVisible();
    Answer("OK", &Seen)(Modal);
  });
  MainForm->show();
  QVERIFY(AllAnswered(Script));
  QCOMPARE(Seen.Caption, QStringLiteral("Error"));
  QVERIFY(WindowShown);
  QVERIFY(MainForm->isVisible());
  DestroyForms();
  ShowForms();
}

void FileCommandsTest::loadCases_data() {
  QTest::addColumn<QString>("via");     // "Open" or "command line"
  QTest::addColumn<QString>("kind");    // what stands under the name
  QTest::addColumn<QString>("reason");  // the error's reason, "" when the file opens
  const QStringList Kinds{"0 bytes after the last record", "1 byte after the last record",
                          "2 bytes after the last record", "3 bytes after the last record",
                          "folder", "FIFO", "/dev/zero", "symlink loop", "dangling link",
                          "newer format", "no read right", "name too long"};
  const QStringList Reasons{"", "", "", "", "it is a folder", "it is a pipe", "it is a device",
                            "too many levels of symbolic links",
                            "it is a symbolic link to a file that does not exist",
                            "it has the format number 2", "permission denied",
                            "file name too long"};
  for (const QString Via : {"Open", "command line"}) {
    for (int I = 0; I < Kinds.size(); ++I) {
      // The Open dialog goes into a folder and does not return a name too long.
      if (Via == "Open" && (Kinds[I] == "folder" || Kinds[I] == "name too long")) continue;
      QTest::newRow(qPrintable(QString("%1, %2").arg(Via, Kinds[I])))
          << Via << Kinds[I] << Reasons[I];
    }
  }
}

// A valid file (one to three bytes after its last record included) opens under its name,
// unmodified, without a message. Anything else that stands under the name is not loaded: an
// error says why, and the project is empty and without a name, so no save can replace the file.
void FileCommandsTest::loadCases() {
  QFETCH(QString, via);
  QFETCH(QString, kind);
  QFETCH(QString, reason);
  TMainForm& F = *MainForm;
  MakeSavedProject();
  QString Name = Path("p.cvw");
  const QByteArray Project = ProjectBytes("A", "a", "/general");
  QByteArray Bytes = Project;
  bool AsNobody = false;
  if (kind.endsWith("after the last record")) {
    Bytes += QByteArray(kind.left(1).toInt(), 'x');
    WriteAll(Name, Bytes);
  } else if (kind == "folder") {
    QVERIFY(QDir(FDir->path()).mkdir("p.cvw"));
  } else if (kind == "FIFO") {
    QCOMPARE(mkfifo(Name.toUtf8().constData(), 0600), 0);
  } else if (kind == "/dev/zero") {
    Name = kind;
  } else if (kind == "symlink loop") {
    QCOMPARE(symlink("p.cvw", Name.toUtf8().constData()), 0);
  } else if (kind == "dangling link") {
    QCOMPARE(symlink("gone.cvw", Name.toUtf8().constData()), 0);
  } else if (kind == "newer format") {
    Bytes = QByteArray("\x02\x00\x00\x00", 4) + Project.mid(4);
    WriteAll(Name, Bytes);
  } else if (kind == "no read right") {
    WriteAll(Name, Bytes);
    QVERIFY(QFile::setPermissions(Name, QFileDevice::WriteOwner));
    // Root reads every file: the command runs with the rights of nobody.
    QCOMPARE(chmod(FDir->path().toUtf8().constData(), 0755), 0);
    AsNobody = geteuid() == 0;
  } else if (kind == "name too long") {
    Name = Path(QString(300, 'n') + ".cvw");
  }

  QString Error;
  {
    TModalScript Script;
    if (via == "Open") Script.Then(Choose(Name));
    Script.Then([&Error](QWidget* Modal) {  // an error box, should the command show one itself
      TBoxSeen Seen;
      Answer("OK", &Seen)(Modal);
      Error = Seen.Text;
    });
    SetCommandLine({"corvane", Name.toStdString()});
    if (AsNobody && seteuid(65534) != 0) QSKIP("cannot take the rights of an unprivileged user");
    try {
      if (via == "Open") {
        F.Open1Click(nullptr);
      } else {
        F.FormShow(nullptr);
      }
    } catch (const std::exception& E) {
      Error = QString::fromStdString(E.what());
    }
    if (AsNobody) QCOMPARE(seteuid(0), 0);
  }

  if (reason.isEmpty()) {
    QCOMPARE(Error, QString());
    QCOMPARE(QString::fromStdString(ProjectFileName), Name);
    QCOMPARE(Caption(), QStringLiteral("Corvane - p"));
    QCOMPARE(Items(*F.ListBox1), QStringList{"A"});
    QCOMPARE(F.DirectoryEdit1->Text(), std::string("/general"));
    QVERIFY(!Modified);
    return;
  }
  QVERIFY2(Error.contains(Name) && Error.contains(reason), qPrintable(Error));
  QVERIFY(ProjectFileName.empty());
  QCOMPARE(Caption(), QStringLiteral("Corvane - (NONAME)"));
  QCOMPARE(F.ListBox1->ItemCount() + F.ComboBox1->ItemCount(), 0);
  QVERIFY(!Modified);
  // Save asks for a name: the file stays as it was.
  Modified = true;
  TModalScript SaveAs;
  SaveAs.Then(Choose(""));
  F.Save1Click(nullptr);
  QCOMPARE(SaveAs.Pending(), 0);
  if (kind == "newer format" || kind == "no read right") QCOMPARE(ReadAll(Name), Bytes);
}

void FileCommandsTest::newDisablesTheSelectionCommands() {
  TMainForm& F = *MainForm;
  MakeSavedProject();
  QVERIFY(F.Remove1->isEnabled() && F.RemoveVar1->isEnabled());
  F.New1Click(nullptr);
  for (const char* Name : {"RemoveVar1", "Remove1", "SavePage1", "Build1", "BuildAll1",
                           "ExportAll1", "BuildandExportAll1", "SpeedItem5", "SpeedItem11",
                           "SpeedItem12", "SpeedItem14"})
    QVERIFY2(!F.findChild<QAction*>(Name)->isEnabled(), Name);
  for (QWidget* Box : std::initializer_list<QWidget*>{F.Memo1, F.Memo2, F.Memo3, F.FilenameEdit1})
    QVERIFY(!Box->isEnabled());
  QVERIFY(F.DirectoryEdit1->Text().empty());
  QVERIFY(ProjectFileName.empty());
  QCOMPARE(F.DList1->First(), false);
}

// Exit closes the window through the close query: Cancel keeps it, No closes it.
void FileCommandsTest::exitClosesThroughTheQuery() {
  QApplication::setQuitOnLastWindowClosed(false);
  Modified = true;
  {
    TModalScript Script;
    Script.Then(Answer("Cancel"));
    MainForm->Exit1Click(nullptr);
    QCOMPARE(Script.Pending(), 0);
  }
  QVERIFY(MainForm->isVisible());
  QVERIFY(Modified);
  {
    TModalScript Script;
    Script.Then(Answer("No"));
    MainForm->Exit1Click(nullptr);
    QCOMPARE(Script.Pending(), 0);
  }
  QVERIFY(!MainForm->isVisible());
  QVERIFY(!Modified);
  MainForm->show();
  QVERIFY(QTest::qWaitForWindowExposed(MainForm));
}

QTEST_MAIN(FileCommandsTest)
#include "forms_file_commands_test.moc"
