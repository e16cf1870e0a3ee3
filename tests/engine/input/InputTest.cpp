/*
 * Feeds hand-made SDL events and scripted input into an InputSystem and checks what the static
 * Input calls report frame by frame. The tests queue input through HandleEvent or Script(), run
 * Step, then read the result. Positions are checked in output pixels counted from the bottom-left
 * of a 100 by 200 output. The last two suites use no fixture: one reads Input with no system
 * present, the other checks key names before and after SDL's video starts.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/support/EngineTest.h"

namespace ow {
namespace {

class InputTest : public test::EngineTest {
 protected:
  void InstallSystems(Engine& engine) override {
    input = &engine.AddSystem<InputSystem>();
    // Width and height differ, so a mixed-up axis shows as a wrong number: window y 20 must read
    // as 200 - 20 = 180, not 80.
    input->SetOutputSize(100, 200);
  }

  // Passing SDL_TOUCH_MOUSEID as which marks the event as one SDL derived from a touch; the
  // default 0 stands for a real mouse.
  static SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  // Finger positions are fractions of the window measured from its top-left, so (0.25, 0.25) on
  // the 100 by 200 output reads as (25, 200 - 50) = (25, 150).
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event Key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
  }

  InputSystem* input = nullptr;
};

TEST_F(InputTest, ScriptedPointerIsPressedHeldAndReleasedOnItsFrames) {
  // At(n) counts frames from the next Step, so At(0) plays in the first one. Script positions are
  // already bottom-left output pixels and come back unflipped, unlike those of SDL events.
  input->Script().At(0).PointerDown({10, 20}).At(2).PointerMove({30, 40}).At(3).PointerUp();
  struct Expect {
    bool down, held, up;
    Vector2 position;
  };
  // Row i is the state after Step number i + 1. Down and up last one frame, held covers rows 0 to
  // 2, and the position stays at {30, 40} after the release.
  const Expect frames[] = {
      {true, true, false, {10, 20}},  {false, true, false, {10, 20}},  {false, true, false, {30, 40}},
      {false, false, true, {30, 40}}, {false, false, false, {30, 40}},
  };
  for (size_t i = 0; i < std::size(frames); ++i) {
    Step();
    SCOPED_TRACE(i);
    EXPECT_EQ(Input::GetMouseButtonDown(0), frames[i].down);
    EXPECT_EQ(Input::GetMouseButton(0), frames[i].held);
    EXPECT_EQ(Input::GetMouseButtonUp(0), frames[i].up);
    EXPECT_EQ(Input::MousePosition(), frames[i].position);
  }
  EXPECT_TRUE(input->Script().Empty());
}

TEST_F(InputTest, EachScriptCallStartsOnTheNextFrame) {
  input->Script().At(3).KeyDown(KeyCode::A);
  // This second call counts afresh instead of continuing after frame 3, so W goes down on the
  // first Step while A waits for the fourth: 1 + 1 + 2. Tap presses on its first frame and
  // releases on the next.
  input->Script().KeyDown(KeyCode::W).Tap({5, 5});
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Step(2);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
}

TEST_F(InputTest, PressAndReleaseInsideOneFrameReportBothButNotHeld) {
  // Both events arrive before one Step. Comparing only the held state at frame ends would miss
  // this click.
  input->HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5));
  input->HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 5, 5));
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, WindowCoordinatesBecomeBottomLeftOutputPixels) {
  input->HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
  Step();
  EXPECT_EQ(Input::MousePosition(), Vector2(10, 180));

  // A high-density display: the window is half the output size.
  SDL_Event resize{};
  // The window now measures 50 by 100, a scale of 2 both ways: (10, 20) becomes (20, 40) from the
  // top, then 200 - 40 = 160 from the bottom.
  resize.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  resize.window.data1 = 50;
  resize.window.data2 = 100;
  input->HandleEvent(resize);
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 10;
  move.motion.y = 20;
  input->HandleEvent(move);
  Step();
  EXPECT_EQ(Input::MousePosition(), Vector2(20, 160));
}

TEST_F(InputTest, PrimaryTouchDrivesButtonZeroAndOtherFingersAndMadeUpMouseEventsAreIgnored) {
  input->HandleEvent(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f));
  input->HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 25, 50, SDL_TOUCH_MOUSEID));
  // Finger 7 touched first and stays primary. Following this one would move the position to (90,
  // 20) instead of (25, 150).
  input->HandleEvent(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MousePosition(), Vector2(25, 150));
  EXPECT_TRUE(Input::TouchSupported());

  input->HandleEvent(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f));  // the second finger lifts: still held
  input->HandleEvent(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
  Step();
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::MousePosition(), Vector2(50, 100));

  input->HandleEvent(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
  input->HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 50, 100, SDL_TOUCH_MOUSEID));
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, RawKeyboardAxesFromArrowsAndWasdWithOppositesCancelling) {
  struct Case {
    std::initializer_list<KeyCode> keys;
    float horizontal, vertical;
  };
  const Case cases[] = {
      {{KeyCode::D}, 1, 0},
      {{KeyCode::A}, -1, 0},
      {{KeyCode::RightArrow}, 1, 0},
      {{KeyCode::LeftArrow}, -1, 0},
      {{KeyCode::W}, 0, 1},
      {{KeyCode::DownArrow}, 0, -1},
      {{KeyCode::A, KeyCode::D}, 0, 0},
      {{KeyCode::LeftArrow, KeyCode::D}, 0, 0},
      {{KeyCode::RightArrow, KeyCode::D}, 1, 0},  // twins count once
      {{KeyCode::S, KeyCode::DownArrow, KeyCode::A}, -1, -1},
      {{KeyCode::UpArrow, KeyCode::S}, 0, 0},
  };
  for (const Case& c : cases) {
    for (KeyCode k : c.keys) input->Script().KeyDown(k);
    Step();
    SCOPED_TRACE(testing::Message() << c.horizontal << "," << c.vertical);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical);
    EXPECT_TRUE(Input::AnyKey());
    // Releasing the row's keys brings the axes and AnyKey back to rest, so the next row starts
    // with nothing held.
    for (KeyCode k : c.keys) input->Script().KeyUp(k);
    Step();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0);
    EXPECT_FALSE(Input::AnyKey());
  }
}

TEST_F(InputTest, SmoothedAxisRampsReturnsAndSnapsOnReversal) {
  input->Script().KeyDown(KeyCode::D);
  Step(1, 0.1f);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), Input::SENSITIVITY * 0.1f, 1e-5f);
  Step(4, 0.1f);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);

  // Reversing snaps to the centre first instead of sliding through it.
  input->Script().KeyUp(KeyCode::D).KeyDown(KeyCode::A);
  Step(1, 0.1f);
  // From the centre, one step gives 0 - SENSITIVITY * 0.1. Sliding down from 1 would give 1 -
  // SENSITIVITY * 0.1 instead.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -Input::SENSITIVITY * 0.1f, 1e-5f);

  input->Script().KeyUp(KeyCode::A);
  // With no key held the axis moves back to zero at GRAVITY per second. The 0.05 step is short
  // enough to catch it on the way.
  Step(1, 0.05f);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -Input::SENSITIVITY * 0.1f + Input::GRAVITY * 0.05f, 1e-5f);
  Step(10, 0.1f);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST_F(InputTest, ScrollWheelAxisLastsOneFrame) {
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = 1.5f;
  input->HandleEvent(wheel);
  // A flipped wheel reports the opposite sign, so 0.5 counts as -0.5, and the two events of this
  // frame add up to 1.5 - 0.5 = 1 notch.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  wheel.wheel.preciseY = 0.5f;
  input->HandleEvent(wheel);
  Step();
  EXPECT_NEAR(Input::GetAxis("Mouse ScrollWheel"), 1.0f * Input::SCROLL_PER_NOTCH, 1e-6f);
  EXPECT_NEAR(Input::MouseScrollDelta().y, 1.0f, 1e-6f);
  Step();
  EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);

  input->Script().Scroll(-2);
  Step();
  EXPECT_NEAR(Input::GetAxisRaw("Mouse ScrollWheel"), -2.0f * Input::SCROLL_PER_NOTCH, 1e-6f);
}

TEST_F(InputTest, KeysFromSdlWithBackAsEscapeAndRepeatsIgnored) {
  input->HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK));
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  input->HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK, 1));
  Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  input->HandleEvent(Key(SDL_KEYUP, SDL_SCANCODE_AC_BACK));
  input->HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_F5));  // no KeyCode, still "a key"
  Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  // Escape was let go in this same frame, so F5 alone is left to make this true.
  EXPECT_TRUE(Input::AnyKey());
}

TEST_F(InputTest, LosingFocusReleasesEverythingHeld) {
  input->HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_D));
  input->HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1));
  Step();
  ASSERT_TRUE(Input::GetKey(KeyCode::D));
  // No key-up or button-up event is sent here. Focus loss itself must clear the held state, and
  // the next frame reports it as ordinary releases.
  GetEngine().NotifyFocus(false);
  Step();
  EXPECT_FALSE(Input::GetKey(KeyCode::D));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::D));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::AnyKey());
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0);
}

TEST_F(InputTest, UnknownAxisReadsZeroWithOneErrorLine) {
  Step();
  EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
  EXPECT_EQ(Input::GetAxisRaw("Jump"), 0.0f);
  EXPECT_EQ(Logs().Errors(), std::vector<std::string>{"Input: axis \"Jump\" is not set up"});
}

TEST(InputWithoutSystem, EverythingReadsReleased) {
  // Checked first, since a system left behind by another test would make the reads below prove
  // nothing.
  ASSERT_EQ(FindSystem<InputSystem>(), nullptr);
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  EXPECT_EQ(Input::MousePosition(), Vector2());
}

// Without a keyboard layout (no video, or the dummy driver's US map) the keys are named
// as a US keyboard prints them; letters stay single capitals to spell WASD with.
TEST(InputKeyNameTest, NamesTheKeysAtTheGamesPositions) {
  const std::initializer_list<std::pair<KeyCode, const char*>> cases = {
      {KeyCode::W, "W"},        {KeyCode::A, "A"},         {KeyCode::S, "S"},   {KeyCode::D, "D"},
      {KeyCode::UpArrow, "Up"}, {KeyCode::Space, "Space"}, {KeyCode::None, ""},
  };
  for (const auto& [key, name] : cases) EXPECT_EQ(Input::KeyName(key), name) << "before video";
  // The hint takes effect only if it is set before the video subsystem starts.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  for (const auto& [key, name] : cases) EXPECT_EQ(Input::KeyName(key), name) << "with the dummy driver";
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace ow
