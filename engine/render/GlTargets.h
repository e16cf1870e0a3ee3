#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/GlApi.h"

namespace ow {

// The framebuffers a GL frame is drawn into, with a 24-bit depth buffer: a multisampled
// one, or a single-sample one whose colour is a texture (for the edge filter to read), and
// a plain one it is resolved or filtered into for reading back (and for a window that
// cannot take the resolve itself). The plain one gets its storage when first needed, so a
// window that takes the resolve or the filter itself never holds a frame's worth more.
class GlTargets {
 public:
  // As many samples as asked for and the driver offers; 0 asks for the single-sample
  // frame in a texture.
  void Create(int wantedSamples);
  void Release();
  int Samples() const { return _samples; }
  // The single-sample frame's colour (0 for a multisampled frame).
  GLuint FrameTexture() const { return _frameTexture; }
  // New storage of the given size; leaves the frame's framebuffer bound.
  void Resize(int width, int height);
  bool Complete() const;
  void BindFrame() const;
  // The multisampled frame resolved into the plain one.
  void Resolve(int width, int height);
  // The plain framebuffer, sized, bound for drawing into (the edge filter's output).
  void BindPlain(int width, int height);
  // The multisampled frame resolved straight into the window; false when GL refuses
  // (GLES resolves only between the same formats).
  bool ResolveIntoWindow(int width, int height) const;
  // The resolved frame copied into the window.
  void CopyIntoWindow(int width, int height) const;
  // The resolved frame as 0xRRGGBBAA, row 0 on top; false when GL could not read it.
  bool Read(int width, int height, std::vector<std::uint32_t>& rgba);

 private:
  GLuint _frameFbo = 0, _frameColor = 0, _frameTexture = 0, _frameDepth = 0;
  GLuint _resolveFbo = 0, _resolveColor = 0;
  int _samples = 0;
  int _resolveWidth = 0, _resolveHeight = 0;  // of the plain one's storage; 0 before any
  void SizeResolve(int width, int height);
  std::vector<std::uint8_t> _bytes;
};

}  // namespace ow
