/*
 * Checks how the engine's Camera turns world points into screen and viewport points, and how it
 * turns those back into points and rays. Cameras are built in an empty scene with a fixed pixel
 * size, so the expected coordinates can be worked out by hand. Several tests go out through one
 * conversion and back through another, so a wrong sign or scale in either shows up as a mismatch.
 * The last test covers which camera counts as the main one as cameras are enabled, disabled and
 * destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "tests/support/EngineTest.h"

namespace ow {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Takes away from the offset its part along the ray and measures what is left, which is right only
// for a unit direction. It measures to the endless line, so a point behind the origin also gives a
// small distance; callers that care check the sign of the dot product themselves.
float DistanceToRay(const Ray& ray, Vector3 p) {
  Vector3 d = p - ray.origin;
  return (d - ray.direction * Vector3::Dot(d, ray.direction)).Magnitude();
}

class CameraTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
  }
  // The pixel size sets the aspect ratio, and with it how wide the view is for a given field of
  // view or orthographic size.
  Camera* MakeCamera(Vector3 position, Vector3 euler, int width = 720, int height = 1280) {
    GameObject* o = GameObject::Create("Camera");
    o->GetTransform().SetPosition(position);
    o->GetTransform().SetEulerAngles(euler);
    auto* cam = o->AddComponent<Camera>();
    cam->SetPixelSize(width, height);
    return cam;
  }
};

TEST_F(CameraTest, PerspectiveScreenPointAndRayAgree) {
  Camera* cam = MakeCamera({1, 2, -8}, {12, -20, 5});
  cam->fieldOfView = 55;
  const Vector3 points[] = {{0, 0, 0}, {2.5f, -1, 3}, {-4, 6, 10}, {1, 2, -6}};
  for (Vector3 p : points) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y << "," << p.z);
    Vector3 screen = cam->WorldToScreenPoint(p);
    EXPECT_GT(screen.z, 0);
    Ray ray = cam->ScreenPointToRay(screen);
    EXPECT_NEAR(ray.direction.Magnitude(), 1.0f, 1e-4f);
    EXPECT_LT(DistanceToRay(ray, p), 1e-3f);
    EXPECT_GT(Vector3::Dot(p - ray.origin, ray.direction), 0) << "the point lies ahead of the ray";
    // The way back needs the z that WorldToScreenPoint returned: x and y alone fix only a ray, and
    // z picks the point on it.
    ExpectNear(cam->ScreenToWorldPoint(screen), p);
  }
}

TEST_F(CameraTest, ScreenOriginIsBottomLeftWithYUp) {
  // 90 degrees of view with a square output: at distance d the view spans ±d.
  Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0}, 100, 100);
  cam->fieldOfView = 90;
  ExpectNear(cam->WorldToViewportPoint({0, 0, 4}), {0.5f, 0.5f, 4});
  ExpectNear(cam->WorldToViewportPoint({-4, -4, 4}), {0, 0, 4});
  ExpectNear(cam->WorldToViewportPoint({4, 4, 4}), {1, 1, 4});
  ExpectNear(cam->WorldToScreenPoint({4, 4, 4}), {100, 100, 4});
  // At distance 4 the view spans ±4, so x = -2 is a quarter of the way across (pixel 25) and y = 2
  // three quarters of the way up (pixel 75).
  ExpectNear(cam->WorldToScreenPoint({-2, 2, 4}), {25, 75, 4});
  EXPECT_LT(cam->WorldToViewportPoint({0, 0, -3}).z, 0) << "behind the camera";
}

TEST_F(CameraTest, ViewportCornersRoundTripOnARotatedCamera) {
  Camera* cam = MakeCamera({3, -1, 2}, {30, 45, 0}, 720, 1280);
  const Vector3 corners[] = {{0, 0, 5}, {1, 0, 5}, {0, 1, 5}, {1, 1, 5}, {0.5f, 0.5f, 0.3f}};
  for (Vector3 v : corners) {
    Vector3 world = cam->ViewportToWorldPoint(v);
    ExpectNear(cam->WorldToViewportPoint(world), v);
    EXPECT_NEAR(cam->WorldToCameraPoint(world).z, v.z, 1e-3f) << "z is the distance along forward";
  }
  // Portrait: the top corners are farther apart vertically than horizontally.
  Vector3 bl = cam->ViewportToWorldPoint({0, 0, 5}), br = cam->ViewportToWorldPoint({1, 0, 5});
  Vector3 tl = cam->ViewportToWorldPoint({0, 1, 5});
  EXPECT_NEAR(Vector3::Distance(bl, tl) / Vector3::Distance(bl, br), 1280.0f / 720.0f, 1e-3f);
}

TEST_F(CameraTest, OrthographicIgnoresDistance) {
  Camera* cam = MakeCamera({0, 0, -10}, {0, 0, 0}, 200, 100);
  cam->orthographic = true;
  cam->orthographicSize = 5;
  // Size 5 is half the height, and 200 × 100 pixels make the half width 10, so (10, 5) is the top
  // right corner. The z of 13 is still measured from the camera at -10.
  ExpectNear(cam->WorldToViewportPoint({10, 5, 3}), {1, 1, 13});
  ExpectNear(cam->WorldToViewportPoint({-10, -5, 50}), {0, 0, 60});
  ExpectNear(cam->ViewportToWorldPoint({0.75f, 0.5f, 10}), {5, 0, 0});
  // Pixel 150 of 200 is halfway from the centre to the right edge, so x = 5; pixel 25 of 100 is
  // halfway down from the centre, so y = -2.5. Orthographic rays are parallel, so the pixel moves
  // the origin, which lies on the near plane, and not the direction.
  Ray ray = cam->ScreenPointToRay({150, 25, 0});
  ExpectNear(ray.direction, {0, 0, 1});
  ExpectNear(ray.origin, {5, -2.5f, -10 + cam->nearClipPlane});
  // 100 pixels cover the full height of 10 units, twice the orthographic size.
  EXPECT_NEAR(cam->WorldUnitsPerPixel(1) * 100, 10, 1e-4f);
}

// A shifted view (framed on a phone's safe area) moves what the camera looks at across
// the output; points, rays and the drawing projection all agree on where.
TEST_F(CameraTest, LensShiftMovesTheViewAndEveryPathAgrees) {
  for (bool orthographic : {false, true}) {
    SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0}, 100, 100);
    cam->orthographic = orthographic;
    cam->orthographicSize = 4;
    cam->fieldOfView = 90;
    cam->lensShift = {0.1f, -0.05f};
    // Size 4 and a 90 degree view both span ±4 at depth 4, so one set of numbers serves both
    // projections. The shift is in viewport fractions: the centre moves from 0.5 to 0.6 across and
    // to 0.45 up.
    ExpectNear(cam->WorldToViewportPoint({0, 0, 4}), {0.6f, 0.45f, 4});
    ExpectNear(cam->WorldToViewportPoint({4, 4, 4}), {1.1f, 0.95f, 4});
    const Vector3 points[] = {{0, 0, 4}, {1.5f, -2, 6}, {-3, 2.5f, 9}};
    for (Vector3 p : points) {
      Vector3 viewport = cam->WorldToViewportPoint(p);
      ExpectNear(cam->ViewportToWorldPoint(viewport), p);
      EXPECT_LT(DistanceToRay(cam->ViewportPointToRay(viewport), p), 1e-3f);
      // The camera sits unrotated at the origin, so the world point can go straight to the
      // projection. Dividing by w and mapping -1..1 to 0..1 gives viewport coordinates.
      Vector4 clip = RenderView::Projection(*cam).Multiply({p.x, p.y, p.z, 1});
      EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, viewport.x, 1e-4f);
      EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, viewport.y, 1e-4f);
    }
  }
}

TEST_F(CameraTest, MainIsTheFirstEnabledMainCamera) {
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* ui = MakeCamera({}, {});
  ui->isMain = false;
  Camera* first = MakeCamera({}, {});
  Camera* second = MakeCamera({}, {});
  // The lower depth puts this camera first in AllCameras but does not make it the main one; Main
  // goes by the order of enabling.
  second->depth = -1;
  EXPECT_EQ(Camera::Main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), second);
  first->SetEnabled(true);
  EXPECT_EQ(Camera::Main(), second) << "re-enabling puts it last";
  auto all = Camera::AllCameras();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0], second) << "ascending depth";
  DestroyImmediate(&second->GetGameObject());
  EXPECT_EQ(Camera::Main(), first);
}

}  // namespace
}  // namespace ow
