#include "engine/render/GlTargets.h"

#include <algorithm>

namespace ow {

void GlTargets::Create(int wantedSamples) {
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  _samples = std::min(wantedSamples, std::max(maxSamples, 0));
  glGenFramebuffers(1, &_msaaFbo);
  glGenFramebuffers(1, &_resolveFbo);
  glGenRenderbuffers(1, &_msaaColor);
  glGenRenderbuffers(1, &_msaaDepth);
  glGenRenderbuffers(1, &_resolveColor);
}

void GlTargets::Release() {
  glDeleteFramebuffers(1, &_msaaFbo);
  glDeleteFramebuffers(1, &_resolveFbo);
  GLuint renderbuffers[3] = {_msaaColor, _msaaDepth, _resolveColor};
  glDeleteRenderbuffers(3, renderbuffers);
  _msaaFbo = _resolveFbo = _msaaColor = _msaaDepth = _resolveColor = 0;
  _resolveWidth = _resolveHeight = 0;
}

void GlTargets::SizeResolve(int width, int height) {
  glBindRenderbuffer(GL_RENDERBUFFER, _resolveColor);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, _resolveFbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _resolveColor);
  _resolveWidth = width;
  _resolveHeight = height;
}

void GlTargets::Resize(int width, int height) {
  if (_resolveWidth > 0) SizeResolve(width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, _msaaColor);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, _msaaDepth);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_DEPTH_COMPONENT24, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, _msaaFbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _msaaColor);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _msaaDepth);
  glViewport(0, 0, width, height);
}

bool GlTargets::Complete() const { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

void GlTargets::BindFrame() const { glBindFramebuffer(GL_FRAMEBUFFER, _msaaFbo); }

void GlTargets::Resolve(int width, int height) {
  if (_resolveWidth != width || _resolveHeight != height) SizeResolve(width, height);
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _msaaFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolveFbo);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, _msaaFbo);
}

bool GlTargets::ResolveIntoWindow(int width, int height) const {
  while (glGetError() != GL_NO_ERROR) {
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _msaaFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  return glGetError() == GL_NO_ERROR;
}

void GlTargets::CopyIntoWindow(int width, int height) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolveFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

bool GlTargets::Read(int width, int height, std::vector<std::uint32_t>& rgba) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolveFbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  _bytes.resize(rgba.size() * 4);
  while (glGetError() != GL_NO_ERROR) {
  }
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, _bytes.data());
  glBindFramebuffer(GL_FRAMEBUFFER, _msaaFbo);
  if (glGetError() != GL_NO_ERROR) return false;
  // GL's rows count from the bottom.
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = _bytes.data() + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) * 4;
    std::uint32_t* out = rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* p = row + static_cast<size_t>(x) * 4;
      out[x] = (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
    }
  }
  return true;
}

}  // namespace ow
