/*
 * Keeps the list of themes and paints one of them. ApplyLevelSkin looks the theme up by position,
 * sets the sky's gradient and puts a new texture on the one shared ground material. Objects that
 * hold this material therefore follow a theme change without being visited.
 */
#include "game/catalogue/LevelPainter.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/data/DataFile.h"
#include "engine/render/Material.h"
#include "engine/render/Textures.h"
#include "game/catalogue/SkyGradientUI.h"

namespace ow::game {

namespace {
constexpr DataRule RULES[] = {
    {.field = "themes", .type = DataType::List, .maxLength = 64},
    {.field = "themes[].id", .type = DataType::Int, .min = 1, .max = 64, .defaultValue = 1},
    {.field = "themes[].name", .type = DataType::Text, .maxLength = 64, .optional = true},
    {.field = "themes[].texture", .type = DataType::Text, .maxLength = 64, .optional = true},
    {.field = "themes[].icon", .type = DataType::Text, .maxLength = 64, .optional = true},
    {.field = "themes[].accessLevel",
     .type = DataType::Int,
     .min = 1,
     .max = 100000,
     .defaultValue = 1,
     .optional = true},
    {.field = "themes[].skyTop", .type = DataType::Color, .defaultText = "#FFFFFF", .optional = true},
    {.field = "themes[].skyBottom", .type = DataType::Color, .defaultText = "#FFFFFF", .optional = true},
    {.field = "themes[].groundLow", .type = DataType::Color, .defaultText = "#FFFFFF", .optional = true},
    {.field = "themes[].groundHigh", .type = DataType::Color, .defaultText = "#FFFFFF", .optional = true},
};
}  // namespace

std::span<const DataRule> LevelPainter::Rules() { return RULES; }

void LevelPainter::Load() { FillFrom(DataFile::Open(FILE_NAME, RULES)); }

void LevelPainter::FillFrom(const DataFile& file) {
  // Emptied first, so loading again replaces the themes instead of appending to them.
  skins.clear();
  std::size_t count = file.Size("themes");
  for (std::size_t i = 0; i < count; ++i) {
    LevelSkin skin;
    skin.id = file.Int("themes[].id", i);
    skin.name = file.Text("themes[].name", i);
    skin.textureName = file.Text("themes[].texture", i);
    skin.icon = file.Text("themes[].icon", i);
    skin.accessLevel = file.Int("themes[].accessLevel", i);
    skin.skyTop = file.ColorValue("themes[].skyTop", i);
    skin.skyBottom = file.ColorValue("themes[].skyBottom", i);
    skin.groundLow = file.ColorValue("themes[].groundLow", i);
    skin.groundHigh = file.ColorValue("themes[].groundHigh", i);
    skins.push_back(std::move(skin));
  }
}

// The lookup goes by position and never compares the id field, so the order of the records in the
// file matters. With 5 themes, 2 gives skins[1], while 0 and 6 both give skins[0]. The empty list
// is handled first because front() needs an element.
LevelSkin LevelPainter::GetSkinById(int skinId) const {
  if (skins.empty()) return LevelSkin{};
  if (skinId >= 1 && skinId <= static_cast<int>(skins.size())) return skins[static_cast<std::size_t>(skinId - 1)];
  return skins.front();
}

void LevelPainter::ApplyLevelSkin(int skinId, GameObject* skyObject) {
  const LevelSkin skin = GetSkinById(skinId);
  // Records the id of the theme actually used, which can differ from skinId: a request outside the
  // list stores the first theme's id.
  _paintedSkinId = skin.id;
  if (skyObject)
    if (auto* sky = skyObject->GetComponent<SkyGradientUI>()) sky->SetGradient(skin.skyTop, skin.skyBottom);
  // Runs with or without a sky object, and asks for the texture anew on each call.
  GroundMaterial()->SetMainTexture(GroundTexture(skin));
}

// Returns the member itself, so callers that copy the pointer share one material. Replacing it
// after the first call would leave earlier holders on the old one, beyond the reach of
// ApplyLevelSkin.
const std::shared_ptr<Material>& LevelPainter::GroundMaterial() {
  if (!_groundMaterial) {
    _groundMaterial = std::make_shared<Material>();
    _groundMaterial->name = "Ground";
  }
  return _groundMaterial;
}

// The function is tested before the call because calling an empty std::function throws. A null
// result from it falls through to the noise, whose arguments depend on the theme alone.
std::shared_ptr<Texture> LevelPainter::GroundTexture(const LevelSkin& skin) const {
  if (groundTextures)
    if (auto drawn = groundTextures(skin)) return drawn;
  return Textures::ValueNoise(STAND_IN_TEXTURE_SIZE, STAND_IN_TEXTURE_SIZE, 8, static_cast<std::uint32_t>(skin.id),
                              skin.groundLow, skin.groundHigh);
}

}  // namespace ow::game
