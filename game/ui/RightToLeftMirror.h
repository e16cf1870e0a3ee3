#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ow {
class RectTransform;
}

namespace ow::game {

// Mirrors a row left to right while the language is Arabic, which reads from the right:
// each listed rect swaps its horizontal anchors, pivot and position, and left- and
// right-aligned labels on them swap alignment. It follows language changes as they come.
class RightToLeftMirror : public Component {
 public:
  std::vector<Ref<RectTransform>> rects;

  void Start() override { Apply(); }
  void LateUpdate(float /*dt*/) override { Apply(); }
  bool IsMirrored() const { return _mirrored; }

 private:
  void Apply();

  bool _mirrored = false;
};

}  // namespace ow::game
