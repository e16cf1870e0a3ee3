/*
 * Advances a phase measured in cycles and writes the blended colour to the sprite or, without one,
 * the graphic.
 */
#include "game/ui/SinColorAnimation.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace ow::game {

void SinColorAnimation::Start() { _currentTime = randomizeStartTime ? Random::Value() : 0.0f; }

Color SinColorAnimation::CurrentColor() const {
  // Maps the sine from -1..1 to 0..1: phase 0 gives 0.5, 0.25 gives maxColor, 0.75 gives minColor.
  float k = (std::sin(_currentTime * TWO_PI) + 1.0f) * 0.5f;
  return minColor * (1.0f - k) + maxColor * k;
}

void SinColorAnimation::Update(float dt) {
  _currentTime += dt * speed;
  if (_currentTime > 1.0f) _currentTime -= 1.0f;
  Color color = CurrentColor();
  if (sprite) {
    sprite->color = color;
  } else if (graphic) {
    graphic->color = color;
  }
}

}  // namespace ow::game
