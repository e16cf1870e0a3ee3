#pragma once

#include <chrono>
#include <functional>

#include "app/FrameSource.h"

namespace ow::app {

class SessionClock;

// Frames without a window. A counted, scripted or simulated run goes flat out with a
// fixed step, so it repeats exactly; an open-ended one stands in for the game on a
// device and keeps to the clock at the target frame rate.
class HeadlessFrames : public FrameSource {
 public:
  static constexpr int RATE = 60;
  static constexpr float FRAME = 1.0f / RATE;

  // `wantsFrame` asks the script or autoplay player before each frame (false: the run
  // is over); `scripted` plays at the game's own frame rate; `clock`, when given, is
  // read for each frame.
  HeadlessFrames(bool paced, bool scripted, std::function<bool()> wantsFrame, SessionClock* clock);

  bool Prepare(int frame) override;
  bool Gather(int frame) override;
  float DeltaTime() const override { return _dt; }
  void Rest(int /*frame*/) override {}
  void Finish(int /*framesRun*/) override {}

 private:
  using Clock = std::chrono::steady_clock;
  bool _paced;
  bool _scripted;
  std::function<bool()> _wantsFrame;
  SessionClock* _clock;
  float _dt = FRAME;
  Clock::time_point _next;
};

}  // namespace ow::app
