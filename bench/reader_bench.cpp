// Scanner throughput under the main window's reader configuration, beside a plain byte-class
// splitter cutting the same text into runs. Prints MB/s of each and the ratio.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "project_reader.h"
#include "reader.h"

namespace {

constexpr size_t kTextSize = 10 << 20;

// Words, signs, numbers, blanks and line ends, roughly as in a page template.
const std::string& SampleText() {
  static const std::string kText = [] {
    std::mt19937 rng(42);
    const char* const fragments[] = {"Name",  "value", "x_1",  "%Var%", "3.14",  "1e+5",  "42",
                                     "(a,b)", ";",     "->",   "=",     "Lorem", "ipsum", "\r\n",
                                     "\n",    "é",     "DATA", "-7",    "a.b",   "<tag>"};
    std::string s;
    s.reserve(kTextSize + 16);
    while (s.size() < kTextSize) {
      s += fragments[rng() % std::size(fragments)];
      s += (rng() % 4) ? " " : "\t ";
    }
    return s;
  }();
  return kText;
}

// The byte classes of the configured reader: 0 delimiter, 1 symbol, 2 word.
std::array<uint8_t, 256> ByteClasses(const TReader& reader) {
  std::array<uint8_t, 256> classes{};
  for (int c = 0; c < 256; ++c) {
    const char ch = static_cast<char>(c);
    classes[c] = reader.IsDelimiter(ch) ? 0 : reader.IsSymbol(std::string(1, ch)) ? 1 : 2;
  }
  return classes;
}

// Cuts the text into runs by byte class: a run of word characters, one symbol character, or a
// run of delimiters (skipped, like a gap). Each word or symbol run is handed on as a view.
void BM_Splitter(benchmark::State& state) {
  TReader reader(nullptr);
  ConfigureProjectReader(reader);
  const std::array<uint8_t, 256> classes = ByteClasses(reader);
  const std::string_view text = SampleText();
  const size_t n = text.size();
  auto kind = [&](size_t i) { return classes[static_cast<uint8_t>(text[i])]; };
  size_t runs = 0;
  for (auto _ : state) {
    size_t i = 0;
    while (i < n) {
      const uint8_t k = kind(i);
      size_t j = i + 1;
      if (k != 1)
        while (j < n && kind(j) == k) ++j;
      if (k != 0) {
        std::string_view run = text.substr(i, j - i);
        benchmark::DoNotOptimize(run);
        ++runs;
      }
      i = j;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * n));
  state.counters["runs"] = static_cast<double>(runs) / static_cast<double>(state.iterations());
}

void ScanWhole(benchmark::State& state, bool wildcards) {
  TReader reader(nullptr);
  ConfigureProjectReader(reader);
  reader.WildCardEnabled = wildcards;
  const std::string& text = SampleText();
  TScroller scroller(&reader);
  size_t tokens = 0;
  for (auto _ : state) {
    scroller.Start(text, 0);
    while (scroller.FPos[0].Kind != skNone) {
      ++tokens;
      scroller.Advance();
    }
    benchmark::DoNotOptimize(tokens);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["tokens"] = static_cast<double>(tokens) / static_cast<double>(state.iterations());
}

void BM_Scanner(benchmark::State& state) { ScanWhole(state, false); }
void BM_ScannerWildcardsOn(benchmark::State& state) { ScanWhole(state, true); }

// The page builder's pattern: a Start on the text after every percent sign, reading two
// tokens. Linear only if Start neither copies nor folds the rest of the text.
void BM_RestartAtEveryPercent(benchmark::State& state) {
  TReader reader(nullptr);
  ConfigureProjectReader(reader);
  const std::string& text = SampleText();
  const std::string_view view(text);
  TScroller scroller(&reader);
  size_t starts = 0;
  for (auto _ : state) {
    for (size_t at = view.find('%'); at != std::string_view::npos; at = view.find('%', at + 1)) {
      scroller.Start(BorrowedText(view.substr(at + 1)), 0);
      benchmark::DoNotOptimize(scroller.FPos[1].Kind);
      ++starts;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["starts"] = static_cast<double>(starts) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_Splitter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Scanner)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScannerWildcardsOn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RestartAtEveryPercent)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's bytes per second for the summary.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      auto it = run.counters.find("bytes_per_second");
      if (it != run.counters.end()) rates[run.benchmark_name()] = it->second.value;
    }
  }
  std::map<std::string, double> rates;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double splitter = reporter.rates["BM_Splitter"];
  if (splitter > 0) {
    std::printf("\nsplitter %.0f MB/s\n", splitter / 1e6);
    for (const char* name : {"BM_Scanner", "BM_ScannerWildcardsOn"}) {
      const double rate = reporter.rates[name];
      if (rate > 0)
        std::printf("%-26s %8.0f MB/s  ratio to splitter %.2f\n", name, rate / 1e6,
                    rate / splitter);
    }
    const double restarts = reporter.rates["BM_RestartAtEveryPercent"];
    if (restarts > 0)
      std::printf("%-26s %8.0f MB/s of text (a Start at every '%%')\n", "BM_RestartAtEveryPercent",
                  restarts / 1e6);
  }
  benchmark::Shutdown();
  return 0;
}
