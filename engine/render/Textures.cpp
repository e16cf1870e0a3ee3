/*
 * Makes images from small functions that give the colour of one pixel. Each of these makers hands
 * its function to Paint, which wraps it in a painter that the Texture runs when its pixels are
 * needed. Radial gradients and rounded rectangles also pass through RenderRegistry::Cached under a
 * key spelling out their parameters. Deferred instead takes the pixels of a whole image made
 * elsewhere.
 */
#include "engine/render/Textures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/RenderRegistry.h"

namespace ow {
namespace {

int AtLeastOne(int v) { return std::max(v, 1); }

// Painted when first needed (see Texture), so `colorAt` holds copies of what it reads.
template <typename F>
std::shared_ptr<Texture> Paint(int width, int height, F colorAt) {
  width = AtLeastOne(width);
  height = AtLeastOne(height);
  return std::make_shared<Texture>(
      width, height, Texture::Painter([width, height, colorAt = std::move(colorAt)] {
        // Rows follow one another from y = 0, the layout Texture::GetPixel indexes.
        std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
        for (int y = 0; y < height; ++y)
          for (int x = 0; x < width; ++x)
            pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                PackColor(colorAt(x, y));
        return pixels;
      }));
}

// Hashes a grid corner and seed to a repeatable value from 0 to 1. The unsigned arithmetic wraps,
// so negative coordinates and large products are well defined.
float Lattice(int x, int y, std::uint32_t seed) {
  std::uint32_t h =
      static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // 24 bits are kept because a float holds such integers exactly.
  return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

// The slope is 0 at both ends, so neighbouring noise cells meet without a crease: 0.25 gives
// 0.15625, 0.5 stays 0.5.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

float Noise(float x, float y, std::uint32_t seed) {
  // floor, not a plain cast, keeps the fractions from 0 to 1 for negative coordinates too.
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = Smooth(x - static_cast<float>(x0)), fy = Smooth(y - static_cast<float>(y0));
  float a = Lattice(x0, y0, seed), b = Lattice(x0 + 1, y0, seed);
  float c = Lattice(x0, y0 + 1, seed), d = Lattice(x0 + 1, y0 + 1, seed);
  return Mathf::LerpUnclamped(Mathf::LerpUnclamped(a, b, fx), Mathf::LerpUnclamped(c, d, fx), fy);
}

// Signed distance from a point to a rounded rectangle's edge (negative inside).
float RoundedRectDistance(float px, float py, float halfW, float halfH, float radius) {
  // With half sizes 10 and radius 4, the point (10, 0) gives q = (4, -6) and distance 4 + 0 - 4 =
  // 0, on the edge; the centre gives 0 - 6 - 4 = -10.
  float qx = std::fabs(px) - (halfW - radius), qy = std::fabs(py) - (halfH - radius);
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

}  // namespace

std::shared_ptr<Texture> Textures::Solid(int width, int height, Color color) {
  return Paint(width, height, [=](int, int) { return color; });
}

std::shared_ptr<Texture> Textures::LinearGradient(int width, int height, Color from, Color to, bool vertical) {
  // Five rows make 4 steps, so row 4 reaches exactly `to`. A single row still gets 1 step, which
  // avoids dividing by zero and yields `from`.
  int steps = std::max((vertical ? AtLeastOne(height) : AtLeastOne(width)) - 1, 1);
  return Paint(width, height, [=](int x, int y) {
    return Color::Lerp(from, to, static_cast<float>(vertical ? y : x) / static_cast<float>(steps));
  });
}

std::shared_ptr<Texture> Textures::RadialGradient(int size, Color inner, Color outer) {
  size = AtLeastOne(size);
  float c = static_cast<float>(size) * 0.5f;
  // Glows and halos of every screen: painted once per run.
  char key[160];
  // %a writes each float exactly, so colours that differ slightly get different keys. A new
  // parameter must join the key and fit the buffer: snprintf cuts what is too long, and cut keys
  // could match for different images.
  std::snprintf(key, sizeof key, "radial %d %a %a %a %a %a %a %a %a", size, static_cast<double>(inner.r),
                static_cast<double>(inner.g), static_cast<double>(inner.b), static_cast<double>(inner.a),
                static_cast<double>(outer.r), static_cast<double>(outer.g), static_cast<double>(outer.b),
                static_cast<double>(outer.a));
  return RenderRegistry::Cached(key, [&] {
    // The painter may run after this function has returned, so it copies its values instead of
    // holding references.
    return Paint(size, size, [=](int x, int y) {
      // Adding 0.5 measures from the pixel's centre, which keeps the image symmetrical.
      float dx = static_cast<float>(x) + 0.5f - c, dy = static_cast<float>(y) + 0.5f - c;
      return Color::Lerp(inner, outer, std::sqrt(dx * dx + dy * dy) / c);
    });
  });
}

std::shared_ptr<Texture> Textures::ValueNoise(int width, int height, float cell, std::uint32_t seed, Color low,
                                              Color high, int octaves) {
  cell = std::max(cell, 1.0f);
  // At least one octave keeps `weight` above 0 for the division below.
  octaves = Mathf::Clamp(octaves, 1, 8);
  return Paint(width, height, [=](int x, int y) {
    float sum = 0, weight = 0, amplitude = 1, scale = 1.0f / cell;
    for (int o = 0; o < octaves; ++o) {
      // Each octave has its own seed, so the finer layers do not repeat the coarse one.
      sum += Noise(static_cast<float>(x) * scale, static_cast<float>(y) * scale, seed + static_cast<std::uint32_t>(o)) *
             amplitude;
      weight += amplitude;
      amplitude *= 0.5f;
      scale *= 2.0f;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; dividing by that brings the sum back to 0 to 1.
    return Color::Lerp(low, high, sum / weight);
  });
}

std::shared_ptr<Texture> Textures::Circle(int diameter, Color color) {
  diameter = AtLeastOne(diameter);
  float r = static_cast<float>(diameter) * 0.5f;
  return Paint(diameter, diameter, [=](int x, int y) {
    float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
    // Coverage is 1 half a pixel inside the edge, 0.5 on it and 0 half a pixel outside.
    float coverage = Mathf::Clamp01(r - std::sqrt(dx * dx + dy * dy) + 0.5f);
    return color.WithAlpha(color.a * coverage);
  });
}

std::shared_ptr<Texture> Textures::RoundedRect(int width, int height, float radius, Color fill, float border,
                                               Color borderColor) {
  width = AtLeastOne(width);
  height = AtLeastOne(height);
  float halfW = static_cast<float>(width) * 0.5f, halfH = static_cast<float>(height) * 0.5f;
  // A 40 x 20 panel with radius 50 gets radius 10. Limiting it before the key is built lets equal
  // images share one entry.
  radius = Mathf::Clamp(radius, 0.0f, std::min(halfW, halfH));
  // Every panel of the interface is one of these, and the main scene is built again after
  // each level: painting them once per run saves most of that build.
  char key[256];
  std::snprintf(key, sizeof key, "rounded %d %d %a %a %a %a %a %a %a %a %a %a", width, height,
                static_cast<double>(radius), static_cast<double>(fill.r), static_cast<double>(fill.g),
                static_cast<double>(fill.b), static_cast<double>(fill.a), static_cast<double>(border),
                static_cast<double>(borderColor.r), static_cast<double>(borderColor.g),
                static_cast<double>(borderColor.b), static_cast<double>(borderColor.a));
  return RenderRegistry::Cached(key, [&] {
    return Paint(width, height, [=](int x, int y) {
      float d = RoundedRectDistance(static_cast<float>(x) + 0.5f - halfW, static_cast<float>(y) + 0.5f - halfH, halfW,
                                    halfH, radius);
      float coverage = Mathf::Clamp01(0.5f - d);
      Color c = fill;
      // With border 2, the blend is 0 at d = -2.5, half at -2 and full from -1.5 outwards.
      if (border > 0) c = Color::Lerp(fill, borderColor, Mathf::Clamp01(d + border + 0.5f));
      return c.WithAlpha(c.a * coverage);
    });
  });
}

std::shared_ptr<Texture> Textures::Checker(int width, int height, int cell, Color a, Color b) {
  cell = AtLeastOne(cell);
  return Paint(width, height, [=](int x, int y) { return ((x / cell + y / cell) % 2 == 0) ? a : b; });
}

std::shared_ptr<Texture> Textures::Deferred(int width, int height, std::function<std::shared_ptr<Texture>()> make) {
  return std::make_shared<Texture>(AtLeastOne(width), AtLeastOne(height), Texture::Painter([make = std::move(make)] {
                                     std::shared_ptr<Texture> painted = make();
                                     std::vector<std::uint32_t> pixels;
                                     // Takes the pixels without copying and leaves `painted`
                                     // empty, so `make` must give an image nothing else uses. A
                                     // null image gives no pixels, and Texture::Paint fills the
                                     // size with zeros.
                                     if (painted) pixels.swap(painted->MutablePixels());
                                     return pixels;
                                   }));
}

}  // namespace ow
