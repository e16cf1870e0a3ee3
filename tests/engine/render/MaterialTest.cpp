/*
 * Checks how materials name their properties and how renderers share them. Renderers given the
 * same material point at one object, so a change to it shows in each of them, until GetMaterial
 * gives a renderer a copy of its own. The last test follows a shared texture through to the
 * recorded draw calls.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Textures.h"
#include "tests/engine/render/RenderFixture.h"

namespace ow {
namespace {

TEST(MaterialTest, NamedPropertiesAndDefaults) {
  Material m;
  EXPECT_EQ(m.GetColor("_MainColor"), Color::White());
  EXPECT_EQ(m.GetTexture("_MainTex"), nullptr);
  m.SetColor("_Color", Color::Red());
  EXPECT_EQ(m.GetColor("_MainColor"), Color::Red()) << "_Color names the main colour";
  m.SetColor("_EmissionColor", Color::Blue());
  EXPECT_EQ(m.GetColor("_EmissionColor"), Color::Blue());
  EXPECT_EQ(m.MainColor(), Color::Red());
  auto tex = Textures::Solid(2, 2, Color::Green());
  m.SetTexture("_MainTex", tex);
  EXPECT_EQ(m.MainTexture(), tex);
  EXPECT_FALSE(m.HasTexture("_BumpMap"));
}

class MaterialSharingTest : public test::RenderFixture {};

TEST_F(MaterialSharingTest, SharedUntilARendererAsksForItsOwn) {
  auto shared = std::make_shared<Material>(Color::Red());
  auto* a = Make<MeshRenderer>("A", {});
  auto* b = Make<MeshRenderer>("B", {});
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);

  // The change goes through the test's own pointer, so both renderers see it only if neither
  // copied the material.
  shared->SetMainColor(Color::Blue());
  EXPECT_EQ(a->SharedMaterial()->MainColor(), Color::Blue());
  EXPECT_EQ(b->SharedMaterial()->MainColor(), Color::Blue());

  // This first call makes the copy; later calls return the same object, which SharedMaterial then
  // reports too.
  Material& own = a->GetMaterial();
  EXPECT_EQ(own.MainColor(), Color::Blue()) << "the copy starts as the shared one";
  own.SetMainColor(Color::Green());
  EXPECT_EQ(shared->MainColor(), Color::Blue());
  EXPECT_EQ(b->SharedMaterial()->MainColor(), Color::Blue());
  EXPECT_EQ(&a->GetMaterial(), &own) << "copied once only";
  EXPECT_EQ(a->SharedMaterial().get(), &own);
  EXPECT_TRUE(a->HasOwnMaterial());

  shared->SetMainColor(Color::Yellow());
  EXPECT_EQ(own.MainColor(), Color::Green()) << "the copy no longer follows the shared material";

  // The renderer drops its copy here, so the reference `own` may dangle and is not read again.
  a->SetSharedMaterial(shared);
  EXPECT_FALSE(a->HasOwnMaterial());
  EXPECT_EQ(a->SharedMaterial(), shared);
}

TEST_F(MaterialSharingTest, ChangingASharedTextureRedrawsEveryUser) {
  // A skin change sets "_MainTex" on a shared material: every renderer shows the new one.
  auto shared = std::make_shared<Material>();
  shared->lit = false;
  // Both textures stay alive to the end because the recorder keeps bare pointers, which the checks
  // compare by address.
  auto first = Textures::Solid(4, 4, Color::Red()), second = Textures::Solid(4, 4, Color::Blue());
  shared->SetMainTexture(first);
  for (float x : {-1.0f, 1.0f}) {
    auto* r = Make<MeshRenderer>("Quad", {x, 0, 0});
    r->mesh = Mesh::Quad();
    r->SetSharedMaterial(shared);
  }
  Step();
  ASSERT_EQ(recorder->calls.size(), 1u) << "same texture: one batch";
  EXPECT_EQ(recorder->calls[0].texture, first.get());
  // Two quads of two triangles with three corners each give 12 vertices.
  EXPECT_EQ(recorder->calls[0].triangles.size(), 12u);

  shared->SetMainTexture(second);
  Step();
  ASSERT_EQ(recorder->calls.size(), 1u);
  EXPECT_EQ(recorder->calls[0].texture, second.get());
}

}  // namespace
}  // namespace ow
