#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ow {
class GameObject;
class Transform;
}  // namespace ow

namespace ow::game {

class CoinsEffect;
class Localize;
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
  static constexpr const char* BUY_HINT = "tutorial_buy";
  static constexpr const char* MERGE_HINT = "lobby_merge_hint";
  static constexpr const char* EQUIP_HINT = "tutorial_equip";
  static constexpr const char* START_HINT = "tutorial_start";
  // A child of a button with this name is where the tapping hand presses (else its middle).
  static constexpr const char* TAP_POINT = "TapPoint";

  PlayerData* playerData = nullptr;  // handed over by the lobby's builder
  MergeController* mergeController = nullptr;
  const PickaxesDB* db = nullptr;  // handed over by the lobby's builder
  Transform* buyWeaponButton = nullptr;
  Transform* startGameButton = nullptr;
  Transform* blackBack = nullptr;
  TutorialPointerClicker* tapFinger = nullptr;
  TutorialPointer* tutorialPointer = nullptr;
  // Optional: a line saying what the hand shows, on a panel shown with the hint.
  GameObject* hintPanel = nullptr;
  Localize* hintLabel = nullptr;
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
  void TapHint(Transform* target, const char* hintKey);
  void DragHint(Vector3 from, Vector3 to, const char* hintKey);
  void ShowHintText(const char* key);

  bool _secondPartIsOver = false;
};

}  // namespace ow::game
