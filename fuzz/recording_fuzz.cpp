// The bytes as a recording for --replay: the reader takes anything without a fault,
// refuses with one line, and a recording it accepts is written back as text that reads
// as the same recording.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/input/InputRecording.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto recording = ow::InputRecording::Parse(text, error);
  if (!recording) {
    if (error.empty() || error.find('\n') != std::string::npos) std::abort();
    return 0;
  }
  if (!error.empty()) std::abort();
  const std::string written = recording->ToText();
  std::string again;
  auto reread = ow::InputRecording::Parse(written, again);
  if (!reread || reread->ToText() != written) std::abort();
  return 0;
}
