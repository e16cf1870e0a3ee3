/*
 * Passes text and colour on to one label, and does nothing while that label is unset.
 */
#include "game/ui/TextParent.h"

#include "engine/ui/Text.h"
#include "game/ui/ShownInteger.h"

namespace ow::game {

void TextParent::SetTextFormat(std::string_view format, int value) {
  Text* text = label.Get();
  if (!text) return;
  // Formats into a member, so the string can be reused between calls.
  ShownInteger::Write(_buffer, format, value);
  text->AssignText(_buffer);
}

void TextParent::SetText(const std::string& value) {
  if (Text* text = label.Get()) text->SetText(value);
}

void TextParent::SetColor(Color color) {
  if (Text* text = label.Get()) text->color = color;
}

}  // namespace ow::game
