#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "tests/support/EngineTest.h"

namespace ow::test {

// An engine (the harness installs the tween system) with an empty scene open. Steps of a
// quarter second keep the expected values exact in binary.
class TweenFixture : public EngineTest {
 protected:
  static constexpr float QUARTER = 0.25f;

  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
  }
  TweenSystem& System() { return *GetEngine().GetSystem<TweenSystem>(); }
  Transform& MakeObject(const char* name = "thing") { return GameObject::Create(name)->GetTransform(); }
};

}  // namespace ow::test
