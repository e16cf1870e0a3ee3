#pragma once

#include <string>

#include "engine/core/Math.h"

namespace ow {
class RectTransform;
class Scene;
class Text;
class Transform;
}  // namespace ow

namespace ow::app {

// What the smoke and fx scenes are built from: a camera over a sky and a disc of earthy
// ground, and the rects and labels of their interfaces.
class ShowcaseKit {
 public:
  struct Stage {
    Vector3 camera;         // where the camera stands, facing +z
    float cameraPitch = 0;  // degrees it looks down
    Vector3 ground;         // the disc's centre
    float groundRadius = 3;
  };

  // Resets the render settings, then builds the camera, the sky and the ground.
  static void BuildStage(Scene& scene, const Stage& stage);
  // A rect of `size` placed from `anchor` of its parent.
  static RectTransform* Panel(const char* name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size);
  // A centred line of text on `rect`, unwrapped.
  static Text* Label(RectTransform* rect, std::string text, float size, Color color);
};

}  // namespace ow::app
