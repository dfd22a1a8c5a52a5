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

constexpr size_t kSize = 100u << 20;

std::string MakeText(const char* Kind) {
  std::string Unit;
  if (std::string(Kind) == "ascii") Unit = "The quick brown fox %NAME% jumps.\r\n";
  if (std::string(Kind) == "utf8") Unit = "Grüße, Ärger \xE2\x82\xAC 10 \xD0\x9F\xD1\x80\xD0\xB8\r\n";
  if (std::string(Kind) == "latin1") Unit = "Gr\xFC\xDF" "e, \xC4rger 10\r\n";  // not UTF-8
  std::string Text;
  Text.reserve(kSize + Unit.size());
  while (Text.size() < kSize) Text += Unit;
  return Text;
}

const std::string& Text(const char* Kind) {
  static std::map<std::string, std::string> Texts;
  auto& T = Texts[Kind];
  if (T.empty()) T = MakeText(Kind);
  return T;
}

void ToQStringBench(benchmark::State& State, const char* Kind) {
  const std::string& Bytes = Text(Kind);
  for (auto _ : State) benchmark::DoNotOptimize(ToQString(Bytes));
  State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Bytes.size()));
}

void QtFromUtf8Bench(benchmark::State& State, const char* Kind) {
  const std::string& Bytes = Text(Kind);
  for (auto _ : State)
    benchmark::DoNotOptimize(QString::fromUtf8(Bytes.data(), qsizetype(Bytes.size())));
  State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Bytes.size()));
}

void FromQStringBench(benchmark::State& State, const char* Kind) {
  const QString Q = ToQString(Text(Kind));
  for (auto _ : State) benchmark::DoNotOptimize(FromQString(Q));
}

void QtToUtf8Bench(benchmark::State& State, const char* Kind) {
  const QString Q = ToQString(Text(Kind));
  for (auto _ : State) {
    const QByteArray B = Q.toUtf8();
    benchmark::DoNotOptimize(std::string(B.constData(), size_t(B.size())));
  }
}

void CopyBytesBench(benchmark::State& State) {
  const std::string& Bytes = Text("ascii");
  for (auto _ : State) benchmark::DoNotOptimize(std::string(Bytes));
}

void RichEditTextBench(benchmark::State& State) {
  static TRxRichEdit* Memo = [] {
    auto* M = new TRxRichEdit;
    M->SetText(Text("ascii"));
    return M;
  }();
  for (auto _ : State) benchmark::DoNotOptimize(Memo->Text());
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication App(argc, argv);
  for (const char* Kind : {"ascii", "utf8", "latin1"}) {
    benchmark::RegisterBenchmark((std::string("ToQString/") + Kind).c_str(), ToQStringBench, Kind)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("QtFromUtf8/") + Kind).c_str(), QtFromUtf8Bench, Kind)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("FromQString/") + Kind).c_str(), FromQStringBench,
                                 Kind)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("QtToUtf8/") + Kind).c_str(), QtToUtf8Bench, Kind)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("CopyBytes", CopyBytesBench)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("RichEditText/unedited", RichEditTextBench)
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  RatioReporter Reporter;
  benchmark::RunSpecifiedBenchmarks(&Reporter);

  auto Ratio = [&](const std::string& Ours, const std::string& Base) {
    if (Reporter.Has(Ours) && Reporter.Has(Base))
      std::printf("%-24s / %-20s = %.2f\n", Ours.c_str(), Base.c_str(),
                  Reporter.Ratio(Ours, Base));
  };
  std::printf("\nRatios (ours / Qt's own conversion of the same 100 MB; 'latin1' is no UTF-8, so\n"
              "Qt's figures there are for a lossy conversion):\n");
  for (const char* Kind : {"ascii", "utf8", "latin1"}) {
    Ratio(std::string("ToQString/") + Kind, std::string("QtFromUtf8/") + Kind);
    Ratio(std::string("FromQString/") + Kind, std::string("QtToUtf8/") + Kind);
  }
  Ratio("RichEditText/unedited", "CopyBytes");
  return 0;
}
