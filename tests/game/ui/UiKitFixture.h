/*
 * Opens an empty scene once the base set-up has made the engine, and lets tests build named
 * objects under another object's transform, or with no parent when none is given.
 */
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/PointerEventData.h"
#include "game/context/DataAssets.h"
#include "tests/support/EngineTest.h"

namespace ow::game::test {

// An open empty scene over fresh data assets.
class UiKitFixture : public ow::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
  }

  static GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
    return GameObject::Create(name, parent ? &parent->GetTransform() : nullptr);
  }

  PointerEventData pointer;
};

}  // namespace ow::game::test
