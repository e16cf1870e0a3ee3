/*
 * Exercises the ComponentUtils helpers on a small live scene: finding or adding a component,
 * copying one to another object, destroying children, setting layers and reparenting. The fixture
 * builds a parent with three children, each with a child of its own, and the markers on the middle
 * level write their object's name to a shared list when destroyed. That list shows the order of
 * destruction, and the child count shows whether it happened at once or at the end of the frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/events/ComponentUtils.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

// The pointer is null until the fixture sets it, so markers added by the tests themselves are
// destroyed without leaving an entry.
struct Marker : Component {
  std::vector<std::string>* destroyed = nullptr;
  void OnDestroy() override {
    if (destroyed) destroyed->push_back(GetGameObject().Name());
  }
};

struct Copyable : Component {
  int speed = 1;
  std::string label;
  void SetSecret(int s) { _secret = s; }
  int Secret() const { return _secret; }
  // Being a static member, it can reach the private field, which a copy function outside the class
  // could not.
  static void CopyFields(const Copyable& from, Copyable& to) {
    to.speed = from.speed;
    to.label = from.label;
    to._secret = from._secret;
  }

 private:
  int _secret = 0;
};
// Has no copy function registered, which is the case CopyComponent must refuse.
struct Uncopyable : Component {};

class ComponentUtilsTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
    parent = GameObject::Create("Parent");
    // Gives Parent the children A, B and C, and below them A1, B1 and C1. Only A, B and C carry a
    // marker, so the grandchildren never show in the destroyed list.
    for (const char* name : {"A", "B", "C"}) {
      GameObject* child = GameObject::Create(name, &parent->GetTransform());
      child->AddComponent<Marker>()->destroyed = &destroyed;
      GameObject::Create(std::string(name) + "1", &child->GetTransform());
    }
  }
  GameObject* parent = nullptr;
  std::vector<std::string> destroyed;
};

TEST_F(ComponentUtilsTest, GetComponentSafeAddsOnlyWhenMissing) {
  Marker* added = ComponentUtils::GetComponentSafe<Marker>(*parent);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(ComponentUtils::GetComponentSafe<Marker>(*parent), added);
  // The second call added nothing, and the count also shows that the transform is not listed among
  // the components.
  EXPECT_EQ(parent->Components().size(), 1u);
}

TEST_F(ComponentUtilsTest, CopyComponentCopiesEveryFieldOfTheRuntimeType) {
  ComponentUtils::RegisterCopyable<Copyable>(&Copyable::CopyFields);
  auto* source = parent->AddComponent<Copyable>();
  source->speed = 5;
  source->label = "wheel";
  source->SetSecret(9);
  GameObject* destination = GameObject::Create("Copy");
  // Passing the source as a plain Component means the copy function has to be found by the runtime
  // type.
  const Component& asBase = *source;
  auto* copy = ComponentUtils::CopyComponent<Copyable>(asBase, *destination);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(&copy->GetGameObject(), destination);
  EXPECT_EQ(copy->speed, 5);
  EXPECT_EQ(copy->label, "wheel");
  EXPECT_EQ(copy->Secret(), 9);

  // Copied, but not the type asked for.
  EXPECT_EQ(ComponentUtils::CopyComponent<Marker>(asBase, *destination), nullptr);
  // The copy is made before the cast to the requested type fails, so the null result still leaves
  // a second Copyable behind.
  EXPECT_EQ(destination->Components().size(), 2u);

  auto* plain = parent->AddComponent<Uncopyable>();
  EXPECT_EQ(ComponentUtils::CopyComponent<Uncopyable>(*plain, *destination), nullptr);
  EXPECT_EQ(Logs().Errors().size(), 1u);
  // The refused copy logs one error and adds no component, so the count stays at 2.
  EXPECT_EQ(destination->Components().size(), 2u);
}

TEST_F(ComponentUtilsTest, DestroyChildrenLastFirstAtTheEndOfTheFrame) {
  ComponentUtils::DestroyChildren(parent->GetTransform());
  // The children are only marked so far and remain attached until the frame ends.
  EXPECT_EQ(parent->GetTransform().ChildCount(), 3);
  Step();
  EXPECT_EQ(destroyed, (std::vector<std::string>{"C", "B", "A"}));
  EXPECT_EQ(parent->GetTransform().ChildCount(), 0);
  // A1 has no marker, so the scene lookup is what proves that grandchildren go with their parents.
  EXPECT_EQ(GetEngine().ActiveScene().Find("A1"), nullptr);
}

TEST_F(ComponentUtilsTest, DestroyChildrenImmediateLastFirstAtOnce) {
  ComponentUtils::DestroyChildrenImmediate(parent->GetTransform());
  EXPECT_EQ(destroyed, (std::vector<std::string>{"C", "B", "A"}));
  EXPECT_EQ(parent->GetTransform().ChildCount(), 0);
  EXPECT_EQ(GetEngine().ActiveScene().Find("B1"), nullptr);
}

TEST_F(ComponentUtilsTest, SetLayerRecursivelyReachesEveryDescendant) {
  ComponentUtils::SetLayerRecursively(*parent, 9);
  EXPECT_EQ(parent->Layer(), 9);
  for (Transform* child : parent->GetTransform().Children()) {
    EXPECT_EQ(child->GetGameObject().Layer(), 9);
    EXPECT_EQ(child->GetChild(0)->GetGameObject().Layer(), 9);
  }
}

TEST_F(ComponentUtilsTest, AttachKeepsWorldPlacementUnlessReset) {
  parent->GetTransform().SetPosition({10, 0, 0});
  parent->GetTransform().SetLocalScale({2, 2, 2});
  for (bool reset : {false, true}) {
    SCOPED_TRACE(reset);
    GameObject* target = GameObject::Create("Target");
    target->GetTransform().SetPosition({4, 6, 0});
    target->GetTransform().SetLocalEulerAngles({0, 0, 30});
    ComponentUtils::AttachTargetToParent(target->GetTransform(), parent->GetTransform(), reset);
    Transform& t = target->GetTransform();
    EXPECT_EQ(t.Parent(), &parent->GetTransform());
    if (reset) {
      EXPECT_EQ(t.LocalPosition(), Vector3::Zero());
      EXPECT_EQ(t.LocalScale(), Vector3::One());
      EXPECT_NEAR(Quaternion::Angle(t.LocalRotation(), Quaternion::Identity()), 0, 1e-3f);
      EXPECT_NEAR(Vector3::Distance(t.Position(), {10, 0, 0}), 0, 1e-4f);
    } else {
      EXPECT_NEAR(Vector3::Distance(t.Position(), {4, 6, 0}), 0, 1e-4f);
      // The parent sits at x 10 with scale 2, so keeping world x 4 needs a local x of (4 - 10) / 2
      // = -3.
      EXPECT_NEAR(t.LocalPosition().x, -3, 1e-4f);
      EXPECT_NEAR(t.EulerAngles().z, 30, 1e-3f);
    }
  }
}

}  // namespace
}  // namespace ow::game
