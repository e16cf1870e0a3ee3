#pragma once

#include <cstddef>
#include <string>

namespace ow {

// Reads a whole file the game ships or a person edits, never more than a limit: a file
// that names a device or a pipe (/dev/zero, /dev/urandom) has no end and no size.
class TextFile {
 public:
  enum class Result { Read, Unreadable, TooLarge };
  // The file's bytes in `text` when it holds at most `maxBytes`.
  static Result Load(const std::string& path, std::size_t maxBytes, std::string& text);
};

}  // namespace ow
