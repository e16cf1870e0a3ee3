/*
 * Looks up the current language's place in the supported list, moves by the offset and has the
 * loader switch to the result.
 */
#include "game/settings/LanguageChoiceUI.h"

#include "game/localization/LocalizationLoader.h"
#include "game/localization/LocalizationManager.h"

namespace ow::game {

std::string LanguageChoiceUI::Neighbour(int offset) {
  const auto& languages = LocalizationManager::SUPPORTED_LANGS;
  const int count = static_cast<int>(languages.size());
  // An unsupported current language counts as EN.
  const std::string current = LocalizationManager::SupportedCode(LocalizationManager::GetLanguage()).value_or("EN");
  int index = 0;
  for (int i = 0; i < count; ++i) {
    if (LocalizationManager::SupportedCode(languages[static_cast<size_t>(i)]) == current) index = i;
  }
  // % keeps the sign, hence the added count: with 5 languages, index 0 and offset -1 give -1, then
  // 4.
  const int next = ((index + offset) % count + count) % count;
  return *LocalizationManager::SupportedCode(languages[static_cast<size_t>(next)]);
}

void LanguageChoiceUI::Step(int offset) { LocalizationLoader::SwitchLanguage(Neighbour(offset)); }

}  // namespace ow::game
