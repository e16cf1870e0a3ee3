/*
 * Checks particle systems and trails over time. Burst builds a system with a fixed lifetime and
 * speed that waits for Play, and tests then advance it through whole engine steps or by calling
 * Simulate directly. Counts, positions and recorded triangles show when particles or trail points
 * appear, move and expire. The longest test runs one seeded simulation twice, with different
 * reading patterns, and compares the results exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace ow {
namespace {

class EffectsTest : public test::RenderFixture {
 protected:
  // The equal pairs are ranges with both ends the same, so every particle gets exactly 0.5 seconds
  // and speed 1, and no check depends on a random draw of either.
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
  // Play emits the burst at once; no step has run yet.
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
  // Three are alive and the cap is 5, so only two of these ten are added.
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
  // Inactive while it is set up, so the play on awake waits for SetActive(true) and does not start
  // with default values.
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
  // Fifty steps of 0.01 make half a second, and free fall over that time is ½ · 9.81 · 0.5² ≈ 1.23
  // units. The tolerance leaves room for moving in discrete steps.
  for (int i = 0; i < 50; ++i) ps->Simulate(0.01f);
  for (const auto& p : ps->Particles()) EXPECT_NEAR(p.position.y - y0, -0.5f * 9.81f * 0.5f * 0.5f, 0.06f);
}

// Particles that nobody looks at only age; their motion is applied when they are read or
// drawn. Read at every step or only at the end, they must be bit for bit the same.
TEST_F(EffectsTest, ParticlesReadLateMatchParticlesReadAtEveryStep) {
  // Looked at after 71 steps (a burst and four more particles midway), after 300 (past
  // the longest wait kept) and at the end.
  const std::vector<int> looks{70, 299, 399};
  auto run = [&](bool readEveryStep) {
    // Both runs start from the same seed, so their particles are born alike as long as reading
    // draws no random numbers.
    Random::InitState(11);
    ParticleSystem* ps = Burst(6);
    ps->startLifetime = {2, 9};
    ps->startSpeed = {1, 3};
    ps->angularVelocity = {-90, 90};
    ps->gravityModifier = 0.5f;
    ps->drag = 0.3f;
    ps->Play();
    std::vector<std::vector<ParticleSystem::Particle>> seen;
    for (int i = 0; i < 400; ++i) {
      if (i == 50 || i == 280) ps->Emit(4);
      // Drag and gravity change between looks, so motion applied late has to use the values that
      // held at each step, not those at the time of reading.
      if (i == 120) ps->drag = 1.5f;
      if (i % 97 == 0) ps->gravityModifier = -ps->gravityModifier;
      // Uneven step lengths make the sequence matter: catching up in one long step or in equal
      // ones would not give the same bits.
      ps->Simulate(i % 3 == 0 ? 0.02f : 1.0f / 60);
      const bool look = std::find(looks.begin(), looks.end(), i) != looks.end();
      if (readEveryStep || look) {
        // The call itself is the read that brings motion up to date; the copy is kept only at the
        // chosen steps, so both runs return the same number of snapshots.
        const auto& now = ps->Particles();
        if (look) seen.push_back(now);
      }
    }
    ps->GetGameObject().SetActive(false);
    return seen;
  };
  const auto eager = run(true);
  const auto late = run(false);
  ASSERT_EQ(eager.size(), looks.size());
  ASSERT_EQ(late.size(), looks.size());
  for (size_t k = 0; k < looks.size(); ++k) {
    ASSERT_EQ(eager[k].size(), late[k].size()) << "step " << looks[k];
    ASSERT_FALSE(eager[k].empty()) << "step " << looks[k];
    for (size_t i = 0; i < eager[k].size(); ++i) {
      const auto& a = eager[k][i];
      const auto& b = late[k][i];
      EXPECT_EQ(a.position, b.position) << "step " << looks[k] << ", particle " << i;
      EXPECT_EQ(a.velocity, b.velocity) << "step " << looks[k] << ", particle " << i;
      EXPECT_EQ(a.rotation, b.rotation) << "step " << looks[k] << ", particle " << i;
      EXPECT_EQ(a.age, b.age) << "step " << looks[k] << ", particle " << i;
    }
  }
}

TEST_F(EffectsTest, ATrailFollowsRecentPositionsOnly) {
  auto* trail = Make<TrailRenderer>("Trail", {0, 0, 0});
  trail->time = 0.5f;
  trail->minVertexDistance = 0.1f;
  Transform& t = trail->GetTransform();
  for (int i = 0; i < 10; ++i) {
    // Steps of 0.2 are above the minimum distance of 0.1, so each frame leaves one point; the last
    // is at x = 1.8.
    t.SetPosition({static_cast<float>(i) * 0.2f, 0, 0});
    Step();
  }
  EXPECT_EQ(trail->PositionCount(), 10);
  EXPECT_GT(recorder->TriangleCount(), 0);
  t.SetPosition({1.8f, 0.05f, 0});
  Step();
  EXPECT_EQ(trail->PositionCount(), 10) << "closer than minVertexDistance: no new point";
  StepSeconds(1);
  EXPECT_EQ(trail->PositionCount(), 1) << "old points expire; the resting point is the newest";
  trail->Clear();
  EXPECT_EQ(trail->PositionCount(), 0);
  Step();
  // After Clear, the next step starts the trail again from the current position even though the
  // object has not moved.
  EXPECT_EQ(trail->PositionCount(), 1);
}

}  // namespace
}  // namespace ow
