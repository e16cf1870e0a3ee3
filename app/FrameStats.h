#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace ow::app {

// Figures of a run for --stats: the CPU time of each frame (without the wait for the
// next one), the wall time of the whole run and the peak resident memory.
class FrameStats {
 public:
  using Clock = std::chrono::steady_clock;

  void StartRun() { _runStart = Clock::now(); }
  void BeginFrame() { _frameStart = Clock::now(); }
  void EndFrame();
  void EndRun() { _runEnd = Clock::now(); }
  // "stats: frames 6000, wall 0.084 s, frame ms p50 0.012 p95 0.020 p99 0.031 max 0.412,
  // peak rss 24.1 MB"
  std::string Line() const;
  // Nearest-rank percentile of `sorted` (0 when empty), `p` in 0..100.
  static double Percentile(const std::vector<double>& sorted, double p);
  static double PeakRssMegabytes();

 private:
  Clock::time_point _runStart{}, _runEnd{}, _frameStart{};
  std::vector<double> _frameMs;
};

}  // namespace ow::app
