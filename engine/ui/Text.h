#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/Bidi.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace ow {

class UICanvas;

class GlyphRunSource;
class SpriteAtlas;

// A text label in a UI rect. Text goes through the rich-text reader (sprite and colour
// tags, when `richText`), FriBidi and a font per script, and wraps inside the rect when
// `wrap` is set. `fontSize` is in canvas units; glyphs are rendered at the canvas's pixel
// size so they stay sharp. The layout is kept until the text or a setting changes, and
// rendered runs come from the font library's cache, so an unchanged label costs no
// rendering per frame; colour and alpha changes only change vertex colours. Labels do
// not catch the pointer unless `raycastTarget` is turned on.
class Text final : public Graphic {
 public:
  float fontSize = 36;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool richText = true;
  float lineSpacing = 1;
  // Above 0: lines wrap before this many canvas units instead of the rect's width (a
  // label drawn enlarged wraps narrower to keep inside the rect on screen).
  float wrapWidth = 0;
  TextDirection direction = TextDirection::Auto;
  // Null: the shared font library and sprite atlas.
  GlyphRunSource* glyphSource = nullptr;
  const SpriteAtlas* spriteAtlas = nullptr;
  // Called right before the label is drawn: what adjusts the label only for the eye
  // (FitLabel, when frames are drawn on demand) can wait until a frame shows it.
  std::function<void()> beforeDraw;

  Text() { raycastTarget = false; }

  const std::string& GetText() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  // Copies into the label's own storage, so a counter that rewrites its label every
  // change allocates nothing once the storage is large enough.
  void AssignText(std::string_view text) { _text.assign(text); }

  // The current layout, in pixels from the rect's top-left corner.
  const TextLayoutResult& Layout();
  // The size the text needs without wrapping, in canvas units.
  Vector2 PreferredSize();
  struct Measurement {
    Vector2 size;  // canvas units
    int lines = 0;
  };
  // The text block at font size `size`, wrapped at `width` canvas units (0: on one line),
  // measured without drawing and not kept (a label fitting itself tries sizes).
  Measurement MeasureAt(float size, float width);
  // The canvas scale the label renders at (1 outside a canvas).
  float PixelScale() const;
  int LayoutBuildCount() const { return _layoutBuilds; }

  void DrawUI(Graphics& graphics, float groupAlpha) override;

 private:
  struct Key {
    std::string text;
    int pixelSize = 0;
    int boxWidth = 0, boxHeight = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true, richText = true;
    float lineSpacing = 1;
    int wrapWidth = 0;
    TextDirection direction = TextDirection::Auto;
    const void* source = nullptr;
    const void* atlas = nullptr;
    bool operator==(const Key&) const = default;
  };
  GlyphRunSource& Source() const;
  const SpriteAtlas& Atlas() const;

  std::string _text;
  Key _key;
  bool _hasLayout = false;
  TextLayoutResult _layout;
  // The last PreferredSize, in pixels: a label fitted to its box while its parents scale
  // (a pulsing title, a punched counter) asks again for the same text every frame.
  Key _measuredKey;
  bool _hasMeasure = false;
  Vector2 _measured;
  int _layoutBuilds = 0;
  // The canvas above, looked for again only when the UI's objects changed.
  mutable Ref<UICanvas> _canvas;
  mutable std::uint64_t _canvasVersion = 0;
  mutable bool _canvasKnown = false;
};

}  // namespace ow
