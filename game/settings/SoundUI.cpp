#include "game/settings/SoundUI.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/feedback/SoundManager.h"
#include "game/ui/SwitchButton.h"
#include "game/uikit/SoundButton.h"

namespace ow::game {

void SoundUI::Refresh() {
  if (!SoundManager::IsExists()) return;
  if (SwitchButton* button = switchButton.Get()) button->SetState(SoundManager::Instance()->IsSoundOn());
}

void SoundUI::OnSoundToggle() {
  if (!SoundManager::IsExists()) return;
  SoundManager& manager = *SoundManager::Instance();
  const bool wasOn = manager.IsSoundOn();
  manager.TurnSoundOn(!wasOn);
  // A choice on the settings screen is kept even if the game is killed right after.
  if (PreferencesStore::HasInstance()) PreferencesStore::Instance().Flush();
  Refresh();
  if (wasOn || !manager.IsSoundOn()) return;
  if (SwitchButton* button = switchButton.Get()) {
    if (auto* sound = button->GetGameObject().GetComponent<SoundButton>()) sound->PlayDownSound();
  }
}

}  // namespace ow::game
