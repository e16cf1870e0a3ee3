/*
 * Swings the local rotation around zero on a sine, replacing the local angles on each update.
 */
#include "game/ui/SinRotationAnimation.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace ow::game {

void SinRotationAnimation::Start() { _currentTime = randomizeStartTime ? Random::Value() : 0.0f; }

void SinRotationAnimation::Update(float dt) {
  _currentTime += dt * speed;
  // Dropping a whole cycle leaves the sine unchanged while keeping the phase small.
  if (_currentTime > 1.0f) _currentTime -= 1.0f;
  GetTransform().SetLocalEulerAngles(amplitude * std::sin(_currentTime * TWO_PI));
}

}  // namespace ow::game
