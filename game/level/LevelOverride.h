#pragma once

#include <string>

#include "game/catalogue/DiggerGameBalance.h"

namespace ow::game {

// A level text laid out in place of the level of CurrentWin, for QA and the flow
// scripts (orewheel --level-file FILE). A data asset; inactive until Set.
class LevelOverride {
 public:
  // The text as read from `source` (a path, for log lines). Every level index lays out
  // this one grid; the lobby's offers still come from the real level list.
  void Set(std::string source, std::string text);
  bool IsActive() const { return _active; }
  const std::string& Source() const { return _source; }
  DiggerGameBalance& Balance() { return _balance; }

 private:
  bool _active = false;
  std::string _source;
  DiggerGameBalance _balance;
};

}  // namespace ow::game
