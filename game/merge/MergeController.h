#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics3d/Physics.h"
#include "engine/tween/Ease.h"
#include "game/board/MergeBoard.h"
#include "game/catalogue/PickaxeData.h"
#include "game/core/events/ManagedUpdateMono.h"
#include "game/core/events/ScriptableEvent.h"
#include "game/feedback/SoundEffectType.h"

namespace ow {
class GameObject;
class Transform;
}  // namespace ow

namespace ow::game {

class MergeArt;
class PickaxesDB;
class PlayerData;
class PlayerSkillsData;
class WeaponsPool;

// The merge board in the lobby: input and view over a MergeBoard (3 x 3 cells and the
// wheel's 8 slots, the index space of PlayerData::OwnedWeapons). The player drags
// pickaxes between places, drops one on an equal one to merge them into the next id and
// taps gift boxes to open them. The model holds the rules; every change is written into
// the profile's list and committed; the list is saved again when the board is disabled.
// Its builder hands it the profile, the catalogues and the art.
class MergeController final : public ManagedUpdateMono, public ScriptableEvent::IListener {
 public:
  enum class InputState { MouseDown = 0, MouseUp = 1, MousePress = 2, None = 3 };

  static constexpr int COLUMNS = MergeBoard::COLUMNS;
  static constexpr int ROWS = MergeBoard::ROWS;
  static const int FIELD_SIZE;
  static constexpr float CELL_SIZE = 1.6f;
  static constexpr float UNDER_CELL_SIZE = 0.625f;
  static constexpr int PLACE_COUNT = MergeBoard::PLACE_COUNT;
  static constexpr float WHEEL_ZONE_SQR = 13.0f;  // squared radius of the drop zone around the wheel
  static constexpr float RAY_LENGTH = 100.0f;
  static constexpr float SETTLE_SECONDS = 0.25f;
  static constexpr float EARLY_GIFT_SECONDS = 0.5f;
  static constexpr int EARLY_GIFT_LEVELS = 3;  // below this level a gift box opens by itself
  static constexpr int EARLY_GIFT_PICKAXE = 4;
  static constexpr const char* GROUND_LAYER = "Ground";

  PlayerData* playerData = nullptr;
  PlayerSkillsData* skillsData = nullptr;
  WeaponsPool* weaponsPool = nullptr;
  WeaponsPool* giftboxPool = nullptr;
  PickaxesDB* pickaxesDB = nullptr;
  std::array<Transform*, PLACE_COUNT> grid{};  // content goes under each one's first child
  Transform* playerT = nullptr;                // the wheel: centre of its drop zone
  Transform* currentObjContainer = nullptr;    // follows the pointer; the held pickaxe under its first child
  ScriptableEvent* onGridChange = nullptr;
  ScriptableEvent* onNewMaxWeapon = nullptr;
  Transform* cellHighlight = nullptr;
  Transform* invSlotHighlight = nullptr;
  ScriptableEvent* onGiftBoxClick = nullptr;
  ScriptableEvent* onGiftBoxOpen = nullptr;
  Transform* lobbyUI = nullptr;  // parent of the lucky-merge label
  MergeArt* art = nullptr;       // pickaxe models by id
  // Told of each merge, with the object that now shows the new pickaxe; unset: nothing.
  std::function<void(GameObject& merged, const PickaxeData& pickaxe)> onMerged;

  void OnAwake();
  void ManagedUpdate(float dT) override;
  void OnControlPointerDown() { _pointerDown = true; }
  void OnPlayerBoughtWeapon(int weaponId);
  void AddWeapon(int value, int cellIndex);
  void AddGiftBox();
  bool CanAddNumber() const;
  bool CanStartGame() const;
  bool CanMergeGrid();
  bool CanMergeInventory();
  bool CanMergeGridToInventory();
  bool HasWeaponInTheField();
  Vector3 GetMergePosI() const { return PlaceOf(_canMergeI); }
  Vector3 GetMergePosJ() const { return PlaceOf(_canMergeJ); }
  Vector3 GetDefaultPlayerSlot() const;
  void OnEvent(ScriptableEvent& e) override;
  void OpenGiftbox(int weaponId);

  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationFocus(bool focus) override;

  // For the lobby, the tutorial and scripts.
  int SourceCell() const { return _sourceCell; }
  int CurrentGiftBoxIndex() const { return _currentGiftBoxIndex; }
  int CurrentMaxNumber() const { return _board.HighestId(); }
  int CanMergeI() const { return _canMergeI; }
  int CanMergeJ() const { return _canMergeJ; }
  InputState CurrentInputState() const { return _currentInputState; }
  // What the board holds, as it stands.
  const MergeBoard& Board() const { return _board; }
  GameObject* ObjectAt(int index) const;
  Vector3 LeftBottom() const { return _leftBottom; }
  // The place a world point falls on: a board cell, the nearest wheel slot inside the
  // wheel's zone, or -1.
  int PlaceAt(Vector3 p) const;

 private:
  void LoadBoard();
  GameObject* Spawn(WeaponsPool& pool, int index);
  void ShowPickaxe(GameObject& obj, int id) const;
  void UpdateInputState();
  void HandlePointer(Vector2 pointer);
  void HandlePlace(int c);
  void ShowMarker(int c);
  void TapGiftBox(int c);
  void Drop(int c);
  void ReturnHeld();
  void PutHeldBackAtOnce();
  void PutInto(int c);
  void TryMerge(int c);
  int RandomFreeCell();
  bool Record(MergeBoard::Pair pair);
  void Settle(GameObject& obj, int c, Ease ease) const;
  void ContentChanged();
  void Sound(Vector3 at, SoundEffectType type) const;
  Vector3 PlaceOf(int index) const;

  std::array<GameObject*, PLACE_COUNT> _placeObjects{};
  int _sourceCell = -1;
  GameObject* _highlightObj = nullptr;
  GameObject* _invSlotHighlightObj = nullptr;
  MergeBoard _board;
  int _currentGiftBoxIndex = -1;
  InputState _currentInputState = InputState::None;
  bool _pointerDown = false;
  int _canMergeI = -1;
  int _canMergeJ = -1;
  std::vector<int> _randomIndexes;
  std::array<RaycastHit, 8> _hits{};
  Vector3 _leftBottom{-2.5f, -2.5f, 0};
  std::uint32_t _groundLayerMask = 0;
};

}  // namespace ow::game
