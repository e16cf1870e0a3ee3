/*
 * Runs the skins screen: it fills each page with buttons on the first visit, then only moves the
 * highlight and switches pages. Init decides whether the lobby's mark shows, and Show clears it,
 * starts listening to the profile and opens the faces page. A click on an entry updates the
 * current id, the profile and the visible result, in that order. StartHide asks the profile to
 * save, and OnDisable ends the listening.
 */
#include "game/skins/UnitSkinsUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/catalogue/LevelPainter.h"
#include "game/catalogue/LevelPainterMono.h"
#include "game/catalogue/SkinsCollection.h"
#include "game/feedback/SoundManager.h"
#include "game/localization/LocalizationManager.h"
#include "game/skins/SkinButton.h"
#include "game/skins/SkinsTabButton.h"
#include "game/ui/PlayerDataUI.h"

namespace ow::game {

// Integer division sets the last level that can show the mark. With six skins per level, 12 skins
// give 12 / 6 + 1 = 3, which is also where the last of them, at position 11, unlocks. The second
// test hides the mark once the shop's recorded level has caught up with the current one. No skins
// still leaves level 1.
bool UnitSkinsUI::MarkVisible(int currentWin, int lastSkinsShopWin, int skinCount) {
  return currentWin <= skinCount / SkinsCollection::SKINS_PER_LEVEL + 1 && lastSkinsShopWin < currentWin;
}

void UnitSkinsUI::Init() {
  SingleScreen::Init();
  const PlayerData& profile = Profile();
  const int count = skinsCollection ? static_cast<int>(skinsCollection->GetAllSkins().size()) : 0;
  if (GameObject* mark = alarmMark.Get())
    mark->SetActive(MarkVisible(profile.CurrentWin, profile.LastSkinsShopWin, count));
}

void UnitSkinsUI::Show() {
  SingleScreen::Show();
  if (GameObject* mark = alarmMark.Get()) mark->SetActive(false);
  if (playerDataUI) playerDataUI->ShowCurrencies();
  PlayerData& profile = Profile();
  profile.AddListener(*this);
  profile.OnSkinsShopOpen();
  ShowSkins();
}

void UnitSkinsUI::ShowSkins() {
  const PlayerData& profile = Profile();
  // An id of 0 means the page has not been built yet, so the profile's skin id must not be 0, or a
  // later call would add the buttons a second time. The themes page uses _currentThemeId in the
  // same way.
  if (_currentSkinId == 0 && skinsCollection && skinButtonTemplate && skinButtonsRoot) {
    _currentSkinId = profile.CurrentSkin;
    _skinsData = skinsCollection->GetAllSkins();
    for (std::size_t i = 0; i < _skinsData.size(); ++i) {
      const UnitSkinData& record = _skinsData[i];
      SkinButton* button = skinButtonTemplate(*skinButtonsRoot);
      // A skipped entry does not shift the others: i still counts catalogue positions, so their
      // unlock levels stay right.
      if (!button) continue;
      Ref<UnitSkinsUI> self(this);
      button->Init(record.id, skinsCollection->TextureNamed(record.icon), [self](int id) {
        if (UnitSkinsUI* screen = self.Get()) screen->OnSkinButtonClick(id);
      });
      button->SetNames(SKIN_BUTTON_PREFIX + std::to_string(record.id));
      // The level comes from the position in the catalogue, not from the id, so reordering the
      // catalogue changes what unlocks when. Positions 0 to 5 open at level 2 and position 6 at
      // level 3. Reaching the level exactly is enough.
      const int level = SkinsCollection::UnlockLevel(static_cast<int>(i));
      if (profile.CurrentWin < level)
        button->SetLockedByLevel(level);
      else
        button->SetUnlocked();
      _skinButtons.push_back(button);
    }
  }
  // Runs on each call, also when nothing was built, so the highlight and name match the current id
  // whenever the page comes back.
  RefreshSkinFrames();
  ShowSkinName();
  if (GameObject* page = skinsRoot.Get()) page->SetActive(true);
  if (GameObject* page = themesRoot.Get()) page->SetActive(false);
  if (skinsTab) skinsTab->SetActive(true);
  if (themesTab) themesTab->SetActive(false);
}

void UnitSkinsUI::ShowThemes() {
  const PlayerData& profile = Profile();
  // Themes are built only when their tab is first opened. Unlike faces, each theme carries its own
  // access level, so their order does not matter for unlocking.
  if (_currentThemeId == 0 && levelPainter && themeButtonTemplate && themeButtonsRoot) {
    _currentThemeId = profile.BackSkin;
    _themesData = levelPainter->GetAllSkins();
    for (const LevelSkin& theme : _themesData) {
      SkinButton* button = themeButtonTemplate(*themeButtonsRoot);
      if (!button) continue;
      Ref<UnitSkinsUI> self(this);
      button->Init(theme.id, themeIcons ? themeIcons(theme) : nullptr, [self](int id) {
        if (UnitSkinsUI* screen = self.Get()) screen->OnThemeButtonClick(id);
      });
      button->SetNames(THEME_BUTTON_PREFIX + std::to_string(theme.id));
      if (profile.CurrentWin < theme.accessLevel)
        button->SetLockedByLevel(theme.accessLevel);
      else
        button->SetUnlocked();
      _themeButtons.push_back(button);
    }
  }
  RefreshThemeFrames();
  if (GameObject* page = themesRoot.Get()) page->SetActive(true);
  if (GameObject* page = skinsRoot.Get()) page->SetActive(false);
  if (skinsTab) skinsTab->SetActive(false);
  if (themesTab) themesTab->SetActive(true);
}

void UnitSkinsUI::OnTabClick(int tabIndex) {
  PlayClick();
  if (tabIndex == THEMES_TAB)
    ShowThemes();
  else
    ShowSkins();
}

void UnitSkinsUI::OnSkinButtonClick(int skinId) {
  // Choosing the current face again does nothing, not even a sound.
  if (skinId == _currentSkinId) return;
  _currentSkinId = skinId;
  Profile().SetCurrentSkinId(skinId);
  if (skinsCollection) skinsCollection->ApplySkinById(skinId);
  RefreshSkinFrames();
  ShowSkinName();
  PlayClick();
}

void UnitSkinsUI::OnThemeButtonClick(int themeId) {
  if (themeId == _currentThemeId) return;
  _currentThemeId = themeId;
  // PaintLevel is given no id, so the new theme has to be in the profile before it is called.
  Profile().SetBackSkin(themeId);
  if (levelPainterMono) levelPainterMono->PaintLevel();
  RefreshThemeFrames();
  PlayClick();
}

void UnitSkinsUI::StartHide() {
  SingleScreen::StartHide();
  // Clicks change only the profile object, so trying several entries in one visit leads to a
  // single save here.
  Profile().SaveCurrentSkin(true);
}

void UnitSkinsUI::OnCloseButtonClick() {
  if (close) close();
}

void UnitSkinsUI::OnDisable() { Profile().RemoveListener(*this); }

// Goes over all the buttons instead of remembering the previous one, so exactly the entries with
// the current id end up highlighted. SetNormal reaches locked entries too.
void UnitSkinsUI::RefreshSkinFrames() {
  for (SkinButton* button : _skinButtons)
    if (button->GetSkinId() == _currentSkinId)
      button->SetActive();
    else
      button->SetNormal();
}

void UnitSkinsUI::RefreshThemeFrames() {
  for (SkinButton* button : _themeButtons)
    if (button->GetSkinId() == _currentThemeId)
      button->SetActive();
    else
      button->SetNormal();
}

void UnitSkinsUI::ShowSkinName() {
  if (!skinNameLabel || !skinsCollection) return;
  const UnitSkinData* skin = skinsCollection->GetSkinById(_currentSkinId);
  LocalizationManager::UpdateArabic(skinNameLabel);
  // An unknown id or an empty key clears the label, so the name of the previous face does not stay
  // behind.
  skinNameLabel->SetText(skin && !skin->localizationKey.empty() ? LocalizationManager::GetText(skin->localizationKey)
                                                                : std::string());
}

void UnitSkinsUI::PlayClick() {
  if (SoundManager* sound = SoundManager::Instance())
    sound->PlaySoundAtPosition(GetTransform().Position(), SoundEffectType::skin_button_click, false);
}

}  // namespace ow::game
