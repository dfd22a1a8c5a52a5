// Export and import in the main window: Export All's file bytes, its question and its error box
// with Cancel and Ignore, Build and Export All, Export Page's file form by extension (checked
// with a real RTF reader when unrtf is installed) and its write failure, and the import through
// the file-name box's browse dialog with the shortening rule, the question and a file that
// cannot be read.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

#include "directory_edit.h"
#include "dlist.h"
#include "filename_edit.h"
#include "grlink.h"
#include "list_controls.h"
#include "main_form.h"
#include "menu_item.h"
#include "page_control.h"
#include "project_keys.h"
#include "rich_edit.h"
#include "rtf.h"
#include "text_cell.h"
#include "workbench_modal.h"

namespace {

using namespace workbench_test;

QByteArray ReadAll(const QString& Path) {
  QFile File(Path);
  if (!File.open(QIODevice::ReadOnly)) return "<missing>";
  return File.readAll();
}

void WriteAll(const QString& Path, const QByteArray& Bytes) {
  QDir().mkpath(QFileInfo(Path).absolutePath());
  QFile File(Path);
  QVERIFY(File.open(QIODevice::WriteOnly));
  File.write(Bytes);
}

std::string Bytes(const QString& Text) { return Text.toStdString(); }
std::string Bytes(const QByteArray& Data) { return Data.toStdString(); }

}  // namespace

class ExportTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();
  void init();

  void exportAllFileBytes_data();
  void exportAllFileBytes();
  void exportAllAsksFirst_data();
  void exportAllAsksFirst();
  void exportAllUnwritablePage_data();
  void exportAllUnwritablePage();
  void exportAllPathRules();
  void exportAllFailureKeepsThePreviousFile();
  void buildAndExportAllWritesTheBuiltTexts();

  void exportPageFileForm_data();
  void exportPageFileForm();
  void exportPageRtfReadsInUnrtf();
  void exportPageWriteFailure();
  void exportsWriteThroughLinks_data();
  void exportsWriteThroughLinks();

  void importTable_data();
  void importTable();
  void importAnsweredNo();
  void importCancelled();
  void importRtfFile();
  void importUnreadableFile();
  void importReadsOnlyRegularFiles_data();
  void importReadsOnlyRegularFiles();

 private:
  QString Path(const QString& Name) const { return FDir->filePath(Name); }
  void SetDirectory(const std::string& Dir) { AddTextEntry(*F->DList1, kDirectoryKey, Dir); }

  TMainForm* F = nullptr;
  std::unique_ptr<QTemporaryDir> FDir;
};

void ExportTest::initTestCase() {
  ShowForms();
  F = MainForm;
}

void ExportTest::cleanupTestCase() {
  DestroyForms();
  F = nullptr;
}

void ExportTest::init() {
  FDir = std::make_unique<QTemporaryDir>();
  QVERIFY(FDir->isValid());
  ResetProject();
}

// --- Export All --------------------------------------------------------------------------------

void ExportTest::exportAllFileBytes_data() {
  QTest::addColumn<QString>("fileName");
  QTest::addColumn<QByteArray>("editor");
  QTest::addColumn<QByteArray>("written");
  QTest::newRow("empty text, empty file") << "p.txt" << QByteArray() << QByteArray();
  QTest::newRow("no trailing break") << "p.txt" << QByteArray("a\r\nb") << QByteArray("a\r\nb\r\n");
  QTest::newRow("lone LF") << "p.txt" << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n");
  QTest::newRow("lone CR") << "p.txt" << QByteArray("a\rb\r") << QByteArray("a\r\nb\r\n");
  QTest::newRow("LF CR is two breaks") << "p.txt" << QByteArray("a\n\rb") << QByteArray("a\r\n\r\nb\r\n");
  QTest::newRow("character 0 ends the text")
      << "p.txt" << QByteArray("a\nb\0c\n", 6) << QByteArray("a\r\nb\r\n");
  QTest::newRow("bytes as stored") << "p.txt" << QByteArray("\xE9\xFF\t x") << QByteArray("\xE9\xFF\t x\r\n");
  QTest::newRow("rtf name, still plain lines") << "p.RTF" << QByteArray("{a}\nb") << QByteArray("{a}\r\nb\r\n");
}

void ExportTest::exportAllFileBytes() {
  QFETCH(QString, fileName);
  QFETCH(QByteArray, editor);
  QFETCH(QByteArray, written);
  PutPage("P", "", Bytes(editor), Bytes(fileName));
  SetDirectory(Bytes(FDir->path()));
  WriteAll(Path(fileName), "an older, longer file that is overwritten");
  ShowStore();

  TModalScript Script;
  Script.Then(Answer("Yes"));
  F->ExportAll1Click(F->ExportAll1);
  QCOMPARE(Script.Pending(), 0);
  QCOMPARE(ReadAll(Path(fileName)), written);
  QCOMPARE(F->ListMode, uint8_t{lmExport});
  QVERIFY(ExportList == nullptr);
  QVERIFY(!Modified);
}

void ExportTest::exportAllAsksFirst_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<bool>("exported");
  QTest::newRow("Yes") << "Yes" << true;
  QTest::newRow("No") << "No" << false;
  QTest::newRow("Esc") << "Esc" << false;
}

void ExportTest::exportAllAsksFirst() {
  QFETCH(QString, answer);
  QFETCH(bool, exported);
  PutPage("P", "", "text", "p.txt");
  SetDirectory(Bytes(FDir->path()));
  ShowStore();

  TBoxSeen Seen;
  TModalScript Script;
  Script.Then(Answer(answer, &Seen));
  F->ExportAll1Click(F->ExportAll1);
  QCOMPARE(Script.Pending(), 0);
  QCOMPARE(Seen.Caption, QString("Confirm"));
  QCOMPARE(Seen.Text, QString("Do You want to export all pages?"));
  QCOMPARE(Seen.DefaultButton, QString("Yes"));
  QCOMPARE(QFile::exists(Path("p.txt")), exported);
}

void ExportTest::exportAllUnwritablePage_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<bool>("thirdWritten");
  QTest::addColumn<uint8_t>("listMode");
  QTest::newRow("Cancel") << "Cancel" << false << uint8_t{lmNone};
  QTest::newRow("Esc answers Cancel") << "Esc" << false << uint8_t{lmNone};
  QTest::newRow("Ignore") << "Ignore" << true << uint8_t{lmExport};
}

void ExportTest::exportAllUnwritablePage() {
  QFETCH(QString, answer);
  QFETCH(bool, thirdWritten);
  QFETCH(uint8_t, listMode);
  PutPage("A", "", "first", "a.txt");
  PutPage("B", "", "second", "missing/b.txt");
  PutPage("C", "", "third", "c.txt");
  SetDirectory(Bytes(FDir->path()));
  ShowStore();

  TBoxSeen Seen;
  TModalScript Script;
  Script.Then(Answer("Yes")).Then(Answer(answer, &Seen));
  F->ExportAll1Click(F->ExportAll1);
  QCOMPARE(Script.Pending(), 0);
  QCOMPARE(ReadAll(Path("a.txt")), QByteArray("first\r\n"));
  QCOMPARE(Seen.Caption, QString("Error"));
  QCOMPARE(Seen.Text, "Error writing file " + FDir->path() + "/missing/b.txt");
  QCOMPARE(Seen.DefaultButton, QString());
  QCOMPARE(QFile::exists(Path("c.txt")), thirdWritten);
  if (thirdWritten) QCOMPARE(ReadAll(Path("c.txt")), QByteArray("third\r\n"));
  QCOMPARE(F->ListMode, listMode);
  QVERIFY(ExportList == nullptr);
}

// An absolute file name or one with a drive part ignores the directory; a page without a file
// name fails as a path that names the directory itself.
void ExportTest::exportAllPathRules() {
  const std::string Elsewhere = Bytes(FDir->path()) + "/elsewhere";
  QVERIFY(QDir().mkpath(QString::fromStdString(Elsewhere)));
  // "X:" makes a drive part: the name is used as it is, relative to the current directory.
  const QString Current = QDir::currentPath();
  QVERIFY(QDir::setCurrent(QString::fromStdString(Elsewhere)));
  PutPage("DRIVE", "", "d", "X:d.txt");
  PutPage("NONAME", "", "n", "");
  PutPage("PLAIN", "", "p", "\\p.txt");
  PutPage("ABSOLUTE", "", "a", Elsewhere + "/a.txt");
  SetDirectory(Bytes(FDir->path()) + "/out");
  QVERIFY(QDir().mkpath(Path("out")));
  ShowStore();

  TBoxSeen Seen;
  TModalScript Script;
  Script.Then(Answer("Yes")).Then(Answer("Ignore", &Seen));
  F->ExportAll1Click(F->ExportAll1);
  QCOMPARE(Script.Pending(), 0);
  QVERIFY(QDir::setCurrent(Current));
  QCOMPARE(ReadAll(QString::fromStdString(Elsewhere) + "/X:d.txt"), QByteArray("d\r\n"));
  QCOMPARE(Seen.Text, "Error writing file " + FDir->path() + "/out/");
  QCOMPARE(ReadAll(Path("out/p.txt")), QByteArray("p\r\n"));
  QCOMPARE(ReadAll(QString::fromStdString(Elsewhere) + "/a.txt"), QByteArray("a\r\n"));
}

// A write that fails part-way (a file-size limit) leaves the previous export whole and no
// temporary file; the program goes on.
void ExportTest::exportAllFailureKeepsThePreviousFile() {
  WriteAll(Path("big.txt"), "previous export");
  PutPage("BIG", "", std::string(100000, 'x'), "big.txt");
  SetDirectory(Bytes(FDir->path()));
  ShowStore();

  struct rlimit Old;
  QCOMPARE(getrlimit(RLIMIT_FSIZE, &Old), 0);
  struct rlimit Small = Old;
  Small.rlim_cur = 50000;
  QCOMPARE(setrlimit(RLIMIT_FSIZE, &Small), 0);
  TBoxSeen Seen;
  TModalScript Script;
  Script.Then(Answer("Yes")).Then(Answer("Cancel", &Seen));
  F->ExportAll1Click(F->ExportAll1);
  setrlimit(RLIMIT_FSIZE, &Old);
  QCOMPARE(Script.Pending(), 0);
  QCOMPARE(Seen.Text, "Error writing file " + Path("big.txt"));
  QCOMPARE(ReadAll(Path("big.txt")), QByteArray("previous export"));
  QCOMPARE(QDir(FDir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 1);
}

void ExportTest::buildAndExportAllWritesTheBuiltTexts() {
  PutPage("P", "x=%V%\n", "old editor text", "p.txt");
  PutVariable("V", "1");
  SetDirectory(Bytes(FDir->path()));
  ShowStore();

  TBoxSeen Seen;
  TModalScript Script;
  Script.Then(Answer("Yes", &Seen));
  F->BuildandExportAll1Click(F->BuildandExportAll1);
  QCOMPARE(Script.Pending(), 0);
  QCOMPARE(Seen.Text, QString("Do You want to build and export all pages?"));
  QCOMPARE(Seen.DefaultButton, QString("Yes"));
  QCOMPARE(ReadAll(Path("p.txt")), QByteArray("x=1\r\n"));

  TModalScript Refusal;
  Refusal.Then(Answer("No"));
  QVERIFY(QFile::remove(Path("p.txt")));
  F->BuildandExportAll1Click(F->BuildandExportAll1);
  QCOMPARE(Refusal.Pending(), 0);
  QVERIFY(!QFile::exists(Path("p.txt")));
}

// --- Export Page -------------------------------------------------------------------------------

void ExportTest::exportPageFileForm_data() {
  QTest::addColumn<QString>("fileName");
  QTest::addColumn<bool>("rtf");
  QTest::newRow("rtf") << "page.rtf" << true;
  QTest::newRow("RTF") << "page.RTF" << true;
  QTest::newRow("Rtf") << "page.Rtf" << true;
  QTest::newRow("txt") << "page.txt" << false;
  QTest::newRow("rtf before the extension") << "page.rtf.htm" << false;
  QTest::newRow("no extension") << "rtf" << false;
}

void ExportTest::exportPageFileForm() {
  QFETCH(QString, fileName);
  QFETCH(bool, rtf);
  const std::string Text = "line one\r\n{two} \\ caf\xC3\xA9\r\nthree";
  PutPage("P", "", Text, Bytes(fileName));
  SetDirectory(Bytes(FDir->path()));
  ShowStore();

  F->SavePage1Click(F->SavePage1);
  const QByteArray Written = ReadAll(Path(fileName));
  if (rtf) {
    QVERIFY2(Written.startsWith("{\\rtf1"), Written.constData());
    QCOMPARE(RtfToText(Bytes(Written)), std::string("line one\n{two} \\ caf\xC3\xA9\nthree"));
  } else {
    QCOMPARE(Bytes(Written), Text);
  }
  QVERIFY(!Modified);
}

// unrtf --text shows the document's text in Latin-1, after a header that ends in a line of
// dashes.
void ExportTest::exportPageRtfReadsInUnrtf() {
  const QString Unrtf = QStandardPaths::findExecutable("unrtf");
  if (Unrtf.isEmpty()) QSKIP("unrtf is not installed");
  PutPage("P", "", "", "page.rtf");
  SetDirectory(Bytes(FDir->path()));
  ShowStore();
  F->Memo3->SetText("Hello, {World}!\nback\\slash caf\xC3\xA9 \xC3\xBC" "ber\n\nlast line");
  F->SavePage1Click(F->SavePage1);

  QProcess Process;
  Process.start(Unrtf, {"--text", Path("page.rtf")});
  QVERIFY(Process.waitForFinished(30000));
  QCOMPARE(Process.exitCode(), 0);
  const QString Output = QString::fromLatin1(Process.readAllStandardOutput());
  const qsizetype Dashes = Output.indexOf("-----------------\n");
  QVERIFY2(Dashes >= 0, qPrintable(Output));
  const QString Shown = Output.mid(Output.indexOf('\n', Dashes) + 1);
  QCOMPARE(Shown.trimmed(),
           QString::fromUtf8("Hello, {World}!\nback\\slash caf\xC3\xA9 \xC3\xBC" "ber\n\nlast line"));
}

// A file that cannot be created: an error box naming it; the store, the boxes and the modified
// mark as they were; an existing file of that name untouched.
void ExportTest::exportPageWriteFailure() {
  PutPage("P", "", "stored", "missing/page.txt");
  SetDirectory(Bytes(FDir->path()));
  ShowStore();

  TBoxSeen Seen;
  TModalScript Script;
  Script.Then(Answer("OK", &Seen));
  F->SavePage1Click(F->SavePage1);
  QCOMPARE(Script.Pending(), 0);
  QCOMPARE(Seen.Caption, QString("Error"));
  QCOMPARE(Seen.Text,
           "Cannot create file " + FDir->path() + "/missing/page.txt: No such file or directory");
  QVERIFY(!QDir(Path("missing")).exists());
  QCOMPARE(F->Memo3->Text(), std::string("stored"));
  QCOMPARE(Stored(kEditorPrefix, "P"), std::string("stored"));
  QCOMPARE(Stored(kFileNamePrefix, "P"), std::string("missing/page.txt"));
  QVERIFY(!Modified);
}

void ExportTest::exportsWriteThroughLinks_data() {
  QTest::addColumn<bool>("exportAll");
  QTest::newRow("Export Page") << false;
  QTest::newRow("Export All") << true;
}

// A linked output file gets the new text through the link, which stays a link; a file with a
// second hard link is written into, so both names show the new text.
void ExportTest::exportsWriteThroughLinks() {
  QFETCH(bool, exportAll);
  QVERIFY(QDir().mkpath(Path("real")));
  WriteAll(Path("real/a.txt"), "old a");
  QVERIFY(QFile::link("real/a.txt", Path("a.txt")));
  WriteAll(Path("b.txt"), "old b");
  QVERIFY(::link(Path("b.txt").toLocal8Bit().constData(), Path("b2.txt").toLocal8Bit().constData()) == 0);
  PutPage("A", "", "new a", "a.txt");
  PutPage("B", "", "new b", "b.txt");
  SetDirectory(Bytes(FDir->path()));
  ShowStore();

  const QByteArray Tail = exportAll ? "\r\n" : "";
  if (exportAll) {
    TModalScript Script;
    Script.Then(Answer("Yes"));
    F->ExportAll1Click(F->ExportAll1);
    QCOMPARE(Script.Pending(), 0);
  } else {
    for (int Page : {0, 1}) {
      F->ComboBox1->SetItemIndex(Page);
      F->ComboBox1Click(F->ComboBox1);
      F->SavePage1Click(F->SavePage1);
    }
  }
  QCOMPARE(ReadAll(Path("real/a.txt")), "new a" + Tail);
  QVERIFY(QFileInfo(Path("a.txt")).isSymLink());
  QCOMPARE(ReadAll(Path("b.txt")), "new b" + Tail);
  QCOMPARE(ReadAll(Path("b2.txt")), "new b" + Tail);
  QCOMPARE(QDir(FDir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 3);
}

// --- Import ------------------------------------------------------------------------------------

void ExportTest::importTable_data() {
  QTest::addColumn<QString>("dir");      // the directory box, under the temporary folder
  QTest::addColumn<QString>("chosen");   // the file chosen, under the temporary folder
  QTest::addColumn<QString>("fileName"); // the page's file name; "@" stands for the folder
  QTest::newRow("directory without separator") << "/out" << "/out/index.htm" << "index.htm";
  QTest::newRow("directory with separator") << "/out/" << "/out/index.htm" << "index.htm";
  QTest::newRow("file in a subfolder") << "/out" << "/out/sub/a.htm" << "sub/a.htm";
  QTest::newRow("letter case differs: names compare case-sensitively")
      << "/OUT" << "/out/sub/a.htm" << "@/out/sub/a.htm";
  QTest::newRow("directory is a leading part of the folder's name")
      << "/out" << "/outside/a.htm" << "@/outside/a.htm";
  QTest::newRow("file above the directory") << "/out/pages" << "/out/index.htm" << "@/out/index.htm";
  QTest::newRow("no directory") << "" << "/a.htm" << "@/a.htm";
}

void ExportTest::importTable() {
  QFETCH(QString, dir);
  QFETCH(QString, chosen);
  QFETCH(QString, fileName);
  const QString Root = FDir->path();
  const QString File = Root + chosen;
  WriteAll(File, "imported " + chosen.toUtf8() + "\r\nsecond line");
  PutPage("P", "", "old editor text", "");
  if (!dir.isEmpty()) SetDirectory(Bytes(Root + dir));
  ShowStore();

  TBoxSeen Seen;
  TModalScript Script;
  Script.Then(Choose(File)).Then(Answer("Yes", &Seen));
  F->FilenameEdit1->Browse();
  QCOMPARE(Script.Pending(), 0);
  QCOMPARE(Seen.Caption, QString("Confirm"));
  QCOMPARE(Seen.Text, QString("Do You want to import the text?"));

  const std::string Expected = Bytes(fileName.replace("@", Root));
  QCOMPARE(F->FilenameEdit1->Text(), Expected);
  QCOMPARE(F->PageControl1->ActivePage(), F->TabSheet3);
  const std::string Loaded = Bytes("imported " + chosen.toUtf8() + "\r\nsecond line");
  QCOMPARE(F->Memo3->Text(), Loaded);
  // The name's change commits both into the page.
  QCOMPARE(Stored(kFileNamePrefix, "P"), Expected);
  QCOMPARE(Stored(kEditorPrefix, "P"), Loaded);
  QVERIFY(Modified);
  // The page is exported to the file it came from, and the link points there.
  QCOMPARE(F->Grlink1->URL, Bytes(File));
}

void ExportTest::importAnsweredNo() {
  WriteAll(Path("a.htm"), "file text");
  PutPage("P", "", "editor text", "old.htm");
  SetDirectory(Bytes(FDir->path()));
  ShowStore();

  TModalScript Script;
  Script.Then(Choose(Path("a.htm"))).Then(Answer("No"));
  F->FilenameEdit1->Browse();
  QCOMPARE(Script.Pending(), 0);
  QCOMPARE(F->FilenameEdit1->Text(), std::string("a.htm"));
  QCOMPARE(Stored(kFileNamePrefix, "P"), std::string("a.htm"));
  QCOMPARE(F->Memo3->Text(), std::string("editor text"));
  QCOMPARE(Stored(kEditorPrefix, "P"), std::string("editor text"));
  QCOMPARE(F->PageControl1->ActivePage(), F->TabSheet2);
}

void ExportTest::importCancelled() {
  PutPage("P", "", "editor text", "old.htm");
  SetDirectory(Bytes(FDir->path()));
  ShowStore();

  TModalScript Script;
  Script.Then(Choose(QString()));
  F->FilenameEdit1->Browse();
  QCOMPARE(Script.Pending(), 0);
  QCOMPARE(F->FilenameEdit1->Text(), std::string("old.htm"));
  QCOMPARE(F->Memo3->Text(), std::string("editor text"));
  QCOMPARE(Stored(kFileNamePrefix, "P"), std::string("old.htm"));
  QVERIFY(!Modified);
}

void ExportTest::importRtfFile() {
  WriteAll(Path("doc.Rtf"), QByteArray::fromStdString(TextToRtf("first\n{second} caf\xC3\xA9")));
  PutPage("P", "", "", "");
  SetDirectory(Bytes(FDir->path()));
  ShowStore();

  TModalScript Script;
  Script.Then(Choose(Path("doc.Rtf"))).Then(Answer("Yes"));
  F->FilenameEdit1->Browse();
  QCOMPARE(Script.Pending(), 0);
  QCOMPARE(F->Memo3->Text(), std::string("first\n{second} caf\xC3\xA9"));
}

// The chosen file disappears before it is read: the error box names it, and the Editor text and
// the page's file name stay as they were.
void ExportTest::importUnreadableFile() {
  WriteAll(Path("gone.htm"), "never read");
  PutPage("P", "", "editor text", "old.htm");
  SetDirectory(Bytes(FDir->path()));
  ShowStore();

  TBoxSeen Seen;
  TModalScript Script;
  Script.Then(Choose(Path("gone.htm")))
      .Then([this](QWidget* Modal) {
        QVERIFY(QFile::remove(Path("gone.htm")));
        Answer("Yes")(Modal);
      })
      .Then(Answer("OK", &Seen));
  F->FilenameEdit1->Browse();
  QCOMPARE(Script.Pending(), 0);
  QCOMPARE(Seen.Caption, QString("Error"));
  QCOMPARE(Seen.Text, "Cannot open file " + Path("gone.htm"));
  QCOMPARE(F->Memo3->Text(), std::string("editor text"));
  QCOMPARE(F->FilenameEdit1->Text(), std::string("old.htm"));
  QCOMPARE(Stored(kFileNamePrefix, "P"), std::string("old.htm"));
  QCOMPARE(Stored(kEditorPrefix, "P"), std::string("editor text"));
  QVERIFY(!Modified);
}

void ExportTest::importReadsOnlyRegularFiles_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("reason");
  QTest::newRow("FIFO") << "FIFO" << "it is a pipe";
  QTest::newRow("/dev/zero") << "/dev/zero" << "it is a device";
}

// A pipe or a device is refused before anything is read (a pipe without a writer would block
// the open, /dev/zero would never end): the error box says why, nothing changes.
void ExportTest::importReadsOnlyRegularFiles() {
  QFETCH(QString, kind);
  QFETCH(QString, reason);
  QString File = kind;
  if (kind == "FIFO") {
    File = Path("pipe.htm");
    QCOMPARE(mkfifo(File.toUtf8().constData(), 0600), 0);
  }
  PutPage("P", "", "editor text", "old.htm");
  SetDirectory(Bytes(FDir->path()));
  ShowStore();

  TBoxSeen Seen;
  TModalScript Script;
  Script.Then(Choose(File)).Then(Answer("Yes")).Then(Answer("OK", &Seen));
  F->FilenameEdit1->Browse();
  QCOMPARE(Script.Pending(), 0);
  QCOMPARE(Seen.Caption, QString("Error"));
  QCOMPARE(Seen.Text, "Cannot open file " + File + ": " + reason);
  QCOMPARE(F->Memo3->Text(), std::string("editor text"));
  QCOMPARE(F->FilenameEdit1->Text(), std::string("old.htm"));
  QCOMPARE(Stored(kEditorPrefix, "P"), std::string("editor text"));
  QVERIFY(!Modified);
}

QTEST_MAIN(ExportTest)
#include "forms_export_test.moc"
