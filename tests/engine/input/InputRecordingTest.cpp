/*
 * Checks the text form of a recorded input session. One test writes a recording with ToText and
 * reads it back with Parse, another reads version 1 text, and the last feeds Parse damaged texts
 * and expects nothing back but an error naming the trouble. The text is read line by line: a
 * header, then frames with their input, then an end line that counts the frames.
 */
#include <gtest/gtest.h>

#include "engine/core/WallClock.h"
#include "engine/input/InputRecording.h"

namespace ow {
namespace {

using Kind = InputSystem::Kind;

const char* HEADER =
    "orewheel-recording 1\n"
    "seed 7\n"
    "clock 63871234567890\n"
    "mode window\n"
    "size 360 640\n"
    "scene ApplicationLaunch\n"
    "language -\n";

TEST(InputRecordingTest, TextReadsBackExactly) {
  InputRecording r;
  // The largest unsigned 64-bit value, which would not survive a trip through a signed integer or
  // a double.
  r.seed = 18446744073709551615ull;
  r.startClockMillis = 63871234567890;
  r.windowed = true;
  r.width = 361;
  r.height = 641;
  r.scene = "smoke";
  r.language = "DE";
  r.safeArea = {120, 60, 0, 16};
  r.endReason = "signal";
  r.finalFocus = {false};
  // 1/60 has no short decimal form, so the text must carry enough digits to give back the same
  // float. The focus changes twice within this frame, and both changes must return in order. The
  // clock goes back one day: 24 * 60 * 60 * 1000 milliseconds.
  r.frames.push_back({1.0f / 60.0f, 0.1, {false, true}, {}, -86400000});
  // Mixes input events with and without a position, and includes values that are easy to lose in
  // text: a negative coordinate, one as small as 1e-7, and scancode 511, the last before the 512
  // that the error table expects to be refused.
  r.frames.push_back({0.0537f,
                      1234.000001,
                      {},
                      {{Kind::ButtonDown, 0, {180.25f, 0.1f}, true},
                       {Kind::ButtonUp, 2, {}, false},
                       {Kind::Move, 0, {-3.5f, 1e-7f}, true},
                       {Kind::KeyDown, 6, {}, false},
                       {Kind::KeyUp, 13, {}, false},
                       {Kind::ScancodeDown, 511, {}, false},
                       {Kind::ScancodeUp, 4, {}, false},
                       {Kind::Scroll, 0, {0, -0.75f}, true},
                       {Kind::ReleaseAll, 0, {}, false}},
                      2 * WallClock::MAX_OFFSET.count()});
  // A frame in which nothing happened must still be written and counted, or later frames would
  // shift.
  r.frames.push_back({0.02f, 1235, {}, {}, 0});
  std::string error;
  auto back = InputRecording::Parse(r.ToText(), error);
  // Fatal, because the checks below read through the result; the parser's message is printed on
  // failure.
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->seed, r.seed);
  EXPECT_EQ(back->startClockMillis, r.startClockMillis);
  EXPECT_TRUE(back->windowed);
  EXPECT_EQ(back->width, 361);
  EXPECT_EQ(back->height, 641);
  EXPECT_EQ(back->scene, "smoke");
  EXPECT_EQ(back->language, "DE");
  EXPECT_EQ(back->safeArea, (std::vector<int>{120, 60, 0, 16}));
  EXPECT_EQ(back->endReason, "signal");
  EXPECT_EQ(back->finalFocus, std::vector<bool>{false});
  ASSERT_EQ(back->frames.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    // Exact comparison, with no tolerance even for the times: a rounded frame time would make a
    // replay drift from its recording.
    EXPECT_EQ(back->frames[i].deltaTime, r.frames[i].deltaTime);
    EXPECT_EQ(back->frames[i].realtime, r.frames[i].realtime);
    EXPECT_EQ(back->frames[i].focus, r.frames[i].focus);
    EXPECT_EQ(back->frames[i].input, r.frames[i].input);
    EXPECT_EQ(back->frames[i].clockMove, r.frames[i].clockMove);
  }
}

// Version 1, from before the clock could be moved, reads as it always did.
TEST(InputRecordingTest, AVersionOneRecordingStillReads) {
  std::string error;
  // A focus line belongs to the frame line after it, while a move line belongs to the frame before
  // it, so both end up in the single frame. The number on the end line is the frame count.
  auto old = InputRecording::Parse(std::string(HEADER) + "focus off\nframe 0.02 0.5\nmove 3 4\nend quit 1\n", error);
  ASSERT_TRUE(old) << error;
  EXPECT_EQ(old->startClockMillis, 63871234567890);
  EXPECT_TRUE(old->safeArea.empty());
  ASSERT_EQ(old->frames.size(), 1u);
  EXPECT_EQ(old->frames[0].focus, std::vector<bool>{false});
  // Without a clock-move line the frame's move is zero, just as a missing safe-area line leaves
  // that list empty.
  EXPECT_EQ(old->frames[0].clockMove, 0);
  EXPECT_EQ(old->frames[0].input.size(), 1u);
}

TEST(InputRecordingTest, RefusesOtherVersionsAndDamagedFiles) {
  struct Case {
    std::string text;
    const char* error;
  };
  const std::string h = HEADER;
  const Case cases[] = {
      {"", "line 0: empty file"},
      {"hello\n", "line 1: not a recording"},
      {"orewheel-recording 3\n", "line 1: recording version 3, this game reads versions 1 to 2"},
      {"orewheel-recording 0\n", "line 1: recording version 0, this game reads versions 1 to 2"},
      {"orewheel-recording 2x\n", "line 1: recording version 2x"},
      {"orewheel-recording\n", "line 1: recording version ?"},
      {h, "no end line: the recording is cut short"},
      {h + "frame 0.01 0\nmove 1 2\n", "cut short"},
      {h + "frame 0.01 0\nend quit 2\n", "line 9: the end line counts 2 frames, the file holds 1"},
      {h + "end quit 0\nframe 0.01 0\n", "line 9: text after the end line"},
      {h + "seed 8\n", "line 8: repeated seed line"},
      {"orewheel-recording 1\nseed 7\nframe 0.01 0\n", "line 3: frame before the header is complete"},
      {h + "frame 0.01\n", "line 8: bad frame line"},
      {h + "frame -1 0\n", "line 8: bad frame line"},
      {h + "frame x 0\n", "line 8: bad frame line"},
      {h + "move 1 2\n", "line 8: input before the first frame"},
      {"orewheel-recording 1\nseed 7\nfocus off\n", "line 3: focus before the header is complete"},
      {"orewheel-recording 1\nseed 7\nend quit 0\n", "line 3: end before the header is complete"},
      {h + "frame 0.01 0\nfocus sideways\n", "line 9: bad focus line"},
      {h + "frame 0.01 0\nbutton-down 3\n", "line 9: bad button-down line"},
      {h + "frame 0.01 0\nbutton-down 0 5\n", "line 9: bad button-down line"},
      {h + "frame 0.01 0\nkey-down 0\n", "line 9: bad key-down line"},
      {h + "frame 0.01 0\nkey-up 99\n", "line 9: bad key-up line"},
      {h + "frame 0.01 0\nscancode-down 512\n", "line 9: bad scancode-down line"},
      {h + "frame 0.01 0\nmove 1 inf\n", "line 9: bad move line"},
      {h + "frame 0.01 0\nrelease-all now\n", "line 9: bad release-all line"},
      {h + "frame 0.01 0\njump 1\n", "line 9: unknown line \"jump\""},
      {h + "frame 0.01 0\nsize 1 1\n", "line 9: repeated size line"},
      {"orewheel-recording 1\nsize 0 10\n", "line 2: bad size line"},
      {"orewheel-recording 1\nmode phone\n", "line 2: bad mode line"},
      {"orewheel-recording 1\nclock -5\n", "line 2: bad clock line"},
      {"orewheel-recording 1\nclock 9223372036854775807\n", "line 2: bad clock line"},
      {"orewheel-recording 1\nclock 315537897600000\n", "line 2: bad clock line"},
      {h + "frame 0.01 1e300\n", "line 8: bad frame line"},
      {"orewheel-recording 2\nseed 7\nclock-move 5\n", "line 3: clock-move before the header is complete"},
      {h + "clock-move 0\n", "line 8: bad clock-move line"},
      {h + "clock-move +5\n", "line 8: bad clock-move line"},
      {h + "clock-move 1.5\n", "line 8: bad clock-move line"},
      {h + "clock-move 5 6\n", "line 8: bad clock-move line"},
      {h + "clock-move 631075795199999\n", "line 8: bad clock-move line"},
      {h + "clock-move -631075795199999\n", "line 8: bad clock-move line"},
      {h + "clock-move 5\nclock-move 6\n", "line 9: two clock-move lines before one frame"},
      {h + "frame 0.01 0\nclock-move 5\nend quit 1\n", "line 10: clock-move after the last frame"},
      {h + "safe-area 1 2 3\n", "line 8: bad safe-area line"},
      {h + "safe-area 1 2 3 -4\n", "line 8: bad safe-area line"},
      {h + "safe-area 1 2 3 4\nsafe-area 1 2 3 4\n", "line 9: repeated safe-area line"},
      {h + "frame 0.01 0\nsafe-area 1 2 3 4\n", "line 9: bad safe-area line"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(InputRecording::Parse(c.text, error)) << c.text;
    // Looks for the expected text anywhere in the message, so an entry may hold just a part of it,
    // such as "cut short". Both checks are non-fatal, so one wrong case does not hide those after
    // it.
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
  }
}

}  // namespace
}  // namespace ow
