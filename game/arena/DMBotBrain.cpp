/*
 * Drives a bot by choosing a target and steering towards it. Update runs the think timer and
 * checks the target, which sets _targetInput, while FixedUpdate eases _currentInput towards it and
 * writes the input channel. Think chooses the target, and ReThink ends one on arrival or lack of
 * progress. A target given through SetTarget puts the brain in the Override state, in which Think
 * does nothing until ReThink or Stop clears it.
 */
#include "game/arena/DMBotBrain.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/arena/AgentMover.h"

namespace ow::game {

namespace {
float FlatSqrDistance(Vector3 a, Vector3 b) {
  float dx = a.x - b.x;
  float dz = a.z - b.z;
  return dx * dx + dz * dz;
}
}  // namespace

// Turns the heading by a share of the angle and blends the length separately: from (1, 0, 0) to
// (0, 0, 1) with t = 0.1 turns 9 degrees and keeps length 1.
Vector3 DMBotBrain::Slerp(Vector3 from, Vector3 to, float t) {
  float a = from.Magnitude();
  float b = to.Magnitude();
  // A vector of almost no length has no direction to turn from or to, so starting and stopping
  // blend in a straight line.
  if (a <= 1e-5f || b <= 1e-5f) return Vector3::Lerp(from, to, t);
  Vector3 u = from / a;
  Vector3 v = to / b;
  // Rounding can push the product just past 1, where acos gives NaN.
  float dot = std::clamp(Vector3::Dot(u, v), -1.0f, 1.0f);
  float angle = std::acos(dot) * t;
  Vector3 ortho = v - u * dot;
  if (ortho.SqrMagnitude() <= 1e-10f) {
    // Opposite or equal directions: turn about the vertical.
    ortho = Vector3::Cross(Vector3::Up(), u);
    if (ortho.SqrMagnitude() <= 1e-10f) return Vector3::Lerp(from, to, t);
  }
  ortho = ortho.Normalized();
  Vector3 direction = u * std::cos(angle) + ortho * std::sin(angle);
  return direction * (a + (b - a) * t);
}

void DMBotBrain::Awake() {
  findCoin.self = &GetTransform();
  if (!wander.WanderTarget()) wander.Create(GetTransform());
  OverrideControls();
}

void DMBotBrain::OverrideControls() {
  // A mover that already has an input channel keeps it.
  if (moveableBody && !moveableBody->input) {
    moveableBody->input = &_inputControls;
    _brainState = BranState::None;
  }
}

void DMBotBrain::Update(float dt) {
  // A negative timer means no timed think is due.
  if (_thinkTimer >= 0) {
    _thinkTimer -= dt;
    if (_thinkTimer < 0) Think();
  }
  if (_currentTarget) CheckTarget();
  if (!_currentTarget) Think();
}

void DMBotBrain::FixedUpdate(float /*dt*/) { UpdateInput(); }

void DMBotBrain::UpdateInput() {
  _currentInput = Slerp(_currentInput, _targetInput, inputDumping);
  _inputControls.SetAxis(_currentInput.x, _currentInput.z);
}

void DMBotBrain::CheckTarget() {
  GameObject* target = _currentTarget.Get();
  if (!target) return;
  Vector3 from = GetTransform().Position();
  Vector3 to = target->GetTransform().Position();
  float d = FlatSqrDistance(from, to);
  if (d < targetCloseCheckDSqr) {
    // Zero means no sample yet; Think resets it for each new search. With a first sample of 1.0, a
    // later 0.95 drops the target, while 0.8 does not count as stalled.
    if (_lastDist == 0) {
      _lastDist = d;
    } else if (d > _lastDist || std::abs(d - _lastDist) < 0.1f) {
      // ReThink may already have put another target in place, so the values read above must not be
      // used after it.
      ReThink();
      return;
    }
  }
  if (d <= targetArriveDistance) {
    ReThink();
    return;
  }
  Vector3 flat{to.x - from.x, 0, to.z - from.z};
  float length = flat.Magnitude();
  _targetInput = length <= 1e-5f ? Vector3{} : flat / length;
}

void DMBotBrain::Think() {
  if (!Enabled() || _brainState == BranState::Override) return;
  _lastDist = 0;
  // Only a wandering or idle bot searches, so a timed think never pulls it off a basket, toy or
  // coin. The order of the searches is their priority.
  if (_brainState == BranState::Wander || !_currentTarget) {
    GameObject* found = FindBasket();
    if (found) {
      _currentTarget = found;
      _brainState = BranState::GoToBasket;
    } else if ((found = FindToy())) {
      _currentTarget = found;
      _brainState = BranState::ChaseToy;
    } else if ((found = FindCoin())) {
      _currentTarget = found;
      _brainState = BranState::ChaseCoin;
    }
  }
  if (!_currentTarget) {
    _currentTarget = wander.FindTarget();
    _brainState = BranState::Wander;
  }
  _thinkTimer = thinkPeriod;
}

void DMBotBrain::ReThink() {
  _currentTarget.Reset();
  _thinkTimer = -1;
  if (_onCompleteCallback) {
    // The callback may set a new override; this one is done either way.
    std::function<void()> callback = std::move(_onCompleteCallback);
    // A moved-from std::function has no specified content, so it is emptied explicitly. State and
    // callback are cleared before the call, so that a SetTarget made inside it is not overwritten.
    _onCompleteCallback = nullptr;
    _brainState = BranState::None;
    callback();
    return;
  }
  _brainState = BranState::None;
  Think();
}

void DMBotBrain::SetTarget(GameObject* value, std::function<void()> onCompleteCallback, float arrivalSqrD) {
  _onCompleteCallback = std::move(onCompleteCallback);
  _currentTarget = value;
  _brainState = BranState::Override;
  _lastDist = 0;
  // Compared with a squared x-z distance, so 4 means two units; zero or less keeps the present
  // value.
  if (arrivalSqrD > 0) targetArriveDistance = arrivalSqrD;
}

void DMBotBrain::Stop() {
  _brainState = BranState::None;
  _inputControls.SetAxis(0, 0);
  _currentTarget.Reset();
  _thinkTimer = -1;
  // Think returns at once while the component is disabled, so no new target is picked.
  SetEnabled(false);
  _targetInput = {};
  _currentInput = {};
}

void DMBotBrain::SetAgentId(int id) { findToy.SetAgentId(id); }

void DMBotBrain::OnUnitPowerChange() {
  if (_brainState == BranState::Override) return;
  // Think keeps a chased target, so it has to be dropped first to force a new search.
  _currentTarget.Reset();
  Think();
}

void DMBotBrain::CheckCollectableTarget(const GameObject& target) {
  // Losing some other object does not disturb the chase, and an override target is left alone.
  if (_currentTarget.Get() != &target || _brainState == BranState::Override) return;
  _currentTarget.Reset();
  Think();
}

}  // namespace ow::game
