#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/GlApi.h"

namespace ow {

// The framebuffers a GL frame is drawn into: a multisampled one with a 24-bit depth
// buffer, and a plain one it is resolved into for reading back (and for a window that
// cannot take the resolve itself). The plain one gets its storage at the first resolve,
// so a window that takes the resolve itself never holds a frame's worth more.
class GlTargets {
 public:
  // As many samples as asked for and the driver offers.
  void Create(int wantedSamples);
  void Release();
  int Samples() const { return _samples; }
  // New storage of the given size; leaves the multisampled framebuffer bound.
  void Resize(int width, int height);
  bool Complete() const;
  void BindFrame() const;
  // The multisampled frame resolved into the plain one.
  void Resolve(int width, int height);
  // The multisampled frame resolved straight into the window; false when GL refuses
  // (GLES resolves only between the same formats).
  bool ResolveIntoWindow(int width, int height) const;
  // The resolved frame copied into the window.
  void CopyIntoWindow(int width, int height) const;
  // The resolved frame as 0xRRGGBBAA, row 0 on top; false when GL could not read it.
  bool Read(int width, int height, std::vector<std::uint32_t>& rgba);

 private:
  GLuint _msaaFbo = 0, _msaaColor = 0, _msaaDepth = 0;
  GLuint _resolveFbo = 0, _resolveColor = 0;
  int _samples = 0;
  int _resolveWidth = 0, _resolveHeight = 0;  // of the plain one's storage; 0 before any
  void SizeResolve(int width, int height);
  std::vector<std::uint8_t> _bytes;
};

}  // namespace ow
