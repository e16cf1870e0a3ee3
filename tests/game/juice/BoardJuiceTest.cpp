/*
 * Checks the board's merge burst, tier badges, idle bob and wheel sockets on a working merge
 * scene. OpenBoard fills the cells and opens the board, then builds the effects on a canvas;
 * pointer drags and stepped time drive them. The effects must stay cosmetic: they may not disturb
 * the game's random sequence, the cells' positions or the wheel itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/UICanvas.h"
#include "game/juice/BoardBob.h"
#include "game/juice/BoardJuiceBuilder.h"
#include "game/juice/MergeBurst.h"
#include "game/juice/TierBadges.h"
#include "game/juice/WheelSockets.h"
#include "tests/game/merge/MergeScene.h"

namespace ow::game::test {
namespace {

class BoardJuiceTest : public MergeScene {
 protected:
  // Cells past the given ones are padded with 0. Without `juice` it returns before building the
  // effects, so `parts` is left as it was and the board serves as a plain baseline.
  void OpenBoard(std::vector<int> cells, bool juice = true) {
    cells.resize(PlayerData::OWNED_WEAPONS_LENGTH, 0);
    owned() = cells;
    Open();
    if (!juice) return;
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<UICanvas>();
    parts = BoardJuiceBuilder::Build(*mc, canvas->GetTransform());
    Step();
  }
  // The game's random generator after a merge of cells 0 and 1 from a fixed seed.
  std::uint32_t RandomAfterAMerge(bool juice) {
    OpenBoard({2, 2}, juice);
    // Seeded after the board opens, so whatever opening draws cannot shift the sequence compared.
    Random::InitState(7);
    Drag(0, 1);
    EXPECT_EQ(owned()[1], 3);
    StepSeconds(1);
    return Random::NextUInt();
  }

  BoardJuiceBuilder::Parts parts;
};

TEST_F(BoardJuiceTest, AMergeBurstsAndPlaysOutWithoutTouchingTheGamesRandom) {
  const std::uint32_t plain = RandomAfterAMerge(false);
  OpenBoard({2, 2});
  ASSERT_NE(parts.burst, nullptr);
  EXPECT_FALSE(parts.burst->GetGameObject().ActiveSelf());
  Random::InitState(7);
  Drag(0, 1);
  // The settle after the drop takes 0.4 s of the burst's 0.55.
  EXPECT_TRUE(parts.burst->GetGameObject().ActiveSelf());
  EXPECT_TRUE(parts.burst->IsPlaying());
  StepSeconds(MergeBurst::SECONDS);
  EXPECT_FALSE(parts.burst->GetGameObject().ActiveSelf());
  // Brings the wait to one second, as in the baseline run: 0.55 + 0.45.
  StepSeconds(1 - MergeBurst::SECONDS);
  EXPECT_EQ(Random::NextUInt(), plain);
}

TEST_F(BoardJuiceTest, BadgesShowTheTierOfEachRestingPickaxeOnly) {
  OpenBoard({3, -1, 0, 5, 5});
  // Both -1 and 0 in a cell mean no badge, which reads as 0.
  const std::vector<int> shown = {3, 0, 0, 5, 5, 0, 0, 0, 0};
  for (int cell = 0; cell < TierBadges::CELLS; ++cell)
    EXPECT_EQ(parts.badges->Shown(cell), shown[static_cast<size_t>(cell)]) << cell;
  // Held up by a finger, a pickaxe's badge goes; merged, the new tier shows.
  mc->OnControlPointerDown();
  Pointer().PointerDown(ScreenOfPlace(3));
  Step();
  Pointer().PointerMove(ScreenOfPlace(2));
  Step(2);
  EXPECT_EQ(parts.badges->Shown(3), 0);
  // Cell 4 also holds a 5, so the drop merges the two into a 6 and leaves cell 3 empty.
  Pointer().PointerUp(ScreenOfPlace(4));
  Step();
  StepSeconds(0.4f);
  EXPECT_EQ(parts.badges->Shown(3), 0);
  EXPECT_EQ(parts.badges->Shown(4), 6);
  // The badge sits on its own cell's lower right corner.
  const Vector2 cell = ScreenOfPlace(4);
  const Vector3 badge = parts.badges->badges[4]->GetTransform().Position();
  EXPECT_GT(badge.x, cell.x);
  EXPECT_LT(badge.y, cell.y);
}

TEST_F(BoardJuiceTest, TheBobMovesWhatRestsOnACellButNeverTheCell) {
  OpenBoard({3});
  Transform& cell = *board.places[0];
  Transform& anchor = *cell.GetChild(0);
  const Vector3 cellAt = cell.Position();
  const Vector3 rest = MergeBoardBuilder::CELL_ANCHOR;
  // A quarter of the period catches the bob away from its rest point.
  StepSeconds(BoardBob::PERIOD / 4);
  EXPECT_NE(anchor.LocalPosition(), rest);
  EXPECT_LE((anchor.LocalPosition() - rest).Magnitude(), BoardBob::HEIGHT + 1e-4f);
  EXPECT_EQ(cell.Position(), cellAt);
  EXPECT_EQ(mc->PlaceAt(cellAt), 0);
  // Switching the anchor off must put it back at rest at once, with no step in between.
  anchor.GetGameObject().SetActive(false);
  EXPECT_EQ(anchor.LocalPosition(), rest);
}

// Shown from the first frame on every slot, and not part of the wheel a level plays with.
TEST_F(BoardJuiceTest, TheWheelShowsItsEightSocketsFromTheStart) {
  OpenBoard({});
  auto* sockets = board.root->GetComponentInChildren<WheelSockets>();
  ASSERT_NE(sockets, nullptr);
  for (size_t k = 0; k < WheelSockets::SLOTS; ++k) {
    // Wheel slots follow the field's cells in `places`, so slot k sits at FIELD_SIZE + k.
    Transform* slot = board.places[static_cast<size_t>(MergeController::FIELD_SIZE) + k];
    Transform* socket = sockets->sockets[k];
    ASSERT_NE(socket, nullptr);
    EXPECT_TRUE(socket->GetGameObject().ActiveInHierarchy()) << k;
    EXPECT_LT((socket->Position() - (slot->Position() + slot->Rotation() * WheelSockets::OFFSET)).Magnitude(), 1e-4f)
        << k;
    EXPECT_FALSE(socket->IsChildOf(wheel->GetTransform())) << k;
  }
}

}  // namespace
}  // namespace ow::game::test
