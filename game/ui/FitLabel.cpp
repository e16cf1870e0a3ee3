#include "game/ui/FitLabel.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ow::game {

Text* FitLabel::Label() {
  if (Text* found = _label.Get()) return found;
  Text* found = GetComponent<Text>();
  if (!found) return nullptr;
  _label = found;
  _baseFontSize = found->fontSize;
  found->beforeDraw = [self = Ref<FitLabel>(this)] {
    FitLabel* fit = self.Get();
    if (!fit || !fit->_waiting) return;
    fit->_waiting = false;
    if (Text* label = fit->_label.Get(); label && fit->IsActiveAndEnabled()) fit->Fit(*label);
  };
  return found;
}

void FitLabel::LateUpdate(float /*dt*/) {
  Text* label = Label();
  if (!label) return;
  const RenderSystem* render = Engine::Current().GetSystem<RenderSystem>();
  if (render && render->drawOnDemand) {
    _waiting = true;
    return;
  }
  Fit(*label);
}

void FitLabel::OnDestroy() {
  if (Text* label = _label.Get()) label->beforeDraw = nullptr;
}

void FitLabel::Fit(Text& label) {
  // The box and the scales can only have changed when the UI did.
  const std::uint64_t version = Engine::Current().WatchedVersion();
  if (version == _version && label.GetText() == _fitted) return;
  _version = version;
  RectTransform* rect = label.GetRectTransform();
  if (!rect) return;
  const float scaleX = GetTransform().LocalScale().x;
  const float room = rect->Size().x;
  // The scale on screen: the canvas's (which the text renders at) and the parents'.
  const float screenScale = GetTransform().LossyScale().x;
  if (label.GetText() == _fitted && scaleX == _scaleX && room == _room && screenScale == _screenScale) return;
  _fitted = label.GetText();
  _scaleX = scaleX;
  _room = room;
  _screenScale = screenScale;
  label.fontSize = _baseFontSize;
  const float needed = label.PreferredSize().x * scaleX;
  if (needed > room && needed > 0) label.fontSize = std::max(minFontSize, _baseFontSize * room / needed);
}

}  // namespace ow::game
