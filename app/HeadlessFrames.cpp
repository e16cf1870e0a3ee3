#include "app/HeadlessFrames.h"

#include <thread>
#include <utility>

#include "app/SessionClock.h"
#include "engine/core/Time.h"

namespace ow::app {

HeadlessFrames::HeadlessFrames(bool paced, bool scripted, std::function<bool()> wantsFrame, SessionClock* clock)
    : _paced(paced), _scripted(scripted), _wantsFrame(std::move(wantsFrame)), _clock(clock), _next(Clock::now()) {}

bool HeadlessFrames::Prepare(int /*frame*/) {
  if (_wantsFrame && !_wantsFrame()) return false;
  _dt = FRAME;
  // A script plays frames as long as the game's own frame rate makes them (1/30 s with
  // the battery saver), so what lands in one frame is what would on a device.
  if (_scripted && Time::TargetFrameRate() > 0) _dt = 1.0f / static_cast<float>(Time::TargetFrameRate());
  if (_paced) {
    int fps = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : RATE;
    Clock::duration period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    _dt = 1.0f / static_cast<float>(fps);
    _next += period;
    Clock::time_point now = Clock::now();
    // After a stall, start counting again instead of racing to catch up.
    if (_next < now - period) _next = now;
    std::this_thread::sleep_until(_next);
  }
  return true;
}

bool HeadlessFrames::Gather(int /*frame*/) {
  if (_clock) _clock->Tick();
  return true;
}

}  // namespace ow::app
