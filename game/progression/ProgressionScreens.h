#pragma once

namespace ow {
class Transform;
}

namespace ow::game {

class DigLevelController;
class GameContext;
class LevelCompletedScreen;
class GiftBoxPicker;
class SceneFaderUI;
class ScriptableEvent;

// Builds the screens that close a level and open gift boxes, under a canvas. Object
// names are stable, for scripts:
// - results: LevelCompletedScreen, WinPanel, LosePanel, WinTitle, LoseTitle, CoinsEarned,
//   LevelProgress, ReviveOffer, ReviveButton, ReviveNoVideo, ContinueButton, CoinCounter;
// - gift box picker: GiftBoxPicker (inactive until the lobby opens it), PickerIcon,
//   PickerPointer, PickerGood, PickerPerfect, StopButton.
class ProgressionScreens {
 public:
  // The event a picker raises with the chosen pickaxe id when none is given.
  static constexpr const char* GIFT_BOX_OPEN_EVENT = "gift_box_open";

  static LevelCompletedScreen* BuildLevelCompleted(Transform& canvas, GameContext& context, DigLevelController* level,
                                                   SceneFaderUI* fader);
  // `claimEvent` null: ScriptableEvents::Get(GIFT_BOX_OPEN_EVENT).
  static GiftBoxPicker* BuildGiftBoxPicker(Transform& canvas, GameContext& context, ScriptableEvent* claimEvent);
};

}  // namespace ow::game
