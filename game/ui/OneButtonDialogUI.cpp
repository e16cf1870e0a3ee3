#include "game/ui/OneButtonDialogUI.h"

#include "engine/core/GameObject.h"

namespace ow::game {

void OneButtonDialogUI::Show(std::function<void()> buttonClickCallback) {
  GetGameObject().SetActive(true);
  _onButtonClickCallback = std::move(buttonClickCallback);
}

void OneButtonDialogUI::OnButtonClick() {
  if (!_onButtonClickCallback) return;
  // A copy: the callback may show the dialog again with another one.
  const std::function<void()> callback = _onButtonClickCallback;
  callback();
}

}  // namespace ow::game
