#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace ow::bench {

// Prints the console report and keeps each benchmark's time per iteration (the mean,
// when there are repetitions), so that one benchmark can be set against another once
// both have run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
      if (run.run_type == Run::RT_Aggregate && !mean) continue;
      std::string name = run.run_name.function_name;
      if (mean || !_hasMean[name]) _times[name] = run.GetAdjustedRealTime();
      _hasMean[name] = _hasMean[name] || mean;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // One line: "LABEL: RATIO (A us / B us)SUFFIX"; nothing when either did not run.
  void PrintRatio(const char* label, const std::string& a, const std::string& b, const char* suffix = "") const {
    auto top = _times.find(a);
    auto bottom = _times.find(b);
    if (top == _times.end() || bottom == _times.end() || bottom->second <= 0) return;
    std::printf("%s: %.3f (%.2f us / %.2f us%s)\n", label, top->second / bottom->second, top->second, bottom->second,
                suffix);
  }

 private:
  std::map<std::string, double> _times;
  std::map<std::string, bool> _hasMean;
};

// The main of a benchmark program that ends with one ratio line.
inline int RunWithRatio(int argc, char** argv, const char* label, const std::string& a, const std::string& b,
                        const char* suffix = "") {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio(label, a, b, suffix);
  benchmark::Shutdown();
  return 0;
}

}  // namespace ow::bench
