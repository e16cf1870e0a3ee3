#pragma once

#include <chrono>
#include <functional>

namespace ow {

// The UTC date and time the game reads (its dates, cooldowns and day numbers): a source,
// the system clock unless the host or a test gives another, plus an offset. Scripts move
// the offset (a player setting the phone's clock), the command line sets it at the start.
// A move takes effect when the next frame starts, so everything one frame does reads one
// offset, and a replay that moves the clock before a frame reads what the session read.
// Readings stay within the years 1 to 9999, the calendar the game's dates hold.
class WallClock {
 public:
  using Date = std::chrono::sys_time<std::chrono::milliseconds>;
  using Source = std::function<Date()>;

  static constexpr Date MIN_DATE{std::chrono::sys_days{std::chrono::year{1} / std::chrono::January / 1}};
  static constexpr Date MAX_DATE{std::chrono::sys_days{std::chrono::year{10000} / std::chrono::January / 1} -
                                 std::chrono::milliseconds{1}};
  // The farthest the offset reaches: the calendar's span. The moves of one frame add up
  // to at most twice that, from one end of the span to the other.
  static constexpr std::chrono::milliseconds MAX_OFFSET = MAX_DATE - MIN_DATE;
  static constexpr std::chrono::milliseconds MAX_MOVE = 2 * MAX_OFFSET;

  static Date SystemNow();

  // An empty source is the system clock.
  explicit WallClock(Source source = {});

  Date Now() const;
  // Sets the reading at once: the clock runs on from `now`.
  void Set(Date now);
  // Moves the clock by `by` (back when negative) from the next frame on.
  void Move(std::chrono::milliseconds by);
  // The engine calls it first thing in a frame: the moves asked for since take effect.
  void BeginFrame();
  std::chrono::milliseconds Offset() const { return _offset; }

 private:
  Source _source;
  std::chrono::milliseconds _offset{0};
  std::chrono::milliseconds _pending{0};
};

}  // namespace ow
