#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Image.h"
#include "engine/ui/ManualPointerSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UISystem.h"
#include "tests/support/EngineTest.h"

namespace ow::test {

// Records what the UI draws: one entry per DrawTriangles call, with the clip in force.
class FakeGraphics final : public Graphics {
 public:
  struct Call {
    const Texture* texture;
    std::vector<Vertex> vertices;
    std::optional<Rect> clip;
  };
  FakeGraphics(int width, int height) : _width(width), _height(height) {}
  int Width() const override { return _width; }
  int Height() const override { return _height; }
  void DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int*, int) override {
    calls.push_back({texture, std::vector<Vertex>(vertices, vertices + vertexCount), _clip});
  }
  void SetClipRect(std::optional<Rect> rect) override {
    _clip = rect;
    clipChanges.push_back(rect);
  }
  void Clear(Color) override {}
  void Resize(int width, int height) {
    _width = width;
    _height = height;
  }

  std::vector<Call> calls;
  std::vector<std::optional<Rect>> clipChanges;

 private:
  int _width, _height;
  std::optional<Rect> _clip;
};

// An engine drawing on a fake screen of the reference size.
class FakeScreenTest : public EngineTest {
 protected:
  FakeScreenTest() : screen(720, 1280) {}
  // Fixtures that add their own systems call this first.
  void InstallSystems(Engine& /*engine*/) override { Graphics::SetInstance(&screen); }
  FakeGraphics screen;
};

// An engine with a UI system fed by a hand-driven pointer, over a fake screen.
class UiTest : public FakeScreenTest {
 protected:
  void InstallSystems(Engine& engine) override {
    FakeScreenTest::InstallSystems(engine);
    ui = &engine.AddSystem<UISystem>(std::make_unique<ManualPointerSource>());
    pointer = &ui->UsePointerSource<ManualPointerSource>();
  }

  UICanvas* MakeCanvas(const char* name = "Canvas") { return GameObject::Create(name)->AddComponent<UICanvas>(); }
  // A rect of `size` with its centre at `centre` (canvas units from the parent's centre).
  RectTransform* MakeRect(const char* name, Transform& parent, Vector2 centre, Vector2 size) {
    RectTransform* r = RectTransform::Create(name, &parent);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(centre);
    return r;
  }
  Image* MakeImage(const char* name, Transform& parent, Vector2 centre, Vector2 size) {
    return MakeRect(name, parent, centre, size)->GetGameObject().AddComponent<Image>();
  }
  void Tap(Vector2 at) {
    pointer->Press(at);
    Step();
    pointer->Release(at);
    Step();
  }

  UISystem* ui = nullptr;
  ManualPointerSource* pointer = nullptr;
};

}  // namespace ow::test
