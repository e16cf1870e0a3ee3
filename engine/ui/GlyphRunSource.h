#pragma once

#include <memory>
#include <string>

#include "engine/render/Graphics.h"
#include "engine/ui/TextScript.h"

namespace ow {

// Where text layout gets its measurements and pictures from: runs of text in one script
// and one direction, shaped as a whole. FontLibrary is the real one; tests use a fake with
// fixed-width characters.
class GlyphRunSource {
 public:
  GlyphRunSource() = default;
  GlyphRunSource(const GlyphRunSource&) = delete;
  GlyphRunSource& operator=(const GlyphRunSource&) = delete;
  virtual ~GlyphRunSource() = default;

  struct Metrics {
    int lineHeight = 0;  // baseline to baseline, pixels
    int ascent = 0;      // top of the line to the baseline
    // Pixels above the baseline that the script's letters look centred on, which a
    // middle-aligned line is centred by; below 0: the middle of the line.
    float centre = -1;
  };
  virtual Metrics FontMetrics(TextScript script, int pixelSize) = 0;
  // Width in pixels of the run as it will be drawn.
  virtual int MeasureRun(TextScript script, int pixelSize, const std::string& utf8) = 0;
  // White text on transparent, `FontMetrics().lineHeight` high, to be tinted by vertex
  // colour. Null when there is nothing to draw or no font.
  virtual std::shared_ptr<Texture> RenderRun(TextScript script, int pixelSize, const std::string& utf8) = 0;
};

}  // namespace ow
