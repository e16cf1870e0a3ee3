#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ow {
class GameObject;
class MeshRenderer;
}  // namespace ow

namespace ow::game {
class CoinsEffect;
class FxManager;
}  // namespace ow::game

namespace ow::app {

// Plays every effect of the showcase scene FIRST_ROUND seconds after it opens and then
// every PERIOD seconds: a critical hit on the first block, bursts of the other two (the
// last paying double), the lucky label and the coin fly-out.
class FxShowcase final : public Component {
 public:
  static constexpr float FIRST_ROUND = 0.6f;
  static constexpr float PERIOD = 2.4f;
  static constexpr float BLOCK_RETURN = 1.4f;
  static constexpr int COINS = 10;

  Ref<game::FxManager> effects;
  Ref<game::CoinsEffect> coins;
  std::vector<Ref<MeshRenderer>> blocks;
  Ref<GameObject> luckyCell;
  Ref<GameObject> reward;
  Ref<GameObject> counter;

  void PlayRound();

  void Update(float dt) override;

 private:
  float _timer = FIRST_ROUND;
};

}  // namespace ow::app
