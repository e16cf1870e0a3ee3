#include "game/art/LogoArt.h"

#include <cmath>

#include "engine/core/Math.h"
#include "game/art/ArtCanvas.h"

namespace ow::game {

namespace {
constexpr Color HANDLE = Color::FromHex(0x8D5524FF);
constexpr Color HANDLE_DARK = Color::FromHex(0x4A2A12FF);
constexpr Color STEEL = Color::FromHex(0xC9D2DBFF);
constexpr Color STEEL_DARK = Color::FromHex(0x5C6670FF);
constexpr Color BRASS = Color::FromHex(0xE0A23AFF);
constexpr Color BRASS_DARK = Color::FromHex(0x7A4E12FF);
constexpr Color HUB_COLOR = Color::FromHex(0x3B2A20FF);
constexpr Color GLOW = Color::FromHex(0xFFE27A55);
}  // namespace

std::shared_ptr<Texture> LogoArt::Emblem(int size) {
  ArtCanvas c(size, size, Color::Clear());
  const float s = static_cast<float>(size);
  const float cx = s * 0.5f, cy = s * 0.5f;
  c.Disc(cx, cy, s * 0.49f, GLOW);
  // Eight pickaxes: a handle out from the hub and a curved steel head across its end.
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * Mathf::PI / 4 - Mathf::PI / 2;
    const float dx = std::cos(a), dy = std::sin(a);
    const float inner = s * 0.18f, outer = s * 0.41f;
    c.Line(cx + dx * inner, cy + dy * inner, cx + dx * outer, cy + dy * outer, s * 0.05f, HANDLE_DARK);
    c.Line(cx + dx * inner, cy + dy * inner, cx + dx * outer, cy + dy * outer, s * 0.032f, HANDLE);
    // The head's middle at the handle's end, its points bent back toward the hub.
    const float out = a * Mathf::RAD2DEG;
    const float hx = cx + dx * s * 0.25f, hy = cy + dy * s * 0.25f;
    c.Arc(hx, hy, s * 0.14f, out - 48, out + 48, s * 0.05f, STEEL_DARK);
    c.Arc(hx, hy, s * 0.14f, out - 45, out + 45, s * 0.03f, STEEL);
  }
  // The tyre and the hub.
  c.Disc(cx, cy, s * (HUB * 0.5f + 0.035f), BRASS_DARK);
  c.Disc(cx, cy, s * (HUB * 0.5f + 0.02f), BRASS);
  c.Disc(cx, cy, s * HUB * 0.5f, HUB_COLOR);
  return c.Result();
}

}  // namespace ow::game
