#pragma once

#include "engine/core/Component.h"

namespace ow {
class GameObject;
}

namespace ow::game {

class DigLevelController;
class DigLevelHud;

// Pauses a level in play behind a panel: when the game loses focus, on the back key
// (Escape, the phone's back button) and when the leave button is pressed. Paused, the
// game's time scale is 0, so the wheel, the blocks and every timer of the level stand
// still. Leaving asks first, because it ends the attempt. Its builder hands it the level,
// its HUD and the two panels.
class LevelPause final : public Component {
 public:
  enum class State { Playing, Paused, AskingToLeave };

  DigLevelController* level = nullptr;
  DigLevelHud* hud = nullptr;
  GameObject* pausePanel = nullptr;
  GameObject* leavePanel = nullptr;

  State GetState() const { return _state; }
  // Seconds of the level in play: the scaled time since the wheel was armed, paused
  // time left out.
  float PlaySeconds() const { return _playSeconds; }
  // A level can be paused while it is played: armed, not yet ended.
  bool CanPause() const;

  void Pause();
  // The leave button: pauses and asks at once; staying goes back to the level.
  void AskToLeave();
  void OnContinueClick();
  void OnLeaveClick();
  void OnLeaveConfirmClick();
  void OnStayClick();
  // Back resumes from the pause panel and closes the question.
  void OnBackKey();

  void Update(float dt) override;
  void LateUpdate(float dt) override;
  void OnApplicationFocus(bool focus) override;
  void OnDisable() override;

 private:
  void Show(State state);
  void Resume();

  State _state = State::Playing;
  bool _askedFromButton = false;
  float _scaleBefore = 1;
  float _playSeconds = 0;
};

}  // namespace ow::game
