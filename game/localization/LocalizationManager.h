#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace pugi {
class xml_node;
}

namespace ow {
class GameObject;
class Text;
}  // namespace ow

namespace ow::game {

class Localize;

// The current language and the key -> text table for it, read from
// assets/localization/Strings.xml (the format is LocalizationExporter's). The table is
// built on the first lookup and rebuilt only when the language really changes (a file
// that is missing or broken is reported once, and every key then shows as itself).
//
// The state is one data asset (DataAssets::Get<LocalizationManager>()), so a test that
// clears the data assets starts from English with no table; the game uses the static
// operations only.
class LocalizationManager {
 public:
  // In the order the game lists them; the active language and the XML use the upper-case
  // form ("EN", "AR"), compared exactly.
  static constexpr std::array<const char*, 11> SUPPORTED_LANGS = {"ru", "en", "tr", "es", "pt", "fr",
                                                                  "id", "de", "it", "hi", "ar"};
  static constexpr const char* DEFAULT_LANGUAGE = "EN";
  static constexpr const char* RESOURCE_FILE = "localization/Strings.xml";
  // A larger file (or one without an end, such as a device) is not read.
  static constexpr std::size_t MAX_FILE_BYTES = 64u << 20;
  static constexpr const char* DUPLICATE_SUFFIX = " has been found multiple times in the XML allowed only once!";

  // The text of `key` in the current language; the key itself when it has none.
  static std::string GetText(std::string_view key);
  static void SetLanguage(const std::string& language);
  static const std::string& GetLanguage();
  static std::string GetDefaultLanguageName() { return DEFAULT_LANGUAGE; }
  static bool IsHindi();
  static bool IsArabic();

  static void Subscribe(Localize* listener);
  static void Unsubscribe(Localize* listener);
  // Re-applies the texts of every live Localize label, in the order they subscribed.
  static void OnLanguageChanged();
  static size_t ListenerCount();

  // Writes the text of `key` into the label (nothing for a missing label).
  static void SetLabelText(Text* label, std::string_view key);
  // Writes into every label under `target` (inactive ones included) that already shows
  // something: the text of key `text` when `localize`, else `text` as it is.
  static void SetObjectText(GameObject* target, std::string_view text, bool localize);
  // In Arabic the label lays out right to left; in other languages that is undone.
  static void UpdateArabic(Text* label);

  // "mm:ss", with "hh:" in front from one hour on. Negative times show as 00:00.
  static std::string ConvertTimeToString(double timeInSeconds);

  static const std::unordered_map<std::string, std::string>& GetContent();
  static void CreateContent();
  static void AddContent(const pugi::xml_node& section);
  // How many times the table was built in this run.
  static int ContentBuildCount();

  // Reads this XML text instead of the asset file from now on (tests, tools); the table
  // is rebuilt on the next lookup.
  static void UseResourceText(std::string xmlText);
  // Reads this file instead of the asset file from now on.
  static void UseResourceFile(std::string path);

  // The upper-case code of a supported language given in any case ("ar", "AR" -> "AR");
  // nothing for an unsupported one.
  static std::optional<std::string> SupportedCode(std::string_view code);

  // The data-asset instance; public so the registry can make it.
  LocalizationManager() = default;

 private:
  static LocalizationManager& State();
  std::optional<std::string> LoadResource() const;

  std::vector<Ref<Localize>> _listeners;
  std::unordered_map<std::string, std::string> _content;
  std::string _language = DEFAULT_LANGUAGE;
  bool _isHindi = false;
  bool _isArabic = false;
  std::optional<std::string> _resourceText;
  std::string _resourcePath;  // empty: the assets' file
  int _builds = 0;
  // Set by a build, even one that found no file: a missing file is one error line, not
  // one per lookup.
  bool _built = false;
};

}  // namespace ow::game
