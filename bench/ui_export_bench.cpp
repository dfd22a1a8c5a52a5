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

std::string PageName(int I) { return "PAGE" + std::to_string(100000 + I); }
std::string FileName(int I) { return "page" + std::to_string(100000 + I) + ".htm"; }

// A page's Editor text: lines of 60 to 99 characters with LF breaks, kPageSize bytes.
std::string PageText(int I) {
  std::string Text;
  Text.reserve(kPageSize);
  int Line = 0;
  while (Text.size() < kPageSize) {
    const size_t Length = 60 + static_cast<size_t>((I + Line++) % 40);
    Text.append(std::min(Length, kPageSize - Text.size()), static_cast<char>('a' + Line % 26));
    if (Text.size() < kPageSize) Text += '\n';
  }
  return Text;
}

const std::filesystem::path& OutDir() {
  static const std::filesystem::path Dir = [] {
    std::filesystem::path P = std::filesystem::temp_directory_path() /
                              ("corvane_export_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(P);
    return P;
  }();
  return Dir;
}

char** gArgv = nullptr;
std::unique_ptr<TApplication> gApp;

// The forms, made once, with the 10,000 pages in the store.
void EnsureProject() {
  if (MainForm != nullptr) return;
  static int Argc = 1;
  gApp = std::make_unique<TApplication>(Argc, gArgv);
  CreateForms();
  TDList& Store = *MainForm->DList1;
  AddTextEntry(Store, kDirectoryKey, OutDir().string());
  for (int I = 0; I < kPages; ++I) {
    AddTextEntry(Store, ProjectKey(kBuilderPrefix, PageName(I)));
    AddTextEntry(Store, ProjectKey(kEditorPrefix, PageName(I)), PageText(I));
    AddTextEntry(Store, ProjectKey(kFileNamePrefix, PageName(I)), FileName(I));
  }
  MainForm->ExportAll();  // every timed run replaces existing files
}

void DestroyProject() {
  FreeForms();
  gApp.reset();
}

void BM_ui_PlainWrites(benchmark::State& State) {
  EnsureProject();
  std::vector<std::string> Paths;
  std::vector<std::string> Bytes;
  for (int I = 0; I < kPages; ++I) {
    Paths.push_back((OutDir() / FileName(I)).string());
    Bytes.push_back(JoinExportLines(ExportLines(PageText(I))));
  }
  size_t Total = 0;
  for (auto _ : State) {
    Total = 0;
    for (int I = 0; I < kPages; ++I) {
      const int Fd = ::open(Paths[I].c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
      const ssize_t N = ::write(Fd, Bytes[I].data(), Bytes[I].size());
      ::close(Fd);
      Total += static_cast<size_t>(N);
    }
  }
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Total));
}
BENCHMARK(BM_ui_PlainWrites)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(7);

void BM_ui_ExportAll(benchmark::State& State) {
  EnsureProject();
  size_t Total = 0;
  for (int I = 0; I < kPages; ++I) Total += JoinExportLines(ExportLines(PageText(I))).size();
  for (auto _ : State) MainForm->ExportAll();
  State.counters["pages"] = kPages;
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Total));
}
BENCHMARK(BM_ui_ExportAll)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(7);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  gArgv = argv;
  std::vector<char*> Args(argv, argv + argc);
  char Interleave[] = "--benchmark_enable_random_interleaving=true";
  Args.insert(Args.begin() + 1, Interleave);
  int Count = static_cast<int>(Args.size());
  benchmark::Initialize(&Count, Args.data());
  RatioReporter Reporter;
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  DestroyProject();
  std::filesystem::remove_all(OutDir());
  std::printf("\nExport All of %d pages of 10 KB / plain writes of the same bytes (medians): "
              "%5.2f (goal 1.5)\n",
              kPages, Reporter.Ratio("BM_ui_ExportAll/iterations:1/repeats:7/real_time",
                                     "BM_ui_PlainWrites/iterations:1/repeats:7/real_time"));
  benchmark::Shutdown();
  return 0;
}
