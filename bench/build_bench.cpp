// Page building against a plain copy of the same bytes.
//
// Prints, after the benchmark table, the build's time over memcpy's for a 100 MB template with
// a %NAME% reference every 50 bytes (1,000 variables) beside that of copying the same pieces
// into a fresh string without a lookup or a scan, the same for 10 MB, the per-byte time of
// 100 MB over 10 MB (1.0 = linear) for the build and for the copying alone, a template with a
// percent sign every few bytes (and its per-byte time of 100 MB over 10 MB), and a Build-All
// walk over 10,000 pages of 10 KB.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "dlist.h"
#include "page_builder.h"
#include "project_keys.h"
#include "project_reader.h"
#include "ratio_reporter.h"
#include "reader.h"
#include "text_cell.h"

namespace {

constexpr size_t kMB = 1 << 20;
constexpr int kVariables = 1000;

std::string VariableName(int i) { return "NAME" + std::to_string(i); }

// Project reader and a store with kVariables variables of a few words each.
struct Project {
  Project() : reader(nullptr), store(nullptr) {
    ConfigureProjectReader(reader);
    store.Separator = kProjectSeparator;
    BindTextCellEvents(store);
    for (int i = 0; i < kVariables; ++i)
      AddTextEntry(store, ProjectKey(kVarPrefix, VariableName(i)), "value " + std::to_string(i));
  }
  TReader reader;
  TDList store;
};

Project& TheProject() {
  static Project project;
  return project;
}

// Text of about `size` bytes: filler words, signs and line ends with one reference (in a mix of
// letter cases) every 50 bytes.
std::string ReferenceTemplate(size_t size) {
  // Longer than any stretch between two references.
  static const char kFiller[] = "lorem ipsum, dolor sit amet (x) 42 ok.\r\nlorem ipsum";
  static_assert(sizeof kFiller - 1 >= 50 - 7);
  std::string text;
  text.reserve(size + 64);
  for (int i = 0; text.size() < size; ++i) {
    std::string ref(1, '%');
    ref += VariableName(i % kVariables);
    ref += '%';
    if (i % 3 == 0) ref[1] = 'n';
    text += ref;
    text.append(kFiller, 50 - ref.size());
  }
  return text;
}

// Text of about `size` bytes with a percent sign every few bytes, in every role: references,
// unknown names, doubled signs, signs before blanks, numbers and line ends.
std::string DensePercentTemplate(size_t size) {
  static const char kPiece[] = "%NAME7%%x%% 5%%%a-b%1e5%\r\n%%NAME1%q%";
  std::string text;
  text.reserve(size + sizeof kPiece);
  while (text.size() < size) text += kPiece;
  return text;
}

const std::string& Template(int which, size_t megabytes) {
  static std::map<std::pair<int, size_t>, std::string> cache;
  std::string& text = cache[{which, megabytes}];
  if (text.empty())
    text = which == 0 ? ReferenceTemplate(megabytes * kMB) : DensePercentTemplate(megabytes * kMB);
  return text;
}

void BM_Memcpy(benchmark::State& state) {
  const std::string& text = Template(0, static_cast<size_t>(state.range(0)));
  std::unique_ptr<char[]> copy(new char[text.size()]);
  for (auto _ : state) {
    std::memcpy(copy.get(), text.data(), text.size());
    benchmark::DoNotOptimize(copy.get());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BuildTemplate(benchmark::State& state, int which) {
  Project& project = TheProject();
  const std::string& text = Template(which, static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    std::string built = BuildPageText(project.reader, project.store, text);
    benchmark::DoNotOptimize(built.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// What any build into a fresh string does at the least with the same template: find each '%',
// copy the text before it and a variable-sized text for the reference, without a lookup or a
// scan. Its time is mostly that of first touching the new result's pages.
void BM_CopyPieces(benchmark::State& state) {
  const std::string& text = Template(0, static_cast<size_t>(state.range(0)));
  const std::string_view t(text);
  const std::string value = "value 123";
  for (auto _ : state) {
    std::string built;
    built.reserve(t.size());
    size_t rest = 0;
    for (size_t open = t.find('%'); open != std::string_view::npos; open = t.find('%', rest)) {
      built.append(t.substr(rest, open - rest));
      const size_t close = t.find('%', open + 1);
      if (close == std::string_view::npos) {
        rest = open;
        break;
      }
      built.append(value);
      rest = close + 1;
    }
    built.append(t.substr(rest));
    benchmark::DoNotOptimize(built.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_Build(benchmark::State& state) { BuildTemplate(state, 0); }
void BM_BuildDensePercent(benchmark::State& state) { BuildTemplate(state, 1); }

// 10,000 pages of 10 KB, built by a filter over the "Page~M2~" range as Build All does.
void BM_BuildAll(benchmark::State& state) {
  Project& project = TheProject();
  const std::string page = ReferenceTemplate(10 * 1024);
  constexpr int kPages = 10000;
  for (int i = 0; i < kPages; ++i) {
    std::string name = "PAGE" + std::to_string(i);
    AddTextEntry(project.store, ProjectKey(kBuilderPrefix, name), page);
    AddTextEntry(project.store, ProjectKey(kEditorPrefix, name));
  }
  project.store.OnFilter = [&](TObject*, const std::string& Str, int32_t Structure,
                               void* Properties, bool&) {
    BuildPageEntry(project.reader, project.store, Str, Structure, Properties);
  };
  for (auto _ : state) {
    project.store.SetRange(kBuilderPrefix, 0, 0);
    project.store.ForEach();
  }
  project.store.OnFilter = nullptr;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kPages * page.size()));
}

BENCHMARK(BM_Memcpy)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CopyPieces)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Build)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BuildDensePercent)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BuildAll)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const char* t = "/real_time";
  auto name = [&](const char* bench, int mb) { return std::string(bench) + "/" +
                                                      std::to_string(mb) + t; };
  std::printf("\nbuild / memcpy, 100 MB, a reference every 50 bytes:  %6.2f  (goal <= 10)\n",
              reporter.Ratio(name("BM_Build", 100), name("BM_Memcpy", 100)));
  std::printf("  copying the pieces alone / memcpy, 100 MB (a floor): %6.2f\n",
              reporter.Ratio(name("BM_CopyPieces", 100), name("BM_Memcpy", 100)));
  std::printf("build / memcpy, 10 MB:                                %6.2f\n",
              reporter.Ratio(name("BM_Build", 10), name("BM_Memcpy", 10)));
  std::printf("build 100 MB / (10 x build 10 MB), 1.0 = linear:      %6.2f\n",
              reporter.Ratio(name("BM_Build", 100), name("BM_Build", 10)) / 10);
  std::printf("  the same for copying the pieces alone:              %6.2f\n",
              reporter.Ratio(name("BM_CopyPieces", 100), name("BM_CopyPieces", 10)) / 10);
  const std::string& dense = Template(1, 10);
  double gap = static_cast<double>(dense.size()) /
               static_cast<double>(std::count(dense.begin(), dense.end(), '%'));
  std::printf("build / memcpy, 10 MB, a percent sign every %.1f bytes: %6.2f\n", gap,
              reporter.Ratio(name("BM_BuildDensePercent", 10), name("BM_Memcpy", 10)));
  std::printf("  the same, 100 MB / (10 x 10 MB), 1.0 = linear:      %6.2f\n",
              reporter.Ratio(name("BM_BuildDensePercent", 100),
                             name("BM_BuildDensePercent", 10)) / 10);
  std::printf("build all 10,000 x 10 KB / memcpy 100 MB:             %6.2f\n",
              reporter.Ratio(std::string("BM_BuildAll/100/iterations:3") + t,
                             name("BM_Memcpy", 100)));
  benchmark::Shutdown();
  return 0;
}
