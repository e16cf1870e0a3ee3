/*
 * Checks the art that is drawn in code: blocks, cracks, pickaxes and their icons, level grounds
 * and faces. The tests do not compare with stored pictures. They measure mean colours, count
 * opaque pixels and compare whole pixel arrays, to show that things the player must tell apart
 * differ and that drawing the same thing twice gives the same image. The fixture loads the
 * catalogues first, since the block and pickaxe data come from them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Graphics.h"
#include "game/art/BlockArt.h"
#include "game/art/CrackArt.h"
#include "game/art/DiggerFace.h"
#include "game/art/FaceSkinArt.h"
#include "game/art/LevelThemes.h"
#include "game/art/PickaxeArt.h"
#include "game/art/PickaxeIcon.h"
#include "game/catalogue/DiggerBlocksDB.h"
#include "game/catalogue/DiggingCatalogues.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/context/DataAssets.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace ow::game {
namespace {

// Averages all four channels over all pixels, transparent ones included. The texture must have at
// least one pixel, as the sum is divided by their number.
Color MeanColor(const Texture& texture) {
  Color sum = Color::Clear();
  for (std::uint32_t p : texture.Pixels()) sum = sum + UnpackColor(p);
  return sum * (1.0f / static_cast<float>(texture.Pixels().size()));
}

// Averages the vertex colours with equal weight, whatever the size of the faces, so a finely
// divided part counts for more. The mesh needs at least one colour.
Color MeanColor(const Mesh& mesh) {
  Color sum = Color::Clear();
  for (Color c : mesh.colors) sum = sum + c;
  return sum * (1.0f / static_cast<float>(mesh.colors.size()));
}

// Straight-line distance in red, green and blue. Alpha is left out, so two colours that differ in
// transparency alone are 0 apart.
float Distance(Color a, Color b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

// Alpha is the lowest byte of a packed pixel. A pixel counts from 0x81 up, so a faint edge or a
// soft glow is not taken for part of the shape.
int OpaquePixels(const Texture& texture) {
  int count = 0;
  for (std::uint32_t p : texture.Pixels()) count += (p & 0xFFu) > 0x80u;
  return count;
}

class DiggingArtTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    DiggingCatalogues::LoadAll(GameContext::Of(GetEngine()));
  }
};

// Two blocks of one style must still differ plainly in colour, or the player cannot tell
// them apart in a level; blocks of different styles differ in pattern or shape.
TEST_F(DiggingArtTest, EveryBlockLooksDifferent) {
  const auto& blocks = DataAssets::Get<DiggerBlocksDB>().data;
  ASSERT_EQ(blocks.size(), 26u);
  std::vector<BlockLook> looks;
  for (const BlockData& block : blocks) {
    looks.push_back(BlockArt::Make(block));
    // This reference holds within one round: the next push_back may move the vector's elements.
    const BlockLook& look = looks.back();
    ASSERT_TRUE(look.mesh && look.mesh->IsValid()) << block.name;
    ASSERT_TRUE(look.material && look.material->MainTexture()) << block.name;
    // The look must carry the catalogue's colour unchanged; the mean of the painted texture is
    // compared separately below.
    EXPECT_EQ(look.color, block.color) << block.name;
  }
  for (size_t i = 0; i < blocks.size(); ++i)
    for (size_t j = i + 1; j < blocks.size(); ++j) {
      // Looks and blocks share one order, so the same index names both. Pairs of different styles
      // are skipped, since colour need not tell them apart.
      if (looks[i].style != looks[j].style) continue;
      float apart =
          Distance(MeanColor(*looks[i].material->MainTexture()), MeanColor(*looks[j].material->MainTexture()));
      EXPECT_GT(apart, 0.06f) << blocks[i].name << " and " << blocks[j].name;
    }
  EXPECT_GT(looks[25].mesh->VertexCount(), looks[0].mesh->VertexCount()) << "diamond grows crystals";
}

TEST_F(DiggingArtTest, EveryPickaxeTierLooksDifferent) {
  const auto& tiers = DataAssets::Get<PickaxesDB>().data;
  ASSERT_EQ(tiers.size(), 16u);
  std::vector<PickaxeLook> looks;
  for (const PickaxeData& tier : tiers) {
    looks.push_back(PickaxeArt::Make(tier));
    ASSERT_TRUE(looks.back().mesh && looks.back().mesh->IsValid()) << tier.name;
    // Checked in both directions: tiers from GLOW_FROM_TIER on must glow, and lower ones must not.
    EXPECT_EQ(looks.back().glow.a > 0, tier.id >= PickaxeArt::GLOW_FROM_TIER) << tier.name;
  }
  for (size_t i = 0; i < tiers.size(); ++i)
    for (size_t j = i + 1; j < tiers.size(); ++j) {
      // Two pickaxes count as the same shape when head type and vertex count agree. Such a pair
      // has to differ in colour; a pair with different shapes may share its colours.
      bool sameShape = looks[i].head == looks[j].head && looks[i].mesh->VertexCount() == looks[j].mesh->VertexCount();
      if (!sameShape) continue;
      EXPECT_GT(Distance(MeanColor(*looks[i].mesh), MeanColor(*looks[j].mesh)), 0.1f)
          << tiers[i].name << " and " << tiers[j].name;
    }
}

// An icon must read at a glance: the pickaxe fills a fair share of a transparent square,
// its head up and to the right, and neighbouring tiers differ in colour.
TEST_F(DiggingArtTest, PickaxeIconsShowTheModelOnTransparent) {
  const PickaxesDB& catalogue = DataAssets::Get<PickaxesDB>();
  constexpr int SIZE = 96;
  Color previous = Color::Clear();
  for (int id = 1; id <= catalogue.GetMaxId(); ++id) {
    SCOPED_TRACE(id);
    auto icon = PickaxeIcon::Make(catalogue.Get(id), SIZE);
    ASSERT_EQ(icon->Width(), SIZE);
    ASSERT_EQ(icon->Height(), SIZE);
    // The icon has 96 * 96 = 9216 pixels, so the bounds allow roughly 1106 to 6451 opaque ones:
    // neither a thin sliver nor a nearly full square.
    const float share = static_cast<float>(OpaquePixels(*icon)) / (SIZE * SIZE);
    EXPECT_GT(share, 0.12f);
    EXPECT_LT(share, 0.7f);
    // The corners must be fully clear on tiers without a glow; glowing tiers are left out of this
    // check.
    if (id < PickaxeArt::GLOW_FROM_TIER) {
      EXPECT_EQ(icon->GetPixel(0, 0) & 0xFFu, 0u);
      EXPECT_EQ(icon->GetPixel(SIZE - 1, SIZE - 1) & 0xFFu, 0u);
    }
    int upperRight = 0, lowerLeft = 0;
    // Rows count from the top. The second count reads the point mirrored through the centre, so
    // (48, 0) is paired with (47, 95) and one loop covers both quarters.
    for (int y = 0; y < SIZE / 2; ++y)
      for (int x = SIZE / 2; x < SIZE; ++x) {
        upperRight += (icon->GetPixel(x, y) & 0xFFu) > 0x80u;
        lowerLeft += (icon->GetPixel(SIZE - 1 - x, SIZE - 1 - y) & 0xFFu) > 0x80u;
      }
    EXPECT_GT(upperRight, lowerLeft) << "the head is the heavier end";
    Color mean = Color::Clear();
    for (std::uint32_t p : icon->Pixels())
      if ((p & 0xFFu) == 0xFFu) mean = mean + UnpackColor(p);
    // Each pixel added was fully opaque and brought an alpha of 1, so the summed alpha is the
    // number of pixels and dividing by it gives their mean. Half-transparent edges stay out and
    // cannot blur the colour.
    mean = mean * (1.0f / mean.a);
    // The first icon has nothing before it to compare with. After that each is compared with the
    // tier just below, not with all others.
    if (id > 1) {
      EXPECT_GT(Distance(mean, previous), 0.02f);
    }
    previous = mean;
  }
}

TEST_F(DiggingArtTest, TexturesAreTheSameEveryTime) {
  BlockData gold = DataAssets::Get<DiggerBlocksDB>().Get(16);
  // Each entry draws its image anew when called, so one loop can cover all kinds of art. The block
  // is a local copy, which the first entry refers to and which must outlive the loop.
  std::vector<std::pair<const char*, std::function<std::shared_ptr<Texture>()>>> makers = {
      {"ore", [&] { return BlockArt::OreTexture(gold); }},
      {"cracks", [] { return CrackArt::Stage(2); }},
      {"ground", [] { return LevelThemes::GroundTexture(LevelThemes::Get("lava"), 64); }},
      {"face", [] { return DiggerFace::Make(Color::FromHex(0xF2C9A0FF), 96); }},
      {"icon", [&] { return PickaxeIcon::Make(DataAssets::Get<PickaxesDB>().Get(9), 64); }},
  };
  for (auto& [name, make] : makers) {
    auto first = make(), second = make();
    // Pixels are compared, not pointers, so any random choice in the drawing must come out the
    // same on both calls.
    EXPECT_EQ(first->Pixels(), second->Pixels()) << name;
  }
}

// A level built again paints nothing again, and a level of another theme or block gets its own image.
TEST_F(DiggingArtTest, SharedArtIsOneImagePerThemeAndBlock) {
  const LevelTheme &lava = LevelThemes::Get("lava"), &ice = LevelThemes::Get("ice");
  auto ground = LevelThemes::SharedGround(lava, 64);
  // Must come before the pixels of this image are read further down, because reading them makes it
  // paint itself.
  EXPECT_FALSE(ground->IsPainted()) << "painted when first drawn";
  EXPECT_EQ(LevelThemes::SharedGround(lava, 64), ground);
  EXPECT_NE(LevelThemes::SharedGround(ice, 64), ground);
  // Being shared must not change the picture: it equals one drawn directly for the same theme and
  // size.
  EXPECT_EQ(LevelThemes::SharedGround(ice, 64)->Pixels(), LevelThemes::GroundTexture(ice, 64)->Pixels());
  EXPECT_EQ(ground->Pixels(), LevelThemes::GroundTexture(lava, 64)->Pixels());

  const auto& blocks = DataAssets::Get<DiggerBlocksDB>();
  // Two looks of one block share the texture but not the material, so a tint set for one level
  // does not show up in another.
  BlockLook gold = BlockArt::Make(blocks.Get(16)), again = BlockArt::Make(blocks.Get(16));
  EXPECT_EQ(gold.material->MainTexture(), again.material->MainTexture());
  EXPECT_NE(gold.material, again.material) << "each level tints its own material";
  EXPECT_NE(BlockArt::Make(blocks.Get(15)).material->MainTexture(), gold.material->MainTexture());
  EXPECT_EQ(gold.material->MainTexture()->Pixels(), BlockArt::OreTexture(blocks.Get(16))->Pixels());
}

// A block only ever cracks further: each stage keeps the strokes of the one before and
// covers more of the face.
TEST_F(DiggingArtTest, CrackStagesGrowFromLightToHeavy) {
  ASSERT_GE(CrackArt::STAGES, 4);
  for (int stage = 1; stage < CrackArt::STAGES; ++stage) {
    auto lighter = CrackArt::Stage(stage - 1), heavier = CrackArt::Stage(stage);
    EXPECT_GT(OpaquePixels(*heavier), OpaquePixels(*lighter)) << stage;
    // A larger count alone would allow cracks to move. Going pixel by pixel shows that what is
    // opaque in the lighter stage is still opaque in the heavier one.
    for (size_t p = 0; p < lighter->Pixels().size(); ++p)
      if ((lighter->Pixels()[p] & 0xFFu) > 0x80u) {
        ASSERT_GT(heavier->Pixels()[p] & 0xFFu, 0x80u) << stage;
      }
  }
  // Stage numbers outside the range are held at the nearest end, so a caller may pass -1 or a
  // number past the last stage.
  EXPECT_EQ(CrackArt::Stage(CrackArt::STAGES + 3)->Pixels(), CrackArt::Stage(CrackArt::STAGES - 1)->Pixels());
  EXPECT_EQ(CrackArt::Stage(-1)->Pixels(), CrackArt::Stage(0)->Pixels());
  // Ten times the count must stay below the whole area, so the first stage covers less than a
  // tenth of the face.
  EXPECT_LT(OpaquePixels(*CrackArt::Stage(0)) * 10, CrackArt::TEXTURE_SIZE * CrackArt::TEXTURE_SIZE)
      << "the first crack leaves most of the block showing";
}

TEST_F(DiggingArtTest, ThemesByNameWithEarthForAnUnknownOne) {
  ASSERT_EQ(LevelThemes::All().size(), 5u);
  for (const char* name : {"earth", "desert", "ice", "lava", "crystal"}) {
    EXPECT_TRUE(LevelThemes::Has(name)) << name;
    EXPECT_EQ(LevelThemes::Get(name).name, name);
  }
  // Five themes make ten pairs, each compared by the mean colour of a small 32-pixel ground.
  for (size_t i = 0; i < LevelThemes::All().size(); ++i)
    for (size_t j = i + 1; j < LevelThemes::All().size(); ++j) {
      const LevelTheme &a = LevelThemes::All()[i], &b = LevelThemes::All()[j];
      EXPECT_GT(Distance(MeanColor(*LevelThemes::GroundTexture(a, 32)), MeanColor(*LevelThemes::GroundTexture(b, 32))),
                0.1f)
          << a.name << " and " << b.name;
    }

  EXPECT_EQ(LevelThemes::Get("jungle").name, "earth");
  // The data file names grounds by texture; each one it ships is drawn.
  for (const char* texture : {"ground_meadow", "ground_desert", "ground_glacier", "ground_volcano", "ground_crystal"})
    EXPECT_TRUE(LevelThemes::HasTexture(texture)) << texture;
  EXPECT_EQ(LevelThemes::ForTexture("ground_volcano").name, "lava");
  EXPECT_EQ(LevelThemes::ForTexture("ground_moon").name, "earth");
  // Asked for a second time on purpose, to show that a repeated name is not reported again.
  EXPECT_EQ(LevelThemes::ForTexture("ground_moon").name, "earth");
  // One error is for "jungle" and one for "ground_moon", so the theme lookup and the texture
  // lookup both report an unknown name.
  EXPECT_EQ(Logs().Errors().size(), 2u);  // once per unknown name
}

TEST_F(DiggingArtTest, FaceIsRoundOnTransparent) {
  Color head = Color::FromHex(0x6BB6D1FF);
  auto face = DiggerFace::Make(head, 128);
  EXPECT_EQ(face->GetPixel(0, 0) & 0xFFu, 0u);
  EXPECT_EQ(face->GetPixel(127, 127) & 0xFFu, 0u);
  // The cheek area below the eyes shows the skin's colour.
  EXPECT_LT(Distance(face->GetPixelColor(64 - 40, 64 + 12), head), 0.15f);
}

// Every skin shows every expression: a head of its own for each mood, different from the
// calm one, read back by name.
TEST_F(DiggingArtTest, EveryFaceSkinHasEveryExpression) {
  using Mood = FaceSkinArt::Mood;
  for (std::string_view look : FaceSkinArt::Looks()) {
    const std::string calmName = "head_" + std::string(look);
    const auto calm = FaceSkinArt::Make(calmName);
    // Starts with the calm head and grows with each mood, so a new head is compared with all
    // earlier ones: 1 + 2 + 3 = 6 comparisons for each look.
    std::vector<std::shared_ptr<Texture>> seen{calm};
    for (Mood mood : {Mood::Glad, Mood::Sad, Mood::Surprised}) {
      const std::string name = FaceSkinArt::HeadName(calmName, mood);
      ASSERT_TRUE(FaceSkinArt::Has(name)) << name;
      const auto head = FaceSkinArt::Make(name);
      for (const auto& other : seen) EXPECT_NE(head->Pixels(), other->Pixels()) << name;
      seen.push_back(head);
    }
  }
  // The calm mood adds nothing to the name, so the plain head name doubles as the calm one; other
  // moods add a suffix.
  EXPECT_EQ(FaceSkinArt::HeadName("head_cat", Mood::Calm), "head_cat");
  EXPECT_EQ(FaceSkinArt::HeadName("head_cat", Mood::Sad), "head_cat_sad");
  // A name is accepted when both its parts are known: here the mood is unknown, and in the next
  // check the look between the underscores is empty.
  EXPECT_FALSE(FaceSkinArt::Has("head_cat_angry"));
  EXPECT_FALSE(FaceSkinArt::Has("head__sad"));
}

}  // namespace
}  // namespace ow::game
