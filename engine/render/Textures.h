#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/render/Graphics.h"

namespace ow {

// Procedural images, since the game's art is made in code. Sizes below 1 become 1.
class Textures {
 public:
  static std::shared_ptr<Texture> Solid(int width, int height, Color color);
  // `from` at the first row (vertical) or column, `to` at the last.
  static std::shared_ptr<Texture> LinearGradient(int width, int height, Color from, Color to, bool vertical = true);
  // A square image: `inner` at the centre to `outer` at half the size and beyond.
  static std::shared_ptr<Texture> RadialGradient(int size, Color inner, Color outer);
  // Smooth noise between `low` and `high`, `cell` pixels per lattice step, the same
  // image for the same seed.
  static std::shared_ptr<Texture> ValueNoise(int width, int height, float cell, std::uint32_t seed, Color low,
                                             Color high, int octaves = 3);
  // A filled disc on transparent, its edge smoothed over about a pixel.
  static std::shared_ptr<Texture> Circle(int diameter, Color color);
  // A rectangle with rounded corners; `border` pixels inside the edge take borderColor.
  static std::shared_ptr<Texture> RoundedRect(int width, int height, float radius, Color fill, float border = 0,
                                              Color borderColor = Color::Black());
  static std::shared_ptr<Texture> Checker(int width, int height, int cell, Color a, Color b);
  // A width x height image that `make` paints the first time its pixels are needed (see
  // Texture), for art drawn by code that cannot say its pixels one at a time. `make` must
  // give an image of that size and keep copies of what it reads.
  static std::shared_ptr<Texture> Deferred(int width, int height, std::function<std::shared_ptr<Texture>()> make);
};

}  // namespace ow
