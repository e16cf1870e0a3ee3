/*
 * Swaps two state objects and scales the button back and forth with one tween, kept between
 * showings and restarted.
 */
#include "game/merge/StartGameButton.h"

#include "engine/core/GameObject.h"

namespace ow::game {

void StartGameButton::UpdateState(bool value) {
  if (states[0]) states[0]->SetActive(value);
  if (states[1]) states[1]->SetActive(!value);
}

void StartGameButton::ShowAnimation(bool value) {
  Transform& t = GetTransform();
  if (value) {
    t.SetLocalScale(Vector3::One() * PULSE_FROM);
    if (_tweener.IsActive()) {
      _tweener.Restart();
    } else {
      _tweener = Tween::Scale(t, PULSE_TO, PULSE_SECONDS)
                     .SetEase(Ease::InOutSine)
                     .SetLoops(-1, LoopType::Yoyo)
                     .SetAutoKill(false);
    }
  } else {
    if (_tweener.IsActive()) _tweener.Pause();
    // A pause stops the pulse at any size between 1.05 and 0.85, so the normal scale is put back.
    t.SetLocalScale(Vector3::One());
  }
}

}  // namespace ow::game
