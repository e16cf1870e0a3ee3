/*
 * Finds an unused folder name by trying to create it.
 */
#include "tests/support/TempDir.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <system_error>

namespace ow::test {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  auto base = std::filesystem::temp_directory_path() / "orewheel-tests";
  std::filesystem::create_directories(base);
  for (;;) {
    // The process id separates parallel test processes, the counter the folders within one.
    auto candidate = base / ("t" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::error_code ec;
    // A leftover from an earlier process with the same id gives false, and the next number is
    // tried.
    if (std::filesystem::create_directory(candidate, ec)) {
      _path = candidate.string();
      return;
    }
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(_path, ec);
}

}  // namespace ow::test
