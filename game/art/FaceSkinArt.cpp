/*
 * Turns a texture name such as "head_cat_glad" into a cartoon head, a glove or an icon, painted
 * from a table of looks. Parse splits the name into kind, look and mood; Draw sets up the canvas
 * and passes a Frame to the head painters or a size to DrawGlove. The painters keep no state and
 * paint over one another on the same canvas, so the order of calls decides what is covered. Make
 * paints at once, while Shared goes through the registry and a deferred texture.
 */
#include "game/art/FaceSkinArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Textures.h"
#include "game/art/ArtCanvas.h"

namespace ow::game {
namespace {

// The hat picks more than headwear: Bolts makes the skull a box, and KnightHelm changes the
// drawing order and drops the mouth. Some hats are painted partly behind the head and partly in
// front, so a new value may need a case in both DrawBehindHead and DrawHeadwear.
enum class Hat { MinerHelmet, HardHat, Bandana, Crown, Horns, KnightHelm, Bubble, CatEars, PandaEars, Antennae, Bolts };
enum class Eyes { Round, Goggles, Patch, Led, Frog, Visor, Three, Panda, Happy };
enum class Mouth { Grin, Smile, Cat, Grill, Beard, Round, Fangs };
enum class Glove { Mitten, Paw, Claw, Webbed, Gauntlet };

struct Look {
  std::string_view name;
  Color skin;
  Hat hat;
  Color hatColor;
  // Its use depends on the hat: the brim of the two helmets, the inner ear, the bandana's dots,
  // the horns themselves, the lights on antennae and Bolts, or the crown's middle jewel.
  Color trim;
  Eyes eyes;
  Mouth mouth;
  Color extra;  // the beard, the goggles' glass, the eye glow, the plume
  Glove glove;
  Color gloveColor;
  Color cuff;
};

constexpr Color INK = Color::FromHex(0x2B1B14FF);
constexpr Color WHITE = Color::FromHex(0xFFFFFFFF);
constexpr Color GOLD = Color::FromHex(0xFFC629FF);
constexpr Color STEEL = Color::FromHex(0xB8C2CCFF);

// Fifteen looks, each plain at a glance: its own headwear, eyes and mouth.
const std::array<Look, 15> LOOKS = {{
    {"miner", Color::FromHex(0xF2C9A0FF), Hat::MinerHelmet, GOLD, Color::FromHex(0xE0A412FF), Eyes::Round, Mouth::Grin,
     WHITE, Glove::Mitten, Color::FromHex(0xFFB02EFF), Color::FromHex(0x8D5524FF)},
    {"ruby", Color::FromHex(0xC68642FF), Hat::HardHat, Color::FromHex(0xE8383DFF), Color::FromHex(0xA61E22FF),
     Eyes::Happy, Mouth::Smile, WHITE, Glove::Mitten, Color::FromHex(0xE8383DFF), Color::FromHex(0xFFFFFFFF)},
    {"goggles", Color::FromHex(0xFFDBACFF), Hat::HardHat, Color::FromHex(0x3E8EF7FF), Color::FromHex(0x1F5FC0FF),
     Eyes::Goggles, Mouth::Grin, Color::FromHex(0x7FE3FFFF), Glove::Mitten, Color::FromHex(0x3E8EF7FF),
     Color::FromHex(0xFFC629FF)},
    {"dwarf", Color::FromHex(0xE0AC69FF), Hat::MinerHelmet, Color::FromHex(0x3DA35AFF), Color::FromHex(0x277A3FFF),
     Eyes::Round, Mouth::Beard, Color::FromHex(0xB5562AFF), Glove::Mitten, Color::FromHex(0x8D5524FF),
     Color::FromHex(0x3DA35AFF)},
    {"cat", Color::FromHex(0xFF9F43FF), Hat::CatEars, Color::FromHex(0xFF9F43FF), Color::FromHex(0xFFB8C6FF),
     Eyes::Round, Mouth::Cat, WHITE, Glove::Paw, Color::FromHex(0xFF9F43FF), Color::FromHex(0xFFFFFFFF)},
    {"robot", Color::FromHex(0xA9B4C2FF), Hat::Bolts, Color::FromHex(0x6B7785FF), Color::FromHex(0xFF4F5EFF), Eyes::Led,
     Mouth::Grill, Color::FromHex(0x5CF2FFFF), Glove::Claw, Color::FromHex(0x8994A3FF), Color::FromHex(0x4B5563FF)},
    {"pirate", Color::FromHex(0xE0AC69FF), Hat::Bandana, Color::FromHex(0xD62839FF), Color::FromHex(0xFFFFFFFF),
     Eyes::Patch, Mouth::Grin, Color::FromHex(0x3B2A20FF), Glove::Mitten, Color::FromHex(0xF4F1DEFF),
     Color::FromHex(0xD62839FF)},
    {"frog", Color::FromHex(0x7BD14EFF), Hat::CatEars, Color::FromHex(0x7BD14EFF), Color::FromHex(0x7BD14EFF),
     Eyes::Frog, Mouth::Smile, WHITE, Glove::Webbed, Color::FromHex(0x7BD14EFF), Color::FromHex(0x4E9A2AFF)},
    {"alien", Color::FromHex(0xA46BF5FF), Hat::Antennae, Color::FromHex(0xC9A6FFFF), Color::FromHex(0x7CFF6BFF),
     Eyes::Three, Mouth::Round, WHITE, Glove::Webbed, Color::FromHex(0xA46BF5FF), Color::FromHex(0x6E3DC0FF)},
    {"knight", Color::FromHex(0xF2C9A0FF), Hat::KnightHelm, STEEL, Color::FromHex(0x7A8794FF), Eyes::Visor,
     Mouth::Smile, Color::FromHex(0xE8383DFF), Glove::Gauntlet, STEEL, Color::FromHex(0x7A8794FF)},
    {"panda", Color::FromHex(0xFAFAFAFF), Hat::PandaEars, Color::FromHex(0x222222FF), Color::FromHex(0x222222FF),
     Eyes::Panda, Mouth::Cat, WHITE, Glove::Paw, Color::FromHex(0x222222FF), Color::FromHex(0x222222FF)},
    {"viking", Color::FromHex(0xFFDBACFF), Hat::Horns, Color::FromHex(0x8C96A3FF), Color::FromHex(0xF4E9C8FF),
     Eyes::Round, Mouth::Beard, Color::FromHex(0xF08A24FF), Glove::Gauntlet, Color::FromHex(0x9C6B3CFF),
     Color::FromHex(0x8C96A3FF)},
    {"astronaut", Color::FromHex(0xC68642FF), Hat::Bubble, WHITE, Color::FromHex(0xFF8A1EFF), Eyes::Happy, Mouth::Grin,
     Color::FromHex(0x9FE8FFFF), Glove::Mitten, WHITE, Color::FromHex(0xFF8A1EFF)},
    {"king", Color::FromHex(0xF2C9A0FF), Hat::Crown, GOLD, Color::FromHex(0xE8383DFF), Eyes::Round, Mouth::Beard,
     Color::FromHex(0xF4F1DEFF), Glove::Mitten, Color::FromHex(0xB5179EFF), GOLD},
    {"vampire", Color::FromHex(0xD9DCF2FF), Hat::Bandana, Color::FromHex(0x2B1B3DFF), Color::FromHex(0xB5179EFF),
     Eyes::Round, Mouth::Fangs, Color::FromHex(0xE8383DFF), Glove::Mitten, Color::FromHex(0x2B1B3DFF),
     Color::FromHex(0xB5179EFF)},
}};

// Repeats the names of LOOKS in the same order, for Looks() to hand out. Nothing ties the two
// together: a look added to one only would be drawable but unlisted, or listed but drawn as the
// first row.
constexpr std::array<std::string_view, 15> LOOK_NAMES = {"miner", "ruby",   "goggles",   "dwarf", "cat",
                                                         "robot", "pirate", "frog",      "alien", "knight",
                                                         "panda", "viking", "astronaut", "king",  "vampire"};

enum class Kind { Head, Hands, Icon };

// A null look means the name is unknown, so it has to be checked before use. The mood stays calm
// for hands and icons, since Parse looks for mood suffixes on heads only.
struct Parsed {
  Kind kind;
  const Look* look;
  FaceSkinArt::Mood mood = FaceSkinArt::Mood::Calm;
};

using Mood = FaceSkinArt::Mood;
// Read by Parse and written by HeadName, so both agree on the spelling. No look's name may end in
// one of these, or Parse would cut it off and search for the rest.
constexpr std::array<std::pair<std::string_view, Mood>, 3> MOOD_SUFFIXES = {
    {{"_glad", Mood::Glad}, {"_sad", Mood::Sad}, {"_surprised", Mood::Surprised}}};

constexpr std::string_view HEAD_PREFIX = "head_";
constexpr std::string_view HANDS_PREFIX = "hands_";
constexpr std::string_view ICON_PREFIX = "icon_";

// Names have to match exactly. The pointer leads into a constant table that lasts for the whole
// run, so a painter that runs later may keep it.
const Look* FindLook(std::string_view name) {
  for (const Look& look : LOOKS)
    if (look.name == name) return &look;
  return nullptr;
}

// The kind by prefix (an icon without one) and the look, null when the name is unknown.
Parsed Parse(std::string_view textureName) {
  if (textureName.starts_with(HEAD_PREFIX)) {
    // For "head_cat_glad" the rest is "cat_glad": the suffix matches and "cat" is looked up with
    // the glad mood. "head_cat" matches no suffix and reaches the calm return.
    std::string_view rest = textureName.substr(HEAD_PREFIX.size());
    for (auto [suffix, mood] : MOOD_SUFFIXES)
      if (rest.ends_with(suffix)) return {Kind::Head, FindLook(rest.substr(0, rest.size() - suffix.size())), mood};
    return {Kind::Head, FindLook(rest)};
  }
  // No suffix is cut here, so "hands_cat_glad" searches for a look called "cat_glad" and gets
  // null.
  for (auto [prefix, kind] : {std::pair{HANDS_PREFIX, Kind::Hands}, std::pair{ICON_PREFIX, Kind::Icon}})
    if (textureName.starts_with(prefix)) return {kind, FindLook(textureName.substr(prefix.size()))};
  return {Kind::Icon, nullptr};
}

// Alpha is set to 1, so a translucent colour comes out opaque. A factor above 1 lightens, as the
// webbed fingertips do with 1.15.
Color Darker(Color c, float by) { return Color(c.r * by, c.g * by, c.b * by, 1); }

void Box(ArtCanvas& c, float x0, float y0, float x1, float y1, Color color) {
  for (int y = std::max(0, static_cast<int>(y0)); y < std::min(c.Height(), static_cast<int>(std::ceil(y1))); ++y)
    for (int x = std::max(0, static_cast<int>(x0)); x < std::min(c.Width(), static_cast<int>(std::ceil(x1))); ++x)
      c.Blend(x, y, color);
}

// Tests the centre of each pixel in the bounding box against the three edges and fills it when the
// signs agree. Both signs are accepted because mirrored shapes, such as the left and right ears,
// list their corners in opposite turning directions.
void Triangle(ArtCanvas& c, Vector2 a, Vector2 b, Vector2 d, Color color) {
  const float minX = std::min({a.x, b.x, d.x}), maxX = std::max({a.x, b.x, d.x});
  const float minY = std::min({a.y, b.y, d.y}), maxY = std::max({a.y, b.y, d.y});
  auto side = [](Vector2 p, Vector2 q, Vector2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
  for (int y = std::max(0, static_cast<int>(minY)); y <= std::min(c.Height() - 1, static_cast<int>(maxY)); ++y)
    for (int x = std::max(0, static_cast<int>(minX)); x <= std::min(c.Width() - 1, static_cast<int>(maxX)); ++x) {
      Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      float s0 = side(a, b, p), s1 = side(b, d, p), s2 = side(d, a, p);
      if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) c.Blend(x, y, color);
    }
}

// The upper part of an ellipse, above `bottomY` (a brim hides the cut).
void Dome(ArtCanvas& c, float cx, float cy, float rx, float ry, float bottomY, Color color) {
  for (int y = std::max(0, static_cast<int>(cy - ry - 1)); y < std::min(c.Height(), static_cast<int>(bottomY)); ++y)
    for (int x = std::max(0, static_cast<int>(cx - rx - 1)); x < std::min(c.Width(), static_cast<int>(cx + rx + 2));
         ++x) {
      const float u = (static_cast<float>(x) + 0.5f - cx) / rx, v = (static_cast<float>(y) + 0.5f - cy) / ry;
      // The distance from the ellipse is measured in radii, then scaled by the shorter one to give
      // roughly pixels. Coverage falls from full at -0.5 to none at 0.5: an edge of 0.25 blends at
      // 0.25, one of -0.2 at 0.7.
      const float edge = (std::sqrt(u * u + v * v) - 1) * std::min(rx, ry);
      if (edge < 0.5f) c.Blend(x, y, color, std::clamp(0.5f - edge, 0.0f, 1.0f));
    }
}

// Where the head stands in the picture: centre and radius, in pixels.
struct Frame {
  // r is the unit for the whole head: offsets and line widths are fractions of it, so the same
  // numbers serve the large head and the icon's small portrait. y grows downwards, so cy minus
  // something is higher up.
  float cx, cy, r;
  Mood mood = Mood::Calm;
};

constexpr Color TONGUE = Color::FromHex(0xF0646EFF);
constexpr Color TEAR = Color::FromHex(0x7FD4FFE6);

// The mouth of an expression, in place of the look's own: wide open and laughing, a
// frown, or a round "oh".
void DrawMoodMouth(ArtCanvas& c, const Look& look, Frame f, float my) {
  const float cx = f.cx, r = f.r;
  switch (f.mood) {
    case Mood::Glad:
      c.Ellipse(cx, my, r * 0.34f, r * 0.24f, 0, INK);
      // Wipes off the upper half of the ink ellipse to leave an open, laughing half. The box is a
      // little larger than that half (0.38 against 0.34 wide, 0.27 against 0.24 high), so no ink
      // is left over, and the line drawn last covers the cut.
      Box(c, cx - r * 0.38f, my - r * 0.27f, cx + r * 0.38f, my - r * 0.02f, look.skin);
      c.Ellipse(cx, my + r * 0.12f, r * 0.17f, r * 0.08f, 0, TONGUE);
      c.Line(cx - r * 0.33f, my - r * 0.02f, cx + r * 0.33f, my - r * 0.02f, r * 0.05f, INK);
      break;
    case Mood::Sad:
      c.Arc(cx, my + r * 0.22f, r * 0.24f, 220, 320, r * 0.07f, INK);
      break;
    case Mood::Surprised:
      c.Ellipse(cx, my, r * 0.13f, r * 0.17f, 0, INK);
      c.Ellipse(cx, my + r * 0.05f, r * 0.08f, r * 0.08f, 0, TONGUE);
      break;
    case Mood::Calm:
      break;
  }
}

// What an expression does to the eyes drawn: sad lids drooping at the outer corners and
// a tear, for eyes that are eyes (a visor, goggles or lights only get the tear).
void DrawMoodEyes(ArtCanvas& c, const Look& look, Frame f, float ey) {
  // Glad and surprised eyes are handled in DrawEyes itself. Sad lids are painted here, after the
  // eyes, because they have to cover the upper part of them.
  if (f.mood != Mood::Sad) return;
  const float cx = f.cx, r = f.r;
  const bool lids = look.eyes == Eyes::Round || look.eyes == Eyes::Three || look.eyes == Eyes::Patch;
  for (float side : {-1.0f, 1.0f}) {
    if (!lids || (look.eyes == Eyes::Patch && side < 0)) continue;
    // Has to follow the positions in DrawEyes: 0.42 for the outer pair of three eyes, 0.36 for the
    // others. The middle eye of three gets no lid.
    const float ex = cx + side * r * (look.eyes == Eyes::Three ? 0.42f : 0.36f);
    c.Ellipse(ex + side * r * 0.04f, ey - r * 0.2f, r * 0.26f, r * 0.13f, side * 14, look.skin);
    c.Line(ex - side * r * 0.17f, ey - r * 0.13f, ex + side * r * 0.19f, ey - r * 0.05f, r * 0.05f, INK);
  }
  c.Ellipse(cx + r * 0.4f, ey + r * 0.32f, r * 0.06f, r * 0.1f, 0, TEAR);
}

// Paints the parts that come out from behind the skull. DrawSkull is called next and hides the
// ends that reach inside it; painted later, they would lie across the face.
void DrawBehindHead(ArtCanvas& c, const Look& look, Frame f) {
  const float cx = f.cx, cy = f.cy, r = f.r;
  const Color outline = Darker(look.skin, 0.45f);
  switch (look.hat) {
    case Hat::CatEars:
      // The frog's row uses CatEars, but its eyes sit on top of the head where the ears would be,
      // so no ears are painted.
      if (look.eyes == Eyes::Frog) break;
      for (float side : {-1.0f, 1.0f}) {
        Vector2 a{cx + side * r * 0.95f, cy - r * 0.2f}, b{cx + side * r * 0.2f, cy - r * 0.85f},
            tip{cx + side * r * 0.85f, cy - r * 1.2f};
        Triangle(c, a, b, tip, outline);
        Triangle(c, {a.x - side * r * 0.08f, a.y - r * 0.05f}, {b.x + side * r * 0.05f, b.y + r * 0.05f},
                 {tip.x - side * r * 0.03f, tip.y + r * 0.1f}, look.hatColor);
        Triangle(c, {cx + side * r * 0.78f, cy - r * 0.42f}, {cx + side * r * 0.38f, cy - r * 0.8f},
                 {tip.x - side * r * 0.08f, tip.y + r * 0.22f}, look.trim);
      }
      break;
    case Hat::PandaEars:
      for (float side : {-1.0f, 1.0f}) c.Disc(cx + side * r * 0.72f, cy - r * 0.72f, r * 0.32f, look.hatColor);
      break;
    case Hat::Antennae:
      for (float side : {-1.0f, 1.0f}) {
        c.Line(cx + side * r * 0.3f, cy - r * 0.8f, cx + side * r * 0.6f, cy - r * 1.3f, r * 0.07f,
               Darker(look.skin, 0.6f));
        c.Disc(cx + side * r * 0.6f, cy - r * 1.3f, r * 0.14f, look.trim);
      }
      break;
    case Hat::Bolts:
      c.Line(cx, cy - r * 0.9f, cx, cy - r * 1.3f, r * 0.08f, look.hatColor);
      c.Disc(cx, cy - r * 1.32f, r * 0.14f, look.trim);
      for (float side : {-1.0f, 1.0f}) {
        // Each box spans 0.88 to 1.12 radii from the centre line. The square skull reaches 0.95,
        // so only the outer 0.17 shows.
        Box(c, cx + side * r * 1.0f - r * 0.12f, cy - r * 0.2f, cx + side * r * 1.0f + r * 0.12f, cy + r * 0.3f,
            look.hatColor);
      }
      break;
    case Hat::Horns:
      for (float side : {-1.0f, 1.0f}) {
        c.Line(cx + side * r * 0.75f, cy - r * 0.45f, cx + side * r * 1.15f, cy - r * 0.9f, r * 0.22f, look.trim);
        c.Line(cx + side * r * 1.15f, cy - r * 0.9f, cx + side * r * 1.12f, cy - r * 1.3f, r * 0.14f, look.trim);
      }
      break;
    case Hat::Bubble:
      // The skull's outline later covers everything up to 1.06 radii, which leaves a ring of the
      // hat's colour out to 1.17 and a darker edge out to 1.22.
      c.Disc(cx, cy, r * 1.22f, Darker(look.hatColor, 0.75f));
      c.Disc(cx, cy, r * 1.17f, look.hatColor);
      c.Disc(cx, cy, r * 1.05f, look.extra.WithAlpha(0.55f));
      break;
    default:
      break;
  }
}

void DrawSkull(ArtCanvas& c, const Look& look, Frame f) {
  const Color outline = Darker(look.skin, 0.45f);
  // The hat decides the shape, not the look's name, so any row with Bolts gets the square head,
  // without the round highlight.
  if (look.hat == Hat::Bolts) {
    // A robot's head is a rounded box of metal.
    Box(c, f.cx - f.r * 0.95f, f.cy - f.r * 0.85f, f.cx + f.r * 0.95f, f.cy + f.r * 0.9f, outline);
    Box(c, f.cx - f.r * 0.88f, f.cy - f.r * 0.78f, f.cx + f.r * 0.88f, f.cy + f.r * 0.83f, look.skin);
    for (float sx : {-0.72f, 0.72f})
      for (float sy : {-0.62f, 0.68f}) c.Disc(f.cx + sx * f.r, f.cy + sy * f.r, f.r * 0.06f, look.hatColor);
    return;
  }
  // The outline is the same disc painted darker and larger first: 0.06 of a radius stays visible
  // once the skin covers the middle.
  c.Disc(f.cx, f.cy, f.r * 1.06f, outline);
  c.Disc(f.cx, f.cy, f.r, look.skin);
  c.Ellipse(f.cx - f.r * 0.3f, f.cy - f.r * 0.35f, f.r * 0.45f, f.r * 0.3f, -30, WHITE.WithAlpha(0.18f));
}

void DrawEyes(ArtCanvas& c, const Look& look, Frame f) {
  const float cx = f.cx, cy = f.cy, r = f.r;
  const float ey = cy + r * 0.12f;
  // Surprised: wide open, with small pupils.
  const float wide = f.mood == Mood::Surprised ? 1.15f : 1.0f;
  // A surprised eye grows by 1.15 while its pupil shrinks: 0.12 x 1.15 x 0.6 gives 0.083 of a
  // radius, against 0.12 when calm.
  const float pupil = f.mood == Mood::Surprised ? 0.6f : 1.0f;
  // Paints from the outside in, the white 0.03 smaller than the ink each way so that a rim is
  // left. The surprise factor is applied here, so callers pass only the eye's own size.
  auto roundEye = [&](float ex, float y, float size) {
    size *= wide;
    c.Ellipse(ex, y, r * 0.2f * size, r * 0.24f * size, 0, INK);
    c.Ellipse(ex, y, r * 0.17f * size, r * 0.21f * size, 0, WHITE);
    c.Disc(ex + r * 0.02f, y - r * 0.02f, r * 0.12f * size * pupil, INK);
    c.Disc(ex - r * 0.03f * size, y - r * 0.07f * size, r * 0.045f * size, WHITE);
  };
  // A copy, because the mood may change which eyes are drawn. DrawMoodEyes reads look.eyes
  // instead, which agrees for a sad face, as neither swap below is made for one.
  Eyes eyes = look.eyes;
  // Glad: eyes that are round close into happy arcs.
  if (f.mood == Mood::Glad && eyes == Eyes::Round) eyes = Eyes::Happy;
  // Eyes that are always smiling open wide in surprise.
  if (f.mood == Mood::Surprised && eyes == Eyes::Happy) eyes = Eyes::Round;
  switch (eyes) {
    case Eyes::Round:
      for (float side : {-1.0f, 1.0f}) {
        roundEye(cx + side * r * 0.36f, ey, 1);
        c.Arc(cx + side * r * 0.36f, ey - r * 0.02f, r * 0.3f, 235, 305, r * 0.045f, INK);
      }
      break;
    case Eyes::Happy:
      // Sad, the smiling arcs turn down into shut, unhappy eyes.
      for (float side : {-1.0f, 1.0f}) {
        if (f.mood == Mood::Sad)
          c.Arc(cx + side * r * 0.36f, ey - r * 0.04f, r * 0.16f, 20, 160, r * 0.07f, INK);
        else
          c.Arc(cx + side * r * 0.36f, ey + r * 0.08f, r * 0.16f, 200, 340, r * 0.07f, INK);
      }
      break;
    // The goggles, like the frog's and the panda's eyes, are painted the same in each mood;
    // DrawMoodEyes adds only the tear when sad.
    case Eyes::Goggles:
      c.Line(cx - r * 1.0f, ey - r * 0.05f, cx + r * 1.0f, ey - r * 0.05f, r * 0.16f, Color::FromHex(0x5A3A22FF));
      for (float side : {-1.0f, 1.0f}) {
        c.Disc(cx + side * r * 0.38f, ey, r * 0.3f, Color::FromHex(0x9C6B3CFF));
        c.Disc(cx + side * r * 0.38f, ey, r * 0.23f, look.extra);
        c.Disc(cx + side * r * 0.38f, ey, r * 0.1f, INK);
        c.Ellipse(cx + side * r * 0.38f - r * 0.08f, ey - r * 0.09f, r * 0.07f, r * 0.04f, -30, WHITE.WithAlpha(0.8f));
      }
      break;
    case Eyes::Patch:
      roundEye(cx + r * 0.36f, ey, 1);
      c.Line(cx - r * 0.95f, ey - r * 0.5f, cx + r * 0.6f, ey - r * 0.05f + r * 0.3f * 0, r * 0.06f, INK);
      c.Ellipse(cx - r * 0.36f, ey, r * 0.24f, r * 0.2f, 0, INK);
      break;
    case Eyes::Led:
      for (float side : {-1.0f, 1.0f}) {
        const float lx = cx + side * r * 0.38f;
        // The lit part stays inside this dark plate: its half height is 0.07 against 0.12, and
        // both grow by the surprise factor. As y grows downwards, a glad light starts at the eye
        // line and a sad one ends there.
        Box(c, lx - r * 0.2f, ey - r * 0.12f * wide, lx + r * 0.2f, ey + r * 0.12f * wide, INK);
        // Glad: only the lower half lights, a smile of the eyes; sad: only the upper half.
        const float top = f.mood == Mood::Glad ? ey : ey - r * 0.07f * wide;
        const float bottom = f.mood == Mood::Sad ? ey : ey + r * 0.07f * wide;
        Box(c, lx - r * 0.15f, top, lx + r * 0.15f, bottom, look.extra);
      }
      break;
    case Eyes::Frog:
      for (float side : {-1.0f, 1.0f}) {
        // At 0.45 across and 0.72 up, the centre is about 0.85 radii out, so these discs bulge
        // well past the skull's edge.
        c.Disc(cx + side * r * 0.45f, cy - r * 0.72f, r * 0.38f, Darker(look.skin, 0.45f));
        c.Disc(cx + side * r * 0.45f, cy - r * 0.72f, r * 0.33f, look.skin);
        c.Disc(cx + side * r * 0.45f, cy - r * 0.72f, r * 0.24f, WHITE);
        c.Ellipse(cx + side * r * 0.45f, cy - r * 0.7f, r * 0.1f, r * 0.16f, 0, INK);
      }
      break;
    case Eyes::Visor:
      // Relies on DrawHead having painted the helm already. With the face hidden, the mood shows
      // in the lights: arcs when glad, and dots larger by 1.15 squared, about 1.32, in surprise.
      Box(c, cx - r * 0.75f, ey - r * 0.12f, cx + r * 0.75f, ey + r * 0.1f, Color::FromHex(0x1E232AFF));
      for (float side : {-1.0f, 1.0f}) {
        if (f.mood == Mood::Glad)
          c.Arc(cx + side * r * 0.33f, ey + r * 0.05f, r * 0.09f, 200, 340, r * 0.045f, Color::FromHex(0xFFF6C2FF));
        else
          c.Disc(cx + side * r * 0.33f, ey, r * 0.06f * wide * wide, Color::FromHex(0xFFF6C2FF));
      }
      break;
    case Eyes::Three:
      roundEye(cx - r * 0.42f, ey + r * 0.05f, 0.8f);
      roundEye(cx + r * 0.42f, ey + r * 0.05f, 0.8f);
      roundEye(cx, ey - r * 0.3f, 1.1f);
      break;
    case Eyes::Panda:
      for (float side : {-1.0f, 1.0f}) {
        c.Ellipse(cx + side * r * 0.38f, ey + r * 0.02f, r * 0.27f, r * 0.21f, side * 35, INK);
        c.Disc(cx + side * r * 0.36f, ey, r * 0.1f, WHITE);
        c.Disc(cx + side * r * 0.36f, ey, r * 0.055f, INK);
      }
      break;
  }
  DrawMoodEyes(c, look, f, ey);
  // Cheeks are left off the visor, the metal head and the panda. They come before the mouth, so a
  // beard painted by DrawMouth lies over them.
  if (look.eyes != Eyes::Visor && look.hat != Hat::Bolts && look.hat != Hat::PandaEars)
    for (float side : {-1.0f, 1.0f})
      c.Ellipse(cx + side * r * 0.62f, cy + r * 0.45f, r * 0.15f, r * 0.09f, 0,
                Color::FromHex(0xFF6F7DFF).WithAlpha(0.45f));
}

void DrawMouth(ArtCanvas& c, const Look& look, Frame f) {
  const float cx = f.cx, cy = f.cy, r = f.r;
  const float my = cy + r * 0.55f;
  if (f.mood != Mood::Calm) {
    // The beard, the cat's whiskers and the fangs stay; the mouth is the expression's.
    if (look.mouth == Mouth::Beard) {
      // The same four ellipses as in the calm case below: change both together, or the beard jumps
      // when the mood changes. They come before the mouth, which is painted on top.
      c.Ellipse(cx, cy + r * 0.62f, r * 0.82f, r * 0.52f, 0, Darker(look.extra, 0.7f));
      c.Ellipse(cx, cy + r * 0.6f, r * 0.78f, r * 0.48f, 0, look.extra);
      c.Ellipse(cx - r * 0.2f, cy + r * 0.38f, r * 0.26f, r * 0.1f, -10, Darker(look.extra, 0.85f));
      c.Ellipse(cx + r * 0.2f, cy + r * 0.38f, r * 0.26f, r * 0.1f, 10, Darker(look.extra, 0.85f));
      // With the face's own skin colour, the box that shapes the glad mouth would leave a patch of
      // skin in the beard. The table's row is constant, so the colour is changed in a copy.
      Look bearded = look;
      bearded.skin = look.extra;  // the open mouth is cut out of the beard
      DrawMoodMouth(c, bearded, f, my);
      return;
    }
    DrawMoodMouth(c, look, f, my);
    // The whiskers start at 0.42, not at 0.35 as when calm, which keeps them clear of the glad
    // mouth's box at 0.38. The factor 2.5 fans them out, from 0.12 apart at the start to 0.30 at
    // the tips.
    if (look.mouth == Mouth::Cat)
      for (float side : {-1.0f, 1.0f})
        for (float dy : {-0.06f, 0.06f})
          c.Line(cx + side * r * 0.42f, my - r * 0.12f + dy * r, cx + side * r * 0.95f, my - r * 0.16f + dy * r * 2.5f,
                 r * 0.025f, INK);
    if (look.mouth == Mouth::Fangs)
      for (float side : {-1.0f, 1.0f})
        Triangle(c, {cx + side * r * 0.1f, my - r * 0.02f}, {cx + side * r * 0.22f, my - r * 0.04f},
                 {cx + side * r * 0.16f, my + r * 0.12f}, WHITE);
    return;
  }
  switch (look.mouth) {
    case Mouth::Grin:
      c.Ellipse(cx, my, r * 0.28f, r * 0.17f, 0, INK);
      // Shapes the grin as in the glad mouth: skin wipes off the ellipse's upper half, 0.32
      // against 0.28 wide, and the line below covers the cut.
      Box(c, cx - r * 0.32f, my - r * 0.2f, cx + r * 0.32f, my, look.skin);
      c.Ellipse(cx, my + r * 0.09f, r * 0.14f, r * 0.06f, 0, Color::FromHex(0xF0646EFF));
      c.Line(cx - r * 0.27f, my, cx + r * 0.27f, my, r * 0.04f, INK);
      break;
    case Mouth::Smile:
      c.Arc(cx, my - r * 0.22f, r * 0.26f, 30, 150, r * 0.07f, INK);
      break;
    case Mouth::Cat:
      c.Ellipse(cx, my - r * 0.18f, r * 0.09f, r * 0.06f, 0, Color::FromHex(0xF0646EFF));
      c.Arc(cx - r * 0.1f, my - r * 0.12f, r * 0.1f, 20, 160, r * 0.045f, INK);
      c.Arc(cx + r * 0.1f, my - r * 0.12f, r * 0.1f, 20, 160, r * 0.045f, INK);
      for (float side : {-1.0f, 1.0f})
        for (float dy : {-0.06f, 0.06f})
          c.Line(cx + side * r * 0.35f, my - r * 0.12f + dy * r, cx + side * r * 0.95f, my - r * 0.16f + dy * r * 2.5f,
                 r * 0.025f, INK);
      break;
    case Mouth::Grill:
      Box(c, cx - r * 0.4f, my - r * 0.15f, cx + r * 0.4f, my + r * 0.1f, INK);
      // Five bars from -0.30 to 0.30 in steps of 0.15, each 0.08 wide, which keeps them inside the
      // plate's 0.4 to each side.
      for (int i = -2; i <= 2; ++i)
        Box(c, cx + static_cast<float>(i) * r * 0.15f - r * 0.04f, my - r * 0.1f,
            cx + static_cast<float>(i) * r * 0.15f + r * 0.04f, my + r * 0.05f, STEEL);
      break;
    case Mouth::Beard:
      c.Ellipse(cx, cy + r * 0.62f, r * 0.82f, r * 0.52f, 0, Darker(look.extra, 0.7f));
      c.Ellipse(cx, cy + r * 0.6f, r * 0.78f, r * 0.48f, 0, look.extra);
      c.Ellipse(cx - r * 0.2f, cy + r * 0.38f, r * 0.26f, r * 0.1f, -10, Darker(look.extra, 0.85f));
      c.Ellipse(cx + r * 0.2f, cy + r * 0.38f, r * 0.26f, r * 0.1f, 10, Darker(look.extra, 0.85f));
      c.Ellipse(cx, cy + r * 0.56f, r * 0.14f, r * 0.08f, 0, INK);
      break;
    case Mouth::Round:
      c.Ellipse(cx, my - r * 0.05f, r * 0.12f, r * 0.15f, 0, INK);
      break;
    case Mouth::Fangs:
      c.Arc(cx, my - r * 0.25f, r * 0.28f, 30, 150, r * 0.06f, INK);
      for (float side : {-1.0f, 1.0f})
        Triangle(c, {cx + side * r * 0.1f, my + r * 0.0f}, {cx + side * r * 0.22f, my - r * 0.02f},
                 {cx + side * r * 0.16f, my + r * 0.16f}, WHITE);
      break;
  }
}

void DrawHeadwear(ArtCanvas& c, const Look& look, Frame f) {
  const float cx = f.cx, cy = f.cy, r = f.r;
  const Color dark = Darker(look.hatColor, 0.7f);
  switch (look.hat) {
    case Hat::MinerHelmet:
    case Hat::HardHat: {
      // A dome over the upper head and a brim; the miner's carries a lamp.
      const float brimY = cy - r * 0.16f;
      // The top is 0.2 + 0.9 = 1.1 radii up, enough to cover the skull's outline at 1.06. The dark
      // dome shows as a rim around the coloured one, and the brim has to follow both to hide their
      // flat cut at brimY.
      Dome(c, cx, cy - r * 0.2f, r * 1.0f, r * 0.9f, brimY, dark);
      Dome(c, cx, cy - r * 0.2f, r * 0.95f, r * 0.85f, brimY, look.hatColor);
      const float brim = look.hat == Hat::HardHat ? 1.22f : 1.06f;
      c.Ellipse(cx, brimY, r * brim, r * 0.12f, 0, look.trim);
      c.Ellipse(cx - r * 0.35f, cy - r * 0.72f, r * 0.28f, r * 0.1f, -25, WHITE.WithAlpha(0.45f));
      if (look.hat == Hat::MinerHelmet) {
        c.Disc(cx, cy - r * 0.55f, r * 0.2f, Color::FromHex(0x6B6B73FF));
        c.Disc(cx, cy - r * 0.55f, r * 0.14f, Color::FromHex(0xFFF6C2FF));
      } else {
        c.Line(cx, cy - r * 0.95f, cx, cy - r * 0.25f, r * 0.12f, dark);
      }
      break;
    }
    case Hat::Bandana:
      // The dome ends in a flat cut 0.25 above the centre; the ellipse painted next, at 0.28,
      // covers it with a rounded band.
      Dome(c, cx, cy - r * 0.05f, r * 1.01f, r * 1.0f, cy - r * 0.25f, look.hatColor);
      c.Ellipse(cx, cy - r * 0.28f, r * 0.96f, r * 0.1f, 0, look.hatColor);
      for (float dx : {-0.5f, 0.0f, 0.5f}) c.Disc(cx + dx * r, cy - r * 0.62f, r * 0.08f, look.trim);
      c.Line(cx + r * 0.9f, cy - r * 0.4f, cx + r * 1.2f, cy - r * 0.05f, r * 0.14f, look.hatColor);
      c.Line(cx + r * 0.9f, cy - r * 0.4f, cx + r * 1.25f, cy - r * 0.35f, r * 0.14f, look.hatColor);
      break;
    case Hat::Crown: {
      const float base = cy - r * 0.62f;
      Box(c, cx - r * 0.62f, base - r * 0.08f, cx + r * 0.62f, base + r * 0.12f, look.hatColor);
      // Five points at -0.62, -0.31, 0, 0.31 and 0.62. Each foot is 0.30 wide against a step of
      // 0.31, and the band, which rises 0.08 above the base, hides the gaps at the feet.
      for (int i = 0; i < 5; ++i) {
        float x = cx - r * 0.62f + static_cast<float>(i) * r * 0.31f;
        Triangle(c, {x - r * 0.15f, base}, {x + r * 0.15f, base}, {x, base - r * 0.42f}, look.hatColor);
        c.Disc(x, base - r * 0.44f, r * 0.06f, WHITE);
      }
      c.Disc(cx, base + r * 0.02f, r * 0.08f, look.trim);
      c.Disc(cx - r * 0.35f, base + r * 0.02f, r * 0.06f, Color::FromHex(0x3E8EF7FF));
      c.Disc(cx + r * 0.35f, base + r * 0.02f, r * 0.06f, Color::FromHex(0x3DD66BFF));
      break;
    }
    case Hat::Horns:
      Dome(c, cx, cy - r * 0.15f, r * 1.02f, r * 0.95f, cy - r * 0.2f, Darker(look.hatColor, 0.7f));
      Dome(c, cx, cy - r * 0.15f, r * 0.97f, r * 0.9f, cy - r * 0.2f, look.hatColor);
      c.Ellipse(cx, cy - r * 0.2f, r * 0.98f, r * 0.1f, 0, Darker(look.hatColor, 0.8f));
      c.Line(cx, cy - r * 1.0f, cx, cy - r * 0.25f, r * 0.1f, Darker(look.hatColor, 0.8f));
      break;
    case Hat::KnightHelm:
      // As large as the skull with its outline, so it covers the whole face painted so far.
      c.Disc(cx, cy, r * 1.06f, Darker(look.hatColor, 0.55f));
      c.Disc(cx, cy, r, look.hatColor);
      c.Ellipse(cx - r * 0.35f, cy - r * 0.45f, r * 0.3f, r * 0.14f, -30, WHITE.WithAlpha(0.5f));
      for (int i = -2; i <= 2; ++i)
        c.Line(cx + static_cast<float>(i) * r * 0.16f, cy + r * 0.35f, cx + static_cast<float>(i) * r * 0.16f,
               cy + r * 0.7f, r * 0.05f, Darker(look.hatColor, 0.5f));
      c.Ellipse(cx, cy - r * 1.05f, r * 0.18f, r * 0.32f, 0, look.extra);
      break;
    case Hat::Bubble:
      // The rest of the bubble lies behind the head; this glint over the finished face puts the
      // glass in front.
      c.Arc(cx, cy, r * 1.0f, 200, 250, r * 0.08f, WHITE.WithAlpha(0.8f));
      break;
    // Ears, antennae and bolts were finished in DrawBehindHead.
    default:
      break;
  }
}

// Paints from back to front: the hat normally comes last, so that brims and cloth lie over the
// face.
void DrawHead(ArtCanvas& c, const Look& look, Frame f) {
  DrawBehindHead(c, look, f);
  DrawSkull(c, look, f);
  // A helm would hide eyes painted before it, so here they follow it, and no mouth is drawn.
  if (look.hat == Hat::KnightHelm) {
    DrawHeadwear(c, look, f);
    DrawEyes(c, look, f);
    return;
  }
  DrawEyes(c, look, f);
  DrawMouth(c, look, f);
  DrawHeadwear(c, look, f);
}

// s is the side of the picture in pixels and r the size of the palm. The cuff is painted first so
// that the hand overlaps it, and outlines are larger, darker copies painted under each part.
void DrawGlove(ArtCanvas& c, const Look& look, float s) {
  const Color color = look.gloveColor;
  const Color outline = Darker(color, 0.5f);
  const float cx = s * 0.5f, cy = s * 0.45f, r = s * 0.3f;
  // The cuff at the wrist, below the hand.
  c.Line(cx - r * 0.7f, s * 0.86f, cx + r * 0.7f, s * 0.86f, s * 0.16f, Darker(look.cuff, 0.7f));
  c.Line(cx - r * 0.65f, s * 0.85f, cx + r * 0.65f, s * 0.85f, s * 0.12f, look.cuff);
  switch (look.glove) {
    case Glove::Claw:
      // The two arms come before the hub, which covers where they join. The claw then returns, as
      // it has no palm, thumb or highlight.
      for (float side : {-1.0f, 1.0f}) {
        c.Line(cx + side * r * 0.3f, cy + r * 0.5f, cx + side * r * 0.75f, cy - r * 0.8f, s * 0.14f, outline);
        c.Line(cx + side * r * 0.3f, cy + r * 0.5f, cx + side * r * 0.75f, cy - r * 0.8f, s * 0.09f, color);
      }
      c.Disc(cx, cy + r * 0.55f, r * 0.55f, outline);
      c.Disc(cx, cy + r * 0.55f, r * 0.47f, color);
      c.Disc(cx, cy + r * 0.55f, r * 0.15f, look.cuff);
      return;
    default:
      break;
  }
  // The thumb comes before the palm, whose disc covers its root.
  c.Ellipse(cx - r * 0.95f, cy + r * 0.15f, r * 0.34f, r * 0.22f, -40, outline);
  c.Ellipse(cx - r * 0.93f, cy + r * 0.15f, r * 0.28f, r * 0.16f, -40, color);
  c.Disc(cx, cy + r * 0.1f, r * 1.02f, outline);
  c.Disc(cx, cy + r * 0.1f, r * 0.94f, color);
  c.Ellipse(cx - r * 0.3f, cy - r * 0.3f, r * 0.35f, r * 0.2f, -30, WHITE.WithAlpha(0.3f));
  switch (look.glove) {
    case Glove::Paw:
      c.Ellipse(cx, cy + r * 0.3f, r * 0.38f, r * 0.3f, 0, Color::FromHex(0xFFB8C6FF));
      for (float dx : {-0.5f, 0.0f, 0.5f})
        c.Disc(cx + dx * r, cy - r * 0.42f + std::abs(dx) * r * 0.25f, r * 0.16f, Color::FromHex(0xFFB8C6FF));
      break;
    case Glove::Webbed:
      // Fingertips along the palm's upper edge: the middle one is 0.80 above cy, the outer two 0.6
      // x 0.3 = 0.18 lower, at 0.62.
      for (float dx : {-0.6f, 0.0f, 0.6f}) {
        c.Disc(cx + dx * r, cy - r * 0.8f + std::abs(dx) * r * 0.3f, r * 0.24f, outline);
        c.Disc(cx + dx * r, cy - r * 0.8f + std::abs(dx) * r * 0.3f, r * 0.18f, Darker(color, 1.15f));
      }
      break;
    case Glove::Gauntlet:
      for (float dy : {-0.4f, 0.0f, 0.4f})
        c.Line(cx - r * 0.7f, cy + dy * r, cx + r * 0.7f, cy + dy * r, s * 0.02f, outline);
      break;
    // Only the mitten gets here, since the claw has already returned: two short seams on the back.
    default:
      for (float dx : {-0.3f, 0.3f}) c.Line(cx + dx * r, cy - r * 0.8f, cx + dx * r, cy - r * 0.3f, s * 0.02f, outline);
      break;
  }
}

// Hands ignore the mood and the icon leaves it out of its Frame, so it matters for heads only. The
// canvas size of each kind has to match the size that Shared gives to Textures::Deferred.
std::shared_ptr<Texture> Draw(Kind kind, const Look& look, Mood mood) {
  switch (kind) {
    case Kind::Head: {
      ArtCanvas c(FaceSkinArt::HEAD_SIZE, FaceSkinArt::HEAD_SIZE, Color::Clear());
      const float s = static_cast<float>(FaceSkinArt::HEAD_SIZE);
      // The centre sits below the middle to leave room for headwear. The light above the Bolts
      // head reaches 1.46 radii, or 0.496 of the side, and so ends at 0.56 - 0.496 = 0.064, still
      // inside the picture.
      DrawHead(c, look, {s * 0.5f, s * 0.56f, s * 0.34f, mood});
      return c.Result();
    }
    case Kind::Hands: {
      ArtCanvas c(FaceSkinArt::HAND_SIZE, FaceSkinArt::HAND_SIZE, Color::Clear());
      DrawGlove(c, look, static_cast<float>(FaceSkinArt::HAND_SIZE));
      return c.Result();
    }
    case Kind::Icon:
      break;
  }
  // The portrait fills the lower right quarter; the glove sits at its corner.
  ArtCanvas c(FaceSkinArt::ICON_SIZE, FaceSkinArt::ICON_SIZE, Color::Clear());
  const float q = static_cast<float>(FaceSkinArt::ICON_SIZE) * 0.5f;
  // In half sides, the light above the Bolts head ends at 1.55 - 0.44 = 1.11 and the bubble at
  // 1.55 + 0.37 = 1.92, so the portrait stays between 1 and 2, its own quarter.
  DrawHead(c, look, {q * 1.5f, q * 1.55f, q * 0.3f});
  return c.Result();
}

}  // namespace

std::span<const std::string_view> FaceSkinArt::Looks() { return LOOK_NAMES; }

// Tells whether a name can be drawn without the fallback: "head_cat_sad" can, while
// "hands_cat_sad" and a bare "cat" cannot.
bool FaceSkinArt::Has(std::string_view textureName) { return Parse(textureName).look != nullptr; }

// Paints a new texture on each call. An unknown look becomes the first row without a log line.
std::shared_ptr<Texture> FaceSkinArt::Make(std::string_view textureName) {
  Parsed parsed = Parse(textureName);
  return Draw(parsed.kind, parsed.look ? *parsed.look : LOOKS[0], parsed.mood);
}

std::shared_ptr<Texture> FaceSkinArt::Shared(std::string_view textureName) {
  Parsed parsed = Parse(textureName);
  if (!parsed.look) {
    // Exists is asked first, as Current needs an engine. Without one, each call with an unknown
    // name is logged.
    if (!Engine::Exists() || Engine::Current().FirstReport("face texture " + std::string(textureName)))
      Log::Error("Unknown face skin texture \"{0}\": drawn as \"{1}\"", std::string(textureName),
                 std::string(DEFAULT_LOOK));
    // Kind and mood are kept, so an unknown name ending in "_sad" still gives a sad head. This
    // comes before the key is built, so misspelled names share the first look's picture instead of
    // adding entries.
    parsed.look = &LOOKS[0];
  }
  const int size = parsed.kind == Kind::Hands ? HAND_SIZE : parsed.kind == Kind::Head ? HEAD_SIZE : ICON_SIZE;
  // Kind, look and mood together decide what is painted, so all three belong in the key; without
  // one of them, different pictures would share an entry.
  const std::string key = "face-skin " + std::to_string(static_cast<int>(parsed.kind)) + " " +
                          std::string(parsed.look->name) + " " + std::to_string(static_cast<int>(parsed.mood));
  // Plain values for the inner painter, which copies them because it may run after this call has
  // ended. The outer lambda holds references to locals, so it must not outlive the call.
  const Look* look = parsed.look;
  const Kind kind = parsed.kind;
  const Mood mood = parsed.mood;
  // Painted when first drawn: a headless run never paints one.
  return RenderRegistry::Cached(
      key, [&] { return Textures::Deferred(size, size, [=] { return Draw(kind, *look, mood); }); });
}

// "head_cat" with Sad gives "head_cat_sad", while Calm leaves the name as it is. The name must not
// carry a mood yet: Parse takes off one suffix only, so "head_cat_glad_sad" would search for
// "cat_glad".
std::string FaceSkinArt::HeadName(std::string_view headTexture, Mood mood) {
  std::string name(headTexture);
  for (auto [suffix, m] : MOOD_SUFFIXES)
    if (m == mood) name += suffix;
  return name;
}

}  // namespace ow::game
