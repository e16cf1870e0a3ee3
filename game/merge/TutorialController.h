#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ow {
class Transform;
}

namespace ow::game {

class CoinsEffect;
class MergeController;
class PickaxesDB;
class PlayerData;
class PlayerDataUI;
class TutorialPointer;
class TutorialPointerClicker;

// The first level's tutorial in the lobby. On the first visit (attempt 0) it points the
// player through buying, merging, equipping and starting; after a lost first attempt
// (attempt 1) it points at merges on the wheel and from the board, and at buying while
// the player is weak. Tap hints darken everything below the pointed-at button.
class TutorialController final : public Component {
 public:
  static constexpr int BUG_COINS = 100;
  static constexpr int WEAK_POWER = 3;
  static constexpr const char* BUG_COINS_SOURCE = "tutorial_bug";
  static constexpr int FLOWN_COINS = 10;

  PlayerData* playerData = nullptr;  // null: the shared profile
  MergeController* mergeController = nullptr;
  PickaxesDB* db = nullptr;  // null: the shared catalogue
  Transform* buyWeaponButton = nullptr;
  Transform* startGameButton = nullptr;
  Transform* blackBack = nullptr;
  TutorialPointerClicker* tapFinger = nullptr;
  TutorialPointer* tutorialPointer = nullptr;
  // Optional: the granted coins fly from the buy button to the counter.
  Ref<CoinsEffect> coinsEffect;
  Ref<PlayerDataUI> coinCounter;

  bool IsTutorialTime() const;
  int CalculatePlayerPower() const;
  void OnLobbyShow();
  void NextStep();
  void NextStepFirstPart();
  void NextStepSecondPart();
  void ShowBlackBack(Transform& target);
  bool SecondPartIsOver() const { return _secondPartIsOver; }

 private:
  PlayerData& Profile() const;
  void TapHint(Transform* target);
  void DragHint(Vector3 from, Vector3 to);

  bool _secondPartIsOver = false;
};

}  // namespace ow::game
