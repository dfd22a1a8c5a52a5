// Page building against a plain copy of the same bytes.
//
// Prints, after the benchmark table, the build's time over that of a memcpy of the template
// into fresh memory, for a 100 MB template with a reference every 50 bytes (start to start) to
// variables with random names of 8 to 20 characters, in a mix of letter cases, at 1,000, 10,000
// and 100,000 variables; the same with 1,000 names that share one short prefix (NAME0 ..
// NAME999); copying the same pieces without a lookup or a scan; the per-byte time of 100 MB over
// 10 MB (1.0 = linear); a template with a percent sign every few bytes; and a Build-All walk
// over 10,000 pages of 10 KB.
#include <benchmark/benchmark.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "dlist.h"
#include "page_builder.h"
#include "project_keys.h"
#include "project_reader.h"
#include "ratio_reporter.h"
#include "reader.h"
#include "text_cell.h"
#include "variable_index.h"

namespace {

constexpr size_t kMB = 1 << 20;
constexpr int kSpacing = 50;      // bytes from the start of one reference to the next
constexpr int kSharedPrefix = 0;  // names NAME0 .. NAME999
constexpr int kSharedCount = 1000;

// Filler of the templates: words, signs and line ends, with no '%'.
const std::string& Filler() {
  static const std::string kText = [] {
    static const char* const kWords[] = {"lorem",  "ipsum", "dolor", "sit",    "amet",
                                         "elit",   "sed",   "do",    "tempor", "ut",
                                         "labore", "et",    "magna", "aliqua"};
    static const char* const kSigns[] = {", ", ". ", "; ", " (x) ", " 42 ", " - ", ": ", "\r\n"};
    std::mt19937 rng(7);
    std::string s;
    while (s.size() < 1 << 16) {
      if (rng() % 7 == 0) {
        s += kSigns[rng() % std::size(kSigns)];
      } else {
        s += kWords[rng() % std::size(kWords)];
        s += ' ';
      }
    }
    return s;
  }();
  return kText;
}

// Variable names: NAME0 .. NAME999 for kSharedPrefix, else `count` distinct random names of 8
// to 20 characters (a letter, then letters and digits), upper case.
std::vector<std::string> VariableNames(int count) {
  std::vector<std::string> names;
  if (count == kSharedPrefix) {
    for (int i = 0; i < kSharedCount; ++i) names.push_back("NAME" + std::to_string(i));
    return names;
  }
  static const char kAlnum[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::mt19937 rng(static_cast<unsigned>(count));
  std::map<std::string, bool> seen;
  while (static_cast<int>(names.size()) < count) {
    std::string name(1, kAlnum[rng() % 26]);
    const size_t length = 8 + rng() % 13;
    while (name.size() < length) name += kAlnum[rng() % 36];
    if (!seen[name]) {
      seen[name] = true;
      names.push_back(name);
    }
  }
  return names;
}

// Project reader and a store of variables with texts of 16 to 24 bytes.
struct Project {
  explicit Project(int count) : reader(nullptr), store(nullptr), names(VariableNames(count)) {
    ConfigureProjectReader(reader);
    store.Separator = kProjectSeparator;
    BindTextCellEvents(store);
    for (size_t i = 0; i < names.size(); ++i) {
      const std::string text = Filler().substr(i % 1000, 16 + i % 9);
      AddTextEntry(store, ProjectKey(kVarPrefix, names[i]), CellText(text));
    }
  }
  TReader reader;
  TDList store;
  std::vector<std::string> names;
};

// One project at a time: the store of 100,000 variables takes gigabytes.
Project& TheProject(int count) {
  static std::unique_ptr<Project> project;
  static int made = -1;
  if (made != count) {
    project.reset();
    project = std::make_unique<Project>(count);
    made = count;
  }
  return *project;
}

// Text of about `size` bytes: filler with one reference to a random variable every kSpacing
// bytes, the name upper case, lower case or capitalised in turn.
std::string ReferenceTemplate(const std::vector<std::string>& names, size_t size) {
  const std::string& filler = Filler();
  std::mt19937 rng(3);
  std::string text;
  text.reserve(size + 64);
  for (int i = 0; text.size() < size; ++i) {
    std::string name = names[rng() % names.size()];
    if (i % 3 != 0) {
      std::transform(name.begin() + (i % 3 == 1 ? 0 : 1), name.end(),
                     name.begin() + (i % 3 == 1 ? 0 : 1),
                     [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    }
    text += '%';
    text += name;
    text += '%';
    const size_t used = name.size() + 2;
    const size_t fill = kSpacing > static_cast<int>(used) ? kSpacing - used : 0;
    text.append(filler, rng() % (filler.size() - fill), fill);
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

constexpr int kDense = -1;

// The template of `which` (a variable count, or kDense) at `megabytes`.
const std::string& Template(int which, size_t megabytes) {
  static std::map<std::pair<int, size_t>, std::string> cache;
  std::string& text = cache[{which, megabytes}];
  if (text.empty()) {
    text = which == kDense ? DensePercentTemplate(megabytes * kMB)
                           : ReferenceTemplate(VariableNames(which), megabytes * kMB);
  }
  return text;
}

// A copy of the template into memory that was never touched before (mapped afresh each time,
// as the allocator might otherwise hand back the warm block of the previous round).
void BM_Memcpy(benchmark::State& state) {
  const std::string& text = Template(kSharedPrefix, static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    void* copy =
        mmap(nullptr, text.size(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (copy == MAP_FAILED) {
      state.SkipWithError("mmap failed");
      break;
    }
    std::memcpy(copy, text.data(), text.size());
    benchmark::DoNotOptimize(copy);
    benchmark::ClobberMemory();
    munmap(copy, text.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// Arguments: variable count (kSharedPrefix for NAME0 .. NAME999, kDense for the dense template
// over those), megabytes.
void BM_Build(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  Project& project = TheProject(which == kDense ? kSharedPrefix : which);
  const std::string& text = Template(which, static_cast<size_t>(state.range(1)));
  for (auto _ : state) {
    std::string built = BuildPageText(project.reader, project.store, text);
    benchmark::DoNotOptimize(built.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// What any build into a fresh string does at the least with the same template: find each '%',
// copy the text before it and a variable-sized text for the reference, without a lookup or a
// scan.
void BM_CopyPieces(benchmark::State& state) {
  const std::string& text = Template(kSharedPrefix, static_cast<size_t>(state.range(0)));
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

// 10,000 pages of 10 KB over the 1,000 random-named variables, built by a filter over the
// "Page~M2~" range as Build All does.
void BM_BuildAll(benchmark::State& state) {
  Project& project = TheProject(1000);
  const std::string page = ReferenceTemplate(project.names, size_t{10} * 1024);
  constexpr int kPages = 10000;
  for (int i = 0; i < kPages; ++i) {
    std::string name = "PAGE" + std::to_string(i);
    AddTextEntry(project.store, ProjectKey(kBuilderPrefix, name), CellText(page));
    AddTextEntry(project.store, ProjectKey(kEditorPrefix, name));
  }
  std::unique_ptr<VariableIndex> variables;
  project.store.OnFilter = [&](TObject*, const std::string& Str, int32_t Structure,
                               void* Properties, bool&) {
    BuildPageEntry(project.reader, *variables, project.store, Str, Structure, Properties);
  };
  for (auto _ : state) {
    variables = std::make_unique<VariableIndex>(project.store);  // once per Build All
    project.store.SetRange(kBuilderPrefix, 0, 0);
    project.store.ForEach();
  }
  project.store.OnFilter = nullptr;
  for (int i = 0; i < kPages; ++i) {
    std::string name = "PAGE" + std::to_string(i);
    project.store.Delete(ProjectKey(kBuilderPrefix, name));
    project.store.Delete(ProjectKey(kEditorPrefix, name));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kPages * page.size()));
}

BENCHMARK(BM_Memcpy)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CopyPieces)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Build)
    ->Args({kSharedPrefix, 10})
    ->Args({kSharedPrefix, 100})
    ->Args({kDense, 10})
    ->Args({kDense, 100})
    ->Args({1000, 10})
    ->Args({1000, 100})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_BuildAll)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Build)
    ->Args({10000, 100})
    ->Args({100000, 100})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const std::string t = "/real_time";
  auto run = [&](const char* bench, int a, int b) {
    return std::string(bench) + "/" + std::to_string(a) + "/" + std::to_string(b) + t;
  };
  auto one = [&](const char* bench, int a) {
    return std::string(bench) + "/" + std::to_string(a) + t;
  };
  const std::string memcpy100 = one("BM_Memcpy", 100), memcpy10 = one("BM_Memcpy", 10);
  std::printf("\nbuild / memcpy into fresh memory, 100 MB, a reference every %d bytes,\n",
              kSpacing);
  std::printf("random names of 8 to 20 characters:\n");
  std::printf("  1,000 variables:                                    %6.2f  (goal <= 8)\n",
              reporter.Ratio(run("BM_Build", 1000, 100), memcpy100));
  std::printf("  10,000 variables:                                   %6.2f  (goal <= 12)\n",
              reporter.Ratio(run("BM_Build", 10000, 100), memcpy100));
  std::printf("  100,000 variables:                                  %6.2f\n",
              reporter.Ratio(run("BM_Build", 100000, 100), memcpy100));
  std::printf("  1,000 names NAME0 .. NAME999 (one shared prefix):   %6.2f\n",
              reporter.Ratio(run("BM_Build", kSharedPrefix, 100), memcpy100));
  std::printf("  copying the pieces alone (a floor):                 %6.2f\n",
              reporter.Ratio(one("BM_CopyPieces", 100), memcpy100));
  std::printf("build / memcpy, 10 MB, 1,000 variables:               %6.2f\n",
              reporter.Ratio(run("BM_Build", 1000, 10), memcpy10));
  std::printf("build 100 MB / (10 x build 10 MB), 1.0 = linear:      %6.2f\n",
              reporter.Ratio(run("BM_Build", 1000, 100), run("BM_Build", 1000, 10)) / 10);
  std::printf("  the same for copying the pieces alone:              %6.2f\n",
              reporter.Ratio(one("BM_CopyPieces", 100), one("BM_CopyPieces", 10)) / 10);
  const std::string& dense = Template(kDense, 10);
  double gap = static_cast<double>(dense.size()) /
               static_cast<double>(std::count(dense.begin(), dense.end(), '%'));
  std::printf("build / memcpy, 10 MB, a percent sign every %.1f bytes: %6.2f\n", gap,
              reporter.Ratio(run("BM_Build", kDense, 10), memcpy10));
  std::printf("  the same, 100 MB / (10 x 10 MB), 1.0 = linear:      %6.2f\n",
              reporter.Ratio(run("BM_Build", kDense, 100), run("BM_Build", kDense, 10)) / 10);
  std::printf("build all 10,000 x 10 KB / memcpy 100 MB:             %6.2f\n",
              reporter.Ratio("BM_BuildAll/100/iterations:3" + t, memcpy100));
  benchmark::Shutdown();
  return 0;
}
