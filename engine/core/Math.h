/*
 * Provides scalar helpers and plain value structs that hold no shared state. The Mathf functions
 * sit at the bottom: vector and colour blends clamp their factor through them, and quaternions use
 * them for degree conversion and angle wrapping. Quaternion builds rotations from an axis and an
 * angle, chains them by multiplication, applies them to vectors and turns them back into Euler
 * degrees. The rotation code works on unit quaternions, so a value assembled by hand should go
 * through Normalized first.
 */
#pragma once

// Small value types shared by every subsystem. The world is left-handed with y up and
// z forward, angles are in degrees, and Euler rotations apply z, then x, then y, the
// convention the game's content was authored in.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ow {

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float DEG2RAD = PI / 180.0f;
inline constexpr float RAD2DEG = 180.0f / PI;
inline constexpr float EPSILON = 1e-6f;

// The upper bound is applied last, so if lo is greater than hi the result is hi.
inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// The factor is clamped, so the result stays between a and b: Lerp(10, 20, 1.5) gives 20.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// A factor outside 0 to 1 extrapolates: (10, 20, 1.5) gives 25.
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends would divide by zero, so they return 0. Reversed ends work too: a = 10, b = 0, v =
// 2.5 gives -7.5 / -10 = 0.75.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
// Steps by at most maxDelta and lands exactly on the target instead of overshooting. With maxDelta
// 3 and target 10, 0 becomes 3 and 9 becomes 10. A negative maxDelta moves away from the target.
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
// The tolerance grows with the larger magnitude but never drops below 1e-6. Around 1000 it is
// about 0.001, while near zero the fixed floor lets tiny values compare equal.
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
// Wraps t into [0, length).
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
// Goes up and down between 0 and length with a period of twice the length. For length 3, t = 4
// gives 3 - |4 - 3| = 2, already on the way back.
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}
// The shortest signed difference between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
  // The difference is first brought to a positive turn, and anything over half a turn then becomes
  // the shorter negative one. From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
  float d = Repeat(target - current, 360.0f);
  return d > 180.0f ? d - 360.0f : d;
}
// Rounds halves to the even neighbour, as shown integers do everywhere in the game.
inline int RoundToInt(double v) { return static_cast<int>(std::nearbyint(v)); }
// Rounds towards negative infinity, unlike a plain cast: -1.2 gives -2, where a cast gives -1.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
// Zero counts as positive, so the result is never 0.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
}  // namespace Mathf

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Compares components exactly, so results of different calculations may differ by rounding; test
  // Distance against a tolerance for those.
  constexpr bool operator==(const Vector2&) const = default;
  float Magnitude() const { return std::sqrt(x * x + y * y); }
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  // Returns a vector of length one, or Zero when the length is 1e-5 or less, which avoids dividing
  // by almost nothing. Callers that need a direction must handle the zero result.
  Vector2 Normalized() const {
    float m = Magnitude();
    return m > 1e-5f ? *this / m : Zero();
  }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
  // Shortens v to max while keeping its direction: (6, 8) with max 5 is scaled by 5 / 10 to (3,
  // 4). With max at 0 or above, a zero vector is returned before any division.
  static Vector2 ClampMagnitude(Vector2 v, float max) {
    float m = v.Magnitude();
    return m > max ? v * (max / m) : v;
  }
};
inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // The implicit conversion lets a Vector2 be passed wherever a Vector3 is expected, placed on the
  // z = 0 plane. XY goes the other way and drops z.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT(google-explicit-constructor)
  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Down() { return {0, -1, 0}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }
  static constexpr Vector3 Left() { return {-1, 0, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }
  static constexpr Vector3 Back() { return {0, 0, -1}; }
  constexpr Vector2 XY() const { return {x, y}; }
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vector3& operator-=(Vector3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  Vector3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  constexpr bool operator==(const Vector3&) const = default;
  // Index 0 is x, 1 is y and any other value selects z, so callers must keep i within 0 to 2.
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  // Skips the square root, so it suits comparisons against a squared distance.
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 Normalized() const {
    float m = Magnitude();
    return m > 1e-5f ? *this / m : Zero();
  }
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters, since swapping the arguments negates the result. In this axis layout Right
  // cross Up gives Forward.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float m = d.Magnitude();
    // A distance within reach returns the target itself, so repeated steps end on it exactly. The
    // zero test matters when maxDelta is negative, where the first test fails and d / m would
    // divide by zero.
    return (m <= maxDelta || m == 0.0f) ? target : current + d / m * maxDelta;
  }
  static Vector3 ClampMagnitude(Vector3 v, float max) {
    float m = v.Magnitude();
    return m > max ? v * (max / m) : v;
  }
};
inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  constexpr bool operator==(const Vector4&) const = default;
};

struct Quaternion {
  // The default is the identity, so an unset rotation leaves vectors unchanged.
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

  // The axis may have any usable length because it is normalized here. The half angle is stored
  // since applying a quaternion to a vector uses it twice: 90 degrees about Up gives about (0,
  // 0.707, 0, 0.707).
  static Quaternion AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    float h = degrees * Mathf::DEG2RAD * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
  }
  // Rotation by z, then x, then y degrees.
  static Quaternion Euler(float ex, float ey, float ez) {
    // The rightmost factor acts on a vector first, so z is innermost and y outermost. EulerAngles
    // undoes exactly this order, so the two must change together.
    return AngleAxis(ey, Vector3::Up()) * AngleAxis(ex, Vector3::Right()) * AngleAxis(ez, Vector3::Forward());
  }
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
  // Euler angles in degrees, each in [0, 360), such that Euler(EulerAngles()) is this rotation.
  Vector3 EulerAngles() const {
    // Rotation matrix entries of this (unit) quaternion.
    float m12 = 2 * (y * z - w * x);
    // Rounding can push the entry slightly past 1 in magnitude, and asin would then return NaN.
    float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ax = std::asin(sx);
    float ay, az;
    // Near 90 degrees of pitch either way, both atan2 calls below would get arguments close to
    // zero and give meaningless angles.
    if (std::fabs(sx) < 0.99999f) {
      ay = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
      az = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
    } else {
      // Gimbal lock: fold the z rotation into y.
      ay = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
      az = 0;
    }
    // For a tiny negative angle, adding 360 rounds to 360 itself in float, so that result is
    // turned into 0 to keep the range half open.
    auto wrap = [](float deg) { return Mathf::Repeat(deg, 360.0f) >= 360.0f ? 0.0f : Mathf::Repeat(deg, 360.0f); };
    return {wrap(ax * Mathf::RAD2DEG), wrap(ay * Mathf::RAD2DEG), wrap(az * Mathf::RAD2DEG)};
  }
  // Combines two rotations: a * b applies b first, then a. The product is not commutative, so a
  // child's local rotation belongs on the right of its parent's.
  constexpr Quaternion operator*(Quaternion b) const {
    return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y - x * b.z + y * b.w + z * b.x,
            w * b.z + x * b.y - y * b.x + z * b.w, w * b.w - x * b.x - y * b.y - z * b.z};
  }
  // Rotates v with two cross products instead of building a matrix, which is correct only for a
  // unit quaternion. A 90 degree turn about Up takes Forward to Right: t * w adds (1, 0, 0) and
  // the last cross adds (0, 0, -1).
  Vector3 operator*(Vector3 v) const {
    Vector3 q{x, y, z};
    Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
  }
  constexpr bool operator==(const Quaternion&) const = default;
  // Negating the vector part inverts a unit quaternion only; other lengths need Normalized first.
  constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
  Quaternion Normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    return m > 0 ? Quaternion{x / m, y / m, z / m, w / m} : Identity();
  }
  static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Angle(Quaternion a, Quaternion b) {
    // A quaternion and its negation are the same rotation, hence the absolute value. The cap keeps
    // rounding from handing acos a value above 1.
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // Close to 1, acos magnifies rounding noise, so rotations less than about 0.16 degrees apart
    // report 0.
    return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * Mathf::RAD2DEG;
  }
  // Spherical interpolation along the shorter arc.
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    if (d < 0) {
      // Negating b keeps its rotation but puts it on the same side as a, so the blend takes the
      // short way round.
      b = {-b.x, -b.y, -b.z, -b.w};
      d = -d;
    }
    // For nearly equal rotations the sine below approaches zero and the division loses precision.
    // A straight blend is close enough there, and normalizing restores unit length.
    if (d > 0.9995f) {
      Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
      return r.Normalized();
    }
    float th = std::acos(d);
    float s = std::sin(th);
    // The weights are 1 and 0 at t = 0, and 0 and 1 at t = 1. Values of t outside that range carry
    // on along the same arc.
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
  }
  static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
};

// Column-major 4x4 matrix: m[col * 4 + row].
struct Matrix4x4 {
  // The initializer is the identity, so a default matrix changes nothing. By the layout above,
  // At(1, 3) is m[13].
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  static Matrix4x4 Identity() { return {}; }
  float& At(int row, int col) { return m[col * 4 + row]; }
  float At(int row, int col) const { return m[col * 4 + row]; }
  static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
  static Matrix4x4 Perspective(float fovYDegrees, float aspect, float nearZ, float farZ);
  static Matrix4x4 Orthographic(float halfHeight, float aspect, float nearZ, float farZ);
  Matrix4x4 operator*(const Matrix4x4& b) const;
  Vector3 MultiplyPoint(Vector3 p) const;     // with the perspective divide
  Vector3 MultiplyPoint3x4(Vector3 p) const;  // affine only
  Vector3 MultiplyVector(Vector3 v) const;
  Vector4 Multiply(Vector4 v) const;
  Matrix4x4 Inverse() const;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
  // 0xRRGGBB or 0xRRGGBBAA written as 8 hex digits.
  static constexpr Color FromHex(std::uint32_t rgba) {
    return {static_cast<float>((rgba >> 24) & 0xFF) / 255.0f, static_cast<float>((rgba >> 16) & 0xFF) / 255.0f,
            static_cast<float>((rgba >> 8) & 0xFF) / 255.0f, static_cast<float>(rgba & 0xFF) / 255.0f};
  }
  // Channels are not clamped, so sums can exceed 1 and differences can go negative.
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  // Scales alpha along with the colour channels; use WithAlpha to change opacity alone.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
  static Color Lerp(Color x, Color y, float t) { return x + (y - x) * Mathf::Clamp01(t); }
  static constexpr Color LerpUnclamped(Color x, Color y, float t) { return x + (y - x) * t; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  // The low edges are inside and the high edges outside, so a point on the border of two adjacent
  // rectangles belongs to one of them. With x = 0 and width 10, 0 is inside and 10 is not. A zero
  // or negative size contains nothing.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {x + width, y + height}; }
  constexpr bool operator==(const Rect&) const = default;
};

// A half line: where it starts and the unit direction it goes.
struct Ray {
  Vector3 origin;
  // GetPoint multiplies by this directly, so its argument is a true distance only while the
  // direction has length one. Nothing here normalizes it.
  Vector3 direction = Vector3::Forward();
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Bounds {
  Vector3 center;
  // Half the size along each axis: extents (1, 2, 3) around the origin span (-1, -2, -3) to (1, 2,
  // 3), a Size of (2, 4, 6).
  Vector3 extents;
  constexpr Vector3 Min() const { return center - extents; }
  constexpr Vector3 Max() const { return center + extents; }
  constexpr Vector3 Size() const { return extents * 2.0f; }
};

}  // namespace ow
