/*
 * Times drawing alone for three scenes, each on the GL and the software back end. main registers a
 * benchmark per pair, and each one calls DrawFrames, which builds an engine around the chosen
 * graphics, loads the scene, warms it up and then times only the draw calls. RatioReporter
 * collects the times by benchmark name while the runs are printed, and main looks them up by the
 * same names afterwards for the ratio table. The names built at registration and at lookup
 * therefore have to stay alike.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/EngineSystems.h"
#include "app/Host.h"
#include "app/SmokeScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/GlGraphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlGraphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Textures.h"
#include "game/localization/LocalizationLoader.h"

// Frames drawn headless on a 720 x 1280 output by each back end, side by side: the GL one
// (waited for until drawn) and the software one. After the table, each scene's GL time
// over its software time.
namespace {

enum class Backend { Software, Gl };

// The GL result can be null where no context is available; DrawFrames checks for that before it
// builds an engine.
std::unique_ptr<ow::Graphics> MakeGraphics(Backend backend) {
  if (backend == Backend::Gl) return ow::GlGraphics::CreateOffscreen(720, 1280);
  return ow::SdlGraphics::CreateOffscreen(720, 1280);
}

void Quads(ow::Scene& scene) {
  // Static, so texture and sprite are made at the first call and reused by every later build of
  // this scene, across engines and back ends.
  static auto texture = ow::Textures::RoundedRect(32, 32, 8, ow::Color::FromHex(0xF2B33DFF), 2, ow::Color::Black());
  static auto sprite = ow::Sprite::Create(texture, 100);
  auto* cam = scene.CreateGameObject("Camera")->AddComponent<ow::Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 6.4f;
  cam->GetTransform().SetPosition({0, 0, -10});
  for (int i = 0; i < 1000; ++i) {
    auto* quad = scene.CreateGameObject("Quad");
    // A grid of 25 columns by 40 rows over seven depths. For i = 26: column 1, row 1, depth 5, so
    // x = -3.12, y = -5.7, z = 5.
    quad->GetTransform().SetPosition({static_cast<float>(i % 25) * 0.28f - 3.4f,
                                      static_cast<float>(i / 25) * 0.3f - 6.0f, static_cast<float>(i % 7)});
    quad->AddComponent<ow::SpriteRenderer>()->sprite = sprite;
  }
}

// A level-sized scene: 2,000 lit cubes in a slab seen from above and in front.
void Cubes(ow::Scene& scene) {
  auto* cam = scene.CreateGameObject("Camera")->AddComponent<ow::Camera>();
  cam->GetTransform().SetPosition({0, 9, -16});
  cam->GetTransform().SetRotation(ow::Quaternion::Euler(30, 0, 0));
  // One mesh and one material are shared by all 2,000 blocks of a build.
  std::shared_ptr<ow::Mesh> cube = ow::Mesh::BeveledBox({0.9f, 0.9f, 0.9f}, 0.08f);
  auto material = std::make_shared<ow::Material>(ow::Color::FromHex(0x9C7A54FF));
  for (int i = 0; i < 2000; ++i) {
    auto* block = scene.CreateGameObject("Block");
    // Five layers of 20 x 20, going down from y = 0 to -4. For i = 421: x = 1 - 9.5 = -8.5, y =
    // -1, z = 1 - 5 = -4.
    block->GetTransform().SetPosition(
        {static_cast<float>(i % 20) - 9.5f, -static_cast<float>(i / 400), static_cast<float>((i / 20) % 20) - 5.0f});
    auto* r = block->AddComponent<ow::MeshRenderer>();
    r->mesh = cube;
    r->SetSharedMaterial(material);
  }
}

void DrawFrames(benchmark::State& state, Backend backend, const std::function<void(ow::Scene&)>& build,
                bool wholeGame) {
  std::unique_ptr<ow::Graphics> graphics = MakeGraphics(backend);
  if (!graphics) {
    state.SkipWithError("no GL context can be had here");
    return;
  }
  // Taken before the unique_ptr is moved into the engine's systems, which leaves graphics empty; g
  // is still needed below to find out whether this is the GL back end.
  ow::Graphics* g = graphics.get();
  ow::EngineOptions options;
  options.seed = 1;
  options.headless = true;
  options.assetsDir = ow::app::Host::AssetsDir();
  ow::Engine engine(options);
  // The smoke scene gets the full set of engine systems and the language data; the other two need
  // only a render system.
  if (wholeGame) {
    ow::app::InstallEngineSystems(engine, ow::app::Options{}, std::move(graphics));
    ow::game::LocalizationLoader::LoadLanguage("");
  } else {
    engine.AddSystem<ow::RenderSystem>(std::move(graphics));
  }
  ow::RenderSystem& render = *engine.GetSystem<ow::RenderSystem>();
  ow::SceneManager::Register("bench", build);
  ow::SceneManager::LoadScene("bench");
  for (int i = 0; i < 3; ++i) engine.Frame(1.0f / 60.0f);  // uploads, and the driver's first-use work
  // Null on the software back end, which then skips the Finish call in the loop.
  auto* gl = dynamic_cast<ow::GlGraphics*>(g);
  // The camera sways by a hair each frame: the GL back end does not draw a frame again
  // that is the same as the last, and a benchmark of a still scene would time nothing.
  ow::Camera* camera = ow::Camera::Main();
  const ow::Vector3 home = camera ? camera->GetTransform().Position() : ow::Vector3{};
  int frame = 0;
  for (auto _ : state) {
    // The x offset alternates between 0.001 and 0, always from home, so the camera doesn't drift
    // however many iterations run. A scene with no main camera is drawn unmoved.
    if (camera) camera->GetTransform().SetPosition(home + ow::Vector3{static_cast<float>(++frame % 2) * 0.001f, 0, 0});
    // Draw is called directly instead of Engine::Frame, which keeps the scene's updates out of the
    // measured time.
    render.Draw();
    if (gl) gl->Finish();
  }
}

// Each run's milliseconds per frame, by scene and back end, for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Prints the usual table rows first, then stores each successful run under its name. Runs that
  // ended in an error are left out, so the ratio table finds no entry for them. A later run of the
  // same name replaces the earlier time.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (!run.error_occurred) times[run.benchmark_name()] = run.GetAdjustedRealTime();
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  struct Scene {
    const char* name;
    std::function<void(ow::Scene&)> build;
    bool wholeGame;
  };
  const Scene scenes[] = {
      {"1000TexturedQuads", Quads, false},
      {"SmokeScene", ow::app::SmokeScene::Build, true},
      {"2000LitCubes", Cubes, false},
  };
  for (const Scene& s : scenes)
    for (Backend b : {Backend::Gl, Backend::Software}) {
      std::string name = std::string("BM_Frame/") + s.name + (b == Backend::Gl ? "/gl" : "/software");
      // Captures s and b by value, as the body runs only later, inside RunSpecifiedBenchmarks,
      // after these loops have ended.
      benchmark::RegisterBenchmark(name.c_str(), [s, b](benchmark::State& state) {
        DrawFrames(state, b, s.build, s.wholeGame);
      })->Unit(benchmark::kMillisecond);
    }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n%-20s %12s %12s %10s\n", "scene", "gl ms", "software ms", "gl/sw");
  for (const Scene& s : scenes) {
    auto gl = reporter.times.find(std::string("BM_Frame/") + s.name + "/gl");
    auto sw = reporter.times.find(std::string("BM_Frame/") + s.name + "/software");
    // A scene gets a ratio only if both back ends were timed; one is missing when GL was skipped
    // or a command line filter left it out.
    if (gl == reporter.times.end() || sw == reporter.times.end()) continue;
    // Below 1 means GL was faster: 2 ms against 8 ms prints 0.250.
    std::printf("%-20s %12.3f %12.3f %10.3f\n", s.name, gl->second, sw->second, gl->second / sw->second);
  }
  benchmark::Shutdown();
  return 0;
}
