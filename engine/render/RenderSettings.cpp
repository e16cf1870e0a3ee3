#include "engine/render/RenderSettings.h"

#include <algorithm>

namespace ow {
namespace {

const Vector3 DEFAULT_DIRECTION = Vector3(0.45f, -0.75f, 0.5f).Normalized();
constexpr Color DEFAULT_LIGHT{0.78f, 0.76f, 0.72f, 1.0f};
constexpr Color DEFAULT_AMBIENT{0.42f, 0.44f, 0.5f, 1.0f};

Vector3 g_direction = DEFAULT_DIRECTION;
Color g_light = DEFAULT_LIGHT;
Color g_ambient = DEFAULT_AMBIENT;

}  // namespace

Vector3 RenderSettings::LightDirection() { return g_direction; }

void RenderSettings::SetLightDirection(Vector3 direction) {
  Vector3 n = direction.Normalized();
  g_direction = n.SqrMagnitude() > 0 ? n : DEFAULT_DIRECTION;
}

Color RenderSettings::LightColor() { return g_light; }
void RenderSettings::SetLightColor(Color c) { g_light = c; }
Color RenderSettings::AmbientColor() { return g_ambient; }
void RenderSettings::SetAmbientColor(Color c) { g_ambient = c; }

void RenderSettings::Reset() {
  g_direction = DEFAULT_DIRECTION;
  g_light = DEFAULT_LIGHT;
  g_ambient = DEFAULT_AMBIENT;
}

Color RenderSettings::Lighting(Vector3 normal) {
  float d = std::max(0.0f, -Vector3::Dot(normal, g_direction));
  return {g_ambient.r + g_light.r * d, g_ambient.g + g_light.g * d, g_ambient.b + g_light.b * d, 1.0f};
}

}  // namespace ow
