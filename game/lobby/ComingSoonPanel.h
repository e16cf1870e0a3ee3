#pragma once

#include <string>

#include "engine/core/Component.h"

namespace ow::game {

class Localize;

// A small panel over the lobby for a feature whose screen is not in the game yet: the
// feature's name and a "coming soon" line, closed by its button.
class ComingSoonPanel final : public Component {
 public:
  Localize* title = nullptr;  // shows the name of the feature asked for

  void Show(const std::string& featureKey);
  void OnCloseButtonClick();
  const std::string& FeatureKey() const { return _featureKey; }

 private:
  std::string _featureKey;
};

}  // namespace ow::game
