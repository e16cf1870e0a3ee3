#include "game/digging/CracksCollection.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Graphics.h"

namespace ow::game {

std::shared_ptr<Sprite> CracksCollection::GetCrack(int currentHP, int totalHP) const {
  int index = CrackIndex(currentHP, totalHP, static_cast<int>(cracks.size()));
  return index < 0 ? nullptr : cracks[static_cast<size_t>(index)];
}

int CracksCollection::CrackIndex(int currentHP, int totalHP, int count) {
  if (count <= 0) return -1;
  const int last = count - 1;
  if (currentHP < 1) return last;
  if (totalHP <= 0) return 0;
  double share = 1.0 - static_cast<double>(currentHP) / static_cast<double>(totalHP);
  // nearbyint rounds halves to the even neighbour in the default rounding mode.
  auto index = static_cast<int>(std::nearbyint(share * last));
  return std::clamp(index, 0, last);
}

void CracksCollection::EnsureCracks() {
  if (!cracks.empty()) return;
  for (int i = 0; i < PROCEDURAL_COUNT; ++i) {
    auto texture = DrawCrack(64, 1 + i * 2, 0x9E3779B9u * static_cast<unsigned>(i + 1));
    cracks.push_back(Sprite::Create(std::move(texture), 64.0f));
  }
}

std::shared_ptr<Texture> CracksCollection::DrawCrack(int size, int strokes, unsigned seed) {
  auto texture = std::make_shared<Texture>(size, size);
  // A small LCG of its own keeps the drawing off the game's random sequence, so the
  // crack images are the same whatever the seed and drawing them changes no gameplay.
  unsigned state = seed | 1u;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  };
  const std::uint32_t ink = PackColor(Color{0.08f, 0.06f, 0.05f, 0.85f});
  const float centre = static_cast<float>(size) * 0.5f;
  for (int s = 0; s < strokes; ++s) {
    float angle = next() * 6.2831853f;
    float x = centre + (next() - 0.5f) * static_cast<float>(size) * 0.2f;
    float y = centre + (next() - 0.5f) * static_cast<float>(size) * 0.2f;
    auto length = static_cast<int>(static_cast<float>(size) * (0.25f + 0.25f * next()));
    for (int run = 0; run < length; ++run) {
      angle += (next() - 0.5f) * 0.5f;
      x += std::cos(angle);
      y += std::sin(angle);
      auto px = static_cast<int>(x);
      auto py = static_cast<int>(y);
      texture->SetPixel(px, py, ink);
      if (run < length / 2) texture->SetPixel(px + 1, py, ink);
    }
  }
  return texture;
}

}  // namespace ow::game
