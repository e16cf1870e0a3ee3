/*
 * Plays one trigger on a list of animators, each after its own countdown. Appear and Disappear set
 * the trigger and the delays; UpdateDT counts the delays down, fires the entries that run out and
 * finally switches the animators off. Both directions share the delays and timers, so starting one
 * replaces a run still in progress.
 */
#include "game/ui/RandomObjectsAnimator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace ow::game {

void RandomObjectsAnimator::Appear() {
  _currentTrigger = TriggerAnimator::APPEAR;
  // The timer adds up the delays plus one second, so it cannot run out before the last entry has
  // fired. With random off, a minimum of 0, appearDelay 0.5 and three entries, the delays are 0,
  // 0.5 and 1, and the timer is 2.5.
  _disableTimer = 1;
  for (std::size_t i = 0; i < appearList.size(); ++i) {
    AppearAnimator& entry = appearList[i];
    if (TriggerAnimator* animator = entry.animator.Get()) animator->GetGameObject().SetActive(false);
    entry.delay =
        random ? Random::Range(minAppearDelay, appearDelay) : minAppearDelay + appearDelay * static_cast<float>(i);
    _disableTimer += entry.delay;
  }
  _appearCount = static_cast<int>(appearList.size());
  // A step of zero time fires entries with no delay now instead of at the next physics step.
  UpdateDT(0);
}

void RandomObjectsAnimator::Disappear() {
  _currentTrigger = TriggerAnimator::DISAPPEAR;
  _disableTimer = 1;
  for (AppearAnimator& entry : appearList) {
    entry.delay = Random::Range(0.0f, disappearDelay);
    _disableTimer += entry.delay;
  }
  _appearCount = static_cast<int>(appearList.size());
  UpdateDT(0);
}

void RandomObjectsAnimator::UpdateDT(float dT) {
  if (_appearCount > 0) {
    // Counted afresh on each pass as the entries still waiting; at 0 the list is no longer walked.
    _appearCount = 0;
    for (AppearAnimator& entry : appearList) {
      if (entry.delay < 0) continue;
      entry.delay -= dT;
      if (entry.delay <= 0) {
        // Told once: an entry that reached exactly 0 must not be told again next step.
        entry.delay = -1;
        if (TriggerAnimator* animator = entry.animator.Get()) {
          animator->SetEnabled(true);
          animator->GetGameObject().SetActive(true);
          animator->SetTrigger(_currentTrigger);
        }
      } else {
        ++_appearCount;
      }
    }
  }
  if (_disableTimer > 0) {
    _disableTimer -= dT;
    if (_disableTimer <= 0) {
      for (AppearAnimator& entry : appearList)
        if (TriggerAnimator* animator = entry.animator.Get()) animator->SetEnabled(false);
    }
  }
}

void RandomObjectsAnimator::AddObject(GameObject* button) {
  if (button) AddAnimator(button->GetComponent<TriggerAnimator>());
}

void RandomObjectsAnimator::AddAnimator(TriggerAnimator* animator) {
  if (!animator) return;
  bool known = std::any_of(appearList.begin(), appearList.end(),
                           [animator](const AppearAnimator& entry) { return entry.animator.Get() == animator; });
  // The delay of 0 means that an entry added while others still wait fires on the next step, with
  // the current trigger.
  if (!known) appearList.push_back({Ref<TriggerAnimator>(animator), 0});
}

void RandomObjectsAnimator::OnEnable() {
  if (appearOnEnable) Appear();
}

}  // namespace ow::game
