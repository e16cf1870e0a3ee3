/*
 * Puts a randomly drawn key's text on a label at each enable. It does not subscribe to language
 * changes, so a new language shows at the next enable.
 */
#include "game/localization/RandomLabel.h"

#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationManager.h"

namespace ow::game {

void RandomLabel::OnEnable() {
  if (!label || keys.empty()) return;
  // The size is passed as the upper bound, so the indexing relies on Range excluding it: three
  // keys need 0 to 2.
  const std::string& key = keys[static_cast<size_t>(Random::Range(0, static_cast<int>(keys.size())))];
  LocalizationManager::SetLabelText(label.Get(), key);
}

}  // namespace ow::game
