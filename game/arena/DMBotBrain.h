#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/arena/ActionDMFindBasket.h"
#include "game/arena/ActionDMFindCoin.h"
#include "game/arena/ActionDMFindEnemy.h"
#include "game/arena/ActionDMFindToy.h"
#include "game/arena/ActionDMWander.h"
#include "game/digging/InputControls.h"

namespace ow::game {

class AgentMover;
class DeathMatchAgent;

// A bot's brain: picks a target (its basket, a coin, else a wander point), steers toward
// it through an input channel like the player's joystick, and picks again on arrival,
// when stuck, when the target is taken or when any agent's power changes.
class DMBotBrain : public Component {
 public:
  enum class BranState {
    ChaseEnemy = 0,
    ChaseCoin = 1,
    ChaseToy = 2,
    Wander = 3,
    GoToBasket = 4,
    Override = 5,
    None = 6
  };

  float thinkPeriod = 0.5f;
  ActionDMFindCoin findCoin;
  ActionDMFindEnemy findEnemy;
  ActionDMFindToy findToy;
  ActionDMWander wander;
  ActionDMFindBasket findBasket;
  float targetArriveDistance = 0.2f;  // squared, in the x-z plane
  float targetCloseCheckDSqr = 9;
  AgentMover* moveableBody = nullptr;
  float inputDumping = 0.1f;

  void Awake() override;
  void Update(float dt) override;
  void FixedUpdate(float dt) override;

  void Think();
  void ReThink();
  void CheckTarget();
  void UpdateInput();
  // Heads for `value` until it is reached, then calls the callback; a positive
  // `arrivalSqrD` replaces the arrival distance.
  void SetTarget(GameObject* value, std::function<void()> onCompleteCallback, float arrivalSqrD);
  void Stop();
  void SetAgentId(int id);
  void SetAgent(DeathMatchAgent* agent) { findBasket.SetAgent(agent); }
  void SetAgentPower(int power) { _agentPower = power; }
  void OnUnitPowerChange();
  void OnCoinCollected(const GameObject& coin) { CheckCollectableTarget(coin); }
  void OnToyCollected(const GameObject& toy) { CheckCollectableTarget(toy); }
  void CheckCollectableTarget(const GameObject& target);
  // Gives the body the brain's own input channel when it has none.
  void OverrideControls();

  // Turns `from` toward `to` by the share t of the angle between them, and its length
  // by the same share; a zero end falls back to a straight blend.
  static Vector3 Slerp(Vector3 from, Vector3 to, float t);

  BranState State() const { return _brainState; }
  GameObject* CurrentTarget() const { return _currentTarget.Get(); }
  InputControls& Input() { return _inputControls; }

 private:
  GameObject* FindBasket() { return findBasket.FindTarget(); }
  GameObject* FindToy() { return findToy.FindTarget(); }
  GameObject* FindCoin() { return findCoin.FindTarget(); }

  Ref<GameObject> _currentTarget;
  int _agentPower = 1;
  InputControls _inputControls;
  Vector3 _targetInput;
  Vector3 _currentInput;
  float _lastDist = 0;
  std::function<void()> _onCompleteCallback;
  BranState _brainState = BranState::None;
  float _thinkTimer = -1;  // seconds to the next scheduled think; below 0 none is due
};

}  // namespace ow::game
