#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "game/framing/DigFraming.h"
#include "game/framing/GroundMesh.h"
#include "game/framing/OffscreenPointers.h"
#include "game/framing/ViewFit.h"
#include "tests/support/EngineTest.h"

namespace ow::test {
namespace {

using game::DigFraming;
using game::GroundMesh;
using game::OffscreenPointers;
using game::ViewFit;

float HalfWidth(float fov, float aspect) { return std::tan(fov * Mathf::DEG2RAD * 0.5f) * aspect; }

TEST(ViewFitTest, ATallerScreenKeepsTheReferenceWidthAWiderOneItsHeight) {
  const float reference = 9.0f / 16.0f;
  for (float aspect : {9.0f / 19.5f, 9.0f / 20.0f, 9.0f / 21.0f}) {
    float fov = ViewFit::FieldOfViewFor(50, reference, aspect);
    EXPECT_GT(fov, 50) << aspect;
    EXPECT_NEAR(HalfWidth(50, reference), HalfWidth(fov, aspect), 1e-4f) << aspect;
  }
  for (float aspect : {reference, 3.0f / 4.0f, 16.0f / 9.0f})
    EXPECT_FLOAT_EQ(50, ViewFit::FieldOfViewFor(50, reference, aspect));
  EXPECT_FLOAT_EQ(50, ViewFit::FieldOfViewFor(50, reference, 0));
}

// Every edge two tiles share reads the same texture coordinates from both sides, so the
// ground shows no seam; the top edge shows the texture's top (the fringe) and only it.
TEST(GroundMeshTest, NeighbouringTilesMeetOnTheSameTexels) {
  const Rect area{-50, -80, 101, 90};
  std::shared_ptr<Mesh> mesh = GroundMesh::Make(area, 12);
  ASSERT_TRUE(mesh->IsValid());
  Bounds bounds = mesh->GetBounds();
  EXPECT_NEAR(area.x, bounds.Min().x, 1e-3f);
  EXPECT_NEAR(area.Max().x, bounds.Max().x, 1e-3f);
  EXPECT_NEAR(area.y, bounds.Min().y, 1e-3f);
  EXPECT_NEAR(area.Max().y, bounds.Max().y, 1e-3f);
  std::map<std::pair<long, long>, Vector2> seen;
  int shared = 0;
  for (size_t i = 0; i < mesh->positions.size(); ++i) {
    Vector3 p = mesh->positions[i];
    Vector2 uv = mesh->uvs[i];
    auto key = std::make_pair(std::lround(p.x * 1000), std::lround(p.y * 1000));
    auto [found, added] = seen.emplace(key, uv);
    if (!added) {
      ++shared;
      EXPECT_NEAR(found->second.x, uv.x, 1e-4f) << p.x << "," << p.y;
      EXPECT_NEAR(found->second.y, uv.y, 1e-4f) << p.x << "," << p.y;
    }
    if (std::abs(p.y - area.Max().y) < 1e-3f)
      EXPECT_FLOAT_EQ(1, uv.y);
    else
      EXPECT_LE(uv.y, 1 - GroundMesh::FRINGE + 1e-4f) << "the fringe shows below the top row at y " << p.y;
  }
  EXPECT_GT(shared, 100);
}

class DigFramingTest : public EngineTest {
 protected:
  DigFraming* MakeFraming(std::initializer_list<Vector2> blocks) {
    auto* framing = GameObject::Create("Rig")->AddComponent<DigFraming>();
    GameObject* root = GameObject::Create("Blocks");
    for (Vector2 at : blocks)
      GameObject::Create("Block", &root->GetTransform())->GetTransform().SetPosition({at.x, at.y, 0});
    framing->blocks = root;
    framing->distance = 20;
    return framing;
  }
};

TEST_F(DigFramingTest, BlocksThatFitAreCentredBelowTheHud) {
  DigFraming* framing = MakeFraming({{0, 0}, {6, 0}, {0, 4}, {6, 4}});
  Vector2 half = framing->HalfView();
  Vector3 aim = framing->Aim({3, 7, 0});
  // Blocks and wheel span x -0.5..6.5 and y -0.5..8.5; the free part of the view is
  // below the HUD's band.
  EXPECT_NEAR(3, aim.x, 1e-4f);
  EXPECT_NEAR(4 + half.y * framing->HudShare(), aim.y, 1e-4f);
  EXPECT_NEAR(-20, aim.z, 1e-4f);
}

// A row of blocks wider than the view: the view follows the wheel along it and stops at
// its ends; a deep level is followed down, the wheel kept in sight below the HUD.
TEST_F(DigFramingTest, WhatDoesNotFitIsFollowedUpToItsEnds) {
  DigFraming* framing = MakeFraming({{-100, 0}, {100, 0}, {0, -150}});
  Vector2 half = framing->HalfView();
  float band = 2 * half.y * framing->HudShare();
  EXPECT_NEAR(0, framing->Aim({0, 2, 0}).x, 1e-3f);
  EXPECT_NEAR(30, framing->Aim({30, 2, 0}).x, 1e-3f);
  EXPECT_NEAR(100.5f - half.x, framing->Aim({98, 2, 0}).x, 1e-3f);
  EXPECT_NEAR(-100.5f + half.x, framing->Aim({-98, 2, 0}).x, 1e-3f);
  // At the top the wheel sits just under the HUD with the way down below it; deep down
  // the view centres on it.
  EXPECT_NEAR(2 - half.y + band + framing->margin, framing->Aim({0, 2, 0}).y, 1e-3f);
  EXPECT_NEAR(-60 + band * 0.5f, framing->Aim({0, -60, 0}).y, 1e-3f);
}

TEST_F(DigFramingTest, WithNoBlocksLeftTheWheelIsFramed) {
  DigFraming* framing = MakeFraming({});
  EXPECT_FALSE(framing->StandingBlocks());
  Vector3 aim = framing->Aim({5, 5, 0});
  EXPECT_NEAR(5, aim.x, 1e-4f);
  EXPECT_NEAR(5 + framing->HalfView().y * framing->HudShare(), aim.y, 1e-4f);
}

// The box is kept between reads: every change to the blocks shows in the next one.
TEST_F(DigFramingTest, TheStandingBoxFollowsEveryChangeOfTheBlocks) {
  DigFraming* framing = MakeFraming({{0, 0}, {4, 0}, {0, 2}});
  GameObject* root = framing->blocks.Get();
  auto block = [&](int i) { return &root->GetTransform().GetChild(i)->GetGameObject(); };
  auto box = [&] { return framing->StandingBlocks().value_or(Rect{}); };
  EXPECT_FLOAT_EQ(4.5f, box().Max().x);
  block(1)->SetActive(false);
  EXPECT_FLOAT_EQ(0.5f, box().Max().x) << "a block turned off";
  block(1)->SetActive(true);
  EXPECT_FLOAT_EQ(4.5f, box().Max().x) << "turned on again";
  block(1)->GetTransform().SetLocalPosition({7, 0, 0});
  EXPECT_FLOAT_EQ(7.5f, box().Max().x) << "a block moved";
  root->GetTransform().SetPosition({10, 0, 0});
  EXPECT_FLOAT_EQ(17.5f, box().Max().x) << "the blocks' root moved";
  GameObject::Create("Block", &root->GetTransform())->GetTransform().SetLocalPosition({0, 9, 0});
  EXPECT_FLOAT_EQ(9.5f, box().Max().y) << "a block added";
  block(3)->GetTransform().SetParent(nullptr);
  EXPECT_FLOAT_EQ(2.5f, box().Max().y) << "a block taken out";
  Destroy(block(1));
  Step();
  EXPECT_FLOAT_EQ(10.5f, box().Max().x) << "a block destroyed";
  Destroy(block(0));
  Destroy(block(1));
  Step();
  EXPECT_FALSE(framing->StandingBlocks()) << "all gone";
}

TEST(OffscreenPointersTest, AnArrowSitsAtTheEdgeTowardAPointOffTheCanvas) {
  const Vector2 size{720, 1280};
  struct Case {
    const char* name;
    Vector2 target;
    Vector2 at;
    float degrees;
    int direction;
  };
  const float edge = 56, top = 190;
  // The box the arrows keep to spans x 56..664 and y 56..1090, its centre (360, 573).
  const Case cases[] = {
      {"right", {2000, 573}, {664, 573}, -90, 0},
      {"left", {-500, 573}, {56, 573}, 90, 4},
      {"below", {360, -900}, {360, 56}, 180, 6},
      {"above, under the HUD", {360, 3000}, {360, 1090}, 0, 2},
  };
  for (const Case& c : cases) {
    auto placement = OffscreenPointers::Place(c.target, size, edge, top);
    ASSERT_TRUE(placement) << c.name;
    EXPECT_NEAR(c.at.x, placement->at.x, 0.01f) << c.name;
    EXPECT_NEAR(c.at.y, placement->at.y, 0.01f) << c.name;
    EXPECT_NEAR(0, std::remainder(placement->degrees - c.degrees, 360.0f), 0.01f) << c.name;
    EXPECT_EQ(c.direction, OffscreenPointers::Direction(c.target, size)) << c.name;
  }
  EXPECT_FALSE(OffscreenPointers::Place({100, 100}, size, edge, top));
  EXPECT_FALSE(OffscreenPointers::Place({720, 1280}, size, edge, top));
}

}  // namespace
}  // namespace ow::test
