#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/render/GlApi.h"
#include "engine/render/Graphics.h"

namespace ow {

// The GL copies of the textures a back end draws, uploaded when a frame that draws them
// runs and again when the pixels change or mipmaps are first needed, plus a 1×1 white one
// for untextured triangles. A texture that goes away mid-frame keeps its GL name until the
// frame ran.
class GlTextureCache {
 public:
  GlTextureCache() = default;
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  void CreateWhite();
  GLuint White() const { return _white; }
  // The texture's GL name; owner is the back end recorded on the texture. Its pixels and
  // filter are brought up to date by UploadPending, so a texture recorded but covered
  // before the frame runs is neither painted nor uploaded.
  GLuint Name(const Texture& texture, Graphics* owner);
  // Brings up to date the textures named since the last call that `drawn` (sorted GL
  // names) holds; dirty is set when anything a drawn frame shows changed.
  void UploadPending(const std::vector<GLuint>& drawn, bool& dirty);
  // The texture goes away: its GL name is deleted once nothing recorded uses it.
  void Forget(Texture& texture);
  void DeleteForgotten();
  // Every texture is let go (to upload again to whichever back end draws it next).
  void ReleaseAll();

 private:
  struct Handle;
  std::unordered_set<const Texture*> _uploaded;
  std::vector<const Texture*> _pending;
  std::vector<GLuint> _forgotten;
  std::vector<std::uint8_t> _bytes;
  GLuint _white = 0;
};

}  // namespace ow
