#pragma once

#include "engine/render/GlApi.h"
#include "engine/render/GlFrame.h"
#include "engine/render/GlPrograms.h"

namespace ow {

// Runs a recorded frame through GL: streams its sprite vertices and mesh instances into
// buffers of its own, then plays its steps in order into the bound framebuffer (all of
// them, or a run of them, so the overlays can be played on top of the filtered world).
class GlFramePlayer {
 public:
  void Create();
  void Release();
  // The buffer of mesh instances, which every mesh's vertex array reads.
  GLuint InstanceBuffer() const { return _instanceVbo; }
  // The frame's vertices and instances into GL, for the Play calls that follow.
  void Stream(const GlFrame& frame);
  // Steps [first, last) of the frame; the GL draw calls it made. A run that starts inside
  // the frame starts under the clip rectangle the steps before it left.
  int Play(const GlFrame& frame, const GlPrograms& programs, int width, int height, size_t first, size_t last);
  // The edge filter over the given single-sample frame, into the bound framebuffer.
  void FilterEdges(const GlPrograms& programs, GLuint frameTexture, int width, int height);

 private:
  void BeginWorld(const GlCommand& c, const GlPrograms& programs);
  void DrawSprites(const GlCommand& c, const GlPrograms& programs, int width, int height);
  void DrawMeshes(const GlCommand& c, const GlPrograms& programs);

  GLuint _spriteVao = 0, _spriteVbo = 0, _spriteIbo = 0;
  GLuint _instanceVbo = 0;
  GLuint _emptyVao = 0;  // the edge filter reads no vertex data
};

}  // namespace ow
