#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ow {
class Text;
}

namespace ow::game {

// Reaches one label inside a composed object (a wheel sector's amount, say).
class TextParent : public Component {
 public:
  Ref<Text> label;

  // `format` with `value` as argument 0, written into the label's own storage.
  void SetTextFormat(std::string_view format, int value);
  void SetText(const std::string& value);
  void SetColor(Color color);

 private:
  std::string _buffer;
};

}  // namespace ow::game
