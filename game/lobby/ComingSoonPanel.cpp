/*
 * Shows and hides a panel whose title is re-keyed per feature.
 */
#include "game/lobby/ComingSoonPanel.h"

#include "engine/core/GameObject.h"
#include "game/localization/Localize.h"

namespace ow::game {

void ComingSoonPanel::Show(const std::string& featureKey) {
  _featureKey = featureKey;
  GetGameObject().SetActive(true);
  if (title) {
    title->key = featureKey;
    // Setting the key alone would leave the previous feature's text showing.
    title->OnLanguageChanged();
  }
}

void ComingSoonPanel::OnCloseButtonClick() { GetGameObject().SetActive(false); }

}  // namespace ow::game
