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
QPointer<QTimer> WhenDialogShows(const std::function<void(QFileDialog*)>& act) {
  // Call this before opening the dialog: Browse and Execute block while it is open, and only a
  // timer that is already running can act on it from inside. Whatever act captures by reference
  // must live until the dialog has been handled.
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    // Keeps polling until a file dialog is both the active modal window and visible; acting
    // earlier could close it before it is set up.
    if (dialog == nullptr || !dialog->isVisible()) return;
    // Stopped first, so act runs once even if it processes events. The timer is inside its own
    // signal here, so it is deleted later and not at once.
    timer->stop();
    timer->deleteLater();
    act(dialog);
  });
  timer->start();
  return timer;
}

void Choose(QFileDialog* dialog, const QString& path) {
  dialog->selectFile(path);
  // QFileDialog makes accept() protected, while the base class has it public. The call is virtual,
  // so the file dialog's own checks still run.
  static_cast<QDialog*>(dialog)->accept();
}

}  // namespace

// Each function gets a new window, but the temporary folder is shared by them all. log_ collects
// the file box's events as text, so their order can be compared as well as their values.
class FileControlsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { window_.reset(); }
  void BrowseChoosesAFile();
  void NextDialogStartsInTheChosenFolder_data();
  void NextDialogStartsInTheChosenFolder();
  void BrowseCancelled();
  void BeforeDialogCanSkipTheDialog();
  void DirectoryBrowse();
  void DialogSettings();

 private:
  std::unique_ptr<QWidget> window_;
  TFilenameEdit* file_ = nullptr;
  TDirectoryEdit* dir_ = nullptr;
  TRxRichEdit* memo_ = nullptr;
  QTemporaryDir temp_;
  QStringList log_;
};

void FileControlsTest::init() {
  window_ = std::make_unique<QWidget>();
  auto* layout = new QVBoxLayout(window_.get());
  file_ = new TFilenameEdit;
  dir_ = new TDirectoryEdit;
  memo_ = new TRxRichEdit;
  // The boxes are created without a parent; adding them to the layout makes them children of the
  // window, which then owns them.
  layout->addWidget(file_);
  layout->addWidget(dir_);
  layout->addWidget(memo_);
  log_.clear();
  file_->OnChange = [this](TObject*) { log_ << "change " + QString::fromStdString(file_->Text()); };
  file_->OnEnter = [this](TObject*) { log_ << "enter"; };
  window_->show();
  window_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  // The blank in the name is deliberate, to show that a chosen path is neither quoted nor split.
  std::ofstream(temp_.filePath("a b.htm").toStdString()) << "x";
}

void FileControlsTest::BrowseChoosesAFile() {
  const QString chosen = temp_.filePath("a b.htm");
  file_->SetText("old.htm");
  // SetText above has itself logged a change; only the events of the browse should remain.
  log_.clear();
  file_->OnBeforeDialog = [this](TObject*, std::string& name, bool& Action) {
    log_ << "before " + QString::fromStdString(name) + (Action ? " true" : " false");
    // The name is passed by reference, so clearing it means that the dialog is not preset with
    // "old.htm".
    name.clear();
  };
  file_->OnAfterDialog = [this](TObject*, std::string& name, bool& Action) {
    log_ << "after " + QString::fromStdString(name) + (Action ? " true" : " false");
  };
  QString dialog_name;
  WhenDialogShows([&](QFileDialog* dialog) {
    // The suffix makes the one comparison below fail as well if the platform's native dialog is
    // allowed, which these checks could not drive.
    dialog_name = dialog->objectName() +
                  (dialog->testOption(QFileDialog::DontUseNativeDialog) ? "" : " native");
    Choose(dialog, chosen);
  });
  file_->findChild<QAction*>("Browse")->trigger();
  QCOMPARE(dialog_name, QString("FilenameDialog"));
  // The name is taken as it is, blank and all, without quotes.
  QCOMPARE(log_,
           (QStringList{"before old.htm true", "after " + chosen + " true", "change " + chosen}));
  QCOMPARE(file_->Text(), chosen.toStdString());
  QCOMPARE(window_->focusWidget(), static_cast<QWidget*>(file_));

  // The next dialog starts in the chosen file's folder.
  QString start_folder;
  WhenDialogShows([&](QFileDialog* dialog) {
    start_folder = dialog->directory().absolutePath();
    dialog->reject();
  });
  // The before-dialog handler is still set and clears the name again, so the start folder has to
  // come from the earlier choice.
  file_->Browse();
  QCOMPARE(start_folder, temp_.path());
}

void FileControlsTest::NextDialogStartsInTheChosenFolder_data() {
  QTest::addColumn<QString>("shortened");  // what the after-dialog event makes of the name
  QTest::newRow("name kept") << "";
  QTest::newRow("relative with a leading separator") << "/a b.htm";
  QTest::newRow("bare name") << "a b.htm";
}

void FileControlsTest::NextDialogStartsInTheChosenFolder() {
  QFETCH(QString, shortened);
  // A decoy: the second dialog must not open here. With the row "/a b.htm" the box's text would
  // also lead to "/", and a bare name gives no folder at all, so the folder must be remembered
  // from the dialog itself.
  file_->InitialDir = "/";
  file_->OnAfterDialog = [&](TObject*, std::string& name, bool&) {
    if (!shortened.isEmpty()) name = shortened.toStdString();
  };
  WhenDialogShows([&](QFileDialog* dialog) { Choose(dialog, temp_.filePath("a b.htm")); });
  file_->Browse();
  QString start_folder;
  WhenDialogShows([&](QFileDialog* dialog) {
    start_folder = dialog->directory().absolutePath();
    dialog->reject();
  });
  file_->Browse();
  QCOMPARE(start_folder, temp_.path());
}

void FileControlsTest::BrowseCancelled() {
  file_->SetText("old.htm");
  // The focus starts elsewhere, so that the last check proves that Browse moved it.
  memo_->setFocus();
  log_.clear();
  file_->OnBeforeDialog = [](TObject*, std::string& name, bool&) { name.clear(); };
  file_->OnAfterDialog = [this](TObject*, std::string& name, bool& Action) {
    log_ << "after '" + QString::fromStdString(name) + (Action ? "' true" : "' false");
  };
  WhenDialogShows([](QFileDialog* dialog) { dialog->reject(); });
  file_->Browse();
  // Looks for one entry and not for the whole log, because taking the focus may add an "enter".
  // After a cancel the action is false and the name is the one that the before-dialog handler
  // left.
  QVERIFY(log_.contains("after '' false"));
  // The handler cleared only the name it was handed; the box keeps its own text.
  QCOMPARE(file_->Text(), "old.htm"s);
  QVERIFY(!log_.filter("change").size());
  QCOMPARE(window_->focusWidget(), static_cast<QWidget*>(file_));  // the box takes the focus
}

void FileControlsTest::BeforeDialogCanSkipTheDialog() {
  bool shown = false;
  // If a dialog does open, it is rejected at once, so a failure is reported instead of the run
  // hanging in the dialog.
  QPointer<QTimer> watcher = WhenDialogShows([&](QFileDialog* dialog) {
    shown = true;
    dialog->reject();
  });
  file_->OnBeforeDialog = [](TObject*, std::string& name, bool& Action) {
    name = "typed.htm";
    Action = false;
  };
  bool after_action = true;
  std::string after_name;
  file_->OnAfterDialog = [&](TObject*, std::string& name, bool& Action) {
    after_name = name;
    after_action = Action;
  };
  file_->Browse();
  // Time for about six polls of 5 ms, enough for the watcher to notice a dialog that opened late.
  QTest::qWait(30);
  QVERIFY(!shown);
  QCOMPARE(after_name, "typed.htm"s);
  QVERIFY(!after_action);
  // With the action false, the name set by the handler reaches the after-dialog event but not the
  // box.
  QCOMPARE(file_->Text(), ""s);
  // Still polling here, the watcher would otherwise seize the next function's dialog and write to
  // a local that no longer exists. Had it acted, the pointer would be null and the delete would do
  // nothing.
  delete watcher.data();
}

void FileControlsTest::DirectoryBrowse() {
  int changes = 0;
  dir_->OnChange = [&](TObject*) { ++changes; };
  QString name;
  WhenDialogShows([&](QFileDialog* dialog) {
    name = dialog->objectName() + (dialog->fileMode() == QFileDialog::Directory ? "" : " file");
    // No name is selected: accepting in directory mode takes the folder that the dialog is in.
    dialog->setDirectory(temp_.path());
    static_cast<QDialog*>(dialog)->accept();
  });
  dir_->findChild<QAction*>("Browse")->trigger();
  QCOMPARE(name, QString("DirectoryDialog"));
  QCOMPARE(dir_->Text(), temp_.path().toStdString());
  QCOMPARE(changes, 1);
  QCOMPARE(window_->focusWidget(), static_cast<QWidget*>(dir_));
}

void FileControlsTest::DialogSettings() {
  TSaveDialog save;
  save.Name = "SaveDialog1";
  save.Title = "Save Project As";
  save.Filter = "Corvane Project (*.cvw)|*.cvw";
  save.Options = ofOverwritePrompt | ofHideReadOnly | ofEnableSizing;
  save.InitialDir = temp_.path().toStdString();
  QStringList seen;
  WhenDialogShows([&](QFileDialog* dialog) {
    // The values are collected in the order of the expected list below; both have to be changed
    // together.
    seen << dialog->objectName() << dialog->windowTitle()
         << (dialog->acceptMode() == QFileDialog::AcceptSave ? "save" : "open")
         << (dialog->testOption(QFileDialog::DontConfirmOverwrite) ? "no prompt" : "prompt")
         << dialog->nameFilters() << dialog->selectedNameFilter()
         << dialog->directory().absolutePath();
    Choose(dialog, temp_.filePath("new"));
  });
  QVERIFY(save.Execute());
  // Each filter gets its pattern added in parentheses, even when the description already shows it,
  // so "(*.cvw)" appears twice in the filter list and once in the selected name.
  QCOMPARE(seen, (QStringList{"SaveDialog1", "Save Project As", "save", "prompt",
                              "Corvane Project (*.cvw) (*.cvw)", "Corvane Project (*.cvw)",
                              temp_.path()}));
  QCOMPARE(save.FileName, temp_.filePath("new").toStdString());  // no extension added

  TOpenDialog open;
  open.Title = "Open Project";
  open.Filter = "Corvane Project (*.cvw)|*.cvw|All Files (*.*)|*.*";
  // Filters count from 1, so 2 selects "All Files". Its pattern "*.*" becomes "*", which also
  // matches names without a dot.
  open.FilterIndex = 2;
  open.FileName = temp_.filePath("missing.cvw").toStdString();
  seen.clear();
  WhenDialogShows([&](QFileDialog* dialog) {
    seen << dialog->objectName()
         << (dialog->fileMode() == QFileDialog::AnyFile ? "any file" : "existing file")
         << dialog->nameFilters() << dialog->selectedNameFilter()
         << dialog->directory().absolutePath();
    Choose(dialog, temp_.filePath("missing.cvw"));
  });
  QVERIFY(open.Execute());
  // With no Name set the dialog is called "OpenDialog". It starts in the folder of the preset
  // FileName, and without ofFileMustExist a file that does not exist can be chosen.
  QCOMPARE(seen, (QStringList{"OpenDialog", "any file", "Corvane Project (*.cvw) (*.cvw)",
                              "All Files (*.*) (*)", "All Files (*.*)", temp_.path()}));
  QCOMPARE(open.FileName, temp_.filePath("missing.cvw").toStdString());
  QCOMPARE(open.FilterIndex, 2);

  const std::string before = open.FileName;
  WhenDialogShows([](QFileDialog* dialog) { dialog->reject(); });
  QVERIFY(!open.Execute());
  // Cancelling leaves the earlier FileName, so callers must go by the result of Execute and not by
  // an empty name.
  QCOMPARE(open.FileName, before);

  open.Options |= ofFileMustExist;
  QFileDialog::FileMode mode = QFileDialog::AnyFile;
  WhenDialogShows([&](QFileDialog* dialog) {
    mode = dialog->fileMode();
    dialog->reject();
  });
  QVERIFY(!open.Execute());
  QCOMPARE(mode, QFileDialog::ExistingFile);
}

QTEST_MAIN(FileControlsTest)
#include "platform_file_controls_test.moc"
