#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ow {
class SpriteRenderer;
}

namespace ow::game {

// The burst of a merge on the board: a white flash that swells and fades, and a ring of
// sparks flying out from the new pickaxe and falling a little, with a short vibration.
// Its directions and speeds are fixed, so it never draws on the game's random generator
// (a merge's luck and every later roll stay what they were). One burst object is
// replayed: a merge during a burst starts it again at the new place.
class MergeBurst final : public Component {
 public:
  static constexpr int SPARKS = 10;
  static constexpr float SECONDS = 0.55f;
  static constexpr float FLASH_SECONDS = 0.3f;
  static constexpr float REACH = 1.5f;        // world units a spark flies
  static constexpr float FLASH_SIZE = 3.0f;   // world units the flash swells to
  static constexpr float SPARK_SIZE = 0.55f;  // world units

  SpriteRenderer* flash = nullptr;
  std::array<SpriteRenderer*, SPARKS> sparks{};

  // At `at` (world), in `color` (the new pickaxe's glow).
  void Play(Vector3 at, Color color);
  bool IsPlaying() const { return _age < SECONDS; }

  void Update(float dt) override;

 private:
  void Pose();

  float _age = SECONDS;
  Color _color = Color::White();
};

}  // namespace ow::game
