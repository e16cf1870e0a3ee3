#include "game/art/PickaxeArt.h"

#include "game/art/MeshBuilder.h"

namespace ow::game {

namespace {

Color Lighten(Color c, float t) { return Color::Lerp(c, Color::White(), t).WithAlpha(1); }
Color Shade(Color c, float by) { return Color(c.r * by, c.g * by, c.b * by, 1); }

Quaternion RollZ(float degrees) { return Quaternion::AngleAxis(degrees, {0, 0, 1}); }

// What a head is built from: the model so far, the tier, the tones of its metal and the
// block its parts are cut from. Heads sit across the handle's top.
struct HeadParts {
  MeshBuilder& b;
  int tier;
  Color metal, shine, dark;
  std::shared_ptr<Mesh> cube;
  float top = 1.0f;
};

// Wooden handles up to iron, dark leather-wrapped ones above, bright trim at the top.
void AppendHandle(const HeadParts& p) {
  const int tier = p.tier;
  Color wood = tier <= 6 ? Color::FromHex(0xA86B3CFF) : Color::FromHex(0x4A3A33FF);
  Color grip = tier <= 6 ? Color::FromHex(0x6B3F1FFF) : Color::FromHex(0x2A1F1CFF);
  Color binding = tier >= 8 ? Color::FromHex(0xFFD54AFF) : Color::FromHex(0x5C5C66FF);
  if (tier == 1) wood = Color::FromHex(0xC88B52FF);
  Quaternion up = Quaternion::Identity();
  auto cylinder = Mesh::Cylinder(0.5f, 1, 10);
  float handle = p.top;
  p.b.Append(*cylinder, {0, handle * 0.5f, 0}, up, {0.075f, handle, 0.075f}, wood);
  p.b.Append(*cylinder, {0, 0.14f, 0}, up, {0.095f, 0.26f, 0.095f}, grip);
  p.b.Append(*cylinder, {0, 0.02f, 0}, up, {0.11f, 0.05f, 0.11f}, binding);
  p.b.Append(*p.cube, {0, p.top, 0}, up, {0.16f, 0.2f, 0.16f}, binding);
}

// A plain wooden mallet-like head with rounded ends.
void AppendBlunt(const HeadParts& p) {
  p.b.Append(*p.cube, {0, p.top, 0}, Quaternion::Identity(), {0.62f, 0.2f, 0.18f}, p.metal);
}

// A knapped stone wedge lashed on: thick and lopsided.
void AppendChunky(const HeadParts& p) {
  const float top = p.top;
  p.b.Append(*p.cube, {0.1f, top, 0}, RollZ(-6), {0.5f, 0.26f, 0.22f}, p.metal);
  p.b.Append(*MeshBuilder::Spike(0.3f, 0.24f, 0.2f), {0.34f, top - 0.02f, 0}, RollZ(-14), {1, 1, 1}, p.dark);
  p.b.Append(*p.cube, {-0.2f, top, 0}, Quaternion::Identity(), {0.16f, 0.3f, 0.24f}, Shade(p.metal, 0.8f));
}

// The classic pick: two points sweeping down from the eye; bronze trades the back point
// for a hammer face.
void AppendCurved(const HeadParts& p) {
  MeshBuilder& b = p.b;
  const float top = p.top;
  const Quaternion up = Quaternion::Identity();
  b.Append(*MeshBuilder::Spike(0.52f, 0.16f, 0.12f), {0.06f, top, 0}, RollZ(-16), {1, 1, 1}, p.metal);
  if (p.tier == 4) {
    b.Append(*p.cube, {-0.22f, top, 0}, up, {0.26f, 0.26f, 0.22f}, p.shine);
    b.Append(*p.cube, {-0.37f, top, 0}, up, {0.06f, 0.3f, 0.26f}, p.dark);
  } else {
    b.Append(*MeshBuilder::Spike(0.52f, 0.16f, 0.12f), {-0.06f, top, 0}, RollZ(196), {1, 1, 1}, p.shine);
  }
  b.Append(*p.cube, {0, top, 0}, up, {0.26f, 0.22f, 0.16f}, p.dark);
}

// Straight heavy points on both sides with a squared eye.
void AppendDouble(const HeadParts& p) {
  MeshBuilder& b = p.b;
  const float top = p.top;
  const Quaternion up = Quaternion::Identity();
  b.Append(*MeshBuilder::Spike(0.56f, 0.2f, 0.16f), {0.1f, top, 0}, RollZ(-6), {1, 1, 1}, p.metal);
  b.Append(*MeshBuilder::Spike(0.56f, 0.2f, 0.16f), {-0.1f, top, 0}, RollZ(186), {1, 1, 1}, p.metal);
  b.Append(*p.cube, {0, top, 0}, up, {0.3f, 0.28f, 0.2f}, p.shine);
  // Steel is tempered: blued tips and a collar of rivets.
  if (p.tier == 6) {
    b.Append(*MeshBuilder::Spike(0.2f, 0.1f, 0.17f), {0.46f, top - 0.05f, 0}, RollZ(-6), {1, 1, 1},
             Color::FromHex(0x3E5C8AFF));
    b.Append(*MeshBuilder::Spike(0.2f, 0.1f, 0.17f), {-0.46f, top - 0.05f, 0}, RollZ(186), {1, 1, 1},
             Color::FromHex(0x3E5C8AFF));
    b.Append(*Mesh::Cylinder(0.5f, 1, 12), {0, top - 0.18f, 0}, up, {0.2f, 0.08f, 0.2f}, Color::FromHex(0x2B2F33FF));
  }
}

// Precious metal with swept points, a boss and a jewel in the eye.
void AppendOrnate(const HeadParts& p) {
  MeshBuilder& b = p.b;
  const float top = p.top;
  b.Append(*MeshBuilder::Spike(0.5f, 0.18f, 0.12f), {0.1f, top + 0.02f, 0}, RollZ(-22), {1, 1, 1}, p.metal);
  b.Append(*MeshBuilder::Spike(0.5f, 0.18f, 0.12f), {-0.1f, top + 0.02f, 0}, RollZ(202), {1, 1, 1}, p.metal);
  b.Append(*Mesh::Cylinder(0.5f, 1, 16), {0, top, 0}, Quaternion::AngleAxis(90, {1, 0, 0}), {0.3f, 0.22f, 0.3f},
           p.shine);
  b.Append(*MeshBuilder::Crystal(0.07f, 0.14f, 6), {0, top, -0.11f}, Quaternion::AngleAxis(-90, {1, 0, 0}), {1, 1, 1},
           p.tier == 8 ? Color::FromHex(0xE0115FFF) : Color::FromHex(0x3FA9F5FF));
}

// A wide adze blade on one side, a short spike on the other.
void AppendBroad(const HeadParts& p) {
  MeshBuilder& b = p.b;
  const float top = p.top;
  b.Append(*p.cube, {0.24f, top - 0.05f, 0}, RollZ(-12), {0.46f, 0.34f, 0.08f}, p.metal);
  b.Append(*p.cube, {0.44f, top - 0.1f, 0}, RollZ(-12), {0.08f, 0.4f, 0.1f}, p.shine);
  if (p.tier == 11) {
    // Titanium is light enough to carry a blade on both sides.
    b.Append(*p.cube, {-0.24f, top - 0.05f, 0}, RollZ(12), {0.46f, 0.34f, 0.08f}, p.metal);
    b.Append(*p.cube, {-0.44f, top - 0.1f, 0}, RollZ(12), {0.08f, 0.4f, 0.1f}, p.shine);
  } else {
    b.Append(*MeshBuilder::Spike(0.34f, 0.16f, 0.14f), {-0.1f, top, 0}, RollZ(190), {1, 1, 1}, p.dark);
  }
  b.Append(*p.cube, {0, top, 0}, Quaternion::Identity(), {0.24f, 0.26f, 0.18f}, Shade(p.metal, 0.8f));
}

// Knapped volcanic glass: a row of shards along both arms.
void AppendJagged(const HeadParts& p) {
  MeshBuilder& b = p.b;
  const float top = p.top;
  for (int i = 0; i < 4; ++i) {
    float x = 0.08f + 0.12f * static_cast<float>(i);
    b.Append(*MeshBuilder::Spike(0.2f, 0.12f, 0.1f), {x, top, 0}, RollZ(-40 - 12.0f * static_cast<float>(i)), {1, 1, 1},
             i % 2 ? p.shine : p.metal);
    b.Append(*MeshBuilder::Spike(0.2f, 0.12f, 0.1f), {-x, top, 0}, RollZ(220 + 12.0f * static_cast<float>(i)),
             {1, 1, 1}, i % 2 ? p.metal : p.shine);
  }
  b.Append(*p.cube, {0, top, 0}, RollZ(45), {0.2f, 0.2f, 0.2f}, Color::FromHex(0x8E5BFFFF));
  b.Append(*p.cube, {0, top, 0}, Quaternion::Identity(), {0.9f, 0.12f, 0.12f}, p.metal);
}

// Gem crystals grown into a pick, set in a gold mount; diamond gets the most.
void AppendCrystal(const HeadParts& p) {
  MeshBuilder& b = p.b;
  const float top = p.top;
  const Quaternion up = Quaternion::Identity();
  Color mount = Color::FromHex(0xFFC93CFF);
  b.Append(*p.cube, {0, top, 0}, up, {0.28f, 0.24f, 0.2f}, mount);
  int shards = p.tier >= 16 ? 3 : 2;
  for (int i = 0; i < shards; ++i) {
    float lift = 0.08f * static_cast<float>(i);
    float scale = 1.0f - 0.22f * static_cast<float>(i);
    b.Append(*MeshBuilder::Crystal(0.09f * scale, 0.62f * scale, 6), {0.1f, top + lift, 0},
             RollZ(-100 + 18.0f * static_cast<float>(i)), {1, 1, 1}, i % 2 ? p.shine : p.metal);
    b.Append(*MeshBuilder::Crystal(0.09f * scale, 0.62f * scale, 6), {-0.1f, top + lift, 0},
             RollZ(100 - 18.0f * static_cast<float>(i)), {1, 1, 1}, i % 2 ? p.metal : p.shine);
  }
  b.Append(*MeshBuilder::Crystal(0.07f, 0.3f, 5), {0, top + 0.1f, 0}, up, {1, 1, 1}, Color::White());
}

}  // namespace

PickHead PickaxeArt::HeadOf(int tier) {
  switch (tier) {
    case 1:
      return PickHead::Blunt;
    case 2:
      return PickHead::Chunky;
    case 3:
    case 4:
      return PickHead::Curved;
    case 5:
    case 6:
      return PickHead::Double;
    case 7:
    case 8:
      return PickHead::Ornate;
    case 9:
    case 10:
    case 11:
      return PickHead::Broad;
    case 12:
      return PickHead::Jagged;
    default:
      return PickHead::Crystal;
  }
}

PickaxeLook PickaxeArt::Make(const PickaxeData& pickaxe) {
  PickaxeLook look;
  int tier = pickaxe.id;
  look.head = HeadOf(tier);
  Color metal = pickaxe.color.WithAlpha(1);
  MeshBuilder b;
  HeadParts parts{b, tier, metal, Lighten(metal, 0.35f), Shade(metal, 0.6f), Mesh::BeveledBox({1, 1, 1}, 0.12f)};
  AppendHandle(parts);
  switch (look.head) {
    case PickHead::Blunt:
      AppendBlunt(parts);
      break;
    case PickHead::Chunky:
      AppendChunky(parts);
      break;
    case PickHead::Curved:
      AppendCurved(parts);
      break;
    case PickHead::Double:
      AppendDouble(parts);
      break;
    case PickHead::Ornate:
      AppendOrnate(parts);
      break;
    case PickHead::Broad:
      AppendBroad(parts);
      break;
    case PickHead::Jagged:
      AppendJagged(parts);
      break;
    case PickHead::Crystal:
      AppendCrystal(parts);
      break;
  }
  look.mesh = b.Build();
  look.material = std::make_shared<Material>(Color::White());
  look.material->name = pickaxe.name;
  if (tier >= GLOW_FROM_TIER) look.glow = Lighten(metal, 0.3f).WithAlpha(0.55f);
  return look;
}

}  // namespace ow::game
