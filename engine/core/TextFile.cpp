/*
 * Reads in binary chunks, checking the limit after each, so an endless file stops within one chunk
 * past it.
 */
#include "engine/core/TextFile.h"

#include <fstream>

namespace ow {

TextFile::Result TextFile::Load(const std::string& path, std::size_t maxBytes, std::string& text) {
  text.clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) return Result::Unreadable;
  char buffer[64 * 1024];
  // The last, partial chunk fails the read yet has bytes to append.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (text.size() > maxBytes) {
      text.clear();
      return Result::TooLarge;
    }
  }
  if (in.bad()) {
    text.clear();
    return Result::Unreadable;
  }
  return Result::Read;
}

}  // namespace ow
