#pragma once

#include <memory>

namespace ow {
class Texture;
}

namespace ow::game {

enum class LobbyIcon { Settings, Skins, Shop, Upgrades, OfflineCoins, FortuneWheel, DailyTasks, Gift };

// The pictures on the lobby's round feature buttons, drawn in code on transparent: a
// gear, a paint palette, a coin stack, an arrow up, a clock with a coin, a fortune
// wheel, a checklist and a gift box.
class LobbyIconArt {
 public:
  static constexpr int SIZE = 96;
  static std::shared_ptr<Texture> Make(LobbyIcon icon, int size = SIZE);
};

}  // namespace ow::game
