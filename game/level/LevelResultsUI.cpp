#include "game/level/LevelResultsUI.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/profile/PlayerData.h"
#include "game/level/DigLevelController.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/Localize.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/SceneFaderUI.h"

namespace ow::game {

void LevelResultsUI::Show() {
  SingleScreen::Show();
  if (!gameController) return;
  PlayerData& profile = Profile();
  bool win = gameController->IsWin();
  // Coins earned: what the blocks paid since the level started.
  _coinsEarned = profile.Coins - gameController->GetPlayerStartCoins();
  if (Text* title = titleLabel.Get()) {
    const char* key = win ? "result_win" : (gameController->IsLeft() ? "result_gave_up" : "result_lose");
    // The label keeps the key, so a change of language shows the same result.
    if (auto* localize = title->GetGameObject().GetComponent<Localize>()) localize->key = key;
    LocalizationManager::SetLabelText(title, key);
  }
  if (Text* coins = coinsLabel.Get()) coins->SetText(Format("+{0}<sprite name=\"coin_o\">", _coinsEarned));

  // Reported once, before the win moves the level number on, so the report names the
  // level just played.
  if (!_reported) {
    _reported = true;
    profile.AddTotalCoinsGainedEvents();
    AnalyticsManager::SendBlocksReward();
    if (win) {
      AnalyticsManager::OnLevelComplete();
      profile.OnWin();
    } else {
      AnalyticsManager::OnLevelFailed();
      profile.OnLose();
    }
  }
  profile.SaveData();
}

void LevelResultsUI::OnContinueClick() {
  if (_continued) return;
  _continued = true;
  Profile().SaveData();
  if (SceneFaderUI* f = fader.Get()) f->Appear();
}

}  // namespace ow::game
