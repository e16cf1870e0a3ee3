#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/arena/CoinsController.h"
#include "game/digging/InputControls.h"

namespace ow::game {

class AgentMover;

// A simpler steering than the bot brain: it heads for the nearest idle coin through its
// own input channel and takes it on arrival (`grabCoinDistance`, squared, in x-z).
class CoinsHunter : public Component, public CoinsController::ICoinCollector {
 public:
  float grabCoinDistance = 0.2f;
  float inputDumping = 0.1f;
  AgentMover* moveableBody = nullptr;
  CoinsController* coinsController = nullptr;
  Ref<GameObject> currentTarget;  // the coin it heads for

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update(float dt) override;
  void OnCoinCollected(GameObject& coin, GameObject& collector) override;

  GameObject* CurrentTarget() const { return currentTarget.Get(); }
  InputControls& Input() { return _inputControls; }

 private:
  InputControls _inputControls;
  Vector3 _targetInput;
  Vector3 _currentInput;
};

}  // namespace ow::game
