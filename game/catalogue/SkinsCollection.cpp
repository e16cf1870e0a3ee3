/*
 * Loads the skin list and puts a chosen skin's textures on two materials that are made once and
 * then reused. Applying a skin records its id and resolves its texture names through a replaceable
 * function. Skin and function may arrive in either order, because setting the function applies the
 * recorded skin again.
 */
#include "game/catalogue/SkinsCollection.h"

#include "engine/data/DataFile.h"
#include "engine/render/Material.h"

namespace ow::game {

namespace {
constexpr DataRule RULES[] = {
    {.field = "defaultSkinId", .type = DataType::Int, .min = 1, .max = 1e6, .defaultValue = 1},
    {.field = "skins", .type = DataType::List, .maxLength = 1000},
    {.field = "skins[].id", .type = DataType::Int, .min = 1, .max = 1e6, .defaultValue = 0},
    {.field = "skins[].localizationKey", .type = DataType::Text, .maxLength = 128, .optional = true},
    {.field = "skins[].icon", .type = DataType::Text, .maxLength = 64, .optional = true},
    {.field = "skins[].headTexture", .type = DataType::Text, .maxLength = 64, .optional = true},
    {.field = "skins[].handTexture", .type = DataType::Text, .maxLength = 64, .optional = true},
};

// Unlit and drawn from both sides; the texture is left for ApplySkinByData to set.
std::shared_ptr<Material> SkinMaterial(const char* name) {
  auto material = std::make_shared<Material>();
  material->name = name;
  material->lit = false;
  material->cullBack = false;
  return material;
}
}  // namespace

std::span<const DataRule> SkinsCollection::Rules() { return RULES; }

void SkinsCollection::Load() { FillFrom(DataFile::Open(FILE_NAME, RULES)); }

void SkinsCollection::FillFrom(const DataFile& file) {
  // Returning before the clear means a failed reload also keeps the skins loaded earlier.
  if (!file.IsLoaded()) return;
  defaultSkinId = file.Int("defaultSkinId");
  skins.clear();
  std::size_t count = file.Size("skins");
  for (std::size_t i = 0; i < count; ++i) {
    UnitSkinData skin;
    skin.id = file.Int("skins[].id", i);
    if (skin.id == 0) continue;  // reported; a record without an id cannot be found
    skin.localizationKey = file.Text("skins[].localizationKey", i);
    skin.icon = file.Text("skins[].icon", i);
    skin.headTex = file.Text("skins[].headTexture", i);
    skin.handTex = file.Text("skins[].handTexture", i);
    skins.push_back(std::move(skin));
  }
}

// The pointer leads into the skins vector, so it holds only until that list is refilled or
// otherwise changed.
const UnitSkinData* SkinsCollection::GetSkinById(int id) const {
  for (const UnitSkinData& skin : skins) {
    if (skin.id == id) return &skin;
  }
  return nullptr;
}

void SkinsCollection::ApplySkinByData(const UnitSkinData* data) {
  if (!data) return;
  // Recorded even when no texture function is set yet, which is what lets SetTextures finish the
  // job later.
  _appliedSkinId = data->id;
  HeadMaterial()->SetMainTexture(TextureNamed(data->headTex));
  HandMaterial()->SetMainTexture(TextureNamed(data->handTex));
}

// The material object is never replaced, only its texture, so everyone holding it sees the next
// skin without fetching it again.
const std::shared_ptr<Material>& SkinsCollection::HeadMaterial() {
  if (!_headMaterial) _headMaterial = SkinMaterial("DiggerHead");
  return _headMaterial;
}

const std::shared_ptr<Material>& SkinsCollection::HandMaterial() {
  if (!_handMaterial) _handMaterial = SkinMaterial("DiggerHands");
  return _handMaterial;
}

void SkinsCollection::SetTextures(std::function<std::shared_ptr<Texture>(std::string_view)> drawn) {
  _textures = std::move(drawn);
  // 0 is free to mean "none applied" because the rules admit only skin ids from 1 up.
  if (_appliedSkinId != 0) ApplySkinById(_appliedSkinId);
}

std::shared_ptr<Texture> SkinsCollection::TextureNamed(std::string_view name) const {
  // Calling an empty std::function would throw, so it is tested first; an empty name also gives
  // null.
  return _textures && !name.empty() ? _textures(name) : nullptr;
}

}  // namespace ow::game
