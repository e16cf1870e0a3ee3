#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ow::game {

class DoAnimation;

// Starts every DoAnimation on its object together: the running tweens of all of them are
// completed once, and then all start in the same frame.
class DoAnimationController final : public Component {
 public:
  bool animateOnEnable = false;
  bool animateOnStart = false;

  void Animate();
  // Looks up the object's animations; Animate does this on first use.
  void CacheAnimations();

  void Start() override;
  void OnEnable() override;

 private:
  std::vector<Ref<DoAnimation>> _animations;
  bool _cached = false;
};

}  // namespace ow::game
