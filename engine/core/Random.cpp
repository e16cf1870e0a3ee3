/*
 * Produces all random values from one shared four-word state. InitState expands a seed into that
 * state, NextUInt advances it, and the integer, float and shape functions all draw through
 * NextUInt. A repeatable run therefore needs the same seed and the same sequence of calls, since
 * an extra draw anywhere shifts every later result.
 */
#include "engine/core/Random.h"

#include <chrono>

namespace ow {
namespace {

struct State {
  std::uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x12345678u};
};
// Process-wide like the C library's generator, and usable without an engine (tools,
// tests of pure code); every engine reseeds it as it starts, so a seeded run repeats.
State& Gen() {
  static State state;
  return state;
}
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

void Random::InitState(std::uint64_t seed) {
  std::uint64_t x = seed;
  std::uint64_t a = SplitMix(x), b = SplitMix(x);
  auto& s = Gen().s;
  s[0] = static_cast<std::uint32_t>(a);
  s[1] = static_cast<std::uint32_t>(a >> 32);
  s[2] = static_cast<std::uint32_t>(b);
  s[3] = static_cast<std::uint32_t>(b >> 32);
  // An all-zero state would only ever produce zeros, because the step uses just xors, shifts and
  // rotations.
  if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
}

std::uint32_t Random::NextUInt() {
  auto& s = Gen().s;
  std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
  std::uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Lemire's multiply-shift keeps the draw uniform without a division per call.
  std::uint64_t m = static_cast<std::uint64_t>(NextUInt()) * span;
  std::uint32_t low = static_cast<std::uint32_t>(m);
  if (low < span) {
    // Redraws the few low values that would favour some results. For a span of 6 the threshold is
    // 4, so low words 0 to 3 are rejected.
    std::uint32_t threshold = static_cast<std::uint32_t>((0x100000000ull - span) % span);
    while (low < threshold) {
      m = static_cast<std::uint64_t>(NextUInt()) * span;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(m >> 32));
}

// The top 24 bits fit a float exactly, and dividing by the largest such value makes 1 reachable.
float Random::Value() { return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

Vector3 Random::InsideUnitSphere() {
  for (;;) {
    // Points outside the sphere are redrawn, which keeps the density even but makes the number of
    // draws vary.
    Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.SqrMagnitude() <= 1.0f) return p;
  }
}

Vector2 Random::InsideUnitCircle() {
  for (;;) {
    Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.SqrMagnitude() <= 1.0f) return p;
  }
}

}  // namespace ow
