/*
 * Runs a burst from a single age. Play switches the object on, moves it and sets the age to zero;
 * Update adds the frame time and switches the object off when the age reaches SECONDS. Pose
 * derives flash and sparks from the age and the stored colour, so starting again midway leaves
 * nothing to undo.
 */
#include "game/juice/MergeBurst.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/feedback/Vibrator.h"

namespace ow::game {

namespace {
// Each spark's share of the reach and its turn off the even spread: a hand-made scatter.
constexpr std::array<float, MergeBurst::SPARKS> SPEEDS = {1.0f,  0.72f, 0.9f, 0.64f, 0.95f,
                                                          0.78f, 1.0f,  0.7f, 0.86f, 0.6f};
constexpr std::array<float, MergeBurst::SPARKS> TURNS = {0.1f,  -0.15f, 0.05f, 0.2f,  -0.1f,
                                                         0.15f, -0.05f, 0.1f,  -0.2f, 0.0f};
constexpr float FALL = 0.5f;  // world units a spark sinks by the end

// Fast, then slowing: half the time covers 0.875 of the way.
float EaseOut(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }
}  // namespace

void MergeBurst::Play(Vector3 at, Color color) {
  GetGameObject().SetActive(true);
  GetTransform().SetPosition(at);
  _color = color;
  _age = 0;
  // Posed at once, or the sparks could be seen where the last burst left them.
  Pose();
  Vibrator::Vibrate(VibrationType::Upgrade);
}

void MergeBurst::Update(float dt) {
  if (!IsPlaying()) return;
  _age += dt;
  if (!IsPlaying()) {
    GetGameObject().SetActive(false);
    return;
  }
  Pose();
}

void MergeBurst::Pose() {
  const float t = _age / SECONDS;
  if (flash) {
    // The flash ends before the sparks: from 0.3 s on, f stays 1 and the alpha 0.
    const float f = std::fmin(_age / FLASH_SECONDS, 1.0f);
    flash->GetTransform().SetLocalScale(Vector3::One() * (FLASH_SIZE * (0.35f + 0.65f * EaseOut(f))));
    flash->color = Color::White().WithAlpha(0.95f * (1 - f * f));
  }
  for (int i = 0; i < SPARKS; ++i) {
    SpriteRenderer* spark = sparks[static_cast<size_t>(i)];
    if (!spark) continue;
    // A turn is a share of the 36 degrees between sparks: spark 1 with -0.15 flies at 0.85 * 36 =
    // 30.6 degrees.
    const float angle = (static_cast<float>(i) + TURNS[static_cast<size_t>(i)]) * 2 * Mathf::PI / SPARKS;
    const float reach = REACH * SPEEDS[static_cast<size_t>(i)] * EaseOut(t);
    Transform& s = spark->GetTransform();
    s.SetLocalPosition({std::cos(angle) * reach, std::sin(angle) * reach - FALL * t * t, 0});
    s.SetLocalEulerAngles({0, 0, 180 * t * (i % 2 == 0 ? 1.0f : -1.0f)});
    s.SetLocalScale(Vector3::One() * (SPARK_SIZE * (1 - 0.6f * t)));
    // White hot at first, then the pickaxe's colour, fading out.
    const Color hot = Color::Lerp(Color::White(), _color, std::fmin(t * 5, 1.0f));
    spark->color = hot.WithAlpha(1 - t * t);
  }
}

}  // namespace ow::game
