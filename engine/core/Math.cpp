/*
 * Builds and applies the rotations and 4x4 matrices used to place objects and project them.
 * Matrices multiply column vectors, so translation sits in column 3 and the rightmost factor of a
 * product acts first. A default-constructed Matrix4x4 is the identity, and the builders rely on
 * that by writing only the entries that differ.
 */
#include "engine/core/Math.h"

namespace ow {

// Builds three perpendicular axes from forward and up, then converts them to a quaternion. Up is
// only a hint: it fixes the roll and need not be perpendicular to forward. A forward without
// direction gives the identity.
Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.Normalized();
  if (f.SqrMagnitude() == 0) return Identity();
  Vector3 r = Vector3::Cross(up, f).Normalized();
  if (r.SqrMagnitude() == 0) {
    // Looking straight along `up`: any right axis will do.
    r = Vector3::Cross(Vector3::Forward(), f).Normalized();
    if (r.SqrMagnitude() == 0) r = Vector3::Right();
  }
  // Recomputed from f and r so that it is perpendicular to both, which the given up may not be.
  Vector3 u = Vector3::Cross(f, r);
  // Columns r, u, f form the rotation matrix.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch takes the root for one quaternion component and divides the others by it, so the
  // branch is chosen to keep that component well away from zero. Facing (0, 0, -1) with up (0, 1,
  // 0) gives the diagonal -1, 1, -1 and trace -1; the m11 branch then has s = 4 and yields y = 1
  // and w = 0.
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  // Removes the small length error left by float rounding.
  return q.Normalized();
}

// Scales first, then rotates, then translates. Each rotation column is multiplied by one scale
// factor, and the bottom row stays 0, 0, 0, 1. The rotation terms assume q has unit length.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
  Matrix4x4 r;
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  r.At(0, 0) = (1 - 2 * (yy + zz)) * s.x;
  r.At(1, 0) = (2 * (xy + wz)) * s.x;
  r.At(2, 0) = (2 * (xz - wy)) * s.x;
  r.At(0, 1) = (2 * (xy - wz)) * s.y;
  r.At(1, 1) = (1 - 2 * (xx + zz)) * s.y;
  r.At(2, 1) = (2 * (yz + wx)) * s.y;
  r.At(0, 2) = (2 * (xz + wy)) * s.z;
  r.At(1, 2) = (2 * (yz - wx)) * s.z;
  r.At(2, 2) = (1 - 2 * (xx + yy)) * s.z;
  r.At(0, 3) = t.x;
  r.At(1, 3) = t.y;
  r.At(2, 3) = t.z;
  return r;
}

// Left-handed view space (camera looks down +z) to clip space with depth in -1..1.
Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float nearZ, float farZ) {
  Matrix4x4 r;
  // Half the field of view sets the zoom: 90 degrees gives tan(45) = 1, so f is 1 and a point as
  // high as it is deep lands on the top edge.
  float f = 1.0f / std::tan(fovYDegrees * Mathf::DEG2RAD * 0.5f);
  r.m[0] = f / aspect;
  r.m[5] = f;
  // These two entries map depth so that, after the divide by w, nearZ gives -1 and farZ gives 1.
  // With near 1 and far 3 they are 2 and -3: depth 1 gives -1 / 1 and depth 3 gives 3 / 3.
  r.At(2, 2) = (farZ + nearZ) / (farZ - nearZ);
  r.At(2, 3) = -2.0f * farZ * nearZ / (farZ - nearZ);
  // Copies view depth into w, which makes the later divide shrink distant points; the identity's 1
  // in the corner has to be cleared for that.
  r.At(3, 2) = 1.0f;
  r.At(3, 3) = 0.0f;
  return r;
}

// Maps a box to -1..1 on each axis with w left at 1, so size does not depend on depth. With
// halfHeight 5 and aspect 2, x runs from -10 to 10.
Matrix4x4 Matrix4x4::Orthographic(float halfHeight, float aspect, float nearZ, float farZ) {
  Matrix4x4 r;
  r.At(0, 0) = 1.0f / (halfHeight * aspect);
  r.At(1, 1) = 1.0f / halfHeight;
  r.At(2, 2) = 2.0f / (farZ - nearZ);
  r.At(2, 3) = -(farZ + nearZ) / (farZ - nearZ);
  return r;
}

// The product applied to a vector acts as b first, then this matrix.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& b) const {
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += At(row, k) * b.At(k, c);
      r.At(row, c) = sum;
    }
  return r;
}

Vector4 Matrix4x4::Multiply(Vector4 v) const {
  return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z + At(0, 3) * v.w,
          At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z + At(1, 3) * v.w,
          At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z + At(2, 3) * v.w,
          At(3, 0) * v.x + At(3, 1) * v.y + At(3, 2) * v.z + At(3, 3) * v.w};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  Vector4 r = Multiply({p.x, p.y, p.z, 1});
  float w = r.w != 0 ? r.w : 1e-12f;
  return {r.x / w, r.y / w, r.z / w};
}

// Skips the bottom row and the divide, so it suits matrices such as TRS results but not a
// perspective projection.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
          At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
          At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
}

// Leaves out the translation, as for a direction or an offset; scale still applies, so the length
// can change.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z, At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
          At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
}

// General inverse by cofactors; a singular matrix gives the identity.
Matrix4x4 Matrix4x4::Inverse() const {
  const float* a = m;
  // Holds the transposed cofactors, not yet divided by the determinant. The same index pattern
  // serves row or column storage, because transposing and inverting can be swapped.
  float inv[16];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] -
           a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] +
           a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] -
           a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] +
            a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
            a[8] * a[2] * a[5];
  // Expands along the first four stored elements, reusing cofactors computed above.
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Matrix4x4 r;
  // The limit applies to the determinant itself, which for a uniform scale is its cube: a scale of
  // 0.00005 gives 1.25e-13 and so returns the identity.
  if (std::fabs(det) < 1e-12f) return r;
  for (int i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
  return r;
}

}  // namespace ow
