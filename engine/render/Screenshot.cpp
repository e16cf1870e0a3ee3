#include "engine/render/Screenshot.h"

#include <stb_image_write.h>

#include "engine/core/Log.h"

namespace ow {

bool Screenshot::WritePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& rgba) {
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height)) {
    Log::Error("Screenshot: nothing to write to {0}", path);
    return false;
  }
  std::vector<unsigned char> bytes(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  for (size_t i = 0; i < bytes.size() / 4; ++i) {
    std::uint32_t p = rgba[i];
    bytes[i * 4 + 0] = static_cast<unsigned char>(p >> 24);
    bytes[i * 4 + 1] = static_cast<unsigned char>(p >> 16);
    bytes[i * 4 + 2] = static_cast<unsigned char>(p >> 8);
    bytes[i * 4 + 3] = 255;
  }
  if (stbi_write_png(path.c_str(), width, height, 4, bytes.data(), width * 4) == 0) {
    Log::Error("Screenshot: cannot write {0}", path);
    return false;
  }
  return true;
}

}  // namespace ow
