#include "engine/render/SdlGraphics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/SoftwareRasterizer.h"

namespace ow {
namespace {

// Rounds to nearest (a not-a-number to 0); every vertex of the frame comes through here.
// Adding a half rounds correctly because the value is never negative.
// NOLINTNEXTLINE(bugprone-incorrect-roundings)
Uint8 Byte(float v) { return static_cast<Uint8>((v > 0 ? (v < 1 ? v : 1.0f) : 0.0f) * 255.0f + 0.5f); }

SDL_Texture* AsSdl(void* handle) { return static_cast<SDL_Texture*>(handle); }

// Scaled images kept as copies (see DrawPrescaled): those of fewer pixels (a dot), or a
// side longer, are scaled in place; all of them together stay under 4 M pixels (16 MB); one
// not drawn for 120 frames goes.
constexpr std::int64_t PRESCALED_MIN_PIXELS = 64;
constexpr int PRESCALED_MAX_SIDE = 4096;
constexpr std::int64_t PRESCALED_MAX_TOTAL = 4 << 20;
constexpr std::int64_t PRESCALED_TRIM_FRAMES = 120;

// Small images scale quickly anyway; huge ones are not worth the memory.
bool WorthKeeping(int width, int height) {
  return std::int64_t{width} * height >= PRESCALED_MIN_PIXELS && width <= PRESCALED_MAX_SIDE &&
         height <= PRESCALED_MAX_SIDE;
}

}  // namespace

std::unique_ptr<SdlGraphics> SdlGraphics::CreateOffscreen(int width, int height) {
  return std::unique_ptr<SdlGraphics>(new SdlGraphics(std::max(width, 1), std::max(height, 1)));
}

bool SdlGraphics::EnsureTarget() {
  if (_renderer) return true;
  if (!_offscreen || _targetFailed) return false;
  _surface = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA8888);
  if (!_surface) {
    Log::Error("Graphics: cannot make an offscreen surface: {0}", SDL_GetError());
    _targetFailed = true;
    return false;
  }
  _renderer = SDL_CreateSoftwareRenderer(_surface);
  if (!_renderer) {
    Log::Error("Graphics: cannot make a software renderer: {0}", SDL_GetError());
    SDL_FreeSurface(_surface);
    _surface = nullptr;
    _targetFailed = true;
    return false;
  }
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  // Copied to the window as it is, not blended over what the window showed.
  SDL_SetSurfaceBlendMode(_surface, SDL_BLENDMODE_NONE);
  return true;
}

std::unique_ptr<SdlGraphics> SdlGraphics::CreateForWindow(SDL_Window* window, bool vsync) {
  Uint32 flags = SDL_RENDERER_ACCELERATED;
  if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    Log::Error("Graphics: cannot make a renderer for the window: {0}", SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<SdlGraphics>(new SdlGraphics(renderer));
}

std::unique_ptr<SdlGraphics> SdlGraphics::CreateForWindowSurface(SDL_Window* window) {
  // Without the hint SDL presents a window surface through a texture of an accelerated
  // renderer, which loads the GL driver after all.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Surface* shown = SDL_GetWindowSurface(window);
  if (!shown) {
    Log::Error("Graphics: cannot get the window's surface: {0}", SDL_GetError());
    return nullptr;
  }
  auto graphics = std::unique_ptr<SdlGraphics>(new SdlGraphics(shown->w, shown->h));
  graphics->_window = window;
  return graphics;
}

SdlGraphics::SdlGraphics(SDL_Renderer* renderer) : _renderer(renderer) {
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  RefreshOutputSize();
}

SdlGraphics::SdlGraphics(int width, int height) : _offscreen(true), _width(width), _height(height) {}

SdlGraphics::~SdlGraphics() { DropTarget(); }

void SdlGraphics::DropTarget() {
  // Textures may outlive this backend; they forget their upload and upload again to
  // whichever backend draws them next.
  for (const Texture* t : _uploaded) {
    t->backendHandle = nullptr;
    t->backendOwner = nullptr;
    t->backendStale = true;
  }
  _uploaded.clear();
  DropRecorded();
  _recordedClip.reset();
  _opaque.clear();
  _gradients.clear();
  _prescaled.clear();
  _quads.clear();
  if (_renderer) SDL_DestroyRenderer(_renderer);  // destroys the SDL textures with it
  _renderer = nullptr;
  if (_surface) SDL_FreeSurface(_surface);
  _surface = nullptr;
}

void SdlGraphics::RefreshOutputSize() {
  if (_window) {
    // A window's surface follows its size: drawing starts again on one of the new size.
    SDL_Surface* shown = SDL_GetWindowSurface(_window);
    if (shown && (shown->w != _width || shown->h != _height)) {
      DropTarget();
      _width = shown->w;
      _height = shown->h;
    }
    return;
  }
  if (_offscreen) return;  // its size is the one it was made with
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(_renderer, &w, &h) == 0) {
    _width = w;
    _height = h;
  }
}

bool SdlGraphics::SetVSync(bool on) { return !_offscreen && SDL_RenderSetVSync(_renderer, on ? 1 : 0) == 0 && on; }

void SdlGraphics::ReportFailure(const char* what) {
  if (_reportedFailure) return;  // once per backend: a failing draw repeats every frame
  _reportedFailure = true;
  Log::Error("Graphics: {0} failed: {1}", what, SDL_GetError());
}

void* SdlGraphics::Upload(const Texture& texture) {
  if (texture.Width() <= 0 || texture.Height() <= 0) return nullptr;
  if (texture.backendOwner && texture.backendOwner != this)
    texture.backendOwner->ReleaseTexture(const_cast<Texture&>(texture));
  SDL_Texture* sdl = AsSdl(texture.backendHandle);
  if (!sdl) {
    sdl = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, texture.Width(),
                            texture.Height());
    if (!sdl) {
      ReportFailure("texture upload");
      return nullptr;
    }
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    texture.backendHandle = sdl;
    texture.backendOwner = this;
    texture.backendStale = true;
    _uploaded.insert(&texture);
  }
  if (texture.backendStale) {
    ForgetPrescaled(sdl);
    SDL_UpdateTexture(sdl, nullptr, texture.Pixels().data(), texture.Width() * 4);
    texture.backendStale = false;
    if (texture.IsOpaque())
      _opaque.insert(&texture);
    else
      _opaque.erase(&texture);
  }
  SDL_SetTextureScaleMode(sdl, texture.linearFilter ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return sdl;
}

void SdlGraphics::ReleaseTexture(Texture& texture) {
  if (texture.backendOwner != this) return;
  // What was recorded with it is drawn while it is still here.
  if (std::any_of(_recorded.begin(), _recorded.end(), [&](const Recorded& r) { return r.texture == &texture; }))
    DrawRecorded();
  if (texture.backendHandle) {
    ForgetPrescaled(AsSdl(texture.backendHandle));
    SDL_DestroyTexture(AsSdl(texture.backendHandle));
  }
  texture.backendHandle = nullptr;
  texture.backendOwner = nullptr;
  texture.backendStale = true;
  _uploaded.erase(&texture);
  _opaque.erase(&texture);
}

void SdlGraphics::DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                                int indexCount) {
  if (!vertices || vertexCount < 3 || !EnsureTarget()) return;
  if (indices && indexCount < 3) return;
  if (!_offscreen) {
    DrawNow(texture, vertices, vertexCount, indices, indexCount);
    return;
  }
  // A full-screen opaque cover (a fade at its darkest) hides what came before in the
  // frame: it is dropped, so the panels under it are neither painted nor uploaded.
  if (!_recordedClip && CoversOutput(texture, vertices, vertexCount, indices, indexCount)) DropRecorded();
  if (texture && texture->backendOwner != this) {
    // Told when the texture goes, so what draws it is drawn first.
    if (texture->backendOwner) texture->backendOwner->ReleaseTexture(const_cast<Texture&>(*texture));
    texture->backendOwner = this;
    texture->backendStale = true;
    _uploaded.insert(texture);
  }
  Recorded r;
  r.texture = texture;
  r.firstVertex = _recordedVertices.size();
  r.vertexCount = vertexCount;
  r.firstIndex = _recordedIndices.size();
  r.indexCount = indices ? indexCount : -1;
  _recordedVertices.insert(_recordedVertices.end(), vertices, vertices + vertexCount);
  if (indices) _recordedIndices.insert(_recordedIndices.end(), indices, indices + indexCount);
  _recorded.push_back(r);
}

void SdlGraphics::DropRecorded() {
  _recorded.clear();
  _recordedVertices.clear();
  _recordedIndices.clear();
}

void SdlGraphics::DrawRecorded() {
  // Taken out first: drawing may release a texture, which draws what is recorded.
  std::swap(_recorded, _drawing);
  std::swap(_recordedVertices, _drawingVertices);
  std::swap(_recordedIndices, _drawingIndices);
  for (const Recorded& r : _drawing) {
    if (r.clip) {
      ApplyClip(r.rect);
      continue;
    }
    DrawNow(r.texture, _drawingVertices.data() + r.firstVertex, r.vertexCount,
            r.indexCount >= 0 ? _drawingIndices.data() + r.firstIndex : nullptr, r.indexCount);
  }
  _drawing.clear();
  _drawingVertices.clear();
  _drawingIndices.clear();
}

void SdlGraphics::DrawNow(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                          int indexCount) {
  SDL_Texture* sdl = texture ? AsSdl(Upload(*texture)) : nullptr;
  _scratch.resize(static_cast<size_t>(vertexCount));
  for (int i = 0; i < vertexCount; ++i) {
    const Vertex& v = vertices[i];
    SDL_Vertex& out = _scratch[static_cast<size_t>(i)];
    out.position = {v.position.x, v.position.y};
    out.color = {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)};
    out.tex_coord = {v.uv.x, v.uv.y};
  }
  if (!_surface) {
    DrawGeometry(sdl, indices, indices ? indexCount : 0);
    return;
  }
  // The software rasteriser fills triangles pixel by pixel; a pair that forms an upright
  // rectangle of one colour (sprites, UI images, glyph runs) is a scaled blit instead,
  // many times faster. Other triangles keep their place in the drawing order.
  _indexScratch.clear();
  if (indices) {
    _indexScratch.assign(indices, indices + indexCount - indexCount % 3);
  } else {
    for (int i = 0; i < vertexCount; ++i) _indexScratch.push_back(i);
    _indexScratch.resize(_indexScratch.size() - _indexScratch.size() % 3);
  }
  for (int i : _indexScratch)
    if (i < 0 || i >= vertexCount) {
      ReportFailure("drawing (index out of range)");
      return;
    }
  const int count = static_cast<int>(_indexScratch.size());
  int pending = 0;  // first index not drawn yet
  int t = 0;
  while (t + 6 <= count) {
    const int* six = _indexScratch.data() + t;
    if (IsUprightRect(six)) {
      if (t > pending) DrawOffscreenGeometry(sdl, texture, _indexScratch.data() + pending, t - pending);
      if (!DrawAsRect(sdl, texture, six)) DrawOffscreenGeometry(sdl, texture, six, 6);
      t += 6;
      pending = t;
    } else if (sdl && IsGradientRect(six) && !(_opaque.count(texture) > 0 && IsOpaqueColor(six))) {
      if (t > pending) DrawOffscreenGeometry(sdl, texture, _indexScratch.data() + pending, t - pending);
      if (!DrawKeptQuad(sdl, six)) DrawOffscreenGeometry(sdl, texture, six, 6);
      t += 6;
      pending = t;
    } else if (!texture && IsGradientRect(six)) {
      if (t > pending) DrawOffscreenGeometry(sdl, texture, _indexScratch.data() + pending, t - pending);
      if (!DrawAsGradient(six)) DrawOffscreenGeometry(sdl, texture, six, 6);
      t += 6;
      pending = t;
    } else {
      t += 3;
    }
  }
  if (count > pending) DrawOffscreenGeometry(sdl, texture, _indexScratch.data() + pending, count - pending);
}

// True when six indices form an axis-aligned rectangle that a single fill or copy can reproduce.
// It collects the distinct x and y values, requires two of each, and then checks how the triangles
// cover the corners.
bool SdlGraphics::IsUprightRect(const int* six) const {
  auto at = [&](int k) -> const SDL_Vertex& { return _scratch[static_cast<size_t>(six[k])]; };
  const SDL_Color c = at(0).color;
  float xs[2], ys[2];
  int nx = 0, ny = 0;
  // Matches a coordinate to one already listed or adds it, and fails on a third distinct value.
  // Slot 0 holds the first value met, not the smaller one; the corner test only needs to tell the
  // two sides apart.
  auto note = [](float v, float* list, int& n) {
    for (int i = 0; i < n; ++i)
      if (std::fabs(list[i] - v) < 1e-3f) return true;
    if (n == 2) return false;
    list[n++] = v;
    return true;
  };
  for (int k = 0; k < 6; ++k) {
    const SDL_Vertex& v = at(k);
    if (v.color.r != c.r || v.color.g != c.g || v.color.b != c.b || v.color.a != c.a) return false;
    if (!note(v.position.x, xs, nx) || !note(v.position.y, ys, ny)) return false;
  }
  if (nx != 2 || ny != 2) return false;
  // Corner ids 0..3 (bit 0: right, bit 1: bottom); the two triangles must be the two
  // halves of the rectangle, split along a diagonal they share.
  auto corner = [&](int k) {
    const SDL_Vertex& v = at(k);
    return (std::fabs(v.position.x - xs[0]) < 1e-3f ? 0 : 1) | (std::fabs(v.position.y - ys[0]) < 1e-3f ? 0 : 2);
  };
  int first = 0, second = 0;
  for (int k = 0; k < 3; ++k) first |= 1 << corner(k);
  for (int k = 3; k < 6; ++k) second |= 1 << corner(k);
  auto bits = [](int m) { return (m & 1) + ((m >> 1) & 1) + ((m >> 2) & 1) + ((m >> 3) & 1); };
  if (bits(first) != 3 || bits(second) != 3 || (first | second) != 0xF) return false;
  // Triangles on corners 0, 1, 2 and 1, 2, 3 give 0b0111 and 0b1110, sharing 0b0110, a diagonal.
  // Corners 0, 1, 2 and 0, 1, 3 share 0b0011, an edge: those triangles overlap and leave part of
  // the rectangle empty.
  int shared = first & second;
  if (shared != 0b1001 && shared != 0b0110) return false;
  // Texture coordinates must follow the axes: u by x alone, v by y alone.
  float u[2] = {-1, -1}, w[2] = {-1, -1};
  // The first vertex on each side sets that side's coordinate, with -1 marking it as unset, and
  // later ones must agree. This turns away rotated or skewed images, which a straight copy cannot
  // show.
  for (int k = 0; k < 6; ++k) {
    const SDL_Vertex& v = at(k);
    int id = corner(k);
    float& cu = u[id & 1];
    float& cv = w[id >> 1];
    if (cu < -0.5f) cu = v.tex_coord.x;
    if (cv < -0.5f) cv = v.tex_coord.y;
    if (std::fabs(cu - v.tex_coord.x) > 1e-5f || std::fabs(cv - v.tex_coord.y) > 1e-5f) return false;
  }
  return true;
}

SdlGraphics::Bounds SdlGraphics::BoundsOf(const int* six) const {
  Bounds b{1e30f, 1e30f, -1e30f, -1e30f};
  for (int k = 0; k < 6; ++k) {
    const SDL_Vertex& v = _scratch[static_cast<size_t>(six[k])];
    b.x0 = std::min(b.x0, v.position.x);
    b.x1 = std::max(b.x1, v.position.x);
    b.y0 = std::min(b.y0, v.position.y);
    b.y1 = std::max(b.y1, v.position.y);
  }
  return b;
}

bool SdlGraphics::DrawAsRect(void* texture, const Texture* source, const int* six) {
  const auto [x0, y0, x1, y1] = BoundsOf(six);
  float uLeft = 0, uRight = 0, vTop = 0, vBottom = 0;
  for (int k = 0; k < 6; ++k) {
    const SDL_Vertex& v = _scratch[static_cast<size_t>(six[k])];
    (v.position.x - x0 < 1e-3f ? uLeft : uRight) = v.tex_coord.x;
    (v.position.y - y0 < 1e-3f ? vTop : vBottom) = v.tex_coord.y;
  }
  const SDL_Color c = _scratch[static_cast<size_t>(six[0])].color;
  SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
  // Off the output it draws nothing; the blitter would still make a flipped or scaled copy
  // as large as the whole destination first (a level's ground is mostly such tiles).
  if (x1 <= 0 || y1 <= 0 || x0 >= static_cast<float>(Width()) || y0 >= static_cast<float>(Height())) return true;
  SDL_Texture* sdl = AsSdl(texture);
  if (!sdl) {
    if (source) return false;  // a texture that could not be uploaded: let geometry report it
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    // An opaque fill looks the same blended or not, and unblended is many times faster.
    if (c.a == 255) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    const bool filled = SDL_RenderFillRectF(_renderer, &dst) == 0;
    if (c.a == 255) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    return filled;
  }
  const float tw = static_cast<float>(source->Width()), th = static_cast<float>(source->Height());
  int flip = SDL_FLIP_NONE;
  if (uLeft > uRight) {
    std::swap(uLeft, uRight);
    flip |= SDL_FLIP_HORIZONTAL;
  }
  if (vTop > vBottom) {
    std::swap(vTop, vBottom);
    flip |= SDL_FLIP_VERTICAL;
  }
  if (uLeft < 0 || vTop < 0 || uRight > 1 || vBottom > 1) return false;  // repeats: not a blit
  SDL_Rect src;
  src.x = static_cast<int>(std::lround(uLeft * tw));
  src.y = static_cast<int>(std::lround(vTop * th));
  src.w = static_cast<int>(std::lround(uRight * tw)) - src.x;
  src.h = static_cast<int>(std::lround(vBottom * th)) - src.y;
  if (src.w <= 0 || src.h <= 0) return false;
  SDL_SetTextureColorMod(sdl, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(sdl, c.a);
  // The software blitter copies an opaque texture drawn opaque many times faster
  // unblended, and the picture is the same.
  const bool opaqueSource = _opaque.count(source) > 0;
  if (_surface && DrawPrescaled(sdl, &src, dst, c, flip, opaqueSource)) return true;
  const bool unblended = c.a == 255 && opaqueSource;
  if (unblended) SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_NONE);
  int result = SDL_RenderCopyExF(_renderer, sdl, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
  if (unblended) SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(sdl, 255, 255, 255);
  SDL_SetTextureAlphaMod(sdl, 255);
  return result == 0;
}

bool SdlGraphics::IsOpaqueColor(const int* six) const {
  for (int k = 0; k < 6; ++k)
    if (_scratch[static_cast<size_t>(six[k])].color.a != 255) return false;
  return true;
}

// Accepts an upright rectangle whose top row has one colour and whose bottom row has another.
// Texture coordinates are not looked at, because the caller only asks for untextured triangles.
bool SdlGraphics::IsGradientRect(const int* six) const {
  auto at = [&](int k) -> const SDL_Vertex& { return _scratch[static_cast<size_t>(six[k])]; };
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (int k = 0; k < 6; ++k) {
    x0 = std::min(x0, at(k).position.x);
    x1 = std::max(x1, at(k).position.x);
    y0 = std::min(y0, at(k).position.y);
    y1 = std::max(y1, at(k).position.y);
  }
  // Also keeps opposite sides further apart than the matching tolerance, so no vertex can count as
  // both left and right.
  if (x1 - x0 < 1 || y1 - y0 < 1) return false;
  auto same = [](SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
  const SDL_Vertex* rows[2] = {nullptr, nullptr};  // a vertex of the top row, of the bottom row
  int first = 0, second = 0;
  for (int k = 0; k < 6; ++k) {
    const SDL_Vertex& v = at(k);
    bool left = std::fabs(v.position.x - x0) < 1e-3f, right = std::fabs(v.position.x - x1) < 1e-3f;
    bool upper = std::fabs(v.position.y - y0) < 1e-3f, lower = std::fabs(v.position.y - y1) < 1e-3f;
    if (!(left || right) || !(upper || lower)) return false;
    // The first vertex of a row sets its colour, and each later one in that row must match it.
    const SDL_Vertex*& row = rows[upper ? 0 : 1];
    if (row && !same(row->color, v.color)) return false;
    row = &v;
    int corner = (left ? 0 : 1) | (upper ? 0 : 2);
    (k < 3 ? first : second) |= 1 << corner;
  }
  // The two triangles are the two halves of the rectangle.
  auto bits = [](int m) { return (m & 1) + ((m >> 1) & 1) + ((m >> 2) & 1) + ((m >> 3) & 1); };
  if (bits(first) != 3 || bits(second) != 3 || (first | second) != 0xF) return false;
  return rows[0] && rows[1];
}

bool SdlGraphics::DrawAsGradient(const int* six) {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  SDL_Color top{}, bottom{};
  for (int k = 0; k < 6; ++k) {
    const SDL_Vertex& v = _scratch[static_cast<size_t>(six[k])];
    x0 = std::min(x0, v.position.x);
    x1 = std::max(x1, v.position.x);
    if (v.position.y < y0) y0 = v.position.y, top = v.color;
    if (v.position.y > y1) y1 = v.position.y, bottom = v.color;
  }
  SDL_Texture* strip = GradientStrip(top, bottom);
  if (!strip) return false;
  SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
  if (DrawPrescaled(strip, nullptr, dst, SDL_Color{255, 255, 255, 255}, SDL_FLIP_NONE, top.a == 255 && bottom.a == 255))
    return true;
  return SDL_RenderCopyF(_renderer, strip, nullptr, &dst) == 0;
}

SDL_Texture* SdlGraphics::GradientStrip(const SDL_Color& top, const SDL_Color& bottom) {
  constexpr int ROWS = 128;
  std::uint64_t key = (static_cast<std::uint64_t>(top.r) << 56) | (static_cast<std::uint64_t>(top.g) << 48) |
                      (static_cast<std::uint64_t>(top.b) << 40) | (static_cast<std::uint64_t>(top.a) << 32) |
                      (static_cast<std::uint64_t>(bottom.r) << 24) | (static_cast<std::uint64_t>(bottom.g) << 16) |
                      (static_cast<std::uint64_t>(bottom.b) << 8) | bottom.a;
  if (auto found = _gradients.find(key); found != _gradients.end()) return found->second;
  // A sky changes colour rarely; a backend that sees many drops them all now and then.
  if (_gradients.size() >= 16) {
    for (auto& [k, texture] : _gradients) {
      ForgetPrescaled(texture);
      SDL_DestroyTexture(texture);
    }
    _gradients.clear();
  }
  SDL_Texture* strip = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, 1, ROWS);
  if (!strip) return nullptr;
  std::uint32_t pixels[ROWS];
  for (int y = 0; y < ROWS; ++y) {
    float t = static_cast<float>(y) / (ROWS - 1);
    auto mix = [t](Uint8 a, Uint8 b) {
      return static_cast<std::uint32_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * t));
    };
    pixels[y] = (mix(top.r, bottom.r) << 24) | (mix(top.g, bottom.g) << 16) | (mix(top.b, bottom.b) << 8) |
                mix(top.a, bottom.a);
  }
  SDL_UpdateTexture(strip, nullptr, pixels, 4);
  SDL_SetTextureBlendMode(strip, top.a == 255 && bottom.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(strip, SDL_ScaleModeLinear);
  _gradients[key] = strip;
  return strip;
}

size_t SdlGraphics::PrescaledHash::operator()(const PrescaledKey& k) const {
  std::uint64_t h = reinterpret_cast<std::uintptr_t>(k.source);
  for (std::uint64_t v : {std::uint64_t(k.srcX), std::uint64_t(k.srcY), std::uint64_t(k.srcW), std::uint64_t(k.srcH),
                          std::uint64_t(k.width), std::uint64_t(k.height), std::uint64_t(k.rgb), std::uint64_t(k.flip)})
    h = (h ^ v) * 0x100000001B3ull;
  return static_cast<size_t>(h);
}

bool SdlGraphics::DrawPrescaled(SDL_Texture* sdl, const SDL_Rect* src, const SDL_FRect& dst, const SDL_Color& c,
                                int flip, bool opaque) {
  if (!_surface) return false;
  int srcW = 0, srcH = 0;
  if (src) {
    srcW = src->w;
    srcH = src->h;
  } else if (SDL_QueryTexture(sdl, nullptr, nullptr, &srcW, &srcH) != 0) {
    return false;
  }
  // The blitter places a copy on whole pixels; the scaled image is made at that size.
  const int x = static_cast<int>(std::lround(dst.x)), y = static_cast<int>(std::lround(dst.y));
  const int width = static_cast<int>(std::lround(dst.x + dst.w)) - x;
  const int height = static_cast<int>(std::lround(dst.y + dst.h)) - y;
  if (width <= 0 || height <= 0 || (width == srcW && height == srcH)) return false;
  if (!WorthKeeping(width, height)) return false;
  PrescaledKey key{sdl,
                   src ? src->x : 0,
                   src ? src->y : 0,
                   srcW,
                   srcH,
                   width,
                   height,
                   (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b,
                   flip};
  Prescaled& entry = _prescaled[key];
  if (!KeepWanted(entry, width, height)) return false;
  if (!entry.Kept()) {
    SDL_Texture* previous = nullptr;
    SDL_Texture* image = StartKept(width, height, previous);
    if (!image) return false;
    // The scaled pixels as they are, alpha included: blending comes when the copy is drawn.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(sdl, &mode);
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(sdl, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(sdl, 255);
    SDL_Rect whole{0, 0, width, height};
    const int copied = SDL_RenderCopyEx(_renderer, sdl, src, &whole, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureColorMod(sdl, 255, 255, 255);
    SDL_SetTextureBlendMode(sdl, mode);
    if (!FinishKept(entry, image, previous, copied == 0, width, height)) return false;
  }
  return DrawKept(entry, x, y, width, height, opaque && c.a == 255, c.a);
}

bool SdlGraphics::KeepWanted(Prescaled& entry, int width, int height) {
  const bool seenLastFrame = entry.lastFrame == _frame - 1 || entry.lastFrame == _frame;
  const bool firstSight = entry.lastFrame == 0;
  entry.lastFrame = _frame;
  if (entry.Kept()) return true;
  // An image drawn at a size of its own only once (a punch, a fade of its scale) is
  // cheaper drawn in place.
  return !firstSight && seenLastFrame && _prescaledPixels + std::int64_t{width} * height <= PRESCALED_MAX_TOTAL;
}

SDL_Texture* SdlGraphics::StartKept(int width, int height, SDL_Texture*& previous) {
  SDL_Texture* image = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!image) return nullptr;
  previous = SDL_GetRenderTarget(_renderer);
  if (SDL_SetRenderTarget(_renderer, image) != 0) {
    SDL_DestroyTexture(image);
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
  SDL_RenderClear(_renderer);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  return image;
}

bool SdlGraphics::FinishKept(Prescaled& entry, SDL_Texture* image, SDL_Texture* previous, bool drawn, int width,
                             int height) {
  const std::int64_t area = std::int64_t{width} * height;
  // The image is copied by hand: no trip through SDL's queue between meshes.
  if (drawn) {
    entry.pixels.resize(static_cast<size_t>(area));
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA8888, entry.pixels.data(), width * 4) != 0)
      entry.pixels.clear();
  }
  SDL_SetRenderTarget(_renderer, previous);
  ApplyClip(_clip);  // a change of target drops the clip rectangle
  if (!drawn) {
    SDL_DestroyTexture(image);
    return false;
  }
  // One copy is kept: the pixels read back, else (when reading failed) SDL's image.
  if (entry.pixels.empty()) {
    entry.image = image;
  } else {
    SDL_DestroyTexture(image);
  }
  _prescaledPixels += area;
  return true;
}

bool SdlGraphics::DrawKept(const Prescaled& entry, int x, int y, int width, int height, bool opaque,
                           std::uint8_t alpha) {
  if (!entry.pixels.empty()) {
    CopyKept(entry.pixels, x, y, width, height, opaque, alpha);
    return true;
  }
  SDL_SetTextureBlendMode(entry.image, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(entry.image, alpha);
  SDL_Rect at{x, y, width, height};
  return SDL_RenderCopy(_renderer, entry.image, nullptr, &at) == 0;
}

namespace {
// Drops the kept images that `gone` picks, returning their pixels to the budget.
template <typename Map, typename Pick>
void DropKept(Map& map, std::int64_t& pixels, Pick gone) {
  for (auto it = map.begin(); it != map.end();) {
    if (!gone(*it)) {
      ++it;
      continue;
    }
    if (it->second.Kept()) {
      if (it->second.image) SDL_DestroyTexture(it->second.image);
      pixels -= std::int64_t{it->first.width} * it->first.height;
    }
    it = map.erase(it);
  }
}
}  // namespace

void SdlGraphics::CopyKept(const std::vector<std::uint32_t>& pixels, int x, int y, int width, int height, bool opaque,
                           std::uint8_t alpha) {
  int clipX0 = 0, clipY0 = 0, clipX1 = _surface->w, clipY1 = _surface->h;
  if (_clip) {
    clipX0 = std::max(clipX0, static_cast<int>(std::floor(_clip->x)));
    clipY0 = std::max(clipY0, static_cast<int>(std::floor(_clip->y)));
    clipX1 = std::min(clipX1, static_cast<int>(std::ceil(_clip->x + _clip->width)));
    clipY1 = std::min(clipY1, static_cast<int>(std::ceil(_clip->y + _clip->height)));
  }
  const int x0 = std::max(x, clipX0), x1 = std::min(x + width, clipX1);
  const int y0 = std::max(y, clipY0), y1 = std::min(y + height, clipY1);
  if (x0 >= x1 || y0 >= y1 || alpha == 0) return;
  SDL_RenderFlush(_renderer);
  auto* out = static_cast<std::uint32_t*>(_surface->pixels);
  const int pitch = _surface->pitch / 4;
  for (int row = y0; row < y1; ++row) {
    std::uint32_t* dst = out + static_cast<std::ptrdiff_t>(row) * pitch;
    const std::uint32_t* src = pixels.data() + static_cast<std::ptrdiff_t>(row - y) * width - x;
    if (opaque) {
      std::memcpy(dst + x0, src + x0, static_cast<size_t>(x1 - x0) * 4);
      continue;
    }
    // Blended as SDL blends a copy with an alpha modulation.
    for (int col = x0; col < x1; ++col) {
      const std::uint32_t s = src[col];
      const std::uint32_t sa = (s & 0xFFu) * alpha / 255u;
      if (sa == 0) continue;
      if (sa == 255) {
        dst[col] = s | 0xFFu;
        continue;
      }
      const std::uint32_t d = dst[col], keep = 255u - sa;
      const std::uint32_t r = (((s >> 24) & 0xFFu) * sa + ((d >> 24) & 0xFFu) * keep) / 255u;
      const std::uint32_t g = (((s >> 16) & 0xFFu) * sa + ((d >> 16) & 0xFFu) * keep) / 255u;
      const std::uint32_t b = (((s >> 8) & 0xFFu) * sa + ((d >> 8) & 0xFFu) * keep) / 255u;
      dst[col] = (r << 24) | (g << 16) | (b << 8) | (sa + (d & 0xFFu) * keep / 255u);
    }
  }
}

void SdlGraphics::ForgetPrescaled(SDL_Texture* source) {
  auto of = [source](const auto& entry) { return entry.first.source == source; };
  DropKept(_prescaled, _prescaledPixels, of);
  DropKept(_quads, _prescaledPixels, of);
}

void SdlGraphics::TrimPrescaled() {
  auto stale = [this](const auto& entry) { return _frame - entry.second.lastFrame >= PRESCALED_TRIM_FRAMES; };
  DropKept(_prescaled, _prescaledPixels, stale);
  DropKept(_quads, _prescaledPixels, stale);
}

size_t SdlGraphics::QuadHash::operator()(const QuadKey& k) const {
  std::uint64_t h =
      reinterpret_cast<std::uintptr_t>(k.source) ^ (std::uint64_t(k.width) << 32) ^ std::uint64_t(k.height);
  for (int i = 0; i < 6; ++i) {
    for (float f : k.geometry[i]) {
      std::uint32_t bits;
      std::memcpy(&bits, &f, sizeof bits);
      h = (h ^ bits) * 0x100000001B3ull;
    }
    h = (h ^ k.colors[i]) * 0x100000001B3ull;
  }
  return static_cast<size_t>(h);
}

bool SdlGraphics::DrawKeptQuad(SDL_Texture* sdl, const int* six) {
  if (!_surface) return false;
  const auto [x0, y0, x1, y1] = BoundsOf(six);
  if (!(x0 > -PRESCALED_MAX_SIDE && x1 < 2 * PRESCALED_MAX_SIDE && y0 > -PRESCALED_MAX_SIDE &&
        y1 < 2 * PRESCALED_MAX_SIDE))
    return false;
  // Whole pixels apart, the rasteriser draws the same pixels, so the kept image moves with it.
  const float ox = std::floor(x0), oy = std::floor(y0);
  const int width = static_cast<int>(std::ceil(x1) - ox), height = static_cast<int>(std::ceil(y1) - oy);
  if (!WorthKeeping(width, height)) return false;
  QuadKey key{};
  key.source = sdl;
  key.width = width;
  key.height = height;
  SDL_Vertex local[6];
  for (int k = 0; k < 6; ++k) {
    local[k] = _scratch[static_cast<size_t>(six[k])];
    local[k].position.x -= ox;
    local[k].position.y -= oy;
    key.geometry[k][0] = local[k].position.x;
    key.geometry[k][1] = local[k].position.y;
    key.geometry[k][2] = local[k].tex_coord.x;
    key.geometry[k][3] = local[k].tex_coord.y;
    const SDL_Color c = local[k].color;
    key.colors[k] = (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a;
  }
  Prescaled& entry = _quads[key];
  if (!KeepWanted(entry, width, height)) return false;
  if (!entry.Kept()) {
    SDL_Texture* previous = nullptr;
    SDL_Texture* image = StartKept(width, height, previous);
    if (!image) return false;
    // The two halves never overlap, so writing them unblended keeps each pixel's colour
    // and alpha; blending comes when the copy is drawn.
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_NONE);
    const int indices[6] = {0, 1, 2, 3, 4, 5};
    const int drawn = SDL_RenderGeometry(_renderer, sdl, local, 6, indices, 6);
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    if (!FinishKept(entry, image, previous, drawn == 0, width, height)) return false;
  }
  return DrawKept(entry, static_cast<int>(ox), static_cast<int>(oy), width, height, false, 255);
}

void SdlGraphics::DrawGeometry(void* texture, const int* indices, int indexCount) {
  // The whole of _scratch is passed even for part of a batch, because the indices count from its
  // start. Null indices take the vertices in order.
  if (SDL_RenderGeometry(_renderer, AsSdl(texture), _scratch.data(), static_cast<int>(_scratch.size()), indices,
                         indexCount) != 0)
    ReportFailure("drawing");
}

void SdlGraphics::DrawOffscreenGeometry(void* texture, const Texture* source, const int* indices, int indexCount) {
  // A texture that could not be uploaded goes to SDL, which reports it.
  if (source && (!texture || source->Width() <= 0 || source->Height() <= 0)) {
    DrawGeometry(texture, indices, indexCount);
    return;
  }
  const bool opaqueSource = !source || source->IsOpaque();
  SoftwareRasterizer raster(static_cast<std::uint32_t*>(_surface->pixels), _surface->w, _surface->h,
                            _surface->pitch / 4);
  if (_clip) {
    const int x0 = static_cast<int>(std::floor(_clip->x)), y0 = static_cast<int>(std::floor(_clip->y));
    raster.SetClip(x0, y0, static_cast<int>(std::ceil(_clip->x + _clip->width)),
                   static_cast<int>(std::ceil(_clip->y + _clip->height)));
  }
  auto corner = [&](int index) {
    const SDL_Vertex& v = _scratch[static_cast<size_t>(index)];
    return SoftwareRasterizer::Corner{v.position.x, v.position.y, v.color.r,     v.color.g,
                                      v.color.b,    v.color.a,    v.tex_coord.x, v.tex_coord.y};
  };
  // What SDL has queued lands first, so the order of drawing holds.
  SDL_RenderFlush(_renderer);
  for (int t = 0; t + 2 < indexCount; t += 3) {
    const SoftwareRasterizer::Corner a = corner(indices[t]), b = corner(indices[t + 1]), c = corner(indices[t + 2]);
    raster.Fill(a, b, c, source, !opaqueSource || a.a != 255 || b.a != 255 || c.a != 255);
  }
}

void SdlGraphics::SetClipRect(std::optional<Rect> rect) {
  if (_offscreen) {
    _recordedClip = rect;
    Recorded r;
    r.clip = true;
    r.rect = rect;
    _recorded.push_back(r);
    return;
  }
  ApplyClip(rect);
}

void SdlGraphics::ApplyClip(std::optional<Rect> rect) {
  _clip = rect;
  if (!EnsureTarget()) return;
  if (!rect) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    return;
  }
  int x0 = static_cast<int>(std::floor(rect->x)), y0 = static_cast<int>(std::floor(rect->y));
  int x1 = static_cast<int>(std::ceil(rect->x + rect->width)), y1 = static_cast<int>(std::ceil(rect->y + rect->height));
  SDL_Rect r{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
  SDL_RenderSetClipRect(_renderer, &r);
}

void SdlGraphics::Clear(Color color) {
  RefreshOutputSize();
  if (!EnsureTarget()) return;
  if (++_frame % PRESCALED_TRIM_FRAMES == 0) TrimPrescaled();
  // Clearing ignores the clip rectangle in intent, as a new frame starts here; what was
  // drawn since the last one and never shown is cleared away unseen.
  DropRecorded();
  _recordedClip.reset();
  SDL_RenderSetClipRect(_renderer, nullptr);
  _clip.reset();
  SDL_SetRenderDrawColor(_renderer, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
  SDL_RenderClear(_renderer);
}

void SdlGraphics::Present() {
  if (!EnsureTarget()) return;
  DrawRecorded();
  SDL_RenderPresent(_renderer);
  if (!_window) return;
  SDL_Surface* shown = SDL_GetWindowSurface(_window);
  if (!shown || SDL_BlitSurface(_surface, nullptr, shown, nullptr) != 0 || SDL_UpdateWindowSurface(_window) != 0)
    ReportFailure("showing the frame in the window");
}

bool SdlGraphics::ReadPixels(std::vector<std::uint32_t>& rgba) {
  rgba.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), 0u);
  if (rgba.empty() || !EnsureTarget()) return false;
  DrawRecorded();
  if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA8888, rgba.data(), _width * 4) != 0) {
    ReportFailure("reading pixels");
    return false;
  }
  return true;
}

}  // namespace ow
