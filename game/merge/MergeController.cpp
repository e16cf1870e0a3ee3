/*
 * Runs the merge board: pointer input becomes a place index, and the content there is carried,
 * moved, merged or opened. ManagedUpdate settles the input state, HandlePointer casts a ray onto
 * the ground plane, PlaceAt finds the place, and HandlePlace or Drop acts on it. _board holds the
 * content and _placeObjects the matching scene objects, so the two must change together.
 * _sourceCell marks the raised pickaxe and _currentGiftBoxIndex the box being opened; a negative
 * value means none. Moves, merges and additions end in ContentChanged, which saves before it
 * notifies.
 */
#include "game/merge/MergeController.h"

#include <cassert>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics3d/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/catalogue/PlayerSkillsData.h"
#include "game/catalogue/SkillType.h"
#include "game/core/events/SingletonUpdater.h"
#include "game/core/profile/PlayerData.h"
#include "game/core/profile/SkillEffects.h"
#include "game/digging/WeaponVisual.h"
#include "game/feedback/FxManager.h"
#include "game/feedback/SoundManager.h"
#include "game/merge/GiftBoxFx.h"
#include "game/merge/MergeArt.h"
#include "game/merge/WeaponsPool.h"
#include "game/services/AnalyticsManager.h"

namespace ow::game {

const int MergeController::FIELD_SIZE = MergeBoard::CELL_COUNT;

namespace {
// Half a board and a cell: from the centre cell to the board's lower left corner.
constexpr float CORNER_OFFSET = 2.4f;
// Start value of the nearest-slot search. It is compared with squared distances, so it stands for
// 100 units.
constexpr float NO_DISTANCE = 10000.0f;

// Gives the content anchor of a place, or the place itself when it has no children; null stays
// null.
Transform* FirstChild(Transform* t) { return t && t->ChildCount() > 0 ? t->GetChild(0) : t; }
}  // namespace

GameObject* MergeController::ObjectAt(int index) const {
  return index >= 0 && index < PLACE_COUNT ? _placeObjects[static_cast<size_t>(index)] : nullptr;
}

// The zero vector is returned both for an index out of range and for a place without a transform,
// so callers cannot tell it from a real place at the origin.
Vector3 MergeController::PlaceOf(int index) const {
  if (index < 0 || index >= PLACE_COUNT || !grid[static_cast<size_t>(index)]) return Vector3::Zero();
  return grid[static_cast<size_t>(index)]->Position();
}

void MergeController::OnAwake() {
  assert(playerData && skillsData && pickaxesDB && art && "the board's builder wires the controller");
  // The profile keeps 17 entries; a list cut short by a bad save reads as empty places.
  if (playerData->OwnedWeapons.size() < PLACE_COUNT) playerData->OwnedWeapons.resize(PLACE_COUNT, 0);
  _board = MergeBoard(pickaxesDB->GetMaxId());
  if (grid[4]) {
    Vector3 centre = grid[4]->Position();
    // With the default centre (0, -2.6) the corner is (-2.4, -5.0), one and a half cells of 1.6 to
    // the left and below.
    _leftBottom = {centre.x - CORNER_OFFSET, centre.y - CORNER_OFFSET, 0};
  }
  _groundLayerMask = LayerMask::GetMask({GROUND_LAYER});
  _highlightObj = cellHighlight ? &cellHighlight->GetGameObject() : nullptr;
  _invSlotHighlightObj = invSlotHighlight ? &invSlotHighlight->GetGameObject() : nullptr;
  if (_highlightObj) _highlightObj->SetActive(false);
  if (_invSlotHighlightObj) _invSlotHighlightObj->SetActive(false);
  _randomIndexes.reserve(static_cast<size_t>(FIELD_SIZE));
  LoadBoard();
}

void MergeController::LoadBoard() {
  // When Load returns true the board's content is written back to the profile's list. The list
  // changes in memory here; ContentChanged and OnDisable are what call SaveOwnedNumbers.
  if (_board.Load(playerData->OwnedWeapons)) _board.SaveTo(playerData->OwnedWeapons);
  for (int i = 0; i < PLACE_COUNT; ++i) {
    _placeObjects[static_cast<size_t>(i)] = nullptr;
    if (!grid[static_cast<size_t>(i)]) continue;
    // The sign tells the kind of content: above zero is a pickaxe id, below zero a gift box, and
    // zero an empty place.
    int v = _board.At(i);
    if (v > 0 && weaponsPool) {
      GameObject* obj = Spawn(*weaponsPool, i);
      ShowPickaxe(*obj, v);
    } else if (v < 0 && giftboxPool) {
      GameObject* obj = Spawn(*giftboxPool, i);
      if (auto* fx = obj->GetComponentInChildren<GiftBoxFx>()) fx->ShowClosed();
    }
  }
  // Called for its side effect: it records the first mergeable pair of cells in _canMergeI and
  // _canMergeJ.
  CanMergeGrid();
}

GameObject* MergeController::Spawn(WeaponsPool& pool, int index) {
  GameObject* obj = pool.Pop();
  obj->SetActive(true);
  Transform& t = obj->GetTransform();
  // A pooled object may still have a settling tween, which would pull it away from the pose set
  // below.
  Tweens::Kill(&t);
  t.SetParent(FirstChild(grid[static_cast<size_t>(index)]), true);
  t.SetLocalPosition(Vector3::Zero());
  t.SetLocalRotation(Quaternion::Identity());
  t.SetLocalScale(Vector3::One());
  _placeObjects[static_cast<size_t>(index)] = obj;
  return obj;
}

void MergeController::ShowPickaxe(GameObject& obj, int id) const {
  PickaxeData data = pickaxesDB->Get(id);
  art->Dress(obj, data);
}

// Every change of content is committed at once: a pickaxe paid for, merged or moved
// survives the game being killed in the lobby, and the coins paid for it are never
// committed without it.
void MergeController::ContentChanged() {
  if (playerData) {
    _board.SaveTo(playerData->OwnedWeapons);
    playerData->SaveOwnedNumbers(true);
  }
  // Invoked after the save, so listeners that read the profile find the new content.
  if (onGridChange) onGridChange->Invoke();
}

void MergeController::OnEnable() {
  ManagedUpdateMono::OnEnable();
  if (onGiftBoxOpen) onGiftBoxOpen->Subscribe(this);
}

void MergeController::OnDisable() {
  ManagedUpdateMono::OnDisable();
  // The raised pickaxe goes home before the save. Lifting it did not change _board, so its place
  // in the profile is still right.
  PutHeldBackAtOnce();
  if (playerData) playerData->SaveOwnedNumbers(true);
  if (onGiftBoxOpen) onGiftBoxOpen->Unsubscribe(this);
}

void MergeController::OnApplicationFocus(bool focus) { AnalyticsManager::OnApplicationFocus(focus); }

void MergeController::UpdateInputState() {
  // A press counts when _pointerDown is already set. Otherwise it falls through to MousePress,
  // which raises nothing, so a press that did not start on the board leaves it alone. When press
  // and release share a frame, the press wins here.
  if (Input::GetMouseButtonDown(0) && _pointerDown) {
    _currentInputState = InputState::MouseDown;
  } else if (Input::GetMouseButtonUp(0)) {
    _pointerDown = false;
    _currentInputState = InputState::MouseUp;
  } else {
    _currentInputState = Input::GetMouseButton(0) ? InputState::MousePress : InputState::None;
  }
}

// With cells of 1.6 and the default centre, the point (0, -2.6) gives 2.4 / 1.6 = 1.5 both ways,
// so column 1, row 1, cell 4. The floor matters: a plain cast would round -0.3 to 0 and count a
// point left of the board as column 0.
int MergeController::PlaceAt(Vector3 p) const {
  int column = static_cast<int>(std::floor((p.x - _leftBottom.x) * UNDER_CELL_SIZE));
  int row = static_cast<int>(std::floor((p.y - _leftBottom.y) * UNDER_CELL_SIZE));
  if (int cell = MergeBoard::CellAt(column, row); cell >= 0) return cell;
  if (!playerT) return -1;
  Vector3 wheel = playerT->Position();
  float dx = p.x - wheel.x, dy = p.y - wheel.y;
  if (dx * dx + dy * dy > WHEEL_ZONE_SQR) return -1;
  // Inside the wheel's zone the nearest slot wins, so the finger need not touch a slot exactly.
  // The first slot is the answer if no slot is wired.
  int best = FIELD_SIZE;
  float bestDistance = NO_DISTANCE;
  for (int i = FIELD_SIZE; i < PLACE_COUNT; ++i) {
    if (!grid[static_cast<size_t>(i)]) continue;
    Vector3 slot = grid[static_cast<size_t>(i)]->Position();
    float sx = slot.x - p.x, sy = slot.y - p.y;
    float distance = sx * sx + sy * sy;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}

void MergeController::ManagedUpdate(float /*dT*/) {
  // Both markers are hidden at the start of the update and shown again by ShowMarker, so none
  // stays behind when the pointer leaves a place.
  if (_highlightObj) _highlightObj->SetActive(false);
  if (_invSlotHighlightObj) _invSlotHighlightObj->SetActive(false);
  UpdateInputState();
  Vector2 pointer = Input::MousePosition();
  // A press picks up what the finger went down on, though a fast finger has moved on by
  // the frame's end; from there the pickaxe follows it. A tap that starts and ends inside
  // one frame is a press and then its release: both are handled, so the tap never leaves
  // a pickaxe raised or the touch area's press set.
  if (_currentInputState == InputState::MouseDown) {
    Vector2 pressedAt = Input::MouseDownPosition(0);
    bool released = Input::GetMouseButtonUp(0);
    // Nothing moved and nothing was released, so one pass is enough. Otherwise the press is
    // handled where it began and the rest of the frame at the current position: down at x 100 and
    // now at x 140 means a pick-up at 100, then a carry to 140.
    if (pressedAt == pointer && !released) {
      HandlePointer(pointer);
      return;
    }
    HandlePointer(pressedAt);
    // UpdateInputState took the press branch this frame and did not reach the one that clears the
    // flag on release.
    if (released) _pointerDown = false;
    _currentInputState = released ? InputState::MouseUp : InputState::MousePress;
  }
  if (_currentInputState == InputState::None) {
    // A pickaxe is only ever held under a finger: with no finger down, and its release
    // never seen here (the board was not running), it goes home.
    Drop(-1);
    return;
  }
  HandlePointer(pointer);
}

void MergeController::HandlePointer(Vector2 pointer) {
  Camera* camera = Camera::Main();
  int hitCount = 0;
  if (camera) {
    Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y, 0});
    hitCount = Physics::Raycast(ray.origin, ray.direction, _hits, RAY_LENGTH, _groundLayerMask);
  }
  // Without a main camera the count stays 0 too, so a raised pickaxe goes home instead of hanging
  // at its last point.
  if (hitCount == 0) {
    Drop(-1);
    return;
  }
  Vector3 p = _hits[0].point;
  if (currentObjContainer) currentObjContainer->SetPosition(p);
  int place = PlaceAt(p);
  if (place >= 0) {
    HandlePlace(place);
  } else if (_currentInputState == InputState::MouseUp) {
    Drop(-1);
  }
}

void MergeController::ShowMarker(int c) {
  Transform* marker = c < FIELD_SIZE ? cellHighlight : invSlotHighlight;
  Transform* place = grid[static_cast<size_t>(c)];
  if (!marker || !place) return;
  marker->GetGameObject().SetActive(true);
  marker->SetPosition(place->Position());
  // The wheel's slots are turned, so the marker takes the rotation as well as the position.
  marker->SetRotation(place->Rotation());
}

void MergeController::HandlePlace(int c) {
  switch (_currentInputState) {
    case InputState::MouseDown: {
      ShowMarker(c);
      if (_board.IsGiftBox(c)) {
        TapGiftBox(c);
      } else if (GameObject* obj = _placeObjects[static_cast<size_t>(c)]; obj && _sourceCell < 0) {
        _sourceCell = c;
        Transform& t = obj->GetTransform();
        Tweens::Kill(&t);
        t.SetParent(FirstChild(currentObjContainer), true);
        t.SetLocalPosition(Vector3::Zero());
        t.SetLocalScale(Vector3::One());
        t.SetLocalRotation(Quaternion::Identity());
      }
      break;
    }
    case InputState::MouseUp:
      Drop(c);
      break;
    case InputState::MousePress:
      if (_sourceCell >= 0) ShowMarker(c);
      break;
    case InputState::None:
      break;
  }
}

// Does nothing when no pickaxe is held, so callers may use it freely. Letting go outside the
// places, on the source itself or on a gift box returns the pickaxe; an empty place takes it, and
// another pickaxe leads to a merge attempt.
void MergeController::Drop(int c) {
  if (_sourceCell < 0) return;
  if (c < 0 || c == _sourceCell || _board.IsGiftBox(c)) {
    ReturnHeld();
  } else if (_board.IsEmpty(c)) {
    PutInto(c);
  } else {
    TryMerge(c);
  }
}

void MergeController::Settle(GameObject& obj, int c, Ease ease) const {
  Transform& t = obj.GetTransform();
  // Keeps the world pose while changing parent, so the tweens start from where the finger let go.
  t.SetParent(FirstChild(grid[static_cast<size_t>(c)]), true);
  Tween::LocalMove(t, Vector3::Zero(), SETTLE_SECONDS).SetEase(ease);
  Tween::Scale(t, Vector3::One(), SETTLE_SECONDS).SetEase(ease);
  Tween::LocalRotate(t, Vector3::Zero(), SETTLE_SECONDS).SetEase(ease);
}

void MergeController::Sound(Vector3 at, SoundEffectType type) const {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundAtPosition(at, type, false);
}

// Needs a held pickaxe, since _sourceCell is used as an index before it is cleared.
void MergeController::ReturnHeld() {
  GameObject* obj = _placeObjects[static_cast<size_t>(_sourceCell)];
  if (obj) Settle(*obj, _sourceCell, Ease::OutBack);
  _sourceCell = -1;
  if (obj) Sound(obj->GetTransform().Position(), SoundEffectType::star_appear);
}

// A board that stops (the level starts, the scene closes) takes a raised pickaxe home
// without a tween, so nothing is left under the pointer's container.
void MergeController::PutHeldBackAtOnce() {
  _pointerDown = false;
  if (_sourceCell < 0) return;
  if (GameObject* obj = _placeObjects[static_cast<size_t>(_sourceCell)]) {
    Transform& t = obj->GetTransform();
    Tweens::Kill(&t);
    t.SetParent(FirstChild(grid[static_cast<size_t>(_sourceCell)]), false);
    t.SetLocalPosition(Vector3::Zero());
    t.SetLocalRotation(Quaternion::Identity());
    t.SetLocalScale(Vector3::One());
  }
  _sourceCell = -1;
}

void MergeController::PutInto(int c) {
  GameObject* obj = _placeObjects[static_cast<size_t>(_sourceCell)];
  Settle(*obj, c, Ease::OutSine);
  _placeObjects[static_cast<size_t>(c)] = obj;
  // Both records move together, and _sourceCell must keep its value until the old entry has been
  // emptied.
  _board.Move(_sourceCell, c);
  _placeObjects[static_cast<size_t>(_sourceCell)] = nullptr;
  _sourceCell = -1;
  ContentChanged();
  Sound(obj->GetTransform().Position(), SoundEffectType::star_appear);
}

void MergeController::TryMerge(int c) {
  // Copied because _sourceCell is cleared halfway through, while the merge still works with both
  // places.
  const int source = _sourceCell;
  const MergeBoard::MergeResult merge =
      _board.Merge(source, c, [this] { return SkillEffects(*playerData, *skillsData).Roll(SkillType::LuckyMerge); });
  if (!merge.merged) {
    ReturnHeld();
    return;
  }
  Vector3 at = PlaceOf(c);
  if (merge.lucky) {
    if (FxManager* fx = FxManager::Instance()) {
      Camera* camera = Camera::Main();
      // With a lobby screen and a camera the label is placed on that screen at the projected
      // point; otherwise it is spawned from the world position.
      if (lobbyUI && camera)
        fx->SpawnUIEffect(FxType::LuckyLabel, camera->WorldToScreenPoint(at), lobbyUI);
      else
        fx->SpawnGameUIEffect(FxType::LuckyLabel, at);
    }
  }
  Sound(at, merge.lucky ? SoundEffectType::character_upgrade : SoundEffectType::pickaxe_merge);

  GameObject* held = _placeObjects[static_cast<size_t>(source)];
  // The held object goes back to the pool and the one at the target is dressed as the new tier, so
  // a merge spawns no pickaxe.
  if (weaponsPool) weaponsPool->Push(held);
  _placeObjects[static_cast<size_t>(source)] = nullptr;
  _sourceCell = -1;

  GameObject* target = _placeObjects[static_cast<size_t>(c)];
  ShowPickaxe(*target, merge.id);
  if (auto* visual = target->GetComponent<WeaponVisual>()) visual->ShowMergeEffect();
  if (onMerged) onMerged(*target, pickaxesDB->Get(merge.id));
  // Announced for a new highest pickaxe that the profile does not yet list as revealed. The id is
  // set before the call because listeners read it from the event.
  if (merge.newHighest && !playerData->IsWeaponRevealed(merge.id) && onNewMaxWeapon) {
    onNewMaxWeapon->IntParameter = merge.id;
    onNewMaxWeapon->Invoke();
  }
  ContentChanged();
}

// A lucky roll gives a gift box in place of the bought pickaxe, whose id is then dropped. Either
// way a free cell is needed, or nothing is added.
void MergeController::OnPlayerBoughtWeapon(int weaponId) {
  if (SkillEffects(*playerData, *skillsData).Roll(SkillType::LuckyPickaxe))
    AddGiftBox();
  else
    AddWeapon(weaponId, -1);
}

int MergeController::RandomFreeCell() {
  _board.FreeCells(_randomIndexes);
  // Cells without a transform are left out, as content there would have no place in the scene.
  std::erase_if(_randomIndexes, [this](int cell) { return !grid[static_cast<size_t>(cell)]; });
  if (_randomIndexes.empty()) return -1;
  return _randomIndexes[static_cast<size_t>(Random::Range(0, static_cast<int>(_randomIndexes.size())))];
}

void MergeController::AddWeapon(int value, int cellIndex) {
  // A negative index asks for a random free cell. If there is none, c stays negative and the place
  // check below ends the call.
  int c = cellIndex < 0 ? RandomFreeCell() : cellIndex;
  // Callers check CanAddNumber first; a full board keeps what it has.
  if (!MergeBoard::IsPlace(c) || _placeObjects[static_cast<size_t>(c)] || !weaponsPool) return;
  // Bought, opened or given, a pickaxe is never stored past the top of the catalogue.
  if (!_board.AddPickaxe(c, value)) return;
  GameObject* obj = Spawn(*weaponsPool, c);
  // Reads the id back from the board and not from `value`, because the board may have stored a
  // lower one.
  ShowPickaxe(*obj, _board.At(c));
  if (auto* visual = obj->GetComponent<WeaponVisual>()) visual->ShowMergeEffect();
  ContentChanged();
}

void MergeController::AddGiftBox() {
  int c = RandomFreeCell();
  // The pool is tested before the board is changed, so a missing pool cannot leave a gift box
  // recorded without an object.
  if (c < 0 || !giftboxPool || !_board.AddGiftBox(c)) return;
  GameObject* obj = Spawn(*giftboxPool, c);
  if (auto* fx = obj->GetComponentInChildren<GiftBoxFx>()) fx->Show();
  ContentChanged();
  Sound(obj->GetTransform().Position(), SoundEffectType::pickaxe_merge);
}

void MergeController::TapGiftBox(int c) {
  // One box opens at a time: further taps are ignored until OpenGiftbox clears the index.
  if (_currentGiftBoxIndex >= 0) return;
  GameObject* obj = _placeObjects[static_cast<size_t>(c)];
  if (auto* fx = obj ? obj->GetComponentInChildren<GiftBoxFx>() : nullptr) fx->Hide();
  _currentGiftBoxIndex = c;
  Sound(PlaceOf(c), SoundEffectType::button_click);
  // Early levels open the box with a fixed pickaxe after a short wait. Later the click event goes
  // out, and the box waits for onGiftBoxOpen to bring the chosen id to OnEvent.
  if (playerData->CurrentWin < EARLY_GIFT_LEVELS) {
    // The elapsed time lives on the heap because it must last between the routine's steps, after
    // this call has returned. Returning true keeps the routine running.
    auto waited = std::make_shared<float>(0.0f);
    StartRoutine([this, waited] {
      *waited += Time::DeltaTime();
      if (*waited < EARLY_GIFT_SECONDS) return true;
      OpenGiftbox(EARLY_GIFT_PICKAXE);
      return false;
    });
  } else if (onGiftBoxClick) {
    onGiftBoxClick->Invoke();
  }
}

void MergeController::OnEvent(ScriptableEvent& e) { OpenGiftbox(e.IntParameter); }

// Without a tapped box the call is ignored, so a stray open event adds nothing.
void MergeController::OpenGiftbox(int weaponId) {
  int c = _currentGiftBoxIndex;
  if (c < 0) return;
  if (GameObject* box = _placeObjects[static_cast<size_t>(c)]; box && giftboxPool) giftboxPool->Push(box);
  // The place has to be emptied in both records before AddWeapon, which refuses an occupied one.
  _placeObjects[static_cast<size_t>(c)] = nullptr;
  _board.Clear(c);
  AddWeapon(weaponId, c);
  Sound(PlaceOf(c), SoundEffectType::pickaxe_merge);
  _currentGiftBoxIndex = -1;
}

bool MergeController::CanAddNumber() const { return _board.HasFreeCell(); }

// A raised pickaxe is not in its slot, so the wheel would not arm it: it does not count.
bool MergeController::CanStartGame() const { return _board.HasPickaxeOnWheel(_sourceCell); }

// When no pair is found the previous indexes stay as they were, so they are meaningful only after
// a true result.
bool MergeController::Record(MergeBoard::Pair pair) {
  if (!pair.Found()) return false;
  _canMergeI = pair.first;
  _canMergeJ = pair.second;
  return true;
}

bool MergeController::CanMergeGrid() { return Record(_board.CellPair()); }

bool MergeController::CanMergeInventory() { return Record(_board.SlotPair()); }

bool MergeController::CanMergeGridToInventory() { return Record(_board.CellSlotPair()); }

bool MergeController::HasWeaponInTheField() {
  int cell = _board.FirstPickaxeCell();
  // FIELD_SIZE, one past the last cell, stands for no pickaxe found. _canMergeJ is left untouched.
  _canMergeI = cell >= 0 ? cell : FIELD_SIZE;
  return cell >= 0;
}

Vector3 MergeController::GetDefaultPlayerSlot() const {
  // With 17 entries this is place 13, the fifth wheel slot, since the slots begin at 9.
  return PlaceOf(static_cast<int>(playerData ? playerData->OwnedWeapons.size() : PLACE_COUNT) - 4);
}

}  // namespace ow::game
