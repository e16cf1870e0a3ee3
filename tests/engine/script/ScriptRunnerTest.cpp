/*
 * Runs parsed scripts against a real engine and input system, and checks what the game sees on
 * each frame. The order is fixed: BeforeFrame carries out the commands due and says whether a
 * frame is wanted, then Step runs that frame, after which Input holds the result. Commands that
 * need no frame are all carried out within one BeforeFrame call. Failures are printed to stderr
 * and counted, and the script carries on.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/script/ScriptPlaces.h"
#include "engine/script/ScriptRunner.h"
#include "tests/support/EngineTest.h"

namespace ow {
namespace {

class ScriptRunnerTest : public test::EngineTest {
 protected:
  // The output is half of the 720 x 1280 reference frame, so a missing scale or a missing flip of
  // y shows up in the positions.
  void InstallSystems(Engine& engine) override { engine.AddSystem<InputSystem>().SetOutputSize(360, 640); }

  // A script that fails to parse fails the test here, but the runner is still built from whatever
  // was read.
  std::unique_ptr<ScriptRunner> Runner(const std::string& text) {
    Script script;
    std::vector<std::string> errors;
    EXPECT_TRUE(ScriptParser::Parse(text, "t.script", script, errors)) << (errors.empty() ? "" : errors[0]);
    return std::make_unique<ScriptRunner>(std::move(script), "");
  }
  // Runs the script to its end, at most `limit` frames; returns the frames run.
  int RunAll(ScriptRunner& runner, int limit = 10000) {
    // A frame is counted after its Step, so the call that returns false adds nothing. The limit
    // keeps a script that does not end from hanging the test.
    int frames = 0;
    while (frames < limit && runner.BeforeFrame()) {
      Step();
      ++frames;
    }
    return frames;
  }
  InputSystem& InputSys() { return *GetEngine().GetSystem<InputSystem>(); }
};

// One second is 60 frames, so the wait takes frame 3 to 63. A wait-until that already holds costs
// no frame: the count stays at 70. Each wait-until that succeeds counts as a check, so four
// expects and two waits make 6. The expect after quit is not reached; it would fail.
TEST_F(ScriptRunnerTest, TimeIsTheGamesOwn) {
  OpenEmptyScene();
  auto runner = Runner(
      "wait 3\n"
      "expect frame == 3\n"
      "wait-seconds 1\n"
      "expect frame == 63\n"
      "wait-until frame >= 70\n"
      "expect frame == 70\n"
      "wait-until frame >= 0\n"
      "expect frame == 70\n"
      "quit\n"
      "expect frame == -1\n");
  EXPECT_EQ(RunAll(*runner), 70);
  EXPECT_TRUE(runner->Finished());
  EXPECT_EQ(runner->Passed(), 6);
  EXPECT_EQ(runner->Failed(), 0);
  EXPECT_EQ(runner->ExitCode(), 0);
  EXPECT_EQ(runner->ClosingLine(), "script t.script: 6 checks passed, 0 failed");
}

TEST_F(ScriptRunnerTest, FailedChecksPrintTheLineAndTheRunGoesOn) {
  OpenEmptyScene();
  auto runner = Runner(
      "expect scene == Other\n"
      "wait-until frame > 1000 0.5\n"
      "expect label.Missing contains x\n"
      "expect frame == 30\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunAll(*runner), 30);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("t.script:1: expected scene == Other, got Test\n"), std::string::npos) << err;
  EXPECT_NE(err.find("t.script:2: expected frame > 1000, got 30\n"), std::string::npos) << err;
  EXPECT_NE(err.find("t.script:3: expected label.Missing contains x, got nothing (no UI text named Missing)\n"),
            std::string::npos)
      << err;
  EXPECT_EQ(runner->Passed(), 1);
  EXPECT_EQ(runner->Failed(), 3);
  EXPECT_EQ(runner->ExitCode(), 1);
}

TEST_F(ScriptRunnerTest, PointerCommandsActOnTheNextFramesInReferencePoints) {
  OpenEmptyScene();
  // The position is x/2 and (1280 - y)/2, so "tap 720 0" lands on (360, 640). The move of 4 frames
  // goes from (0, 0) to (180, 320) in equal parts, the first being (45, 80), and arrives on the
  // fourth.
  auto runner = Runner("tap 720 0\npress 0 1280\nmove 360 640 4\nrelease\ntap 0 0 0\ntap 720 1280 2\n");
  struct Frame {
    bool down, held, up;
    Vector2 position;
  };
  // Output 360 x 640: the reference frame is halved and y turns upwards.
  const Frame frames[] = {
      {true, true, false, {360, 640}},
      {false, false, true, {360, 640}},
      {true, true, false, {0, 0}},
      {false, true, false, {45, 80}},
      {false, true, false, {90, 160}},
      {false, true, false, {135, 240}},
      {false, true, false, {180, 320}},
      {false, false, true, {180, 320}},
      // tap X Y 0: down and up in one frame; tap X Y 2: up two frames after down.
      {true, false, true, {0, 640}},
      {true, true, false, {360, 0}},
      {false, true, false, {360, 0}},
      {false, false, true, {360, 0}},
  };
  for (const Frame& f : frames) {
    ASSERT_TRUE(runner->BeforeFrame());
    Step();
    EXPECT_EQ(Input::GetMouseButtonDown(0), f.down);
    EXPECT_EQ(Input::GetMouseButton(0), f.held);
    EXPECT_EQ(Input::GetMouseButtonUp(0), f.up);
    EXPECT_EQ(Input::MousePosition(), f.position);
  }
  // Twelve frames use up the script exactly; one more would mean that a command took longer than
  // the table says.
  EXPECT_FALSE(runner->BeforeFrame());
}

TEST_F(ScriptRunnerTest, ReferencePointsToScreenPixels) {
  // Reference y runs down from the top and screen y runs up from the bottom, so the top left
  // corner becomes (0, height).
  EXPECT_EQ(ScriptRunner::ToScreen({0, 0}, 720, 1280), (Vector2{0, 1280}));
  EXPECT_EQ(ScriptRunner::ToScreen({720, 1280}, 1440, 2560), (Vector2{1440, 0}));
  // With an output size of 0 x 0 the point is not scaled, just flipped in the reference frame:
  // 1280 - 320 = 960.
  EXPECT_EQ(ScriptRunner::ToScreen({180, 320}, 0, 0), (Vector2{180, 960}));
}

TEST_F(ScriptRunnerTest, KeysFeedTheAxesAndFocusGoesToTheHandler) {
  OpenEmptyScene();
  auto runner = Runner("key a down\nfocus off\nfocus on\nkey a up\n");
  std::vector<bool> focus;
  runner->SetFocusHandler([&](bool on) { focus.push_back(on); });
  // "key a down" takes a frame, so the key is held during this Step before the later "key a up" is
  // reached.
  ASSERT_TRUE(runner->BeforeFrame());
  Step();
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
  ASSERT_TRUE(runner->BeforeFrame());
  // The handler is called from within BeforeFrame: both focus changes have arrived, in order,
  // before the engine steps.
  EXPECT_EQ(focus, (std::vector<bool>{false, true}));
  Step();
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  EXPECT_FALSE(runner->BeforeFrame());
}

TEST_F(ScriptRunnerTest, WorldPointsGoThroughTheMainCamera) {
  OpenEmptyScene();
  auto world = Runner("tap-world 0 0 0\n");
  testing::internal::CaptureStderr();
  // Without a main camera the command fails and takes no frame, and as it was the last one the
  // script is over at once.
  EXPECT_FALSE(world->BeforeFrame());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "t.script:1: no main camera to look through\n");
  EXPECT_EQ(world->Failed(), 1);

  GameObject* object = GameObject::Create("Main Camera");
  object->GetTransform().SetPosition({0, 0, -10});
  Camera* camera = object->AddComponent<Camera>();
  // The same size as the output, so the camera's screen points and the pointer positions share one
  // scale.
  camera->SetPixelSize(360, 640);
  const Vector3 a{1, 2, 0}, b{-1, -2, 0};
  Vector3 sa = camera->WorldToScreenPoint(a), sb = camera->WorldToScreenPoint(b);
  // If both points fell on the same pixel, the position checks below would pass without any
  // movement.
  ASSERT_NE(sa, sb);
  auto drag = Runner("drag-world 1 2 0 -1 -2 0 2\n");
  std::vector<Vector2> seen;
  while (drag->BeforeFrame()) {
    Step();
    seen.push_back(Input::MousePosition());
  }
  const Vector2 start{sa.x, sa.y}, end{sb.x, sb.y};
  ASSERT_EQ(seen.size(), 4u);  // down, two moves, up
  EXPECT_EQ(seen[0], start);
  // The last number of the drag is 2 move frames, so the first of them is half-way and the second
  // reaches the end.
  EXPECT_EQ(seen[1], (start + end) * 0.5f);
  EXPECT_EQ(seen[3], end);
  EXPECT_EQ(drag->Failed(), 0);
}

TEST_F(ScriptRunnerTest, SlotDragsGoBetweenTheGamesPlacesThroughTheMainCamera) {
  OpenEmptyScene();
  GameObject* object = GameObject::Create("Main Camera");
  object->GetTransform().SetPosition({0, 0, -10});
  Camera* camera = object->AddComponent<Camera>();
  camera->SetPixelSize(360, 640);
  // Stands in for a game with places 0 to 16, set 0.1 apart along x; an empty result means that
  // there is no such place.
  ScriptPlaces::Register([](int index) -> std::optional<Vector3> {
    if (index > 16) return std::nullopt;
    return Vector3{static_cast<float>(index) * 0.1f, 1, 0};
  });
  // The first drag goes from x = 0.2 to x = 1.2. The second has a valid start but no place 17, so
  // it must fail before the pointer goes down: four frames in all, and one failure.
  auto drag = Runner("drag-slot 2 12 2\ndrag-slot 3 17\n");
  std::vector<Vector2> seen;
  testing::internal::CaptureStderr();
  while (drag->BeforeFrame()) {
    Step();
    seen.push_back(Input::MousePosition());
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "t.script:2: drag-slot: no place 17 in the open scene\n");
  // Register is static and not tied to this fixture, so an empty function replaces the test's
  // places before it ends.
  ScriptPlaces::Register({});
  Vector3 a = camera->WorldToScreenPoint({0.2f, 1, 0}), b = camera->WorldToScreenPoint({1.2f, 1, 0});
  ASSERT_EQ(seen.size(), 4u);  // down, two moves, up
  EXPECT_EQ(seen[0], (Vector2{a.x, a.y}));
  EXPECT_EQ(seen[3], (Vector2{b.x, b.y}));
  EXPECT_EQ(drag->Failed(), 1);
}

TEST_F(ScriptRunnerTest, ARunThatEndsEarlyFailsTheLineItReached) {
  OpenEmptyScene();
  auto runner = Runner("wait 2\nwait 100\nexpect frame == 102\n");
  for (int i = 0; i < 5 && runner->BeforeFrame(); ++i) Step();
  testing::internal::CaptureStderr();
  runner->Stopped();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "t.script:2: the run ended before this line was done\n");
  EXPECT_EQ(runner->Failed(), 1);
  EXPECT_TRUE(runner->Finished());
}

// A clock move takes no frame and is read from the next frame on, as `clock` and by the
// engine's wall clock; moves add up, forward and back.
TEST_F(ScriptRunnerTest, ClockMovesTheEnginesDateFromTheNextFrameOn) {
  const WallClock::Date start{std::chrono::milliseconds{1'798'804'800'000}};  // 2027-01-01 12:00 UTC
  SetDate(start);
  OpenEmptyScene();
  // 90.5 seconds add 90,500 ms, seen after the first wait. The two moves back add up to 86,400,500
  // ms, giving 1798718490000 after the second. The two waits are the only frames used.
  auto runner = Runner(
      "expect clock == 1798804800000\n"
      "clock +90.5\n"
      "expect clock == 1798804800000\n"
      "wait 1\n"
      "expect clock == 1798804890500\n"
      "clock -86400\nclock -0.5\n"
      "wait 1\n"
      "expect clock == 1798718490000\n"
      "expect frame == 2\n");
  EXPECT_EQ(RunAll(*runner), 2);
  EXPECT_EQ(runner->Passed(), 5);
  EXPECT_EQ(runner->Failed(), 0);
  // The half seconds cancel out, which leaves 90 seconds forward and one day back.
  EXPECT_EQ(GetEngine().GetWallClock().Now(), start + std::chrono::milliseconds{90'000 - 86'400'000});
}

TEST_F(ScriptRunnerTest, LogTextAndLogContains) {
  OpenEmptyScene();
  // The first check runs before the log command and must not find the text; the last one runs
  // after it and must, with no frame in between.
  auto runner = Runner(
      "expect log.contains \"a line\" == false\nlog a line from the script\n"
      "expect log.contains \"line from\" == true\n");
  RunAll(*runner);
  EXPECT_EQ(runner->Passed(), 2);
  EXPECT_TRUE(Logs().Contains("a line from the script"));
}

}  // namespace
}  // namespace ow
