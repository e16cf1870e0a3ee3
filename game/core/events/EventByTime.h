#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/events/CallbackList.h"
#include "game/core/events/TimerBehaviour.h"

namespace ow::game {

// Runs a callback list after a delay, once or every `delay` seconds, using the
// TimerBehaviour on the same object (added when absent).
class EventByTime : public Component {
 public:
  float delay = 0.5f;
  CallbackList callback;
  bool loop = false;
  bool activateOnStart = true;
  bool activateOnEnable = false;

  // With no delay the list runs at once and never repeats, loop or not.
  void Activate();
  void Deactivate();
  void CallEvent();

  void Start() override;
  void OnEnable() override;

 private:
  void StartCountdown();

  Ref<TimerBehaviour> _timer;
};

}  // namespace ow::game
