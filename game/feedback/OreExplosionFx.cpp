#include "game/feedback/OreExplosionFx.h"

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

namespace ow::game {

void OreExplosionFx::TakeMaterial(const Material& blockMaterial) { SetColor(blockMaterial.MainColor()); }

void OreExplosionFx::SetColor(Color color) {
  if (chunks) chunks->GetMaterial().SetMainColor(color);
  // The dust takes a pale wash of the colour, so a red block puffs pink, not grey.
  if (dust) dust->GetMaterial().SetMainColor(Color::Lerp(color, Color::White(), 0.6f).WithAlpha(1));
}

}  // namespace ow::game
