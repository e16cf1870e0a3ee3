#include <SDL.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/render/SdlGraphics.h"

namespace ow {
namespace {

// A window on SDL's dummy video driver, which keeps a window surface in memory: what the
// software back end presents there is what a desktop window would show.
class WindowSurfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_VIDEO)) << SDL_GetError();
    window = SDL_CreateWindow("test", 0, 0, 64, 48, SDL_WINDOW_RESIZABLE);
    ASSERT_NE(nullptr, window) << SDL_GetError();
  }
  void TearDown() override {
    graphics.reset();
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
  // The colour of a pixel of the window's surface, in its own format.
  SDL_Color Shown(int x, int y) {
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    const auto* row = static_cast<const std::uint8_t*>(shown->pixels) + static_cast<std::ptrdiff_t>(y) * shown->pitch;
    std::uint32_t pixel = 0;
    SDL_memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * shown->format->BytesPerPixel,
               shown->format->BytesPerPixel);
    SDL_Color c{};
    SDL_GetRGBA(pixel, shown->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }

  SDL_Window* window = nullptr;
  std::unique_ptr<SdlGraphics> graphics;
};

TEST_F(WindowSurfaceTest, FramesReachTheWindowsSurfaceAndFollowItsSize) {
  graphics = SdlGraphics::CreateForWindowSurface(window);
  ASSERT_NE(nullptr, graphics);
  EXPECT_EQ(64, graphics->Width());
  EXPECT_EQ(48, graphics->Height());
  EXPECT_FALSE(graphics->SetVSync(true));
  graphics->Clear(Color(1, 0, 0, 1));
  graphics->Present();
  SDL_Color c = Shown(10, 10);
  EXPECT_EQ(255, c.r);
  EXPECT_EQ(0, c.g);
  EXPECT_EQ(0, c.b);

  // A bigger window: the next frame is drawn at its size and fills it.
  SDL_SetWindowSize(window, 100, 80);
  graphics->Clear(Color(0, 0, 1, 1));
  EXPECT_EQ(100, graphics->Width());
  EXPECT_EQ(80, graphics->Height());
  graphics->Present();
  c = Shown(90, 70);
  EXPECT_EQ(0, c.r);
  EXPECT_EQ(255, c.b);
}

}  // namespace
}  // namespace ow
