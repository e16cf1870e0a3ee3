/*
 * Runs the level's pause as a small state machine, with the two panels and the global time scale
 * following the state. Pause and AskToLeave remember the running time scale and go through Show,
 * which freezes time and shows one panel. Resume is the way back to play and restores the
 * remembered scale.
 */
#include "game/pause/LevelPause.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/level/DigLevelController.h"
#include "game/level/DigLevelHud.h"

namespace ow::game {

// A HUD that is set must also be active in the scene; without one the level alone decides.
bool LevelPause::CanPause() const {
  if (!level || !level->IsStarted() || level->IsGameComplete()) return false;
  return !hud || hud->GetGameObject().ActiveInHierarchy();
}

void LevelPause::Pause() {
  if (_state != State::Playing || !CanPause()) return;
  // A scale of 0 is not kept, or Resume would restore it and leave the game frozen; 1 takes its
  // place.
  _scaleBefore = Time::TimeScale() > 0 ? Time::TimeScale() : 1;
  _askedFromButton = false;
  Show(State::Paused);
  Log::Info("Level paused");
}

void LevelPause::AskToLeave() {
  if (_state == State::AskingToLeave) return;
  if (_state == State::Playing) {
    if (!CanPause()) return;
    _scaleBefore = Time::TimeScale() > 0 ? Time::TimeScale() : 1;
    // Asked from the pause panel, the flag is still false from Pause, so OnStayClick knows which
    // of the two to return to.
    _askedFromButton = true;
  }
  Show(State::AskingToLeave);
}

void LevelPause::OnContinueClick() {
  if (_state == State::Paused) Resume();
}

void LevelPause::OnLeaveClick() {
  if (_state == State::Paused) Show(State::AskingToLeave);
}

void LevelPause::OnLeaveConfirmClick() {
  if (_state != State::AskingToLeave) return;
  // Time runs again first, so nothing the leave sets off starts at scale 0.
  Resume();
  if (hud)
    hud->OnLevelLeave();
  else if (level)
    level->OnLevelLeave();
}

void LevelPause::OnStayClick() {
  if (_state != State::AskingToLeave) return;
  if (_askedFromButton)
    Resume();
  else
    Show(State::Paused);
}

void LevelPause::OnBackKey() {
  switch (_state) {
    case State::Playing:
      Pause();
      break;
    case State::Paused:
      Resume();
      break;
    case State::AskingToLeave:
      OnStayClick();
      break;
  }
}

void LevelPause::Show(State state) {
  _state = state;
  Time::SetTimeScale(0);
  if (pausePanel) pausePanel->SetActive(state == State::Paused);
  if (leavePanel) leavePanel->SetActive(state == State::AskingToLeave);
}

void LevelPause::Resume() {
  _state = State::Playing;
  if (pausePanel) pausePanel->SetActive(false);
  if (leavePanel) leavePanel->SetActive(false);
  Time::SetTimeScale(_scaleBefore);
  Log::Info("Level resumed");
}

void LevelPause::Update(float dt) {
  if (_state == State::Playing && CanPause()) _playSeconds += dt;
}

// Regaining focus (or a press while unfocused) sets the time scale back to 1 elsewhere;
// after every Update, a pause still showing holds it at 0.
void LevelPause::LateUpdate(float /*dt*/) {
  if (_state != State::Playing) Time::SetTimeScale(0);
}

void LevelPause::OnApplicationFocus(bool focus) {
  if (!focus)
    Pause();
  else if (_state != State::Playing)
    Time::SetTimeScale(0);
}

void LevelPause::OnDisable() {
  // The time scale is global and outlasts this component, so a pause cut short must give it back.
  if (_state != State::Playing) Resume();
}

}  // namespace ow::game
