/*
 * Keeps a renderer's colours and textures in two maps by property name; colour names pass through
 * one alias step first, texture names are used as given.
 */
#include "engine/render/Material.h"

namespace ow {

Material::Material(Color color) { SetMainColor(color); }

std::string Material::Canonical(std::string_view property) {
  if (property == "_Color") return MAIN_COLOR;
  return std::string(property);
}

void Material::SetColor(std::string_view property, Color color) { _colors[Canonical(property)] = color; }

Color Material::GetColor(std::string_view property) const {
  auto it = _colors.find(Canonical(property));
  return it == _colors.end() ? Color::White() : it->second;
}

bool Material::HasColor(std::string_view property) const { return _colors.count(Canonical(property)) != 0; }

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  _textures[std::string(property)] = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
  auto it = _textures.find(property);
  return it == _textures.end() ? nullptr : it->second;
}

// A null texture can be stored under a name, and it counts as not having one, so a true result
// means GetTexture gives a usable pointer.
bool Material::HasTexture(std::string_view property) const {
  auto it = _textures.find(property);
  return it != _textures.end() && it->second;
}

}  // namespace ow
