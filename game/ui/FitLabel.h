#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ow {
class Text;
}

namespace ow::game {

// Keeps its label's text inside the label's rect in every language (the label's own
// scale included: Hindi and Arabic labels are enlarged). A text too wide for one line
// shrinks down to `shrinkFloor` times its built size; past that (or sooner, when lines
// of a clearly larger size fit) it wraps onto more lines at the largest size whose lines
// fit the rect's width and height, down to `minFontSize`; where even wrapping does not
// help (a rect one line high, a long word) it stays on one line, shrunk as far as it
// needs down to `minFontSize`. A label built to wrap only tries wrapped sizes. The text
// is measured again only when the text, the label's scale, its box or the canvas scale
// changed. Where frames are drawn only on demand (a headless simulation), the label is
// fitted when a frame draws it, not at every frame its counter changes.
class FitLabel : public Component {
 public:
  float minFontSize = 18;
  float shrinkFloor = 0.75f;
  // Shrunk by no more than this, a text stays on one line without trying lines.
  static constexpr float SMALL_SHRINK = 0.9f;
  // Lines this much larger than the one line are worth wrapping for before the floor.
  static constexpr float WRAP_GAIN = 1.15f;
  static constexpr float SCREEN_SCALE_SLACK = 0.05f;

  void LateUpdate(float dt) override;
  void OnDestroy() override;

 private:
  Text* Label();
  void Refit(Text& label);
  void Fit(Text& label, float roomX, float roomY, float scaleX, float scaleY);
  // The largest size from `low` to `high` at which the wrapped text fits; 0: none.
  float LargestWrapped(Text& label, float low, float high, float roomX, float roomY, float scaleX, float scaleY);

  Ref<Text> _label;
  bool _waiting = false;  // a fit is owed to the next draw
  std::string _fitted;
  float _scaleX = 0;
  float _scaleY = 0;
  float _roomX = -1;
  float _roomY = -1;
  float _screenScale = 0;
  std::uint64_t _version = UINT64_MAX;  // none seen yet
  float _baseFontSize = 0;
  bool _baseWrap = false;
};

}  // namespace ow::game
