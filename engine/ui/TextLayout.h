#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Bidi.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/TextScript.h"

namespace ow {

class GlyphRunSource;
class SpriteAtlas;

// Where text sits in its rectangle (the usual nine positions).
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct TextLayoutSettings {
  int pixelSize = 32;
  float boxWidth = 0;   // pixels; with wrap, lines break before they pass it
  float wrapWidth = 0;  // pixels; above 0, lines break before this instead
  float boxHeight = 0;  // pixels; used for vertical alignment
  bool wrap = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1.0f;  // times the font's line height
  TextDirection direction = TextDirection::Auto;
  bool render = true;  // false: measure only, no textures
};

// One thing to draw: a shaped run of text in one script and direction, or an icon.
struct TextLayoutItem {
  bool sprite = false;
  TextScript script = TextScript::Latin;
  bool rightToLeft = false;
  std::string text;  // UTF-8 in logical order, or the sprite's name
  std::shared_ptr<Texture> texture;
  Rect rect;  // pixels from the box's top-left corner, y down
  std::optional<Color> color;
  int line = 0;
};

struct TextLayoutResult {
  std::vector<TextLayoutItem> items;  // line by line, left to right on screen
  int lineCount = 0;
  Vector2 size;  // of the text block, pixels
};

// Lays rich text out in a box: paragraphs at line feeds, bidi levels per paragraph
// (FriBidi), a font per script with neutral characters joining their neighbours, greedy
// line breaks at spaces when wrapping (a word longer than the line keeps a line of its
// own), runs reordered for display per line, then the nine-way alignment.
// A sprite that the atlas lacks is left out after one error line per name.
class TextLayout {
 public:
  static TextLayoutResult Build(const std::vector<RichSegment>& segments, const TextLayoutSettings& settings,
                                GlyphRunSource& source, const SpriteAtlas& atlas);
};

}  // namespace ow
