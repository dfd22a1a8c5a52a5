// Project file commands in the main window: Save with its backup, Save As through its dialog,
// New and Open, the "Save Project?" question's three answers for New, Open and closing, the
// command line, failed saves, a dropped project's pending edits, a file cut short, and the files
// that open and those that are refused.
#include <sys/stat.h>
#include <unistd.h>

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "directory_edit.h"
#include "example_project.h"
#include "filename_edit.h"
#include "menu_item.h"
#include "rich_edit.h"
#include "workbench_modal.h"

using namespace workbench_test;

namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<missing>";
  return file.readAll();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

const QByteArray kExampleFile = QByteArray::fromStdString(kExampleProjectBytes);

// A project file holding variable Name = Text and the general directory Dir.
QByteArray ProjectBytes(const QByteArray& name, const QByteArray& text, const QByteArray& dir) {
  auto le32 = [](int32_t v) {
    return QByteArray(reinterpret_cast<const char*>(&v), 4);  // little-endian machine
  };
  auto record = [&](const QByteArray& Key, const QByteArray& value) {
    return le32(Key.size()) + Key + le32(1) + le32(value.size()) + value;
  };
  return le32(1) + record("DE1", dir) + record("Var~" + name, text);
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
  QString Path(const QString& name) const { return dir_->filePath(name); }
  // A named, saved project at cur.cvw holding variable V = "v" and a page P, not modified.
  void MakeSavedProject();

  std::unique_ptr<QTemporaryDir> dir_;
};

void FileCommandsTest::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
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
  TMainForm& f = *MainForm;
  PutVariable("A", "hi");
  AddTextEntry(*f.DList1, kDirectoryKey, CellText(""));
  ShowStore();
  ProjectFileName = Path("p.cvw").toStdString();
  f.UpdateCaption();
  Modified = true;
  f.Save1Click(nullptr);
  QVERIFY(!Modified);
  QCOMPARE(ReadAll(Path("p.cvw")), kExampleFile);
  QVERIFY(!QFile::exists(Path("Backup of p.cvw")));

  // Each further save moves the file before it to the backup, replacing an older backup.
  for (const char* text : {"second", "third"}) {
    const QByteArray before = ReadAll(Path("p.cvw"));
    f.Memo1->SetText(text);
    f.Save1Click(nullptr);
    QCOMPARE(ReadAll(Path("Backup of p.cvw")), before);
    QVERIFY(ReadAll(Path("p.cvw")).endsWith(text));
  }
  QCOMPARE(Caption(), QStringLiteral("Corvane - p"));
  QCOMPARE(f.ListMode, uint8_t{lmNone});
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
  TMainForm& f = *MainForm;
  QVERIFY(QDir().mkpath(Path("real")));
  WriteAll(Path("real/p.cvw"), "old p");
  QVERIFY(QFile::link("real/p.cvw", Path("link.cvw")));
  WriteAll(Path("h.cvw"), "old h");
  QVERIFY(::link(Path("h.cvw").toLocal8Bit().constData(),
                 Path("h2.cvw").toLocal8Bit().constData()) == 0);
  PutVariable("A", "hi");
  AddTextEntry(*f.DList1, kDirectoryKey, CellText(""));
  ShowStore();
  for (const char* name : {"link.cvw", "h.cvw"}) {
    ProjectFileName = Path(name).toStdString();
    Modified = true;
    f.Save1Click(nullptr);
    QVERIFY(!Modified);
  }
  QVERIFY(QFileInfo(Path("link.cvw")).isSymLink());
  QCOMPARE(ReadAll(Path("real/p.cvw")), kExampleFile);
  QCOMPARE(ReadAll(Path("real/Backup of p.cvw")), QByteArray("old p"));
  QCOMPARE(ReadAll(Path("h.cvw")), kExampleFile);
  QCOMPARE(ReadAll(Path("h2.cvw")), kExampleFile);
  QCOMPARE(ReadAll(Path("Backup of h.cvw")), QByteArray("old h"));
  QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 4);
}

// Cancelling its dialog writes nothing and keeps the project unnamed and modified, with the
// pending edits committed.
void FileCommandsTest::saveOfUnnamedRunsSaveAs() {
  TMainForm& f = *MainForm;
  PutVariable("V", "v");
  ShowStore();
  f.Memo1->SetText("typed");
  QVERIFY(Modified);
  QString title;
  ModalScript script;
  script.Then(Choose("", &title));
  f.Save1Click(nullptr);
  QCOMPARE(script.Pending(), 0);
  QCOMPARE(title, QStringLiteral("Save Project As"));
  QVERIFY(ProjectFileName.empty());
  QVERIFY(Modified);
  QCOMPARE(Stored(kVarPrefix, "V"), std::string("typed"));
  QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList());
  QCOMPARE(Caption(), QStringLiteral("Corvane - (NONAME)"));
}

void FileCommandsTest::saveAsDialog_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("saved");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<bool>("existing");  // a file of the saved name exists already
  QTest::newRow("without extension") << "plan"
                                     << "plan.cvw"
                                     << "plan" << false;
  QTest::newRow("with .cvw") << "plan.cvw"
                             << "plan.cvw"
                             << "plan" << false;
  QTest::newRow("other extension") << "notes.txt"
                                   << "notes.txt"
                                   << "notes" << false;
  QTest::newRow("longer name exists") << "plan"
                                      << "plan.cvw"
                                      << "plan" << true;
  QTest::newRow("two dots") << "my.plan.cvw"
                            << "my.plan.cvw"
                            << "my.plan" << false;
}

// The name chosen becomes the project's, with ".cvw" when it has no extension; an existing
// file of the longer name is replaced without the overwrite question and kept as the backup.
void FileCommandsTest::saveAsDialog() {
  QFETCH(QString, typed);
  QFETCH(QString, saved);
  QFETCH(QString, caption);
  QFETCH(bool, existing);
  PutVariable("A", "hi");
  AddTextEntry(*MainForm->DList1, kDirectoryKey, CellText(""));
  ShowStore();
  if (existing) WriteAll(Path(saved), "old");
  Modified = true;
  ModalScript script;
  script.Then(Choose(Path(typed)));
  MainForm->SaveAs1Click(nullptr);
  QCOMPARE(script.Pending(), 0);
  QCOMPARE(QString::fromStdString(ProjectFileName), Path(saved));
  QCOMPARE(ReadAll(Path(saved)), kExampleFile);
  QCOMPARE(ReadAll(Path("Backup of " + saved)), existing ? QByteArray("old") : "<missing>");
  QCOMPARE(Caption(), "Corvane - " + caption);
  QVERIFY(!Modified);
}

// What a file dialog showed when it came up: title, filter labels with the selected one marked
// "*", open or save, whether the chosen file must exist, the overwrite question, the name.
QString DialogSettings(QWidget* modal) {
  auto* dialog = qobject_cast<QFileDialog*>(modal);
  if (dialog == nullptr) return "<no file dialog>";
  QStringList labels;
  for (const QString& filter : dialog->nameFilters()) {
    // The platform's filter is "label (masks)"; the dialog shows and reports the label.
    const QString label = filter.left(filter.lastIndexOf(QStringLiteral(" (")));
    labels << (label == dialog->selectedNameFilter() ? "*" + label : label);
  }
  const auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  const bool asks = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
  return QStringList{dialog->windowTitle(),
                     labels.join(u';'),
                     dialog->acceptMode() == QFileDialog::AcceptSave ? "save" : "open",
                     dialog->fileMode() == QFileDialog::AnyFile ? "any file" : "existing file",
                     asks ? "overwrite question" : "no overwrite question",
                     dialog->defaultSuffix(),
                     name != nullptr ? name->text() : "<no name box>"}
      .join(u'|');
}

// The two dialogs' settings; the Save dialog starts with the name it last returned, the Open
// dialog with none.
void FileCommandsTest::dialogSettings() {
  TMainForm& f = *MainForm;
  const QString save =
      "Save Project As|*Corvane Project (*.cvw)|save|any file|overwrite question||";
  const QString open =
      "Open Project|*Corvane Project (*.cvw);All Files (*.*)|open|any file|"
      "no overwrite question||";
  QStringList seen;
  auto record = [&seen](const QString& path) {
    return [&seen, path](QWidget* modal) {
      seen << DialogSettings(modal);
      Choose(path)(modal);
    };
  };
  ModalScript script;
  script.Then(Choose(Path("plan"))).Then(record(""));
  f.SaveAs1Click(nullptr);
  f.SaveAs1Click(nullptr);
  script.Then(record(Path("plan.cvw"))).Then(record(""));
  f.Open1Click(nullptr);
  f.Open1Click(nullptr);
  QCOMPARE(script.Pending(), 0);
  QCOMPARE(seen, (QStringList{save + "plan", open, open}));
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
  const QString target = Path("blocker") + "/p.cvw";
  PutVariable("V", "v");
  ShowStore();
  Modified = true;
  BoxSeen seen;
  ModalScript script;
  if (saveAs) {
    script.Then([target](QWidget* modal) {
      // The dialog cannot browse into a file: its chosen name is taken as typed.
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog != nullptr);
      dialog->selectFile(target);
      static_cast<QDialog*>(dialog)->accept();
    });
  } else {
    ProjectFileName = target.toStdString();
  }
  script.Then(Answer("OK", &seen));
  if (saveAs) {
    MainForm->SaveAs1Click(nullptr);
  } else {
    MainForm->Save1Click(nullptr);
  }
  if (script.Pending() == 1) QSKIP("the save dialog refused the name");
  QCOMPARE(script.Pending(), 0);
  QCOMPARE(seen.Caption, QStringLiteral("Error"));
  QCOMPARE(seen.Text, "Cannot create file " + target + ": Not a directory");
  QVERIFY(Modified);
  QCOMPARE(ReadAll(Path("blocker")), QByteArray("x"));
}

// Closing after a failed save asks again; Yes with a save that fails again keeps the window
// open; No lets it close.
void FileCommandsTest::failedSaveOnCloseKeepsTheWindowOpen() {
  WriteAll(Path("blocker"), "x");
  ProjectFileName = (Path("blocker") + "/p.cvw").toStdString();
  Modified = true;
  for (int round = 0; round < 2; ++round) {
    BoxSeen question;
    BoxSeen error;
    ModalScript script;
    script.Then(Answer("Yes", &question)).Then(Answer("OK", &error));
    bool can_close = true;
    MainForm->FormCloseQuery(nullptr, can_close);
    QCOMPARE(script.Pending(), 0);
    QCOMPARE(question.Text, QStringLiteral("Save Project?"));
    QCOMPARE(error.Caption, QStringLiteral("Error"));
    QVERIFY(!can_close);
    QVERIFY(Modified);
  }
  ModalScript script;
  script.Then(Answer("No"));
  bool can_close = false;
  MainForm->FormCloseQuery(nullptr, can_close);
  QVERIFY(can_close);
  QVERIFY(!Modified);
}

void FileCommandsTest::question_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<QString>("answer");
  QTest::addColumn<bool>("goesOn");
  QTest::addColumn<bool>("saved");
  for (const char* command : {"New", "Open", "close"}) {
    QTest::newRow(qPrintable(QString("%1, Yes").arg(command))) << command << "Yes" << true << true;
    QTest::newRow(qPrintable(QString("%1, No").arg(command))) << command << "No" << true << false;
    QTest::newRow(qPrintable(QString("%1, Cancel").arg(command)))
        << command << "Cancel" << false << false;
    QTest::newRow(qPrintable(QString("%1, Esc").arg(command)))
        << command << "Esc" << false << false;
  }
}

// A modified, named project: Yes saves it (pending edits included) and the command goes on;
// No drops the changes; Cancel and Esc change nothing.
void FileCommandsTest::question() {
  QFETCH(QString, command);
  QFETCH(QString, answer);
  QFETCH(bool, goesOn);
  QFETCH(bool, saved);
  TMainForm& f = *MainForm;
  MakeSavedProject();
  WriteAll(Path("other.cvw"), ProjectBytes("O", "o", "/o"));
  f.PageControl1->SetActivePage(f.TabSheet1);
  f.Memo1->setFocus();
  QTest::keyClicks(f.Memo1, "edited ");
  QVERIFY(Modified);

  BoxSeen seen;
  ModalScript script;
  if (command == "Open") script.Then(Choose(Path("other.cvw")));
  script.Then(Answer(answer, &seen));
  bool can_close = false;
  if (command == "New") {
    f.New1Click(nullptr);
  } else if (command == "Open") {
    f.Open1Click(nullptr);
  } else {
    f.FormCloseQuery(nullptr, can_close);
  }
  QCOMPARE(script.Pending(), 0);
  QCOMPARE(seen.Caption, QStringLiteral("Confirm"));
  QCOMPARE(seen.Text, QStringLiteral("Save Project?"));
  QCOMPARE(seen.buttons, (QStringList{"Yes", "No", "Cancel"}));
  QCOMPARE(seen.default_button, QStringLiteral("Yes"));

  QCOMPARE(ReadAll(Path("cur.cvw")).contains("edited v"), saved);
  QCOMPARE(Modified, !goesOn);
  if (command == "New") {
    QCOMPARE(Caption(), goesOn ? QString("Corvane - (NONAME)") : QString("Corvane - cur"));
    QCOMPARE(f.ListBox1->ItemCount(), goesOn ? 0 : 1);
  } else if (command == "Open") {
    QCOMPARE(Caption(), goesOn ? QString("Corvane - other") : QString("Corvane - cur"));
    QCOMPARE(Items(*f.ListBox1), QStringList{goesOn ? "O" : "V"});
  } else {
    QCOMPARE(can_close, goesOn);
  }
  if (!goesOn) QCOMPARE(f.Memo1->Text(), std::string("edited v"));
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
  TMainForm& f = *MainForm;
  PutVariable("V", "v");
  ShowStore();
  Modified = true;
  WriteAll(Path("other.cvw"), ProjectBytes("O", "o", ""));
  ModalScript script;
  if (command == "Open") script.Then(Choose(Path("other.cvw")));
  script.Then(Answer("Yes")).Then(Choose(""));
  bool can_close = true;
  if (command == "New") {
    f.New1Click(nullptr);
  } else if (command == "Open") {
    f.Open1Click(nullptr);
  } else {
    f.FormCloseQuery(nullptr, can_close);
  }
  QCOMPARE(script.Pending(), 0);
  QVERIFY(Modified);
  if (command == "close") QVERIFY(!can_close);
  QCOMPARE(Items(*f.ListBox1), QStringList{"V"});
  QCOMPARE(Caption(), QStringLiteral("Corvane - (NONAME)"));
}

void FileCommandsTest::openDialogCancelledAsksNothing() {
  MakeSavedProject();
  Modified = true;
  ModalScript script;
  script.Then(Choose(""));
  MainForm->Open1Click(nullptr);  // a question would find no step and never be answered
  QCOMPARE(script.Pending(), 0);
  QVERIFY(Modified);
  QCOMPARE(Caption(), QStringLiteral("Corvane - cur"));
  QCOMPARE(Items(*MainForm->ListBox1), QStringList{"V"});
}

// Opening fills the lists, selects and loads the first variable and page, shows the general
// directory and leaves the project unmodified; a project that is not modified asks nothing.
void FileCommandsTest::openLoadsAndSelectsFirstEntries() {
  TMainForm& f = *MainForm;
  PutVariable("B", "b-text");
  PutVariable("A", "a-text");
  PutPage("Q", "q-b", "q-e", "q.htm");
  PutPage("P", "p-b", "p-e", "p.htm");
  AddTextEntry(*f.DList1, kDirectoryKey, CellText("/out"));
  ProjectFileName = Path("two.cvw").toStdString();
  f.Save1Click(nullptr);
  ResetProject();

  ModalScript script;
  script.Then(Choose(Path("two.cvw")));
  f.Open1Click(nullptr);
  QCOMPARE(script.Pending(), 0);
  QCOMPARE(Items(*f.ListBox1), (QStringList{"A", "B"}));
  QCOMPARE(Items(*f.ComboBox1), (QStringList{"P", "Q"}));
  QCOMPARE(f.ListBox1->ItemIndex(), 0);
  QCOMPARE(f.ComboBox1->ItemIndex(), 0);
  QCOMPARE(f.Memo1->Text(), std::string("a-text"));
  QCOMPARE(f.Memo2->Text(), std::string("p-b"));
  QCOMPARE(f.Memo3->Text(), std::string("p-e"));
  QCOMPARE(f.FilenameEdit1->Text(), std::string("p.htm"));
  QCOMPARE(f.DirectoryEdit1->Text(), std::string("/out"));
  QVERIFY(f.Memo1->Enabled() && f.Memo2->Enabled() && f.RemoveVar1->isEnabled());
  QCOMPARE(Caption(), QStringLiteral("Corvane - two"));
  QVERIFY(!Modified);
  QVERIFY(ClosesWithoutQuestion());
}

void FileCommandsTest::openMissingFileGivesEmptyNamedProject() {
  TMainForm& f = *MainForm;
  ModalScript script;
  script.Then(Choose(Path("fresh.cvw")));
  f.Open1Click(nullptr);
  QCOMPARE(script.Pending(), 0);
  QCOMPARE(QString::fromStdString(ProjectFileName), Path("fresh.cvw"));
  QCOMPARE(Caption(), QStringLiteral("Corvane - fresh"));
  QCOMPARE(f.ListBox1->ItemCount() + f.ComboBox1->ItemCount(), 0);
  QVERIFY(!Modified);
  Modified = true;
  f.Save1Click(nullptr);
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
  TMainForm& f = *MainForm;
  MakeSavedProject();  // page P shows its file name, so the refill changes the file-name box
  WriteAll(Path("other.cvw"), ProjectBytes("O", "o", "/other-dir"));
  f.DirectoryEdit1->setFocus();
  QTest::keyClicks(f.DirectoryEdit1, "/dropped");
  QVERIFY(f.DirectoryChanged);
  ModalScript script;
  if (command == "Open") script.Then(Choose(Path("other.cvw")));
  script.Then(Answer("No"));
  if (command == "New") {
    f.New1Click(nullptr);
  } else {
    f.Open1Click(nullptr);
  }
  QCOMPARE(script.Pending(), 0);
  const std::string expected = command == "New" ? "" : "/other-dir";
  QCOMPARE(f.DirectoryEdit1->Text(), expected);
  f.CheckChange();
  QCOMPARE(Stored(kDirectoryKey), command == "New" ? std::string("") : expected);
  QVERIFY(!ReadAll(Path("cur.cvw")).contains("/dropped"));
}

void FileCommandsTest::commandLine_data() {
  QTest::addColumn<QString>("param");
  QTest::addColumn<QStringList>("files");  // files that exist
  QTest::addColumn<QString>("opened");     // the project's name afterwards
  QTest::addColumn<QString>("variable");   // its variable, "" for an empty project
  QTest::newRow("with extension") << "notes.txt" << QStringList{"notes.txt", "notes.txt.cvw"}
                                  << "notes.txt"
                                  << "NOTES.TXT";
  QTest::newRow("without extension, file exists")
      << "atlas" << QStringList{"atlas", "atlas.cvw"} << "atlas"
      << "ATLAS";
  QTest::newRow("without extension, .cvw exists")
      << "atlas" << QStringList{"atlas.cvw"} << "atlas.cvw"
      << "ATLAS.CVW";
  QTest::newRow("neither exists") << "atlas" << QStringList{} << "atlas.cvw"
                                  << "";
  QTest::newRow("a folder of that name")
      << "atlas" << QStringList{"atlas/", "atlas.cvw"} << "atlas.cvw"
      << "ATLAS.CVW";
  QTest::newRow("missing with extension") << "gone.cvw" << QStringList{} << "gone.cvw"
                                          << "";
}

// The first parameter names the project; the project opened starts unmodified, also when
// loading its general directory changed the directory box; closing at once asks nothing.
void FileCommandsTest::commandLine() {
  QFETCH(QString, param);
  QFETCH(QStringList, files);
  QFETCH(QString, opened);
  QFETCH(QString, variable);
  for (const QString& file : files) {
    if (file.endsWith('/')) {
      QVERIFY(QDir(dir_->path()).mkdir(file.chopped(1)));
      continue;
    }
    // Each file holds a variable named after the file (dots are fine in a stored key).
    WriteAll(Path(file), ProjectBytes(file.toUpper().toUtf8(), "x", "/general"));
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
  TMainForm& f = *MainForm;
  MakeSavedProject();
  PutVariable("W", "w-text");
  f.Save1Click(nullptr);
  QByteArray bytes = ReadAll(Path("cur.cvw"));
  bytes.chop(1);  // the last record, "Var~W", loses its last byte
  WriteAll(Path("cur.cvw"), bytes);
  ResetProject();

  bool thrown = false;
  try {
    f.OpenProject(Path("cur.cvw").toStdString());
  } catch (const std::exception& e) {
    thrown = QString(e.what()).contains(Path("cur.cvw"));
  }
  QVERIFY(thrown);
  QCOMPARE(Items(*f.ListBox1), QStringList{"V"});
  QCOMPARE(Items(*f.ComboBox1), QStringList{"P"});
  QVERIFY(ProjectFileName.empty());
  QCOMPARE(Caption(), QStringLiteral("Corvane - (NONAME)"));
  QVERIFY(Modified);

  ModalScript script;
  script.Then(Choose(""));
  f.Save1Click(nullptr);
  QCOMPARE(script.Pending(), 0);
  QCOMPARE(ReadAll(Path("cur.cvw")), bytes);

  // From the command line the same: the project stays modified, so closing asks.
  ResetProject();
  SetCommandLine({"corvane", Path("cur.cvw").toStdString()});
  QVERIFY_THROWS_EXCEPTION(std::exception, f.FormShow(nullptr));
  QVERIFY(Modified);
  QVERIFY(!ClosesWithoutQuestion());
}

// A project on the command line that fails to load reports it over the main window, which is on
// the screen by then; the window is ready for work afterwards.
void FileCommandsTest::commandLineFailureShowsOverTheWindow() {
  QByteArray bytes = ProjectBytes("A", "hi", "/general");
  bytes.chop(1);
  WriteAll(Path("cut.cvw"), bytes);
  DestroyForms();
  SetCommandLine({"corvane", Path("cut.cvw").toStdString()});
  CreateForms();
  bool window_shown = false;
  BoxSeen error_seen;
  ModalScript script;
  script.Then([&](QWidget* modal) {
    window_shown = MainForm->windowHandle() != nullptr && MainForm->windowHandle()->isVisible();
    Answer("OK", &error_seen)(modal);
  });
  MainForm->show();
  QVERIFY(AllAnswered(script));
  QCOMPARE(error_seen.Caption, QStringLiteral("Error"));
  QVERIFY(window_shown);
  QVERIFY(MainForm->isVisible());
  DestroyForms();
  ShowForms();
}

void FileCommandsTest::loadCases_data() {
  QTest::addColumn<QString>("via");     // "Open" or "command line"
  QTest::addColumn<QString>("kind");    // what stands under the name
  QTest::addColumn<QString>("reason");  // the error's reason, "" when the file opens
  const QStringList kinds{"0 bytes after the last record",
                          "1 byte after the last record",
                          "2 bytes after the last record",
                          "3 bytes after the last record",
                          "folder",
                          "FIFO",
                          "/dev/zero",
                          "symlink loop",
                          "dangling link",
                          "newer format",
                          "no read right",
                          "name too long"};
  const QStringList reasons{"",
                            "",
                            "",
                            "",
                            "it is a folder",
                            "it is a pipe",
                            "it is a device",
                            "too many levels of symbolic links",
                            "it is a symbolic link to a file that does not exist",
                            "it has the format number 2",
                            "permission denied",
                            "file name too long"};
  for (const QString via : {"Open", "command line"}) {
    for (int i = 0; i < kinds.size(); ++i) {
      // The Open dialog goes into a folder and does not return a name too long.
      if (via == "Open" && (kinds[i] == "folder" || kinds[i] == "name too long")) continue;
      QTest::newRow(qPrintable(QString("%1, %2").arg(via, kinds[i])))
          << via << kinds[i] << reasons[i];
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
  TMainForm& f = *MainForm;
  MakeSavedProject();
  QString name = Path("p.cvw");
  const QByteArray project = ProjectBytes("A", "a", "/general");
  QByteArray bytes = project;
  bool as_nobody = false;
  if (kind.endsWith("after the last record")) {
    bytes += QByteArray(kind.left(1).toInt(), 'x');
    WriteAll(name, bytes);
  } else if (kind == "folder") {
    QVERIFY(QDir(dir_->path()).mkdir("p.cvw"));
  } else if (kind == "FIFO") {
    QCOMPARE(mkfifo(name.toUtf8().constData(), 0600), 0);
  } else if (kind == "/dev/zero") {
    name = kind;
  } else if (kind == "symlink loop") {
    QCOMPARE(symlink("p.cvw", name.toUtf8().constData()), 0);
  } else if (kind == "dangling link") {
    QCOMPARE(symlink("gone.cvw", name.toUtf8().constData()), 0);
  } else if (kind == "newer format") {
    bytes = QByteArray("\x02\x00\x00\x00", 4) + project.mid(4);
    WriteAll(name, bytes);
  } else if (kind == "no read right") {
    WriteAll(name, bytes);
    QVERIFY(QFile::setPermissions(name, QFileDevice::WriteOwner));
    // Root reads every file: the command runs with the rights of nobody.
    QCOMPARE(chmod(dir_->path().toUtf8().constData(), 0755), 0);
    as_nobody = geteuid() == 0;
  } else if (kind == "name too long") {
    name = Path(QString(300, 'n') + ".cvw");
  }

  QString error;
  {
    ModalScript script;
    if (via == "Open") script.Then(Choose(name));
    script.Then([&error](QWidget* modal) {  // an error box, should the command show one itself
      BoxSeen seen;
      Answer("OK", &seen)(modal);
      error = seen.Text;
    });
    SetCommandLine({"corvane", name.toStdString()});
    if (as_nobody && seteuid(65534) != 0) QSKIP("cannot take the rights of an unprivileged user");
    try {
      if (via == "Open") {
        f.Open1Click(nullptr);
      } else {
        f.FormShow(nullptr);
      }
    } catch (const std::exception& e) {
      error = QString::fromStdString(e.what());
    }
    if (as_nobody) QCOMPARE(seteuid(0), 0);
  }

  if (reason.isEmpty()) {
    QCOMPARE(error, QString());
    QCOMPARE(QString::fromStdString(ProjectFileName), name);
    QCOMPARE(Caption(), QStringLiteral("Corvane - p"));
    QCOMPARE(Items(*f.ListBox1), QStringList{"A"});
    QCOMPARE(f.DirectoryEdit1->Text(), std::string("/general"));
    QVERIFY(!Modified);
    return;
  }
  QVERIFY2(error.contains(name) && error.contains(reason), qPrintable(error));
  QVERIFY(ProjectFileName.empty());
  QCOMPARE(Caption(), QStringLiteral("Corvane - (NONAME)"));
  QCOMPARE(f.ListBox1->ItemCount() + f.ComboBox1->ItemCount(), 0);
  QVERIFY(!Modified);
  // Save asks for a name: the file stays as it was.
  Modified = true;
  ModalScript save_as;
  save_as.Then(Choose(""));
  f.Save1Click(nullptr);
  QCOMPARE(save_as.Pending(), 0);
  if (kind == "newer format" || kind == "no read right") QCOMPARE(ReadAll(name), bytes);
}

void FileCommandsTest::newDisablesTheSelectionCommands() {
  TMainForm& f = *MainForm;
  MakeSavedProject();
  QVERIFY(f.Remove1->isEnabled() && f.RemoveVar1->isEnabled());
  f.New1Click(nullptr);
  for (const char* name :
       {"RemoveVar1", "Remove1", "SavePage1", "Build1", "BuildAll1", "ExportAll1",
        "BuildandExportAll1", "SpeedItem5", "SpeedItem11", "SpeedItem12", "SpeedItem14"})
    QVERIFY2(!f.findChild<QAction*>(name)->isEnabled(), name);
  for (QWidget* box : std::initializer_list<QWidget*>{f.Memo1, f.Memo2, f.Memo3, f.FilenameEdit1})
    QVERIFY(!box->isEnabled());
  QVERIFY(f.DirectoryEdit1->Text().empty());
  QVERIFY(ProjectFileName.empty());
  QCOMPARE(f.DList1->First(), false);
}

// Exit closes the window through the close query: Cancel keeps it, No closes it.
void FileCommandsTest::exitClosesThroughTheQuery() {
  QApplication::setQuitOnLastWindowClosed(false);
  Modified = true;
  {
    ModalScript script;
    script.Then(Answer("Cancel"));
    MainForm->Exit1Click(nullptr);
    QCOMPARE(script.Pending(), 0);
  }
  QVERIFY(MainForm->isVisible());
  QVERIFY(Modified);
  {
    ModalScript script;
    script.Then(Answer("No"));
    MainForm->Exit1Click(nullptr);
    QCOMPARE(script.Pending(), 0);
  }
  QVERIFY(!MainForm->isVisible());
  QVERIFY(!Modified);
  MainForm->show();
  QVERIFY(QTest::qWaitForWindowExposed(MainForm));
}

QTEST_MAIN(FileCommandsTest)
#include "forms_file_commands_test.moc"
