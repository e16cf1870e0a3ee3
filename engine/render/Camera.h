#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ow {

// Looks at the world from its object's position along the object's forward axis (+z),
// with the object's up as up. Screen points are pixels with the origin at the bottom
// left and y up; viewport points run 0..1 over the same area; the z of both is the
// distance in front of the camera along its forward axis (negative behind it).
class Camera : public Component {
 public:
  enum class ClearFlags { SolidColor, Nothing };

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view height in world units
  Color backgroundColor = Color(0.19f, 0.30f, 0.47f, 1.0f);
  ClearFlags clearFlags = ClearFlags::SolidColor;
  float depth = 0;                          // cameras draw in ascending depth
  std::uint32_t cullingMask = 0xFFFFFFFFu;  // layers it draws, bit per layer
  bool isMain = true;                       // a candidate for Camera::Main()
  // Moves the centre of the view across the output, in viewports (x right, y up): 0.05
  // puts what the camera looks straight at 5% of the height above the middle.
  Vector2 lensShift{0, 0};

  // The first enabled camera marked isMain, in the order they were enabled; else null.
  static Camera* Main();
  // Every enabled camera, in ascending depth (ties in the order they were enabled).
  static std::vector<Camera*> AllCameras();

  // The drawing surface's size unless set here; 0 returns to following the surface.
  void SetPixelSize(int width, int height);
  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;

  Vector3 WorldToCameraPoint(Vector3 world) const;  // x right, y up, z forward
  Vector3 CameraToWorldPoint(Vector3 view) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  // From the near plane through the point, in world space; z of the point is ignored.
  Ray ScreenPointToRay(Vector3 screen) const;
  Ray ViewportPointToRay(Vector3 viewport) const;

  // Camera space to viewport; the drawing code projects through here.
  Vector3 CameraToViewportPoint(Vector3 view) const;
  // WorldToScreenPoint for many points in one frame: the camera's pose, lens and pixel
  // size are read once, the same arithmetic follows per point.
  struct ScreenProjector {
    Vector3 position;
    Quaternion inverseRotation;
    bool orthographic = false;
    float tanHalf = 0, orthographicSize = 0, aspect = 1, pixelWidth = 0, pixelHeight = 0;
    Vector2 lensShift;
    Vector3 operator()(Vector3 world) const;
  };
  ScreenProjector ScreenProjection() const;
  // World units per screen pixel at a distance in front of the camera.
  float WorldUnitsPerPixel(float distance) const;

  void OnEnable() override;
  void OnDisable() override;
  ~Camera() override;

 private:
  void Unregister();
  int _pixelWidth = 0, _pixelHeight = 0;
  std::uint64_t _enableOrder = 0;
  bool _registered = false;
};

}  // namespace ow
