#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "game/feedback/SoundEffectType.h"
#include "game/ui/PressBlock.h"

namespace ow::game {

// Plays a sound on press and on release through the sound manager (silent when there is
// none). A press blocks the next press sound until the release or for UNBLOCK_SECONDS;
// a release is never ignored.
class SoundButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  static constexpr float UNBLOCK_SECONDS = PressBlock::UNBLOCK_SECONDS;

  SoundEffectType pointerDownSoundType = SoundEffectType::button_click;
  SoundEffectType pointerUpSoundType = SoundEffectType::none;

  void PlayDownSound() { Play(pointerDownSoundType); }
  void PlayUpSound() { Play(pointerUpSoundType); }
  bool IsBlocked() const { return _block.IsBlocked(); }

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnDisable() override;

 private:
  void Play(SoundEffectType type);

  PressBlock _block;
};

}  // namespace ow::game
