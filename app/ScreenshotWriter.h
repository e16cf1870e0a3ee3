#pragma once

#include <string>

namespace ow {
class RenderSystem;
}

namespace ow::app {

// The --screenshot of a run: asks the renderer for the picture of the frame wanted
// (--screenshot-frame, else the last frame of a counted run), and writes the last frame
// when the run ends before that frame came. Also notes any picture the renderer failed
// to write, a script's included, since a failed picture makes the exit code 1.
class ScreenshotWriter {
 public:
  // An empty `path` asks for no picture; `frame` 0 means the last of `lastFrame`
  // frames (none when the run is not counted).
  ScreenshotWriter(std::string path, int frame, int lastFrame);

  // Before frame `frame` (from 1) runs.
  void BeforeFrame(RenderSystem& render, int frame);
  void AfterFrame(const RenderSystem& render);
  void AfterRun(RenderSystem& render, int framesRun);
  bool Failed() const { return _failed; }

 private:
  std::string _path;
  int _frame;
  int _lastFrame;
  bool _taken = false;
  bool _failed = false;
};

}  // namespace ow::app
