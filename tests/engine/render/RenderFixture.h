#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "tests/engine/render/RecordingGraphics.h"
#include "tests/support/EngineTest.h"

namespace ow::test {

// An engine whose render system records draw calls on a 100 × 200 output, with an open
// scene and a camera at (0, 0, −10) looking along +z.
class RenderFixture : public EngineTest {
 protected:
  void InstallSystems(Engine& engine) override {
    auto graphics = std::make_unique<RecordingGraphics>(100, 200);
    recorder = graphics.get();
    render = &engine.AddSystem<RenderSystem>(std::move(graphics));
  }
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
    GameObject* o = GameObject::Create("Camera");
    o->GetTransform().SetPosition({0, 0, -10});
    camera = o->AddComponent<Camera>();
  }
  template <typename T>
  T* Make(const char* name, Vector3 position) {
    GameObject* o = GameObject::Create(name);
    o->GetTransform().SetPosition(position);
    return o->AddComponent<T>();
  }

  RecordingGraphics* recorder = nullptr;
  RenderSystem* render = nullptr;
  Camera* camera = nullptr;
};

}  // namespace ow::test
