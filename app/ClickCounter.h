#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ow {
class Text;
}

namespace ow::app {

// Counts the clicks of the button on its object and shows the count on a label.
class ClickCounter : public Component {
 public:
  Ref<Text> label;
  int Clicks() const { return _clicks; }
  void Start() override;
  void OnButtonClick();

 private:
  void Show();
  int _clicks = 0;
};

}  // namespace ow::app
