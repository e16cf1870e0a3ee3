#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace ow::test {

// Collects every log line while it lives; the previous sink comes back afterwards.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  struct Line {
    LogLevel level;
    std::string text;
  };
  const std::vector<Line>& Lines() const { return _lines; }
  std::vector<std::string> Texts() const;
  std::vector<std::string> Errors() const;
  bool Contains(std::string_view text) const;  // an exact line
  int Count(std::string_view text) const;
  void Clear() { _lines.clear(); }

 private:
  std::vector<Line> _lines;
  Log::Sink _previous;
};

}  // namespace ow::test
