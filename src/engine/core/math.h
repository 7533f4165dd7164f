#pragma once
// Vectors and rotations for transforms. Rotations are quaternions; euler angles are in degrees and
// follow the layer's convention: applied about z, then x, then y.

#include <cmath>

namespace engine {

struct Vec3 {
  float x = 0, y = 0, z = 0;

  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
  static Vec3 one() { return {1, 1, 1}; }
};

inline float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float length(Vec3 a) { return std::sqrt(dot(a, a)); }

inline Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// Component-wise division; a zero divisor gives 0 so a collapsed parent never yields inf or NaN.
inline Vec3 inverse_scale(Vec3 a, Vec3 b) {
  auto d = [](float n, float m) { return m == 0.0f ? 0.0f : n / m; };
  return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;

  static Quat identity() { return {}; }
  static Quat from_euler(Vec3 degrees);
  Vec3 to_euler() const;                            // degrees, each in [0, 360)
  Quat inverse() const { return {-x, -y, -z, w}; }  // unit quaternions only
  // The rotation whose forward (+z) axis points along `forward` with its up axis as near `up`
  // as it can be; identity for a zero forward, and a forward along `up` keeps the x axis.
  static Quat look_rotation(Vec3 forward, Vec3 up = {0, 1, 0});
  friend bool operator==(Quat a, Quat b) = default;

  friend Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  friend Vec3 operator*(Quat q, Vec3 v);
};

}  // namespace engine
