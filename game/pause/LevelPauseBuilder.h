#pragma once

namespace ow::game {

class DigLevelController;
class DigLevelHud;
class GameContext;
class LevelPause;

// Builds the level's pause on top of its HUD and hooks it to the back key and the leave
// button. Object names: `PausePanel` with `PauseContinue` and `PauseLeave`, and
// `LeavePanel` with `LeaveConfirm` and `LeaveStay`.
class LevelPauseBuilder {
 public:
  static LevelPause* Build(GameContext& context, DigLevelController& level, DigLevelHud& hud);
};

}  // namespace ow::game
