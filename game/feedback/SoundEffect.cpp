/*
 * Picks a clip either by stepping a wrapping cursor or by a random draw that leaves the cursor
 * alone.
 */
#include "game/feedback/SoundEffect.h"

#include "engine/core/Random.h"

namespace ow::game {

std::shared_ptr<AudioClip> SoundEffect::GetNext() {
  if (audioClips.empty()) return nullptr;
  // With three clips the cursor runs 1, 2, 0, 1.
  _currentIndex = (_currentIndex + 1) % static_cast<int>(audioClips.size());
  return audioClips[static_cast<size_t>(_currentIndex)];
}

std::shared_ptr<AudioClip> SoundEffect::GetRandom() const {
  if (audioClips.empty()) return nullptr;
  return audioClips[static_cast<size_t>(Random::Range(0, static_cast<int>(audioClips.size())))];
}

}  // namespace ow::game
