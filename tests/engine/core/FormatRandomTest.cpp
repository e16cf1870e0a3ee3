/*
 * Checks text formatting, shortened excerpts and random numbers. The formatting tests compare
 * tables of inputs with exact texts, while the random test replays a seed and then draws many
 * values to check the limits of each range.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Format.h"
#include "engine/core/Random.h"

namespace ow {
namespace {

TEST(FormatTest, CompositeFormatsInTheInvariantCulture) {
  struct Case {
    std::string expected, actual;
  };
  // The sign does not count as one of the two digits in -05, a placeholder without an argument
  // stays as written, and a negative number that rounds to zero loses its minus.
  const Case cases[] = {
      {"Level time: 12.5", Format("Level time: {0}", 12.5f)},
      {"01:15", Format("{0:d2}:{1:d2}", 1, 15)},
      {"-05", Format("{0:d2}", -5)},
      {"3.14", Format("{0:F2}", 3.14159)},
      {"1,234,567", Format("{0:N0}", 1234567)},
      {"2.0", Format("{0:0.0}", 2)},
      {"07", Format("{0:00}", 7)},
      {"{0} stays", Format("{{0}} stays")},
      {"missing {1}", Format("missing {1}", 5)},
      {"a-b-True", Format("{0}-{1}-{2}", "a", std::string("b"), true)},
      {"0.1", Format("{0}", 0.1f)},  // shortest text, not 0.100000001
      {"0.00", Format("{0:F2}", -0.001)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(FormatTest, AnExcerptIsShortAndOnOneLine) {
  struct Case {
    std::string text;
    std::size_t maxBytes;
    std::string shown;
  };
  // The ellipsis comes on top of the byte limit. Each control character turns into one space, and
  // the explicit length of 6 is needed because the text would otherwise end at its zero byte.
  const Case cases[] = {
      {"short", 80, "short"},
      {"abcdef", 3, "abc\u2026"},
      {"ab\u00e9", 3, "ab\u2026"},  // the two-byte letter is not split
      {"1_2\nerror: forged", 80, "1_2 error: forged"},
      {std::string("a\0b\r\t\x7f", 6), 80, "a b   "},
  };
  for (const Case& c : cases) EXPECT_EQ(Excerpt(c.text, c.maxBytes), c.shown) << c.text;
}

TEST(RandomTest, SeededDrawsRepeatAndStayInRange) {
  Random::InitState(42);
  std::vector<int> first;
  first.reserve(20);
  for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 100));
  // Going back to the same seed has to replay the same twenty numbers.
  Random::InitState(42);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 100), first[static_cast<size_t>(i)]);

  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    // The upper bound is left out for integers, giving the six values -3 to 2, but is allowed for
    // floats below.
    int v = Random::Range(-3, 3);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 3);
    seen.insert(v);
    float f = Random::Range(0.5f, 1.5f);
    ASSERT_GE(f, 0.5f);
    ASSERT_LE(f, 1.5f);
    ASSERT_LE(Random::InsideUnitSphere().SqrMagnitude(), 1.0f);
  }
  // With 2000 draws over six values, missing one by chance is practically impossible.
  EXPECT_EQ(seen.size(), 6u);
  // An empty or reversed range returns its first argument.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
}

}  // namespace
}  // namespace ow
