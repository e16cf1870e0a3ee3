/*
 * Builds zero-padded level names: 42 gives "Level_042", 1234 gives "Level_1234".
 */
#include "game/services/GAHelper.h"

#include "engine/core/Format.h"

namespace ow::game {

std::string GAHelper::LevelName(int level) { return Format("Level_{0:D3}", level); }

}  // namespace ow::game
