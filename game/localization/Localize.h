#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ow {
class Text;
}

namespace ow::game {

// Shows the text of `key` on the label of its object (or, without one, on every
// non-empty label below it) from its start, and again whenever the manager's
// OnLanguageChanged runs. Hindi and Arabic labels are enlarged, since their scripts read
// small at the size Latin labels are laid out for; other languages show the label at the
// size it was built with. `arguments`, when given, fill the text's {0}, {1}... each
// time it is shown.
class Localize final : public Component {
 public:
  static constexpr Vector3 HINDI_SCALE{1.2f, 1.2f, 1};
  static constexpr Vector3 ARABIC_SCALE{1.25f, 1.3f, 1};
  static constexpr float ENLARGED_DEPTH = 1.2f;

  std::string key;
  std::vector<std::string> arguments;

  void Start() override;
  void OnDestroy() override;
  void OnLanguageChanged();

 private:
  Ref<Text> _label;
  Vector3 _baseScale{1, 1, 1};
  Vector3 _basePosition{};
};

}  // namespace ow::game
