#pragma once

namespace ow {
class Scene;
}

namespace ow::app {

// A scene that shows the engine works end to end: a sky, a lit spinning cube with
// sparkles, and a line of text with a button.
class SmokeScene {
 public:
  static constexpr const char* NAME = "smoke";
  static void Register();
  static void Build(Scene& scene);
};

}  // namespace ow::app
