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

// What the smoke scene and the effects showcase share: a camera looking down at a disc
// of earthy ground under a blue-to-peach sky, and the rect and label helpers of their
// interfaces.
class ShowcaseStage {
 public:
  struct Layout {
    Vector3 cameraPosition;
    float cameraPitch;  // degrees down
    Vector3 groundPosition;
    float groundRadius;
  };

  // Resets the render settings and adds "Main Camera", "Sky" and "Ground".
  static void Build(Scene& scene, const Layout& layout);
  // A rect of `size`, its centre at `position` from the point `anchor` of `parent`.
  static RectTransform* Panel(const char* name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size);
  // A centred label on one line.
  static Text* Label(RectTransform* rect, std::string text, float size, Color color);
};

}  // namespace ow::app
