/*
 * Writes one ready-made text to a list of labels, skipping empty refs and setting each label's
 * layout direction for the current language first.
 */
#include "game/localization/TextArray.h"

#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationManager.h"

namespace ow::game {

void TextArray::SetText(std::string_view text) {
  for (const Ref<Text>& label : labels) {
    if (!label) continue;
    LocalizationManager::UpdateArabic(label.Get());
    label->SetText(std::string(text));
  }
}

// The formatted temporary lives until the inner call returns, so the string_view made from it
// stays valid.
void TextArray::SetText(std::string_view format, int value) { SetText(Format(format, value)); }

}  // namespace ow::game
