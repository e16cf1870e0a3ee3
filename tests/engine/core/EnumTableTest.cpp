/*
 * Checks a table that maps enum values to names and back when the first value is not zero. Lookups
 * outside the table and unknown names have to give a fallback or nothing rather than a wrong
 * entry.
 */
#include <gtest/gtest.h>

#include "engine/core/EnumTable.h"

namespace ow {
namespace {

// Starting at -1 makes the index differ from the value: pop is 1 but sits at index 1 - (-1) = 2.
enum class Sound : int { none = -1, click = 0, pop = 1, count = 2 };

constexpr EnumTable<Sound, 3> SOUNDS({"none", "click", "pop"}, Sound::none);

TEST(EnumTableTest, NamesAndParsesFromAnOffsetFirstValue) {
  // Evaluated by the compiler, so the lookup has to stay constexpr.
  static_assert(SOUNDS.Name(Sound::pop) == "pop");
  EXPECT_EQ(SOUNDS.Name(Sound::none), "none");
  EXPECT_EQ(SOUNDS.Name(Sound::click), "click");
  EXPECT_EQ(SOUNDS.Parse("none"), Sound::none);
  EXPECT_EQ(SOUNDS.Parse("pop"), Sound::pop);
}

TEST(EnumTableTest, OutsideTheTableGivesTheFallbackOrNothing) {
  EXPECT_EQ(SOUNDS.Name(Sound::count), "");
  // One below the first value, so its index would be -1.
  EXPECT_EQ(SOUNDS.Name(static_cast<Sound>(-2), "Unknown"), "Unknown");
  EXPECT_EQ(SOUNDS.Name(static_cast<Sound>(1 << 30), "Unknown"), "Unknown");
  // An enumerator of Sound, but one without a name in the table.
  EXPECT_EQ(SOUNDS.Parse("count"), std::nullopt);
  EXPECT_EQ(SOUNDS.Parse(""), std::nullopt);
  EXPECT_EQ(SOUNDS.Parse("Pop"), std::nullopt);
}

TEST(EnumTableTest, ParsesInAnyCaseOnlyWhenAsked) {
  EXPECT_EQ(SOUNDS.ParseAnyCase("POP"), Sound::pop);
  EXPECT_EQ(SOUNDS.ParseAnyCase("Click"), Sound::click);
  // The whole text has to match: one letter too many fails, and so does a mere beginning such as
  // the next one.
  EXPECT_EQ(SOUNDS.ParseAnyCase("clicks"), std::nullopt);
  EXPECT_EQ(SOUNDS.ParseAnyCase("cli"), std::nullopt);
}

}  // namespace
}  // namespace ow
