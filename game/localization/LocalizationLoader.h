#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace ow::game {

// Picks the language when it is made. An empty `defaultLanguage` (and LoadLanguage(""))
// means the player's language: the one chosen before (the "language" key of the save
// store) when it is supported, else the system's preferred language when the game has
// it, else English.
class LocalizationLoader final : public Component {
 public:
  std::string defaultLanguage;

  void Awake() override;

  // `language` in any case ("ar" or "AR"); an unsupported one logs an error line and the
  // player's language applies instead.
  static void LoadLanguage(std::string_view language);
  // Stores the current language under "language" and flushes the save store.
  static void SaveLanguage();
  // The player's choice on the settings screen: the language changes, every live label
  // follows, and the choice is saved. False (nothing changes) for an unsupported code.
  static bool SwitchLanguage(std::string_view language);

  // The choice LoadLanguage makes, from what was asked, what was stored and what the
  // system prefers (each possibly empty or unsupported).
  static std::string ChooseLanguage(std::string_view requested, std::string_view stored, std::string_view system);
};

}  // namespace ow::game
