#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ui/GlyphRunSource.h"

typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier)
typedef struct _FcConfig FcConfig;  // NOLINT(bugprone-reserved-identifier)

namespace ow {

// Fonts through fontconfig and SDL2_ttf with HarfBuzz shaping: DejaVu Sans for Latin
// (and Cyrillic, digits, symbols), Noto Sans Arabic shaped right to left with the "Arab"
// script, Noto Sans Devanagari with "Deva". One TTF_Font per script and pixel size, since
// direction and script are settings of the font. A script whose font is missing falls
// back to the Latin font after one error line.
//
// Rendered runs are cached by script, size and text: a label that does not change is
// never rendered twice, and colour is applied when drawing, so recolouring is free.
class FontLibrary final : public GlyphRunSource {
 public:
  FontLibrary();
  ~FontLibrary() override;

  Metrics FontMetrics(TextScript script, int pixelSize) override;
  int MeasureRun(TextScript script, int pixelSize, const std::string& utf8) override;
  std::shared_ptr<Texture> RenderRun(TextScript script, int pixelSize, const std::string& utf8) override;

  // The font file a script uses; empty when there is none at all.
  const std::string& FontFile(TextScript script);
  // How many runs were rendered into textures so far (cache misses).
  std::int64_t RenderCount() const { return _renderCount; }
  size_t CachedRunCount() const { return _runs.size(); }

  // Past this many runs, those no label holds any more are dropped (counters and timers
  // make a new run for every value they show).
  static constexpr size_t MAX_CACHED_RUNS = 1024;
  static constexpr int MIN_PIXEL_SIZE = 4;
  static constexpr int MAX_PIXEL_SIZE = 512;
  // Lines are at most this many times the pixel size apart.
  static constexpr float MAX_LINE_EMS = 1.5f;

 private:
  struct RunEntry {
    int width = -1;
    std::shared_ptr<Texture> texture;
    bool rendered = false;
  };
  bool EnsureInit();
  TTF_Font* GetFont(TextScript script, int pixelSize);
  RunEntry& Entry(TextScript script, int pixelSize, const std::string& utf8);
  void Trim();

  bool _initTried = false, _ready = false, _ownsTtf = false;
  FcConfig* _fontConfig = nullptr;
  std::array<std::string, 3> _files;
  std::array<bool, 3> _filesResolved{};
  // One face per script, set to each size as it is asked for: a face per size held its
  // own copy of the font's tables and shaping data (about a megabyte each).
  std::array<TTF_Font*, 3> _fonts{};
  std::array<bool, 3> _fontsOpened{};
  std::array<int, 3> _fontSizes{};
  std::unordered_map<std::string, RunEntry> _runs;
  std::int64_t _renderCount = 0;
};

}  // namespace ow
