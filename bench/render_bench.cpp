#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlGraphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Textures.h"

namespace {

// One headless frame of 1,000 textured sprites spread over a portrait screen.
void BM_HeadlessFrameOf1000TexturedQuads(benchmark::State& state) {
  ow::EngineOptions options;
  options.seed = 1;
  ow::Engine engine(options);
  auto& render = engine.AddSystem<ow::RenderSystem>(ow::SdlGraphics::CreateOffscreen(720, 1280));
  auto texture = ow::Textures::RoundedRect(32, 32, 8, ow::Color::FromHex(0xF2B33DFF), 2, ow::Color::Black());
  auto sprite = ow::Sprite::Create(texture, 100);
  ow::SceneManager::Register("bench", [&](ow::Scene& scene) {
    auto* cam = scene.CreateGameObject("Camera")->AddComponent<ow::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 6.4f;
    cam->GetTransform().SetPosition({0, 0, -10});
    for (int i = 0; i < 1000; ++i) {
      auto* quad = scene.CreateGameObject("Quad");
      quad->GetTransform().SetPosition({static_cast<float>(i % 25) * 0.28f - 3.4f,
                                        static_cast<float>(i / 25) * 0.3f - 6.0f, static_cast<float>(i % 7)});
      quad->AddComponent<ow::SpriteRenderer>()->sprite = sprite;
    }
  });
  ow::SceneManager::LoadScene("bench");
  for (auto _ : state) {
    render.Draw();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_HeadlessFrameOf1000TexturedQuads)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
