#include "engine/core/math.h"

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;

Quat axis_angle(double ax, double ay, double az, double degrees) {
  double h = degrees * kDeg * 0.5;
  double s = std::sin(h);
  return {static_cast<float>(ax * s), static_cast<float>(ay * s), static_cast<float>(az * s),
          static_cast<float>(std::cos(h))};
}

float wrap_degrees(double d) {
  double r = std::fmod(d, 360.0);
  if (r < 0) r += 360.0;
  if (r >= 360.0) r -= 360.0;
  return static_cast<float>(r);
}

}  // namespace

Quat Quat::from_euler(Vec3 e) {
  // z first, then x, then y: q = qy * qx * qz.
  return axis_angle(0, 1, 0, e.y) * axis_angle(1, 0, 0, e.x) * axis_angle(0, 0, 1, e.z);
}

Vec3 Quat::to_euler() const {
  // Rotation matrix entries of R = Ry * Rx * Rz, computed in double.
  double qx = x, qy = y, qz = z, qw = w;
  double m00 = 1 - 2 * (qy * qy + qz * qz);
  double m02 = 2 * (qx * qz + qy * qw);
  double m10 = 2 * (qx * qy + qz * qw);
  double m11 = 1 - 2 * (qx * qx + qz * qz);
  double m12 = 2 * (qy * qz - qx * qw);
  double m20 = 2 * (qx * qz - qy * qw);
  double m22 = 1 - 2 * (qx * qx + qy * qy);
  double sx = -m12;
  if (sx > 1) sx = 1;
  if (sx < -1) sx = -1;
  double ex = std::asin(sx);
  double ey, ez;
  // The quaternion is float: at a quarter turn about x, sx misses 1 by up to a few 1e-7 and the
  // entries below are rounding noise, so the lock band must be wider than that.
  if (std::fabs(sx) < 0.999999) {
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {  // gimbal lock: put the whole turn on y
    ey = std::atan2(-m20, m00);
    ez = 0;
  }
  return {wrap_degrees(ex / kDeg), wrap_degrees(ey / kDeg), wrap_degrees(ez / kDeg)};
}

Quat Quat::look_rotation(Vec3 forward, Vec3 up) {
  const float len = length(forward);
  if (len <= 1e-6f) return identity();
  const Vec3 f = forward * (1.0f / len);
  Vec3 r = cross(up, f);
  float rl = length(r);
  if (rl <= 1e-6f) {
    r = {1, 0, 0};
    rl = 1;
  }
  r = r * (1.0f / rl);
  const Vec3 u = cross(f, r);
  // The rotation matrix has the columns r, u, f; its quaternion, by the largest diagonal term.
  const float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z,
              m21 = u.z, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quat q;
  if (trace > 0) {
    const float s = std::sqrt(trace + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q;
}

Vec3 operator*(Quat q, Vec3 v) {
  // v' = q v q^-1, expanded.
  float tx = 2 * (q.y * v.z - q.z * v.y);
  float ty = 2 * (q.z * v.x - q.x * v.z);
  float tz = 2 * (q.x * v.y - q.y * v.x);
  return {v.x + q.w * tx + (q.y * tz - q.z * ty), v.y + q.w * ty + (q.z * tx - q.x * tz),
          v.z + q.w * tz + (q.x * ty - q.y * tx)};
}

}  // namespace engine
