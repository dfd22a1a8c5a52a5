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

#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QWindow>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <chrono>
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

std::string VariableName(int I) { return "VAR" + std::to_string(10000 + I); }
std::string PageName(int I) { return "PAGE " + std::to_string(10000 + I); }

// Shows Window and dispatches events until the platform has exposed it.
void ShowExposed(QWidget* Window) {
  Window->show();
  QCoreApplication::processEvents();
  while (Window->windowHandle() == nullptr || !Window->windowHandle()->isExposed())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  QCoreApplication::processEvents();
}

const std::string& ProjectPath() {
  static const std::string Path =
      (std::filesystem::temp_directory_path() / "corvane_ui_bench_100mb.cvw").string();
  return Path;
}

// Writes the 100 MB project once.
void WriteProject() {
  TDList Store(nullptr);
  Store.Separator = kProjectSeparator;
  BindTextCellEvents(Store);
  AddTextEntry(Store, std::string(kDirectoryKey), "/srv/site");
  for (int I = 0; I < kVariables; ++I)
    AddTextEntry(Store, ProjectKey(kVarPrefix, VariableName(I)),
                 std::string(kVariableSize, static_cast<char>('a' + I % 26)));
  for (int I = 0; I < kPages; ++I) {
    AddTextEntry(Store, ProjectKey(kBuilderPrefix, PageName(I)), std::string(kPageTextSize, 'b'));
    AddTextEntry(Store, ProjectKey(kEditorPrefix, PageName(I)), std::string(kPageTextSize, 'e'));
    AddTextEntry(Store, ProjectKey(kFileNamePrefix, PageName(I)), "page.htm");
  }
  std::filesystem::remove(ProjectPath());
  SetSaveRange(Store);
  Store.SaveToFile(ProjectPath(), kProjectFormat);
}

// Reads the whole file by plain read calls of 1 MB into Buffer (kept between calls, so that
// only the reading is measured); returns the number of bytes read.
size_t ReadWholeFile(const std::string& Path, std::vector<char>& Buffer) {
  Buffer.resize(1 << 20);
  const int Fd = ::open(Path.c_str(), O_RDONLY);
  size_t Done = 0;
  for (;;) {
    const ssize_t N = ::read(Fd, Buffer.data(), Buffer.size());
    if (N <= 0) break;
    Done += static_cast<size_t>(N);
    benchmark::DoNotOptimize(Buffer.data());
  }
  ::close(Fd);
  return Done;
}

char** gArgv = nullptr;

// The application object of the in-process benchmarks, made on first use, after the forked
// start-up benchmarks have run without one.
std::unique_ptr<TApplication>& TheApp() {
  static std::unique_ptr<TApplication> App;
  return App;
}

void EnsureApp() {
  static int Argc = 1;  // the program sees no parameter (FormShow would open it)
  if (!TheApp()) TheApp() = std::make_unique<TApplication>(Argc, gArgv);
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
  const char* Fd = std::getenv(kShownFdVariable);
  const char Byte = 1;
  if (Fd != nullptr && ::write(std::atoi(Fd), &Byte, 1) != 1) std::perror("write");
}

int RunStartupChild(const char* Mode) {
  int Argc = 1;
  if (std::strcmp(Mode, kEmptyChild) == 0) {
    QApplication App(Argc, gArgv);
    QMainWindow Window;
    Window.resize(576, 367);
    ShowExposed(&Window);
    ReportShown();
  } else {
    TApplication App(Argc, gArgv);
    App.Title = "Corvane";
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
double SecondsToShown(const char* Mode) {
  int Pipe[2];
  if (::pipe(Pipe) != 0) return 0;
  ::fcntl(Pipe[0], F_SETFD, FD_CLOEXEC);
  ::setenv(kShownFdVariable, std::to_string(Pipe[1]).c_str(), 1);
  char* Args[] = {gArgv[0], const_cast<char*>(Mode), nullptr};
  const auto Start = std::chrono::steady_clock::now();
  pid_t Child = 0;
  const bool Spawned = ::posix_spawn(&Child, "/proc/self/exe", nullptr, nullptr, Args, environ) == 0;
  ::close(Pipe[1]);
  char Byte = 0;
  const bool Shown = Spawned && ::read(Pipe[0], &Byte, 1) == 1;
  const auto End = std::chrono::steady_clock::now();
  ::close(Pipe[0]);
  int Status = 0;
  if (Spawned) ::waitpid(Child, &Status, 0);
  return Shown ? std::chrono::duration<double>(End - Start).count() : 0;
}

void TimeProgramStart(benchmark::State& State, const char* Mode) {
  for (auto _ : State) {
    const double Seconds = SecondsToShown(Mode);
    if (Seconds == 0) {
      State.SkipWithError("the child did not show its window");
      break;
    }
    State.SetIterationTime(Seconds);
  }
}

void BM_ui_StartEmptyQtProgram(benchmark::State& State) { TimeProgramStart(State, kEmptyChild); }
BENCHMARK(BM_ui_StartEmptyQtProgram)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void BM_ui_StartProgram(benchmark::State& State) { TimeProgramStart(State, kFormsChild); }
BENCHMARK(BM_ui_StartProgram)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void BM_ui_EmptyWindowShown(benchmark::State& State) {
  EnsureApp();
  for (auto _ : State) {
    auto* Window = new QMainWindow;
    Window->resize(576, 367);
    ShowExposed(Window);
    delete Window;
  }
}
BENCHMARK(BM_ui_EmptyWindowShown)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

void BM_ui_FormsShown(benchmark::State& State) {
  EnsureApp();
  for (auto _ : State) {
    MainForm = new TMainForm;
    AddWordForm = new TAddWordForm;
    AboutBox = new TAboutBox;
    ShowExposed(MainForm);
    DestroyForms();
  }
}
BENCHMARK(BM_ui_FormsShown)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

void BM_ui_RawReadAndFillLists(benchmark::State& State) {
  EnsureApp();
  QListWidget List;
  QComboBox Combo;
  std::vector<char> Buffer;
  for (auto _ : State) {
    benchmark::DoNotOptimize(ReadWholeFile(ProjectPath(), Buffer));
    List.clear();
    Combo.clear();
    for (int I = 0; I < kVariables; ++I) List.addItem(QString::fromStdString(VariableName(I)));
    for (int I = 0; I < kPages; ++I) Combo.addItem(QString::fromStdString(PageName(I)));
  }
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) *
                          static_cast<int64_t>(std::filesystem::file_size(ProjectPath())));
}
BENCHMARK(BM_ui_RawReadAndFillLists)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_ui_LoadAndFillLists(benchmark::State& State) {
  EnsureApp();
  EnsureForms();
  for (auto _ : State) {
    MainForm->DList1->Clear();
    MainForm->DList1->LoadFromFile(ProjectPath(), kProjectFormat);
    MainForm->FillVariableList();
    MainForm->FillPageList();
    MainForm->LoadDirectory();
  }
  State.counters["variables"] = MainForm->ListBox1->ItemCount();
  State.counters["pages"] = MainForm->ComboBox1->ItemCount();
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) *
                          static_cast<int64_t>(std::filesystem::file_size(ProjectPath())));
}
BENCHMARK(BM_ui_LoadAndFillLists)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_ui_OpenProject(benchmark::State& State) {
  EnsureApp();
  EnsureForms();
  for (auto _ : State) MainForm->OpenProject(ProjectPath());
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) *
                          static_cast<int64_t>(std::filesystem::file_size(ProjectPath())));
}
BENCHMARK(BM_ui_OpenProject)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  gArgv = argv;
  if (argc == 2 && std::strncmp(argv[1], "--startup-child=", 16) == 0) return RunStartupChild(argv[1]);
  benchmark::Initialize(&argc, argv);
  WriteProject();
  RatioReporter Reporter;
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  DestroyForms();
  TheApp().reset();
  std::filesystem::remove(ProjectPath());

  const std::string T = "/iterations:";
  std::printf("\nratios of real times, this run:\n");
  std::printf("program start to main window shown / empty Qt Widgets program's:  %7.2f\n",
              Reporter.Ratio("BM_ui_StartProgram" + T + "20/manual_time",
                             "BM_ui_StartEmptyQtProgram" + T + "20/manual_time"));
  std::printf("forms made and shown / empty window made and shown (app running):   %7.2f\n",
              Reporter.Ratio("BM_ui_FormsShown" + T + "30/real_time",
                             "BM_ui_EmptyWindowShown" + T + "30/real_time"));
  std::printf("store load + lists, 100 MB / raw read + lists:                      %7.2f\n",
              Reporter.Ratio("BM_ui_LoadAndFillLists" + T + "5/real_time",
                             "BM_ui_RawReadAndFillLists" + T + "5/real_time"));
  std::printf("OpenProject, 100 MB / raw read + lists:                             %7.2f\n",
              Reporter.Ratio("BM_ui_OpenProject" + T + "5/real_time",
                             "BM_ui_RawReadAndFillLists" + T + "5/real_time"));
  benchmark::Shutdown();
  return 0;
}
