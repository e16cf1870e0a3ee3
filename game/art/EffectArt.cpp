/*
 * Paints small effect pictures in code and hands out shared ones: each method passes
 * RenderRegistry a key and a function that makes the picture. Apart from the flash, which is a
 * plain gradient, the pictures are drawn on an ArtCanvas inside Textures::Deferred. The keys have
 * to stay distinct, as they tell the pictures apart in the registry.
 */
#include "game/art/EffectArt.h"

#include <string>

#include "engine/render/RenderRegistry.h"
#include "engine/render/Textures.h"
#include "game/art/ArtCanvas.h"

namespace ow::game {

namespace {
constexpr int SIZE = 64;
constexpr float MIDDLE = SIZE / 2.0f;
}  // namespace

std::shared_ptr<Texture> EffectArt::Spark() {
  return RenderRegistry::Cached("juice-spark", [] {
    return Textures::Deferred(SIZE, SIZE, [] {
      ArtCanvas art(SIZE, SIZE, Color::Clear());
      art.Disc(MIDDLE, MIDDLE, 12, Color::White().WithAlpha(0.35f));
      art.Ellipse(MIDDLE, MIDDLE, 30, 5, 0, Color::White());
      art.Ellipse(MIDDLE, MIDDLE, 30, 5, 90, Color::White());
      art.Disc(MIDDLE, MIDDLE, 7, Color::White());
      return art.Result();
    });
  });
}

std::shared_ptr<Texture> EffectArt::Flash() {
  // The outer colour is white at zero alpha, so only the opacity changes across the gradient.
  return RenderRegistry::Cached(
      "juice-flash", [] { return Textures::RadialGradient(128, Color::White(), Color::White().WithAlpha(0)); });
}

std::shared_ptr<Texture> EffectArt::Socket() {
  return RenderRegistry::Cached("juice-socket", [] {
    return Textures::Deferred(128, 128, [] {
      ArtCanvas art(128, 128, Color::Clear());
      art.Disc(64, 64, 56, Color::FromHex(0x1E2F5740));
      art.Arc(64, 64, 56, 0, 360, 6, Color::FromHex(0xBFF8FFB3));
      return art.Result();
    });
  });
}

std::shared_ptr<Texture> EffectArt::Confetti(int kind) {
  // C++ keeps the sign of a remainder, so a negative kind is lifted first: -1 gives 3, and 5 gives
  // 1. This comes before the key is built, so kinds 1 and 5 share one picture.
  kind = ((kind % CONFETTI_KINDS) + CONFETTI_KINDS) % CONFETTI_KINDS;
  return RenderRegistry::Cached("juice-confetti-" + std::to_string(kind), [kind] {
    return Textures::Deferred(SIZE, SIZE, [kind] {
      // White pieces: the particle system tints them.
      ArtCanvas art(SIZE, SIZE, Color::Clear());
      const Color paper = Color::White();
      switch (kind) {
        case 0:  // a strip
          art.Line(12, MIDDLE, 52, MIDDLE, 14, paper);
          break;
        case 1:  // a square
          art.Line(MIDDLE, 14, MIDDLE, 50, 36, paper);
          break;
        case 2:  // a disc
          art.Disc(MIDDLE, MIDDLE, 20, paper);
          break;
        default:  // a curl of ribbon
          art.Arc(MIDDLE, MIDDLE + 8, 20, 200, 340, 9, paper);
          break;
      }
      return art.Result();
    });
  });
}

}  // namespace ow::game
