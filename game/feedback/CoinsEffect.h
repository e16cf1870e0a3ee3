#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/feedback/CoinTweener.h"

namespace ow {
class Transform;
}

namespace ow::game {

class SoundEffectPlayer;

// Flies a burst of coin images along curved paths from a source to a target on the
// screen (a reward to the coin counter) and plays its coin sounds once per burst. Coin i
// leaves i × COIN_INTERVAL s after the first and each flight lasts FLIGHT_TIME s; the
// middle control point keeps the start's x and takes the target's height, so coins rise
// (or fall) to the target's height and then sweep sideways into it, growing from half
// size to full size. Coins are pooled children of this object (put it under the canvas
// they should draw on) and fly in physics steps. The pool grows one coin at a time when
// every coin is out; a burst finds no coin only past MAX_INSPECTED busy ones.
class CoinsEffect final : public Component {
 public:
  static constexpr float FLIGHT_TIME = 0.375f;
  static constexpr float COIN_INTERVAL = 0.05f;
  static constexpr int MAX_INSPECTED = 1000;

  Template coinTemplate;
  Ref<GameObject> start;  // ShowDebugEffect's two ends
  Ref<GameObject> target;
  int poolSize = 16;
  std::vector<Ref<SoundEffectPlayer>> coinSounds;

  // `startPos` and `targetPos` are world positions of screen-space objects.
  void ShowEffect(Vector3 startPos, Vector3 targetPos, int count);
  void ShowEffect(const Transform& s, const Transform& t, int count);
  void ShowDebugEffect();
  void PlayCoinsSound();

  const std::vector<CoinTweener>& Tweeners() const { return _tweeners; }

  void Awake() override;
  void FixedUpdate(float dt) override;

 private:
  CoinTweener* FreeCoin();
  CoinTweener* NewCoin();

  std::vector<CoinTweener> _tweeners;
};

}  // namespace ow::game
