#pragma once

#include "engine/core/Math.h"

namespace ow {

// One directional light and an ambient term, used by lit materials:
// colour × (ambient + light × max(0, n · −direction)).
struct SceneLight {
  static SceneLight Default();  // light from the upper left front, soft ambient

  Vector3 direction;  // the way the light travels, unit length
  Color light;
  Color ambient;

  // The light reaching a surface with this unit normal.
  Color Lighting(Vector3 normal) const;
};

// The running engine's scene light. Without an engine the getters read the defaults and
// the setters change nothing.
class RenderSettings {
 public:
  static Vector3 LightDirection();
  static void SetLightDirection(Vector3 direction);
  static Color LightColor();
  static void SetLightColor(Color c);
  static Color AmbientColor();
  static void SetAmbientColor(Color c);
  // Back to the defaults.
  static void Reset();
  // The whole light, for code that lights many surfaces at once.
  static SceneLight Light();

  // The light reaching a surface with this unit normal.
  static Color Lighting(Vector3 normal);
};

}  // namespace ow
