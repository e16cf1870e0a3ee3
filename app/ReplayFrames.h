#pragma once

#include "app/FrameSource.h"

namespace ow {
class Engine;
class InputRecording;
class InputSystem;
}  // namespace ow

namespace ow::app {

class SessionClock;

// Frames played back from a recording in place of the devices: each frame gets the
// recorded focus changes, clock reading and moves of the date, input and time step, so
// the session runs as the recorded one did.
class ReplayFrames : public FrameSource {
 public:
  ReplayFrames(Engine& engine, const InputRecording& recording, SessionClock& clock);

  bool Prepare(int frame) override;
  bool Gather(int /*frame*/) override { return true; }
  float DeltaTime() const override { return _dt; }
  void Rest(int /*frame*/) override {}
  // The focus changes recorded after the last frame, when the whole recording ran.
  void Finish(int framesRun) override;

 private:
  Engine& _engine;
  const InputRecording& _recording;
  SessionClock& _clock;
  InputSystem* _input;
  float _dt = 0;
};

}  // namespace ow::app
