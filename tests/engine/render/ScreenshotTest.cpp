/*
 * Checks how the PNG writer behaves at the file system's edges. One test aims it at paths that
 * cannot be written and expects false, one logged error and an untouched folder. The other writes
 * through a symbolic link over a longer file, then decodes the result and lists the folder to see
 * that nothing extra was left.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/render/Screenshot.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace ow {
namespace {

const std::vector<std::uint32_t> PIXELS(std::size_t{16} * 8, 0x336699FFu);

// Directory iteration gives names in no fixed order, so a caller comparing the whole list must
// sort it first.
std::vector<std::string> FilesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
  return names;
}

TEST(ScreenshotTest, AFileThatCannotBeWrittenIsOneErrorAndFalse) {
  test::TempDir dir;
  const std::string cases[] = {
      "/dev/full",                  // a device that takes no bytes: no temp file beside it
      "/proc/orewheel-shot.png",    // a folder that takes no files, even for root
      dir.File("missing/shot.png")  // no such folder
  };
  for (const std::string& path : cases) {
    test::LogCapture logs;
    EXPECT_FALSE(Screenshot::WritePng(path, 16, 8, PIXELS)) << path;
    ASSERT_EQ(logs.Errors().size(), 1u) << path;
    // With position 0, rfind tests a prefix; the system's reason after the colon may vary.
    EXPECT_EQ(logs.Errors()[0].rfind("Screenshot: cannot write " + path + ": ", 0), 0u) << logs.Errors()[0];
  }
  EXPECT_TRUE(FilesIn(dir.Path()).empty()) << "no temporary file is left behind";
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full")) << "a device is never replaced";
}

TEST(ScreenshotTest, AnExistingFileIsReplacedWhole) {
  test::TempDir dir;
  std::string path = dir.File("shot.png");
  // The raw picture is 16 × 8 × 4 = 512 bytes, so these 100000 would show a write that kept the
  // old tail.
  std::ofstream(path) << std::string(100000, 'x');
  std::filesystem::create_symlink("shot.png", dir.File("link.png"));
  test::LogCapture logs;
  ASSERT_TRUE(Screenshot::WritePng(dir.File("link.png"), 16, 8, PIXELS));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.png"))) << "a link is written through, not replaced";
  int w = 0, h = 0, n = 0;
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
  ASSERT_NE(data, nullptr) << "no stale bytes after the new picture";
  EXPECT_EQ(w, 16);
  EXPECT_EQ(h, 8);
  EXPECT_EQ(data[0], 0x33);
  EXPECT_EQ(data[3], 255);
  stbi_image_free(data);
  std::vector<std::string> files = FilesIn(dir.Path());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"link.png", "shot.png"}));
  EXPECT_TRUE(logs.Errors().empty());
}

}  // namespace
}  // namespace ow
