/*
 * Loads the skins from a data file, finds them by id and passes a chosen one to the applySkin
 * callback.
 */
#include "game/digging/SkinsCollection.h"

#include "engine/core/Format.h"
#include "game/core/DataFile.h"

namespace ow::game {

void SkinsCollection::Load() { FillFrom(DataFile::Open(FILE_NAME)); }

void SkinsCollection::FillFrom(const DataFile& file) {
  // A file that did not load leaves the current skins and default id in place.
  if (!file.IsLoaded()) return;
  defaultSkinId = file.Read<int>("defaultSkinId", defaultSkinId);
  skins.clear();
  std::size_t count = file.Count("skins");
  for (std::size_t i = 0; i < count; ++i) {
    std::string at = Format("skins[{0}].", i);
    UnitSkinData skin;
    skin.id = file.Read<int>(at + "id", 0);
    skin.localizationKey = file.ReadOptional<std::string>(at + "localizationKey", "");
    skin.headColor = file.ReadOptional<Color>(at + "headColor", Color::White());
    skin.handColor = file.ReadOptional<Color>(at + "handColor", Color::White());
    skins.push_back(std::move(skin));
  }
}

// The first skin with the id wins. The pointer leads into `skins`, so it must not be kept across
// another FillFrom.
const UnitSkinData* SkinsCollection::GetSkinById(int id) const {
  for (const UnitSkinData& skin : skins) {
    if (skin.id == id) return &skin;
  }
  return nullptr;
}

void SkinsCollection::ApplySkinByData(const UnitSkinData* data) const {
  // Null is accepted, so a failed GetSkinById result can be passed straight in.
  if (data && applySkin) applySkin(*data);
}

}  // namespace ow::game
