#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ow {
class RenderSystem;
class Text;
class CanvasGroup;
}  // namespace ow

namespace ow::game {

// A floating effect label: each time its object is lent out it pops up from small with a
// springy overshoot, rises by `rise` canvas units and fades out over the last part of
// `duration`. The label is a stack of texts (an outline under the face), so SetText writes
// all of them. With a `key` the text is looked up in the current language on every lend.
// A label lent near a screen edge is moved sideways until all of its text is on screen.
// Where frames are drawn only on demand (a headless simulation) both wait for a frame
// drawn: a label nobody sees neither measures its text nor plays tweens.
class FxPopLabel final : public Component {
 public:
  std::string key;
  float duration = 1.0f;
  float rise = 90.0f;
  float popScale = 0.35f;
  Text* face = nullptr;
  std::vector<Text*> outline;
  CanvasGroup* group = nullptr;
  Transform* content = nullptr;  // what rises; the object itself stays where it was placed
  // False: the label only writes its text and keeps on screen; a component of its own
  // (CritFx for the critical-hit label) animates it.
  bool animate = true;

  // A text that is not a word of the language (a number, a coin): always left to right.
  void SetText(const std::string& text);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Write(const std::string& text, bool localized);
  void KeepOnScreen();
  void WaitForDraw(RenderSystem& render);
  void ShowDrawnFrame();
  void ShowAnimationAt(float elapsed);
  void StopWaiting();

  int _waitingOverlay = 0;  // the render system's overlay that shows it in a drawn frame
  bool _placed = false;
  bool _animating = false;
  bool _tweened = false;
  float _animationStart = 0;  // game time the animation started from
};

}  // namespace ow::game
