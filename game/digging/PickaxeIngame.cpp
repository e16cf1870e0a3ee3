/*
 * Runs one pickaxe from its first contact to its break and its return to the wheel. CheckWeapon
 * finds the model and Initialize sets its numbers; after that each block contact costs hp until
 * KillWeapon throws the model off and BeDead switches the slot off. The sequence _s later calls
 * OnWeaponKillComplete, which parks the model on its mount, hidden, until Revive shows it again.
 */
#include "game/digging/PickaxeIngame.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics3d/Rigidbody.h"
#include "game/core/profile/SkillEffects.h"
#include "game/digging/BrickExploder.h"
#include "game/digging/DiggerWheel.h"
#include "game/digging/OreBox.h"
#include "game/digging/WeaponOverheatAnimation.h"
#include "game/digging/WeaponVisual.h"
#include "game/feedback/SoundManager.h"

namespace ow::game {

namespace {
constexpr float RETURN_DELAY = 1.0f;  // the broken model flies this long before it is put back
}

// Call this while the model hangs on its mount: during the flight after a break the mount is
// empty, and the slot would forget its pickaxe.
void PickaxeIngame::CheckWeapon() {
  Transform& slot = GetTransform();
  _weaponSlot = slot.ChildCount() > 0 ? slot.GetChild(0) : nullptr;
  if (_weaponSlot && _weaponSlot->ChildCount() > 0) {
    GameObject& model = _weaponSlot->GetChild(0)->GetGameObject();
    _weapon = &model;
    _weaponVisual = model.GetComponent<WeaponVisual>();
  } else {
    _weapon.Reset();
    _weaponVisual.Reset();
  }
}

void PickaxeIngame::Initialize(float hpValue, int dmgValue, int critChance, DiggerWheel* owner) {
  _owner = owner;
  hp = hpValue;
  _maxHp = hpValue;
  dmg = dmgValue;
  _critChance = critChance;
}

// A slot without a model is left as it is, so an empty slot does not come alive.
void PickaxeIngame::Revive() {
  GameObject* model = _weapon.Get();
  if (!model) return;
  // A revive within the second the broken model is still flying puts it back first.
  if (_s.IsActive()) {
    // The pending callback is killed first, or it would hide the revived model when its delay ran
    // out.
    _s.Kill();
    OnWeaponKillComplete();
  }
  GetGameObject().SetActive(true);
  model->SetActive(true);
  hp = _maxHp;
  UpdateWeaponVisualByHP();
}

bool PickaxeIngame::IsDead() const { return !GetGameObject().ActiveSelf(); }

void PickaxeIngame::BeDead() { GetGameObject().SetActive(false); }

void PickaxeIngame::UpdateWeaponVisualByHP() {
  if (!overheatAnimation) return;
  if (WeaponVisual* visual = _weaponVisual.Get()) overheatAnimation->UpdateWeapon(hp, _maxHp, visual->GetRenderer());
}

void PickaxeIngame::OnTriggerEnter2D(Collider2D& other) {
  // A slot that broke earlier in this step still gets the rest of the step's contacts.
  if (IsDead()) return;
  // The wheel of a level that has ended digs no more.
  if (_owner && !_owner->IsDigging()) return;
  if (other.GetGameObject().Layer() != OreBox::BLOCK_LAYER) return;
  auto* block = other.GetComponent<OreBox>();
  if (!block) return;
  // One roll serves both the block's damage and the owner's callback, so the two agree.
  bool critical = SkillEffects::RollPercent(_critChance);
  block->OnHit(dmg, critical);
  if (critical && _owner && _owner->onCriticalHit) _owner->onCriticalHit();
  // With 10 hp and blocks of DMG 3, hp goes 7, 4, 1, -2 and the fourth contact breaks the pickaxe.
  hp -= static_cast<float>(block->DMG());
  UpdateWeaponVisualByHP();
  if (hp <= 0) {
    // The order matters: the model is detached before its slot goes inactive, and the owner is
    // told once IsDead() is already true.
    KillWeapon();
    BeDead();
    if (_owner) _owner->OnWeaponIsDead();
  }
}

void PickaxeIngame::KillWeapon() {
  GameObject* model = _weapon.Get();
  if (!model) return;
  model->GetTransform().SetParent(nullptr, true);
  // Only one return may be pending, so an earlier sequence is dropped before the new one starts.
  _s.Kill();
  _s = Sequence::Create().AppendInterval(RETURN_DELAY).AppendCallback([this] { OnWeaponKillComplete(); });
  _s.SetTarget(this);
  // The exploder is given a point 2 further along z than the wheel, or than the slot when there is
  // no owner.
  Vector3 wheelAt = _owner ? _owner->GetTransform().Position() : GetTransform().Position();
  if (brickExploder) brickExploder->ExplodePickaxe(model->GetTransform(), wheelAt + Vector3{0, 0, 2});
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->PlaySoundAtPosition(GetTransform().Position(), SoundEffectType::pickaxe_kill, false);
  }
}

// Undoes what the flight did to the model: the body is stopped and made kinematic so that physics
// no longer moves it, then the local pose is reset to sit exactly on the mount. It is reached from
// the sequence or early from Revive.
void PickaxeIngame::OnWeaponKillComplete() {
  GameObject* model = _weapon.Get();
  if (!model) return;
  if (auto* body = model->GetComponent<Rigidbody>()) {
    body->useGravity = false;
    body->velocity = Vector3{};
    body->angularVelocity = Vector3{};
    body->isKinematic = true;
  }
  model->SetActive(false);
  Transform& t = model->GetTransform();
  if (_weaponSlot) t.SetParent(_weaponSlot, false);
  t.SetLocalPosition(Vector3{});
  t.SetLocalRotation(Quaternion::Identity());
  t.SetLocalScale(Vector3{1, 1, 1});
}

// The callback holds a bare `this`, so it must not outlive the component.
void PickaxeIngame::OnDestroy() { _s.Kill(); }

}  // namespace ow::game
