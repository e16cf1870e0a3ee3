#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ow {
class SpriteRenderer;
class Graphic;
}  // namespace ow

namespace ow::game {

// Swings a colour between minColor and maxColor on a sine, `speed` cycles a second, on
// a sprite renderer (or, without one, a UI graphic). The phase starts at random when
// randomizeStartTime is set, else at 0 (the mid colour, rising towards maxColor), and is
// kept across disable and enable.
class SinColorAnimation final : public Component {
 public:
  Color minColor = Color::White();
  Color maxColor = Color::White();
  float speed = 1;
  bool randomizeStartTime = true;
  SpriteRenderer* sprite = nullptr;
  Graphic* graphic = nullptr;

  float Phase() const { return _currentTime; }
  Color CurrentColor() const;

  void Start() override;
  void Update(float dt) override;

 private:
  static constexpr float TWO_PI = 6.2831855f;
  float _currentTime = 0;
};

}  // namespace ow::game
