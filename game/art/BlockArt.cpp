/*
 * Derives a block's look from its id and catalogue colour. StyleOf picks the style, and both the
 * texture and the mesh branch on it, so moving an id to another range changes both. OreTexture
 * lays noise in the style's two tones, paints the details over it and whitens one corner last; the
 * crystals of BlockMesh take their texel from that corner. Every scatter is seeded from the id,
 * which keeps a block's picture repeatable. Make joins mesh and material, with the texture shared
 * through a cache and painted late.
 */
#include "game/art/BlockArt.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/render/RenderRegistry.h"
#include "engine/render/Textures.h"
#include "game/art/ArtCanvas.h"
#include "game/art/MeshBuilder.h"

namespace ow::game {

namespace {

Color Shade(Color c, float by) { return Color(c.r * by, c.g * by, c.b * by, c.a); }
// White would also pull the alpha up, so the original alpha is put back.
Color Lighten(Color c, float t) { return Color::Lerp(c, Color::White(), t).WithAlpha(c.a); }

// The uv the crystals sample: the texture's top-right corner is kept plain white for them.
constexpr Vector2 PLAIN_UV{0.985f, 0.985f};

// Grey-brown rock that metal and gem ores sit in, warmed a little towards the ore.
Color Matrix(Color ore) { return Color::Lerp(Color::FromHex(0x77716BFF), ore, 0.15f); }

// Each disc uses four numbers in a row: x, y, radius and colour mix. Two passes with one seed
// would put their discs on the same spots, which is why callers shift the seed for a second pass.
// Radii are in pixels and don't follow the canvas size.
void Speckle(ArtCanvas& canvas, std::uint32_t seed, int count, float minR, float maxR, Color a, Color b) {
  for (int i = 0; i < count; ++i) {
    auto n = static_cast<std::uint32_t>(i) * 4u;
    float x = ArtCanvas::Random(seed, n) * static_cast<float>(canvas.Width());
    float y = ArtCanvas::Random(seed, n + 1) * static_cast<float>(canvas.Height());
    float r = minR + (maxR - minR) * ArtCanvas::Random(seed, n + 2);
    canvas.Disc(x, y, r, Color::Lerp(a, b, ArtCanvas::Random(seed, n + 3)));
  }
}

// A wandering vein from one edge to the other.
void Vein(ArtCanvas& canvas, std::uint32_t seed, float width, Color color) {
  float size = static_cast<float>(canvas.Width());
  float x = 0, y = ArtCanvas::Random(seed, 0) * size;
  // The first heading is within 0.6 radians of level, and each step then turns it by at most 0.55.
  float dir = (ArtCanvas::Random(seed, 1) - 0.5f) * 1.2f;
  for (std::uint32_t i = 0; x < size; ++i) {
    float step = size / 10;
    float nx = x + std::cos(dir) * step, ny = y + std::sin(dir) * step;
    // The stroke varies from 0.7 to 1.3 times the given width. Widths read from index 10 and turns
    // from index 40, so the first 30 steps share no number between them.
    canvas.Line(x, y, nx, ny, width * (0.7f + 0.6f * ArtCanvas::Random(seed, 10 + i)), color);
    x = nx;
    y = ny;
    dir += (ArtCanvas::Random(seed, 40 + i) - 0.5f) * 1.1f;
  }
}

void Facets(ArtCanvas& canvas, std::uint32_t seed, Color base) {
  // Angular shards of lighter and darker tone, like a cut mineral face.
  for (int i = 0; i < 14; ++i) {
    auto n = static_cast<std::uint32_t>(i) * 5u;
    float size = static_cast<float>(canvas.Width());
    float x = ArtCanvas::Random(seed, n) * size, y = ArtCanvas::Random(seed, n + 1) * size;
    float rx = size * (0.08f + 0.12f * ArtCanvas::Random(seed, n + 2));
    float tone = ArtCanvas::Random(seed, n + 3);
    // A tone of 0.8 lightens by 0.28, while 0.2 darkens to 0.81 of the base.
    Color c = tone > 0.5f ? Lighten(base, 0.35f * tone) : Shade(base, 0.75f + 0.3f * tone);
    canvas.Ellipse(x, y, rx, rx * 0.45f, ArtCanvas::Random(seed, n + 4) * 180, c.WithAlpha(0.8f));
  }
}

// The two colours of a block's ground noise.
struct Tones {
  Color low, high;
};

// Metal and Gem take their ground from the rock matrix, not the ore colour, so that the veins and
// stones painted later stand out. Coal ignores the catalogue colour altogether.
Tones GroundTones(OreStyle style, Color c) {
  switch (style) {
    case OreStyle::Soil:
      return {Shade(c, 0.78f), Lighten(c, 0.12f)};
    case OreStyle::Rock:
      return {Shade(c, 0.8f), Lighten(c, 0.1f)};
    case OreStyle::Coal:
      return {Color::FromHex(0x4A4744FF), Color::FromHex(0x6A6560FF)};
    case OreStyle::Metal:
      return {Shade(Matrix(c), 0.85f), Lighten(Matrix(c), 0.08f)};
    case OreStyle::Mineral:
      return {Shade(c, 0.82f), Lighten(c, 0.15f)};
    case OreStyle::Glass:
      return {Shade(c, 0.7f), Lighten(c, 0.1f)};
    case OreStyle::Gem:
      return {Shade(Matrix(c), 0.8f), Matrix(c)};
  }
  return {c, c};
}

// Pebbles and grains; sand gets many fine grains, clay a few smooth streaks.
void DrawSoil(ArtCanvas& canvas, int size, int id, Color c, std::uint32_t seed) {
  const float s = static_cast<float>(size);
  // The ids named here are special cases within Soil; the last branch draws id 2, which at size 64
  // gets 21 + 8 = 29 specks and one root.
  if (id == 4) {
    Speckle(canvas, seed, size * 3, 0.5f, 1.0f, Lighten(c, 0.35f), Shade(c, 0.8f));
  } else if (id == 3) {
    for (int i = 0; i < 4; ++i)
      canvas.Line(0, s * (0.2f + 0.2f * static_cast<float>(i)), s, s * (0.25f + 0.2f * static_cast<float>(i)), 2.5f,
                  Lighten(c, 0.2f).WithAlpha(0.5f));
  } else if (id == 1) {
    // Loose crumbs of lighter topsoil.
    Speckle(canvas, seed, size / 2, 2.0f, 4.0f, Lighten(c, 0.2f), Lighten(c, 0.4f));
  } else {
    // Packed dirt with thin roots running through it.
    Speckle(canvas, seed, size / 3 + id * 4, 1.0f, 2.6f, Shade(c, 0.6f), Lighten(c, 0.3f));
    Vein(canvas, seed + 8, 1.2f, Color::FromHex(0xD9B98CFF).WithAlpha(0.8f));
  }
}

// Layered bands; gravel is a heap of round pebbles instead.
void DrawRock(ArtCanvas& canvas, int size, int id, Color c, std::uint32_t seed) {
  const float s = static_cast<float>(size);
  if (id == 5) {
    Speckle(canvas, seed, 40, 2.5f, 5.0f, Shade(c, 0.7f), Lighten(c, 0.3f));
  } else if (id == 9) {
    // Granite's salt and pepper with pink feldspar.
    Speckle(canvas, seed, size * 2, 0.7f, 1.6f, Color::FromHex(0xE59A8CFF), Color::FromHex(0xF2C4B8FF));
    // The shifted seed keeps the dark grains from landing exactly on the pink ones.
    Speckle(canvas, seed + 1, size, 0.6f, 1.3f, Color::FromHex(0x1E1B1CFF), Color::FromHex(0x3A3436FF));
  } else {
    // Ids 6, 7, 8 and 10 get 4, 5, 2 and 4 bands. Each starts at the middle of its share of the
    // height, at 16 and 48 for two bands on 64 pixels, and its right end drifts by up to 0.15 of
    // the size.
    int bands = 2 + id % 4;
    for (int i = 0; i < bands; ++i) {
      float y = s * (static_cast<float>(i) + 0.5f) / static_cast<float>(bands);
      canvas.Line(0, y, s, y + (ArtCanvas::Random(seed, 100u + static_cast<std::uint32_t>(i)) - 0.5f) * s * 0.3f,
                  s * 0.05f, Shade(c, 0.72f).WithAlpha(0.7f));
    }
    Speckle(canvas, seed + 1, 12, 0.6f, 1.4f, Lighten(c, 0.4f), Shade(c, 0.6f));
  }
}

void DrawCoal(ArtCanvas& canvas, std::uint32_t seed) {
  // The dark lumps go first, as they could otherwise cover the small pale glints.
  Speckle(canvas, seed, 16, 3.0f, 6.5f, Color::FromHex(0x141212FF), Color::FromHex(0x2A2626FF));
  Speckle(canvas, seed + 3, 10, 0.6f, 1.2f, Color::FromHex(0xB8C0D0FF), Color::White());
}

void DrawMetal(ArtCanvas& canvas, int size, int id, Color c, std::uint32_t seed) {
  const float s = static_cast<float>(size);
  // A wide dark vein and a narrower bright one follow separate courses because their seeds differ.
  // Nuggets and then glints go on top. At size 64 the veins are about 5.8 and 3.8 pixels wide
  // before their variation.
  Vein(canvas, seed, s * 0.09f, Shade(c, 0.8f));
  Vein(canvas, seed + 5, s * 0.06f, c);
  Speckle(canvas, seed + 2, 14, 1.5f, 3.2f, c, Lighten(c, 0.5f));
  Speckle(canvas, seed + 4, 6, 0.6f, 1.0f, Color::White(), Lighten(c, 0.7f));
  // Copper weathers green where it meets the air.
  if (id == 12) Speckle(canvas, seed + 6, 18, 1.5f, 3.5f, Color::FromHex(0x3FBF9AFF), Color::FromHex(0x7FE0C0FF));
}

// Conchoidal ripples with a purple sheen.
void DrawGlass(ArtCanvas& canvas, int size) {
  // The four arcs share a centre, with radii from 0.15 to 0.57 of the size. Angles 200 to 330
  // cover the upper side, where the larger arcs run past the top edge and are clipped.
  const float s = static_cast<float>(size);
  for (int i = 0; i < 4; ++i)
    canvas.Arc(s * 0.3f, s * 0.35f, s * (0.15f + 0.14f * static_cast<float>(i)), 200, 330, 1.6f,
               Color::FromHex(0x7C5AA6FF).WithAlpha(0.9f));
  canvas.Line(s * 0.55f, s * 0.1f, s * 0.85f, s * 0.4f, 2.0f, Color::FromHex(0xC9B6FFFF).WithAlpha(0.6f));
}

void DrawGem(ArtCanvas& canvas, Color c, std::uint32_t seed) {
  // Stones take the pure gem colour or a lighter one against the duller rock, and the glints
  // follow so that they stay visible.
  Speckle(canvas, seed, 8, 4.0f, 7.0f, c, Lighten(c, 0.35f));
  Speckle(canvas, seed + 9, 8, 0.8f, 1.5f, Color::White(), Lighten(c, 0.8f));
}

}  // namespace

// The tests depend on their order, each range starting where the one before ended: 12 to 16 and 22
// are Metal, 17 to 20 Mineral, 21 Glass, and 23 upwards Gem. Ids below 1 fall into Soil.
OreStyle BlockArt::StyleOf(int blockId) {
  if (blockId <= 4) return OreStyle::Soil;
  if (blockId <= 10) return OreStyle::Rock;
  if (blockId == 11) return OreStyle::Coal;
  if (blockId <= 16 || blockId == 22) return OreStyle::Metal;
  if (blockId <= 20) return OreStyle::Mineral;
  if (blockId == 21) return OreStyle::Glass;
  return OreStyle::Gem;
}

std::shared_ptr<Texture> BlockArt::OreTexture(const BlockData& block, int size) {
  Color c = block.color.WithAlpha(1);
  // Neighbouring ids get seeds 7919 apart, so the small offsets added for second passes, up to 9,
  // never reach another id's seed.
  auto seed = static_cast<std::uint32_t>(block.id) * 7919u + 17u;
  float s = static_cast<float>(size);
  OreStyle style = StyleOf(block.id);
  Tones tones = GroundTones(style, c);
  // The noise texture is painted over in place and is the one returned.
  ArtCanvas canvas(Textures::ValueNoise(size, size, s / 6, seed, tones.low, tones.high));
  switch (style) {
    case OreStyle::Soil:
      DrawSoil(canvas, size, block.id, c, seed);
      break;
    case OreStyle::Rock:
      DrawRock(canvas, size, block.id, c, seed);
      break;
    case OreStyle::Coal:
      DrawCoal(canvas, seed);
      break;
    case OreStyle::Metal:
      DrawMetal(canvas, size, block.id, c, seed);
      break;
    case OreStyle::Mineral:
      Facets(canvas, seed, c);
      break;
    case OreStyle::Glass:
      DrawGlass(canvas, size);
      break;
    case OreStyle::Gem:
      DrawGem(canvas, c, seed);
      break;
  }
  // The plain corner the crystals sample.
  int corner = std::max(2, size / 8);
  // This has to come after the details, which can reach any part of the canvas. At size 64 the
  // patch is 8 x 8 pixels and u = 0.985 falls in column 63, well inside it, so nearby ore colours
  // stay out of the crystals.
  for (int y = 0; y < corner; ++y)
    for (int x = size - corner; x < size; ++x) canvas.Blend(x, y, Color::White());
  return canvas.Result();
}

std::shared_ptr<Mesh> BlockArt::BlockMesh(const BlockData& block) {
  OreStyle style = StyleOf(block.id);
  float bevel = 0.1f;
  switch (style) {
    case OreStyle::Soil:
      bevel = 0.24f;
      break;  // soft, rounded lumps
    case OreStyle::Rock:
      // The remainder varies the edge between 0.08 and 0.1; id 7 gets 0.09.
      bevel = 0.08f + 0.01f * static_cast<float>(block.id % 3);
      break;
    case OreStyle::Coal:
      bevel = 0.14f;
      break;
    case OreStyle::Metal:
      bevel = 0.12f;
      break;
    case OreStyle::Mineral:
      bevel = 0.16f;
      break;
    case OreStyle::Glass:
      bevel = 0.04f;
      break;  // sharp-edged glass
    case OreStyle::Gem:
      bevel = 0.1f;
      break;
  }
  MeshBuilder builder;
  // White vertex colours leave the ore texture's own colours unchanged on the cube.
  builder.Append(*Mesh::BeveledBox({1, 1, 1}, bevel), {}, Quaternion::Identity(), {1, 1, 1}, Color::White());
  if (style != OreStyle::Mineral && style != OreStyle::Gem && block.id != 26) return builder.Build();
  // Crystals break out of the front face (towards the camera, −z) and the top: a few
  // for minerals, a cluster for gems, the biggest for diamond.
  Color crystal = Lighten(block.color.WithAlpha(1), style == OreStyle::Gem ? 0.25f : 0.1f);
  int count = style == OreStyle::Gem ? 4 : 2;
  auto seed = static_cast<std::uint32_t>(block.id) * 31u;
  for (int i = 0; i < count; ++i) {
    auto n = static_cast<std::uint32_t>(i) * 4u;
    // Offsets stay within 0.275 of the centre, which keeps the crystals' roots away from the
    // cube's bevelled edges.
    float x = (ArtCanvas::Random(seed, n) - 0.5f) * 0.55f;
    float y = (ArtCanvas::Random(seed, n + 1) - 0.5f) * 0.55f;
    float tilt = (ArtCanvas::Random(seed, n + 2) - 0.5f) * 50;
    float height = (style == OreStyle::Gem ? 0.34f : 0.3f) + 0.12f * ArtCanvas::Random(seed, n + 3);
    if (block.id == 26) height += 0.08f;
    // With tilt between -25 and 25, the lean about x runs from -80 to -30 degrees, so the crystals
    // point outwards and up at differing angles.
    Quaternion pose = Quaternion::AngleAxis(-55 + tilt, {1, 0, 0}) * Quaternion::AngleAxis(tilt * 0.7f, {0, 0, 1});
    // Mineral ids 17 to 20 get 6, 4, 5 and 6 sides.
    int sides = style == OreStyle::Gem ? 6 : 4 + block.id % 3;
    // The root sits at z = -0.46, just behind the front face at -0.5, so no gap shows beneath a
    // crystal. The fixed uv gives it the white texel, which leaves its colour to the vertices,
    // alternating between two tones.
    builder.Append(*MeshBuilder::Crystal(style == OreStyle::Gem ? 0.1f : 0.12f, height, sides), {x, y, -0.46f}, pose,
                   {1, 1, 1}, i % 2 ? crystal : Lighten(crystal, 0.3f), &PLAIN_UV);
  }
  return builder.Build();
}

namespace {

// Blocks of an id look the same in every level: their texture is painted once per run,
// when a block of it is first drawn.
std::shared_ptr<Texture> SharedOreTexture(const BlockData& block) {
  Color c = block.color;
  char key[128];
  // %a writes floats exactly, so colours that differ only slightly still get separate entries.
  // Alpha is left out of the key because OreTexture forces it to 1.
  std::snprintf(key, sizeof key, "ore %d %a %a %a", block.id, static_cast<double>(c.r), static_cast<double>(c.g),
                static_cast<double>(c.b));
  return RenderRegistry::Cached(key, [&] {
    // The inner lambda copies the block because it runs later, when the caller's reference may no
    // longer be valid.
    return Textures::Deferred(BlockArt::TEXTURE_SIZE, BlockArt::TEXTURE_SIZE,
                              [block] { return BlockArt::OreTexture(block); });
  });
}

}  // namespace

BlockLook BlockArt::Make(const BlockData& block) {
  BlockLook look;
  look.style = StyleOf(block.id);
  look.color = block.color;
  look.mesh = BlockMesh(block);
  look.material = std::make_shared<Material>(Color::White());
  look.material->name = block.name;
  // The material belongs to this look alone, but the texture is shared: painting into it would
  // change every look with the same id and colour.
  look.material->SetMainTexture(SharedOreTexture(block));
  return look;
}

}  // namespace ow::game
