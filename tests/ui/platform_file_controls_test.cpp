// The file-name box's browse sequence with its before- and after-dialog events, the directory
// box, and the open and save dialogs' settings, driven through the real QFileDialog.
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "directory_edit.h"
#include "file_dialogs.h"
#include "filename_edit.h"
#include "rich_edit.h"

using namespace std::string_literals;

namespace {

// Runs Act on the file dialog as soon as it shows. Returns the watcher (gone once it acted).
QPointer<QTimer> WhenDialogShows(std::function<void(QFileDialog*)> Act) {
  auto* Timer = new QTimer;
  Timer->setInterval(5);
  QObject::connect(Timer, &QTimer::timeout, [Timer, Act] {
    auto* Dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (Dialog == nullptr || !Dialog->isVisible()) return;
    Timer->stop();
    Timer->deleteLater();
    Act(Dialog);
  });
  Timer->start();
  return Timer;
}

void Choose(QFileDialog* Dialog, const QString& Path) {
  Dialog->selectFile(Path);
  static_cast<QDialog*>(Dialog)->accept();
}

}  // namespace

class FileControlsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { FWindow.reset(); }
  void BrowseChoosesAFile();
  void NextDialogStartsInTheChosenFolder_data();
  void NextDialogStartsInTheChosenFolder();
  void BrowseCancelled();
  void BeforeDialogCanSkipTheDialog();
  void DirectoryBrowse();
  void DialogSettings();

 private:
  std::unique_ptr<QWidget> FWindow;
  TFilenameEdit* FFile = nullptr;
  TDirectoryEdit* FDir = nullptr;
  TRxRichEdit* FMemo = nullptr;
  QTemporaryDir FTemp;
  QStringList FLog;
};

void FileControlsTest::init() {
  FWindow = std::make_unique<QWidget>();
  auto* Layout = new QVBoxLayout(FWindow.get());
  FFile = new TFilenameEdit;
  FDir = new TDirectoryEdit;
  FMemo = new TRxRichEdit;
  Layout->addWidget(FFile);
  Layout->addWidget(FDir);
  Layout->addWidget(FMemo);
  FLog.clear();
  FFile->OnChange = [this](TObject*) { FLog << "change " + QString::fromStdString(FFile->Text()); };
  FFile->OnEnter = [this](TObject*) { FLog << "enter"; };
  FWindow->show();
  FWindow->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(FWindow.get()));
  std::ofstream(FTemp.filePath("a b.htm").toStdString()) << "x";
}

void FileControlsTest::BrowseChoosesAFile() {
  const QString Chosen = FTemp.filePath("a b.htm");
  FFile->SetText("old.htm");
  FLog.clear();
  FFile->OnBeforeDialog = [this](TObject*, std::string& Name, bool& Action) {
    FLog << "before " + QString::fromStdString(Name) + (Action ? " true" : " false");
    Name.clear();
  };
  FFile->OnAfterDialog = [this](TObject*, std::string& Name, bool& Action) {
    FLog << "after " + QString::fromStdString(Name) + (Action ? " true" : " false");
  };
  QString DialogName;
  WhenDialogShows([&](QFileDialog* Dialog) {
    DialogName = Dialog->objectName() +
                 (Dialog->testOption(QFileDialog::DontUseNativeDialog) ? "" : " native");
    Choose(Dialog, Chosen);
  });
  FFile->findChild<QAction*>("Browse")->trigger();
  QCOMPARE(DialogName, QString("FilenameDialog"));
  // The name is taken as it is, blank and all, without quotes.
  QCOMPARE(FLog, (QStringList{"before old.htm true", "after " + Chosen + " true",
                              "change " + Chosen}));
  QCOMPARE(FFile->Text(), Chosen.toStdString());
  QCOMPARE(FWindow->focusWidget(), static_cast<QWidget*>(FFile));

  // The next dialog starts in the chosen file's folder.
  QString StartFolder;
  WhenDialogShows([&](QFileDialog* Dialog) {
    StartFolder = Dialog->directory().absolutePath();
    Dialog->reject();
  });
  FFile->Browse();
  QCOMPARE(StartFolder, FTemp.path());
}

void FileControlsTest::NextDialogStartsInTheChosenFolder_data() {
  QTest::addColumn<QString>("shortened");  // what the after-dialog event makes of the name
  QTest::newRow("name kept") << "";
  QTest::newRow("relative with a leading separator") << "/a b.htm";
  QTest::newRow("bare name") << "a b.htm";
}

void FileControlsTest::NextDialogStartsInTheChosenFolder() {
  QFETCH(QString, shortened);
  FFile->InitialDir = "/";
  FFile->OnAfterDialog = [&](TObject*, std::string& Name, bool&) {
    if (!shortened.isEmpty()) Name = shortened.toStdString();
  };
  WhenDialogShows([&](QFileDialog* Dialog) { Choose(Dialog, FTemp.filePath("a b.htm")); });
  FFile->Browse();
  QString StartFolder;
  WhenDialogShows([&](QFileDialog* Dialog) {
    StartFolder = Dialog->directory().absolutePath();
    Dialog->reject();
  });
  FFile->Browse();
  QCOMPARE(StartFolder, FTemp.path());
}

void FileControlsTest::BrowseCancelled() {
  FFile->SetText("old.htm");
  FMemo->setFocus();
  FLog.clear();
  FFile->OnBeforeDialog = [](TObject*, std::string& Name, bool&) { Name.clear(); };
  FFile->OnAfterDialog = [this](TObject*, std::string& Name, bool& Action) {
    FLog << "after '" + QString::fromStdString(Name) + (Action ? "' true" : "' false");
  };
  WhenDialogShows([](QFileDialog* Dialog) { Dialog->reject(); });
  FFile->Browse();
  QVERIFY(FLog.contains("after '' false"));
  QCOMPARE(FFile->Text(), "old.htm"s);
  QVERIFY(!FLog.filter("change").size());
  QCOMPARE(FWindow->focusWidget(), static_cast<QWidget*>(FFile));  // the box takes the focus
}

void FileControlsTest::BeforeDialogCanSkipTheDialog() {
  bool Shown = false;
  QPointer<QTimer> Watcher = WhenDialogShows([&](QFileDialog* Dialog) {
    Shown = true;
    Dialog->reject();
  });
  FFile->OnBeforeDialog = [](TObject*, std::string& Name, bool& Action) {
    Name = "typed.htm";
    Action = false;
  };
  bool AfterAction = true;
  std::string AfterName;
  FFile->OnAfterDialog = [&](TObject*, std::string& Name, bool& Action) {
    AfterName = Name;
    AfterAction = Action;
  };
  FFile->Browse();
  QTest::qWait(30);
  QVERIFY(!Shown);
  QCOMPARE(AfterName, "typed.htm"s);
  QVERIFY(!AfterAction);
  QCOMPARE(FFile->Text(), ""s);
  delete Watcher.data();
}

void FileControlsTest::DirectoryBrowse() {
  int Changes = 0;
  FDir->OnChange = [&](TObject*) { ++Changes; };
  QString Name;
  WhenDialogShows([&](QFileDialog* Dialog) {
    Name = Dialog->objectName() + (Dialog->fileMode() == QFileDialog::Directory ? "" : " file");
    Dialog->setDirectory(FTemp.path());
    static_cast<QDialog*>(Dialog)->accept();
  });
  FDir->findChild<QAction*>("Browse")->trigger();
  QCOMPARE(Name, QString("DirectoryDialog"));
  QCOMPARE(FDir->Text(), FTemp.path().toStdString());
  QCOMPARE(Changes, 1);
  QCOMPARE(FWindow->focusWidget(), static_cast<QWidget*>(FDir));
}

void FileControlsTest::DialogSettings() {
  TSaveDialog Save;
  Save.Name = "SaveDialog1";
  Save.Title = "Save Project As";
  Save.Filter = "Corvane Project (*.cvw)|*.cvw";
  Save.Options = ofOverwritePrompt | ofHideReadOnly | ofEnableSizing;
  Save.InitialDir = FTemp.path().toStdString();
  QStringList Seen;
  WhenDialogShows([&](QFileDialog* Dialog) {
    Seen << Dialog->objectName() << Dialog->windowTitle()
         << (Dialog->acceptMode() == QFileDialog::AcceptSave ? "save" : "open")
         << (Dialog->testOption(QFileDialog::DontConfirmOverwrite) ? "no prompt" : "prompt")
         << Dialog->nameFilters() << Dialog->selectedNameFilter()
         << Dialog->directory().absolutePath();
    Choose(Dialog, FTemp.filePath("new"));
  });
  QVERIFY(Save.Execute());
  QCOMPARE(Seen, (QStringList{"SaveDialog1", "Save Project As", "save", "prompt",
                              "Corvane Project (*.cvw) (*.cvw)", "Corvane Project (*.cvw)",
                              FTemp.path()}));
  QCOMPARE(Save.FileName, FTemp.filePath("new").toStdString());  // no extension added

  TOpenDialog Open;
  Open.Title = "Open Project";
  Open.Filter = "Corvane Project (*.cvw)|*.cvw|All Files (*.*)|*.*";
  Open.FilterIndex = 2;
  Open.FileName = FTemp.filePath("missing.cvw").toStdString();
  Seen.clear();
  WhenDialogShows([&](QFileDialog* Dialog) {
    Seen << Dialog->objectName()
         << (Dialog->fileMode() == QFileDialog::AnyFile ? "any file" : "existing file")
         << Dialog->nameFilters() << Dialog->selectedNameFilter()
         << Dialog->directory().absolutePath();
    Choose(Dialog, FTemp.filePath("missing.cvw"));
  });
  QVERIFY(Open.Execute());
  QCOMPARE(Seen, (QStringList{"OpenDialog", "any file", "Corvane Project (*.cvw) (*.cvw)",
                              "All Files (*.*) (*)", "All Files (*.*)", FTemp.path()}));
  QCOMPARE(Open.FileName, FTemp.filePath("missing.cvw").toStdString());
  QCOMPARE(Open.FilterIndex, 2);

  const std::string Before = Open.FileName;
  WhenDialogShows([](QFileDialog* Dialog) { Dialog->reject(); });
  QVERIFY(!Open.Execute());
  QCOMPARE(Open.FileName, Before);

  Open.Options |= ofFileMustExist;
  QFileDialog::FileMode Mode = QFileDialog::AnyFile;
  WhenDialogShows([&](QFileDialog* Dialog) {
    Mode = Dialog->fileMode();
    Dialog->reject();
  });
  QVERIFY(!Open.Execute());
  QCOMPARE(Mode, QFileDialog::ExistingFile);
}

QTEST_MAIN(FileControlsTest)
#include "platform_file_controls_test.moc"
