/*
 * Keeps a skin entry's look and its click behaviour in step through one locked flag. Init supplies
 * the picture, id and callback, and the lock methods then decide whether the frame can change and
 * whether a click gets through. The parts are optional: a missing one is skipped.
 */
#include "game/skins/SkinButton.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ow::game {

void SkinButton::Init(int skinId, std::shared_ptr<Texture> sprite, std::function<void(int)> clickCallback) {
  if (icon) icon->sprite = std::move(sprite);
  _skinId = skinId;
  _clickCallback = std::move(clickCallback);
}

void SkinButton::SetFrame(Color c, bool inUse) {
  if (frame) frame->color = c;
  if (GameObject* mark = inUseMark.Get()) mark->SetActive(inUse);
}

// Ignored while locked, like SetActive, so a refresh of all entries cannot wipe the locked look.
void SkinButton::SetNormal() {
  if (!_isLocked) SetFrame(normalColor, false);
}

void SkinButton::SetActive() {
  if (!_isLocked) SetFrame(inUseColor, true);
}

// Leaves the frame in its locked colour, so SetNormal or SetActive has to follow, not precede,
// this call.
void SkinButton::SetUnlocked() {
  _isLocked = false;
  if (GameObject* plate = lockedByLevelPlate.Get()) plate->SetActive(false);
  SetIconColor(Color::White());
}

void SkinButton::SetLockedByLevel(int level) {
  _isLocked = true;
  SetFrame(lockedColor, false);
  if (GameObject* plate = lockedByLevelPlate.Get()) plate->SetActive(true);
  if (lockedByLevelLabel) lockedByLevelLabel->SetText(Format(LEVEL_FORMAT, level));
  SetIconColor(Color::White().WithAlpha(0.5f));
}

void SkinButton::SetIconColor(Color c) {
  if (icon) icon->color = c;
}

void SkinButton::SetNames(const std::string& stem) {
  GetGameObject().SetName(stem);
  if (lockedByLevelLabel) lockedByLevelLabel->GetGameObject().SetName(stem + "Level");
  if (GameObject* mark = inUseMark.Get()) mark->SetName(stem + "InUse");
}

void SkinButton::OnButtonClick() {
  if (!_isLocked && _clickCallback) _clickCallback(_skinId);
}

}  // namespace ow::game
