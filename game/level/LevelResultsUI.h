#pragma once

#include "engine/core/Object.h"
#include "game/ui/SingleScreen.h"

namespace ow {
class Text;
}

namespace ow::game {

class DigLevelController;
class SceneFaderUI;

// A small results screen until the lobby's own arrives: says whether the level was won,
// lost or left and how many coins it paid, reports the result once, records a win,
// saves, and its continue button fades out and reloads the main scene.
class LevelResultsUI final : public SingleScreen {
 public:
  DigLevelController* gameController = nullptr;
  Ref<SceneFaderUI> fader;
  Ref<Text> titleLabel;
  Ref<Text> coinsLabel;

  ScreenType GetScreenType() const override { return ScreenType::LevelCompleted; }
  void Show() override;
  bool OnBackKey() override { return true; }  // the level is booked: only continue goes on
  void OnContinueClick();
  int CoinsEarned() const { return _coinsEarned; }

 private:
  bool _reported = false;
  bool _continued = false;
  int _coinsEarned = 0;
};

}  // namespace ow::game
