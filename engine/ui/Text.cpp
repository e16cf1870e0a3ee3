/*
 * Lays a label's string out and draws it as textured quads. Drawing asks for the layout, which is
 * built again only when a key of the text, the settings and the rounded pixel sizes differs from
 * the last one. Layout works in pixels with y down from the box's top; drawing divides by the
 * canvas scale and flips y to return to rect units. Measuring uses the same builder without
 * textures and never touches the drawn layout.
 */
#include "engine/ui/Text.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIRegistry.h"

namespace ow {

GlyphRunSource& Text::Source() const { return glyphSource ? *glyphSource : UIRegistry::Get().Fonts(); }

const SpriteAtlas& Text::Atlas() const { return spriteAtlas ? *spriteAtlas : SpriteAtlas::Shared(); }

float Text::PixelScale() const {
  const bool engine = Engine::Exists();
  const std::uint64_t version = engine ? Engine::Current().WatchedStructureVersion() : 0;
  // Without an engine there is no version to show that the hierarchy changed, so the canvas is
  // looked up on every call.
  if (!engine || !_canvasKnown || version != _canvasVersion) {
    _canvas = GetGameObject().GetComponentInParent<UICanvas>();
    _canvasVersion = version;
    _canvasKnown = true;
  }
  const UICanvas* canvas = _canvas.Get();
  return canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
}

const TextLayoutResult& Text::Layout() {
  const float scale = PixelScale();
  Key key;
  key.text = _text;
  key.pixelSize = std::max(1, Mathf::RoundToInt(fontSize * scale));
  if (RectTransform* rect = GetRectTransform()) {
    Vector2 size = rect->Size();
    key.boxWidth = Mathf::RoundToInt(size.x * scale);
    key.boxHeight = Mathf::RoundToInt(size.y * scale);
  }
  key.alignment = alignment;
  key.wrap = wrap;
  key.richText = richText;
  key.lineSpacing = lineSpacing;
  // At least 1, because 0 means the box's width is used: a wrap width of 0.3 at scale 1 would
  // otherwise round to 0.
  key.wrapWidth = wrapWidth > 0 ? std::max(1, Mathf::RoundToInt(wrapWidth * scale)) : 0;
  key.direction = direction;
  key.source = &Source();
  key.atlas = &Atlas();
  // The label's own colour is not in the key since DrawUI applies it; colours from tags are
  // covered by the text.
  if (_hasLayout && key == _key) return _layout;
  _key = std::move(key);
  _hasLayout = true;
  ++_layoutBuilds;
  std::vector<RichSegment> segments;
  if (richText)
    segments = RichTextParser::Parse(_text);
  else if (!_text.empty())
    segments.push_back({RichSegment::Kind::Text, _text, std::nullopt});
  TextLayoutSettings settings;
  settings.pixelSize = _key.pixelSize;
  settings.boxWidth = static_cast<float>(_key.boxWidth);
  settings.boxHeight = static_cast<float>(_key.boxHeight);
  settings.wrapWidth = static_cast<float>(_key.wrapWidth);
  settings.wrap = wrap;
  settings.alignment = alignment;
  settings.lineSpacing = lineSpacing;
  settings.direction = direction;
  _layout = TextLayout::Build(segments, settings, Source(), Atlas());
  return _layout;
}

Vector2 Text::PreferredSize() {
  const float scale = PixelScale();
  Key key;
  key.text = _text;
  key.pixelSize = std::max(1, Mathf::RoundToInt(fontSize * scale));
  key.wrap = false;
  key.richText = richText;
  key.lineSpacing = lineSpacing;
  key.direction = direction;
  key.source = &Source();
  key.atlas = &Atlas();
  // The measure is kept in pixels and divided by the current scale: font size 36 gives 36 pixels
  // at scale 1 and at 1.01, so both share one measure.
  if (_hasMeasure && key == _measuredKey) return _measured / scale;
  ++UIRegistry::Get().Counts().textMeasures;
  std::vector<RichSegment> segments;
  if (richText)
    segments = RichTextParser::Parse(_text);
  else
    segments.push_back({RichSegment::Kind::Text, _text, std::nullopt});
  TextLayoutSettings settings;
  settings.pixelSize = key.pixelSize;
  settings.wrap = false;
  settings.lineSpacing = lineSpacing;
  settings.direction = direction;
  settings.render = false;
  TextLayoutResult r = TextLayout::Build(segments, settings, Source(), Atlas());
  _measuredKey = std::move(key);
  _hasMeasure = true;
  _measured = r.size;
  return r.size / scale;
}

// The box width comes from `width` alone, so the label's rect and `wrapWidth` have no effect here.
// At scale 2, size 20 and width 100 are laid out as 40 and 200 pixels, and the result is halved.
Text::Measurement Text::MeasureAt(float size, float width) {
  const float scale = PixelScale();
  ++UIRegistry::Get().Counts().textMeasures;
  std::vector<RichSegment> segments;
  if (richText)
    segments = RichTextParser::Parse(_text);
  else
    segments.push_back({RichSegment::Kind::Text, _text, std::nullopt});
  TextLayoutSettings settings;
  settings.pixelSize = std::max(1, Mathf::RoundToInt(size * scale));
  settings.wrap = width > 0;
  settings.boxWidth = width > 0 ? width * scale : 0;
  settings.lineSpacing = lineSpacing;
  settings.direction = direction;
  settings.render = false;
  TextLayoutResult r = TextLayout::Build(segments, settings, Source(), Atlas());
  return {r.size / scale, r.lineCount};
}

void Text::DrawUI(Graphics& graphics, float groupAlpha) {
  // Runs before the text and the layout are read, so what the callback changes shows in this same
  // draw.
  if (beforeDraw) beforeDraw();
  RectTransform* rect = GetRectTransform();
  if (!rect || _text.empty()) return;
  const TextLayoutResult& layout = Layout();
  const float scale = PixelScale();
  const Rect box = rect->LocalRect();
  const float top = box.y + box.height;
  for (const TextLayoutItem& item : layout.items) {
    if (!item.texture) continue;
    // Icons keep their own colours and take only the label's alpha. A tag's colour replaces the
    // label's but its alpha is multiplied in: tag, label and group at 0.5 each give 0.125.
    Color c = item.sprite ? Color::White().WithAlpha(color.a) : item.color.value_or(color);
    if (!item.sprite && item.color) c.a *= color.a;
    c.a *= groupAlpha;
    if (c.a <= 0) continue;
    const Color corners[4] = {c, c, c, c};
    // With box top 50 and scale 2, an item at y 10 and 20 high gets its lower edge at 50 - 30 / 2
    // = 35 and a height of 10.
    Rect local{box.x + item.rect.x / scale, top - (item.rect.y + item.rect.height) / scale, item.rect.width / scale,
               item.rect.height / scale};
    DrawQuad(graphics, rect->GetTransform(), local, item.texture.get(), {0, 0, 1, 1}, corners);
  }
}

}  // namespace ow
