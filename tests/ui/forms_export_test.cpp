// Export and import in the main window: Export All's file bytes, its question and its error box
// with Cancel and Ignore, Build and Export All, Export Page's file form by extension (checked
// with a real RTF reader when unrtf is installed) and its write failure, and the import through
// the file-name box's browse dialog with the shortening rule, the question and a file that
// cannot be read.
#include <sys/stat.h>

#include <sys/resource.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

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

// A file that cannot be opened yields the marker "<missing>", so a comparison tells it from a file
// that exists but is empty. Opening without text mode keeps CR LF pairs visible to the tests.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<missing>";
  return file.readAll();
}

// Creates the parent folders first, so tests can name files in folders that do not exist yet. The
// file closes on return, so its bytes are there for the code under test. A failing QVERIFY records
// the failure but leaves only this helper; the calling test runs on.
void WriteAll(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// The forms take std::string. A QString becomes UTF-8, while a QByteArray is copied byte for byte
// with its length, so zero bytes and invalid UTF-8 survive.
std::string Bytes(const QString& text) { return text.toStdString(); }
std::string Bytes(const QByteArray& data) { return data.toStdString(); }

}  // namespace

// The tests share one set of forms but get a new folder and a reset project each time. Most follow
// one order: fill the store with PutPage and SetDirectory, call ShowStore, queue the answers in a
// ModalScript, then call the handler. The script must be filled before the call, because results
// are checked as soon as the handler returns.
class ExportTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs initTestCase once before the tests and cleanupTestCase once after them; init runs
  // before each test function and again before each of its data rows.
  void initTestCase();
  void cleanupTestCase();
  void init();

  // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
  // per row.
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
  QString Path(const QString& name) const { return dir_->filePath(name); }
  // Writes the directory into the store, not into its box, so tests call it before ShowStore.
  void SetDirectory(const std::string& dir) {
    AddTextEntry(*f_->DList1, kDirectoryKey, CellText(dir));
  }

  // Borrowed from the global MainForm; valid between initTestCase and cleanupTestCase and not
  // deleted through this pointer.
  TMainForm* f_ = nullptr;
  // Replacing or destroying the QTemporaryDir removes the folder with its contents, so exported
  // files do not reach the next test.
  std::unique_ptr<QTemporaryDir> dir_;
};

void ExportTest::initTestCase() {
  ShowForms();
  f_ = MainForm;
}

void ExportTest::cleanupTestCase() {
  DestroyForms();
  // Cleared because the form it pointed to belongs to the set just destroyed.
  f_ = nullptr;
}

void ExportTest::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  // The forms outlive a single test, so pages, variables and the modified mark left by the last
  // one have to go here.
  ResetProject();
}

// --- Export All --------------------------------------------------------------------------------

void ExportTest::exportAllFileBytes_data() {
  // "editor" is the text put into the store, "written" the exact bytes expected on disk. Each line
  // ends in CR LF whatever break it had, and a last line without a break gains one: "a\r\nb"
  // becomes "a\r\nb\r\n".
  QTest::addColumn<QString>("fileName");
  QTest::addColumn<QByteArray>("editor");
  QTest::addColumn<QByteArray>("written");
  QTest::newRow("empty text, empty file") << "p.txt" << QByteArray() << QByteArray();
  QTest::newRow("no trailing break") << "p.txt" << QByteArray("a\r\nb") << QByteArray("a\r\nb\r\n");
  QTest::newRow("lone LF") << "p.txt" << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n");
  QTest::newRow("lone CR") << "p.txt" << QByteArray("a\rb\r") << QByteArray("a\r\nb\r\n");
  // LF ends "a" and the CR after it ends an empty line, so the file has three lines. Only CR
  // followed by LF counts as a single break.
  QTest::newRow("LF CR is two breaks")
      << "p.txt" << QByteArray("a\n\rb") << QByteArray("a\r\n\r\nb\r\n");
  // The explicit length 6 is needed because QByteArray would otherwise stop at the zero byte
  // itself. The export writes "a" and "b" and drops the "c" after the zero.
  QTest::newRow("character 0 ends the text")
      << "p.txt" << QByteArray("a\nb\0c\n", 6) << QByteArray("a\r\nb\r\n");
  // 0xE9 and 0xFF do not form valid UTF-8, so any conversion of the text on its way to the file
  // would change them.
  QTest::newRow("bytes as stored")
      << "p.txt" << QByteArray("\xE9\xFF\t x") << QByteArray("\xE9\xFF\t x\r\n");
  // Export All ignores the extension; only Export Page turns a page into RTF.
  QTest::newRow("rtf name, still plain lines")
      << "p.RTF" << QByteArray("{a}\nb") << QByteArray("{a}\r\nb\r\n");
}

void ExportTest::exportAllFileBytes() {
  QFETCH(QString, fileName);
  QFETCH(QByteArray, editor);
  QFETCH(QByteArray, written);
  PutPage("P", "", Bytes(editor), Bytes(fileName));
  SetDirectory(Bytes(dir_->path()));
  // The old content is longer than any expected result, so a write that did not shorten the file
  // would leave a visible tail. In the empty-text row the file must shrink to nothing.
  WriteAll(Path(fileName), "an older, longer file that is overwritten");
  ShowStore();

  ModalScript script;
  script.Then(Answer("Yes"));
  f_->ExportAll1Click(f_->ExportAll1);
  // Nothing pending means that the question really appeared and took its answer.
  QCOMPARE(script.Pending(), 0);
  QCOMPARE(ReadAll(Path(fileName)), written);
  // A completed export leaves ListMode at lmExport, while one stopped by Cancel ends at lmNone. In
  // both cases ExportList is null again afterwards.
  QCOMPARE(f_->ListMode, uint8_t{lmExport});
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
  SetDirectory(Bytes(dir_->path()));
  ShowStore();

  BoxSeen seen;
  ModalScript script;
  script.Then(Answer(answer, &seen));
  f_->ExportAll1Click(f_->ExportAll1);
  QCOMPARE(script.Pending(), 0);
  QCOMPARE(seen.Caption, QString("Confirm"));
  QCOMPARE(seen.Text, QString("Do You want to export all pages?"));
  QCOMPARE(seen.default_button, QString("Yes"));
  // The folder is new for each row, so the file can exist only if this run wrote it.
  QCOMPARE(QFile::exists(Path("p.txt")), exported);
}

void ExportTest::exportAllUnwritablePage_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<bool>("thirdWritten");
  QTest::addColumn<uint8_t>("listMode");
  QTest::newRow("Cancel") << "Cancel" << false << uint8_t{lmNone};
  QTest::newRow("Esc answers Cancel") << "Esc" << false << uint8_t{lmNone};
  // Ignore skips the failed page and goes on, so the run counts as completed; Cancel and Esc stop
  // it before page C.
  QTest::newRow("Ignore") << "Ignore" << true << uint8_t{lmExport};
}

void ExportTest::exportAllUnwritablePage() {
  QFETCH(QString, answer);
  QFETCH(bool, thirdWritten);
  QFETCH(uint8_t, listMode);
  PutPage("A", "", "first", "a.txt");
  // The folder "missing" is not there and the export does not create it, so this page fails.
  // Standing between A and C, it shows both that earlier files stay written and whether later
  // pages are reached.
  PutPage("B", "", "second", "missing/b.txt");
  PutPage("C", "", "third", "c.txt");
  SetDirectory(Bytes(dir_->path()));
  ShowStore();

  BoxSeen seen;
  ModalScript script;
  script.Then(Answer("Yes")).Then(Answer(answer, &seen));
  f_->ExportAll1Click(f_->ExportAll1);
  QCOMPARE(script.Pending(), 0);
  QCOMPARE(ReadAll(Path("a.txt")), QByteArray("first\r\n"));
  QCOMPARE(seen.Caption, QString("Error"));
  QCOMPARE(seen.Text, "Error writing file " + dir_->path() + "/missing/b.txt");
  QCOMPARE(seen.default_button, QString());
  QCOMPARE(QFile::exists(Path("c.txt")), thirdWritten);
  if (thirdWritten) QCOMPARE(ReadAll(Path("c.txt")), QByteArray("third\r\n"));
  QCOMPARE(f_->ListMode, listMode);
  QVERIFY(ExportList == nullptr);
}

// An absolute file name or one with a drive part ignores the directory; a page without a file
// name fails as a path that names the directory itself.
void ExportTest::exportAllPathRules() {
  const std::string elsewhere = Bytes(dir_->path()) + "/elsewhere";
  QVERIFY(QDir().mkpath(QString::fromStdString(elsewhere)));
  // "X:" makes a drive part: the name is used as it is, relative to the current directory.
  const QString current = QDir::currentPath();
  // The name with a drive part is resolved against the current directory, so that is moved to a
  // folder other than the export directory to tell the two apart.
  QVERIFY(QDir::setCurrent(QString::fromStdString(elsewhere)));
  PutPage("DRIVE", "", "d", "X:d.txt");
  PutPage("NONAME", "", "n", "");
  // A leading backslash does not make the name absolute: the page still lands in the export
  // directory, as out/p.txt.
  PutPage("PLAIN", "", "p", "\\p.txt");
  PutPage("ABSOLUTE", "", "a", elsewhere + "/a.txt");
  SetDirectory(Bytes(dir_->path()) + "/out");
  QVERIFY(QDir().mkpath(Path("out")));
  ShowStore();

  BoxSeen seen;
  ModalScript script;
  // A single Ignore is queued, because NONAME is the only one of the four pages expected to fail.
  script.Then(Answer("Yes")).Then(Answer("Ignore", &seen));
  f_->ExportAll1Click(f_->ExportAll1);
  QCOMPARE(script.Pending(), 0);
  // Put back before the file checks, which use absolute paths and so do not depend on it.
  QVERIFY(QDir::setCurrent(current));
  QCOMPARE(ReadAll(QString::fromStdString(elsewhere) + "/X:d.txt"), QByteArray("d\r\n"));
  // The directory was given as "out" without a separator; the trailing slash shows that the export
  // adds one before the empty name.
  QCOMPARE(seen.Text, "Error writing file " + dir_->path() + "/out/");
  QCOMPARE(ReadAll(Path("out/p.txt")), QByteArray("p\r\n"));
  QCOMPARE(ReadAll(QString::fromStdString(elsewhere) + "/a.txt"), QByteArray("a\r\n"));
}

// A write that fails part-way (a file-size limit) leaves the previous export whole and no
// temporary file; the program goes on.
void ExportTest::exportAllFailureKeepsThePreviousFile() {
  WriteAll(Path("big.txt"), "previous export");
  // With its line break the page needs 100002 bytes, about twice the limit of 50000 set below, so
  // the write starts and then fails.
  PutPage("BIG", "", std::string(100000, 'x'), "big.txt");
  SetDirectory(Bytes(dir_->path()));
  ShowStore();

  struct rlimit old;
  QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
  struct rlimit small = old;
  // Only the soft limit is lowered. An unprivileged process may raise it again up to the hard
  // limit, which makes the restore possible.
  small.rlim_cur = 50000;
  QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
  BoxSeen seen;
  ModalScript script;
  script.Then(Answer("Yes")).Then(Answer("Cancel", &seen));
  f_->ExportAll1Click(f_->ExportAll1);
  // The limit holds for the whole process, so it is lifted straight after the export, before a
  // check can end the test. Passing the limit also raises SIGXFSZ, whose default action ends the
  // process; getting here shows that the default did not apply.
  setrlimit(RLIMIT_FSIZE, &old);
  QCOMPARE(script.Pending(), 0);
  QCOMPARE(seen.Text, "Error writing file " + Path("big.txt"));
  QCOMPARE(ReadAll(Path("big.txt")), QByteArray("previous export"));
  // Hidden and system entries are listed too, so a leftover temporary file with a dot name would
  // raise the count above big.txt alone.
  QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 1);
}

void ExportTest::buildAndExportAllWritesTheBuiltTexts() {
  // The build works from the second argument, not from the editor text. With V set to 1, "x=%V%"
  // becomes "x=1", which replaces "old editor text" before the export writes it.
  PutPage("P", "x=%V%\n", "old editor text", "p.txt");
  PutVariable("V", "1");
  SetDirectory(Bytes(dir_->path()));
  ShowStore();

  BoxSeen seen;
  ModalScript script;
  script.Then(Answer("Yes", &seen));
  f_->BuildandExportAll1Click(f_->BuildandExportAll1);
  QCOMPARE(script.Pending(), 0);
  QCOMPARE(seen.Text, QString("Do You want to build and export all pages?"));
  QCOMPARE(seen.default_button, QString("Yes"));
  QCOMPARE(ReadAll(Path("p.txt")), QByteArray("x=1\r\n"));

  ModalScript refusal;
  refusal.Then(Answer("No"));
  // The file from the first run has to go, or its presence would hide whether the refused run
  // wrote anything.
  QVERIFY(QFile::remove(Path("p.txt")));
  f_->BuildandExportAll1Click(f_->BuildandExportAll1);
  QCOMPARE(refusal.Pending(), 0);
  QVERIFY(!QFile::exists(Path("p.txt")));
}

// --- Export Page -------------------------------------------------------------------------------

void ExportTest::exportPageFileForm_data() {
  QTest::addColumn<QString>("fileName");
  QTest::addColumn<bool>("rtf");
  // The last extension decides, in any letter case: "page.rtf.htm" is plain, and so is "rtf", a
  // name without a dot.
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
  // Braces and backslash are control characters in RTF and need escaping, and the accented letter
  // takes two bytes in UTF-8. The missing last break shows whether one is added.
  const std::string text = "line one\r\n{two} \\ caf\xC3\xA9\r\nthree";
  PutPage("P", "", text, Bytes(fileName));
  SetDirectory(Bytes(dir_->path()));
  ShowStore();

  // No script is queued: unlike Export All, a successful Export Page asks nothing.
  f_->SavePage1Click(f_->SavePage1);
  const QByteArray written = ReadAll(Path(fileName));
  if (rtf) {
    QVERIFY2(written.startsWith("{\\rtf1"), written.constData());
    // The round trip through RTF turns CR LF into LF, so the expected text differs from the stored
    // one only in its breaks.
    QCOMPARE(RtfToText(Bytes(written)), std::string("line one\n{two} \\ caf\xC3\xA9\nthree"));
  } else {
    // Plain text goes out exactly as stored, without the closing CR LF that Export All would add.
    QCOMPARE(Bytes(written), text);
  }
  QVERIFY(!Modified);
}

// unrtf --text shows the document's text in Latin-1, after a header that ends in a line of
// dashes.
void ExportTest::exportPageRtfReadsInUnrtf() {
  const QString unrtf = QStandardPaths::findExecutable("unrtf");
  if (unrtf.isEmpty()) QSKIP("unrtf is not installed");
  PutPage("P", "", "", "page.rtf");
  SetDirectory(Bytes(dir_->path()));
  ShowStore();
  // The text goes straight into the editor box while the stored page is empty, so the export must
  // use what the box holds. The literal is split before "ber" because "b" and "e" are hex digits
  // and would otherwise extend the \xBC escape.
  f_->Memo3->SetText(
      "Hello, {World}!\nback\\slash caf\xC3\xA9 \xC3\xBC"
      "ber\n\nlast line");
  f_->SavePage1Click(f_->SavePage1);

  QProcess process;
  process.start(unrtf, {"--text", Path("page.rtf")});
  // Also false if the program could not be started or has not finished within 30 seconds.
  QVERIFY(process.waitForFinished(30000));
  QCOMPARE(process.exitCode(), 0);
  const QString output = QString::fromLatin1(process.readAllStandardOutput());
  // The newline in the pattern ties the match to the end of the dashed line, so the text shown
  // begins after the next line break.
  const qsizetype dashes = output.indexOf("-----------------\n");
  QVERIFY2(dashes >= 0, qPrintable(output));
  const QString shown = output.mid(output.indexOf('\n', dashes) + 1);
  // Trimming affects only the two ends; the empty line inside the text is still compared.
  QCOMPARE(shown.trimmed(), QString::fromUtf8("Hello, {World}!\nback\\slash caf\xC3\xA9 \xC3\xBC"
                                              "ber\n\nlast line"));
}

// A file that cannot be created: an error box naming it; the store, the boxes and the modified
// mark as they were; an existing file of that name untouched.
void ExportTest::exportPageWriteFailure() {
  PutPage("P", "", "stored", "missing/page.txt");
  SetDirectory(Bytes(dir_->path()));
  ShowStore();

  BoxSeen seen;
  ModalScript script;
  script.Then(Answer("OK", &seen));
  f_->SavePage1Click(f_->SavePage1);
  QCOMPARE(script.Pending(), 0);
  QCOMPARE(seen.Caption, QString("Error"));
  // Unlike the error box of Export All, this one includes the system's reason.
  QCOMPARE(seen.Text,
           "Cannot create file " + dir_->path() + "/missing/page.txt: No such file or directory");
  QVERIFY(!QDir(Path("missing")).exists());
  QCOMPARE(f_->Memo3->Text(), std::string("stored"));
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
  // The target is relative and is resolved from the folder that holds the link, not from the
  // current directory.
  QVERIFY(QFile::link("real/a.txt", Path("a.txt")));
  WriteAll(Path("b.txt"), "old b");
  // Both names now share one file. Replacing b.txt by renaming a new file over it would leave
  // b2.txt with the old text, which the check on b2.txt would catch.
  QVERIFY(::link(Path("b.txt").toLocal8Bit().constData(),
                 Path("b2.txt").toLocal8Bit().constData()) == 0);
  PutPage("A", "", "new a", "a.txt");
  PutPage("B", "", "new b", "b.txt");
  SetDirectory(Bytes(dir_->path()));
  ShowStore();

  // Export All ends the last line with CR LF; Export Page writes the text as it stands.
  const QByteArray tail = exportAll ? "\r\n" : "";
  if (exportAll) {
    ModalScript script;
    script.Then(Answer("Yes"));
    f_->ExportAll1Click(f_->ExportAll1);
    QCOMPARE(script.Pending(), 0);
  } else {
    // Export Page writes only the page being shown, so each of the two is selected before its
    // export.
    for (int page : {0, 1}) {
      f_->ComboBox1->SetItemIndex(page);
      f_->ComboBox1Click(f_->ComboBox1);
      f_->SavePage1Click(f_->SavePage1);
    }
  }
  QCOMPARE(ReadAll(Path("real/a.txt")), "new a" + tail);
  QVERIFY(QFileInfo(Path("a.txt")).isSymLink());
  QCOMPARE(ReadAll(Path("b.txt")), "new b" + tail);
  QCOMPARE(ReadAll(Path("b2.txt")), "new b" + tail);
  // The three are a.txt, b.txt and b2.txt: a link to a file counts as a file here, while the
  // folder "real" does not. A leftover temporary file would make four.
  QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 3);
}

// --- Import ------------------------------------------------------------------------------------

void ExportTest::importTable_data() {
  QTest::addColumn<QString>("dir");       // the directory box, under the temporary folder
  QTest::addColumn<QString>("chosen");    // the file chosen, under the temporary folder
  QTest::addColumn<QString>("fileName");  // the page's file name; "@" stands for the folder
  QTest::newRow("directory without separator") << "/out"
                                               << "/out/index.htm"
                                               << "index.htm";
  QTest::newRow("directory with separator") << "/out/"
                                            << "/out/index.htm"
                                            << "index.htm";
  QTest::newRow("file in a subfolder") << "/out"
                                       << "/out/sub/a.htm"
                                       << "sub/a.htm";
  // The directory's name differs from the real folder only in case, so it is not taken as a
  // leading part and the full path is kept.
  QTest::newRow("letter case differs: names compare case-sensitively") << "/OUT"
                                                                       << "/out/sub/a.htm"
                                                                       << "@/out/sub/a.htm";
  // The match has to end at a separator. Comparing characters alone would find "/out" in
  // "/outside/a.htm" and cut the name in the middle of a folder.
  QTest::newRow("directory is a leading part of the folder's name") << "/out"
                                                                    << "/outside/a.htm"
                                                                    << "@/outside/a.htm";
  // A file outside the directory keeps its full path; no "../index.htm" is formed.
  QTest::newRow("file above the directory") << "/out/pages"
                                            << "/out/index.htm"
                                            << "@/out/index.htm";
  QTest::newRow("no directory") << ""
                                << "/a.htm"
                                << "@/a.htm";
}

void ExportTest::importTable() {
  QFETCH(QString, dir);
  QFETCH(QString, chosen);
  QFETCH(QString, fileName);
  const QString root = dir_->path();
  const QString file = root + chosen;
  WriteAll(file, "imported " + chosen.toUtf8() + "\r\nsecond line");
  PutPage("P", "", "old editor text", "");
  // The row without a directory leaves the entry out of the store altogether.
  if (!dir.isEmpty()) SetDirectory(Bytes(root + dir));
  ShowStore();

  BoxSeen seen;
  ModalScript script;
  script.Then(Choose(file)).Then(Answer("Yes", &seen));
  f_->FilenameEdit1->Browse();
  QCOMPARE(script.Pending(), 0);
  QCOMPARE(seen.Caption, QString("Confirm"));
  QCOMPARE(seen.Text, QString("Do You want to import the text?"));

  // The "@" is replaced by the temporary folder, whose path is known only at run time;
  // "@/outside/a.htm" becomes that folder plus "/outside/a.htm".
  const std::string expected = Bytes(fileName.replace("@", root));
  QCOMPARE(f_->FilenameEdit1->Text(), expected);
  // A successful import brings the editor's tab to the front; answering No leaves TabSheet2
  // active.
  QCOMPARE(f_->PageControl1->ActivePage(), f_->TabSheet3);
  const std::string loaded = Bytes("imported " + chosen.toUtf8() + "\r\nsecond line");
  QCOMPARE(f_->Memo3->Text(), loaded);
  // The name's change commits both into the page.
  QCOMPARE(Stored(kFileNamePrefix, "P"), expected);
  QCOMPARE(Stored(kEditorPrefix, "P"), loaded);
  QVERIFY(Modified);
  // The page is exported to the file it came from, and the link points there.
  QCOMPARE(f_->Grlink1->URL, Bytes(file));
}

void ExportTest::importAnsweredNo() {
  WriteAll(Path("a.htm"), "file text");
  PutPage("P", "", "editor text", "old.htm");
  SetDirectory(Bytes(dir_->path()));
  ShowStore();

  ModalScript script;
  script.Then(Choose(Path("a.htm"))).Then(Answer("No"));
  f_->FilenameEdit1->Browse();
  QCOMPARE(script.Pending(), 0);
  // No refuses only the text: the chosen name is still taken, shortened and committed to the page.
  QCOMPARE(f_->FilenameEdit1->Text(), std::string("a.htm"));
  QCOMPARE(Stored(kFileNamePrefix, "P"), std::string("a.htm"));
  QCOMPARE(f_->Memo3->Text(), std::string("editor text"));
  QCOMPARE(Stored(kEditorPrefix, "P"), std::string("editor text"));
  QCOMPARE(f_->PageControl1->ActivePage(), f_->TabSheet2);
}

void ExportTest::importCancelled() {
  PutPage("P", "", "editor text", "old.htm");
  SetDirectory(Bytes(dir_->path()));
  ShowStore();

  ModalScript script;
  // An empty choice stands for a cancelled dialog. No second step is queued, since the import
  // question must not follow.
  script.Then(Choose(QString()));
  f_->FilenameEdit1->Browse();
  QCOMPARE(script.Pending(), 0);
  QCOMPARE(f_->FilenameEdit1->Text(), std::string("old.htm"));
  QCOMPARE(f_->Memo3->Text(), std::string("editor text"));
  QCOMPARE(Stored(kFileNamePrefix, "P"), std::string("old.htm"));
  QVERIFY(!Modified);
}

void ExportTest::importRtfFile() {
  // The mixed-case extension must still select the RTF reader; otherwise the editor would show the
  // control words instead of the text.
  WriteAll(Path("doc.Rtf"), QByteArray::fromStdString(TextToRtf("first\n{second} caf\xC3\xA9")));
  PutPage("P", "", "", "");
  SetDirectory(Bytes(dir_->path()));
  ShowStore();

  ModalScript script;
  script.Then(Choose(Path("doc.Rtf"))).Then(Answer("Yes"));
  f_->FilenameEdit1->Browse();
  QCOMPARE(script.Pending(), 0);
  QCOMPARE(f_->Memo3->Text(), std::string("first\n{second} caf\xC3\xA9"));
}

// The chosen file disappears before it is read: the error box names it, and the Editor text and
// the page's file name stay as they were.
void ExportTest::importUnreadableFile() {
  WriteAll(Path("gone.htm"), "never read");
  PutPage("P", "", "editor text", "old.htm");
  SetDirectory(Bytes(dir_->path()));
  ShowStore();

  BoxSeen seen;
  ModalScript script;
  // The file exists while it is being chosen and is removed only when the question is open, so the
  // failure falls on the read after Yes. If the removal fails, QVERIFY leaves just this step and
  // Yes is not pressed.
  script.Then(Choose(Path("gone.htm")))
      .Then([this](QWidget* modal) {
        QVERIFY(QFile::remove(Path("gone.htm")));
        Answer("Yes")(modal);
      })
      .Then(Answer("OK", &seen));
  f_->FilenameEdit1->Browse();
  QCOMPARE(script.Pending(), 0);
  QCOMPARE(seen.Caption, QString("Error"));
  QCOMPARE(seen.Text, "Cannot open file " + Path("gone.htm"));
  QCOMPARE(f_->Memo3->Text(), std::string("editor text"));
  // Unlike after the answer No, the old name stays: once the import is accepted, the name changes
  // only if the file could be read.
  QCOMPARE(f_->FilenameEdit1->Text(), std::string("old.htm"));
  QCOMPARE(Stored(kFileNamePrefix, "P"), std::string("old.htm"));
  QCOMPARE(Stored(kEditorPrefix, "P"), std::string("editor text"));
  QVERIFY(!Modified);
}

void ExportTest::importReadsOnlyRegularFiles_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("reason");
  // For the device the kind is also the path to choose; the FIFO row gets its path in the test,
  // which creates the pipe in the temporary folder.
  QTest::newRow("FIFO") << "FIFO"
                        << "it is a pipe";
  QTest::newRow("/dev/zero") << "/dev/zero"
                             << "it is a device";
}

// A pipe or a device is refused before anything is read (a pipe without a writer would block
// the open, /dev/zero would never end): the error box says why, nothing changes.
void ExportTest::importReadsOnlyRegularFiles() {
  QFETCH(QString, kind);
  QFETCH(QString, reason);
  QString file = kind;
  if (kind == "FIFO") {
    file = Path("pipe.htm");
    QCOMPARE(mkfifo(file.toUtf8().constData(), 0600), 0);
  }
  PutPage("P", "", "editor text", "old.htm");
  SetDirectory(Bytes(dir_->path()));
  ShowStore();

  BoxSeen seen;
  ModalScript script;
  // The question still comes first; the refusal follows the Yes, in a third box.
  script.Then(Choose(file)).Then(Answer("Yes")).Then(Answer("OK", &seen));
  f_->FilenameEdit1->Browse();
  QCOMPARE(script.Pending(), 0);
  QCOMPARE(seen.Caption, QString("Error"));
  QCOMPARE(seen.Text, "Cannot open file " + file + ": " + reason);
  QCOMPARE(f_->Memo3->Text(), std::string("editor text"));
  QCOMPARE(f_->FilenameEdit1->Text(), std::string("old.htm"));
  QCOMPARE(Stored(kEditorPrefix, "P"), std::string("editor text"));
  QVERIFY(!Modified);
}

// Supplies main with a Qt application object and runs the test slots. The moc include after it is
// needed because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(ExportTest)
#include "forms_export_test.moc"
