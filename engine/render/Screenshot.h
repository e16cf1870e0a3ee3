#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ow {

// PNG files of drawn output.
class Screenshot {
 public:
  // `rgba` is 0xRRGGBBAA per pixel, row 0 on top. The picture is written opaque, as the
  // screen shows it. An error line and false when the file cannot be written.
  static bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& rgba);
};

}  // namespace ow
