/*
 * Draws a frame off screen and moves its colour on to a window or to memory. Create picks the
 * sample count, which decides whether colour lives in a renderbuffer or a texture, and Resize must
 * then give it storage before drawing. Resolve, or drawing after BindPlain, fills the plain
 * framebuffer that CopyIntoWindow and Read take their pixels from. The methods change GL's
 * framebuffer bindings as they go, so what is bound afterwards matters to the caller.
 */
#include "engine/render/GlTargets.h"

#include <algorithm>

namespace ow {

void GlTargets::Create(int wantedSamples) {
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // Asking for 4 where the driver offers 2 gives 2; a driver maximum of 0 leads to the texture
  // path even when samples were wanted.
  _samples = std::min(wantedSamples, std::max(maxSamples, 0));
  glGenFramebuffers(1, &_frameFbo);
  glGenFramebuffers(1, &_resolveFbo);
  glGenRenderbuffers(1, &_frameDepth);
  glGenRenderbuffers(1, &_resolveColor);
  if (_samples > 0) {
    glGenRenderbuffers(1, &_frameColor);
    return;
  }
  glGenTextures(1, &_frameTexture);
  glBindTexture(GL_TEXTURE_2D, _frameTexture);
  // The edge filter reads texel for pixel, and between two where it blends along an edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlTargets::Release() {
  glDeleteFramebuffers(1, &_frameFbo);
  glDeleteFramebuffers(1, &_resolveFbo);
  // One of the colour names may be 0 here, which GL ignores when deleting.
  GLuint renderbuffers[3] = {_frameColor, _frameDepth, _resolveColor};
  glDeleteRenderbuffers(3, renderbuffers);
  if (_frameTexture) glDeleteTextures(1, &_frameTexture);
  _frameFbo = _resolveFbo = _frameColor = _frameTexture = _frameDepth = _resolveColor = 0;
  // A zero size makes the next Resolve or BindPlain allocate storage again.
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
  glBindFramebuffer(GL_FRAMEBUFFER, _frameFbo);
  if (_samples > 0) {
    glBindRenderbuffer(GL_RENDERBUFFER, _frameColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _frameColor);
  } else {
    glBindTexture(GL_TEXTURE_2D, _frameTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _frameTexture, 0);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, _frameDepth);
  // Depth must have the colour's sample count for the framebuffer to be complete. With _samples at
  // 0 this call allocates ordinary single-sample storage.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _frameDepth);
  glViewport(0, 0, width, height);
}

// Checks whichever framebuffer is bound, so call it straight after Resize to test the frame's own.
bool GlTargets::Complete() const { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

void GlTargets::BindFrame() const { glBindFramebuffer(GL_FRAMEBUFFER, _frameFbo); }

void GlTargets::BindPlain(int width, int height) {
  if (_resolveWidth != width || _resolveHeight != height) SizeResolve(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, _resolveFbo);
}

void GlTargets::Resolve(int width, int height) {
  if (_resolveWidth != width || _resolveHeight != height) SizeResolve(width, height);
  // A blit is clipped by the scissor rectangle, so a clip left on would copy only part of the
  // frame. The test stays off afterwards.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _frameFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolveFbo);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, _frameFbo);
}

bool GlTargets::ResolveIntoWindow(int width, int height) const {
  // Older errors are drained first, so the check at the end reports on this blit alone.
  while (glGetError() != GL_NO_ERROR) {
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _frameFbo);
  // The window stays bound for drawing on return; BindFrame is needed before drawing into the
  // frame again.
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
  // The caller sizes rgba to width * height beforehand; the byte buffer's size follows from it.
  _bytes.resize(rgba.size() * 4);
  while (glGetError() != GL_NO_ERROR) {
  }
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, _bytes.data());
  // Rebinding before the error check leaves the frame bound on failure as well.
  glBindFramebuffer(GL_FRAMEBUFFER, _frameFbo);
  if (glGetError() != GL_NO_ERROR) return false;
  // GL's rows count from the bottom.
  for (int y = 0; y < height; ++y) {
    // With a height of 3, output row 0 comes from GL row 2.
    const std::uint8_t* row = _bytes.data() + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) * 4;
    std::uint32_t* out = rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* p = row + static_cast<size_t>(x) * 4;
      // Shifting makes the value independent of the machine's byte order: bytes 11 22 33 44 (hex)
      // become 0x11223344.
      out[x] = (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
    }
  }
  return true;
}

}  // namespace ow
