#pragma once

namespace ow {
class GameObject;
class Transform;
}  // namespace ow

namespace ow::game {

class CoinsEffect;
class GameContext;
class OfflineCoinsButton;
class OfflineCoinsDialog;

// Builds the offline coins dialog (closed) and puts the pot on a lobby button. Object
// names: `OfflineCoinsDialog`, its pot `OfflineCoinsValue`, the rate `OfflineCoinsRate`,
// `OfflineCoinsCollect`, `OfflineCoinsDouble` (after a video), `OfflineCoinsClose` and
// its balance `OfflineCoinsCounter`; on the button, `OfflineCoinsPot`.
class OfflineCoinsBuilder {
 public:
  // Under `parent`, whose rect should fill the screen; coins fly through `coins`, which
  // may be set on the result later.
  static OfflineCoinsDialog* BuildDialog(Transform& parent, GameContext& context, CoinsEffect* coins);
  // `button` opens the dialog through the result's OnButtonClick, which its owner calls.
  static OfflineCoinsButton* DressButton(GameObject& button, GameContext& context, OfflineCoinsDialog* dialog);
};

}  // namespace ow::game
