#pragma once

#include <deque>

#include "engine/render/Renderer.h"

namespace ow {

// A ribbon through the recent positions of its object, facing the camera. A point is
// kept `time` seconds; width and colour run from start (at the object) to end (the
// oldest point). Colour = the ribbon colour × "_MainColor"; never lit.
class TrailRenderer : public Renderer {
 public:
  float time = 0.5f;
  float startWidth = 0.2f, endWidth = 0.0f;
  Color startColor = Color::White();
  Color endColor = Color::White().WithAlpha(0.0f);
  float minVertexDistance = 0.05f;
  bool emitting = true;

  void Clear();
  int PositionCount() const { return static_cast<int>(_points.size()); }
  Vector3 GetPosition(int index) const { return _points[static_cast<size_t>(index)].position; }

  void OnEnable() override;
  void LateUpdate(float dt) override;
  void Collect(RenderView& view) override;

 private:
  struct Point {
    Vector3 position;
    float birth;
  };
  std::deque<Point> _points;  // oldest first
  float _clock = 0;
};

}  // namespace ow
