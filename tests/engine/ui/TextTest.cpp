/*
 * Tests label text from markup to drawn quads: tag parsing, UTF-8, visual ordering, line layout,
 * the Text component and the real font library. Layout and label tests swap the fonts for
 * FixedWidthSource, so that positions can be worked out by hand and renders counted. Lay joins the
 * parser to the layout step as one call. Only the FontLibrary tests need installed fonts, and they
 * skip themselves when the Latin one cannot be opened.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/ui/Bidi.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/GlyphRunSource.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"
#include "tests/engine/ui/UiTest.h"

namespace ow::test {
namespace {

using Kind = RichSegment::Kind;

// Builds an expected text segment. No colour means that no colour tag was open around the text,
// which differs from an explicit white.
RichSegment T(std::string text, std::optional<Color> color = std::nullopt) {
  return {Kind::Text, std::move(text), color};
}
RichSegment S(std::string name) { return {Kind::Sprite, std::move(name), std::nullopt}; }

TEST(RichTextParserTest, ReadsSpriteAndColourTagsAndKeepsBrokenOnesAsText) {
  const Color red = Color::FromHex(0xFF0000FF);
  // Eight digits end in the alpha, here 0x80 or about half; six digits in a tag mean fully opaque,
  // as the red above spells out.
  const Color halfGreen = Color::FromHex(0x00FF0080);
  struct Case {
    const char* text;
    std::vector<RichSegment> expected;
  };
  // Colour tags nest: the first closing tag goes back to the outer red, not to no colour. A tag
  // that cannot be read stays in the text and does not split it, so "<b>bold</b>" is one segment.
  const Case cases[] = {
      {"", {}},
      {"Level 12", {T("Level 12")}},
      {"<sprite name=\"coin_o\">250", {S("coin_o"), T("250")}},
      {"+40<sprite name=\"coin_o\">", {T("+40"), S("coin_o")}},
      {"<sprite name=coin_o> and <sprite name=\"gem\">!", {S("coin_o"), T(" and "), S("gem"), T("!")}},
      {"a <color=#FF0000>red <color=\"#00FF0080\">green</color> red</color> b",
       {T("a "), T("red ", red), T("green", halfGreen), T(" red", red), T(" b")}},
      // Malformed or unknown tags stay as written.
      {"<sprite name=\"coin_o\" 5", {T("<sprite name=\"coin_o\" 5")}},
      {"<sprite>", {T("<sprite>")}},
      {"<sprite name=\"coin_o>x", {T("<sprite name=\"coin_o>x")}},
      {"<b>bold</b>", {T("<b>bold</b>")}},
      {"<color=#12>x</color>", {T("<color=#12>x</color>")}},
      {"1 < 2 <sprite name=\"coin_o\">", {T("1 < 2 "), S("coin_o")}},
      {"a > b", {T("a > b")}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, RichTextParser::Parse(c.text)) << c.text;
}

TEST(Utf8Test, RoundTripsAndReplacesBrokenBytes) {
  const std::string mixed = "A\xD9\x85\xE0\xA4\x95\xF0\x9F\x92\xB0";  // A, Arabic meem, Devanagari ka, money bag
  EXPECT_EQ((std::u32string{U'A', 0x0645, 0x0915, 0x1F4B0}), Utf8::Decode(mixed));
  // Holds for well-formed text only; a broken byte becomes U+FFFD and cannot be turned back.
  EXPECT_EQ(mixed, Utf8::Encode(Utf8::Decode(mixed)));
  // The literal is split because a hex escape takes every hex digit that follows, so "\xFFb" would
  // be read as one escape. Decoding picks up again right after the bad byte.
  EXPECT_EQ((std::u32string{U'a', 0xFFFD, U'b'}), Utf8::Decode("a\xFF"
                                                               "b"));
  // The first two bytes of a three-byte character give a single U+FFFD, not one for each byte.
  EXPECT_EQ((std::u32string{U'a', 0xFFFD}), Utf8::Decode("a\xE0\xA4"));  // cut short at the end
}

TEST(BidiTest, MixedTextComesOutInVisualRuns) {
  // Keeps just the two properties under test, with an equality that lets a whole run be compared
  // at once.
  struct Run {
    std::string text;
    bool rtl;
    bool operator==(const Run&) const = default;
  };
  struct Case {
    std::string text;
    TextDirection base;
    std::vector<Run> expected;
  };
  const std::string level = "\xD8\xA7\xD9\x84\xD9\x85\xD8\xB3\xD8\xAA\xD9\x88\xD9\x89";  // "level" in Arabic
  const std::string hello = "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7";                  // "hello" in Arabic
  // Runs are listed from left to right as seen on screen, while the text inside each run keeps its
  // reading order. In the last case the trailing space takes the line's direction, so it leaves
  // "Level" and becomes a run of its own at the left.
  const Case cases[] = {
      {"", TextDirection::Auto, {}},
      {"Level 12", TextDirection::Auto, {{"Level 12", false}}},
      // The number stays "12" and sits on the left, where an Arabic line ends.
      {level + " 12", TextDirection::Auto, {{"12", false}, {level + " ", true}}},
      // A number after Arabic belongs to the Arabic side, even in a left-to-right line.
      {"Level " + hello + " 5", TextDirection::Auto, {{"Level ", false}, {"5", false}, {hello + " ", true}}},
      {"Level ", TextDirection::RightToLeft, {{" ", true}, {"Level", false}}},
  };
  for (const Case& c : cases) {
    std::vector<Run> got;
    for (const auto& r : Bidi::VisualOrder(c.text, c.base)) got.push_back({r.text, r.rightToLeft});
    // Stops here on a wrong count, because the loop below indexes both lists with the same k.
    ASSERT_EQ(c.expected.size(), got.size()) << c.text;
    for (size_t k = 0; k < got.size(); ++k) EXPECT_EQ(c.expected[k], got[k]) << c.text << " run " << k;
  }
}

// Every character 10 pixels wide; lines 20 high with the baseline 16 down.
class FixedWidthSource final : public GlyphRunSource {
 public:
  // Ignores the script and the size, so the numbers in the tests depend on the character count
  // alone.
  Metrics FontMetrics(TextScript, int) override { return {20, 16}; }
  // Counts decoded characters, not bytes: an Arabic letter takes two bytes but is still 10 pixels
  // wide.
  int MeasureRun(TextScript, int, const std::string& utf8) override {
    return 10 * static_cast<int>(Utf8::Decode(utf8).size());
  }
  // The texture is blank but has the measured width. The counter lets tests tell a reused run from
  // one rendered again.
  std::shared_ptr<Texture> RenderRun(TextScript script, int, const std::string& utf8) override {
    ++renders;
    lastScript = script;
    return std::make_shared<Texture>(MeasureRun(script, 0, utf8), 20);
  }
  int renders = 0;
  TextScript lastScript = TextScript::Latin;
};

// With an engine: missing sprites are reported once per engine run.
class TextLayoutTest : public EngineTest {
 protected:
  // Parses and lays out in one go with the fixed-width source; sprites come from the shared atlas,
  // as the sprite test relies on when it compares textures.
  TextLayoutResult Lay(const std::string& text, TextLayoutSettings settings) {
    return TextLayout::Build(RichTextParser::Parse(text), settings, source, SpriteAtlas::Shared());
  }
  FixedWidthSource source;
};

// "aaa bbb" is 70 pixels wide and "aaa bbb ccc" 110, so a box of 75 breaks before "ccc" and drops
// the space there. Each line is aligned by its own width: centred, (75 - 70) / 2 = 2.5 and (75 -
// 30) / 2 = 22.5. The two lines are 40 high together, so they start at 30 in the middle and at 60
// at the bottom.
TEST_F(TextLayoutTest, WrapsAtSpacesAndAligns) {
  struct Case {
    const char* name;
    TextAnchor alignment;
    std::vector<float> xs;  // left edge of each item
    std::vector<float> ys;
  };
  // "aaa bbb" fits 75 pixels, "ccc" goes to the second line; 40 pixels of text in 100.
  const Case cases[] = {
      {"upper left", TextAnchor::UpperLeft, {0, 0}, {0, 20}},
      {"middle centre", TextAnchor::MiddleCenter, {2.5f, 22.5f}, {30, 50}},
      {"lower right", TextAnchor::LowerRight, {5, 45}, {60, 80}},
  };
  for (const Case& c : cases) {
    TextLayoutSettings s;
    s.pixelSize = 20;
    s.boxWidth = 75;
    s.boxHeight = 100;
    s.alignment = c.alignment;
    TextLayoutResult r = Lay("aaa bbb ccc", s);
    ASSERT_EQ(2u, r.items.size()) << c.name;
    EXPECT_EQ(2, r.lineCount);
    EXPECT_EQ("aaa bbb", r.items[0].text) << c.name;
    EXPECT_EQ("ccc", r.items[1].text) << c.name;
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_FLOAT_EQ(c.xs[i], r.items[i].rect.x) << c.name << " item " << i;
      EXPECT_FLOAT_EQ(c.ys[i], r.items[i].rect.y) << c.name << " item " << i;
    }
  }
}

// The box holds three characters. A word of 80 pixels is neither split nor dropped, "ij" wraps
// after it, and the line feed forces the third line: 3 * 20 = 60 high.
TEST_F(TextLayoutTest, LongWordsLineFeedsAndNoWrap) {
  TextLayoutSettings s;
  s.pixelSize = 20;
  s.boxWidth = 35;
  TextLayoutResult r = Lay("abcdefgh ij\nk", s);
  ASSERT_EQ(3u, r.items.size());
  EXPECT_EQ("abcdefgh", r.items[0].text);  // wider than the box, on a line of its own
  EXPECT_EQ("ij", r.items[1].text);
  EXPECT_EQ("k", r.items[2].text);
  EXPECT_EQ(3, r.lineCount);
  EXPECT_FLOAT_EQ(60, r.size.y);

  // Without wrapping the box width no longer breaks the line, and all 11 characters, the space
  // included, form one run of 110 pixels.
  s.wrap = false;
  r = Lay("abcdefgh ij", s);
  ASSERT_EQ(1u, r.items.size());
  EXPECT_FLOAT_EQ(110, r.size.x);
}

TEST_F(TextLayoutTest, SpritesSitInlineAndMissingOnesAreReported) {
  TextLayoutSettings s;
  s.pixelSize = 20;
  TextLayoutResult r = Lay("<sprite name=\"coin_o\">12", s);
  ASSERT_EQ(2u, r.items.size());
  EXPECT_TRUE(r.items[0].sprite);
  EXPECT_EQ(SpriteAtlas::Shared().Find("coin_o"), r.items[0].texture);
  EXPECT_FLOAT_EQ(0, r.items[0].rect.x);
  EXPECT_FLOAT_EQ(20, r.items[0].rect.width);  // square coin, one font size high
  // The text starts where the coin ends, with no gap between them.
  EXPECT_FLOAT_EQ(20, r.items[1].rect.x);

  // The texts differ but the missing name is the same, so two layouts give one report. The sprite
  // leaves no item behind, and the text next to it is still laid out.
  r = Lay("+5<sprite name=\"no_such_icon\">", s);
  r = Lay("+6<sprite name=\"no_such_icon\">", s);
  ASSERT_EQ(1u, r.items.size());
  EXPECT_EQ("+6", r.items[0].text);
  EXPECT_EQ(1, Logs().Count("Text: sprite \"no_such_icon\" not found"));
  Restart();  // reported again by the next run
  Lay("+7<sprite name=\"no_such_icon\">", s);
  // The log carries on over the restart, so this is the earlier report plus one new one.
  EXPECT_EQ(2, Logs().Count("Text: sprite \"no_such_icon\" not found"));
}

// The line reads from right to left, so the number comes first from the left and takes 20 pixels;
// the Arabic run starts at 20. The space between them stays with the Arabic, and the digits use
// the Latin font.
TEST_F(TextLayoutTest, ArabicWithANumberUsesOneRunPerScriptInVisualOrder) {
  const std::string level = "\xD8\xA7\xD9\x84\xD9\x85\xD8\xB3\xD8\xAA\xD9\x88\xD9\x89";
  TextLayoutSettings s;
  s.pixelSize = 20;
  TextLayoutResult r = Lay(level + " 12", s);
  ASSERT_EQ(2u, r.items.size());
  EXPECT_EQ("12", r.items[0].text);
  EXPECT_EQ(TextScript::Latin, r.items[0].script);
  EXPECT_FALSE(r.items[0].rightToLeft);
  EXPECT_EQ(level + " ", r.items[1].text);
  EXPECT_EQ(TextScript::Arabic, r.items[1].script);
  EXPECT_TRUE(r.items[1].rightToLeft);
  EXPECT_FLOAT_EQ(20, r.items[1].rect.x);
}

TEST_F(TextLayoutTest, ColourTagsColourTheirRuns) {
  TextLayoutSettings s;
  TextLayoutResult r = Lay("a<color=#FF0000>b</color>c", s);
  ASSERT_EQ(3u, r.items.size());
  // An item without a colour leaves the choice to the label, so recolouring a label needs no new
  // layout.
  EXPECT_FALSE(r.items[0].color);
  EXPECT_EQ(Color::Red(), r.items[1].color);
  EXPECT_FLOAT_EQ(10, r.items[1].rect.x);
  EXPECT_FALSE(r.items[2].color);
}

class TextLabelTest : public UiTest {};

// Colour is applied to the vertices when drawing, so changing it must neither lay out nor render
// again. Sprites take only the alpha of the label's colour, which is why the coin turns half
// transparent but stays white.
TEST_F(TextLabelTest, LabelRendersOnceAndRecoloursWithoutRendering) {
  FixedWidthSource fixed;
  UICanvas* canvas = MakeCanvas();
  RectTransform* r = MakeRect("label", canvas->GetTransform(), {0, 0}, {200, 50});
  Text* label = r->GetGameObject().AddComponent<Text>();
  label->glyphSource = &fixed;
  label->SetText("<sprite name=\"coin_o\">120");
  label->color = Color::Yellow();
  Step(3);
  EXPECT_EQ(1, fixed.renders);
  EXPECT_EQ(1, label->LayoutBuildCount());
  screen.calls.clear();
  Step();
  ASSERT_EQ(2u, screen.calls.size());
  // Refers into the recorded calls, so it must not be used after the clear below.
  const auto& run = screen.calls[1];
  EXPECT_EQ(Color::Yellow(), run.vertices[0].color);
  EXPECT_FLOAT_EQ(1, screen.calls[0].vertices[0].color.a);  // the coin keeps its own colours

  screen.calls.clear();
  label->color = Color::Red().WithAlpha(0.5f);
  Step();
  EXPECT_EQ(1, fixed.renders);
  ASSERT_EQ(2u, screen.calls.size());
  EXPECT_EQ(Color::Red().WithAlpha(0.5f), screen.calls[1].vertices[0].color);
  EXPECT_EQ(Color::White().WithAlpha(0.5f), screen.calls[0].vertices[0].color);

  label->SetText("<sprite name=\"coin_o\">121");
  Step();
  // One character changed, so the text run is rendered a second time; the coin is not a glyph run
  // and does not count.
  EXPECT_EQ(2, fixed.renders);
}

// A screen twice the reference size turns the 200 x 100 rect into 400 x 200 output pixels, and the
// layout works in those pixels. The fake font ignores the size, so "ab" stays 20 wide and starts
// at 400 - 20 = 380.
TEST_F(TextLabelTest, LabelSitsInItsRectAtTheCanvasPixelSize) {
  screen.Resize(1440, 2560);  // canvas scale 2
  FixedWidthSource fixed;
  UICanvas* canvas = MakeCanvas();
  RectTransform* r = MakeRect("label", canvas->GetTransform(), {0, 0}, {200, 100});
  Text* label = r->GetGameObject().AddComponent<Text>();
  label->glyphSource = &fixed;
  label->fontSize = 10;
  label->alignment = TextAnchor::UpperRight;
  label->SetText("ab");
  const TextLayoutResult& layout = label->Layout();
  ASSERT_EQ(1u, layout.items.size());
  EXPECT_FLOAT_EQ(380, layout.items[0].rect.x);  // 400 pixels wide box, 20 pixels of text
  Step();
  ASSERT_EQ(1u, screen.calls.size());
  // The rect spans output pixels 520..920 across and 1180..1380 down; the run is its
  // top-right 20 x 20 pixels.
  const auto& v = screen.calls[0].vertices;
  // Vertex 0 is the lower-left corner and vertex 2 the upper-right one, with y counted downwards
  // from the top.
  EXPECT_FLOAT_EQ(900, v[0].position.x);
  EXPECT_FLOAT_EQ(1200, v[0].position.y);
  EXPECT_FLOAT_EQ(920, v[2].position.x);
  EXPECT_FLOAT_EQ(1180, v[2].position.y);
}

// An empty path means that no font was found, and a path alone does not prove that the file can be
// opened.
bool HasFile(const std::string& path) { return !path.empty() && std::ifstream(path).good(); }

TEST(FontLibraryTest, ShapesEachScriptWithItsOwnFontAndCachesRuns) {
  FontLibrary fonts;
  if (!HasFile(fonts.FontFile(TextScript::Latin))) GTEST_SKIP() << "no fonts installed";
  EXPECT_THAT(fonts.FontFile(TextScript::Latin), ::testing::HasSubstr("DejaVuSans"));
  EXPECT_THAT(fonts.FontFile(TextScript::Arabic), ::testing::HasSubstr("NotoSansArabic"));
  EXPECT_THAT(fonts.FontFile(TextScript::Devanagari), ::testing::HasSubstr("NotoSansDevanagari"));

  const std::string word = "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7";
  std::int64_t before = fonts.RenderCount();
  auto texture = fonts.RenderRun(TextScript::Arabic, 24, word);
  ASSERT_TRUE(texture);
  EXPECT_GT(texture->Width(), 10);
  // Compares pointers: the second request must hand back the very same texture, and the count
  // below confirms a single render.
  EXPECT_EQ(texture, fonts.RenderRun(TextScript::Arabic, 24, word));
  EXPECT_EQ(before + 1, fonts.RenderCount());
  // Glyph pixels are white so vertex colours tint them; some are opaque.
  bool opaque = false;
  for (std::uint32_t p : texture->Pixels()) {
    // Pixels are packed as RGBA with the alpha in the lowest byte. Only fully opaque pixels are
    // checked for white here.
    if ((p & 0xFF) == 0xFF) {
      opaque = true;
      EXPECT_EQ(0xFFFFFF00u, p & 0xFFFFFF00u);
    }
  }
  EXPECT_TRUE(opaque);
  // Let go of once a back end holds it (as GL does), the run is made again the same,
  // from its coverage, without the font.
  const std::vector<std::uint32_t> pixels = texture->Pixels();
  texture->ReleasePixels();
  EXPECT_FALSE(texture->HoldsPixels());
  EXPECT_EQ(texture->Pixels(), pixels);
  EXPECT_EQ(before + 1, fonts.RenderCount());
  // Joined Arabic letters are narrower than the same letters apart.
  int joined = fonts.MeasureRun(TextScript::Arabic, 24, word);
  int apart = 0;
  for (char32_t c : Utf8::Decode(word))
    apart += fonts.MeasureRun(TextScript::Arabic, 24, Utf8::Encode(std::u32string(1, c)));
  // Measuring letters one at a time gives their isolated forms, so a narrower word shows that the
  // run was shaped as a whole.
  EXPECT_LT(joined, apart);
}

// One face per script serves every size: text measured and drawn after another size comes
// out as from libraries that only ever used their one size.
TEST(FontLibraryTest, OneFaceServesEverySize) {
  // Reference values come from two libraries that each use one size and are gone before the shared
  // one is made, so nothing can carry over.
  int width = 0, line = 0;
  std::vector<std::uint32_t> pixels;
  {
    FontLibrary small;
    if (!HasFile(small.FontFile(TextScript::Latin))) GTEST_SKIP() << "no fonts installed";
    width = small.MeasureRun(TextScript::Latin, 18, "Dig");
    line = small.FontMetrics(TextScript::Latin, 18).lineHeight;
  }
  {
    FontLibrary big;
    auto run = big.RenderRun(TextScript::Latin, 40, "Wheel");
    ASSERT_TRUE(run);
    pixels = run->Pixels();
  }
  FontLibrary fonts;
  // Sets the Latin face to size 40 before anything is asked at 18. The calls below then switch to
  // 18, to 40 and back, and a size left over from the previous call would show as a wrong width,
  // picture or line height.
  fonts.MeasureRun(TextScript::Latin, 40, "Orewheel");
  EXPECT_EQ(fonts.MeasureRun(TextScript::Latin, 18, "Dig"), width);
  auto run = fonts.RenderRun(TextScript::Latin, 40, "Wheel");
  ASSERT_TRUE(run);
  EXPECT_EQ(run->Pixels(), pixels);
  EXPECT_EQ(fonts.FontMetrics(TextScript::Latin, 18).lineHeight, line);
}

}  // namespace
}  // namespace ow::test
