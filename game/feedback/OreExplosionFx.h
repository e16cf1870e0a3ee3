#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ow {
class Material;
class ParticleSystem;
}  // namespace ow

namespace ow::game {

// The burst of a destroyed ore block: chunks in the block's colour flying out and falling,
// and a puff of light dust. TakeMaterial tints the chunks with the block's main colour.
class OreExplosionFx final : public Component {
 public:
  ParticleSystem* chunks = nullptr;
  ParticleSystem* dust = nullptr;

  void TakeMaterial(const Material& blockMaterial);
  void SetColor(Color color);
};

}  // namespace ow::game
