/*
 * Exercises the transform hierarchy: world poses worked out from the parent chain and kept between
 * reads, the order of siblings and roots as objects leave or move, and the quaternion and matrix
 * maths beneath. The fixture opens an empty scene before each test, so the root lists hold only
 * what the test made. Several checks read a value before changing something above it, because a
 * stale kept value can only show on a later read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/support/EngineTest.h"

namespace ow::test {
namespace {

// Non-fatal checks, axis by axis, so a miss on x still reports y and z. The tolerance is absolute,
// which suits the small coordinates used here.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
  }
};

TEST_F(TransformTest, WorldPoseFollowsTheParentChain) {
  Transform& parent = GameObject::Create("p")->GetTransform();
  Transform& child = GameObject::Create("c", &parent)->GetTransform();
  parent.SetPosition({10, 0, 0});
  parent.SetLocalEulerAngles({0, 0, 90});
  parent.SetLocalScale({2, 2, 2});
  child.SetLocalPosition({1, 0, 0});
  // The local point is scaled, turned, then shifted: (1,0,0) doubles to (2,0,0), 90 degrees about
  // z makes it (0,2,0), and the parent's position adds 10 on x.
  ExpectNear(child.Position(), {10, 2, 0});
  ExpectNear(child.LossyScale(), {2, 2, 2});
  child.SetPosition({10, 0, 0});
  ExpectNear(child.LocalPosition(), {0, 0, 0});
  // Changing the parent moves the cached world pose of the child.
  parent.SetPosition({0, 0, 0});
  ExpectNear(child.Position(), {0, 0, 0});
  ExpectNear(parent.InverseTransformPoint(child.TransformPoint({1, 0, 0})), {1, 0, 0});
}

// The world rotation and scale are kept between reads: a change two levels up, or a new
// parent, must reach a grandchild read before it.
TEST_F(TransformTest, KeptWorldRotationAndScaleFollowChangesAbove) {
  Transform& top = GameObject::Create("top")->GetTransform();
  Transform& mid = GameObject::Create("mid", &top)->GetTransform();
  Transform& leaf = GameObject::Create("leaf", &mid)->GetTransform();
  mid.SetLocalEulerAngles({0, 0, 30});
  leaf.SetLocalScale({1, 3, 1});
  // 30 degrees is PI/6, and leaf has no turn of its own. These reads also fill the kept values
  // that the changes to top must then outdate.
  ExpectNear(leaf.Right(), {std::cos(Mathf::PI / 6), std::sin(Mathf::PI / 6), 0});
  ExpectNear(leaf.LossyScale(), {1, 3, 1});
  top.SetLocalEulerAngles({0, 0, 60});
  top.SetLocalScale({2, 2, 2});
  // Turns about one axis add up, 60 + 30 = 90, so right points along y; scales multiply, 2 times
  // (1,3,1).
  ExpectNear(leaf.Right(), {0, 1, 0});
  ExpectNear(leaf.LossyScale(), {2, 6, 2});
  Transform& other = GameObject::Create("other")->GetTransform();
  // With false the local pose stays as it is, so mid loses top's 60 degrees and factor of 2, and
  // leaf returns to its first readings.
  mid.SetParent(&other, false);
  ExpectNear(leaf.Right(), {std::cos(Mathf::PI / 6), std::sin(Mathf::PI / 6), 0});
  ExpectNear(leaf.LossyScale(), {1, 3, 1});
  const Quaternion before = leaf.Rotation();
  EXPECT_EQ(leaf.Rotation(), before) << "a read with nothing changed gives the same value";
}

TEST_F(TransformTest, ReparentKeepsOrResetsTheWorldPose) {
  Transform& a = GameObject::Create("a")->GetTransform();
  Transform& b = GameObject::Create("b")->GetTransform();
  a.SetPosition({5, 5, 0});
  a.SetLocalEulerAngles({0, 0, 45});
  b.SetPosition({1, 2, 3});
  b.SetParent(&a, true);
  ExpectNear(b.Position(), {1, 2, 3});
  // With false the local numbers are kept and, with no parent left, become the world ones.
  b.SetParent(nullptr, false);
  ExpectNear(b.Position(), b.LocalPosition());
  // A parent cannot become its own child's child.
  b.SetParent(&a);
  // a is already b's parent, so this would close a loop; the call leaves a as a root.
  a.SetParent(&b);
  EXPECT_EQ(a.Parent(), nullptr);
}

std::vector<std::string> Names(const std::vector<Transform*>& children) {
  std::vector<std::string> names;
  names.reserve(children.size());
  for (const Transform* t : children) names.push_back(t->GetGameObject().Name());
  return names;
}

std::vector<std::string> RootNames() {
  std::vector<std::string> names;
  for (const GameObject* o : SceneManager::GetActiveScene().RootObjects()) names.push_back(o->Name());
  return names;
}

// Siblings leave in any order, singly or many between two reads, and moves come between:
// the rest keep their order and report their place in it.
TEST_F(TransformTest, SiblingsLeavingKeepTheOrderOfTheRest) {
  Transform& parent = GameObject::Create("p")->GetTransform();
  std::vector<GameObject*> kids;
  for (char c : std::string("abcdef")) kids.push_back(GameObject::Create(std::string(1, c), &parent));
  // Two children leave before anything is read: b is destroyed and d becomes a root, leaving a, c,
  // e, f with e at index 2. kids still holds pointers to destroyed objects, so only the survivors'
  // entries may be used from here on.
  DestroyImmediate(kids[1]);
  kids[3]->GetTransform().SetParent(nullptr);
  EXPECT_EQ(parent.ChildCount(), 4);
  EXPECT_EQ(kids[4]->GetTransform().GetSiblingIndex(), 2);
  EXPECT_THAT(Names(parent.Children()), ::testing::ElementsAre("a", "c", "e", "f"));
  DestroyImmediate(kids[5]);  // the last one
  DestroyImmediate(kids[0]);
  // Only c and e remain by now; e moves to the front and g joins at the end, giving e, c, g.
  kids[4]->GetTransform().SetAsFirstSibling();
  GameObject::Create("g", &parent);
  EXPECT_EQ(parent.GetChild(1)->GetGameObject().Name(), "c");
  EXPECT_EQ(parent.Find("g")->GetSiblingIndex(), 2);
  EXPECT_THAT(Names(parent.Children()), ::testing::ElementsAre("e", "c", "g"));
  EXPECT_THAT(RootNames(), ::testing::ElementsAre("p", "d"));
}

TEST_F(TransformTest, RootsLeavingKeepTheOrderOfTheRest) {
  std::vector<GameObject*> roots;
  for (char c : std::string("abcde")) roots.push_back(GameObject::Create(std::string(1, c)));
  DestroyImmediate(roots[0]);
  // With a gone and c moved under e, the roots are b, d, e, so d reports 1.
  roots[2]->GetTransform().SetParent(&roots[4]->GetTransform());
  EXPECT_EQ(roots[3]->GetTransform().GetSiblingIndex(), 1);
  roots[4]->GetTransform().SetAsFirstSibling();
  DestroyImmediate(roots[1]);
  // The roots are e, d at this point; an object that loses its parent joins at the end, so c gets
  // index 2.
  roots[2]->GetTransform().SetParent(nullptr);
  EXPECT_THAT(RootNames(), ::testing::ElementsAre("e", "d", "c"));
  EXPECT_EQ(roots[2]->GetTransform().GetSiblingIndex(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene().Find("c"), roots[2]);
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
  const Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 90}, {10, 20, 30}, {350, 200, 15}};
  for (Vector3 e : cases) {
    Quaternion q = Quaternion::Euler(e);
    // Rotations are compared rather than angles, since different angle triples can describe the
    // same turn, such as 350 and -10 degrees.
    Quaternion back = Quaternion::Euler(q.EulerAngles());
    EXPECT_LT(Quaternion::Angle(q, back), 0.01f) << e.x << "," << e.y << "," << e.z;
  }
  // z, then x, then y: a point on x turned 90 about z goes to y, then about y stays.
  ExpectNear(Quaternion::Euler(0, 90, 90) * Vector3{1, 0, 0}, {0, 1, 0});
}

TEST_F(TransformTest, InactiveParentMakesChildInactiveInHierarchy) {
  GameObject* p = GameObject::Create("p");
  GameObject* c = GameObject::Create("c", &p->GetTransform());
  p->SetActive(false);
  // The child's own flag is untouched by its parent, which is why leaving the parent is enough to
  // make it active again.
  EXPECT_TRUE(c->ActiveSelf());
  EXPECT_FALSE(c->ActiveInHierarchy());
  c->GetTransform().SetParent(nullptr);
  EXPECT_TRUE(c->ActiveInHierarchy());
}

TEST_F(TransformTest, MatrixInverseAndProjection) {
  Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
  ExpectNear((m.Inverse() * m).MultiplyPoint({7, -1, 2}), {7, -1, 2});
  Matrix4x4 p = Matrix4x4::Perspective(60, 1, 1, 100);
  // The near distance 1 maps to depth -1 and the far distance 100 to 1, with positive z in front
  // of the viewer.
  EXPECT_NEAR(p.MultiplyPoint({0, 0, 1}).z, -1, 1e-5f);
  EXPECT_NEAR(p.MultiplyPoint({0, 0, 100}).z, 1, 1e-4f);
}

}  // namespace
}  // namespace ow::test
