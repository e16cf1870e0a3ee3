/*
 * Streams a session to a text file: a header, an entry for each frame and an end entry. Open comes
 * first, as the other writing calls do nothing without a file. The header is written with the
 * first frame, so the seed, scene, window and safe area must be set by then.
 */
#include "app/SessionRecording.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace ow::app {

SessionRecording::~SessionRecording() {
  // Reached with a file only if End was not called; the recording then has no end entry.
  if (_file) std::fclose(_file);
}

bool SessionRecording::Open(const std::string& path) {
  _path = path;
  _file = std::fopen(path.c_str(), "w");
  if (!_file) {
    std::fprintf(stderr, "record %s: cannot be written\n", path.c_str());
    return false;
  }
  return true;
}

void SessionRecording::Begin(std::uint64_t seed, std::int64_t startClockMillis, const std::string& language) {
  _header.seed = seed;
  _header.startClockMillis = startClockMillis;
  _header.language = language;
}

void SessionRecording::NoteFocus(bool focused) {
  if (_file) _focus.push_back(focused);
}

void SessionRecording::WriteHeader(InputSystem* input) {
  // The output size is known for certain only once the window has reported it.
  if (input && input->OutputWidth() > 0 && input->OutputHeight() > 0) {
    _header.width = input->OutputWidth();
    _header.height = input->OutputHeight();
  }
  std::fputs(_header.HeaderText().c_str(), _file);
  _headerWritten = true;
}

void SessionRecording::RecordFrame(InputSystem* input, float dt, double sessionSeconds,
                                   std::chrono::milliseconds clockOffset) {
  if (!_file) return;
  if (!_headerWritten) WriteHeader(input);
  InputRecording::Frame frame{dt, sessionSeconds, std::move(_focus),
                              input ? input->FrameInput() : std::vector<InputSystem::Event>{},
                              (clockOffset - _clockOffset).count()};
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  _focus.clear();
  _clockOffset = clockOffset;
  if (std::fputs(InputRecording::FrameText(frame).c_str(), _file) < 0) _failed = true;
}

void SessionRecording::End(const char* reason, int frames) {
  if (!_file) return;
  // A session that ended before its first frame still gets a header.
  if (!_headerWritten) std::fputs(_header.HeaderText().c_str(), _file);
  std::fputs(InputRecording::EndText(_focus, reason, static_cast<size_t>(frames)).c_str(), _file);
  // Flushing first brings out write errors that buffering had held back.
  if (std::fflush(_file) != 0 || std::ferror(_file) || _failed) {
    Log::Error("Record: {0} could not be written whole", _path);
    _failed = true;
  }
  std::fclose(_file);
  _file = nullptr;
}

}  // namespace ow::app
