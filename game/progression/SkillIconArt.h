#pragma once

#include <memory>

#include "game/catalogue/SkillType.h"

namespace ow {
class Texture;
}

namespace ow::game {

// The pictures of the five skills on the upgrades screen, drawn in code on transparent:
// a gift box with a clover leaf (lucky purchase), a burst with a lightning bolt (critical
// hit), two golden coins with sparkles (double coins), a four-leaf clover (lucky merge)
// and a clock with a coin (offline income); the arrow between a value and the next, and
// the stars of a skill at its maximum.
class SkillIconArt {
 public:
  static constexpr int SIZE = 128;
  static std::shared_ptr<Texture> Make(SkillType skill, int size = SIZE);
  // Five golden stars in a row, for a skill at its maximum.
  static std::shared_ptr<Texture> Stars(int width = 200, int height = 40);
  // A green arrow pointing up: the upgrade, whichever way a row reads.
  static std::shared_ptr<Texture> UpgradeArrow(int size = 48);
};

}  // namespace ow::game
