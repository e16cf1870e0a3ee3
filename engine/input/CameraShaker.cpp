#include "engine/input/CameraShaker.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace ow {
namespace {

std::uint32_t Hash(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

// Gradients in -1..1 on the integer lattice; the shaker's noise never touches the game's
// random generator, so shaking leaves the rest of a seeded run unchanged.
const std::array<float, 256>& Gradients() {
  static const std::array<float, 256> table = [] {
    std::array<float, 256> t{};
    for (std::uint32_t i = 0; i < t.size(); ++i)
      t[i] = static_cast<float>(Hash(i + 0x9e3779b9U) & 0xFFFFU) / 32767.5f - 1.0f;
    return t;
  }();
  return table;
}

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

float Envelope(float age, float fadeIn, float fadeOut) {
  if (fadeIn > 0.0f && age < fadeIn) return age / fadeIn;
  float out = age - std::max(fadeIn, 0.0f);
  if (fadeOut <= 0.0f) return out <= 0.0f ? 1.0f : 0.0f;
  return Mathf::Clamp01(1.0f - out / fadeOut);
}

}  // namespace

float CameraShaker::PerlinNoise(float x) {
  const auto& g = Gradients();
  float fl = std::floor(x);
  auto i = static_cast<std::int64_t>(fl);
  float f = x - fl;
  float a = g[static_cast<size_t>(i & 255)] * f;
  float b = g[static_cast<size_t>((i + 1) & 255)] * (f - 1.0f);
  // A 1D gradient noise peaks near ±0.5; doubling brings it to the -1..1 range.
  return Mathf::Clamp(2.0f * Mathf::LerpUnclamped(a, b, Fade(f)), -1.0f, 1.0f);
}

void CameraShaker::ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime) {
  Shake s{magnitude, roughness, fadeInTime, fadeOutTime, 0.0f, 0.0f, {}};
  // Far-apart noise offsets per axis and per shake, so axes and shakes do not move in step.
  auto offset = [this] { return static_cast<float>(Hash(++_seedCounter) % 1000000U) / 97.0f; };
  s.seed = {offset(), offset(), offset()};
  _shakes.push_back(s);
}

void CameraShaker::LateUpdate(float /*dt*/) {
  if (_shakes.empty() && !_applied) return;
  Transform& t = GetTransform();
  // The pose before the first shake is the rest pose; so is any pose someone else set
  // since our last write.
  bool movedByOthers =
      _applied && (!(t.LocalPosition() == _writtenPosition) || !(t.LocalRotation() == _writtenRotation));
  if (!_applied || movedByOthers) {
    _restPosition = t.LocalPosition();
    _restRotation = t.LocalRotation();
  }

  float dt = useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  Vector3 noiseSum;
  for (Shake& s : _shakes) {
    s.age += dt;
    s.tick += dt * s.roughness;
  }
  std::erase_if(_shakes, [](const Shake& s) { return s.age >= std::max(s.fadeIn, 0.0f) + std::max(s.fadeOut, 0.0f); });
  for (const Shake& s : _shakes) {
    float amount = s.magnitude * Envelope(s.age, s.fadeIn, s.fadeOut);
    noiseSum +=
        Vector3{PerlinNoise(s.tick + s.seed.x), PerlinNoise(s.tick + s.seed.y), PerlinNoise(s.tick + s.seed.z)} *
        amount;
  }

  if (_shakes.empty()) {
    Restore();
    return;
  }
  _positionOffset = Vector3::Scale(noiseSum, positionInfluence);
  _rotationOffset = Vector3::Scale(noiseSum, rotationInfluence);
  t.SetLocalPosition(_restPosition + _positionOffset);
  t.SetLocalRotation(_restRotation * Quaternion::Euler(_rotationOffset));
  // Read back what the transform stored (it normalises rotations) to spot moves by others.
  _writtenPosition = t.LocalPosition();
  _writtenRotation = t.LocalRotation();
  _applied = true;
}

void CameraShaker::Restore() {
  if (_applied) {
    GetTransform().SetLocalPosition(_restPosition);
    GetTransform().SetLocalRotation(_restRotation);
  }
  _applied = false;
  _positionOffset = {};
  _rotationOffset = {};
}

void CameraShaker::OnDisable() {
  _shakes.clear();
  Restore();
}

}  // namespace ow
