#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Graphics.h"

namespace ow {
namespace {

// A value that varies linearly over the triangle: its value at a pixel centre and steps.
struct Plane {
  float atOrigin, dx, dy;
  float At(float x, float y) const { return atOrigin + dx * x + dy * y; }
};

Plane MakePlane(const SoftwareRasterizer::Corner& a, const SoftwareRasterizer::Corner& b,
                const SoftwareRasterizer::Corner& c, float fa, float fb, float fc, float inverseArea) {
  const float e1x = b.x - a.x, e1y = b.y - a.y, e2x = c.x - a.x, e2y = c.y - a.y;
  const float dx = ((fb - fa) * e2y - (fc - fa) * e1y) * inverseArea;
  const float dy = ((fc - fa) * e1x - (fb - fa) * e2x) * inverseArea;
  return {fa - dx * a.x - dy * a.y, dx, dy};
}

std::uint32_t Modulate(std::uint32_t texel, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return ((((texel >> 24) & 0xFFu) * r / 255u) << 24) | ((((texel >> 16) & 0xFFu) * g / 255u) << 16) |
         ((((texel >> 8) & 0xFFu) * b / 255u) << 8) | 0xFFu;
}

// Floor and ceiling as pixel indices, safe for coordinates far outside the buffer.
// Clamps, a not-a-number to the low end.
float Limit(float v, float low, float high) { return v > low ? (v < high ? v : high) : low; }
int FloorIndex(float v) { return static_cast<int>(std::floor(Limit(v, -1e7f, 1e7f))); }
int CeilIndex(float v) { return static_cast<int>(std::ceil(Limit(v, -1e7f, 1e7f))); }

// Adding a half rounds correctly because the value is never negative.
// NOLINTNEXTLINE(bugprone-incorrect-roundings)
std::uint32_t Channel(float v) { return static_cast<std::uint32_t>(Limit(v, 0.0f, 255.0f) + 0.5f); }

// One row of a see-through triangle blended over what is there, as SDL blends:
// colour = source × alpha + destination × (1 − alpha), alpha = source + destination × (1 − source).
void BlendSpan(std::uint32_t* out, std::ptrdiff_t step, int x0, int x1, float px, float py, const Plane* colour,
               const SoftwareRasterizer::Corner& flat, const std::uint32_t* texels, int tw, int th, const Plane& pu,
               const Plane& pv) {
  float r = flat.r, g = flat.g, b = flat.b, al = flat.a;
  if (colour) r = colour[0].At(px, py), g = colour[1].At(px, py), b = colour[2].At(px, py), al = colour[3].At(px, py);
  float u = pu.At(px, py), v = pv.At(px, py);
  const float lastU = static_cast<float>(tw - 1), lastV = static_cast<float>(th - 1);
  for (int x = x0; x < x1; ++x) {
    std::uint32_t sr = Channel(r), sg = Channel(g), sb = Channel(b), sa = Channel(al);
    if (texels) {
      const std::uint32_t t = texels[static_cast<size_t>(Limit(v, 0, lastV)) * static_cast<size_t>(tw) +
                                     static_cast<size_t>(Limit(u, 0, lastU))];
      sr = ((t >> 24) & 0xFFu) * sr / 255u;
      sg = ((t >> 16) & 0xFFu) * sg / 255u;
      sb = ((t >> 8) & 0xFFu) * sb / 255u;
      sa = (t & 0xFFu) * sa / 255u;
    }
    if (sa == 255) {
      out[x * step] = (sr << 24) | (sg << 16) | (sb << 8) | 0xFFu;
    } else if (sa > 0) {
      const std::uint32_t d = out[x * step], keep = 255u - sa;
      const std::uint32_t dr = (sr * sa + ((d >> 24) & 0xFFu) * keep) / 255u;
      const std::uint32_t dg = (sg * sa + ((d >> 16) & 0xFFu) * keep) / 255u;
      const std::uint32_t db = (sb * sa + ((d >> 8) & 0xFFu) * keep) / 255u;
      const std::uint32_t da = sa + (d & 0xFFu) * keep / 255u;
      out[x * step] = (dr << 24) | (dg << 16) | (db << 8) | da;
    }
    u += pu.dx;
    v += pv.dx;
    if (colour) r += colour[0].dx, g += colour[1].dx, b += colour[2].dx, al += colour[3].dx;
  }
}

// How a triangle's pixels are coloured: its colour and texture planes, and the shortcuts
// its corners allow.
struct Shading {
  bool uniform;  // one colour (and alpha, when blending) at every corner
  bool white;    // uniform and white: texels go through unchanged
  std::uint32_t flat;
  Plane pr, pg, pb, pa, pu, pv;
  const std::uint32_t* texels;  // null: untextured
  int tw, th;
  std::int64_t du, dv, lastU, lastV;
};

// Texture coordinates step in 16.16 fixed point; the clamps keep them inside int64.
std::int64_t Fixed(float v) { return static_cast<std::int64_t>(Limit(v, -1048576.0f, 1048576.0f) * 65536.0f); }

Shading MakeShading(const SoftwareRasterizer::Corner& a, const SoftwareRasterizer::Corner& b,
                    const SoftwareRasterizer::Corner& c, const Texture* texture, bool blend, float inverseArea) {
  Shading s{};
  s.uniform = a.r == b.r && a.r == c.r && a.g == b.g && a.g == c.g && a.b == b.b && a.b == c.b &&
              (!blend || (a.a == b.a && a.a == c.a));
  if (!s.uniform) {
    s.pr = MakePlane(a, b, c, a.r, b.r, c.r, inverseArea);
    s.pg = MakePlane(a, b, c, a.g, b.g, c.g, inverseArea);
    s.pb = MakePlane(a, b, c, a.b, b.b, c.b, inverseArea);
  }
  if (blend && !s.uniform) s.pa = MakePlane(a, b, c, a.a, b.a, c.a, inverseArea);
  s.texels = texture ? texture->Pixels().data() : nullptr;
  s.tw = texture ? texture->Width() : 0;
  s.th = texture ? texture->Height() : 0;
  if (s.texels) {
    const float fw = static_cast<float>(s.tw), fh = static_cast<float>(s.th);
    s.pu = MakePlane(a, b, c, a.u * fw, b.u * fw, c.u * fw, inverseArea);
    s.pv = MakePlane(a, b, c, a.v * fh, b.v * fh, c.v * fh, inverseArea);
  }
  s.white = s.uniform && a.r == 255 && a.g == 255 && a.b == 255;
  s.flat = (std::uint32_t{a.r} << 24) | (std::uint32_t{a.g} << 16) | (std::uint32_t{a.b} << 8) | 0xFFu;
  s.du = s.texels ? Fixed(s.pu.dx) : 0;
  s.dv = s.texels ? Fixed(s.pv.dx) : 0;
  s.lastU = s.tw - 1;
  s.lastV = s.th - 1;
  return s;
}

// Each edge bounds a row's span from the left or the right where it crosses the row;
// a level edge holds the whole row in or out.
struct Edge {
  float slope, offset;  // the crossing's x at row centre y: slope · y + offset
  float level;          // level edges: the row is inside where (y − level) · side ≥ 0
  int side;             // 1: a left bound, −1: a right bound, 0: level
};

// `sign` is the triangle's winding.
Edge MakeEdge(const SoftwareRasterizer::Corner& p, const SoftwareRasterizer::Corner& q, float sign) {
  // Inside where A·x + B·y + C ≥ 0, with A = −ey, B = ex, C = ey·px − ex·py (times the winding).
  const float ex = q.x - p.x, ey = q.y - p.y;
  const float ea = -ey * sign, eb = ex * sign, ec = (ey * p.x - ex * p.y) * sign;
  if (ea == 0) return Edge{0, 0, p.y, eb > 0 ? 2 : -2};
  return Edge{-eb / ea, -ec / ea, 0, ea > 0 ? 1 : -1};
}

// Narrows [left, right] to the row at `py`; false when the row holds no span.
bool RowSpan(const Edge (&edges)[3], float py, float& left, float& right) {
  bool empty = false;
  for (const Edge& e : edges) {
    if (e.side == 1) {
      left = std::max(left, e.slope * py + e.offset);
    } else if (e.side == -1) {
      right = std::min(right, e.slope * py + e.offset);
    } else if ((py - e.level) * static_cast<float>(e.side) < 0) {
      empty = true;
    }
  }
  return !empty && left <= right;
}

// Pixels x0 to x1 of one row, pixel x at out[x * step].
void FillSpan(std::uint32_t* out, std::ptrdiff_t step, int x0, int x1, float py, const Shading& s,
              const SoftwareRasterizer::Corner& a, bool blend) {
  const float px = static_cast<float>(x0) + 0.5f;
  const Plane &pr = s.pr, &pg = s.pg, &pb = s.pb;
  if (blend) {
    const Plane colour[4] = {pr, pg, pb, s.pa};
    BlendSpan(out, step, x0, x1, px, py, s.uniform ? nullptr : colour, a, s.texels, s.tw, s.th, s.pu, s.pv);
    return;
  }
  if (!s.texels) {
    if (s.uniform) {
      for (int x = x0; x < x1; ++x) out[x * step] = s.flat;
      return;
    }
    float r = pr.At(px, py), g = pg.At(px, py), bl = pb.At(px, py);
    for (int x = x0; x < x1; ++x, r += pr.dx, g += pg.dx, bl += pb.dx)
      out[x * step] = (Channel(r) << 24) | (Channel(g) << 16) | (Channel(bl) << 8) | 0xFFu;
    return;
  }
  std::int64_t u = Fixed(s.pu.At(px, py)), v = Fixed(s.pv.At(px, py));
  // Copied out, so the stores into the row cannot be taken to change them.
  const std::int64_t du = s.du, dv = s.dv, lastU = s.lastU, lastV = s.lastV;
  const std::uint32_t* texels = s.texels;
  const int tw = s.tw;
  auto texel = [&](std::int64_t tu, std::int64_t tv) {
    const std::int64_t iu = std::clamp<std::int64_t>(tu >> 16, 0, lastU);
    const std::int64_t iv = std::clamp<std::int64_t>(tv >> 16, 0, lastV);
    return texels[iv * tw + iu];
  };
  if (s.white) {
    for (int x = x0; x < x1; ++x, u += du, v += dv) out[x * step] = texel(u, v) | 0xFFu;
  } else if (s.uniform) {
    for (int x = x0; x < x1; ++x, u += du, v += dv) out[x * step] = Modulate(texel(u, v), a.r, a.g, a.b);
  } else {
    float r = pr.At(px, py), g = pg.At(px, py), bl = pb.At(px, py);
    for (int x = x0; x < x1; ++x, u += du, v += dv, r += pr.dx, g += pg.dx, bl += pb.dx)
      out[x * step] = Modulate(texel(u, v), Channel(r), Channel(g), Channel(bl));
  }
}

}  // namespace

SoftwareRasterizer::SoftwareRasterizer(std::uint32_t* pixels, int width, int height, int pitch)
    : _pixels(pixels), _width(width), _height(height), _pitch(pitch) {
  ResetClip();
}

void SoftwareRasterizer::SetClip(int x0, int y0, int x1, int y1) {
  _clipX0 = std::clamp(x0, 0, _width);
  _clipY0 = std::clamp(y0, 0, _height);
  _clipX1 = std::clamp(x1, _clipX0, _width);
  _clipY1 = std::clamp(y1, _clipY0, _height);
}

void SoftwareRasterizer::ResetClip() { SetClip(0, 0, _width, _height); }

void SoftwareRasterizer::Fill(const Corner& a, const Corner& b, const Corner& c, const Texture* texture, bool blend) {
  const float width = std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x});
  const float height = std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y});
  // A tall thin triangle (the side of a block) is a few columns but many rows: it is
  // filled column by column, with x and y swapped.
  if (height > 2 * width) {
    auto swapped = [](Corner k) {
      std::swap(k.x, k.y);
      return k;
    };
    FillOriented<true>(swapped(a), swapped(b), swapped(c), texture, blend);
  } else {
    FillOriented<false>(a, b, c, texture, blend);
  }
}

template <bool TRANSPOSED>
void SoftwareRasterizer::FillOriented(const Corner& a, const Corner& b, const Corner& c, const Texture* texture,
                                      bool blend) {
  const int clipRow0 = TRANSPOSED ? _clipX0 : _clipY0, clipRow1 = TRANSPOSED ? _clipX1 : _clipY1;
  const int clipCol0 = TRANSPOSED ? _clipY0 : _clipX0, clipCol1 = TRANSPOSED ? _clipY1 : _clipX1;
  const std::ptrdiff_t rowStep = TRANSPOSED ? 1 : _pitch, step = TRANSPOSED ? _pitch : 1;
  const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  if (!(std::fabs(area) > 1e-6f)) return;  // degenerate, or not a number
  const float minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
  const float minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
  // Pixels whose centre lies inside (edges included, so neighbours leave no gap).
  const int rowBegin = std::max(clipRow0, CeilIndex(minY - 0.5f));
  const int rowEnd = std::min(clipRow1, FloorIndex(maxY - 0.5f) + 1);
  const int colBegin = std::max(clipCol0, CeilIndex(minX - 0.5f));
  const int colEnd = std::min(clipCol1, FloorIndex(maxX - 0.5f) + 1);
  if (rowBegin >= rowEnd || colBegin >= colEnd) return;

  const Shading shading = MakeShading(a, b, c, texture, blend, 1.0f / area);
  const float sign = area > 0 ? 1.0f : -1.0f;
  const Edge edges[3] = {MakeEdge(a, b, sign), MakeEdge(b, c, sign), MakeEdge(c, a, sign)};
  for (int y = rowBegin; y < rowEnd; ++y) {
    const float py = static_cast<float>(y) + 0.5f;
    float left = minX, right = maxX;
    if (!RowSpan(edges, py, left, right)) continue;
    const int x0 = std::max(colBegin, CeilIndex(left - 0.5f));
    const int x1 = std::min(colEnd, FloorIndex(right - 0.5f) + 1);
    if (x0 >= x1) continue;
    // Pixel x of the row is out[x * step].
    std::uint32_t* out = _pixels + static_cast<std::ptrdiff_t>(y) * rowStep;
    FillSpan(out, step, x0, x1, py, shading, a, blend);
  }
}

}  // namespace ow
