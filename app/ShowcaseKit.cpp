/*
 * Sets up the backdrop shared by showcase scenes and makes simple UI pieces. BuildStage takes the
 * placement of camera and ground from the Stage and fixes the rest; the rect that Panel returns
 * can be handed to Label.
 */
#include "app/ShowcaseKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyGradient.h"
#include "engine/render/Textures.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ow::app {

void ShowcaseKit::BuildStage(Scene& scene, const Stage& stage) {
  // Comes first, so render settings left by an earlier scene do not carry over.
  RenderSettings::Reset();

  GameObject* cameraObject = scene.CreateGameObject("Main Camera");
  cameraObject->GetTransform().SetPosition(stage.camera);
  cameraObject->GetTransform().SetEulerAngles({stage.cameraPitch, 0, 0});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->fieldOfView = 50;
  camera->backgroundColor = Color::FromHex(0x2E4A7AFF);

  GameObject* sky = scene.CreateGameObject("Sky");
  sky->AddComponent<SkyGradient>()->SetGradient(Color::FromHex(0x3B6FD8FF), Color::FromHex(0xF9C98BFF));

  // A wide flat disc of earthy noise.
  GameObject* ground = scene.CreateGameObject("Ground");
  ground->GetTransform().SetPosition(stage.ground);
  // The quarter turn about x lays the disc flat as a floor.
  ground->GetTransform().SetEulerAngles({90, 0, 0});
  auto* groundRenderer = ground->AddComponent<MeshRenderer>();
  groundRenderer->mesh = Mesh::Disc(stage.groundRadius, 48);
  groundRenderer->GetMaterial().SetMainTexture(
      Textures::ValueNoise(256, 256, 22, 7, Color::FromHex(0x6B4A2FFF), Color::FromHex(0xA77B4CFF)));
}

RectTransform* ShowcaseKit::Panel(const char* name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
  RectTransform* rect = RectTransform::Create(name, parent);
  // With both anchors on one point the rect does not stretch with its parent, so the size delta is
  // its whole size.
  rect->SetAnchors(anchor, anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

Text* ShowcaseKit::Label(RectTransform* rect, std::string text, float size, Color color) {
  // The text goes on the rect's own object, not on a child, so it is laid out in that rect.
  auto* label = rect->GetGameObject().AddComponent<Text>();
  label->SetText(std::move(text));
  label->fontSize = size;
  label->alignment = TextAnchor::MiddleCenter;
  // Without wrapping, a long text stays on one line and may run past the rect's sides.
  label->wrap = false;
  label->color = color;
  return label;
}

}  // namespace ow::app
