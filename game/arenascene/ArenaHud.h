#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ow {
class GameObject;
class RectTransform;
class Text;
}  // namespace ow

namespace ow::game {

class ArenaMatch;

// The arena's interface: the time left, the leaderboard (rank, name, points, level),
// each agent's level over its head with a crown on the leader, the bank message, and
// the end screen once the match is over.
class ArenaHud : public Component {
 public:
  static constexpr int ROWS = 6;

  ArenaMatch* match = nullptr;
  Text* timeLabel = nullptr;
  // A leaderboard row's columns, each a label of its own so that no language reorders them.
  struct Row {
    Text* place = nullptr;
    Text* name = nullptr;
    Text* points = nullptr;
    Text* level = nullptr;
  };
  std::array<Row, ROWS> rows{};
  std::vector<RectTransform*> heads;  // one per agent, in the match's order
  std::vector<Text*> headLabels;
  RectTransform* crown = nullptr;
  Text* bankLabel = nullptr;
  GameObject* joystickArea = nullptr;
  GameObject* endScreen = nullptr;
  Text* endRank = nullptr;
  Text* endPoints = nullptr;
  Text* endCoins = nullptr;

  void LateUpdate(float dt) override;

 private:
  void ShowEnd();
  void PlaceHeads();

  bool _endShown = false;
};

}  // namespace ow::game
