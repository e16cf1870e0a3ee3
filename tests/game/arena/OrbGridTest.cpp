/*
 * Checks the orb grid of ToysController: how cells map to world positions, how orbs are searched,
 * removed and swept, and how the camera target follows the digging. Fill builds a grid from a
 * drawing and Picture reads it back in the same form, so the sweep cases compare drawings. Removed
 * orbs go through BrickExploder, which counts them in DeathMatchGameStatistics. The last cases let
 * OrbsSpawner fill the grid and check how coins add up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Physics3DSystem.h"
#include "engine/tween/TweenSystem.h"
#include "game/arena/OrbsSpawner.h"
#include "game/arena/ToysController.h"
#include "game/digging/BrickExploder.h"
#include "game/digging/DeathMatchGameStatistics.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

class OrbGridTest : public test::EngineTest {
 protected:
  void InstallSystems(Engine& engine) override {
    engine.AddSystem<TweenSystem>();
    engine.AddSystem<Physics3DSystem>();
  }
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
    // The grid reaches the exploder and the exploder reaches the statistics, so both links must be
    // set before any orb is removed.
    grid.brickExploder = &exploder;
    exploder.stats = &stats;
  }
  // Orbs on the cells drawn as '#', the first row of `rows` on top.
  void Fill(const std::vector<std::string>& rows, float orbSize = 1) {
    int height = static_cast<int>(rows.size());
    int width = static_cast<int>(rows[0].size());
    // Called on each Fill, so a test that loops over drawings starts every round with an empty
    // grid.
    grid.OnAwake();
    grid.SetGridSettings({0, 0, 0}, width, height, orbSize);
    for (int r = 0; r < height; ++r)
      for (int x = 0; x < width; ++x)
        if (rows[static_cast<size_t>(r)][static_cast<size_t>(x)] == '#') {
          GameObject* orb = GameObject::Create("orb");
          // Drawings run from the top down while y counts from the bottom up: in a drawing of two
          // rows, row 0 is y = 1.
          grid.RegisterOrb(&orb->GetTransform(), x, height - 1 - r);
        }
    grid.SetTotalCount(100);  // low enough shares never clear the rest
  }
  std::vector<std::string> Picture() {
    std::vector<std::string> rows;
    for (int y = grid.GridSizeY() - 1; y >= 0; --y) {
      std::string row;
      // Each cell is turned into a world position and looked up from there, so the two conversions
      // are checked against each other as well.
      for (int x = 0; x < grid.GridSizeX(); ++x) row += grid.GetOrbByPosition(grid.GetWorldPosition(x, y)) ? '#' : '.';
      rows.push_back(row);
    }
    return rows;
  }

  ToysController grid;
  BrickExploder exploder;
  DeathMatchGameStatistics stats;
};

TEST_F(OrbGridTest, SweepsTakeIslandsAndStripsInOnePass) {
  struct Row {
    const char* name;
    std::vector<std::string> before, afterOne, afterTwo;
  };
  // In the L the corner has neighbours both above and beside it and stays, while each tip has
  // neighbours along one axis and goes. The second sweep finds the corner alone. In the 2 x 2
  // block each orb is held on both axes.
  const std::vector<Row> table = {
      {"a 3 x 1 row goes at once", {"###", "..."}, {"...", "..."}, {"...", "..."}},
      {"an L keeps its corner once", {"#..", "##."}, {"...", "#.."}, {"...", "..."}},
      {"a 2 x 2 block stays", {"##.", "##."}, {"##.", "##."}, {"##.", "##."}},
  };
  for (const Row& row : table) {
    Fill(row.before);
    grid.SetTotalCount(4);  // 3 of 4 standing: far above the clear-all share
    grid.CheckSmallIslands(0, 1);
    EXPECT_EQ(Picture(), row.afterOne) << row.name;
    grid.CheckSmallIslands(0, 1);
    EXPECT_EQ(Picture(), row.afterTwo) << row.name;
  }
}

TEST_F(OrbGridTest, BelowTheCompleteShareASweepClearsEverything) {
  // The same block survives a sweep in the test above, so here the low share alone explains why it
  // goes.
  Fill({"##.", "##."});
  grid.SetTotalCount(100);  // 4 % standing, at or below 5 %
  grid.CheckSmallIslands(0, 1);
  EXPECT_EQ(Picture(), (std::vector<std::string>{"...", "..."}));
  EXPECT_EQ(grid.currentCount, 0);
  EXPECT_EQ(stats.bricksDestroyed, 4);
}

TEST_F(OrbGridTest, RadiusSearchSharesItsResult) {
  Fill({"#####", "#####", "#####", "#####", "#####"}, 0.25f);
  const auto& first = grid.GetOrbsInRadius(2, 2, 0.3f);  // e = round(1.2) = 1
  EXPECT_EQ(first.size(), 5u);                           // centre and four neighbours
  // A search reuses one list, so this call overwrites what `first` refers to. A caller must finish
  // with a result, or copy it, before searching again.
  const auto& second = grid.GetOrbsInRadius(0, 0, 0.3f);
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second.size(), 3u);  // clipped to the grid
  // Removes the orbs of the latest search: 25 - 3 = 22.
  grid.KillCachedSearch();
  EXPECT_EQ(grid.currentCount, 22);
  EXPECT_EQ(grid.Neighbours(1, 1), 2);                      // lost (0, 1) and (1, 0)
  EXPECT_EQ(grid.GetOrbsInRadius(2, 2, 0.6f).size(), 13u);  // e = round(2.4) = 2
}

TEST_F(OrbGridTest, CellsRoundHalvesToEven) {
  Fill({"....", "...."});  // 4 x 2 cells of 1: cell centres at x = -1.5, -0.5, 0.5, 1.5
  struct Row {
    float px, py;
    int x, y;
  };
  // The index is the distance from the first cell's centre: x = -1 gives 0.5, rounded to 0, while
  // 0 gives 1.5 and 1 gives 2.5, both rounded to 2. Results are not held inside the grid: x = 9
  // gives 10.5, rounded to 10.
  for (Row row : std::vector<Row>{{-1.5f, -0.5f, 0, 0}, {-1, 0, 0, 0}, {0, 0, 2, 0}, {1, 0.5f, 2, 1}, {9, 9, 10, 10}}) {
    int x = -1;
    int y = -1;
    grid.ConvertPosition({row.px, row.py, 0}, x, y);
    EXPECT_EQ(x, row.x) << row.px;
    EXPECT_EQ(y, row.y) << row.py;
  }
  EXPECT_EQ(grid.GetOrbByPosition({9, 9, 0}), nullptr);
}

TEST_F(OrbGridTest, CameraTargetMovesOnlyRightAndUp) {
  Fill({"#####", "#####", "#####"});
  struct Row {
    int x, y, camX, camY;
  };
  // Each axis keeps its own highest value: (1, 2) after (3, 0) gives (3, 2), a cell that was never
  // dug itself.
  for (Row row : std::vector<Row>{{3, 0, 3, 0}, {1, 2, 3, 2}, {4, 1, 4, 2}, {0, 0, 4, 2}}) {
    grid.GetOrbsInRadius(row.x, row.y, 0.1f);
    grid.KillCachedSearch();
    EXPECT_EQ(grid.GetCamTargetX(), row.camX);
    EXPECT_EQ(grid.GetCamTargetY(), row.camY);
  }
  EXPECT_EQ(grid.GetCameraTargetPosition().x, grid.GetWorldPosition(4, 2).x);
}

TEST_F(OrbGridTest, SpawnerFillsTheGridAndBlastsShrinkOrbsAway) {
  GameObject* spawnerObject = GameObject::Create("spawner");
  spawnerObject->GetTransform().SetPosition({10, 5, 0});
  auto* spawner = spawnerObject->AddComponent<OrbsSpawner>();
  spawner->gridSizeX = 4;
  spawner->gridSizeY = 3;
  spawner->blockSize = 0.5f;
  spawner->toysController = &grid;
  spawner->orbTemplate = [](Transform& parent) { return GameObject::Create("orb", &parent); };
  // The grid must be ready before the frame in which the spawner fills it.
  grid.OnAwake();
  Step();
  EXPECT_EQ(grid.currentCount, 12);
  // The grid is centred on the spawner. Four columns of 0.5 put the first centre 0.75 to the left,
  // and three rows put the lowest 0.5 below.
  Transform* corner = grid.GetOrbByPosition({10 - 0.75f, 5 - 0.5f, 0});
  ASSERT_NE(corner, nullptr);
  EXPECT_EQ(spawnerObject->GetTransform().GetChild(0), corner);
  grid.SetTotalCount(12);
  Ref<GameObject> orb = &corner->GetGameObject();
  grid.ExplodeBricksFromPosition(corner->Position(), grid.GetOrbsInRadius(corner->Position(), 0.1f), 1, 1, 1, 0);
  // The orb leaves the grid at once, while its object lives on until the fall and the shrinking
  // are over.
  EXPECT_EQ(grid.currentCount, 11);
  EXPECT_EQ(stats.bricksDestroyed, 1);
  StepSeconds(4.5f);  // 1-1.2 s of falling, then 1-2 s of shrinking
  EXPECT_FALSE(orb);
}

TEST(DeathMatchGameStatisticsTest, CoinsCarryTheirFraction) {
  DeathMatchGameStatistics stats;
  // Dropping the fraction at each brick would give 4 coins, not 5.
  stats.coinsPerBrick = 1.25f;
  for (int i = 0; i < 4; ++i) stats.OnBrickDestroyed();
  EXPECT_EQ(stats.bricksDestroyed, 4);
  EXPECT_EQ(stats.coinsEarned, 5);
}

}  // namespace
}  // namespace ow::game
