#include "engine/render/GlTextureCache.h"

#include <algorithm>

namespace ow {
namespace {

// Uploads the image and, for mipmaps, each half-size level averaged from the one above.
// The levels are made here rather than by glGenerateMipmap: a software GL driver
// builds a shader for that on first use, which would land on the path to the first frame.
void UploadLevels(const Texture& texture, bool mipmaps, std::vector<std::uint8_t>& bytes) {
  int w = texture.Width(), h = texture.Height();
  const auto& pixels = texture.Pixels();
  // 0xRRGGBBAA words to R, G, B, A bytes.
  bytes.resize(pixels.size() * 4);
  for (size_t i = 0; i < pixels.size(); ++i) {
    const std::uint32_t p = pixels[i];
    bytes[i * 4 + 0] = static_cast<std::uint8_t>(p >> 24);
    bytes[i * 4 + 1] = static_cast<std::uint8_t>(p >> 16);
    bytes[i * 4 + 2] = static_cast<std::uint8_t>(p >> 8);
    bytes[i * 4 + 3] = static_cast<std::uint8_t>(p);
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
  int level = 0;
  std::vector<std::uint8_t> next;
  while (mipmaps && (w > 1 || h > 1)) {
    const int nw = std::max(w / 2, 1), nh = std::max(h / 2, 1);
    next.resize(static_cast<size_t>(nw) * static_cast<size_t>(nh) * 4);
    for (int y = 0; y < nh; ++y)
      for (int x = 0; x < nw; ++x) {
        const int x0 = std::min(x * 2, w - 1), x1 = std::min(x * 2 + 1, w - 1);
        const int y0 = std::min(y * 2, h - 1), y1 = std::min(y * 2 + 1, h - 1);
        for (int c = 0; c < 4; ++c) {
          auto at = [&](int px, int py) {
            return bytes[(static_cast<size_t>(py) * static_cast<size_t>(w) + static_cast<size_t>(px)) * 4 +
                         static_cast<size_t>(c)];
          };
          next[(static_cast<size_t>(y) * static_cast<size_t>(nw) + static_cast<size_t>(x)) * 4 +
               static_cast<size_t>(c)] =
              static_cast<std::uint8_t>((at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1) + 2) / 4);
        }
      }
    bytes.swap(next);
    w = nw;
    h = nh;
    glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
}

}  // namespace

struct GlTextureCache::Handle {
  GLuint id = 0;
  int filter = -1;  // 1 linear with mipmaps, 0 nearest
  bool mipmapped = false;
  bool pending = false;  // in _pending
};

void GlTextureCache::CreateWhite() {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &_white);
  glBindTexture(GL_TEXTURE_2D, _white);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GLuint GlTextureCache::Name(const Texture& texture, Graphics* owner) {
  auto* handle = static_cast<Handle*>(texture.backendHandle);
  if (!handle) {
    handle = new Handle;
    glGenTextures(1, &handle->id);
    texture.backendHandle = handle;
    texture.backendOwner = owner;
    texture.backendStale = true;
    _uploaded.insert(&texture);
  }
  const int filter = texture.linearFilter ? 1 : 0;
  const bool behind = texture.backendStale || (filter == 1 && !handle->mipmapped) || handle->filter != filter;
  if (behind && !handle->pending) {
    handle->pending = true;
    _pending.push_back(&texture);
  }
  return handle->id;
}

void GlTextureCache::UploadPending(const std::vector<GLuint>& drawn, bool& dirty) {
  bool uploaded = false;
  for (const Texture* texture : _pending) {
    auto* handle = static_cast<Handle*>(texture->backendHandle);
    handle->pending = false;
    // One not drawn after all stays behind until a frame that draws it names it again.
    if (!std::binary_search(drawn.begin(), drawn.end(), handle->id)) continue;
    glBindTexture(GL_TEXTURE_2D, handle->id);
    const int filter = texture->linearFilter ? 1 : 0;
    if (texture->backendStale || (filter == 1 && !handle->mipmapped)) {
      UploadLevels(*texture, filter == 1, _bytes);
      // GL holds the image now; a generated one is painted again should it be needed.
      texture->ReleasePixels();
      texture->backendStale = false;
      dirty = true;
      uploaded = true;
      handle->mipmapped = filter == 1;
      handle->filter = -1;
    }
    if (handle->filter != filter) {
      dirty = true;
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter ? GL_LINEAR : GL_NEAREST);
      handle->filter = filter;
    }
  }
  _pending.clear();
  // The staging bytes are as big as the largest image uploaded; GL has its own copy now.
  if (uploaded) std::vector<std::uint8_t>().swap(_bytes);
}

void GlTextureCache::Forget(Texture& texture) {
  auto* handle = static_cast<Handle*>(texture.backendHandle);
  if (handle && handle->pending) std::erase(_pending, &texture);
  if (handle) {
    // The frame being recorded may still draw it.
    _forgotten.push_back(handle->id);
    delete handle;
  }
  texture.backendHandle = nullptr;
  texture.backendOwner = nullptr;
  texture.backendStale = true;
  _uploaded.erase(&texture);
}

void GlTextureCache::DeleteForgotten() {
  if (!_forgotten.empty()) glDeleteTextures(static_cast<GLsizei>(_forgotten.size()), _forgotten.data());
  _forgotten.clear();
}

void GlTextureCache::ReleaseAll() {
  for (const Texture* t : _uploaded) {
    auto* handle = static_cast<Handle*>(t->backendHandle);
    if (handle) glDeleteTextures(1, &handle->id);
    delete handle;
    t->backendHandle = nullptr;
    t->backendOwner = nullptr;
    t->backendStale = true;
  }
  _uploaded.clear();
  _pending.clear();
  DeleteForgotten();
  glDeleteTextures(1, &_white);
  _white = 0;
}

}  // namespace ow
