/*
 * Derives a sprite's world size and texture coordinates from its pixel rectangle, both through
 * PixelRect so they agree on the area.
 */
#include "engine/render/Sprite.h"

namespace ow {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit, std::string name) {
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::move(texture);
  sprite->pixelsPerUnit = pixelsPerUnit;
  sprite->name = std::move(name);
  return sprite;
}

Rect Sprite::PixelRect() const {
  // A rect with only one positive side also counts as empty.
  if (rect.width > 0 && rect.height > 0) return rect;
  if (!texture) return {0, 0, 0, 0};
  return {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
}

Vector2 Sprite::WorldSize() const {
  Rect r = PixelRect();
  // At the fallback of 100, 200 by 50 pixels become 2 by 0.5 units.
  float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  return {r.width / ppu, r.height / ppu};
}

Rect Sprite::UvRect() const {
  Rect r = PixelRect();
  // Avoids dividing by a zero texture size.
  if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return {0, 0, 1, 1};
  float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
  return {r.x / w, r.y / h, r.width / w, r.height / h};
}

}  // namespace ow
