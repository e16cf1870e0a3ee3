#pragma once

#include <string>

#include "engine/render/GlApi.h"

namespace ow {

// The GL back end's two shader programs and their uniforms: one for triangles given in
// output pixels (the UI, sprites, particles and trails), one for opaque meshes, instanced
// and lit per pixel.
struct GlPrograms {
  GLuint sprite = 0, mesh = 0;
  GLint spriteOutputSize = -1, spriteDepth = -1, spriteTexture = -1;
  GLint meshViewProjection = -1, meshTexture = -1, meshLit = -1, meshCamera = -1, meshLightDirection = -1,
        meshLightColor = -1, meshAmbient = -1;

  // For a desktop GL 3.3 core context or else GLES 3.0; false with the driver's words in
  // error.
  bool Build(bool desktop, std::string& error);
  void Release();
};

}  // namespace ow
