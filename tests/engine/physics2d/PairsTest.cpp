#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics2d/Physics2DPairs.h"

namespace ow {
namespace {

// The search before a step must leave Box2D exactly where its own search leaves it: the
// same contacts, made in the same order, so that the solver meets them in that order and
// the bodies end up at the same bits.
struct Case {
  const char* name;
  bool hubFirst;  // the dynamic body's proxies are older than the blocks'
};

class PairsTest : public ::testing::TestWithParam<Case> {
 protected:
  static constexpr int SIDE = 24;

  struct World {
    std::unique_ptr<b2World> world = std::make_unique<b2World>(b2Vec2(0, 0));
    b2Body* blocks = nullptr;
    b2Body* hub = nullptr;
    std::uintptr_t nextId = 1;
  };

  static void Box(World& w, b2Body* body, b2Vec2 at, bool sensor = false) {
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f, at, 0);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.isSensor = sensor;
    fd.userData.pointer = w.nextId++;
    body->CreateFixture(&fd);
  }

  static b2Body* Body(World& w, b2BodyType type, b2Vec2 at) {
    b2BodyDef def;
    def.type = type;
    def.position = at;
    def.fixedRotation = true;
    return w.world->CreateBody(&def);
  }

  // A grid of blocks on one static body, as a level lays them out; a dynamic hub pushed
  // into it, two dynamic sensors that already overlap blocks, a kinematic box among them.
  static void MakeHub(World& w) {
    w.hub = Body(w, b2_dynamicBody, {SIDE / 2.0f, SIDE + 0.2f});
    b2CircleShape circle;
    circle.m_radius = 0.55f;
    b2FixtureDef fd;
    fd.shape = &circle;
    fd.density = 1;
    fd.userData.pointer = w.nextId++;
    w.hub->CreateFixture(&fd);
    w.hub->SetLinearVelocity({0.7f, -3});
    for (float x : {3.3f, 7.6f}) Box(w, Body(w, b2_dynamicBody, {x, SIDE - 1.2f}), {0, 0}, true);
    Box(w, Body(w, b2_kinematicBody, {10.5f, SIDE - 2.0f}), {0, 0});
  }

  static World Make(bool hubFirst) {
    World w;
    w.blocks = Body(w, b2_staticBody, {0, 0});
    if (hubFirst) MakeHub(w);
    for (int y = 0; y < SIDE; ++y)
      for (int x = 0; x < SIDE; ++x) Box(w, w.blocks, {static_cast<float>(x), static_cast<float>(y)});
    if (!hubFirst) MakeHub(w);
    return w;
  }

  static std::string Bits(float v) {
    std::uint32_t u = 0;
    std::memcpy(&u, &v, sizeof u);
    return std::to_string(u);
  }

  // What each step leaves: the world's contacts in list order with their touching flags,
  // the hub's own contact list, and the hub's pose to the bit.
  static std::vector<std::string> Run(bool searchFirst, bool hubFirst) {
    World w = Make(hubFirst);
    std::vector<std::string> trace;
    bool created = true;
    for (int step = 0; step < 90; ++step) {
      if (step == 30) {
        // New blocks mid-run: a row beside the hub and one far away.
        b2Vec2 at = w.hub->GetPosition();
        for (int i = -2; i <= 2; ++i) Box(w, w.blocks, {std::round(at.x) + static_cast<float>(i), at.y - 1.4f});
        Box(w, w.blocks, {-40, -40});
        created = true;
      }
      if (searchFirst && created) Physics2DPairs::FindNew(*w.world);
      created = false;
      w.world->Step(0.02f, 8, 3);
      std::string line = std::to_string(step) + ":";
      for (b2Contact* c = w.world->GetContactList(); c; c = c->GetNext())
        line += " " + std::to_string(c->GetFixtureA()->GetUserData().pointer) + "-" +
                std::to_string(c->GetFixtureB()->GetUserData().pointer) + (c->IsTouching() ? "t" : "");
      line += " |";
      for (b2ContactEdge* e = w.hub->GetContactList(); e; e = e->next)
        line += " " + std::to_string(e->contact->GetFixtureA()->GetUserData().pointer);
      b2Vec2 p = w.hub->GetPosition(), v = w.hub->GetLinearVelocity();
      line += " | " + Bits(p.x) + " " + Bits(p.y) + " " + Bits(v.x) + " " + Bits(v.y);
      trace.push_back(line);
    }
    return trace;
  }
};

TEST_P(PairsTest, TheStepMakesBox2DsOwnContactsInItsOrder) {
  const bool hubFirst = GetParam().hubFirst;
  std::vector<std::string> own = Run(false, hubFirst);
  std::vector<std::string> searched = Run(true, hubFirst);
  ASSERT_EQ(own.size(), searched.size());
  for (size_t i = 0; i < own.size(); ++i) ASSERT_EQ(own[i], searched[i]) << "step " << i;
  // Not a vacuous match: the hub pressed on several blocks at once.
  size_t most = 0;
  for (const std::string& line : own) {
    std::string hub = line.substr(line.find('|'), line.rfind('|') - line.find('|'));
    most = std::max<size_t>(most, static_cast<size_t>(std::count(hub.begin(), hub.end(), ' ')) - 1);
  }
  EXPECT_GE(most, 3u);
}

INSTANTIATE_TEST_SUITE_P(ProxyAge, PairsTest, ::testing::Values(Case{"HubFirst", true}, Case{"BlocksFirst", false}),
                         [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace ow
