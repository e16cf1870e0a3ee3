/*
 * Lends pooled coins to bursts and moves them along their curves in physics steps. A coin's active
 * flag is the pool's only bookkeeping: ShowEffect switches a free coin on and starts its flight,
 * and FixedUpdate switches it off on arrival, which frees it.
 */
#include "game/feedback/CoinsEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/feedback/SoundEffectPlayer.h"

namespace ow::game {

void CoinsEffect::Awake() {
  _tweeners.reserve(static_cast<std::size_t>(std::max(poolSize, 0)));
  for (int i = 0; i < poolSize; ++i) NewCoin();
}

CoinTweener* CoinsEffect::NewCoin() {
  if (!coinTemplate.build) return nullptr;
  GameObject* coin = Instantiate(coinTemplate, &GetTransform());
  coin->SetActive(false);
  _tweeners.push_back({Ref<GameObject>(coin), BezierAnimation()});
  // Growing the vector may move its elements, so this pointer holds only until the next coin is
  // made; ShowEffect finishes with each one before asking for another.
  return &_tweeners.back();
}

CoinTweener* CoinsEffect::FreeCoin() {
  int inspected = 0;
  for (CoinTweener& tweener : _tweeners) {
    if (inspected++ >= MAX_INSPECTED) return nullptr;
    GameObject* coin = tweener.coinO.Get();
    if (coin && !coin->ActiveSelf()) return &tweener;
  }
  return inspected >= MAX_INSPECTED ? nullptr : NewCoin();
}

void CoinsEffect::ShowEffect(Vector3 startPos, Vector3 targetPos, int count) {
  const Vector3 middle{startPos.x, targetPos.y, targetPos.z};
  for (int i = 0; i < count; ++i) {
    CoinTweener* tweener = FreeCoin();
    if (!tweener) continue;
    GameObject* coin = tweener->coinO.Get();
    coin->SetActive(true);
    coin->GetTransform().SetLocalScale(Vector3::One());
    coin->GetTransform().SetPosition(startPos);
    tweener->animation.Start(startPos, middle, targetPos, FLIGHT_TIME, static_cast<float>(i) * COIN_INTERVAL);
  }
  PlayCoinsSound();
}

void CoinsEffect::ShowEffect(const Transform& s, const Transform& t, int count) {
  ShowEffect(s.Position(), t.Position(), count);
}

void CoinsEffect::ShowDebugEffect() {
  GameObject* from = start.Get();
  GameObject* to = target.Get();
  if (from && to) ShowEffect(from->GetTransform(), to->GetTransform(), 10);
}

void CoinsEffect::PlayCoinsSound() {
  for (const Ref<SoundEffectPlayer>& player : coinSounds)
    if (SoundEffectPlayer* p = player.Get()) p->PlaySound();
}

void CoinsEffect::FixedUpdate(float dt) {
  for (CoinTweener& tweener : _tweeners) {
    if (!tweener.animation.IsPlaying()) continue;
    bool finished = tweener.animation.Update(dt);
    GameObject* coin = tweener.coinO.Get();
    if (!coin) {
      // The coin object was destroyed in flight; its entry stays in the list but FreeCoin passes
      // over it from now on.
      tweener.animation.Stop(false);
      continue;
    }
    coin->GetTransform().SetPosition(tweener.animation.GetCurrentPoint());
    float p = tweener.animation.GetProgress();
    // Maps progress 0..1 to scale 0.5..1: at p = 0.5 the coin has scale 0.5 + 0.5 * 0.5 = 0.75.
    coin->GetTransform().SetLocalScale(Vector3::One() * (p + (1 - p) * 0.5f));
    if (finished) coin->SetActive(false);
  }
}

}  // namespace ow::game
