#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/input/InputRecording.h"

namespace ow {
class InputSystem;
}

namespace ow::app {

// Writes a session's inputs, seed and clock to a file as the session runs, so
// --replay can play it back exactly. Each frame is written as it goes: a long session
// is never held in memory.
class SessionRecording {
 public:
  SessionRecording() = default;
  ~SessionRecording();
  SessionRecording(const SessionRecording&) = delete;
  SessionRecording& operator=(const SessionRecording&) = delete;

  // False, with one line on standard error, when `path` cannot be written.
  bool Open(const std::string& path);
  // What the session starts with; the scene and whether it has a window come later.
  void Begin(std::uint64_t seed, std::int64_t startClockMillis, const std::string& language);
  void SetWindowed(bool windowed) { _header.windowed = windowed; }
  void SetScene(const std::string& scene) { _header.scene = scene; }
  void SetSafeArea(const std::vector<int>& bands) { _header.safeArea = bands; }
  std::int64_t StartClockMillis() const { return _header.startClockMillis; }
  // True until End.
  bool Writing() const { return _file != nullptr; }

  // A focus change, kept for the frame that follows it.
  void NoteFocus(bool focused);
  // The frame that just ran: its step, the session clock it read, the offset of the
  // engine's wall clock it read (a change is a move as the frame started) and its input.
  void RecordFrame(InputSystem* input, float dt, double sessionSeconds, std::chrono::milliseconds clockOffset);
  // Closes the recording with how the session ended; an error line when any of it
  // could not be written.
  void End(const char* reason, int frames);
  bool Failed() const { return _failed; }

 private:
  void WriteHeader(InputSystem* input);

  std::string _path;
  std::FILE* _file = nullptr;
  InputRecording _header;
  std::vector<bool> _focus;                   // focus changes since the last recorded frame
  std::chrono::milliseconds _clockOffset{0};  // the wall clock's offset at the last recorded frame
  bool _headerWritten = false;
  bool _failed = false;
};

}  // namespace ow::app
