/*
 * Keeps a click count and shows it in a localized label: Start hooks the button and shows the
 * first count, then each click adds one and refreshes the text.
 */
#include "app/ClickCounter.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationKeys.h"
#include "game/localization/LocalizationManager.h"

namespace ow::app {

void ClickCounter::Start() {
  if (auto* button = GetComponent<Button>()) button->onClick.AddListener([this] { OnButtonClick(); });
  Show();
}

void ClickCounter::OnButtonClick() {
  ++_clicks;
  Show();
}

void ClickCounter::Show() {
  // Clicks are still counted when no label is set.
  if (!label) return;
  game::LocalizationManager::UpdateArabic(label.Get());
  label->SetText(Format(game::LocalizationManager::GetText(game::LocalizationKeys::SMOKE_CLICKS), _clicks));
}

}  // namespace ow::app
