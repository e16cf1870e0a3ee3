#pragma once

#include <functional>

namespace ow {
class Scene;
class Transform;
}  // namespace ow

namespace ow::game {

class DigLevelController;
class GameContext;
class DigLevelHud;
class LevelResultsUI;
class SceneFaderUI;

// Builds the digging level into the main scene: the world (camera rig, sky, ground,
// blocks, the armed wheel, the block killer, effects and the controller) and its
// screens (the gameplay HUD and the stand-in results). The lobby is built beside it by
// whoever owns the main scene and only needs the controller's screens in its list.
class LevelSceneBuilder {
 public:
  static constexpr float WHEEL_CLEARANCE = 2.6f;  // from the top row's centre to the hub
  static constexpr float WALL_GAP = 0.3f;         // free room between the blocks and a wall
  static constexpr float HEADROOM = 6;            // how far above the top row the wheel may go

  struct Options {
    std::function<bool()> isMobile;  // unset: a desktop
    // Off where the merge board puts the profile's pickaxes on the wheel's mounts.
    bool armFromProfile = true;
  };

  // Lays the level of CurrentWin out when the controller starts (the level file of a
  // LevelOverride in its place when one is set). The parts are handed what they read of
  // `context`: the profile, the catalogues, the input. Returns the controller.
  static DigLevelController* BuildWorld(Scene& scene, GameContext& context, const Options& options);
  // The gameplay screen under `canvas`, wired to the controller.
  static DigLevelHud* BuildHud(Transform& canvas, GameContext& context, DigLevelController& controller,
                               const Options& options);
  // The results screen under `canvas`; its continue button fades out through `fader`.
  static LevelResultsUI* BuildResults(Transform& canvas, DigLevelController& controller, SceneFaderUI* fader);
};

}  // namespace ow::game
