/*
 * Polls the wheel manager each physics step and touches the mark only when its active state
 * differs from the free spin's availability.
 */
#include "game/wheel/FortuneWheelButtonManager.h"

#include "engine/core/GameObject.h"
#include "game/wheel/FortuneWheelManager.h"

namespace ow::game {

// Hidden until a physics step finds a free spin.
void FortuneWheelButtonManager::Start() {
  if (GameObject* mark = notificationMark.Get()) mark->SetActive(false);
}

void FortuneWheelButtonManager::FixedUpdate(float /*dt*/) {
  GameObject* mark = notificationMark.Get();
  if (!mark || !manager) return;
  const bool available = manager->IsFreeSpinAvailable();
  if (mark->ActiveSelf() != available) mark->SetActive(available);
}

}  // namespace ow::game
