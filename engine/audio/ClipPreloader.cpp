/*
 * Prepares queued clips on one worker thread. Add appends under the mutex and wakes Run, which
 * walks _clips by the index _next; finished entries stay in the list.
 */
#include "engine/audio/ClipPreloader.h"

#include "engine/audio/AudioClip.h"

namespace ow {

ClipPreloader::~ClipPreloader() {
  {
    std::lock_guard lock(_mutex);
    // Set under the mutex so Run cannot miss it between testing its condition and going to sleep.
    _stop = true;
  }
  _wake.notify_all();
  if (_thread.joinable()) _thread.join();
}

void ClipPreloader::Add(const std::vector<std::shared_ptr<AudioClip>>& clips) {
  bool any = false;
  {
    std::lock_guard lock(_mutex);
    for (const auto& clip : clips) {
      if (!clip || clip->IsPrepared()) continue;
      _clips.push_back(clip);
      any = true;
    }
  }
  if (!any) return;
  if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
  _wake.notify_one();
}

void ClipPreloader::WaitIdle() {
  std::unique_lock lock(_mutex);
  // _next moves on before the clip is made, so _busy is needed to cover the last one.
  _idle.wait(lock, [this] { return _stop || (!_busy && _next == _clips.size()); });
}

void ClipPreloader::Run() {
  std::unique_lock lock(_mutex);
  while (true) {
    _wake.wait(lock, [this] { return _stop || _next < _clips.size(); });
    if (_stop) break;
    // The object stays alive: _clips owns it and only grows while this thread runs.
    AudioClip* clip = _clips[_next++].get();
    _busy = true;
    // Making a clip can take long; unlocked, Add can queue more meanwhile.
    lock.unlock();
    clip->Prepare();
    lock.lock();
    _busy = false;
    if (_next == _clips.size()) _idle.notify_all();
  }
  _idle.notify_all();
}

}  // namespace ow
