#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/data/DataRule.h"
#include "game/catalogue/UnitSkinData.h"

namespace ow {
class DataFile;
class Material;
class Texture;
}  // namespace ow

namespace ow::game {

// The face skins, filled from assets/data/skins.json, and the two materials that every
// part of the digger's head and hands shares: applying a skin changes them all at once,
// in the lobby and in the level.
class SkinsCollection {
 public:
  static constexpr std::string_view FILE_NAME = "skins.json";
  // A skin at catalogue position i unlocks at level i / SKINS_PER_LEVEL + FIRST_LEVEL.
  static constexpr int SKINS_PER_LEVEL = 6;
  static constexpr int FIRST_LEVEL = 2;

  int defaultSkinId = 1;
  std::vector<UnitSkinData> skins;  // in display order

  void Load();
  // Fields "defaultSkinId" and the array "skins" (fields id, localizationKey, icon,
  // headTexture, handTexture). A file that did not load keeps the defaults and an empty
  // list. A bad field takes its default from Rules() (docs/data-files.md); a record
  // without a valid id is skipped.
  void FillFrom(const DataFile& file);
  // What the file may hold (see DataRule).
  static std::span<const DataRule> Rules();

  int GetDefaultSkinId() const { return defaultSkinId; }
  const std::vector<UnitSkinData>& GetAllSkins() const { return skins; }
  // The first record with this id, or null.
  const UnitSkinData* GetSkinById(int id) const;
  // Puts the record's head and hand textures on the two materials as "_MainTex"; none
  // changes nothing.
  void ApplySkinByData(const UnitSkinData* data);
  // An id that no record has changes nothing.
  void ApplySkinById(int id) { ApplySkinByData(GetSkinById(id)); }
  // The id of the skin on the materials now; 0 before any was applied.
  int AppliedSkinId() const { return _appliedSkinId; }
  // The level from which the skin at `position` of the list can be chosen.
  static int UnlockLevel(int position) { return position / SKINS_PER_LEVEL + FIRST_LEVEL; }

  // Made on first need and kept for the run.
  const std::shared_ptr<Material>& HeadMaterial();
  const std::shared_ptr<Material>& HandMaterial();
  // The drawn texture of a name (null: none). The profile applies its skin before the
  // art is connected, so connecting it puts the applied skin's textures on at once.
  void SetTextures(std::function<std::shared_ptr<Texture>(std::string_view)> drawn);
  std::shared_ptr<Texture> TextureNamed(std::string_view name) const;

 private:
  std::shared_ptr<Material> _headMaterial;
  std::shared_ptr<Material> _handMaterial;
  std::function<std::shared_ptr<Texture>(std::string_view)> _textures;
  int _appliedSkinId = 0;
};

}  // namespace ow::game
