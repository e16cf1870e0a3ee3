#pragma once

#include <string>
#include <vector>

#include "game/autoplay/LevelSummary.h"

namespace ow::app {

// The autoplay player's summaries: one line per level on standard output, and the same
// figures as CSV for --report.
class AutoplayReport {
 public:
  static constexpr const char* CSV_HEADER =
      "level,result,attempts,game_seconds,coins_start,coins_end,coins_earned,pickaxes_broken,strongest_pickaxe,"
      "coins_after_lobby,stranded";

  // "level 3: won, attempts 1, 41.27 s, coins 120 -> 310, earned 290, pickaxes broken 2, strongest 4,
  // after the lobby 20, stranded 0"
  static std::string Line(const game::LevelSummary& s);
  // The header and one row per level, each ending in "\n".
  static std::string Csv(const std::vector<game::LevelSummary>& summaries);
  // Replaces `path` whole (a reader never sees half a file); false and one error line
  // when it cannot be written.
  static bool Write(const std::string& path, const std::vector<game::LevelSummary>& summaries);
};

}  // namespace ow::app
