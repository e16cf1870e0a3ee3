/*
 * Paints the gift box from back to front, ink shapes before their fills, with the bow last so that
 * it lies over lid and ribbon.
 */
#include "game/art/IconArt.h"

namespace ow::game {

namespace {
// `grow` is in pixels, not scaled by `s`: 6 adds 3 on each side, matching the bow's radii.
void Draw(ArtCanvas& c, float s, const IconArt::Stroke& line, float grow, Color color) {
  c.Line(s * line.x0, s * line.y0, s * line.x1, s * line.y1, s * line.width + grow, color);
}
}  // namespace

void IconArt::GiftBox(ArtCanvas& c, float s, const GiftBoxShape& g) {
  Draw(c, s, g.box, 6, ICON_INK);
  Draw(c, s, g.box, 0, ICON_RED);
  Draw(c, s, g.lid, 6, ICON_INK);
  Draw(c, s, g.lid, 0, ICON_RED_LIGHT);
  Draw(c, s, g.ribbon, 0, ICON_GOLD);
  const Bow& b = g.bow;
  c.Ellipse(s * b.leftX, s * b.y, s * b.radiusX + 3, s * b.radiusY + 3, 25, ICON_INK);
  c.Ellipse(s * b.rightX, s * b.y, s * b.radiusX + 3, s * b.radiusY + 3, -25, ICON_INK);
  c.Ellipse(s * b.leftX, s * b.y, s * b.radiusX, s * b.radiusY, 25, ICON_GOLD);
  c.Ellipse(s * b.rightX, s * b.y, s * b.radiusX, s * b.radiusY, -25, ICON_GOLD);
}

}  // namespace ow::game
