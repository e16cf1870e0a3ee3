/*
 * Runs particle systems and trails inside a whole engine and checks the component's own counts
 * against the triangles that reach the recorder. Play, Emit, Clear and Simulate act on the
 * component at once, while Step and StepSeconds run engine frames that also draw. The recorder
 * forgets its calls at each clear, so a triangle count speaks of the last frame only.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace ow {
namespace {

class EffectsTest : public test::RenderFixture {
 protected:
  // Equal bounds fix the lifetime at 0.5 s and the speed at 1, so tests can time expiry without
  // random spread.
  ParticleSystem* Burst(int count) {
    GameObject* o = GameObject::Create("Burst");
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->burstCount = count;
    ps->startLifetime = {0.5f, 0.5f};
    ps->startSpeed = {1, 1};
    return ps;
  }
};

TEST_F(EffectsTest, ABurstLivesItsLifetimeThenTheSystemIsDead) {
  ParticleSystem* ps = Burst(8);
  EXPECT_FALSE(ps->IsAlive());
  ps->Play();
  EXPECT_EQ(ps->ParticleCount(), 8);
  Step();
  EXPECT_EQ(recorder->TriangleCount(), 16) << "one quad per particle";
  StepSeconds(0.3f);
  EXPECT_EQ(ps->ParticleCount(), 8);
  EXPECT_TRUE(ps->IsAlive());
  StepSeconds(0.8f);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(ps->IsAlive()) << "a burst of one duration stops on its own";
  EXPECT_EQ(recorder->TriangleCount(), 0);
}

TEST_F(EffectsTest, EmitStopClearAndTheParticleCap) {
  ParticleSystem* ps = Burst(0);
  ps->maxParticles = 5;
  ps->Emit(3);
  EXPECT_EQ(ps->ParticleCount(), 3);
  EXPECT_TRUE(ps->IsAlive()) << "emitted particles keep it alive without playing";
  // 3 + 10 would make 13; the cap of 5 leaves room for two more.
  ps->Emit(10);
  EXPECT_EQ(ps->ParticleCount(), 5);
  ps->loop = true;
  ps->rateOverTime = 100;
  ps->Play();
  ps->Stop();
  EXPECT_FALSE(ps->IsPlaying());
  Step(3);
  EXPECT_EQ(ps->ParticleCount(), 5) << "stopped: no new particles";
  ps->Clear();
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(EffectsTest, GravityPullsParticlesDownAndPlayOnAwakeStartsOnActivation) {
  GameObject* o = GameObject::Create("Dust");
  // An inactive object holds back the play on awake until the fields below are set.
  o->SetActive(false);
  auto* ps = o->AddComponent<ParticleSystem>();
  // Configured after AddComponent, as builders do: the play on activation uses these.
  ps->burstCount = 20;
  ps->startSpeed = {0, 0};
  ps->gravityModifier = 1;
  ps->startLifetime = {5, 5};
  o->SetActive(true);
  EXPECT_TRUE(ps->IsAlive());
  Step();
  ASSERT_EQ(ps->ParticleCount(), 20);
  float y0 = ps->Particles()[0].position.y;
  // 50 steps of 0.01 s make 0.5 s, a fall of about 1.23; the tolerance takes up the stepwise
  // integration and any speed gained in the earlier Step.
  for (int i = 0; i < 50; ++i) ps->Simulate(0.01f);
  for (const auto& p : ps->Particles()) EXPECT_NEAR(p.position.y - y0, -0.5f * 9.81f * 0.5f * 0.5f, 0.06f);
}

TEST_F(EffectsTest, ATrailFollowsRecentPositionsOnly) {
  auto* trail = Make<TrailRenderer>("Trail", {0, 0, 0});
  trail->time = 0.5f;
  trail->minVertexDistance = 0.1f;
  Transform& t = trail->GetTransform();
  for (int i = 0; i < 10; ++i) {
    t.SetPosition({static_cast<float>(i) * 0.2f, 0, 0});
    Step();
  }
  EXPECT_EQ(trail->PositionCount(), 10);
  EXPECT_GT(recorder->TriangleCount(), 0);
  // The last point lies at 9 × 0.2 = 1.8, so this moves only 0.05, under the 0.1 threshold.
  t.SetPosition({1.8f, 0.05f, 0});
  Step();
  EXPECT_EQ(trail->PositionCount(), 10) << "closer than minVertexDistance: no new point";
  StepSeconds(1);
  EXPECT_EQ(trail->PositionCount(), 1) << "old points expire; the resting point is the newest";
  trail->Clear();
  EXPECT_EQ(trail->PositionCount(), 0);
  Step();
  EXPECT_EQ(trail->PositionCount(), 1);
}

}  // namespace
}  // namespace ow
