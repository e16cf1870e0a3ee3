/*
 * Repeats a round of effects on a countdown. Update runs the timer and calls PlayRound, which asks
 * the FxManager for labels and bursts and moves the scene's own objects with tweens. Blocks that
 * burst are hidden and brought back by a delayed call, which has to finish before the next round.
 */
#include "app/FxShowcase.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/feedback/CoinsEffect.h"
#include "game/feedback/FxManager.h"
#include "game/feedback/FxPopLabel.h"
#include "game/feedback/FxTemplates.h"
#include "game/feedback/OreExplosionFx.h"

namespace ow::app {

using game::FxType;

void FxShowcase::Update(float dt) {
  _timer -= dt;
  if (_timer > 0) return;
  // Adding the period instead of assigning it carries the overshoot along: a timer at -0.01
  // restarts at 2.39, so rounds do not drift.
  _timer += PERIOD;
  PlayRound();
}

void FxShowcase::PlayRound() {
  game::FxManager* manager = effects.Get();
  if (!manager) return;
  const Vector3 above{0, 0.9f, 0};

  for (std::size_t i = 0; i < blocks.size(); ++i) {
    MeshRenderer* block = blocks[i].Get();
    if (!block) continue;
    Transform& transform = block->GetTransform();
    Vector3 at = transform.Position();
    if (i == 0) {
      manager->SpawnGameUIEffect(FxType::GreatLabel, at + above);
      Tween::PunchScale(transform, Vector3::One() * 0.18f, 0.35f, 8, 0.6f);
      continue;
    }
    if (GameObject* burst = manager->SpawnEffect(FxType::OreExplosion, at, Quaternion::Identity(), nullptr)) {
      if (auto* fx = burst->GetComponent<game::OreExplosionFx>()) fx->TakeMaterial(block->GetMaterial());
    }
    // A lone block never gets here, as index 0 has already continued, so it shows no coin label.
    if (i + 1 == blocks.size()) {
      if (GameObject* label = manager->SpawnGameUIEffect(FxType::CoinGold, at + above)) {
        if (auto* text = label->GetComponent<game::FxPopLabel>())
          text->SetText(Format(game::FxTemplates::COIN_LABEL, 250));
      }
    }
    // The block goes with its burst and grows back for the next round.
    block->GetGameObject().SetActive(false);
    Transform* shown = &transform;
    GameObject* object = &block->GetGameObject();
    // The callback holds raw pointers, so it relies on the block still existing when it fires. The
    // block is back at full size after 1.4 + 0.35 = 1.75 s, inside the 2.4 s period.
    Tween::DelayedCall(BLOCK_RETURN, [object, shown] {
      // Shrunk before it is activated, so the block never shows at full size first.
      shown->SetLocalScale(Vector3::Zero());
      object->SetActive(true);
      Tween::Scale(*shown, 1.0f, 0.35f).SetEase(Ease::OutBack);
    }).SetTarget(static_cast<const Object*>(object));
  }

  if (GameObject* cell = luckyCell.Get()) {
    // Parented beside the cell, not in it, so the cell's punch does not scale the label.
    manager->SpawnUIEffect(FxType::LuckyLabel, cell->GetTransform().Position(), cell->GetTransform().Parent());
    Tween::PunchScale(cell->GetTransform(), Vector3::One() * 0.15f, 0.4f, 8, 0.6f);
  }
  game::CoinsEffect* flyer = coins.Get();
  GameObject* from = reward.Get();
  GameObject* to = counter.Get();
  if (flyer && from && to) flyer->ShowEffect(from->GetTransform(), to->GetTransform(), COINS);
}

}  // namespace ow::app
