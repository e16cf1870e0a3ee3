#pragma once

namespace ow {
class GameObject;
class Transform;
}  // namespace ow

namespace ow::game {

class FortuneWheelButtonManager;
class FortuneWheelMinigameUI;
class GameContext;

// Builds the fortune wheel screen under a canvas from the context's FortuneWheelManager
// (read from its data file first, when start-up has not): the wheel drawn in code, one
// coloured sector per reward with its coins, the rim with its lights, the pointer and the
// hub, the spin buttons, the timer, a coin counter and a close button. Object names are
// stable, for scripts: FortuneWheelScreen, FortuneWheel (the turning disc),
// FortunePointer, FortuneSectors, FortuneSector_<i> and its FortuneAmount_<i>,
// FortuneSpinButton, FortuneVideoButton, FortuneTimer, FortuneTimerLabel,
// FortuneCloseButton, FortuneCoinCounter, FortuneCoins.
class FortuneWheelScreen {
 public:
  // The named event a free spin raises, for features that count spins.
  static constexpr const char* FREE_SPIN_USED_EVENT = "fortune_free_spin_used";

  static FortuneWheelMinigameUI* Build(Transform& canvas, GameContext& context);
  // The mark "FortuneWheelMark" under the lobby's wheel button and what keeps it.
  static FortuneWheelButtonManager* BuildButtonMark(GameObject& button, GameContext& context);
};

}  // namespace ow::game
