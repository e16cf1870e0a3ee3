#pragma once

namespace ow::app {

// Where a run's frames come from (a window, a headless clock, a recording): the host's
// one frame loop asks it, frame by frame, for the frame's input and time step, and lets
// it pace the loop as its device would. Each call for frame `frame` (from 1) comes in
// this order; a false return ends the run before the frame.
class FrameSource {
 public:
  FrameSource() = default;
  virtual ~FrameSource() = default;
  FrameSource(const FrameSource&) = delete;
  FrameSource& operator=(const FrameSource&) = delete;

  // Before the frame's own time starts: a wait that paces the loop, recorded input.
  virtual bool Prepare(int frame) = 0;
  // Within the frame's time: what happened since the last frame (device events).
  virtual bool Gather(int frame) = 0;
  // The step the frame advances the game by.
  virtual float DeltaTime() const = 0;
  // The frame ran, within its time.
  virtual void Shown(int /*frame*/) {}
  // The frame ran and the game goes on: the wait for the next one.
  virtual void Rest(int frame) = 0;
  // The loop ended after `framesRun` frames.
  virtual void Finish(int framesRun) = 0;
};

}  // namespace ow::app
