#pragma once

#include "engine/core/Component.h"
#include "game/art/FaceSkinArt.h"

namespace ow {
class SpriteRenderer;
}

namespace ow::game {

class SkinsCollection;

// The expression on the digger's face in a level: surprised for a moment at a critical
// hit, glad when the level is won, sad when it is lost. Calm, the face wears the skins'
// shared head material (a skin chosen shows at once); an expression gives it a material
// of its own with the same skin's head in that mood.
class DiggerMood final : public Component {
 public:
  static constexpr float SURPRISE_SECONDS = 0.6f;

  SpriteRenderer* face = nullptr;
  SkinsCollection* skins = nullptr;

  FaceSkinArt::Mood Current() const { return _mood; }
  // `seconds` <= 0: until another mood is shown. A moment of surprise does not cut into
  // a mood that stays.
  void Show(FaceSkinArt::Mood mood, float seconds = 0);
  void Update(float dt) override;

 private:
  FaceSkinArt::Mood _mood = FaceSkinArt::Mood::Calm;
  float _left = 0;
};

}  // namespace ow::game
