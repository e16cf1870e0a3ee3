/*
 * Starts a countdown on the object's TimerBehaviour and runs the callback list when it ends, or at
 * once without a delay.
 */
#include "game/core/events/EventByTime.h"

#include "game/core/events/ComponentUtils.h"

namespace ow::game {

void EventByTime::Start() {
  if (activateOnStart) Activate();
}

void EventByTime::OnEnable() {
  if (activateOnEnable) Activate();
}

void EventByTime::Activate() {
  if (delay > 0) {
    _timer = ComponentUtils::GetComponentSafe<TimerBehaviour>(GetGameObject());
    StartCountdown();
  } else {
    callback.Invoke();
  }
}

void EventByTime::Deactivate() {
  if (_timer) _timer->StopTimer();
}

void EventByTime::CallEvent() {
  // Restarted before the callbacks run, so a callback that calls Deactivate() ends the loop.
  if (loop && _timer) StartCountdown();
  callback.Invoke();
}

void EventByTime::StartCountdown() {
  // The timer can outlive this component (it may be destroyed alone).
  _timer->StartTimer(delay, [self = Ref<EventByTime>(this)] {
    if (self) self->CallEvent();
  });
}

}  // namespace ow::game
