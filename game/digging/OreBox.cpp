/*
 * Carries a block from its first hit to its removal. A hit lowers the hit points, replays the
 * shake and flash, and picks the crack image for the health left. The hit that uses up the last
 * point turns off the collider and queues the block with the killer, while the burst, its sound
 * and the destruction wait for Kill. The tweens are kept between hits and dropped when the block
 * is disabled, killed or destroyed.
 */
#include "game/digging/OreBox.h"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/digging/CracksCollection.h"
#include "game/digging/OreKiller.h"
#include "game/feedback/FxManager.h"
#include "game/feedback/OreExplosionFx.h"
#include "game/feedback/SoundManager.h"

namespace ow::game {

namespace {
constexpr float PUNCH_TIME = 0.25f;
constexpr float FLASH_ALPHA = 0.2f;
}  // namespace

void OreBox::SetData(int id, int hpV, int dmgV, std::shared_ptr<Material> matV) {
  dataId = id;
  hp = hpV;
  dmg = dmgV;
  _totalHP = hpV;
  if (mesh && matV) mesh->SetSharedMaterial(std::move(matV));
}

void OreBox::OnHit(int incomingDmg, bool isCrit) {
  // A dead block may still be waiting for its killer, so a further hit must not queue it twice.
  if (hp <= 0) return;
  if (makeHitOverlays) {
    std::function<void(OreBox&)> make = std::move(makeHitOverlays);
    makeHitOverlays = nullptr;
    if (!crack && !dmgFx) make(*this);
  }
  // The result may fall below 0: a critical hit of 5 on 8 points leaves -2, for which GetCrack
  // picks the heaviest crack.
  hp -= isCrit ? incomingDmg * 2 : incomingDmg;
  PlayHitAnimation();
  if (crack && cracksCollection) {
    crack->sprite = cracksCollection->GetCrack(hp, _totalHP);
    crack->SetEnabled(crack->sprite != nullptr);
  }
  if (hp <= 0) {
    if (auto* box = GetComponent<BoxCollider2D>()) box->SetEnabled(false);
    if (OreKiller* k = killer.Get()) {
      k->AddOreToKill(this);
    } else if (Engine::Current().FirstReport("OreBox.noKiller")) {
      Log::Error("OreBox: no OreKiller in the scene, destroyed blocks stay in place unpaid");
    }
  }
  if (dmgFx) {
    dmgFx->color = Color{1, 1, 1, 0};
    dmgFx->SetEnabled(true);
  }
  Vector3 at = GetTransform().Position();
  if (SoundManager* sound = SoundManager::Instance())
    sound->PlaySoundAtPosition(at, SoundEffectType::pickaxe_hit, true);
  if (isCrit) {
    if (FxManager* fx = FxManager::Instance()) fx->SpawnGameUIEffect(FxType::GreatLabel, at);
  }
}

void OreBox::PlayHitAnimation() {
  if (!_scaleT.IsValid()) {
    Transform& t = shakeTarget ? *shakeTarget : GetTransform();
    _scaleT = Tween::PunchScale(t, Vector3{-0.15f, -0.1f, 0}, PUNCH_TIME, 10, 1.0f).SetAutoKill(false);
    Vector3 turn{Random::Range(-5.0f, 5.0f), Random::Range(-5.0f, 5.0f), 0};
    _rotT = Tween::PunchRotation(t, turn, PUNCH_TIME, 10, 1.0f).SetAutoKill(false);
    // The callback holds a raw this, so the tween must not outlive the block; OnDisable and
    // OnDestroy kill it.
    _scaleT.OnUpdate([this] {
      if (!dmgFx) return;
      float elapsed = _scaleT.Elapsed(false);
      // Half a sine wave over the 0.25 s punch: alpha climbs from 0 to 0.2 at 0.125 s and is back
      // at 0 at the end.
      dmgFx->color = Color{1, 1, 1, std::sin(elapsed * 4.0f * std::numbers::pi_v<float>) * FLASH_ALPHA};
    });
    return;
  }
  _scaleT.Complete();
  _rotT.Complete();
  _scaleT.Restart();
  _rotT.Restart();
}

void OreBox::Kill() {
  KillTween();
  Vector3 at = GetTransform().Position();
  if (FxManager* fx = FxManager::Instance()) {
    GameObject* burst = fx->SpawnEffect(FxType::OreExplosion, at, Quaternion::Identity());
    auto* debris = burst ? burst->GetComponent<OreExplosionFx>() : nullptr;
    if (debris && mesh && mesh->SharedMaterial()) debris->TakeMaterial(*mesh->SharedMaterial());
  }
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->PlaySoundAtPosition(at, SoundEffectType::block_destroy, false);
  }
  Destroy(&GetGameObject());
}

void OreBox::KillTween() {
  _scaleT.Kill();
  _rotT.Kill();
  // Empty handles make IsValid false, so a hit after the block is enabled again builds new tweens.
  _scaleT = Tween();
  _rotT = Tween();
}

void OreBox::OnEnable() {
  if (crack) crack->SetEnabled(false);
}

void OreBox::OnDisable() { KillTween(); }

void OreBox::OnDestroy() { KillTween(); }

}  // namespace ow::game
