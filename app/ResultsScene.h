#pragma once

namespace ow {
class Scene;
}

namespace ow::app {

// A showcase of the screens that close a level: the results after a win, then the gift
// box picker (open again a moment after each claim), then the results after a loss with
// the revive offer. A revive brings the digger back for a moment before the level is lost
// again, this time without the offer; continue reloads the showcase. It books a won
// level into the profile of the data folder, so run it over a fresh one (--data-dir).
class ResultsScene {
 public:
  static constexpr const char* NAME = "results";
  static constexpr float PICKER_AT = 3;
  static constexpr float LOSS_AT = 8;
  static constexpr float PICKER_REOPEN = 1.5f;
  static constexpr float REVIVED_FOR = 1;
  static void Register();
  static void Build(Scene& scene);
};

}  // namespace ow::app
