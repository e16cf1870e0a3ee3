#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ow::game {

// What makes a player weaker than the autoplay player at its best, as figures: the three
// skills of `--bot` (README, "Autoplay and the balance report"). The expert's figures are
// all zero, so it plays exactly as the autoplay player always has.
struct BotSkill {
  std::string name = "expert";
  float reactionSeconds = 0;     // a pause before each move in the lobby
  float mergeNoticeSeconds = 0;  // a pair on the board shows this long before it is seen
  float mergeMissChance = 0;     // a lobby visit in which the pairs are not seen at all
  float pickerSpread = 0;        // the gift picker stops this many slots off (one sigma)
  int steerFrames = 6;           // frames between two steering choices: late corrections overshoot
  float steerErrorDegrees = 0;   // each steering choice is off by this much (one sigma)
  float driftDegrees = 0;        // a slow wander of the aim that carries over between choices
  float whimChance = 0;          // a lobby visit that buys an upgrade whatever its share of the coins

  static BotSkill Expert();
  static BotSkill Average();
  static BotSkill Novice();
  // "novice", "average" or "expert"; nothing for any other word.
  static std::optional<BotSkill> Named(std::string_view name);
};

}  // namespace ow::game
