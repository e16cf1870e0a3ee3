#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Screen.h"

namespace ow {

class UICanvas;

// What the UI keeps for as long as an engine runs: the enabled canvases, the font library
// with its cache of rendered runs, the missing sprites already reported and the screen's
// safe area. The engine
// owns it, so a new engine (a restart, the next test) starts with none of it.
class UIRegistry final : public EngineSystem {
 public:
  // The running engine's registry, added on first use. The engine must exist.
  static UIRegistry& Get();

  FontLibrary& Fonts() { return _fonts; }

  void CanvasEnabled(UICanvas& canvas);
  void CanvasDisabled(UICanvas& canvas);
  // Enabled canvases in the order they were enabled.
  const std::vector<UICanvas*>& Canvases() const { return _canvases; }
  // Increases with every canvas enabled: ties in sorting order go to the later one.
  long NextEnableOrder() { return ++_enableCounter; }

  // The screen's safe area when a port (or a test) set one.
  const std::optional<Rect>& SafeArea() const { return _safeArea; }
  void SetSafeArea(std::optional<Rect> area) { _safeArea = area; }
  // Bands along the edges kept clear, in pixels; they follow the screen's size as it
  // changes. A safe area set as a rectangle wins over them.
  const std::optional<ScreenInsets>& SafeInsets() const { return _safeInsets; }
  void SetSafeInsets(std::optional<ScreenInsets> insets) { _safeInsets = insets; }

  // How often the UI's per-frame paths did their work, for tests that check a frame with
  // nothing changed does none of it: a hover test of the pointer, a layout group's
  // placing of its children, a label's measuring of its text.
  struct WorkCounts {
    long hoverTests = 0;
    long layoutRebuilds = 0;
    long textMeasures = 0;
  };
  WorkCounts& Counts() { return _counts; }

  // True the first time a name is given: an error is logged once per missing sprite.
  bool FirstReportOfMissingSprite(const std::string& name) { return _reportedSprites.insert(name).second; }

 private:
  FontLibrary _fonts;
  std::vector<UICanvas*> _canvases;
  long _enableCounter = 0;
  std::set<std::string, std::less<>> _reportedSprites;
  std::optional<Rect> _safeArea;
  std::optional<ScreenInsets> _safeInsets;
  WorkCounts _counts;
};

}  // namespace ow
