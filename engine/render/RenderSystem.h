#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"

namespace ow {

// Draws each frame, last in the engine's frame: clears to the first camera's background
// colour, draws every camera's view of the world in ascending camera depth (renderers
// back to front, see DrawList), then the overlays (the UI) in ascending order, then
// presents. Its graphics is Graphics::Instance() while it lives.
class RenderSystem final : public EngineSystem {
 public:
  using Overlay = std::function<void(Graphics&)>;

  // A null graphics (one that could not be made) draws nothing.
  explicit RenderSystem(std::unique_ptr<Graphics> graphics);
  ~RenderSystem() override;

  // The running engine's render system, or null.

  Graphics& GetGraphics();
  bool HasGraphics() const { return _graphics != nullptr; }
  Color clearColor = Color::Black();  // when there is no camera
  // Draws only the frames something reads (a screenshot, ReadPixels): for offscreen
  // runs, where a frame nobody looks at is wasted work.
  bool drawOnDemand = false;

  // Drawn after the world in ascending `order` (ties in the order added). Returns an id
  // for RemoveOverlay. The clip rectangle is reset after each overlay.
  int AddOverlay(Overlay draw, int order = 0);
  void RemoveOverlay(int id);

  void Draw() override;
  // Draws the current state without presenting it.
  void RenderFrame();
  std::int64_t FramesDrawn() const { return _framesDrawn; }

  // The pixels of the last frame drawn (0xRRGGBBAA, row 0 on top). Backends whose
  // output does not survive presenting draw the frame again to read it.
  bool ReadPixels(std::vector<std::uint32_t>& rgba);
  // Writes the last frame drawn as a PNG now; false after an error line.
  bool CaptureScreenshot(const std::string& path);
  // Writes the next frame as a PNG when it is drawn, before it is presented.
  void RequestScreenshot(const std::string& path);
  bool HasPendingScreenshot() const { return _pendingScreenshot.has_value(); }
  // True when the last requested screenshot could not be written.
  bool LastScreenshotFailed() const { return _screenshotFailed; }

 private:
  struct OverlayEntry {
    int id;
    int order;
    Overlay draw;
  };
  void DrawWorld(Graphics& g);
  void DrawOverlays(Graphics& g);

  std::unique_ptr<Graphics> _graphics;
  DrawList _list;
  std::vector<std::shared_ptr<OverlayEntry>> _overlays;
  int _nextOverlayId = 1;
  std::int64_t _framesDrawn = 0;
  std::int64_t _frame = 0;       // Draw calls so far
  std::int64_t _drawnFrame = 0;  // the frame whose picture the backend holds
  std::optional<std::string> _pendingScreenshot;
  bool _screenshotFailed = false;
};

}  // namespace ow
