#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/feedback/SoundEffectType.h"

namespace ow::game {

// Plays one sound type at this object's position: when enabled (with playOnEnable) or
// when PlaySound is called, after `delay` seconds of game time or at once.
class SoundEffectPlayer : public Component {
 public:
  std::string soundKey;  // a label for people; playback never reads it
  SoundEffectType soundType = SoundEffectType::button_click;
  float delay = 0.0f;
  bool playOnEnable = true;
  bool chooseRandom = true;

  void PlaySound();
  // Now, if the sound manager exists.
  void Play();

  void OnEnable() override;
  void Update(float dt) override;

 private:
  float _timer = 0.0f;
};

}  // namespace ow::game
