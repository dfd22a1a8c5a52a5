// The usual console table, plus each run's time kept by name so that a benchmark can print
// ratios of its runs after the table.
#ifndef CORVANE_BENCH_RATIO_REPORTER_H_
#define CORVANE_BENCH_RATIO_REPORTER_H_

#include <benchmark/benchmark.h>

#include <map>
#include <set>
#include <string>
#include <vector>

// Prints what ConsoleReporter prints and keeps, for every run, its adjusted real time per
// iteration in seconds under the run's full name (as in the table, e.g. "BM_Build/100/real_time",
// without an aggregate's suffix). Where a run has repetitions, their median is kept; other
// aggregates are ignored.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) Keep(run);
    ConsoleReporter::ReportRuns(runs);
  }

  // True when a run of that name was reported.
  bool Has(const std::string& name) const { return seconds_.count(name) != 0; }

  // Seconds per iteration of the named run, 0 when it did not run.
  double Seconds(const std::string& name) const {
    auto it = seconds_.find(name);
    return it == seconds_.end() ? 0 : it->second;
  }

  // Seconds(a) / Seconds(b), or 0 when either did not run or b took no time.
  double Ratio(const std::string& a, const std::string& b) const {
    const double x = Seconds(a), y = Seconds(b);
    return !Has(a) || y == 0 ? 0 : x / y;
  }

 private:
  void Keep(const Run& run) {
    const std::string name = run.run_name.str();
    const double seconds =
        run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    if (run.run_type == Run::RT_Aggregate) {
      if (run.aggregate_name != "median") return;
      medians_.insert(name);
      seconds_[name] = seconds;
    } else if (medians_.count(name) == 0) {
      seconds_[name] = seconds;
    }
  }

  std::map<std::string, double> seconds_;
  std::set<std::string> medians_;
};

#endif  // CORVANE_BENCH_RATIO_REPORTER_H_
