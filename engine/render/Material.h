#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Graphics.h"

namespace ow {

// Named colours and textures that renderers read: "_MainColor" tints (white unless
// set) and "_MainTex" textures (none unless set). "_Color" names the same colour as
// "_MainColor". Materials are shared by pointer; copying one makes an independent
// material that still points at the same textures.
class Material {
 public:
  static constexpr const char* MAIN_COLOR = "_MainColor";
  static constexpr const char* MAIN_TEXTURE = "_MainTex";

  Material() = default;
  explicit Material(Color color);
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  std::string name;
  bool lit = true;       // shaded by the scene's light
  bool cullBack = true;  // faces turned away from the camera are skipped

  void SetColor(std::string_view property, Color color);
  // White for a colour that was never set.
  Color GetColor(std::string_view property) const;
  bool HasColor(std::string_view property) const;
  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(std::string_view property) const;
  bool HasTexture(std::string_view property) const;

  Color MainColor() const { return GetColor(MAIN_COLOR); }
  void SetMainColor(Color c) { SetColor(MAIN_COLOR, c); }
  std::shared_ptr<Texture> MainTexture() const { return GetTexture(MAIN_TEXTURE); }
  void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture(MAIN_TEXTURE, std::move(t)); }

 private:
  static std::string Canonical(std::string_view property);
  std::map<std::string, Color, std::less<>> _colors;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> _textures;
};

}  // namespace ow
