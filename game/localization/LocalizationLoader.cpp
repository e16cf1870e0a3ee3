/*
 * Decides which language the game runs in and keeps the player's choice in the preferences store.
 * At start a requested code, the stored one and the system's are tried in that order, and the
 * winner goes to LocalizationManager. A later switch also refreshes the labels and writes the
 * choice back.
 */
#include "game/localization/LocalizationLoader.h"

#include <optional>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/Locale.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/context/TextKeys.h"
#include "game/localization/LocalizationManager.h"

namespace ow::game {

void LocalizationLoader::Awake() { LoadLanguage(defaultLanguage); }

std::string LocalizationLoader::ChooseLanguage(std::string_view requested, std::string_view stored,
                                               std::string_view system) {
  // An empty candidate matches no supported code and is passed over: "xx", "" and "ar" give "AR".
  for (std::string_view candidate : {requested, stored, system})
    if (auto code = LocalizationManager::SupportedCode(candidate)) return *code;
  return LocalizationManager::DEFAULT_LANGUAGE;
}

void LocalizationLoader::LoadLanguage(std::string_view language) {
  if (!language.empty() && !LocalizationManager::SupportedCode(language))
    Log::Error("LoadLanguage: language {0} is not supported; using the player's language", std::string(language));
  std::string stored;
  if (PreferencesStore::HasInstance()) {
    stored = PreferencesStore::Instance().GetString(TextKeys::PREFS_LANGUAGE);
    if (!stored.empty() && !LocalizationManager::SupportedCode(stored)) {
      Log::Error("LoadLanguage: the saved language {0} is not supported", Excerpt(stored));
      // Emptied so that from here on a stored code that is not empty is also a supported one;
      // `decided` relies on that.
      stored.clear();
    }
  }
  // The system is asked only when nothing earlier decides.
  const bool decided = LocalizationManager::SupportedCode(language) || !stored.empty();
  std::string code = ChooseLanguage(language, stored, decided ? std::string() : Locale::PreferredLanguage());
  Log::Info("LoadLanguage : " + code);
  // Subscribed labels are not refreshed here, unlike in SwitchLanguage; a label reads its text
  // when it starts.
  LocalizationManager::SetLanguage(code);
}

bool LocalizationLoader::SwitchLanguage(std::string_view language) {
  std::optional<std::string> code = LocalizationManager::SupportedCode(language);
  if (!code) {
    Log::Error("SwitchLanguage: language {0} is not supported", std::string(language));
    return false;
  }
  // The order matters: the table must be in the new language before the labels read from it, and
  // SaveLanguage stores whatever language is current. Without a store the switch still succeeds,
  // but is not kept.
  LocalizationManager::SetLanguage(*code);
  LocalizationManager::OnLanguageChanged();
  SaveLanguage();
  return true;
}

void LocalizationLoader::SaveLanguage() {
  if (!PreferencesStore::HasInstance()) {
    Log::Error("SaveLanguage: no save store; the language is not kept");
    return;
  }
  PreferencesStore& store = PreferencesStore::Instance();
  store.SetString(TextKeys::PREFS_LANGUAGE, LocalizationManager::GetLanguage());
  store.Flush();
}

}  // namespace ow::game
