#pragma once

#include <string>

#include "engine/render/GlApi.h"

namespace ow {

// The GL back end's shader programs and their uniforms: one for triangles given in output
// pixels (the UI, sprites, particles and trails), one for opaque meshes, instanced and lit
// per pixel, and, for a frame drawn with one sample, the edge filter that smooths it.
struct GlPrograms {
  GLuint sprite = 0, mesh = 0, edgeFilter = 0;
  GLint edgeFilterTexel = -1;
  GLint spriteOutputSize = -1, spriteDepth = -1, spriteTexture = -1;
  GLint meshViewProjection = -1, meshTexture = -1, meshLit = -1, meshCamera = -1, meshLightDirection = -1,
        meshLightColor = -1, meshAmbient = -1;

  // For a desktop GL 3.3 core context or else GLES 3.0; false with the driver's words in
  // error.
  bool Build(bool desktop, std::string& error);
  // The edge filter, built only for a back end that uses it.
  bool BuildEdgeFilter(bool desktop, std::string& error);
  void Release();
};

}  // namespace ow
