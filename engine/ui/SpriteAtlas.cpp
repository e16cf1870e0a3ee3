#include "engine/ui/SpriteAtlas.h"

#include <cmath>

#include "engine/render/RenderRegistry.h"

namespace ow {

const SpriteAtlas& SpriteAtlas::Shared() {
  static const SpriteAtlas atlas = [] {
    SpriteAtlas a;
    a.Register(COIN, MakeCoin());
    return a;
  }();
  return atlas;
}

void SpriteAtlas::Register(std::string name, std::shared_ptr<Texture> texture) {
  // Registering a name again replaces its texture; holders of the old pointer keep the old one
  // alive.
  _sprites[std::move(name)] = std::move(texture);
}

std::shared_ptr<Texture> SpriteAtlas::Find(std::string_view name) const {
  // The map's transparent comparator lets a string_view be looked up without building a string.
  auto it = _sprites.find(name);
  return it == _sprites.end() ? nullptr : it->second;
}

std::shared_ptr<Texture> SpriteAtlas::MakeCoin(int size) {
  // Every coin counter and price shows it: painted once per run and size.
  return RenderRegistry::Cached("coin " + std::to_string(size), [size] { return PaintCoin(size); });
}

std::shared_ptr<Texture> SpriteAtlas::PaintCoin(int size) {
  auto texture = std::make_shared<Texture>(size, size);
  const Color rim{0.72f, 0.45f, 0.05f, 1};
  const Color face{1.0f, 0.80f, 0.18f, 1};
  const Color ring{0.85f, 0.58f, 0.08f, 1};
  const Color shine{1.0f, 0.95f, 0.65f, 1};
  const float r = static_cast<float>(size) * 0.5f;
  // How much of a pixel at `d` (0 centre .. 1 edge) lies beyond `edge`: one pixel of
  // blend across every boundary, so no ring shows stair steps at any size.
  auto beyond = [r](float d, float edge) { return Mathf::Clamp01((d - edge) * r + 0.5f); };
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
      float d = std::sqrt(dx * dx + dy * dy) / r;
      if (d > 1.0f) continue;
      Color c = face;
      if (dx < 0 && dy < 0) {
        // The shine's band, faded out towards the axes so its ends are soft too.
        float corner = Mathf::Clamp01(std::fmin(-dx, -dy) * 0.5f);
        float band = beyond(d, 0.25f) * (1 - beyond(d, 0.45f)) * corner;
        c = Color::Lerp(c, Color::Lerp(face, shine, 0.7f), band);
      }
      c = Color::Lerp(c, ring, beyond(d, 0.50f) * (1 - beyond(d, 0.62f)));
      c = Color::Lerp(c, rim, beyond(d, 0.82f));
      // A soft edge over the outermost pixel keeps the coin round at small sizes.
      c.a = Mathf::Clamp01((1.0f - d) * r);
      texture->SetPixelColor(x, y, c);
    }
  }
  return texture;
}

}  // namespace ow
