/*
 * Runs the wheel through a level. Starting it arms the slots that hold a pickaxe, marks the rest
 * dead and counts the living ones, and that count sets the spin speed. The count is taken again
 * when a pickaxe breaks or the wheel is revived. Stopping halts the spin and clears the digging
 * flag but leaves the slots as they are.
 */
#include "game/digging/DiggerWheel.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/digging/IDigLevelEvents.h"
#include "game/digging/PickaxeIngame.h"
#include "game/digging/SimpleRotationAnimation.h"
#include "game/digging/WeaponVisual.h"

namespace ow::game {

void DiggerWheel::OnGameStart(IDigLevelEvents* owner, int critChance) {
  _gameController = owner;
  _digging = true;
  Transform& t = GetTransform();
  Tween::Scale(t, 1.0f, GROW_TIME).SetEase(Ease::InOutBack);
  Tween::Move(t, startPosition, GROW_TIME).SetEase(Ease::InOutSine);
  if (rotator) rotator->SetEnabled(true);
  assert(db && "the wheel's builder hands it the pickaxe catalogue");
  for (PickaxeIngame* slot : slots) {
    if (!slot) continue;
    slot->CheckWeapon();
    if (slot->HasWeapon()) {
      WeaponVisual* visual = slot->GetWeapon();
      PickaxeData record = db->Get(visual ? visual->WeaponId() : 0);
      slot->Initialize(static_cast<float>(record.hp), record.dmg, critChance, this);
      slot->UpdateWeaponVisualByHP();
    } else {
      slot->BeDead();
    }
  }
  UpdateWeaponsCount();
}

void DiggerWheel::OnWeaponIsDead() {
  // Recounted before the controller is told, so it finds the current number of living pickaxes if
  // it asks.
  UpdateWeaponsCount();
  if (_gameController) _gameController->OnPlayerWeaponBroken();
}

void DiggerWheel::StopDigging() {
  _digging = false;
  if (rotator) rotator->SetEnabled(false);
}

void DiggerWheel::Revive() {
  _digging = true;
  if (rotator) rotator->SetEnabled(true);
  for (PickaxeIngame* slot : slots) {
    if (slot && slot->HasWeapon()) slot->Revive();
  }
  UpdateWeaponsCount();
}

// Blends linearly by the living share: with speeds 250 and 360, 8 of 8 gives 250, 4 of 8 gives 305
// and 1 of 8 gives 346.25.
float DiggerWheel::SpinSpeed(Vector2 speed, int alive, int total) {
  float f = total > 0 ? static_cast<float>(alive) / static_cast<float>(total) : 0.0f;
  return f * speed.x + (1.0f - f) * speed.y;
}

void DiggerWheel::UpdateWeaponsCount() {
  _aliveWeaponsCount = 0;
  for (PickaxeIngame* slot : slots) {
    if (slot && !slot->IsDead()) ++_aliveWeaponsCount;
  }
  // With none alive the rotator keeps its last speed. Null slots still count toward the total.
  if (_aliveWeaponsCount == 0 || !rotator) return;
  int total = static_cast<int>(slots.size());
  // Negative about z turns the wheel clockwise as the camera sees it.
  rotator->SetRotateSpeed(Vector3{0, 0, -SpinSpeed(rotationSpeed, _aliveWeaponsCount, total)});
}

}  // namespace ow::game
