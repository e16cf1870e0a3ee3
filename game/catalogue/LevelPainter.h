#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/data/DataRule.h"
#include "game/catalogue/LevelSkin.h"

namespace ow {
class DataFile;
class GameObject;
class Material;
class Texture;
}  // namespace ow

namespace ow::game {

// The level themes, filled from assets/data/themes.json, and the painting of one onto
// the sky and the ground material that every ground object shares.
class LevelPainter {
 public:
  static constexpr std::string_view FILE_NAME = "themes.json";
  static constexpr int STAND_IN_TEXTURE_SIZE = 64;

  std::vector<LevelSkin> skins;  // the theme with id k stands at position k - 1
  // The drawn ground texture of a theme; null (or unset) gives the stand-in noise.
  std::function<std::shared_ptr<Texture>(const LevelSkin&)> groundTextures;

  void Load();
  // The array "themes" (fields id, name, texture, icon, accessLevel, skyTop, skyBottom,
  // groundLow, groundHigh). A file that did not load leaves the list empty, so every
  // level has a white sky. A bad field takes its default from Rules()
  // (docs/data-files.md).
  void FillFrom(const DataFile& file);
  static std::span<const DataRule> Rules();

  // The theme at position skinId - 1; the first theme for an id outside the list; a
  // white theme of id 0 when the list is empty.
  LevelSkin GetSkinById(int skinId) const;
  const std::vector<LevelSkin>& GetAllSkins() const { return skins; }
  // The id of the theme painted last; 0 before any was.
  int PaintedSkinId() const { return _paintedSkinId; }
  // Puts the theme's sky on skyObject's SkyGradientUI (none, or no object: the sky is
  // left alone) and its ground texture on the ground material as "_MainTex".
  void ApplyLevelSkin(int skinId, GameObject* skyObject);
  // Made on first need and kept for the run, so every ground object shares it.
  const std::shared_ptr<Material>& GroundMaterial();
  // The ground texture of a theme: the drawn one, else the stand-in noise.
  std::shared_ptr<Texture> GroundTexture(const LevelSkin& skin) const;

 private:
  std::shared_ptr<Material> _groundMaterial;
  int _paintedSkinId = 0;
};

}  // namespace ow::game
