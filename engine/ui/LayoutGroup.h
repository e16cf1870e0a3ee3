#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/TextLayout.h"

namespace ow {

class RectTransform;

// The base of the layout groups: places the active child rects of its object in order,
// inside `padding` (left, right, top, bottom in canvas units), and moves the block of
// children to `childAlignment` in the space left over. Children are pinned to the top
// left of the parent, so their anchors and positions are the group's to set; their
// pivots and sizes are kept unless the group says otherwise. The layout is redone as
// it starts and after a frame's updates whenever the UI changed (Engine::WatchedVersion:
// a rect moved or resized, an object added, removed, shown or hidden), so children fall
// into place before the frame is drawn, as they do when the group's own settings change;
// a frame where nothing changed places nothing.
class LayoutGroup : public Component {
 public:
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
  };
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Places the children now.
  virtual void Rebuild() = 0;
  // The size the children take with the padding, in canvas units.
  virtual Vector2 ContentSize() const = 0;

  void Start() override;
  void LateUpdate(float /*dt*/) override;

 protected:
  void ActiveChildren(std::vector<RectTransform*>& out) const;
  // The inner size (the rect less the padding) and where a block of `block` size starts
  // inside it, from the inner top-left corner (y downward), by the alignment.
  Vector2 InnerSize() const;
  Vector2 BlockOffset(Vector2 block) const;
  // Puts `child`'s top-left corner at `topLeft` (from the parent's top-left corner, y
  // downward) with the given size.
  static void Place(RectTransform& child, Vector2 topLeft, Vector2 size);
  // The settings of the kind of group, each as a number: a change of any of them lays
  // the children out again.
  virtual void AppendSettings(std::vector<float>& out) const = 0;

 private:
  void RebuildCounted();
  void ReadSettings(std::vector<float>& out) const;

  std::uint64_t _builtVersion = 0;
  std::vector<float> _builtSettings, _settings;
  bool _built = false;
};

}  // namespace ow
