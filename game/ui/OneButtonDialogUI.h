#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace ow::game {

// A dialog with one confirming button. It does not hide itself: the callback decides.
class OneButtonDialogUI : public Component {
 public:
  void Show(std::function<void()> buttonClickCallback);
  void OnButtonClick();

 private:
  std::function<void()> _onButtonClickCallback;
};

}  // namespace ow::game
