#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/PreferencesStore.h"

namespace {

// What a profile save costs: twenty changed keys committed in one transaction.
void BM_FlushTwentyChangedKeys(benchmark::State& state) {
  namespace fs = std::filesystem;
  fs::path folder = fs::temp_directory_path() / ("ow_prefs_bench_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  {
    ow::PreferencesStore store(folder.string());
    std::vector<std::string> keys;
    for (int i = 0; i < 20; ++i) keys.push_back("key_" + std::to_string(i));
    int round = 0;
    for (auto _ : state) {
      ++round;
      for (int i = 0; i < 20; ++i) {
        if (i % 2 == 0) {
          store.SetInt(keys[static_cast<size_t>(i)], round + i);
        } else {
          store.SetString(keys[static_cast<size_t>(i)], std::to_string(round) + "_0_0_1_0_0_0");
        }
      }
      benchmark::DoNotOptimize(store.Flush());
      // A real game checkpoints at scene loads; do it outside the timed part every so often
      // so the WAL does not grow without bound.
      if (round % 1000 == 0) {
        state.PauseTiming();
        store.Checkpoint();
        state.ResumeTiming();
      }
    }
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_FlushTwentyChangedKeys)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
