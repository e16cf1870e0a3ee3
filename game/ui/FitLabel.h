#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ow {
class Text;
}

namespace ow::game {

// Shrinks its label's font, down to `minFontSize`, whenever the text would run wider than
// the label's rect (scale included: Hindi and Arabic labels are enlarged), and gives it
// back its built size when the text fits again. Texts change with the language, so a
// label built for English keeps inside its rect in every language. The text is measured
// again only when the text, the label's scale, its box or the canvas scale changed.
// Where frames are drawn only on demand (a headless simulation), the label is fitted
// when a frame draws it, not at every frame its counter changes.
class FitLabel : public Component {
 public:
  float minFontSize = 18;

  void LateUpdate(float dt) override;
  void OnDestroy() override;

 private:
  Text* Label();
  void Fit(Text& label);

  Ref<Text> _label;
  bool _waiting = false;  // a fit is owed to the next draw
  std::string _fitted;
  float _scaleX = 0;
  float _room = -1;
  float _screenScale = 0;
  std::uint64_t _version = UINT64_MAX;  // none seen yet
  float _baseFontSize = 0;
};

}  // namespace ow::game
