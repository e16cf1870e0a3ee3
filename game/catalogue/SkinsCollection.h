#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/data/DataRule.h"
#include "game/catalogue/UnitSkinData.h"

namespace ow {
class DataFile;
}  // namespace ow

namespace ow::game {

// The face skins, filled from assets/data/skins.json.
class SkinsCollection {
 public:
  static constexpr std::string_view FILE_NAME = "skins.json";

  int defaultSkinId = 1;
  std::vector<UnitSkinData> skins;  // in display order
  // Puts a skin on the digger's shared head and hand materials. Unset (nothing to paint
  // yet) applying a skin changes nothing.
  std::function<void(const UnitSkinData&)> applySkin;

  void Load();
  // Fields "defaultSkinId" and the array "skins" (fields id, localizationKey, headColor,
  // handColor). A file that did not load keeps the defaults and an empty list. A bad
  // field takes its default from Rules() (docs/data-files.md); a record without a valid
  // id is skipped.
  void FillFrom(const DataFile& file);
  // What the file may hold (see DataRule).
  static std::span<const DataRule> Rules();

  int GetDefaultSkinId() const { return defaultSkinId; }
  const std::vector<UnitSkinData>& GetAllSkins() const { return skins; }
  // The first record with this id, or null.
  const UnitSkinData* GetSkinById(int id) const;
  void ApplySkinByData(const UnitSkinData* data) const;
  // An id that no record has changes nothing.
  void ApplySkinById(int id) const { ApplySkinByData(GetSkinById(id)); }
};

}  // namespace ow::game
