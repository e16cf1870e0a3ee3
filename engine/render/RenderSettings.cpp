/*
 * Reads and changes the scene light held by the running engine's registry. The getters take a copy
 * through Light, while the setters write through Live, which is null when no engine exists.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/RenderRegistry.h"

namespace ow {
namespace {

SceneLight* Live() { return Engine::Exists() ? &RenderRegistry::Get().Light() : nullptr; }

}  // namespace

SceneLight SceneLight::Default() {
  return {Vector3(0.45f, -0.75f, 0.5f).Normalized(), {0.78f, 0.76f, 0.72f, 1.0f}, {0.42f, 0.44f, 0.5f, 1.0f}};
}

Color SceneLight::Lighting(Vector3 normal) const {
  // A surface turned away gets d = 0, so ambient alone. One squarely facing the default light gets
  // d = 1 and red 0.42 + 0.78 = 1.20; sums above 1 are not clamped here.
  float d = std::max(0.0f, -Vector3::Dot(normal, direction));
  return {ambient.r + light.r * d, ambient.g + light.g * d, ambient.b + light.b * d, 1.0f};
}

SceneLight RenderSettings::Light() {
  SceneLight* live = Live();
  return live ? *live : SceneLight::Default();
}

Vector3 RenderSettings::LightDirection() { return Light().direction; }

void RenderSettings::SetLightDirection(Vector3 direction) {
  if (SceneLight* live = Live()) {
    Vector3 n = direction.Normalized();
    // A direction that normalises to no length becomes the default, since Lighting relies on a
    // unit vector.
    live->direction = n.SqrMagnitude() > 0 ? n : SceneLight::Default().direction;
  }
}

Color RenderSettings::LightColor() { return Light().light; }

void RenderSettings::SetLightColor(Color c) {
  if (SceneLight* live = Live()) live->light = c;
}

Color RenderSettings::AmbientColor() { return Light().ambient; }

void RenderSettings::SetAmbientColor(Color c) {
  if (SceneLight* live = Live()) live->ambient = c;
}

void RenderSettings::Reset() {
  if (SceneLight* live = Live()) *live = SceneLight::Default();
}

Color RenderSettings::Lighting(Vector3 normal) { return Light().Lighting(normal); }

}  // namespace ow
