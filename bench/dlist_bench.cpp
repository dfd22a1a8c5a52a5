// Keyed store: Find/Add beside std::map and std::unordered_map; SaveToFile/LoadFromFile of a
// project-sized store beside raw I/O of the same bytes. Prints the ratios after the run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "dlist.h"
#include "file_services.h"
#include "ratio_reporter.h"
#include "text_cell.h"

namespace {

// Number of keys in the Find and Add runs. Each iteration of those runs goes through them all, so
// PrintRatios divides an iteration's time by this to get the time per operation.
constexpr int kEntries = 100000;
// Entries of the project-sized store, a quarter of them per key family: 20,000 / 4 = 5,000 names.
// With kTextSize bytes each they hold 100 MB of text, which keeps the int32_t byte counts of the
// raw file calls in range.
constexpr int kTexts = 20000;
constexpr size_t kTextSize = 5000;

// The same payload TDList::Add takes beside the key, so the standard maps store as much per key as
// the list is given.
struct Entry {
  int32_t Structure;
  void* Properties;
};

// Project-shaped keys: half variables, half pages' Builder texts, upper-case names.
const std::vector<std::string>& Keys() {
  static const std::vector<std::string> kEys = [] {
    std::vector<std::string> k;
    char name[16];
    for (int i = 0; i < kEntries; ++i) {
      // i / 2 gives each number to two neighbours: 6 and 7 become Var~ITEM00003 and
      // Page~M2~ITEM00003. The prefix keeps them apart, so all keys are distinct and a fill never
      // meets a duplicate.
      std::snprintf(name, sizeof name, "ITEM%05d", i / 2);
      k.push_back((i % 2 ? "Page~M2~" : "Var~") + std::string(name));
    }
    // The fixed seed repeats the same order on each run, and every container is filled from this
    // one vector, so all see the same insertion order.
    std::shuffle(k.begin(), k.end(), std::mt19937(42));
    return k;
  }();
  return kEys;
}

// Lookup order, shuffled independently of the insertion order.
const std::vector<std::string>& Probes() {
  static const std::vector<std::string> kProbes = [] {
    // A copy, since the insertion order in Keys() must stay as it is. It holds exactly the
    // inserted keys, so the Find runs measure hits only.
    std::vector<std::string> p = Keys();
    std::shuffle(p.begin(), p.end(), std::mt19937(7));
    return p;
  }();
  return kProbes;
}

template <class Map>
void FillMap(Map& m) {
  for (const std::string& k : Keys()) m[k] = Entry{1, nullptr};
}

void FillList(TDList& l) {
  for (const std::string& k : Keys()) l.Add(k, 1, nullptr);
}

void BM_FindTDList(benchmark::State& state) {
  TDList list(nullptr);
  FillList(list);
  for (auto _ : state) {
    for (const std::string& k : Probes()) {
      int32_t s;
      void* p;
      // Keeps the compiler from dropping a lookup whose result is otherwise unused.
      benchmark::DoNotOptimize(list.Find(k, s, p));
    }
  }
}

template <class Map>
void BM_FindMap(benchmark::State& state) {
  Map m;
  FillMap(m);
  for (auto _ : state) {
    for (const std::string& k : Probes()) benchmark::DoNotOptimize(m.find(k));
  }
}

void BM_AddTDList(benchmark::State& state) {
  for (auto _ : state) {
    // Held by pointer so that the list can be destroyed while the clock is stopped; as a plain
    // local it would be torn down inside the timed part. Construction and filling are timed.
    auto list = std::make_unique<TDList>(nullptr);
    FillList(*list);
    state.PauseTiming();
    list.reset();
    state.ResumeTiming();
  }
}

template <class Map>
void BM_AddMap(benchmark::State& state) {
  for (auto _ : state) {
    auto m = std::make_unique<Map>();
    FillMap(*m);
    state.PauseTiming();
    m.reset();
    state.ResumeTiming();
  }
}

// --- The project-sized store --------------------------------------------------------------

std::string Dir() {
  static const std::string kDir = [] {
    // mkdtemp replaces the X characters in place, so it needs a writable string. The directory is
    // made once, at the first call, and main removes it at the end.
    std::string pattern = "/tmp/dlist-bench-XXXXXX";
    return std::string(::mkdtemp(pattern.data()));
  }();
  return kDir;
}

void BindCells(TDList& list) { BindTextCellEvents(list); }

// Built at the first call and then shared by the save run, the project file and the size summary.
// The list is never deleted, so no time goes into tearing it down at exit.
TDList& Project() {
  static TDList* list = [] {
    auto* l = new TDList(nullptr);
    l->Separator = '~';
    BindCells(*l);
    std::mt19937 rng(1);
    std::string text(kTextSize, ' ');
    char name[16];
    // 5000 variables and 5000 pages of three entries each.
    for (int i = 0; i < kTexts / 4; ++i) {
      std::snprintf(name, sizeof name, "NAME%04d", i);
      for (const char* family : {"Var~", "Page~M2~", "Page~M3~", "Page~FNE1~"}) {
        for (char& c : text) c = static_cast<char>('a' + rng() % 26);
        // Each entry gets a heap string of its own, because the next pass overwrites the text
        // buffer.
        l->Add(std::string(family) + name, 1, new std::string(text));
      }
    }
    l->SetRange("", 0, 2);
    return l;
  }();
  return *list;
}

// Saves the shared store once and returns the file's name. The load runs and the raw save all take
// their bytes from this file, so the ratios compare equal amounts of data.
std::string ProjectFile() {
  static const std::string kName = [] {
    std::string n = Dir() + "/project.cvw";
    Project().SaveToFile(n, 1);
    return n;
  }();
  return kName;
}

void BM_SaveTDList(benchmark::State& state) {
  TDList& list = Project();
  // A different name from the project file, which the load runs still need unchanged.
  const std::string name = Dir() + "/save.cvw";
  for (auto _ : state) list.SaveToFile(name, 1);
  // The size is taken after the loop, when the file is sure to have been written by this run.
  state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(name));
}

void BM_SaveRaw(benchmark::State& state) {
  // Read before the loop, so that only creating, writing, syncing and closing are timed.
  const std::string bytes = [] {
    std::string b(std::filesystem::file_size(ProjectFile()), '\0');
    int32_t h = FileOpen(ProjectFile());
    FileRead(h, b.data(), static_cast<int32_t>(b.size()));
    FileClose(h);
    return b;
  }();
  const std::string name = Dir() + "/raw.cvw";
  for (auto _ : state) {
    int32_t h = FileCreate(name);
    FileWrite(h, bytes.data(), static_cast<int32_t>(bytes.size()));
    FileSync(h);
    FileClose(h);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

void BM_LoadTDList(benchmark::State& state) {
  const std::string name = ProjectFile();
  TDList list(nullptr);
  // Separator and cell events must match those Project() was saved with.
  list.Separator = '~';
  BindCells(list);
  for (auto _ : state) {
    list.LoadFromFile(name, 1);
    state.PauseTiming();
    // Empties the list off the clock, so each load starts with no entries and the freeing is not
    // counted.
    list.Clear();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(name));
}

void BM_LoadRaw(benchmark::State& state) {
  const std::string name = ProjectFile();
  // Filling the string with zeros touches its memory before the loop, and every iteration reuses
  // it, so the timed read pays nothing for fresh pages.
  std::string buffer(std::filesystem::file_size(name), '\0');
  for (auto _ : state) {
    int32_t h = FileOpen(name);
    benchmark::DoNotOptimize(FileRead(h, buffer.data(), static_cast<int32_t>(buffer.size())));
    FileClose(h);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(buffer.size()));
}

// The same, into memory allocated for the purpose, as a load into a fresh store must.
void BM_LoadRawFresh(benchmark::State& state) {
  const std::string name = ProjectFile();
  const size_t size = std::filesystem::file_size(name);
  for (auto _ : state) {
    // new char[size] leaves the bytes uninitialised, so the read is the first to write them and
    // its time includes the cost of fresh memory. A std::string would clear them first.
    std::unique_ptr<char[]> buffer(new char[size]);
    int32_t h = FileOpen(name);
    benchmark::DoNotOptimize(FileRead(h, buffer.get(), static_cast<int32_t>(size)));
    FileClose(h);
    state.PauseTiming();
    buffer.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(size));
}

BENCHMARK(BM_FindTDList)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_FindMap, std::map<std::string, Entry>)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_FindMap, std::unordered_map<std::string, Entry>)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddTDList)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_AddMap, std::map<std::string, Entry>)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_AddMap, std::unordered_map<std::string, Entry>)
    ->Unit(benchmark::kMillisecond);
// The file runs are measured by wall clock, as waiting for the disk uses no CPU time. UseRealTime
// also adds "/real_time" to the run's name, which PrintRatios must spell out.
BENCHMARK(BM_SaveTDList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveRaw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadTDList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadRaw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadRawFresh)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints the per-operation times, the ratios to the baselines and the stores' sizes.
void PrintRatios(const RatioReporter& r) {
  auto ns = [&r](const std::string& name) { return r.Seconds(name) * 1e9; };
  // Must match the template argument text in the registrations above, since a run is looked up by
  // its full name.
  const std::string map = "<std::map<std::string, Entry>>";
  const std::string umap = "<std::unordered_map<std::string, Entry>>";
  std::printf("\n--- Keyed store, %d project-shaped keys ---\n", kEntries);
  for (const char* op : {"Find", "Add"}) {
    // From time per iteration to time per key: 20 ms is 2e7 ns, over 100,000 keys 200 ns.
    const double t = ns(std::string("BM_") + op + "TDList") / kEntries;
    const double m = ns(std::string("BM_") + op + "Map" + map) / kEntries;
    const double u = ns(std::string("BM_") + op + "Map" + umap) / kEntries;
    // A run left out by a filter reads as 0; skipping the line avoids dividing by it.
    if (t == 0 || m == 0 || u == 0) continue;
    std::printf(
        "%-5s ns/op: TDList %.1f, std::map %.1f, unordered_map %.1f; TDList/map %.2f, "
        "TDList/unordered_map %.2f\n",
        op, t, m, u, t / m, t / u);
  }
  const double save = ns("BM_SaveTDList/real_time"), save_raw = ns("BM_SaveRaw/real_time");
  const double load = ns("BM_LoadTDList/real_time"), load_raw = ns("BM_LoadRaw/real_time");
  const double load_fresh = ns("BM_LoadRawFresh/real_time");
  if (save > 0 && save_raw > 0) {
    std::printf("Save %.1f ms vs one write + fsync %.1f ms: ratio %.2f (goal <= 3)\n", save / 1e6,
                save_raw / 1e6, save / save_raw);
  }
  if (load > 0 && load_raw > 0 && load_fresh > 0) {
    std::printf(
        "Load %.1f ms vs one read into fresh memory %.1f ms: ratio %.2f (goal <= 2); "
        "vs one read into a warm buffer %.1f ms: ratio %.2f\n",
        load / 1e6, load_fresh / 1e6, load / load_fresh, load_raw / 1e6, load / load_raw);
  }
  // Either run has already built the store, so Project() costs nothing extra here. The figure
  // covers the nodes alone, not the texts their Properties point to.
  if (save > 0 || load > 0) {
    const int64_t nodes = DListNodeCount(Project());
    std::printf("Project store: %d entries, %lld nodes x %zu bytes = %.1f MB, %.0f bytes/entry\n",
                kTexts, static_cast<long long>(nodes), sizeof(TDListNode),
                nodes * sizeof(TDListNode) / 1e6,
                static_cast<double>(nodes * sizeof(TDListNode)) / kTexts);
  }
  {
    // The lists of the Find and Add runs are gone by now, so one is filled again just to count its
    // nodes.
    TDList list(nullptr);
    FillList(list);
    const int64_t nodes = DListNodeCount(list);
    std::printf("Find/Add store: %d entries, %lld nodes, %.0f bytes/entry\n", kEntries,
                static_cast<long long>(nodes),
                static_cast<double>(nodes * sizeof(TDListNode)) / kEntries);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Initialize has taken out the flags it knows; whatever is left ends the program before the
  // temporary directory exists.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintRatios(reporter);
  benchmark::Shutdown();
  std::error_code ec;
  // The error_code overload reports a failure through ec instead of throwing, so a failed clean-up
  // does not change the exit code.
  std::filesystem::remove_all(Dir(), ec);
  return 0;
}
