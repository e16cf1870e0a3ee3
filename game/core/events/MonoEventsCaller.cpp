/*
 * Passes lifecycle calls on to the matching callback lists, synchronously; an empty list returns
 * before copying anything, so an unused onUpdate costs little per frame.
 */
#include "game/core/events/MonoEventsCaller.h"

namespace ow::game {

void MonoEventsCaller::Awake() { onAwake.Invoke(); }
void MonoEventsCaller::Start() { onStart.Invoke(); }
void MonoEventsCaller::OnEnable() { onEnable.Invoke(); }
void MonoEventsCaller::OnDestroy() { onDestroy.Invoke(); }
void MonoEventsCaller::OnApplicationQuit() { onApplicationQuit.Invoke(); }
void MonoEventsCaller::Update(float /*dt*/) { onUpdate.Invoke(); }

void MonoEventsCaller::OnApplicationFocus(bool focused) {
  if (!focused) onApplicationUnfocus.Invoke();
}

}  // namespace ow::game
