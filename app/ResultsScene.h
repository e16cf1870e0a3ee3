#pragma once

namespace ow {
class Scene;
}

namespace ow::app {

// A showcase of the screens that close a level: the results after a win, then after a
// loss with the revive offer, then the gift box picker, which opens again a moment after
// each claim. It books a won level into the profile of the data folder, so run it over a
// fresh one (--data-dir).
class ResultsScene {
 public:
  static constexpr const char* NAME = "results";
  static constexpr float LOSS_AT = 3;
  static constexpr float PICKER_AT = 6;
  static constexpr float PICKER_REOPEN = 1.5f;
  static void Register();
  static void Build(Scene& scene);
};

}  // namespace ow::app
