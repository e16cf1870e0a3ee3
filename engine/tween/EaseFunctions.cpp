/*
 * Maps tween progress to eased progress with closed formulas and keeps no state. Both Evaluate
 * overloads meet in one switch, which clamps the progress, fills in defaults for parameters not
 * given, and computes the simple curves in place. Bounce, elastic and flash go to the helpers
 * above it, where in, out and in-out forms are built from one base curve by mirroring and halving.
 * FromIndex turns a stored number into an ease that Evaluate accepts.
 */
#include "engine/tween/EaseFunctions.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace ow {
namespace {

constexpr float HALF_PI = Mathf::PI * 0.5f;
constexpr float TWO_PI = Mathf::PI * 2.0f;

// Four arcs of one parabola. N is D squared, so the first arc reaches 1 at t = 1 / D. Each later
// branch shifts t to the middle of its arc, where the curve dips to 0.75, 0.9375 and 0.984375, and
// returns to 1 at the arc's edges, so the pieces join without a jump.
float OutBounce(float t) {
  constexpr float N = 7.5625f, D = 2.75f;
  if (t < 1.0f / D) return N * t * t;
  if (t < 2.0f / D) {
    t -= 1.5f / D;
    return N * t * t + 0.75f;
  }
  if (t < 2.5f / D) {
    t -= 2.25f / D;
    return N * t * t + 0.9375f;
  }
  t -= 2.625f / D;
  return N * t * t + 0.984375f;
}

// The elastic curves in their amplitude-and-period form; an amplitude below 1 cannot
// reach the end value, so it counts as 1.
float InElastic(float t, float amplitude, float period) {
  // The formula leaves a small remainder at 0 (a factor of 2^-10), so both ends are returned
  // exactly.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  float shift;
  if (amplitude <= 1.0f) {
    amplitude = 1.0f;
    shift = period / 4.0f;
  } else {
    // Picks the phase that makes the sine equal 1 / amplitude at the end, so the product is 1
    // there. With amplitude 2 that is 2 * 0.5. asin has no result for arguments above 1, hence the
    // separate branch for small amplitudes.
    shift = period / TWO_PI * std::asin(1.0f / amplitude);
  }
  t -= 1.0f;
  return -(amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - shift) * TWO_PI / period));
}

float OutElastic(float t, float amplitude, float period) { return 1.0f - InElastic(1.0f - t, amplitude, period); }

float InOutElastic(float t, float amplitude, float period) {
  if (t < 0.5f) return 0.5f * InElastic(t * 2.0f, amplitude, period);
  return 0.5f + 0.5f * OutElastic(t * 2.0f - 1.0f, amplitude, period);
}

// A triangle wave that reaches the end value and comes back `count` times in all,
// so an odd count ends at the end value and an even count at the start.
float FlashWave(float t, int count) {
  if (t >= 1.0f) return (count % 2 == 1) ? 1.0f : 0.0f;
  float scaled = t * static_cast<float>(count);
  float step = std::floor(scaled);
  float local = scaled - step;
  // Even steps rise and odd steps fall. With count 3 and t = 0.4, scaled is 1.2, so step 1 is
  // falling and gives 1 - 0.2 = 0.8.
  return (static_cast<int>(step) % 2 == 0) ? local : 1.0f - local;
}

float InOutQuadRaw(float t) { return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t); }

}  // namespace

// NAN means "not given"; 0 could not, being a real overshoot and a real flash count.
float EaseFunctions::Evaluate(Ease ease, float t) { return Evaluate(ease, t, NAN, NAN); }

float EaseFunctions::Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
  t = Mathf::Clamp01(t);
  const bool hasOvershoot = !std::isnan(overshootOrAmplitude);
  const float s = hasOvershoot ? overshootOrAmplitude : DEFAULT_OVERSHOOT;
  const float amplitude = hasOvershoot ? overshootOrAmplitude : DEFAULT_AMPLITUDE;
  const bool hasPeriod = !std::isnan(period) && period > 0.0f;
  const float p = hasPeriod ? period : DEFAULT_PERIOD;
  // Progress left to go. An out curve is its in curve mirrored, 1 - f(u), which is why the pairs
  // below share their formulas.
  const float u = 1.0f - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * HALF_PI);
    case Ease::OutSine:
      return std::sin(t * HALF_PI);
    case Ease::InOutSine:
      return -0.5f * (std::cos(Mathf::PI * t) - 1.0f);
    case Ease::InQuad:
      return t * t;
    // Unset shares the OutQuad formula, as does the return after the switch for a value no case
    // names.
    case Ease::Unset:
    case Ease::OutQuad:
      return 1.0f - u * u;
    case Ease::InOutQuad:
      return InOutQuadRaw(t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1.0f - u * u * u;
    case Ease::InOutCubic:
      // Half of (2t)^3 is 4t^3, so each half is the cubic at half size and both give 0.5 in the
      // middle. The quartic and quintic factors 8 and 16 come about the same way.
      return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart:
      return 1.0f - u * u * u * u;
    case Ease::InOutQuart:
      return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - 8.0f * u * u * u * u;
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint:
      return 1.0f - u * u * u * u * u;
    case Ease::InOutQuint:
      return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - 16.0f * u * u * u * u * u;
    case Ease::InExpo:
      // 2^-10 is not 0, so the start is set exactly; OutExpo does the same at its end.
      return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
      return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      if (t <= 0.0f) return 0.0f;
      if (t >= 1.0f) return 1.0f;
      return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f) : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
    case Ease::InCirc:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
      return std::sqrt(1.0f - u * u);
    case Ease::InOutCirc:
      return t < 0.5f ? 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t)) : 0.5f * (std::sqrt(1.0f - 4.0f * u * u) + 1.0f);
    case Ease::InElastic:
      return InElastic(t, amplitude, p);
    case Ease::OutElastic:
      return OutElastic(t, amplitude, p);
    case Ease::InOutElastic:
      // Uses its own default period, since each half runs through its elastic curve in half the
      // time.
      return InOutElastic(t, amplitude, hasPeriod ? period : DEFAULT_IN_OUT_PERIOD);
    case Ease::InBack:
      // Negative while t is below s / (s + 1), about 0.63 with the default overshoot; that is the
      // pull back before the move.
      return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack:
      return 1.0f - u * u * ((s + 1.0f) * u - s);
    case Ease::InOutBack: {
      // Each half is drawn at half height, which would also shrink the overshoot; the larger
      // factor makes up for part of that.
      const float s2 = s * 1.525f;
      if (t < 0.5f) {
        const float d = t * 2.0f;
        return 0.5f * d * d * ((s2 + 1.0f) * d - s2);
      }
      const float d = u * 2.0f;
      return 1.0f - 0.5f * d * d * ((s2 + 1.0f) * d - s2);
    }
    case Ease::InBounce:
      return 1.0f - OutBounce(u);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t)) : 0.5f + 0.5f * OutBounce(2.0f * t - 1.0f);
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash: {
      // Rounded to whole flashes: 2.6 gives 3, while 0.4 gives 0 and so a linear curve.
      const int count = hasOvershoot ? static_cast<int>(std::lround(overshootOrAmplitude)) : 0;
      if (count <= 0) return t;
      // The in and out forms bunch the flashes towards the end or the start.
      float warped = t;
      if (ease == Ease::InFlash) warped = t * t;
      if (ease == Ease::OutFlash) warped = 1.0f - u * u;
      if (ease == Ease::InOutFlash) warped = InOutQuadRaw(t);
      return FlashWave(warped, count);
    }
  }
  return 1.0f - u * u;
}

Ease EaseFunctions::FromIndex(int index) {
  // Guards the cast below: 0 to 35 pass, so EASE_COUNT has to keep step with the enum.
  if (index < 0 || index >= EASE_COUNT) {
    Log::Error("Tween: unknown ease {0}, using the default", index);
    return Ease::Unset;
  }
  return static_cast<Ease>(index);
}

}  // namespace ow
