/*
 * Keeps an image as packed RGBA pixels, or as a painter that makes them on demand. The first read
 * calls Paint, which parks the painter in _repaint; ReleasePixels moves it back and frees the
 * memory. An edit drops the painter, since painting again would lose the edit.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/Graphics.h"

namespace ow {

namespace {
std::uint32_t Channel(float v) { return ColorByte(v); }
}  // namespace

// Red goes in the top byte and alpha in the lowest, the byte IsOpaque tests.
std::uint32_t PackColor(Color c) {
  return (Channel(c.r) << 24) | (Channel(c.g) << 16) | (Channel(c.b) << 8) | Channel(c.a);
}

Color UnpackColor(std::uint32_t rgba) { return Color::FromHex(rgba); }

Texture::Texture(int width, int height)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height), 0u) {}

Texture::Texture(int width, int height, std::vector<std::uint32_t> rgba)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _pixels(std::move(rgba)) {
  // A pixel vector of the wrong length is padded or cut so indexing stays in bounds.
  _pixels.resize(static_cast<size_t>(_width) * static_cast<size_t>(_height), 0u);
}

Texture::Texture(int width, int height, Painter paint)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _paint(std::move(paint)) {}

void Texture::Paint() const {
  Painter paint = std::move(_paint);
  // A moved-from std::function may still test as set, and the other methods take a set _paint to
  // mean no pixels yet.
  _paint = nullptr;
  _released = false;
  _pixels = paint();
  _pixels.resize(static_cast<size_t>(_width) * static_cast<size_t>(_height), 0u);
  _repaint = std::move(paint);
}

void Texture::ReleasePixels() const {
  // Without a painter to bring them back, the pixels must stay.
  if (_paint || !_repaint) return;
  if (_opaque < 0) IsOpaque();  // worked out while the pixels are here
  _paint = std::move(_repaint);
  _repaint = nullptr;
  _released = true;
  // clear() would keep the capacity; swapping with an empty vector gives the memory back.
  std::vector<std::uint32_t>().swap(_pixels);
}

Texture::~Texture() {
  if (backendOwner) backendOwner->ReleaseTexture(*this);
}

std::uint32_t Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
  if (_paint) Paint();
  return _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)];
}

void Texture::SetPixel(int x, int y, std::uint32_t rgba) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  if (_paint) Paint();
  _repaint = nullptr;
  _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)] = rgba;
  backendStale = true;
  _opaque = -1;
}

Color Texture::GetPixelColor(int x, int y) const { return UnpackColor(GetPixel(x, y)); }

void Texture::SetPixelColor(int x, int y, Color c) { SetPixel(x, y, PackColor(c)); }

std::vector<std::uint32_t>& Texture::MutablePixels() {
  if (_paint) Paint();
  _repaint = nullptr;
  backendStale = true;
  // The flags are set at this call, not at the later writes, so call again for further edits.
  _opaque = -1;
  return _pixels;
}

bool Texture::IsOpaque() const {
  if (_opaque < 0) {
    if (_paint) Paint();
    _opaque = std::all_of(_pixels.begin(), _pixels.end(), [](std::uint32_t p) { return (p & 0xFFu) == 0xFFu; }) ? 1 : 0;
  }
  return _opaque == 1;
}

}  // namespace ow
