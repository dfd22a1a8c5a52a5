// The main window's start-up and the opening of a large project, each beside a plain baseline
// measured in the same run, on the offscreen platform.
//
// Program start: this executable is started again as a new process (posix_spawn, so loading
// and linking the libraries is part of it) that makes the application object, the three forms
// and shows the main window; the time runs from the spawn until the child reports the window
// exposed (its exit is not timed). The baseline is the same executable making a QApplication
// and showing an empty QMainWindow of the same size. Also within one running application: the
// forms created and shown beside the empty window. Opening: a 100 MB project (2,000 variables
// of 25 KB, 500 pages of 2 x 50 KB) opened by the window (OpenProject) and loaded into the
// store with the lists filled (LoadFromFile, FillVariableList, FillPageList, LoadDirectory),
// beside reading the file's bytes and filling a list box and a combo box with the same names.
// Prints the ratios after the table.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "application.h"
#include "dlist.h"
#include "list_controls.h"
#include "main_form.h"
#include "project_file.h"
#include "project_keys.h"
#include "ratio_reporter.h"
#include "text_cell.h"

namespace {

constexpr int kVariables = 2000;
constexpr size_t kVariableSize = 25'000;
constexpr int kPages = 500;
constexpr size_t kPageTextSize = 50'000;

std::string VariableName(int i) { return "VAR" + std::to_string(10000 + i); }
std::string PageName(int i) { return "PAGE " + std::to_string(10000 + i); }

// Shows Window and dispatches events until the platform has exposed it.
void ShowExposed(QWidget* window) {
  window->show();
  QCoreApplication::processEvents();
  while (window->windowHandle() == nullptr || !window->windowHandle()->isExposed())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  QCoreApplication::processEvents();
}

const std::string& ProjectPath() {
  static const std::string kPath =
      (std::filesystem::temp_directory_path() / "corvane_ui_bench_100mb.cvw").string();
  return kPath;
}

// Writes the 100 MB project once.
void WriteProject() {
  TDList store(nullptr);
  store.Separator = kProjectSeparator;
  BindTextCellEvents(store);
  AddTextEntry(store, std::string(kDirectoryKey), CellText("/srv/site"));
  for (int i = 0; i < kVariables; ++i)
    AddTextEntry(store, ProjectKey(kVarPrefix, VariableName(i)),
                 CellText(std::string(kVariableSize, static_cast<char>('a' + i % 26))));
  for (int i = 0; i < kPages; ++i) {
    AddTextEntry(store, ProjectKey(kBuilderPrefix, PageName(i)),
                 CellText(std::string(kPageTextSize, 'b')));
    AddTextEntry(store, ProjectKey(kEditorPrefix, PageName(i)),
                 CellText(std::string(kPageTextSize, 'e')));
    AddTextEntry(store, ProjectKey(kFileNamePrefix, PageName(i)), CellText("page.htm"));
  }
  std::filesystem::remove(ProjectPath());
  SetSaveRange(store);
  store.SaveToFile(ProjectPath(), kProjectFormat);
}

// Reads the whole file by plain read calls of 1 MB into Buffer (kept between calls, so that
// only the reading is measured); returns the number of bytes read.
size_t ReadWholeFile(const std::string& path, std::vector<char>& buffer) {
  buffer.resize(1 << 20);
  const int fd = ::open(path.c_str(), O_RDONLY);
  size_t done = 0;
  for (;;) {
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n <= 0) break;
    done += static_cast<size_t>(n);
    benchmark::DoNotOptimize(buffer.data());
  }
  ::close(fd);
  return done;
}

char** g_argv = nullptr;

// The application object of the in-process benchmarks, made on first use, after the forked
// start-up benchmarks have run without one.
std::unique_ptr<TApplication>& TheApp() {
  static std::unique_ptr<TApplication> app;
  return app;
}

void EnsureApp() {
  static int argc = 1;  // the program sees no parameter (FormShow would open it)
  if (!TheApp()) TheApp() = std::make_unique<TApplication>(argc, g_argv);
}

// The forms of the opening benchmarks, made once.
void EnsureForms() {
  if (MainForm == nullptr) CreateForms();
}

void DestroyForms() { FreeForms(); }

// The child modes of the program-start benchmarks: the first parameter names what the new
// process shows; it writes one byte to the descriptor in kShownFdVariable once it is exposed.
constexpr const char* kEmptyChild = "--startup-child=empty";
constexpr const char* kFormsChild = "--startup-child=forms";
constexpr const char* kShownFdVariable = "CORVANE_BENCH_SHOWN_FD";

void ReportShown() {
  const char* fd = std::getenv(kShownFdVariable);
  const char byte = 1;
  if (fd != nullptr && ::write(std::atoi(fd), &byte, 1) != 1) std::perror("write");
}

int RunStartupChild(const char* mode) {
  int argc = 1;
  if (std::strcmp(mode, kEmptyChild) == 0) {
    QApplication app(argc, g_argv);
    QMainWindow window;
    window.resize(576, 367);
    ShowExposed(&window);
    ReportShown();
  } else {
    TApplication app(argc, g_argv);
    app.Title = "Corvane";
    MainForm = new TMainForm;
    AddWordForm = new TAddWordForm;
    AboutBox = new TAboutBox;
    ShowExposed(MainForm);
    ReportShown();
  }
  std::fflush(nullptr);
  ::_exit(0);  // the teardown is not part of the start
}

// Starts this executable in Mode and returns the seconds until it reported its window shown.
double SecondsToShown(const char* mode) {
  int pipe[2];
  if (::pipe(pipe) != 0) return 0;
  ::fcntl(pipe[0], F_SETFD, FD_CLOEXEC);
  ::setenv(kShownFdVariable, std::to_string(pipe[1]).c_str(), 1);
  char* args[] = {g_argv[0], const_cast<char*>(mode), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const bool spawned =
      ::posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, args, environ) == 0;
  ::close(pipe[1]);
  char byte = 0;
  const bool shown = spawned && ::read(pipe[0], &byte, 1) == 1;
  const auto end = std::chrono::steady_clock::now();
  ::close(pipe[0]);
  int status = 0;
  if (spawned) ::waitpid(child, &status, 0);
  return shown ? std::chrono::duration<double>(end - start).count() : 0;
}

void TimeProgramStart(benchmark::State& state, const char* mode) {
  for (auto _ : state) {
    const double seconds = SecondsToShown(mode);
    if (seconds == 0) {
      state.SkipWithError("the child did not show its window");
      break;
    }
    state.SetIterationTime(seconds);
  }
}

void BM_ui_StartEmptyQtProgram(benchmark::State& state) { TimeProgramStart(state, kEmptyChild); }
BENCHMARK(BM_ui_StartEmptyQtProgram)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);

void BM_ui_StartProgram(benchmark::State& state) { TimeProgramStart(state, kFormsChild); }
BENCHMARK(BM_ui_StartProgram)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void BM_ui_EmptyWindowShown(benchmark::State& state) {
  EnsureApp();
  for (auto _ : state) {
    auto* window = new QMainWindow;
    window->resize(576, 367);
    ShowExposed(window);
    delete window;
  }
}
BENCHMARK(BM_ui_EmptyWindowShown)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

void BM_ui_FormsShown(benchmark::State& state) {
  EnsureApp();
  for (auto _ : state) {
    MainForm = new TMainForm;
    AddWordForm = new TAddWordForm;
    AboutBox = new TAboutBox;
    ShowExposed(MainForm);
    DestroyForms();
  }
}
BENCHMARK(BM_ui_FormsShown)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

void BM_ui_RawReadAndFillLists(benchmark::State& state) {
  EnsureApp();
  QListWidget list;
  QComboBox combo;
  std::vector<char> buffer;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadWholeFile(ProjectPath(), buffer));
    list.clear();
    combo.clear();
    for (int i = 0; i < kVariables; ++i) list.addItem(QString::fromStdString(VariableName(i)));
    for (int i = 0; i < kPages; ++i) combo.addItem(QString::fromStdString(PageName(i)));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(std::filesystem::file_size(ProjectPath())));
}
BENCHMARK(BM_ui_RawReadAndFillLists)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_ui_LoadAndFillLists(benchmark::State& state) {
  EnsureApp();
  EnsureForms();
  for (auto _ : state) {
    MainForm->DList1->Clear();
    MainForm->DList1->LoadFromFile(ProjectPath(), kProjectFormat);
    MainForm->FillVariableList();
    MainForm->FillPageList();
    MainForm->LoadDirectory();
  }
  state.counters["variables"] = MainForm->ListBox1->ItemCount();
  state.counters["pages"] = MainForm->ComboBox1->ItemCount();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(std::filesystem::file_size(ProjectPath())));
}
BENCHMARK(BM_ui_LoadAndFillLists)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_ui_OpenProject(benchmark::State& state) {
  EnsureApp();
  EnsureForms();
  for (auto _ : state) MainForm->OpenProject(ProjectPath());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(std::filesystem::file_size(ProjectPath())));
}
BENCHMARK(BM_ui_OpenProject)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  g_argv = argv;
  if (argc == 2 && std::strncmp(argv[1], "--startup-child=", 16) == 0)
    return RunStartupChild(argv[1]);
  benchmark::Initialize(&argc, argv);
  WriteProject();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  DestroyForms();
  TheApp().reset();
  std::filesystem::remove(ProjectPath());

  const std::string t = "/iterations:";
  std::printf("\nratios of real times, this run:\n");
  std::printf("program start to main window shown / empty Qt Widgets program's:  %7.2f\n",
              reporter.Ratio("BM_ui_StartProgram" + t + "20/manual_time",
                             "BM_ui_StartEmptyQtProgram" + t + "20/manual_time"));
  std::printf("forms made and shown / empty window made and shown (app running):   %7.2f\n",
              reporter.Ratio("BM_ui_FormsShown" + t + "30/real_time",
                             "BM_ui_EmptyWindowShown" + t + "30/real_time"));
  std::printf("store load + lists, 100 MB / raw read + lists:                      %7.2f\n",
              reporter.Ratio("BM_ui_LoadAndFillLists" + t + "5/real_time",
                             "BM_ui_RawReadAndFillLists" + t + "5/real_time"));
  std::printf("OpenProject, 100 MB / raw read + lists:                             %7.2f\n",
              reporter.Ratio("BM_ui_OpenProject" + t + "5/real_time",
                             "BM_ui_RawReadAndFillLists" + t + "5/real_time"));
  benchmark::Shutdown();
  return 0;
}
