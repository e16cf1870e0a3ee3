#pragma once

#include <vector>

namespace ow::game {

// A curve through keyframes, evaluated with cubic Hermite segments. Outside the first
// and last key the curve holds the end values; an empty curve reads 0.
class AnimationCurve {
 public:
  struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key
  };
  enum class Tangents { Linear, Smooth };

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);
  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // An S-curve from (t0, v0) to (t1, v1), flat at both ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  // Inserts a key in time order (replacing one at the same time). Linear tangents point
  // straight at the neighbouring keys; smooth ones follow the slope between them, flat
  // at the ends. Tangents of every key are recomputed with the given rule.
  void AddKey(float time, float value, Tangents tangents = Tangents::Smooth);
  const std::vector<Keyframe>& Keys() const { return _keys; }

  float Evaluate(float t) const;
  float operator()(float t) const { return Evaluate(t); }

 private:
  void ComputeTangents(Tangents tangents);

  std::vector<Keyframe> _keys;
};

}  // namespace ow::game
