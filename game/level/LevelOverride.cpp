#include "game/level/LevelOverride.h"

#include <utility>

namespace ow::game {

void LevelOverride::Set(std::string source, std::string text) {
  _source = std::move(source);
  LevelData level;
  level.source = _source;
  level.text = std::move(text);
  _balance.levels = {std::move(level)};
  // One level that repeats for every index.
  _balance.cycledLevelIndex = 0;
  // The source is the path as given, not a file of the levels folder.
  _balance.sourceFolder.clear();
  _active = true;
}

}  // namespace ow::game
