/*
 * Plays an InputRecording into the engine: Prepare applies one frame's recorded values, DeltaTime
 * then returns the step it stored, and Finish handles the end of the run. Engine, recording and
 * clock are held by reference and must outlive this object.
 */
#include "app/ReplayFrames.h"

#include "app/QuitSignals.h"
#include "app/SessionClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputRecording.h"
#include "engine/input/InputSystem.h"

namespace ow::app {

ReplayFrames::ReplayFrames(Engine& engine, const InputRecording& recording, SessionClock& clock)
    : _engine(engine), _recording(recording), _clock(clock), _input(engine.GetSystem<InputSystem>()) {
  if (_input) _input->SetReplaying(true);
}

bool ReplayFrames::Prepare(int frame) {
  // Frames count from 1: frame 1 reads frames[0], and with three recorded frames, frame 4 gives
  // false.
  if (frame < 1 || static_cast<size_t>(frame) > _recording.frames.size()) return false;
  const InputRecording::Frame& f = _recording.frames[static_cast<size_t>(frame) - 1];
  // Focus changes came before the frame, while the clock still read the previous one.
  for (bool focus : f.focus) _engine.NotifyFocus(focus);
  _clock.Set(f.realtime);
  if (f.clockMove != 0) _engine.GetWallClock().Move(std::chrono::milliseconds{f.clockMove});
  if (_input) _input->Replay(f.input);
  _dt = f.deltaTime;
  return true;
}

void ReplayFrames::Finish(int framesRun) {
  // A run ended by a signal or a lost window skips the recorded ending.
  if (QuitSignals::Requested()) return;
  if (static_cast<size_t>(framesRun) < _recording.frames.size()) {
    Log::Info("Replay: the game quit after frame {0} of {1}", framesRun, _recording.frames.size());
    return;
  }
  for (bool focus : _recording.finalFocus) _engine.NotifyFocus(focus);
}

}  // namespace ow::app
