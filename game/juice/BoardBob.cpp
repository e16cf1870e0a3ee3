/*
 * Swings its object around the local pose it had at Start. Each frame's pose is worked out from
 * that stored rest, not from the last frame's, so errors don't build up, and disabling puts the
 * rest back.
 */
#include "game/juice/BoardBob.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace ow::game {

void BoardBob::Start() {
  _restPosition = GetTransform().LocalPosition();
  _restRotation = GetTransform().LocalRotation();
  _restKnown = true;
  _time = phase * PERIOD;
}

void BoardBob::Update(float dt) {
  if (!_restKnown) return;
  _time = std::fmod(_time + dt, PERIOD);
  const float wave = std::sin(_time / PERIOD * 2 * Mathf::PI);
  const float sway = std::cos(_time / PERIOD * 2 * Mathf::PI);
  Transform& t = GetTransform();
  t.SetLocalPosition(_restPosition + Vector3{0, HEIGHT * wave, 0});
  t.SetLocalRotation(Quaternion::Euler({0, 0, TILT * sway}) * _restRotation);
}

void BoardBob::OnDisable() {
  // Disabled before Start, there is no rest pose to put back.
  if (!_restKnown) return;
  GetTransform().SetLocalPosition(_restPosition);
  GetTransform().SetLocalRotation(_restRotation);
}

}  // namespace ow::game
