/*
 * Gets at most one picture per run: BeforeFrame requests it ahead of the wanted frame, AfterFrame
 * collects failures, and AfterRun captures one if none was requested.
 */
#include "app/ScreenshotWriter.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

namespace ow::app {

ScreenshotWriter::ScreenshotWriter(std::string path, int frame, int lastFrame)
    : _path(std::move(path)), _frame(frame), _lastFrame(lastFrame) {}

void ScreenshotWriter::BeforeFrame(RenderSystem& render, int frame) {
  if (_path.empty() || _taken) return;
  // A set frame wins: in a run of 10 frames, 5 matches only frame 5, while 0 matches frame 10.
  bool wanted = _frame > 0 ? frame == _frame : _lastFrame > 0 && frame == _lastFrame;
  if (!wanted) return;
  render.RequestScreenshot(_path);
  // Marks the request, not its success.
  _taken = true;
}

void ScreenshotWriter::AfterFrame(const RenderSystem& render) {
  if (render.LastScreenshotFailed()) _failed = true;
}

void ScreenshotWriter::AfterRun(RenderSystem& render, int framesRun) {
  if (_path.empty() || _taken) return;
  if (_frame > framesRun) Log::Info("Screenshot: the run ended after {0} frames; writing the last one", framesRun);
  if (!render.CaptureScreenshot(_path)) _failed = true;
}

}  // namespace ow::app
