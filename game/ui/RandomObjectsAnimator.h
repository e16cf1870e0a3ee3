#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/ui/AppearAnimator.h"

namespace ow {
class GameObject;
}

namespace ow::game {

// Brings a group of objects in (Appear) or out (Disappear) one after another: each entry
// waits its own delay, then its state machine is enabled, its object activated and told
// the trigger. A second after the last delay the state machines are disabled again (the
// objects stay active). Appear delays are random in [minAppearDelay, appearDelay], or
// minAppearDelay + appearDelay × index when `random` is off; disappear delays are random
// in [0, disappearDelay]. Time runs in physics steps.
class RandomObjectsAnimator final : public Component {
 public:
  float minAppearDelay = 0;
  float appearDelay = 0.5f;
  float disappearDelay = 0.25f;
  bool appearOnEnable = false;
  bool random = true;
  std::vector<AppearAnimator> appearList;

  void Appear();
  void Disappear();
  // The state machine on `button`'s object, if it has one.
  void AddObject(GameObject* button);
  // Appends an entry with no delay, unless one with this animator exists.
  void AddAnimator(TriggerAnimator* animator);
  void ResetAnimators() { appearList.clear(); }
  void UpdateDT(float dT);

  const std::string& CurrentTrigger() const { return _currentTrigger; }

  void OnEnable() override;
  void FixedUpdate(float dt) override { UpdateDT(dt); }

 private:
  std::string _currentTrigger;
  int _appearCount = 0;
  float _disableTimer = 0;
};

}  // namespace ow::game
