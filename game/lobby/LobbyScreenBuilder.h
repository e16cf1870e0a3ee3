#pragma once

namespace ow {
class GameObject;
class Transform;
}  // namespace ow

namespace ow::game {

class CoinsEffect;
class GameContext;
class LobbyUI;
class MergeController;
class TutorialController;

// Builds the lobby screen under a canvas, wired to the merge board: the top bar (coins,
// level, settings), the feature buttons down both sides, the buy and start buttons, the
// touch area for the board, the tutorial's backdrop and hands, the new-pickaxe dialog,
// the offline coins dialog, the coming-soon panel and the coin fly-out. Its object names
// are listed in the README.
class LobbyScreenBuilder {
 public:
  struct Parts {
    LobbyUI* lobby = nullptr;
    TutorialController* tutorial = nullptr;
    CoinsEffect* coins = nullptr;
    Transform* dialogs = nullptr;            // where dialogs over the lobby go (the gift box picker)
    GameObject* upgradesMark = nullptr;      // on the upgrades button, for the upgrades screen
    GameObject* skinsMark = nullptr;         // on the skins button, for the skins screen
    GameObject* dailyTasksButton = nullptr;  // for the daily tasks' mark
  };
  // `giftboxDialog` may be set on the result's lobby later.
  static Parts Build(Transform& canvas, GameContext& context, MergeController* board);
};

}  // namespace ow::game
