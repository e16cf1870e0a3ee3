#include "app/SmokeScene.h"

#include "app/Spinner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyGradient.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Textures.h"

namespace ow::app {

void SmokeScene::Register() { SceneManager::Register(NAME, Build); }

void SmokeScene::Build(Scene& scene) {
  RenderSettings::Reset();

  GameObject* cameraObject = scene.CreateGameObject("Main Camera");
  cameraObject->GetTransform().SetPosition({0, 2.6f, -9.0f});
  cameraObject->GetTransform().SetEulerAngles({14, 0, 0});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->fieldOfView = 50;
  camera->backgroundColor = Color::FromHex(0x2E4A7AFF);

  GameObject* sky = scene.CreateGameObject("Sky");
  sky->AddComponent<SkyGradient>()->SetGradient(Color::FromHex(0x3B6FD8FF), Color::FromHex(0xF9C98BFF));

  // Ground: a wide flat disc of earthy noise under the cube.
  GameObject* ground = scene.CreateGameObject("Ground");
  ground->GetTransform().SetPosition({0, -0.5f, 0});
  ground->GetTransform().SetEulerAngles({90, 0, 0});
  auto* groundRenderer = ground->AddComponent<MeshRenderer>();
  groundRenderer->mesh = Mesh::Disc(3.2f, 48);
  groundRenderer->GetMaterial().SetMainTexture(
      Textures::ValueNoise(128, 128, 12, 7, Color::FromHex(0x6B4A2FFF), Color::FromHex(0xA77B4CFF)));

  GameObject* cube = scene.CreateGameObject("Cube");
  cube->GetTransform().SetPosition({0, 0.3f, 0});
  cube->GetTransform().SetEulerAngles({0, 30, 0});
  auto* cubeRenderer = cube->AddComponent<MeshRenderer>();
  cubeRenderer->mesh = Mesh::BeveledBox({1.6f, 1.6f, 1.6f}, 0.16f);
  Material& ore = cubeRenderer->GetMaterial();
  ore.SetMainColor(Color::FromHex(0xFFC14DFF));
  ore.SetMainTexture(Textures::ValueNoise(64, 64, 8, 3, Color::FromHex(0xB07A2AFF), Color::White()));
  cube->AddComponent<Spinner>()->degreesPerSecond = {0, 60, 0};

  GameObject* sparkles = scene.CreateGameObject("Sparkles");
  sparkles->GetTransform().SetPosition({0, 0.3f, 0});
  auto* particles = sparkles->AddComponent<ParticleSystem>();
  particles->loop = true;
  particles->duration = 1;
  particles->burstCount = 12;
  particles->rateOverTime = 14;
  particles->shapeRadius = 1.6f;
  particles->startSpeed = {0.4f, 1.2f};
  particles->startSize = {0.12f, 0.28f};
  particles->startLifetime = {0.8f, 1.6f};
  particles->gravityModifier = -0.05f;
  particles->sizeOverLifetimeEnd = 0.2f;
  particles->colorOverLifetimeStart = Color::FromHex(0xFFF4C2FF);
  particles->colorOverLifetimeEnd = Color::FromHex(0xFFB34700);
  particles->sortingOrder = 1;

  GameObject* coin = scene.CreateGameObject("Coin");
  coin->GetTransform().SetPosition({1.3f, 1.9f, -0.6f});
  auto* coinRenderer = coin->AddComponent<SpriteRenderer>();
  coinRenderer->sprite = Sprite::Create(Textures::Circle(64, Color::FromHex(0xFFD23FFF)), 100, "coin");
  coin->AddComponent<Spinner>()->degreesPerSecond = {0, 120, 0};
}

}  // namespace ow::app
