/*
 * Checks the figures printed about a run's frame times. Percentiles are tested on fixed, sorted
 * lists with known answers. The printed line comes from real time, so only its form is compared,
 * after a run of three frames between StartRun and EndRun.
 */
#include <gtest/gtest.h>

#include <regex>

#include "app/FrameStats.h"

namespace ow::app {
namespace {

TEST(FrameStatsTest, PercentilesTakeTheNearestRank) {
  const std::vector<double> hundred = [] {
    std::vector<double> v;
    for (int i = 1; i <= 100; ++i) v.push_back(i);
    return v;
  }();
  struct Case {
    std::vector<double> sorted;
    double p, want;
  };
  // The rank is p percent of the count, rounded up. For two values, p50 gives 1.0 and picks the
  // first, while p51 gives 1.02 and picks the second. p0 still takes the first value, and an empty
  // list gives 0.
  const Case cases[] = {
      {{}, 50, 0},       {{7}, 99, 7},      {{1, 2}, 50, 1},     {{1, 2}, 51, 2},      {hundred, 50, 50},
      {hundred, 95, 95}, {hundred, 99, 99}, {hundred, 100, 100}, {{1, 2, 3, 4}, 0, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FrameStats::Percentile(c.sorted, c.p), c.want) << c.sorted.size() << " values, p" << c.p;
}

TEST(FrameStatsTest, TheLineHasTheFixedForm) {
  FrameStats stats;
  stats.StartRun();
  for (int i = 0; i < 3; ++i) {
    stats.BeginFrame();
    stats.EndFrame();
  }
  stats.EndRun();
  const std::regex form(
      R"(stats: frames 3, wall \d+\.\d{3} s, frame ms p50 \d+\.\d{3} p95 \d+\.\d{3} p99 \d+\.\d{3} max \d+\.\d{3}, )"
      R"(peak rss \d+\.\d MB)");
  EXPECT_TRUE(std::regex_match(stats.Line(), form)) << stats.Line();
  EXPECT_GT(FrameStats::PeakRssMegabytes(), 1.0);
}

}  // namespace
}  // namespace ow::app
