#include "game/art/CrackArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/art/ArtCanvas.h"

namespace ow::game {

namespace {

constexpr std::uint32_t SEED = 4242;
const Color CRACK = Color::FromHex(0x1A120CFF);
const Color RIM = Color::FromHex(0xFFFFFF66);

// A crack wandering out from (x, y) in `steps` jittered segments, forking now and then.
void Crack(ArtCanvas& canvas, std::uint32_t seed, float x, float y, float angle, int steps, float width) {
  float step = static_cast<float>(canvas.Width()) * 0.06f;
  for (int i = 0; i < steps; ++i) {
    auto n = static_cast<std::uint32_t>(i) * 3u;
    angle += (ArtCanvas::Random(seed, n) - 0.5f) * 1.0f;
    float nx = x + std::cos(angle) * step, ny = y + std::sin(angle) * step;
    // A light rim below the dark stroke makes the crack read as cut into the face.
    canvas.Line(x + 1, y + 1, nx + 1, ny + 1, width, RIM);
    canvas.Line(x, y, nx, ny, width, CRACK);
    if (ArtCanvas::Random(seed, n + 1) < 0.22f && steps - i > 2)
      Crack(canvas, seed * 31u + static_cast<std::uint32_t>(i), nx, ny,
            angle + (ArtCanvas::Random(seed, n + 2) < 0.5f ? -0.9f : 0.9f), (steps - i) / 2,
            std::max(width * 0.6f, 1.0f));
    x = nx;
    y = ny;
    width = std::max(width * 0.9f, 1.0f);
  }
}

}  // namespace

std::shared_ptr<Texture> CrackArt::Stage(int stage, int size) {
  stage = std::clamp(stage, 0, STAGES - 1);
  size = std::max(size, 8);
  ArtCanvas canvas(size, size, Color::Clear());
  float s = static_cast<float>(size);
  float scale = s / static_cast<float>(TEXTURE_SIZE);
  // Every stage repeats the strokes of the ones before, then adds its own.
  for (int k = 0; k <= stage; ++k) {
    auto seed = SEED + static_cast<std::uint32_t>(k) * 101u;
    int cracks = 2 + k;
    for (int c = 0; c < cracks; ++c) {
      auto n = static_cast<std::uint32_t>(c) * 4u;
      // Early cracks start near the centre where the blow lands; later ones from the edges too.
      float spread = 0.15f + 0.1f * static_cast<float>(k);
      float x = s * (0.5f + (ArtCanvas::Random(seed, n) - 0.5f) * spread * 2);
      float y = s * (0.5f + (ArtCanvas::Random(seed, n + 1) - 0.5f) * spread * 2);
      float angle = ArtCanvas::Random(seed, n + 2) * 2 * Mathf::PI;
      int steps = 3 + k + static_cast<int>(ArtCanvas::Random(seed, n + 3) * 3);
      Crack(canvas, seed + n, x, y, angle, steps, (3.2f + 0.6f * static_cast<float>(k)) * scale);
    }
  }
  return canvas.Result();
}

}  // namespace ow::game
