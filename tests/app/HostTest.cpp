/*
 * Runs Host inside the test process with headless Options and judges it by what it leaves behind:
 * the exit code, the screenshot, the data folder and the log. Each test builds its Options by
 * hand, points the paths into a TempDir and calls Run once per Host. LogCapture is set up before
 * the run, because the checks on messages read what was logged while it lived.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/Host.h"
#include "engine/core/Log.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace ow::app {
namespace {

TEST(HostTest, HeadlessRunWritesTheScreenshotOfTheChosenFrame) {
  test::TempDir dir;
  test::LogCapture logs;
  Options o;
  o.headless = true;
  o.frames = 5;
  o.width = 90;
  o.height = 160;
  o.dataDir = dir.Path() + "/saves";
  o.screenshot = dir.Path() + "/shot.png";
  o.screenshotFrame = 2;
  EXPECT_EQ(Host(o).Run(), 0);
  EXPECT_TRUE(std::filesystem::is_directory(o.dataDir)) << "the data folder is made";
  int w = 0, h = 0, n = 0;
  // stbi_info reads the size without decoding the pixels and returns 1 when it knows the format,
  // so this also proves that a real image was written.
  ASSERT_EQ(stbi_info(o.screenshot.c_str(), &w, &h, &n), 1);
  EXPECT_EQ(w, 90);
  EXPECT_EQ(h, 160);
  EXPECT_TRUE(logs.Errors().empty());
}

TEST(HostTest, AScreenshotFrameAfterTheRunGivesTheLastFrame) {
  test::TempDir dir;
  test::LogCapture logs;
  Options o;
  o.headless = true;
  o.frames = 3;
  o.width = 40;
  o.height = 40;
  o.dataDir = dir.Path();
  o.screenshot = dir.Path() + "/late.png";
  // Frame 10 does not come in a run of 3, so the picture has to be written at the end instead.
  o.screenshotFrame = 10;
  EXPECT_EQ(Host(o).Run(), 0);
  EXPECT_TRUE(std::filesystem::exists(o.screenshot));
  EXPECT_TRUE(logs.Contains("Screenshot: the run ended after 3 frames; writing the last one"));
}

TEST(HostTest, HeadlessGlAndSoftwareScreenshotsShowTheSamePicture) {
  // Compared block by block, so a picture upside down, mirrored or missing a layer shows.
  test::TempDir dir;
  // Runs the smoke scene with one renderer and reduces its screenshot to 16 mean byte values, a
  // grid of 4 by 4 read row by row. Scene, seed, size and frame count are fixed, so the renderer
  // is what differs between two calls.
  auto shoot = [&](Options::Renderer renderer, const std::string& name) {
    Options o;
    o.headless = true;
    o.frames = 2;
    o.width = 90;
    o.height = 160;
    o.scene = "smoke";
    o.seed = 3;
    o.renderer = renderer;
    o.dataDir = dir.Path() + "/" + name;
    o.screenshot = dir.Path() + "/" + name + ".png";
    EXPECT_EQ(Host(o).Run(), 0);
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load(o.screenshot.c_str(), &w, &h, &n, 3);
    std::vector<double> blocks(16, 0.0);
    if (data) {
      const double share = w * h * 3 / 16.0;  // bytes in one block
      const unsigned char* p = data;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          // Integer division picks the block: in a 90 by 160 picture, the pixel at x 45, y 159
          // gives column 45 * 4 / 90 = 2 and row 159 * 4 / 160 = 3, so block 3 * 4 + 2 = 14.
          double& block = blocks[static_cast<size_t>(y * 4 / h) * 4 + static_cast<size_t>(x * 4 / w)];
          for (int c = 0; c < 3; ++c) block += *p++ / share;
        }
      stbi_image_free(data);
    }
    return blocks;
  };
  test::LogCapture logs;
  std::vector<double> soft = shoot(Options::Renderer::Software, "software");
  std::vector<double> gl = shoot(Options::Renderer::Automatic, "gl");
  // Automatic may fall back to software, and the comparison would then set the software picture
  // against itself, so the test is skipped.
  for (const std::string& line : logs.Texts())
    if (line.find("drawing with the software renderer") != std::string::npos)
      GTEST_SKIP() << "no GL context can be had here: " << line;
  // The two renderers may differ by up to 12 of 255 in a block's mean, which leaves room for edges
  // and rounding.
  for (size_t i = 0; i < soft.size(); ++i) EXPECT_NEAR(gl[i], soft[i], 12.0) << "block " << i;
}

TEST(HostTest, AnUnknownSceneIsAnError) {
  test::TempDir dir;
  test::LogCapture logs;
  Options o;
  o.headless = true;
  o.frames = 1;
  o.dataDir = dir.Path();
  o.scene = "nowhere";
  EXPECT_EQ(Host(o).Run(), 2);
  ASSERT_EQ(logs.Errors().size(), 1u);
  const std::string line = logs.Errors()[0];
  // rfind with position 0 matches at the start of the line alone, so this is a prefix check.
  EXPECT_EQ(line.rfind("Unknown scene: nowhere (scenes: ", 0), 0u) << line;
  for (const char* name : {"ApplicationLaunch", "Main", "smoke"}) EXPECT_NE(line.find(name), std::string::npos) << line;
}

TEST(HostTest, TheRunLogsToAFileInTheDataFolder) {
  test::TempDir dir;
  test::LogCapture logs;
  Options o;
  o.headless = true;
  o.frames = 2;
  o.width = 40;
  o.height = 40;
  o.dataDir = dir.Path();
  ASSERT_EQ(Host(o).Run(), 0);
  // Logged after Run has returned: the capture still sees it, but the file must not.
  Log::Info("after the run");
  std::ifstream in(dir.File(Host::LOG_FILE_NAME));
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(logs.Texts().empty());
  EXPECT_NE(text.find(logs.Texts().front()), std::string::npos) << text;
  EXPECT_EQ(text.find("after the run"), std::string::npos) << "the file is closed with the run";
}

}  // namespace
}  // namespace ow::app
