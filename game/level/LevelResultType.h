#pragma once

namespace ow::game {

// How a level ended. NoAmmo: every pickaxe broke, or the level was left.
enum class LevelResultType { NoAmmo = 0, Complete = 1 };

}  // namespace ow::game
