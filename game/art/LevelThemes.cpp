/*
 * Looks up level themes in a fixed table and paints their ground images. A lookup by theme name or
 * by texture name ends in a row of that table, falling back to the first one after an error line.
 * Painting starts from two-tone noise, then adds details chosen by the theme's name. All
 * randomness comes from a seed hashed from that name, so a theme and size give the same picture
 * again. The shared variant caches by name and size and puts the painting off until the image is
 * needed.
 */
#include "game/art/LevelThemes.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Textures.h"
#include "game/art/ArtCanvas.h"

namespace ow::game {

namespace {

// The first row is the fallback of both lookups and must stay the one named by DEFAULT, which
// their error lines quote. GroundTexture picks its details by the name in the first column, so a
// row with a new name gets plain noise until a branch is added there.
const std::array<LevelTheme, 5> THEMES = {{
    {"earth", "ground_meadow", Color::FromHex(0x5E3F25FF), Color::FromHex(0xA77B4CFF), Color::FromHex(0x6FBF4AFF)},
    {"desert", "ground_desert", Color::FromHex(0xC9964FFF), Color::FromHex(0xF2D58CFF), Color::FromHex(0xA8672EFF)},
    {"ice", "ground_glacier", Color::FromHex(0x8FC4E8FF), Color::FromHex(0xF2FBFFFF), Color::FromHex(0xFFFFFFFF)},
    {"lava", "ground_volcano", Color::FromHex(0x1E1616FF), Color::FromHex(0x4A3030FF), Color::FromHex(0xFF8A1EFF)},
    {"crystal", "ground_crystal", Color::FromHex(0x2C2350FF), Color::FromHex(0x5A4890FF), Color::FromHex(0x6FF2FFFF)},
}};

// 32-bit FNV-1a, written out because std::hash may differ between standard libraries and would
// change the pictures. The cast keeps bytes above 127 from being sign-extended into the upper
// bits. Changing a theme's name changes its seed and thus its ground.
std::uint32_t Seed(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

}  // namespace

std::span<const LevelTheme> LevelThemes::All() { return THEMES; }

bool LevelThemes::Has(std::string_view name) {
  for (const LevelTheme& theme : THEMES)
    if (theme.name == name) return true;
  return false;
}

const LevelTheme& LevelThemes::Get(std::string_view name) {
  for (const LevelTheme& theme : THEMES)
    if (theme.name == name) return theme;
  // With no engine there is nothing to remember earlier reports, so each miss logs. The key's
  // prefix keeps theme names apart from the texture names reported by ForTexture.
  if (!Engine::Exists() || Engine::Current().FirstReport("level theme " + std::string(name)))
    Log::Error("Unknown level theme \"{0}\": drawn as \"{1}\"", std::string(name), std::string(DEFAULT));
  return THEMES[0];
}

bool LevelThemes::HasTexture(std::string_view textureName) {
  for (const LevelTheme& theme : THEMES)
    if (theme.textureName == textureName) return true;
  return false;
}

const LevelTheme& LevelThemes::ForTexture(std::string_view textureName) {
  for (const LevelTheme& theme : THEMES)
    if (theme.textureName == textureName) return theme;
  if (!Engine::Exists() || Engine::Current().FirstReport("ground texture " + std::string(textureName)))
    Log::Error("Unknown ground texture \"{0}\": drawn as \"{1}\"", std::string(textureName), std::string(DEFAULT));
  return THEMES[0];
}

std::shared_ptr<Texture> LevelThemes::SharedGround(const LevelTheme& theme, int size) {
  // The key holds name and size, such as "ground earth 128", so another size gets its own image.
  // Colours are not in it: a theme with the same name but other tones would share the entry.
  return RenderRegistry::Cached("ground " + theme.name + " " + std::to_string(size), [&] {
    // The painter takes its own copy of the theme because it runs after this call, when the
    // caller's reference may be gone.
    return Textures::Deferred(size, size, [theme, size] { return GroundTexture(theme, size); });
  });
}

std::shared_ptr<Texture> LevelThemes::GroundTexture(const LevelTheme& theme, int size) {
  std::uint32_t seed = Seed(theme.name);
  float s = static_cast<float>(size);
  ArtCanvas canvas(Textures::ValueNoise(size, size, s / 8, seed, theme.groundLow, theme.groundHigh));
  // Draws are addressed by index, not by sequence, so each use below picks its own index range;
  // reusing an index repeats its value.
  auto random = [&](std::uint32_t i) { return ArtCanvas::Random(seed, i); };
  if (theme.name == "earth") {
    // Pebbles and a grassy fringe along the top edge.
    for (std::uint32_t i = 0; i < 40; ++i)
      canvas.Disc(random(i * 3) * s, random(i * 3 + 1) * s, 1 + random(i * 3 + 2) * 2.5f,
                  Color::Lerp(theme.groundLow, theme.groundHigh, 1.4f * random(i)).WithAlpha(0.9f));
    // Blade indices start at 500, clear of the pebbles' 0 to 119.
    for (int x = 0; x < size; x += 3)
      canvas.Line(static_cast<float>(x), 0, static_cast<float>(x) + 1,
                  s * (0.05f + 0.05f * random(500u + static_cast<std::uint32_t>(x))), 2.5f, theme.accent);
  } else if (theme.name == "desert") {
    // Wind ripples.
    for (int i = 0; i < 9; ++i) {
      // The half step centres each ripple in its ninth of the height: at size 128 they lie at
      // about 7, 21 and so on to 121.
      float y = s * (static_cast<float>(i) + 0.5f) / 9;
      for (int x = 0; x < size; x += 4) {
        float fx = static_cast<float>(x);
        // Each piece ends at the height where the next begins, so the ripple has no gaps. Adding
        // `i` shifts the wave by one radian per ripple, so that neighbours don't run parallel.
        canvas.Line(fx, y + std::sin(fx * 0.1f + static_cast<float>(i)) * 3, fx + 4,
                    y + std::sin((fx + 4) * 0.1f + static_cast<float>(i)) * 3, 1.5f, theme.accent.WithAlpha(0.45f));
      }
    }
  } else if (theme.name == "ice") {
    // Frost cracks and glints.
    for (std::uint32_t i = 0; i < 10; ++i) {
      // Cracks use indices up to 38; the glints below start at 100.
      float x = random(i * 4) * s, y = random(i * 4 + 1) * s, a = random(i * 4 + 2) * 6.28f;
      canvas.Line(x, y, x + std::cos(a) * s * 0.25f, y + std::sin(a) * s * 0.25f, 1.2f,
                  Color::FromHex(0x5C9CCFFF).WithAlpha(0.7f));
    }
    for (std::uint32_t i = 0; i < 25; ++i)
      canvas.Disc(random(100 + i * 2) * s, random(101 + i * 2) * s, 1.2f, theme.accent);
  } else if (theme.name == "lava") {
    // Glowing rivers between dark crust plates.
    for (int r = 0; r < 3; ++r) {
      float y = random(200u + static_cast<std::uint32_t>(r)) * s, dir = 0;
      for (float x = 0; x < s;) {
        // `dir` accumulates, so the river bends gradually instead of jittering. At size 128 the
        // offset of 97 keeps the three rivers from reading the same indices.
        dir += (random(300u + static_cast<std::uint32_t>(x + static_cast<float>(r) * 97)) - 0.5f) * 0.8f;
        // x advances by a fixed twelfth of the side whatever the heading, so the loop ends and a
        // river never doubles back.
        float nx = x + s / 12, ny = y + std::sin(dir) * s / 12;
        // The wide glow goes under the narrow core: 5 against 2.5 leaves 1.25 pixels showing on
        // each side.
        canvas.Line(x, y, nx, ny, 5, Color::FromHex(0xFFD34AFF).WithAlpha(0.5f));
        canvas.Line(x, y, nx, ny, 2.5f, theme.accent);
        x = nx;
        y = ny;
      }
    }
  } else if (theme.name == "crystal") {
    // Glowing shards scattered in dark rock.
    for (std::uint32_t i = 0; i < 16; ++i) {
      float x = random(i * 4) * s, y = random(i * 4 + 1) * s;
      float rx = 2 + random(i * 4 + 2) * 5;
      // Every third shard is pink: 0, 3, 6, 9, 12 and 15 of the sixteen.
      Color c = i % 3 == 0 ? Color::FromHex(0xFF7AE6FF) : theme.accent;
      // The halo reads the same angle index as the shard, so both are turned alike.
      canvas.Ellipse(x, y, rx * 1.8f, rx * 0.6f, random(i * 4 + 3) * 180, c.WithAlpha(0.35f));
      canvas.Ellipse(x, y, rx, rx * 0.35f, random(i * 4 + 3) * 180, c);
    }
  }
  return canvas.Result();
}

}  // namespace ow::game
