#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace ow {

class AudioClip;

// Makes recipe clips ready on a thread of its own, in the order they were added, so a
// sound is usually ready before its first play without the game's thread making it.
// A play that comes first makes (or waits for) its own clip; the preloader then finds
// it done and moves on. The thread starts with the first clip added.
class ClipPreloader {
 public:
  ClipPreloader() = default;
  // Stops after the clip being made and joins the thread.
  ~ClipPreloader();
  ClipPreloader(const ClipPreloader&) = delete;
  ClipPreloader& operator=(const ClipPreloader&) = delete;

  // Game thread only. Clips already prepared are skipped; the preloader keeps each clip
  // alive until it is destroyed, so no clip is ever released on its thread.
  void Add(const std::vector<std::shared_ptr<AudioClip>>& clips);
  // Blocks until every clip added so far is ready.
  void WaitIdle();
  bool Started() const { return _thread.joinable(); }

 private:
  void Run();

  std::mutex _mutex;
  std::condition_variable _wake;
  std::condition_variable _idle;
  std::vector<std::shared_ptr<AudioClip>> _clips;
  std::size_t _next = 0;
  bool _busy = false;
  bool _stop = false;
  std::thread _thread;
};

}  // namespace ow
