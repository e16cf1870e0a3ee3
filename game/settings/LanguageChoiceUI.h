#pragma once

#include <string>

#include "engine/core/Component.h"

namespace ow::game {

// The language row of the settings screen: steps through the game's languages in the
// order the game lists them, wrapping at both ends. Each step switches the language at
// once (every live label follows) and saves the choice.
class LanguageChoiceUI : public Component {
 public:
  void OnNextClick() { Step(1); }
  void OnPreviousClick() { Step(-1); }
  // The language `offset` places away from the current one.
  static std::string Neighbour(int offset);

 private:
  static void Step(int offset);
};

}  // namespace ow::game
