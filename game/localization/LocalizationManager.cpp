/*
 * Holds the current language, its table of texts and the labels that follow it, all in one shared
 * state object reached through State(). Lookups go through GetContent, which builds the table when
 * there is none; a language change rebuilds it at once, and a change of source only drops it.
 * Changing the language does not touch the labels: the caller follows SetLanguage with
 * OnLanguageChanged, which asks each live label to fetch its text again.
 */
#include "game/localization/LocalizationManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/AssetsFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "engine/ui/RightToLeftText.h"
#include "engine/ui/Text.h"
#include "game/context/DataAssets.h"
#include "game/localization/LocalizationXml.h"
#include "game/localization/Localize.h"

namespace ow::game {

LocalizationManager& LocalizationManager::State() { return DataAssets::Get<LocalizationManager>(); }

std::string LocalizationManager::GetText(std::string_view key) {
  const auto& content = GetContent();
  auto it = content.find(std::string(key));
  // Showing the key makes a missing text visible on screen instead of leaving a blank.
  if (it == content.end() || it->second.empty()) return std::string(key);
  return it->second;
}

void LocalizationManager::SetLanguage(const std::string& language) {
  Log::Info("SetLanguage: " + language);
  LocalizationManager& state = State();
  // With the language unchanged nothing is built here; the first lookup does it if needed.
  if (language == state._language) return;
  state._language = language;
  // Must follow the assignment above, as AddContent picks the elements named after _language.
  CreateContent();
  state._isHindi = language == "HI";
  state._isArabic = language == "AR";
}

const std::string& LocalizationManager::GetLanguage() { return State()._language; }
bool LocalizationManager::IsHindi() { return State()._isHindi; }
bool LocalizationManager::IsArabic() { return State()._isArabic; }

void LocalizationManager::Subscribe(Localize* listener) {
  if (!listener) return;
  auto& listeners = State()._listeners;
  // A label that subscribes twice is kept once, so it refreshes once per change.
  if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) listeners.emplace_back(listener);
}

void LocalizationManager::Unsubscribe(Localize* listener) {
  auto& listeners = State()._listeners;
  // Destroyed labels read as empty refs; they go too.
  std::erase_if(listeners, [listener](const Ref<Localize>& l) { return !l || l == listener; });
}

void LocalizationManager::OnLanguageChanged() {
  // A label's refresh may destroy or create labels; walk a copy.
  std::vector<Ref<Localize>> listeners = State()._listeners;
  // The test is made at each step, because a label later in the copy may have been destroyed by
  // the refresh of an earlier one.
  for (const Ref<Localize>& listener : listeners)
    if (listener) listener->OnLanguageChanged();
}

size_t LocalizationManager::ListenerCount() {
  auto& listeners = State()._listeners;
  // Refs to destroyed labels stay in the list until the next Unsubscribe, so they are left out of
  // the count.
  return static_cast<size_t>(std::count_if(listeners.begin(), listeners.end(), [](const auto& l) { return bool(l); }));
}

void LocalizationManager::SetLabelText(Text* label, std::string_view key) {
  if (!label) return;
  UpdateArabic(label);
  label->SetText(GetText(key));
}

void LocalizationManager::SetObjectText(GameObject* target, std::string_view text, bool localize) {
  if (!target) return;
  std::vector<Text*> labels;
  target->GetComponentsInChildren(labels, true);
  for (Text* label : labels) {
    // Empty labels are skipped, so a label that shows nothing on purpose stays that way.
    if (label->GetText().empty()) continue;
    if (localize)
      SetLabelText(label, text);
    else
      label->SetText(std::string(text));
  }
}

void LocalizationManager::UpdateArabic(Text* label) {
  if (!label) return;
  // The component is added at most once per label and from then on only switched on and off.
  auto* rightToLeft = label->GetComponent<RightToLeftText>();
  if (IsArabic()) {
    if (!rightToLeft)
      label->GetGameObject().AddComponent<RightToLeftText>();
    else
      rightToLeft->SetEnabled(true);
  } else if (rightToLeft) {
    // Back from Arabic: the label lays out left to right again.
    rightToLeft->SetEnabled(false);
  }
}

std::string LocalizationManager::ConvertTimeToString(double timeInSeconds) {
  constexpr double MAX_SECONDS = 1e15;  // far beyond any timer, and exact in a double
  // Fractions are dropped: 59.9 gives "00:59" and 3661.9 gives "01:01:01". The upper limit also
  // catches infinity, which could not be converted to an integer.
  double whole = std::floor(timeInSeconds);
  if (!(whole > 0)) whole = 0;  // negative and NaN
  auto s = static_cast<long long>(std::min(whole, MAX_SECONDS));
  char text[48];
  if (s >= 3600)
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", s / 3600, (s % 3600) / 60, s % 60);
  else
    std::snprintf(text, sizeof text, "%02lld:%02lld", (s % 3600) / 60, s % 60);
  return text;
}

const std::unordered_map<std::string, std::string>& LocalizationManager::GetContent() {
  LocalizationManager& state = State();
  if (!state._built) CreateContent();
  return state._content;
}

std::optional<std::string> LocalizationManager::LoadResource() const {
  // A text given by UseResourceText wins over any path; an empty path means the file in the assets
  // folder.
  if (_resourceText) return _resourceText;
  std::string path = _resourcePath;
  if (path.empty()) path = AssetsFolder::Current() + "/" + RESOURCE_FILE;
  std::string text;
  if (TextFile::Load(path, MAX_FILE_BYTES, text) != TextFile::Result::Read) return std::nullopt;
  return text;
}

void LocalizationManager::CreateContent() {
  LocalizationManager& state = State();
  ++state._builds;
  // Set before loading, so that a failed load also counts as built and later lookups do not read
  // the file again.
  state._built = true;
  state._content.clear();
  std::optional<std::string> text = state.LoadResource();
  if (!text) {
    Log::Error("Couldnt Load Resources/String.xml");
    return;
  }
  pugi::xml_document document;
  pugi::xml_node section;
  if (!LocalizationXml::Parse(*text, document, section, "LocalizationManager")) return;
  AddContent(section);
}

void LocalizationManager::AddContent(const pugi::xml_node& section) {
  LocalizationManager& state = State();
  for (pugi::xml_node textKey : LocalizationXml::SectionChildren(section)) {
    if (textKey.type() != pugi::node_element || std::string_view(textKey.name()) != "TextKey") continue;
    std::string key = textKey.attribute("name").value();
    pugi::xml_node element = textKey.child(state._language.c_str());
    // A key without the current language gets no entry, so GetText falls back to the key. It does
    // not count towards duplicates either.
    if (!element) continue;
    auto [it, added] = state._content.try_emplace(key);
    if (!added) {
      // The warning replaces the text itself, so a doubled key shows up on the label: "a" given
      // twice reads "a has been found multiple times..." in the game.
      it->second = key + DUPLICATE_SUFFIX;
      continue;
    }
    it->second = LocalizationXml::InnerText(element);
    if (it->second.empty()) it->second = key;
  }
}

void LocalizationManager::UseResourceFile(std::string path) {
  LocalizationManager& state = State();
  // Without this, a text set earlier would still win over the new path in LoadResource.
  state._resourceText.reset();
  state._resourcePath = std::move(path);
  state._content.clear();
  state._built = false;
}

int LocalizationManager::ContentBuildCount() { return State()._builds; }

void LocalizationManager::UseResourceText(std::string xmlText) {
  LocalizationManager& state = State();
  state._resourceText = std::move(xmlText);
  state._content.clear();
  state._built = false;
}

std::optional<std::string> LocalizationManager::SupportedCode(std::string_view code) {
  std::string lower(code);
  // The list is in lower case, while the result is in upper case to match the XML element names
  // exactly.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* supported : SUPPORTED_LANGS) {
    if (lower != supported) continue;
    std::string upper = lower;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
  }
  return std::nullopt;
}

}  // namespace ow::game
