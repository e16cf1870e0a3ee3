/*
 * Turns rich-text segments into positioned runs and icons. The segments are flattened into
 * characters that remember their segment, and each line feed hands the collected paragraph to one
 * ParagraphLayout. That finds bidi levels and scripts for the whole paragraph, breaks it into
 * lines, and appends each line's items at a running y shared by the paragraphs. Horizontal
 * alignment is done per line as it is emitted; vertical alignment waits until the last line, since
 * it needs the total height.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/GlyphRunSource.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UIRegistry.h"
#include "engine/ui/Utf8.h"

namespace ow {

namespace {

// Stands for an icon in the text given to the bidi analysis, so that characters, levels and icons
// keep the same indices.
constexpr char32_t OBJECT_REPLACEMENT = 0xFFFC;

// `segment` indexes the segment list and leads back to the colour or the icon's name. `script`
// starts as Latin and stays so unless AssignScripts finds a better one.
struct Char {
  char32_t c;
  int segment;
  TextScript script;
  bool sprite;
};

// Other spaces, such as the no-break space, do not count, so they hold their words together.
bool IsBreakSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Once per name for as long as the engine runs; outside an engine (tools, tests of the
// layout alone) every time.
void ReportMissingSprite(const std::string& name) {
  if (Engine::Exists() && !UIRegistry::Get().FirstReportOfMissingSprite(name)) return;
  Log::Error("Text: sprite \"{0}\" not found", name);
}

// One object serves all paragraphs of a Build: each Lay replaces the characters and levels, while
// the middles of the first and last line carry over. It keeps references to the segments and
// settings, which must outlive it.
class ParagraphLayout {
 public:
  ParagraphLayout(const std::vector<RichSegment>& segments, const TextLayoutSettings& settings, GlyphRunSource& source,
                  const SpriteAtlas& atlas)
      : _segments(segments), _settings(settings), _source(source), _atlas(atlas) {}

  void Lay(std::vector<Char> chars, TextLayoutResult& out, float& y) {
    _chars = std::move(chars);
    std::u32string text;
    text.reserve(_chars.size());
    for (const Char& ch : _chars) text.push_back(ch.c);
    _levels = Bidi::Analyze(text, _settings.direction).levels;
    AssignScripts();

    // `wrapWidth` moves only the line breaks; alignment still goes by the box width.
    const float width = _settings.wrapWidth > 0 ? _settings.wrapWidth : _settings.boxWidth;
    const bool wrap = _settings.wrap && width > 0;
    size_t lineStart = 0;
    float lineWidth = 0;
    for (size_t p = 0; p < _chars.size();) {
      size_t e = p;
      while (e < _chars.size() && !IsBreakSpace(_chars[e].c)) ++e;
      size_t q = e;
      while (q < _chars.size() && IsBreakSpace(_chars[q].c)) ++q;
      float content = Measure(p, e);
      // The spaces after a word are left out of the test, so they may hang over the edge. With
      // width 100, a word of 60, a space of 5 and a word of 50 reach 115, so the second word
      // starts a line. `lineStart < p` keeps an overlong first word from leaving an empty line
      // above it, and the half pixel lets 100 fit in a box of 99.6.
      if (wrap && lineStart < p && lineWidth + content > width + 0.5f) {
        EmitLine(lineStart, p, out, y);
        lineStart = p;
        lineWidth = 0;
      }
      lineWidth += content + Measure(e, q);
      p = q;
    }
    // Also runs for an empty paragraph, which is how a blank line gets its height.
    EmitLine(lineStart, _chars.size(), out, y);
  }

 private:
  // Neutral characters (spaces, digits, punctuation, icons) take the script of the text
  // before them in the same level run, else of the text after, else Latin.
  void AssignScripts() {
    std::vector<bool> strong(_chars.size(), false);
    for (size_t i = 0; i < _chars.size(); ++i) {
      if (_chars[i].sprite) continue;
      if (auto s = TextScripts::Of(_chars[i].c)) {
        _chars[i].script = *s;
        strong[i] = true;
      }
    }
    // The forward pass comes first so that the text before wins; the backward pass fills only what
    // is left, such as a bracket opening a Devanagari paragraph. Neither crosses a level change.
    std::vector<bool> known = strong;
    for (size_t i = 1; i < _chars.size(); ++i) {
      if (!known[i] && known[i - 1] && _levels[i] == _levels[i - 1]) {
        _chars[i].script = _chars[i - 1].script;
        known[i] = true;
      }
    }
    for (size_t i = _chars.size(); i-- > 1;) {
      if (!known[i - 1] && known[i] && _levels[i] == _levels[i - 1]) {
        _chars[i - 1].script = _chars[i].script;
        known[i - 1] = true;
      }
    }
  }

  // The segment is compared because colour belongs to it, so two neighbouring segments of equal
  // colour are still shaped apart.
  bool SameRun(size_t a, size_t b) const {
    return !_chars[a].sprite && !_chars[b].sprite && _levels[a] == _levels[b] && _chars[a].script == _chars[b].script &&
           _chars[a].segment == _chars[b].segment;
  }

  // Pieces of [a, b) that are shaped as one: same level, script and colour; icons alone.
  template <typename F>
  void ForEachSubRun(size_t a, size_t b, F&& f) const {
    for (size_t i = a; i < b;) {
      size_t j = i + 1;
      while (j < b && SameRun(i, j)) ++j;
      f(i, j);
      i = j;
    }
  }

  std::string Utf8Of(size_t a, size_t b) const {
    std::string s;
    for (size_t i = a; i < b; ++i) Utf8::Append(s, _chars[i].c);
    return s;
  }

  // A negative `centre` falls back to the middle of the line box, as a height above the baseline:
  // ascent 30 and line height 40 give 10.
  static float CentreOf(const GlyphRunSource::Metrics& m) {
    return m.centre >= 0 ? m.centre : static_cast<float>(m.ascent) - static_cast<float>(m.lineHeight) * 0.5f;
  }

 public:
  // Where the letters of the first and the last line look centred, from the top.
  float FirstMiddle() const { return _firstMiddle; }
  float LastMiddle() const { return _lastMiddle; }

 private:
  float SpriteHeight() const { return static_cast<float>(_settings.pixelSize); }

  // Keeps the texture's proportions: 64 by 32 at 40 pixels high is 80 wide. A missing icon counts
  // as 0 wide, matching EmitLine, which leaves it out without a gap.
  float SpriteWidth(const std::string& name) const {
    auto texture = _atlas.Find(name);
    if (!texture || texture->Height() <= 0) return 0;
    return SpriteHeight() * static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
  }

  const std::string& SegmentText(size_t i) const { return _segments[static_cast<size_t>(_chars[i].segment)].text; }

  float Measure(size_t a, size_t b) const {
    float w = 0;
    ForEachSubRun(a, b, [&](size_t i, size_t j) {
      if (_chars[i].sprite)
        w += SpriteWidth(SegmentText(i));
      else
        w += static_cast<float>(_source.MeasureRun(_chars[i].script, _settings.pixelSize, Utf8Of(i, j)));
    });
    return w;
  }

  // Appends the characters [s, e) as one line and moves `y` down past it. Trailing spaces are
  // dropped first so they do not shift centred or right-aligned text.
  void EmitLine(size_t s, size_t e, TextLayoutResult& out, float& y) {
    while (e > s && IsBreakSpace(_chars[e - 1].c)) --e;
    // Starting from Latin gives empty and icon-only lines a height. Every script in the line then
    // raises height, ascent and centre separately, so all of them share one baseline without the
    // tallest being cut short.
    GlyphRunSource::Metrics lineMetrics = _source.FontMetrics(TextScript::Latin, _settings.pixelSize);
    float centre = CentreOf(lineMetrics);
    bool scriptSeen[TextScripts::COUNT] = {};
    for (size_t i = s; i < e; ++i) {
      if (_chars[i].sprite) continue;
      auto k = static_cast<size_t>(_chars[i].script);
      if (scriptSeen[k]) continue;
      scriptSeen[k] = true;
      GlyphRunSource::Metrics m = _source.FontMetrics(_chars[i].script, _settings.pixelSize);
      lineMetrics.lineHeight = std::max(lineMetrics.lineHeight, m.lineHeight);
      lineMetrics.ascent = std::max(lineMetrics.ascent, m.ascent);
      centre = std::max(centre, CentreOf(m));
    }
    const float baseline = y + static_cast<float>(lineMetrics.ascent);
    // Tested before the count goes up, so only the very first line of the whole text sets it.
    if (out.lineCount == 0) _firstMiddle = baseline - centre;
    _lastMiddle = baseline - centre;
    const int line = out.lineCount++;
    const size_t first = out.items.size();
    float x = 0;
    for (const Bidi::Run& run : Bidi::VisualRuns(_levels, s, e)) {
      std::vector<std::pair<size_t, size_t>> pieces;
      ForEachSubRun(run.start, run.end, [&](size_t i, size_t j) { pieces.emplace_back(i, j); });
      // Runs come in screen order, but pieces are found in logical order; in a right-to-left run
      // the first piece belongs rightmost. The text within a piece stays logical.
      if (run.RightToLeft()) std::reverse(pieces.begin(), pieces.end());
      for (auto [i, j] : pieces) {
        TextLayoutItem item;
        item.line = line;
        item.color = _segments[static_cast<size_t>(_chars[i].segment)].color;
        if (_chars[i].sprite) {
          item.sprite = true;
          item.text = SegmentText(i);
          item.texture = _atlas.Find(item.text);
          if (!item.texture) {
            ReportMissingSprite(item.text);
            continue;
          }
          float h = SpriteHeight();
          // At 40 pixels the icon reaches 34 above the baseline and 6 below it.
          item.rect = {x, baseline - h * 0.85f, SpriteWidth(item.text), h};
        } else {
          item.script = _chars[i].script;
          item.rightToLeft = run.RightToLeft();
          item.text = Utf8Of(i, j);
          float w = static_cast<float>(_source.MeasureRun(item.script, _settings.pixelSize, item.text));
          GlyphRunSource::Metrics m = _source.FontMetrics(item.script, _settings.pixelSize);
          float h = static_cast<float>(m.lineHeight);
          if (_settings.render) {
            item.texture = _source.RenderRun(item.script, _settings.pixelSize, item.text);
            if (item.texture) h = static_cast<float>(item.texture->Height());
          }
          item.rect = {x, baseline - static_cast<float>(m.ascent), w, h};
          // The quad takes the texture's real size, but `x` advances by the measured width, so the
          // text block's width is the same with and without rendering.
          if (item.texture) item.rect.width = static_cast<float>(item.texture->Width());
          x += w;
          out.items.push_back(std::move(item));
          continue;
        }
        x += item.rect.width;
        out.items.push_back(std::move(item));
      }
    }
    // Horizontal alignment of this line.
    float offset = 0;
    switch (_settings.alignment) {
      case TextAnchor::UpperCenter:
      case TextAnchor::MiddleCenter:
      case TextAnchor::LowerCenter:
        // A line of 120 in a box of 200 moves by 40, or by 80 when right-aligned. A line wider
        // than the box gets a negative offset and sticks out.
        offset = (_settings.boxWidth - x) * 0.5f;
        break;
      case TextAnchor::UpperRight:
      case TextAnchor::MiddleRight:
      case TextAnchor::LowerRight:
        offset = _settings.boxWidth - x;
        break;
      default:
        break;
    }
    for (size_t k = first; k < out.items.size(); ++k) out.items[k].rect.x += offset;
    out.size.x = std::max(out.size.x, x);
    y += static_cast<float>(lineMetrics.lineHeight) * _settings.lineSpacing;
  }

  const std::vector<RichSegment>& _segments;
  const TextLayoutSettings& _settings;
  GlyphRunSource& _source;
  const SpriteAtlas& _atlas;
  std::vector<Char> _chars;
  std::vector<std::uint8_t> _levels;
  float _firstMiddle = 0;
  float _lastMiddle = 0;
};

}  // namespace

TextLayoutResult TextLayout::Build(const std::vector<RichSegment>& segments, const TextLayoutSettings& settings,
                                   GlyphRunSource& source, const SpriteAtlas& atlas) {
  TextLayoutResult out;
  ParagraphLayout paragraph(segments, settings, source, atlas);
  float y = 0;
  std::vector<Char> chars;
  bool any = false;
  for (size_t s = 0; s < segments.size(); ++s) {
    const RichSegment& seg = segments[s];
    if (seg.kind == RichSegment::Kind::Sprite) {
      chars.push_back({OBJECT_REPLACEMENT, static_cast<int>(s), TextScript::Latin, true});
      any = true;
      continue;
    }
    for (char32_t c : Utf8::Decode(seg.text)) {
      // Dropped so that a carriage return and line feed pair makes a single break.
      if (c == U'\r') continue;
      if (c == U'\n') {
        paragraph.Lay(std::move(chars), out, y);
        // The vector was moved from, so it is cleared before it is filled again.
        chars.clear();
        continue;
      }
      chars.push_back({c, static_cast<int>(s), TextScript::Latin, false});
      any = true;
    }
  }
  // Text ending in a line feed gets an empty last line: "a\n" has two lines. Empty text has none.
  if (any || !chars.empty()) paragraph.Lay(std::move(chars), out, y);
  out.size.y = y;
  float offset = 0;
  switch (settings.alignment) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
      // The letters' middle, not the lines', on the box's middle (the same for scripts
      // whose letters sit in the middle of their line).
      offset = out.lineCount > 0 ? settings.boxHeight * 0.5f - (paragraph.FirstMiddle() + paragraph.LastMiddle()) * 0.5f
                                 : (settings.boxHeight - y) * 0.5f;
      break;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
      offset = settings.boxHeight - y;
      break;
    default:
      break;
  }
  // Done last, over all lines. In a box 100 high, a single line whose letters centre at 18 moves
  // down by 32, to 50.
  for (TextLayoutItem& item : out.items) item.rect.y += offset;
  return out;
}

}  // namespace ow
