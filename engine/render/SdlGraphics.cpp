#include "engine/render/SdlGraphics.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Log.h"

namespace ow {
namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(Mathf::Clamp01(v) * 255.0f + 0.5f); }

SDL_Texture* AsSdl(void* handle) { return static_cast<SDL_Texture*>(handle); }

}  // namespace

std::unique_ptr<SdlGraphics> SdlGraphics::CreateOffscreen(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
  if (!surface) {
    Log::Error("Graphics: cannot make an offscreen surface: {0}", SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    Log::Error("Graphics: cannot make a software renderer: {0}", SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlGraphics>(new SdlGraphics(renderer, surface));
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
  return std::unique_ptr<SdlGraphics>(new SdlGraphics(renderer, nullptr));
}

SdlGraphics::SdlGraphics(SDL_Renderer* renderer, SDL_Surface* surface) : _renderer(renderer), _surface(surface) {
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  RefreshOutputSize();
}

SdlGraphics::~SdlGraphics() {
  // Textures may outlive this backend; they forget their upload and upload again to
  // whichever backend draws them next.
  for (const Texture* t : _uploaded) {
    t->backendHandle = nullptr;
    t->backendOwner = nullptr;
    t->backendStale = true;
  }
  _uploaded.clear();
  SDL_DestroyRenderer(_renderer);  // destroys the SDL textures with it
  if (_surface) SDL_FreeSurface(_surface);
}

void SdlGraphics::RefreshOutputSize() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(_renderer, &w, &h) == 0) {
    _width = w;
    _height = h;
  }
}

void SdlGraphics::SetVSync(bool on) { SDL_RenderSetVSync(_renderer, on ? 1 : 0); }

void SdlGraphics::ReportFailure(const char* what) {
  if (_reportedFailure) return;  // once per backend: a failing draw repeats every frame
  _reportedFailure = true;
  Log::Error("Graphics: {0} failed: {1}", what, SDL_GetError());
}

void* SdlGraphics::Upload(const Texture& texture) {
  if (texture.Width() <= 0 || texture.Height() <= 0) return nullptr;
  if (texture.backendOwner && texture.backendOwner != this) texture.backendOwner->ReleaseTexture(const_cast<Texture&>(texture));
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
    SDL_UpdateTexture(sdl, nullptr, texture.Pixels().data(), texture.Width() * 4);
    texture.backendStale = false;
  }
  SDL_SetTextureScaleMode(sdl, texture.linearFilter ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return sdl;
}

void SdlGraphics::ReleaseTexture(Texture& texture) {
  if (texture.backendOwner != this) return;
  if (texture.backendHandle) SDL_DestroyTexture(AsSdl(texture.backendHandle));
  texture.backendHandle = nullptr;
  texture.backendOwner = nullptr;
  texture.backendStale = true;
  _uploaded.erase(&texture);
}

void SdlGraphics::DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                                int indexCount) {
  if (!vertices || vertexCount < 3) return;
  if (indices && indexCount < 3) return;
  SDL_Texture* sdl = texture ? AsSdl(Upload(*texture)) : nullptr;
  _scratch.resize(static_cast<size_t>(vertexCount));
  for (int i = 0; i < vertexCount; ++i) {
    const Vertex& v = vertices[i];
    SDL_Vertex& out = _scratch[static_cast<size_t>(i)];
    out.position = {v.position.x, v.position.y};
    out.color = {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)};
    out.tex_coord = {v.uv.x, v.uv.y};
  }
  if (SDL_RenderGeometry(_renderer, sdl, _scratch.data(), vertexCount, indices, indices ? indexCount : 0) != 0)
    ReportFailure("drawing");
}

void SdlGraphics::SetClipRect(std::optional<Rect> rect) {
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
  if (!_surface) RefreshOutputSize();
  // Clearing ignores the clip rectangle in intent, as a new frame starts here.
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_SetRenderDrawColor(_renderer, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
  SDL_RenderClear(_renderer);
}

void SdlGraphics::Present() {
  SDL_RenderPresent(_renderer);
}

bool SdlGraphics::ReadPixels(std::vector<std::uint32_t>& rgba) {
  rgba.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), 0u);
  if (rgba.empty()) return false;
  if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA8888, rgba.data(), _width * 4) != 0) {
    ReportFailure("reading pixels");
    return false;
  }
  return true;
}

}  // namespace ow
