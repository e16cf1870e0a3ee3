#pragma once

#include "engine/core/Math.h"

namespace ow {

// The scene's one directional light and its ambient term, used by lit materials:
// colour × (ambient + light × max(0, n · −direction)).
class RenderSettings {
 public:
  static Vector3 LightDirection();  // the way the light travels, unit length
  static void SetLightDirection(Vector3 direction);
  static Color LightColor();
  static void SetLightColor(Color c);
  static Color AmbientColor();
  static void SetAmbientColor(Color c);
  // Back to the defaults: light from the upper left front, soft ambient.
  static void Reset();

  // The light reaching a surface with this unit normal.
  static Color Lighting(Vector3 normal);
};

}  // namespace ow
