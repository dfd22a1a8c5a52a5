// Export All of 10,000 pages of 10 KB each into a temporary folder, by the main window
// (TMainForm::ExportAll: the store's enumeration, the line cutting and one file per page),
// beside writing the same bytes to the same files with plain open, write and close calls, in
// the same run. Every timed run replaces existing files. The disk's speed varies from run to
// run, so the two are repeated in random interleaving and the medians compared. Prints the
// ratio after the table.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "application.h"
#include "dlist.h"
#include "export_lines.h"
#include "main_form.h"
#include "project_keys.h"
#include "ratio_reporter.h"
#include "text_cell.h"

namespace {

constexpr int kPages = 10'000;
constexpr size_t kPageSize = 10'000;

std::string PageName(int i) { return "PAGE" + std::to_string(100000 + i); }
std::string FileName(int i) { return "page" + std::to_string(100000 + i) + ".htm"; }

// A page's Editor text: lines of 60 to 99 characters with LF breaks, kPageSize bytes.
std::string PageText(int i) {
  std::string text;
  text.reserve(kPageSize);
  int line = 0;
  while (text.size() < kPageSize) {
    const size_t length = 60 + static_cast<size_t>((i + line++) % 40);
    text.append(std::min(length, kPageSize - text.size()), static_cast<char>('a' + line % 26));
    if (text.size() < kPageSize) text += '\n';
  }
  return text;
}

const std::filesystem::path& OutDir() {
  static const std::filesystem::path kDir = [] {
    std::filesystem::path p = std::filesystem::temp_directory_path() /
                              ("corvane_export_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  return kDir;
}

char** g_argv = nullptr;
std::unique_ptr<TApplication> g_app;

// The forms, made once, with the 10,000 pages in the store.
void EnsureProject() {
  if (MainForm != nullptr) return;
  static int argc = 1;
  g_app = std::make_unique<TApplication>(argc, g_argv);
  CreateForms();
  TDList& store = *MainForm->DList1;
  AddTextEntry(store, kDirectoryKey, CellText(OutDir().string()));
  for (int i = 0; i < kPages; ++i) {
    AddTextEntry(store, ProjectKey(kBuilderPrefix, PageName(i)));
    AddTextEntry(store, ProjectKey(kEditorPrefix, PageName(i)), CellText(PageText(i)));
    AddTextEntry(store, ProjectKey(kFileNamePrefix, PageName(i)), CellText(FileName(i)));
  }
  MainForm->ExportAll();  // every timed run replaces existing files
}

void DestroyProject() {
  FreeForms();
  g_app.reset();
}

void BM_ui_PlainWrites(benchmark::State& state) {
  EnsureProject();
  std::vector<std::string> paths;
  std::vector<std::string> bytes;
  for (int i = 0; i < kPages; ++i) {
    paths.push_back((OutDir() / FileName(i)).string());
    bytes.push_back(JoinExportLines(ExportLines(PageText(i))));
  }
  size_t total = 0;
  for (auto _ : state) {
    total = 0;
    for (int i = 0; i < kPages; ++i) {
      const int fd = ::open(paths[i].c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
      const ssize_t n = ::write(fd, bytes[i].data(), bytes[i].size());
      ::close(fd);
      total += static_cast<size_t>(n);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * total));
}
BENCHMARK(BM_ui_PlainWrites)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(7);

void BM_ui_ExportAll(benchmark::State& state) {
  EnsureProject();
  size_t total = 0;
  for (int i = 0; i < kPages; ++i) total += JoinExportLines(ExportLines(PageText(i))).size();
  for (auto _ : state) MainForm->ExportAll();
  state.counters["pages"] = kPages;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * total));
}
BENCHMARK(BM_ui_ExportAll)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(7);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  g_argv = argv;
  std::vector<char*> args(argv, argv + argc);
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  DestroyProject();
  std::filesystem::remove_all(OutDir());
  std::printf(
      "\nExport All of %d pages of 10 KB / plain writes of the same bytes (medians): "
      "%5.2f (goal 1.5)\n",
      kPages,
      reporter.Ratio("BM_ui_ExportAll/iterations:1/repeats:7/real_time",
                     "BM_ui_PlainWrites/iterations:1/repeats:7/real_time"));
  benchmark::Shutdown();
  return 0;
}
