#pragma once

#include "engine/render/GlApi.h"
#include "engine/render/GlFrame.h"
#include "engine/render/GlPrograms.h"

namespace ow {

// Runs a recorded frame through GL: streams its sprite vertices and mesh instances into
// buffers of its own, then plays its steps in order into the bound framebuffer.
class GlFramePlayer {
 public:
  void Create();
  void Release();
  // The buffer of mesh instances, which every mesh's vertex array reads.
  GLuint InstanceBuffer() const { return _instanceVbo; }
  // The GL draw calls it made.
  int Play(const GlFrame& frame, const GlPrograms& programs, int width, int height);

 private:
  void Stream(const GlFrame& frame);
  void BeginWorld(const GlCommand& c, const GlPrograms& programs);
  void DrawSprites(const GlCommand& c, const GlPrograms& programs, int width, int height);
  void DrawMeshes(const GlCommand& c, const GlPrograms& programs);

  GLuint _spriteVao = 0, _spriteVbo = 0, _spriteIbo = 0;
  GLuint _instanceVbo = 0;
};

}  // namespace ow
