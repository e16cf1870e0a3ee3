/*
 * Turns text runs into measured widths and white textures, going from script to font file to
 * opened font to cached run. Nothing starts up front: the first request starts the text engine,
 * looks the file up and opens the font. Each stage marks itself as tried before it works, so a
 * failure is remembered rather than repeated and logged again. MeasureRun and RenderRun share one
 * cache entry per run, and each fills its own half of it. An opened font is shared by all sizes of
 * its script, so it has to be used before the next GetFont call for that script.
 */
#include "engine/ui/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace ow {

namespace {

const char* FamilyOf(TextScript script) {
  switch (script) {
    case TextScript::Arabic:
      return "Noto Sans Arabic";
    case TextScript::Devanagari:
      return "Noto Sans Devanagari";
    case TextScript::Latin:
      break;
  }
  return "DejaVu Sans";
}

// Ignores ASCII case. Both names must end together, so "DejaVu Sans" does not match "DejaVu Sans
// Mono": the loop stops with a terminator against a space.
bool SameFamily(const char* a, const char* b) {
  if (!a || !b) return false;
  for (; *a && *b; ++a, ++b)
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
  return *a == *b;
}

// The file of the best match for a family; `exact` tells whether the match is that family.
std::string FindFont(FcConfig* config, const char* family, bool& exact) {
  // Fontconfig answers with its closest font even when the family is not installed, so a path
  // alone does not prove the family was found.
  exact = false;
  std::string path;
  if (!config) return path;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  if (pattern) {
    // Both substitutions must run before FcFontMatch, which expects a pattern already completed by
    // them.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    if (match) {
      FcChar8* file = nullptr;
      FcChar8* matched = nullptr;
      // The strings returned here belong to `match`, so the path is copied and the family compared
      // before the pattern is destroyed.
      if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
        path = reinterpret_cast<const char*>(file);
      if (FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch)
        exact = SameFamily(reinterpret_cast<const char*>(matched), family);
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  return path;
}

std::string Key(TextScript script, int pixelSize, const std::string& utf8) {
  std::string key;
  key.reserve(utf8.size() + 8);
  key.push_back(static_cast<char>('0' + static_cast<int>(script)));
  key.append(std::to_string(pixelSize));
  // The separator keeps size and text apart: without it size 12 with "3" and size 1 with "23"
  // would give the same key.
  key.push_back('|');
  key.append(utf8);
  return key;
}

int ClampSize(int pixelSize) {
  return Mathf::Clamp(pixelSize, FontLibrary::MIN_PIXEL_SIZE, FontLibrary::MAX_PIXEL_SIZE);
}

}  // namespace

FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary() {
  // This gives up the cache's share of the textures; one that a label still holds lives on with
  // that label. Fonts are closed next, because that must happen before TTF_Quit.
  _runs.clear();
  for (TTF_Font*& font : _fonts) {
    if (font) TTF_CloseFont(font);
    font = nullptr;
  }
  if (_ownsTtf) TTF_Quit();
  if (_fontConfig) {
    FcConfigDestroy(_fontConfig);
    FcFini();
  }
}

bool FontLibrary::EnsureInit() {
  if (_initTried) return _ready;
  _initTried = true;
  // If SDL_ttf is already running, someone else started it, so `_ownsTtf` stays false and the
  // destructor leaves it running.
  if (TTF_WasInit() == 0) {
    if (TTF_Init() != 0) {
      Log::Error("Text: font engine failed to start: {0}", std::string(TTF_GetError()));
      return false;
    }
    _ownsTtf = true;
  }
  _ready = true;
  return true;
}

const std::string& FontLibrary::FontFile(TextScript script) {
  auto i = static_cast<size_t>(script);
  if (_filesResolved[i]) return _files[i];
  // Set before the search, so a missing font is looked up and reported once per script.
  _filesResolved[i] = true;
  EnsureInit();
  bool exact = false;
  if (!_fontConfig) _fontConfig = FcInitLoadConfigAndFonts();
  std::string path = FindFont(_fontConfig, FamilyOf(script), exact);
  // Latin takes whatever substitute fontconfig offers, being the last resort. Other scripts insist
  // on the exact family and otherwise copy the Latin path; that recursion ends at once, as the
  // Latin branch does not recurse.
  if (script == TextScript::Latin) {
    if (path.empty())
      Log::Error("Text: no font found for {0}; labels stay empty", FamilyOf(script));
    else if (!exact)
      Log::Error("Text: font {0} not found, using {1}", FamilyOf(script), path);
    _files[i] = path;
  } else if (exact && !path.empty()) {
    _files[i] = path;
  } else {
    Log::Error("Text: font {0} not found, using the Latin font for {1}", FamilyOf(script), TextScripts::Tag(script));
    _files[i] = FontFile(TextScript::Latin);
  }
  return _files[i];
}

TTF_Font* FontLibrary::GetFont(TextScript script, int pixelSize) {
  if (!EnsureInit()) return nullptr;
  pixelSize = ClampSize(pixelSize);
  const auto i = static_cast<size_t>(script);
  // A reference to the slot, so opening the font below stores it for later calls.
  TTF_Font*& font = _fonts[i];
  if (!_fontsOpened[i]) {
    _fontsOpened[i] = true;  // a failed open is remembered too, so the error shows once
    const std::string& file = FontFile(script);
    if (!file.empty()) {
      font = TTF_OpenFont(file.c_str(), pixelSize);
      if (!font) {
        Log::Error("Text: cannot open font {0}: {1}", file, std::string(TTF_GetError()));
      } else {
        _fontSizes[i] = pixelSize;
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        // Direction and script are set once, at opening; a later size change does not repeat them.
        // A script that fell back to the Latin file still gets its own font object, so these
        // settings do not disturb Latin text.
        TTF_SetFontDirection(font, TextScripts::RightToLeft(script) ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(font, TextScripts::Tag(script));
      }
    }
  }
  if (font && _fontSizes[i] != pixelSize) {
    // On failure `_fontSizes` keeps the old size, so the next request for this size tries again.
    if (TTF_SetFontSize(font, pixelSize) != 0) {
      Log::Error("Text: cannot set font size {0}: {1}", pixelSize, std::string(TTF_GetError()));
      return nullptr;
    }
    _fontSizes[i] = pixelSize;
  }
  return font;
}

GlyphRunSource::Metrics FontLibrary::FontMetrics(TextScript script, int pixelSize) {
  TTF_Font* font = GetFont(script, pixelSize);
  // Without a font, line height and ascent both equal the clamped size and `centre` stays -1, so
  // layout still has usable numbers.
  if (!font) return {ClampSize(pixelSize), ClampSize(pixelSize)};
  const int skip = TTF_FontLineSkip(font);
  const int ascent = TTF_FontAscent(font);
  // The centre is the middle of the font's full line, measured up from the baseline: a skip of 40
  // and an ascent of 30 give 30 - 20 = 10. It is taken before the line height is capped below.
  Metrics metrics{skip, ascent, static_cast<float>(ascent) - static_cast<float>(skip) * 0.5f};
  // Noto Sans Arabic's line is twice the size: its room for stacked marks would space
  // lines apart as if a blank line stood between them.
  metrics.lineHeight = std::min(skip, static_cast<int>(std::lround(MAX_LINE_EMS * static_cast<float>(pixelSize))));
  if (script == TextScript::Devanagari) {
    // Its line has deep room below for the marks under letters, so the middle of the line
    // is low: centre on the letters, halfway up to between the headline and the vowel
    // signs above it.
    int minX = 0, maxX = 0, minY = 0, headline = 0, vowelTop = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, 0x0915, &minX, &maxX, &minY, &headline, &advance) == 0 &&
        TTF_GlyphMetrics32(font, 0x093F, &minX, &maxX, &minY, &vowelTop, &advance) == 0)
      metrics.centre = static_cast<float>(headline + vowelTop) * 0.25f;
  }
  return metrics;
}

FontLibrary::RunEntry& FontLibrary::Entry(TextScript script, int pixelSize, const std::string& utf8) {
  // Trimming comes before the lookup, so the entry returned cannot be one just erased. If labels
  // hold all the runs, nothing is dropped and the cache grows past the limit.
  if (_runs.size() >= MAX_CACHED_RUNS) Trim();
  return _runs[Key(script, ClampSize(pixelSize), utf8)];
}

void FontLibrary::Trim() {
  // Drop the runs no label holds any more; those in use stay.
  for (auto it = _runs.begin(); it != _runs.end();) {
    // A use count of 1 means the cache is the sole holder. Entries without a texture go too,
    // including runs that were just measured, which are measured again when next asked for.
    if (!it->second.texture || it->second.texture.use_count() == 1)
      it = _runs.erase(it);
    else
      ++it;
  }
}

int FontLibrary::MeasureRun(TextScript script, int pixelSize, const std::string& utf8) {
  if (utf8.empty()) return 0;
  RunEntry& entry = Entry(script, pixelSize, utf8);
  if (entry.width >= 0) return entry.width;
  // Zero replaces the -1 that means unmeasured, so a run that cannot be measured is remembered as
  // 0 wide.
  entry.width = 0;
  if (TTF_Font* font = GetFont(script, pixelSize)) {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, utf8.c_str(), &w, &h) == 0) entry.width = w;
  }
  return entry.width;
}

std::shared_ptr<Texture> FontLibrary::RenderRun(TextScript script, int pixelSize, const std::string& utf8) {
  if (utf8.empty()) return nullptr;
  RunEntry& entry = Entry(script, pixelSize, utf8);
  if (entry.rendered) return entry.texture;
  // Set before rendering, so a failed run returns null from the cache until it is trimmed.
  entry.rendered = true;
  TTF_Font* font = GetFont(script, pixelSize);
  if (!font) return nullptr;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return nullptr;
  // In this format each pixel is a 32-bit value with red in the top byte and alpha in the lowest,
  // which the shifts and casts below rely on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA8888, 0);
  SDL_FreeSurface(surface);
  if (!rgba) return nullptr;
  ++_renderCount;
  std::vector<std::uint32_t> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are copied one by one because the surface's pitch may exceed its width in bytes, while
    // `pixels` is tightly packed.
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    std::memcpy(pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w), row,
                static_cast<size_t>(rgba->w) * sizeof(std::uint32_t));
  }
  SDL_UnlockSurface(rgba);
  // Blended text is the colour it was rendered in, white, with the glyphs' coverage as
  // alpha: kept as coverage alone (a quarter of the bytes), the run's RGBA is made when
  // something needs it, and GL lets go of it once it holds the run.
  if (std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t p) { return (p >> 8) == 0xFFFFFFu; })) {
    std::vector<std::uint8_t> coverage(pixels.size());
    // The cast keeps the low byte, the alpha: 0xFFFFFF80 is stored as 0x80, and the painter turns
    // it back into 0xFFFFFF80.
    for (size_t i = 0; i < pixels.size(); ++i) coverage[i] = static_cast<std::uint8_t>(pixels[i]);
    entry.texture = std::make_shared<Texture>(rgba->w, rgba->h, Texture::Painter([coverage = std::move(coverage)] {
                                                std::vector<std::uint32_t> white(coverage.size());
                                                for (size_t i = 0; i < coverage.size(); ++i)
                                                  white[i] = 0xFFFFFF00u | coverage[i];
                                                return white;
                                              }));
  } else {
    entry.texture = std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels));
  }
  // A width measured earlier is kept; otherwise the texture's width serves later MeasureRun calls.
  if (entry.width < 0) entry.width = rgba->w;
  SDL_FreeSurface(rgba);
  return entry.texture;
}

}  // namespace ow
