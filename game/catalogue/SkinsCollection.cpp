#include "game/catalogue/SkinsCollection.h"

#include "engine/data/DataFile.h"

namespace ow::game {

namespace {
constexpr DataRule RULES[] = {
    {.field = "defaultSkinId", .type = DataType::Int, .min = 1, .max = 1e6, .defaultValue = 1},
    {.field = "skins", .type = DataType::List, .maxLength = 1000},
    {.field = "skins[].id", .type = DataType::Int, .min = 1, .max = 1e6, .defaultValue = 0},
    {.field = "skins[].localizationKey", .type = DataType::Text, .maxLength = 128, .optional = true},
    {.field = "skins[].headColor", .type = DataType::Color, .defaultText = "#FFFFFF", .optional = true},
    {.field = "skins[].handColor", .type = DataType::Color, .defaultText = "#FFFFFF", .optional = true},
};
}  // namespace

std::span<const DataRule> SkinsCollection::Rules() { return RULES; }

void SkinsCollection::Load() { FillFrom(DataFile::Open(FILE_NAME, RULES)); }

void SkinsCollection::FillFrom(const DataFile& file) {
  if (!file.IsLoaded()) return;
  defaultSkinId = file.Int("defaultSkinId");
  skins.clear();
  std::size_t count = file.Size("skins");
  for (std::size_t i = 0; i < count; ++i) {
    UnitSkinData skin;
    skin.id = file.Int("skins[].id", i);
    if (skin.id == 0) continue;  // reported; a record without an id cannot be found
    skin.localizationKey = file.Text("skins[].localizationKey", i);
    skin.headColor = file.ColorValue("skins[].headColor", i);
    skin.handColor = file.ColorValue("skins[].handColor", i);
    skins.push_back(std::move(skin));
  }
}

const UnitSkinData* SkinsCollection::GetSkinById(int id) const {
  for (const UnitSkinData& skin : skins) {
    if (skin.id == id) return &skin;
  }
  return nullptr;
}

void SkinsCollection::ApplySkinByData(const UnitSkinData* data) const {
  if (data && applySkin) applySkin(*data);
}

}  // namespace ow::game
