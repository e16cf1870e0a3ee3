/*
 * Steers an agent from coin to coin: Update aims at the current target or takes it, smooths the
 * input, then picks a new coin if none is held. A freshly picked coin therefore steers only from
 * the next Update. The controller's notice clears the target when anyone takes that coin.
 */
#include "game/arena/CoinsHunter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/arena/AgentMover.h"
#include "game/arena/DMBotBrain.h"

namespace ow::game {

void CoinsHunter::Awake() {
  if (moveableBody) moveableBody->input = &_inputControls;
}

void CoinsHunter::Start() {
  if (coinsController) coinsController->RegisterCollector(*this);
}

void CoinsHunter::OnDestroy() {
  if (coinsController) coinsController->UnregisterCollector(*this);
}

void CoinsHunter::Update(float /*dt*/) {
  Vector3 from = GetTransform().Position();
  if (GameObject* target = currentTarget.Get()) {
    Vector3 to = target->GetTransform().Position();
    Vector3 flat{to.x - from.x, 0, to.z - from.z};
    // The limit is squared: 0.2 means about 0.45 units.
    if (flat.SqrMagnitude() <= grabCoinDistance) {
      if (coinsController) coinsController->Collect(*target, GetGameObject());
      // Collect already clears the target through OnCoinCollected once this hunter is registered;
      // this covers a missing controller or a coin already taken.
      currentTarget.Reset();
    } else {
      _targetInput = flat.Normalized();
    }
  }
  _currentInput = DMBotBrain::Slerp(_currentInput, _targetInput, inputDumping);
  _inputControls.SetAxis(_currentInput.x, _currentInput.z);
  bool picked = false;
  if (!currentTarget && coinsController) {
    float best = 0;
    for (GameObject* coin : coinsController->IdleCoins()) {
      float d = Vector3::Distance(from, coin->GetTransform().Position());
      // The first coin is accepted at any distance, and later ones must be strictly nearer.
      if (!currentTarget || d < best) {
        currentTarget = coin;
        best = d;
        picked = true;
      }
    }
  }
  // A held target sets its heading again on the next Update; with no coin left, the input eases
  // towards zero.
  if (!picked) _targetInput = {};
}

void CoinsHunter::OnCoinCollected(GameObject& coin, GameObject& /*collector*/) {
  if (currentTarget.Get() == &coin) currentTarget.Reset();
}

}  // namespace ow::game
