// Bytes <-> QString on 100 MB texts, beside Qt's own UTF-8 conversions of the same text, and
// the rich-edit box handing back an unedited 100 MB text. Prints the ratios.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "qt_text.h"
#include "ratio_reporter.h"
#include "rich_edit.h"

namespace {

// Measures text conversions in both directions on three large inputs: plain ASCII, valid
// multi-byte UTF-8, and bytes that are not UTF-8. Each input is built on first request and then
// shared by the benchmarks of its kind, so building it stays outside the timed loops. main
// registers the benchmarks under names such as "ToQString/ascii", runs them, and looks up the same
// names to print ratios, so the two spellings must agree.
constexpr size_t kSize = 100u << 20;

// Kind must be one of the three names below: any other leaves unit empty, and the filling loop
// would never end.
std::string MakeText(const char* Kind) {
  std::string unit;
  if (std::string(Kind) == "ascii") unit = "The quick brown fox %NAME% jumps.\r\n";
  if (std::string(Kind) == "utf8")
    unit = "Grüße, Ärger \xE2\x82\xAC 10 \xD0\x9F\xD1\x80\xD0\xB8\r\n";
  if (std::string(Kind) == "latin1")
    unit =
        "Gr\xFC\xDF"
        "e, \xC4rger 10\r\n";  // not UTF-8
  std::string text;
  // The loop adds whole units and so overshoots by less than one; the extra room avoids a
  // reallocation. The 35-byte ASCII unit, for example, ends at 104,857,620 bytes, 20 past kSize.
  text.reserve(kSize + unit.size());
  while (text.size() < kSize) text += unit;
  return text;
}

const std::string& Text(const char* Kind) {
  static std::map<std::string, std::string> texts;
  // A first request inserts an empty string, which marks the text as not yet built. References
  // into a std::map survive later insertions, so callers can keep theirs.
  auto& t = texts[Kind];
  if (t.empty()) t = MakeText(Kind);
  return t;
}

void ToQStringBench(benchmark::State& state, const char* Kind) {
  const std::string& bytes = Text(Kind);
  for (auto _ : state) benchmark::DoNotOptimize(ToQString(bytes));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}

void QtFromUtf8Bench(benchmark::State& state, const char* Kind) {
  const std::string& bytes = Text(Kind);
  for (auto _ : state)
    benchmark::DoNotOptimize(QString::fromUtf8(bytes.data(), qsizetype(bytes.size())));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}

void FromQStringBench(benchmark::State& state, const char* Kind) {
  const QString q = ToQString(Text(Kind));
  for (auto _ : state) benchmark::DoNotOptimize(FromQString(q));
}

void QtToUtf8Bench(benchmark::State& state, const char* Kind) {
  const QString q = ToQString(Text(Kind));
  for (auto _ : state) {
    const QByteArray b = q.toUtf8();
    // The copy into a std::string is timed too, so this baseline covers more than toUtf8 alone.
    benchmark::DoNotOptimize(std::string(b.constData(), size_t(b.size())));
  }
}

void CopyBytesBench(benchmark::State& state) {
  const std::string& bytes = Text("ascii");
  for (auto _ : state) benchmark::DoNotOptimize(std::string(bytes));
}

void RichEditTextBench(benchmark::State& state) {
  // Static because the library may call this function several times while settling the iteration
  // count; the box is filled only once, outside the timing.
  static TRxRichEdit* memo = [] {
    auto* m = new TRxRichEdit;
    m->SetText(Text("ascii"));
    return m;
  }();
  for (auto _ : state) benchmark::DoNotOptimize(memo->Text());
}

}  // namespace

int main(int argc, char** argv) {
  // The 0 keeps a platform already set in the environment. This must precede QApplication, which
  // reads the variable when constructed.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  for (const char* kind : {"ascii", "utf8", "latin1"}) {
    benchmark::RegisterBenchmark((std::string("ToQString/") + kind).c_str(), ToQStringBench, kind)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("QtFromUtf8/") + kind).c_str(), QtFromUtf8Bench, kind)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("FromQString/") + kind).c_str(), FromQStringBench,
                                 kind)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("QtToUtf8/") + kind).c_str(), QtToUtf8Bench, kind)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("CopyBytes", CopyBytesBench)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("RichEditText/unedited", RichEditTextBench)
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  // A pair is printed only if both of its benchmarks have results, since a command-line filter can
  // leave some out.
  auto ratio = [&](const std::string& ours, const std::string& base) {
    if (reporter.Has(ours) && reporter.Has(base))
      std::printf("%-24s / %-20s = %.2f\n", ours.c_str(), base.c_str(), reporter.Ratio(ours, base));
  };
  std::printf(
      "\nRatios (ours / Qt's own conversion of the same 100 MB; 'latin1' is no UTF-8, so\n"
      "Qt's figures there are for a lossy conversion):\n");
  for (const char* kind : {"ascii", "utf8", "latin1"}) {
    ratio(std::string("ToQString/") + kind, std::string("QtFromUtf8/") + kind);
    ratio(std::string("FromQString/") + kind, std::string("QtToUtf8/") + kind);
  }
  ratio("RichEditText/unedited", "CopyBytes");
  return 0;
}
