/*
 * Plays the merge board with scripted pointer input and direct calls, then checks the profile's
 * list, the objects on the board and the events raised. The list is the shared state: 17 entries,
 * where 0 is an empty place, -1 a closed gift box and a positive number a pickaxe id. A test fills
 * it with Set, adjusts upgrades or wins, and calls Open, which builds a fresh lobby over the
 * profile and zeroes the event counters. So a loop can replay Set and Open per case, and
 * ExpectInvariant then compares the objects with the list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UICanvas.h"
#include "game/context/TextKeys.h"
#include "game/core/events/ScriptableEvents.h"
#include "game/digging/DiggerWheel.h"
#include "game/digging/PickaxeIngame.h"
#include "game/feedback/FxManager.h"
#include "game/merge/GiftBoxFx.h"
#include "game/merge/MergeEvents.h"
#include "tests/game/merge/MergeScene.h"

namespace ow::game::test {
namespace {

// Adds short ways to write and count profile entries on top of the lobby scene. The values live in
// the shared profile, so they carry over from one Open to the next within a test.
class MergeControllerTest : public MergeScene {
 protected:
  // Board cells 0..8 and wheel slots 9..16 as two short lists, the rest empty.
  void Set(std::vector<int> cells, std::vector<int> slots = {}) {
    // Padding both lists to fixed lengths keeps the wheel's first entry at index 9. Set({4}, {0,
    // 0, 0, 2}) puts the 4 at place 0 and the 2 at place 9 + 3 = 12.
    cells.resize(9, 0);
    slots.resize(8, 0);
    owned() = cells;
    owned().insert(owned().end(), slots.begin(), slots.end());
  }
  // The level picks an entry from the scene's chance table {0, 100}, so level 0 rules a lucky
  // merge out and level 1 makes it certain. Tests avoid depending on a random draw this way.
  static void LuckyMergeLevel(int level) { profile().Upgrades[3] = level; }
  static void LuckyPickaxeLevel(int level) { profile().Upgrades[0] = level; }
  // Counts over board and wheel together, which suits tests where a random cell receives the new
  // item.
  int CountOf(int value) const {
    int n = 0;
    for (int v : profile().OwnedWeapons) n += v == value ? 1 : 0;
    return n;
  }
};

TEST_F(MergeControllerTest, LoadsPickaxesAndClosedGiftBoxesFromTheProfile) {
  Set({3, -1, 0, 0, 5}, {2});
  Open();
  ExpectInvariant();
  // The largest id in the list is 5, on the board; the gift box's -1 and the 2 on the wheel do not
  // raise it.
  EXPECT_EQ(mc->CurrentMaxNumber(), 5);
  auto* fx = mc->ObjectAt(1)->GetComponentInChildren<GiftBoxFx>();
  ASSERT_NE(fx, nullptr);
  // Loaded closed, with no appear animation to wait for.
  EXPECT_EQ(fx->body->LocalScale(), Vector3::One());
  EXPECT_EQ(fx->top->LocalScale(), Vector3::One());
  EXPECT_EQ(gridChanges.count, 0);
  // The centre cell sets the board's corner: 1.5 cells down and left of it.
  Vector3 centre = board.places[4]->Position();
  // With cells 1.6 units wide, 1.5 cells come to 2.4.
  EXPECT_FLOAT_EQ(mc->LeftBottom().x, centre.x - 2.4f);
  EXPECT_FLOAT_EQ(mc->LeftBottom().y, centre.y - 2.4f);
}

TEST_F(MergeControllerTest, DropsThatReturnThePickaxeLeaveTheListAlone) {
  struct Case {
    const char* what;
    int first;
    int to;  // -1: a screen corner, off the board and the wheel's zone
  };
  for (Case c : {Case{"own place", 2, 0}, Case{"gift box", 2, 1}, Case{"different pickaxe", 2, 2},
                 Case{"off the board", 2, -1}, Case{"two of the maximum", MAX_ID, 3}}) {
    SCOPED_TRACE(c.what);
    // Place 0 holds the dragged pickaxe and places 1 to 3 hold the targets that must refuse it.
    // The last case drops an 8 on an equal 8, which has no higher id to become.
    Set({c.first, -1, 3, MAX_ID});
    // This has to be a copy: owned() returns a reference to the live list, and comparing that with
    // itself would prove nothing.
    std::vector<int> before = owned();
    Open();
    if (c.to < 0)
      DragScreen(ScreenOfPlace(0), {700, 1270});
    else
      Drag(0, c.to);
    EXPECT_EQ(owned(), before);
    EXPECT_EQ(mc->SourceCell(), -1);
    EXPECT_EQ(gridChanges.count, 0);
    ExpectInvariant();
    // Home again, the out-back settle run out.
    Transform& t = mc->ObjectAt(0)->GetTransform();
    // Objects sit under their place's first child, so a local position of zero means the pickaxe
    // rests in its own cell. Drag has already stepped 0.4 seconds for the return tween.
    EXPECT_NEAR(t.LocalPosition().x, 0, 1e-4f);
    EXPECT_NEAR(t.LocalPosition().y, 0, 1e-4f);
    EXPECT_NEAR(t.LocalScale().x, 1, 1e-4f);
  }
}

TEST_F(MergeControllerTest, PutsIntoEmptyPlacesBetweenBoardAndWheel) {
  Set({4}, {0, 0, 0, 2});
  Open();
  EXPECT_FALSE(mc->CanStartGame() && owned()[9] != 0);
  Drag(0, 9);  // board to wheel
  EXPECT_EQ(owned()[0], 0);
  EXPECT_EQ(owned()[9], 4);
  EXPECT_EQ(gridChanges.count, 1);
  ExpectInvariant();
  Drag(12, 8);  // wheel to board
  EXPECT_EQ(owned()[12], 0);
  EXPECT_EQ(owned()[8], 2);
  Drag(9, 16);  // wheel to wheel
  EXPECT_EQ(owned()[9], 0);
  EXPECT_EQ(owned()[16], 4);
  // Three moves raise three events, one for each drop that changed the list.
  EXPECT_EQ(gridChanges.count, 3);
  ExpectInvariant();
}

TEST_F(MergeControllerTest, APickaxeOnAWheelSlotIsWhatTheWheelArms) {
  Set({3});
  Open();
  Drag(0, 13);
  auto* digger = wheel->GetComponent<DiggerWheel>();
  // Wheel slots are counted from 0 on the wheel but from 9 in the list, so place 13 is slot 13 - 9
  // = 4.
  PickaxeIngame& slot = *digger->slots[4];
  slot.CheckWeapon();
  ASSERT_TRUE(slot.HasWeapon());
  EXPECT_EQ(slot.GetWeapon()->WeaponId(), 3);
  EXPECT_NE(slot.GetWeapon()->GetRenderer(), nullptr);
  EXPECT_TRUE(mc->CanStartGame());
}

TEST_F(MergeControllerTest, MergesEqualPickaxesWithTheLuckyMergeChance) {
  struct Case {
    int id;
    int luckyLevel;  // 0: chance 0, 1: chance 100
    int result;
  };
  // A plain merge adds one to the id and a lucky one adds two: 5 gives 6 or 7. Two 7s with luck
  // would reach 9, so the result is held at the catalogue's top, 8.
  for (Case c : {Case{5, 0, 6}, Case{5, 1, 7}, Case{MAX_ID - 1, 1, MAX_ID}, Case{1, 0, 2}}) {
    SCOPED_TRACE(std::to_string(c.id) + " lucky level " + std::to_string(c.luckyLevel));
    Set({c.id, 0, 0, 0, c.id});
    LuckyMergeLevel(c.luckyLevel);
    Open();
    Drag(0, 4);
    EXPECT_EQ(owned()[0], 0);
    EXPECT_EQ(owned()[4], c.result);
    EXPECT_EQ(gridChanges.count, 1);
    ExpectInvariant();
  }
}

TEST_F(MergeControllerTest, ALuckyMergeShowsItsLabelOverTheTargetUnderTheLobby) {
  Set({2, 0, 0, 0, 2});
  LuckyMergeLevel(1);
  Open();
  // The effects manager and the lobby canvas are created after Open because Open starts a new
  // empty scene. Both must exist before the drag that triggers the label.
  auto* fx = GameObject::Create("FxManager")->AddComponent<FxManager>();
  GameObject* lobby = GameObject::Create("LobbyUI");
  lobby->AddComponent<UICanvas>();
  mc->lobbyUI = &lobby->GetTransform();
  Drag(0, 4);
  EXPECT_EQ(owned()[4], 4);
  EXPECT_EQ(fx->ActiveCount(), 1);
  std::vector<Transform*> shown;
  // Inactive children are skipped, so the count covers what the player would see.
  for (Transform* child : lobby->GetTransform().Children())
    if (child->GetGameObject().ActiveSelf()) shown.push_back(child);
  ASSERT_EQ(shown.size(), 1u);
  // The label's position is compared directly with the cell's screen point in pixels. The height
  // gets a wide margin because Drag lets another 0.4 seconds pass after the drop.
  Vector2 target = ScreenOfPlace(4);
  EXPECT_NEAR(shown[0]->Position().y, target.y, 200);  // it has risen a little since
  EXPECT_NEAR(shown[0]->Position().x, target.x, 1);
}

TEST_F(MergeControllerTest, MergesOnTheWheelAndAcrossToIt) {
  // The wheel entries land at 9, 10 and 12. The board's 2 joins the 2 at 9 to make 3, the two 3s
  // at 12 and 10 make 4, and the new 3 then moves back to place 0.
  Set({2}, {2, 3, 0, 3});
  Open();
  Drag(0, 9);  // board onto wheel
  EXPECT_EQ(owned()[9], 3);
  Drag(12, 10);  // wheel onto wheel
  EXPECT_EQ(owned()[10], 4);
  EXPECT_EQ(owned()[12], 0);
  Drag(9, 0);  // a 3 back to the empty board
  EXPECT_EQ(owned()[0], 3);
  ExpectInvariant();
}

TEST_F(MergeControllerTest, ANewHighestIdRaisesItsEventOnceUnlessRevealed) {
  Set({3, 3, 3, 3, 4});
  Open();
  Drag(0, 1);  // 4: not above the loaded maximum
  EXPECT_EQ(newMax.count, 0);
  Drag(2, 3);  // 4 again
  // Places 1 and 3 each hold a 4 by now, so this makes 5, above the loaded maximum of 4 and
  // outside the three revealed ids set up by the scene.
  Drag(1, 3);  // 5: new
  EXPECT_EQ(newMax.count, 1);
  EXPECT_EQ(newMax.last, 5);
  Drag(4, 1);  // a 4 to an empty cell, no merge
  EXPECT_EQ(newMax.count, 1);
  // A revealed id is no news; adding never is.
  profile().RevealedWeapons = {1, 1, 1, 1, 1, 1};
  // The six revealed entries cover ids 1 to 6. Merging two 5s makes 6, a new highest id on this
  // board, yet the event stays silent.
  Set({5, 5});
  Open();
  Drag(0, 1);
  EXPECT_EQ(owned()[1], 6);
  EXPECT_EQ(newMax.count, 0);
  mc->AddWeapon(MAX_ID, -1);
  EXPECT_EQ(newMax.count, 0);
  ExpectInvariant();
}

TEST_F(MergeControllerTest, PressesTheTouchAreaDidNotReportPickNothingUp) {
  Set({2});
  Open();
  // The last argument leaves out the OnControlPointerDown call, so the board sees a pointer press
  // that the touch area did not announce.
  DragScreen(ScreenOfPlace(0), ScreenOfPlace(5), false);
  EXPECT_EQ(owned()[0], 2);
  EXPECT_EQ(owned()[5], 0);
  // Pressing an empty place shows its marker and holds nothing.
  mc->OnControlPointerDown();
  Pointer().PointerDown(ScreenOfPlace(7));
  Step();
  EXPECT_TRUE(mc->cellHighlight->GetGameObject().ActiveSelf());
  EXPECT_EQ(mc->SourceCell(), -1);
  Pointer().PointerUp(ScreenOfPlace(7));
  Step();
  EXPECT_FALSE(mc->cellHighlight->GetGameObject().ActiveSelf());
}

TEST_F(MergeControllerTest, TheHeldPickaxeFollowsTheFingerAndMarksThePlaceUnderIt) {
  Set({2});
  Open();
  mc->OnControlPointerDown();
  Pointer().PointerDown(ScreenOfPlace(0));
  Step();
  EXPECT_EQ(mc->SourceCell(), 0);
  // Place 10 is a wheel slot, so the finger crosses from the board to the wheel while holding the
  // pickaxe.
  Pointer().PointerMove(ScreenOfPlace(10));
  Step();
  Vector3 slot = board.places[10]->Position();
  EXPECT_NEAR(board.container->Position().x, slot.x, 0.02f);
  EXPECT_NEAR(board.container->Position().y, slot.y, 0.02f);
  // A held pickaxe hangs under the container instead of its place. This is why ExpectInvariant
  // skips the parent check for the source cell, while the list entry stays at 0 until the drop.
  EXPECT_EQ(mc->ObjectAt(0)->GetTransform().Parent(), board.container->GetChild(0));
  // Board cells and wheel slots have separate markers, and moving onto a slot must leave the cell
  // marker hidden.
  EXPECT_TRUE(mc->invSlotHighlight->GetGameObject().ActiveSelf());
  EXPECT_FALSE(mc->cellHighlight->GetGameObject().ActiveSelf());
  Pointer().PointerUp(ScreenOfPlace(10));
  Step();
  EXPECT_EQ(owned()[10], 2);
}

TEST_F(MergeControllerTest, GiftBoxesOpenThemselvesBeforeLevelThree) {
  Set({0, -1, -1});
  profile().CurrentWin = 2;
  Open();
  Tap(1);
  EXPECT_EQ(mc->CurrentGiftBoxIndex(), 1);
  Tap(2);  // ignored while the first opens
  EXPECT_EQ(mc->CurrentGiftBoxIndex(), 1);
  // The two waits bracket the opening: the entry is still -1 after the first 0.3 seconds and has
  // become a pickaxe after the second.
  StepSeconds(0.3f);
  EXPECT_EQ(owned()[1], -1);
  StepSeconds(0.3f);
  EXPECT_EQ(owned()[1], MergeController::EARLY_GIFT_PICKAXE);
  // The second tap was dropped and not queued, so its box is still closed after the first has
  // opened.
  EXPECT_EQ(owned()[2], -1);
  EXPECT_EQ(mc->CurrentGiftBoxIndex(), -1);
  EXPECT_EQ(giftClicks.count, 0);
  ExpectInvariant();
}

TEST_F(MergeControllerTest, FromLevelThreeAGiftBoxWaitsForThePicker) {
  Set({-1});
  profile().CurrentWin = 3;
  Open();
  Tap(0);
  EXPECT_EQ(giftClicks.count, 1);
  // One second is longer than a box that opens itself needs, so an unchanged entry shows that the
  // board is waiting for the open event.
  StepSeconds(1.0f);
  EXPECT_EQ(owned()[0], -1);
  ScriptableEvent& open = ScriptableEvents::Get(MergeEvents::GIFT_BOX_OPEN);
  // The chosen id travels in the event's parameter, so it must be set before Invoke.
  open.IntParameter = 6;
  open.Invoke();
  EXPECT_EQ(owned()[0], 6);
  EXPECT_EQ(mc->CurrentGiftBoxIndex(), -1);
  // A 6 is the highest id here and is not among the revealed ones, yet a pickaxe from a gift box
  // does not raise the new-maximum event.
  EXPECT_EQ(newMax.count, 0);
  ExpectInvariant();
  // Dragging a gift box never picks it up; a stray open with none pending does nothing.
  open.Invoke();
  EXPECT_EQ(CountOf(6), 1);
}

TEST_F(MergeControllerTest, IdsPastTheCatalogueInASaveLoadAsItsTopPickaxe) {
  Set({MAX_ID + 1, 3}, {MAX_ID + 2});
  Open();
  ExpectInvariant();
  // CountOf reads the profile, so this proves the 9 and the 10 were replaced in the list itself
  // and not just drawn as an 8.
  EXPECT_EQ(CountOf(MAX_ID), 2);
  EXPECT_EQ(CountOf(3), 1);
  EXPECT_EQ(mc->CurrentMaxNumber(), MAX_ID);
}

TEST_F(MergeControllerTest, IdsPastTheCatalogueAreStoredAsItsTopPickaxe) {
  struct Case {
    const char* how;
    void (*make)(MergeController&);
  };
  const Case cases[] = {
      {"bought", [](MergeController& m) { m.OnPlayerBoughtWeapon(MAX_ID + 1); }},
      {"given", [](MergeController& m) { m.AddWeapon(MAX_ID + 5, -1); }},
      {"from a gift box",
       [](MergeController&) {
         ScriptableEvent& open = ScriptableEvents::Get(MergeEvents::GIFT_BOX_OPEN);
         open.IntParameter = MAX_ID + 2;
         open.Invoke();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Set({-1});
    profile().CurrentWin = 3;
    // With chance 0 a purchase stays a pickaxe; a lucky one would put a gift box in the cell and
    // the count of 8s would be 0.
    LuckyPickaxeLevel(0);
    Open();
    // Tapping leaves the box at place 0 pending, which the open event in the third case needs. The
    // other two cases put their pickaxe in another cell.
    Tap(0);
    c.make(*mc);
    EXPECT_EQ(CountOf(MAX_ID), 1);
    for (int v : owned()) EXPECT_LE(v, MAX_ID);
    ExpectInvariant();
  }
}

// Where a pickaxe's model is drawn: its extent in height and in depth (the camera looks
// along +z).
struct ModelSpan {
  // The limits start inside out, so the first vertex replaces all four. If no mesh is found they
  // stay that way and Depth gives 0, which fails the test's demand for a value below 0.
  float bottom = 1e9f, top = -1e9f, front = 1e9f, back = -1e9f;
  float Middle() const { return (bottom + top) * 0.5f; }
  float Depth() const { return (front + back) * 0.5f; }
};

ModelSpan SpanOf(GameObject& pickaxe) {
  ModelSpan span;
  auto* visual = pickaxe.GetComponent<WeaponVisual>();
  auto* renderer = visual ? visual->mesh->GetComponent<MeshRenderer>() : nullptr;
  if (!renderer || !renderer->mesh) return span;
  const Transform& t = visual->mesh->GetTransform();
  // Measures the vertices in world space, so the scale, tilt and offset of an animation in
  // progress count in that frame.
  for (Vector3 p : renderer->mesh->positions) {
    Vector3 w = t.TransformPoint(p);
    span.bottom = std::min(span.bottom, w.y);
    span.top = std::max(span.top, w.y);
    span.front = std::min(span.front, w.z);
    span.back = std::max(span.back, w.z);
  }
  return span;
}

TEST_F(MergeControllerTest, AMergedOrUnwrappedPickaxeStaysInItsCellInFrontOfTheBoardEveryFrame) {
  struct Case {
    const char* what;
    std::vector<int> cells;
    int cell;  // where the new pickaxe shows, on the bottom row
    bool merge;
  };
  const Case cases[] = {{"a merge", {2, 2}, 1, true}, {"a gift box opening itself", {0, -1}, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Set(c.cells);
    profile().CurrentWin = 1;
    Open();
    const float cellY = board.places[static_cast<size_t>(c.cell)]->Position().y;
    const float half = MergeController::CELL_SIZE * 0.5f;
    // The board's frame ends a little below its bottom row of cells.
    const float frameBottom = board.root->GetTransform().Position().y - half * 3 - 0.175f;
    // The press is spelled out here because Drag would run the settle time before returning. The
    // release is left unprocessed, so the first Step in the loop handles it and sampling begins
    // with the merge.
    if (c.merge) {
      mc->OnControlPointerDown();
      Pointer().PointerDown(ScreenOfPlace(0));
      Step();
      Pointer().PointerMove(ScreenOfPlace(c.cell));
      Step();
      Pointer().PointerUp(ScreenOfPlace(c.cell));
    } else {
      Tap(c.cell);
    }
    int sampled = 0;
    for (int frame = 0; frame < 60; ++frame) {
      Step();
      GameObject* shown = mc->ObjectAt(c.cell);
      // A closed or opening gift box has no WeaponVisual, so sampling waits until the pickaxe is
      // shown.
      if (!shown || !shown->GetComponent<WeaponVisual>()) continue;
      ++sampled;
      ModelSpan span = SpanOf(*shown);
      SCOPED_TRACE(frame);
      EXPECT_GE(span.bottom, frameBottom);
      EXPECT_GT(span.Middle(), cellY - half);
      EXPECT_LT(span.Middle(), cellY + half);
      EXPECT_LT(span.Depth(), 0.0f) << "in front of the board";
    }
    // Guards against a loop that passes because it skipped nearly all its frames.
    EXPECT_GT(sampled, 20);
    EXPECT_GT(CountOf(3) + CountOf(4), 0);
  }
}

TEST_F(MergeControllerTest, BuyingFillsARandomFreeCellOrBringsAGiftBox) {
  Set({1, 1, 1, 1, 0, 1, 1, 1, 1});
  Open();
  ASSERT_TRUE(mc->CanAddNumber());
  mc->OnPlayerBoughtWeapon(3);
  EXPECT_EQ(owned()[4], 3);  // the one free cell
  // All wheel slots are still empty, so free slots do not count as room for a purchase.
  EXPECT_FALSE(mc->CanAddNumber());
  EXPECT_EQ(gridChanges.count, 1);
  ExpectInvariant();

  Set({});
  LuckyPickaxeLevel(1);  // chance 100
  Open();
  // Each purchase asks for a 3, but at chance 100 all three arrive as gift boxes.
  for (int i = 0; i < 3; ++i) mc->OnPlayerBoughtWeapon(3);
  EXPECT_EQ(CountOf(-1), 3);
  EXPECT_EQ(CountOf(3), 0);
  ExpectInvariant();

  // A full board takes nothing, even from a caller that did not ask first.
  Set({2, 2, 2, 2, 2, 2, 2, 2, 2});
  LuckyPickaxeLevel(0);
  Open();
  mc->OnPlayerBoughtWeapon(3);
  mc->AddGiftBox();
  EXPECT_EQ(CountOf(2), 9);
  EXPECT_EQ(CountOf(3) + CountOf(-1), 0);
  ExpectInvariant();
}

TEST_F(MergeControllerTest, BoughtPickaxesLandOnEveryFreeCellOverTime) {
  Set({});
  Open();
  // Alternating ids gives five 1s and four 2s. Nine purchases must take nine different cells,
  // since landing on an occupied one would lower the total.
  for (int i = 0; i < 9; ++i) mc->OnPlayerBoughtWeapon(1 + i % 2);
  EXPECT_FALSE(mc->CanAddNumber());
  EXPECT_EQ(CountOf(1) + CountOf(2), 9);
  ExpectInvariant();
}

TEST_F(MergeControllerTest, PairSearchesFindTheLowestPair) {
  struct Case {
    std::vector<int> cells, slots;
    bool grid, inventory, across;
    int gridI, gridJ, acrossI, acrossJ;
  };
  // In the first row both 0 and 4 and 1 and 3 match, and the pair with the lower first index wins.
  // Indices are places in the whole list, so the partner in the fourth row is 9 + 3 = 12.
  const std::vector<Case> cases = {
      {{1, 2, 0, 2, 1}, {}, true, false, false, 0, 4, -1, -1},
      {{0, 3, 0, 3}, {5, 0, 5}, true, true, false, 1, 3, -1, -1},
      {{-1, 0, -1}, {}, true, false, false, 0, 2, -1, -1},  // two gift boxes count as a pair
      {{4}, {0, 0, 0, 4}, false, false, true, -1, -1, 0, 12},
      {{}, {}, false, false, false, -1, -1, -1, -1},
  };
  for (const Case& c : cases) {
    Set(c.cells, c.slots);
    Open();
    // Each search leaves its pair in CanMergeI and CanMergeJ, so these are read straight after the
    // search they belong to.
    EXPECT_EQ(mc->CanMergeGrid(), c.grid);
    if (c.grid) {
      EXPECT_EQ(mc->CanMergeI(), c.gridI);
      EXPECT_EQ(mc->CanMergeJ(), c.gridJ);
      EXPECT_EQ(mc->GetMergePosI(), board.places[static_cast<size_t>(c.gridI)]->Position());
    }
    EXPECT_EQ(mc->CanMergeInventory(), c.inventory);
    EXPECT_EQ(mc->CanMergeGridToInventory(), c.across);
    if (c.across) {
      EXPECT_EQ(mc->CanMergeI(), c.acrossI);
      EXPECT_EQ(mc->CanMergeJ(), c.acrossJ);
    }
  }
  Set({-1, 0, 0, 0, 0, 6});
  Open();
  EXPECT_TRUE(mc->HasWeaponInTheField());
  // The gift box at place 0 is passed over and the first pickaxe, at 5, is reported. In the next
  // board the box is alone, so the answer is false and the index points to the wheel's pickaxe at
  // 9.
  EXPECT_EQ(mc->CanMergeI(), 5);
  Set({-1}, {1});
  Open();
  EXPECT_FALSE(mc->HasWeaponInTheField());
  EXPECT_EQ(mc->CanMergeI(), 9);
  EXPECT_EQ(mc->GetDefaultPlayerSlot(), board.places[13]->Position());
}

TEST_F(MergeControllerTest, StartNeedsAPickaxeOnTheWheel) {
  Set({5, 5, 5});
  Open();
  EXPECT_FALSE(mc->CanStartGame());
  Drag(0, 15);
  EXPECT_TRUE(mc->CanStartGame());
}

// Press and release arriving in one frame, as a quick tap does at 30 frames per second.
TEST_F(MergeControllerTest, ATapInsideOneFrameLeavesNothingRaised) {
  struct Case {
    const char* what;
    int place;
  };
  for (Case c : {Case{"board pickaxe", 0}, Case{"wheel pickaxe", 9}, Case{"gift box", 1}}) {
    SCOPED_TRACE(c.what);
    Set({2, -1, 0, 0, 3}, {5});
    std::vector<int> before = owned();
    Open();
    mc->OnControlPointerDown();
    // Both pointer events are queued before a single Step, so the board meets the press and the
    // release in the same frame.
    Pointer().PointerDown(ScreenOfPlace(c.place)).PointerUp(ScreenOfPlace(c.place));
    Step();
    EXPECT_EQ(mc->SourceCell(), -1);
    // The pickaxe at place 9 is the one on the wheel, so a true answer shows that it was put back
    // down after the tap.
    EXPECT_TRUE(mc->CanStartGame());
    // The next press does not come from the touch area (a button): it picks nothing up
    // and moves nothing, even over another pickaxe.
    Pointer().PointerDown(ScreenOfPlace(4));
    Step();
    EXPECT_EQ(mc->SourceCell(), -1);
    Pointer().PointerMove(ScreenOfPlace(7)).At(1).PointerUp(ScreenOfPlace(7));
    Step(2);
    StepSeconds(0.4f);
    if (c.place == 1) before[1] = -1;  // the box is opening, not opened yet
    EXPECT_EQ(owned(), before);
    ExpectInvariant();
  }
}

TEST_F(MergeControllerTest, ARaisedPickaxeNeverCountsForStartAndAlwaysGoesHome) {
  Set({}, {4});
  Open();
  mc->OnControlPointerDown();
  Pointer().PointerDown(ScreenOfPlace(9));
  Step();
  ASSERT_EQ(mc->SourceCell(), 9);
  EXPECT_FALSE(mc->CanStartGame());
  // The release happens while the board is not running (the lobby was left): the board
  // does not keep holding it when it runs again.
  mc->SetEnabled(false);
  // No Step runs in between: disabling the board itself must return the pickaxe to its slot at
  // once.
  EXPECT_EQ(mc->SourceCell(), -1);
  EXPECT_EQ(mc->ObjectAt(9)->GetTransform().Parent(), board.places[9]->GetChild(0));
  Pointer().PointerUp(ScreenOfPlace(9));
  Step();
  mc->SetEnabled(true);
  EXPECT_TRUE(mc->CanStartGame());
  ExpectInvariant();
}

TEST_F(MergeControllerTest, EveryChangeIsCommittedAndDisablingSavesTheBoard) {
  Set({2, 2, 0, -1});
  Open();
  std::string key(TextKeys::PREFS_OWNED_WEAPONS);
  // Opens a second store over the same directory, so the comparison sees what was written out and
  // not values held in memory by the running one.
  auto committed = [&] { return PreferencesStore(DataDir()).GetString(key); };
  auto list = [&] {
    std::string text;
    for (int v : owned()) text += (text.empty() ? "" : "_") + std::to_string(v);
    return text;
  };
  Drag(0, 1);  // a merge
  EXPECT_EQ(committed(), "0_3_0_-1_0_0_0_0_0_0_0_0_0_0_0_0_0");
  mc->OnPlayerBoughtWeapon(1);  // a purchase
  EXPECT_EQ(CountOf(1), 1);
  // The purchase lands in a random free cell, so the expected text is built from the live list
  // instead of being spelled out.
  EXPECT_EQ(committed(), list());
  Drag(1, 10);  // onto the wheel
  EXPECT_EQ(owned()[10], 3);
  EXPECT_EQ(committed(), list());
  owned()[16] = 7;  // changed behind the board's back: written when it is disabled
  mc->SetEnabled(false);
  EXPECT_EQ(committed(), list());
}

}  // namespace
}  // namespace ow::game::test
