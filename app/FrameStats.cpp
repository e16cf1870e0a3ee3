/*
 * Collects one duration per BeginFrame/EndFrame pair and turns them into a single summary line.
 * Line needs StartRun and EndRun called first, as the wall time is the difference of their two
 * stamps.
 */
#include "app/FrameStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ow::app {

void FrameStats::EndFrame() {
  _frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - _frameStart).count());
}

double FrameStats::Percentile(const std::vector<double>& sorted, double p) {
  if (sorted.empty()) return 0;
  // With 10 frames, p95 gives ceil(9.5) = 10, so index 9. The clamp lifts p 0 from rank 0 to 1,
  // which keeps the subtraction from wrapping.
  const double rank = std::ceil(p / 100.0 * static_cast<double>(sorted.size()));
  const size_t index = static_cast<size_t>(std::clamp(rank, 1.0, static_cast<double>(sorted.size()))) - 1;
  return sorted[index];
}

double FrameStats::PeakRssMegabytes() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

std::string FrameStats::Line() const {
  // Sorts a copy, so the recorded order stays as it was.
  std::vector<double> sorted = _frameMs;
  std::sort(sorted.begin(), sorted.end());
  const double wall = std::chrono::duration<double>(_runEnd - _runStart).count();
  char line[256];
  std::snprintf(line, sizeof line,
                "stats: frames %zu, wall %.3f s, frame ms p50 %.3f p95 %.3f p99 %.3f max %.3f, peak rss %.1f MB",
                sorted.size(), wall, Percentile(sorted, 50), Percentile(sorted, 95), Percentile(sorted, 99),
                sorted.empty() ? 0.0 : sorted.back(), PeakRssMegabytes());
  return line;
}

}  // namespace ow::app
