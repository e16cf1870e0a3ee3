/*
 * Keeps one object's text and size in step with the current language. Start records the built
 * scale and position and subscribes; each refresh then writes the text and works the scale and
 * depth out again from the recorded values.
 */
#include "game/localization/Localize.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationManager.h"

namespace ow::game {

void Localize::Start() {
  _label = GetComponent<Text>();
  // Both must be read before the first refresh below, which may change them.
  _baseScale = GetTransform().LocalScale();
  _basePosition = GetTransform().LocalPosition();
  LocalizationManager::Subscribe(this);
  OnLanguageChanged();
}

void Localize::OnDestroy() { LocalizationManager::Unsubscribe(this); }

void Localize::OnLanguageChanged() {
  // Without a key the scale and depth are left alone too.
  if (key.empty()) return;
  if (_label && !arguments.empty()) {
    LocalizationManager::UpdateArabic(_label.Get());
    _label->SetText(FormatArgs(LocalizationManager::GetText(key), {arguments.begin(), arguments.end()}));
  } else if (_label) {
    LocalizationManager::SetLabelText(_label.Get(), key);
  } else
    LocalizationManager::SetObjectText(&GetGameObject(), key, true);

  const bool hindi = LocalizationManager::IsHindi();
  const bool arabic = LocalizationManager::IsArabic();
  Transform& transform = GetTransform();
  // From the size the label was built with, so changing language back and forth never
  // compounds.
  Vector3 position = _basePosition;
  auto* rect = GetComponent<RectTransform>();
  if ((hindi || arabic) && rect && rect->Pivot().y != 0.5f) position.z *= ENLARGED_DEPTH;
  // Only the depth is set back; x and y come from the transform as it is now, so movement since
  // Start is kept.
  if (position.z != transform.LocalPosition().z)
    transform.SetLocalPosition({transform.LocalPosition().x, transform.LocalPosition().y, position.z});
  transform.SetLocalScale(hindi ? HINDI_SCALE : arabic ? ARABIC_SCALE : _baseScale);
}

}  // namespace ow::game
