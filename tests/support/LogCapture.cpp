/*
 * Puts a collecting sink in place of the current one and answers queries from the stored lines.
 * Captures that overlap must end in reverse order, since each restores the sink it found.
 */
#include "tests/support/LogCapture.h"

#include <algorithm>

namespace ow::test {

LogCapture::LogCapture() {
  _previous = Log::SetSink([this](LogLevel level, std::string_view text) {
    // The view is copied into a string so the line outlives the log call.
    _lines.push_back({level, std::string(text)});
  });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(_previous)); }

std::vector<std::string> LogCapture::Texts() const {
  std::vector<std::string> out;
  for (const Line& l : _lines) out.push_back(l.text);
  return out;
}

std::vector<std::string> LogCapture::Errors() const {
  std::vector<std::string> out;
  for (const Line& l : _lines)
    if (l.level == LogLevel::Error) out.push_back(l.text);
  return out;
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), [&](const Line& l) { return l.text == text; }));
}

}  // namespace ow::test
