/*
 * Checks how FxManager lends pooled effect copies and takes them back: a spawn activates a free
 * copy or adds one, engine frames run its lifetime down, and expiry switches it off and returns it
 * under the manager. The fixture provides a scene with a camera, and each test describes its pools
 * with Entry() and wakes a manager through MakeManager(). All managers of a test point at the one
 * settings object in the fixture, so building another replaces the list the earlier ones point at.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "game/feedback/FxManager.h"
#include "game/feedback/FxManagerSettings.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

// A copy with a burst of particles on a child, so the return can be seen clearing them.
Template Sparkly(const char* name) {
  // Automatic play is off, so a particle count seen in a test comes from its own Emit call.
  return {name, [](GameObject& root) {
            GameObject* child = GameObject::Create("Burst", &root.GetTransform());
            auto* particles = child->AddComponent<ParticleSystem>();
            particles->playOnAwake = false;
          }};
}

// The pool size is the number of copies made up front, not a limit, and the lifetime is in
// seconds.
Fx Entry(FxType type, int poolSize, float lifeTime, bool onlyVisible = false) {
  Fx fx;
  fx.fxType = type;
  fx.fxTemplate = Sparkly("Copy");
  fx.poolSize = poolSize;
  fx.lifeTime = lifeTime;
  fx.onlyVisibleByCamera = onlyVisible;
  return fx;
}

class FxManagerTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
    GameObject* cameraObject = GameObject::Create("Main Camera");
    // Puts the origin in view and z = -20 behind the camera, which the visibility cases depend on.
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    _camera = cameraObject->AddComponent<Camera>();
    _camera->SetPixelSize(720, 1280);
  }

  FxManager* MakeManager(std::vector<Fx> effects) {
    _settings.effects = std::move(effects);
    GameObject* object = GameObject::Create("FxManager");
    // The manager fills its pools when it wakes, so it must stay inactive until its settings
    // pointer is set.
    object->SetActive(false);
    auto* manager = object->AddComponent<FxManager>();
    manager->settings = &_settings;
    object->SetActive(true);
    return manager;
  }

  // With a null parent the copy stays under the manager.
  GameObject* Spawn(FxManager* manager, FxType type, Vector3 at = {}, Transform* parent = nullptr) {
    return manager->SpawnEffect(type, at, Quaternion::Identity(), parent);
  }

  // Managers keep a pointer to this object, so it has to outlive them.
  FxManagerSettings _settings;
  Camera* _camera = nullptr;
};

TEST_F(FxManagerTest, PoolsAreMadeAtWakeAndGrowByOneWhenEveryCopyIsOut) {
  FxManager* manager = MakeManager({Entry(FxType::GreatLabel, 1, 0.5f), Entry(FxType::OreExplosion, 3, 1)});
  EXPECT_EQ(FxManager::Instance(), manager);
  EXPECT_EQ(manager->PoolSize(FxType::GreatLabel), 1);
  EXPECT_EQ(manager->PoolSize(FxType::OreExplosion), 3);
  // Idle copies are children of the manager: one label and three explosions make four.
  EXPECT_EQ(manager->GetTransform().ChildCount(), 4);

  GameObject* first = Spawn(manager, FxType::GreatLabel, {1, 2, 3});
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_FLOAT_EQ(first->GetTransform().Position().y, 2);
  // Staggers the two lends. The first ends at 0.5 s and the second at 0.7 s, so the checks at 0.52
  // s and 0.72 s catch them expiring one by one.
  StepSeconds(0.2f);
  GameObject* second = Spawn(manager, FxType::GreatLabel);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(manager->PoolSize(FxType::GreatLabel), 2);

  StepSeconds(0.32f);  // the first is due, the second not yet
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_TRUE(second->ActiveSelf());
  StepSeconds(0.2f);
  EXPECT_FALSE(second->ActiveSelf());
  EXPECT_EQ(manager->ActiveCount(), 0);
  // Free copies are reused before the pool grows again.
  EXPECT_EQ(Spawn(manager, FxType::GreatLabel), first);
  EXPECT_EQ(manager->PoolSize(FxType::GreatLabel), 2);
}

TEST_F(FxManagerTest, NoneIsSilentAndAMissingTypeIsReported) {
  FxManager* manager = MakeManager({Entry(FxType::GreatLabel, 1, 1)});
  EXPECT_EQ(Spawn(manager, FxType::None), nullptr);
  // Has to come before the missing type is requested, since those calls do log.
  EXPECT_TRUE(Logs().Errors().empty());
  EXPECT_EQ(Spawn(manager, FxType::LuckyLabel), nullptr);
  EXPECT_EQ(manager->SpawnUIEffect(FxType::LuckyLabel, {}, nullptr), nullptr);
  // One report from each of the two spawn calls above.
  EXPECT_EQ(Logs().Count("FxManager LuckyLabel fx not found!"), 2);
  EXPECT_EQ(FxManager::GetFxTypeByPowerup(3), FxType::None);
}

TEST_F(FxManagerTest, OnlyVisibleTypesAreRefusedOutsideTheCameraView) {
  struct Case {
    const char* what;
    Vector3 at;
    bool onlyVisible;
    bool spawned;
  };
  // The point behind the camera appears twice with only the flag changed, which shows that the
  // flag causes the refusal and not the position alone.
  const Case cases[] = {
      {"in view", {0, 0, 0}, true, true},
      {"behind the camera", {0, 0, -20}, true, false},
      {"far to the right", {100, 0, 0}, true, false},
      {"below the view", {0, -100, 0}, true, false},
      {"behind, test off", {0, 0, -20}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FxManager* manager = MakeManager({Entry(FxType::OreExplosion, 1, 1, c.onlyVisible)});
    EXPECT_EQ(Spawn(manager, FxType::OreExplosion, c.at) != nullptr, c.spawned);
    // Removes this case's manager and its copies, so the next case starts with a single manager.
    DestroyImmediate(&manager->GetGameObject());
  }
  // A refused spawn returns null without logging, unlike a type that has no entry.
  EXPECT_TRUE(Logs().Errors().empty());
}

TEST_F(FxManagerTest, ExpiredCopiesComeBackUnderTheManagerWithTheirParticlesCleared) {
  FxManager* manager = MakeManager({Entry(FxType::CoinGold, 2, 0.3f)});
  GameObject* hud = GameObject::Create("Hud");
  GameObject* lent = Spawn(manager, FxType::CoinGold, {5, 5, 0}, &hud->GetTransform());
  // Lent without a parent, to show that expiry also works for a copy that never left the manager.
  GameObject* stay = Spawn(manager, FxType::CoinGold);
  EXPECT_EQ(lent->GetTransform().Parent(), &hud->GetTransform());
  EXPECT_EQ(stay->GetTransform().Parent(), &manager->GetTransform());
  auto* particles = lent->GetComponentInChildren<ParticleSystem>();
  particles->Emit(5);
  EXPECT_EQ(particles->ParticleCount(), 5);

  StepSeconds(0.35f);
  EXPECT_EQ(lent->GetTransform().Parent(), &manager->GetTransform());
  EXPECT_EQ(stay->GetTransform().Parent(), &manager->GetTransform());
  EXPECT_FALSE(lent->ActiveSelf());
  // Without the clearing, the next lend of this copy could show particles left from the last one.
  EXPECT_EQ(particles->ParticleCount(), 0);
}

// Two removals in one pass over the active list are the risky case: taking out index 2 shifts the
// later entries down, so a careless loop could skip a copy or drop the wrong one.
TEST_F(FxManagerTest, CopiesExpiringAtIndicesTwoAndFiveInOneFrameLeaveTheOthersUntouched) {
  FxManager* manager = MakeManager({Entry(FxType::GreatLabel, 1, 2.0f), Entry(FxType::OreExplosion, 1, 0.49f)});
  const FxType order[] = {FxType::GreatLabel, FxType::GreatLabel,   FxType::OreExplosion, FxType::GreatLabel,
                          FxType::GreatLabel, FxType::OreExplosion, FxType::GreatLabel};
  std::vector<GameObject*> lent;
  for (FxType type : order) lent.push_back(Spawn(manager, type));
  ASSERT_EQ(manager->ActiveCount(), 7);

  // At sixty frames a second, 29 frames make about 0.483 s, just short of the 0.49 s lifetime, and
  // the 30th brings it to 0.5 s.
  Step(29);
  ASSERT_EQ(manager->ActiveCount(), 7);
  Step();  // both short ones are due in frame 30
  EXPECT_FALSE(lent[2]->ActiveSelf());
  EXPECT_FALSE(lent[5]->ActiveSelf());
  ASSERT_EQ(manager->ActiveCount(), 5);
  // The survivors close up in their old order, so active index 2 now holds the copy lent fourth
  // and index 4 the one lent last.
  const int kept[] = {0, 1, 3, 4, 6};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(manager->ActiveObject(i), lent[static_cast<size_t>(kept[i])]);
    EXPECT_TRUE(lent[static_cast<size_t>(kept[i])]->ActiveSelf());
    // All five were lent in the same frame for the same time, so a lifetime that differs would
    // mean that times and objects no longer line up.
    EXPECT_FLOAT_EQ(manager->ActiveLifeTime(i), manager->ActiveLifeTime(0));
  }
  // Half a second of the 2.0 s has gone, leaving 1.5 s; the tolerance is slightly over one frame.
  EXPECT_NEAR(manager->ActiveLifeTime(0), 1.5f, 0.02f);
}

TEST_F(FxManagerTest, ACopyThatSwitchedItselfOffIsLentAgainWithAFreshLifetime) {
  FxManager* manager = MakeManager({Entry(FxType::GreatLabel, 1, 1.0f)});
  GameObject* copy = Spawn(manager, FxType::GreatLabel);
  StepSeconds(0.6f);
  copy->SetActive(false);  // its own animation ended early
  // The first lend still had 0.4 s to run. Its entry must go when the copy is lent again, or the
  // count would be two and the old timer would switch the copy off in the middle of its second
  // lend.
  EXPECT_EQ(Spawn(manager, FxType::GreatLabel), copy);
  EXPECT_EQ(manager->ActiveCount(), 1);
  StepSeconds(0.6f);  // past the first lend's end
  EXPECT_TRUE(copy->ActiveSelf());
  // Brings the second lend to 1.1 s, past its own lifetime of 1.0 s.
  StepSeconds(0.5f);
  EXPECT_FALSE(copy->ActiveSelf());
}

TEST_F(FxManagerTest, GameUIEffectsGoToTheCameraScreenPointUnderTheGameUI) {
  FxManager* manager = MakeManager({Entry(FxType::GreatLabel, 1, 1)});
  GameObject* canvas = GameObject::Create("Hud");
  canvas->AddComponent<UICanvas>();
  // Must be set before the spawn, because SpawnGameUIEffect takes no parent argument.
  manager->SetGameUITransform(&canvas->GetTransform());
  Vector3 world{1, 2, 0};
  Vector3 screen = _camera->WorldToScreenPoint(world);
  GameObject* label = manager->SpawnGameUIEffect(FxType::GreatLabel, world);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetTransform().Parent(), &canvas->GetTransform());
  EXPECT_NEAR(label->GetTransform().Position().x, screen.x, 1e-3f);
  EXPECT_NEAR(label->GetTransform().Position().y, screen.y, 1e-3f);
}

TEST_F(FxManagerTest, TheNewestManagerIsTheInstanceUntilItGoes) {
  FxManager* first = MakeManager({});
  FxManager* second = MakeManager({});
  EXPECT_EQ(FxManager::Instance(), second);
  // The older manager is no longer the instance, so its destruction must leave the newer one
  // registered.
  DestroyImmediate(&first->GetGameObject());
  EXPECT_EQ(FxManager::Instance(), second);
  DestroyImmediate(&second->GetGameObject());
  EXPECT_FALSE(FxManager::IsExists());
}

}  // namespace
}  // namespace ow::game
