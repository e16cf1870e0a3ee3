#include "game/art/TutorialHandArt.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Textures.h"
#include "game/art/ArtCanvas.h"

namespace ow::game {
namespace {

constexpr Color OUTLINE = Color::FromHex(0x2B1B14FF);
constexpr Color GLOVE = Color::FromHex(0xFFFFFFFF);
constexpr Color SHADE = Color::FromHex(0xDCE3F0FF);
constexpr Color CUFF = Color::FromHex(0x3E8EF7FF);
constexpr Color CUFF_DARK = Color::FromHex(0x2563C9FF);
constexpr float EDGE = 5;

// Every part is drawn twice, first grown by the outline and dark, then in its colour, so
// the glove reads on any background.
struct Part {
  enum Kind { Stroke, Oval } kind;
  float a, b, c, d, e;  // stroke: x0 y0 x1 y1 width; oval: cx cy rx ry degrees
};

void Draw(ArtCanvas& canvas, const Part& p, float grow, Color color) {
  if (p.kind == Part::Stroke)
    canvas.Line(p.a, p.b, p.c, p.d, p.e + grow * 2, color);
  else
    canvas.Ellipse(p.a, p.b, p.c + grow, p.d + grow, p.e, color);
}

}  // namespace

std::shared_ptr<Texture> TutorialHandArt::Shared(bool mirrored) {
  return RenderRegistry::Cached(mirrored ? "tutorial-hand mirrored" : "tutorial-hand", [mirrored] {
    return Textures::Deferred(SIZE, SIZE, [mirrored] { return Make(mirrored); });
  });
}

std::shared_ptr<Texture> TutorialHandArt::Make(bool mirrored) {
  ArtCanvas canvas(SIZE, SIZE, Color::Clear());
  const Part cuff{Part::Oval, 122, 140, 32, 17, -40};
  const Part parts[] = {
      {Part::Oval, 94, 106, 36, 32, -20},    // palm
      {Part::Stroke, 84, 88, 52, 24, 26},    // index finger
      {Part::Oval, 100, 76, 15, 13, 0},      // curled fingers
      {Part::Oval, 118, 84, 14, 12, 0},      //
      {Part::Oval, 130, 100, 12, 11, 0},     //
      {Part::Stroke, 70, 118, 48, 100, 22},  // thumb
  };
  Draw(canvas, cuff, EDGE, OUTLINE);
  for (const Part& p : parts) Draw(canvas, p, EDGE, OUTLINE);
  Draw(canvas, cuff, 0, CUFF);
  canvas.Ellipse(128, 146, 24, 8, -40, CUFF_DARK);
  for (const Part& p : parts) Draw(canvas, p, 0, GLOVE);
  // A soft shade on the palm's lower side and the knuckle lines give it some volume.
  canvas.Ellipse(104, 118, 22, 14, -20, SHADE);
  canvas.Line(94, 66, 96, 80, 2.5f, SHADE);
  canvas.Line(112, 74, 113, 86, 2.5f, SHADE);
  canvas.Ellipse(48, 22, 5, 7, -25, Color::White().WithAlpha(0.9f));
  if (mirrored) {
    std::shared_ptr<Texture> hand = canvas.Result();
    for (int y = 0; y < SIZE; ++y)
      for (int x = 0; x < SIZE / 2; ++x) {
        const Color left = hand->GetPixelColor(x, y);
        hand->SetPixelColor(x, y, hand->GetPixelColor(SIZE - 1 - x, y));
        hand->SetPixelColor(SIZE - 1 - x, y, left);
      }
  }
  return canvas.Result();
}

}  // namespace ow::game
