// Rotations: euler angles (degrees, applied about z, then x, then y) to quaternions and back,
// and quaternions applied to vectors.

#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

// Distance between two angles in degrees, across the 0/360 seam.
float angle_gap(float a, float b) {
  const float d = std::fmod(std::fabs(a - b), 360.0f);
  return std::fmin(d, 360.0f - d);
}

void expect_angles(Vec3 got, Vec3 want, float eps = 1e-3f) {
  EXPECT_LT(angle_gap(got.x, want.x), eps) << got.x << " vs " << want.x;
  EXPECT_LT(angle_gap(got.y, want.y), eps) << got.y << " vs " << want.y;
  EXPECT_LT(angle_gap(got.z, want.z), eps) << got.z << " vs " << want.z;
}

void expect_near(Vec3 got, Vec3 want, float eps = 1e-5f) {
  EXPECT_NEAR(got.x, want.x, eps);
  EXPECT_NEAR(got.y, want.y, eps);
  EXPECT_NEAR(got.z, want.z, eps);
}

struct EulerCase {
  const char* name;
  Vec3 euler;
  Vec3 read_back;  // the angles to_euler gives for that rotation
  // At a quarter turn about x the float quaternion pins x only to a few hundredths of a degree.
  bool near_lock = false;
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, QuaternionGivesBackTheAnglesAndTheRotation) {
  const EulerCase& c = GetParam();
  const Quat q = Quat::from_euler(c.euler);
  EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-6f);
  const Vec3 back = q.to_euler();
  for (float a : {back.x, back.y, back.z}) {
    EXPECT_GE(a, 0.0f);
    EXPECT_LT(a, 360.0f);
  }
  expect_angles(back, c.read_back, c.near_lock ? 0.05f : 1e-3f);
  // Whatever the angles, they name the same rotation.
  const Quat again = Quat::from_euler(back);
  for (Vec3 v : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}) {
    expect_near(again * v, q * v, c.near_lock ? 1e-3f : 1e-5f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Angles, EulerRoundTrip,
    ::testing::Values(EulerCase{"Identity", {0, 0, 0}, {0, 0, 0}},
                      EulerCase{"AboutX", {30, 0, 0}, {30, 0, 0}},
                      EulerCase{"AboutY", {0, 45, 0}, {0, 45, 0}},
                      EulerCase{"AboutZ", {0, 0, 60}, {0, 0, 60}},
                      EulerCase{"AllThree", {10, 20, 30}, {10, 20, 30}},
                      EulerCase{"NegativeAndLarge", {-30, 370, -90}, {330, 10, 270}},
                      // x is read back within [-90, 90]: 120 about x is 60 with y and z
                      // half turns.
                      EulerCase{"XPastAQuarterTurn", {120, 0, 0}, {60, 180, 180}},
                      // At a quarter turn about x, y and z turn about the same axis; the
                      // whole turn is read back on y.
                      EulerCase{"GimbalLockOnY", {90, 30, 0}, {90, 30, 0}, true},
                      EulerCase{"GimbalLockFromZ", {90, 0, 30}, {90, 330, 0}, true},
                      EulerCase{"GimbalLockBelow", {-90, 30, 20}, {270, 50, 0}, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct RotateCase {
  const char* name;
  Vec3 euler;
  Vec3 v;
  Vec3 rotated;
};

class RotateVector : public ::testing::TestWithParam<RotateCase> {};

TEST_P(RotateVector, AppliesTheRotationAndItsInverse) {
  const RotateCase& c = GetParam();
  const Quat q = Quat::from_euler(c.euler);
  expect_near(q * c.v, c.rotated);
  expect_near(q.inverse() * c.rotated, c.v);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RotateVector,
    ::testing::Values(RotateCase{"QuarterAboutY", {0, 90, 0}, {1, 0, 0}, {0, 0, -1}},
                      RotateCase{"QuarterAboutX", {90, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                      RotateCase{"QuarterAboutZ", {0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
                      RotateCase{"HalfAboutY", {0, 180, 0}, {1, 2, 3}, {-1, 2, -3}},
                      // z is applied first: +x goes to +y, which x then takes to +z...
                      RotateCase{"ZThenX", {90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
                      // ...and y leaves +y where it is (y first would have given -z).
                      RotateCase{"ZThenY", {0, 90, 90}, {1, 0, 0}, {0, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

class TransformAngles : public testing::Harness {};

TEST_F(TransformAngles, EulerAnglesReadBackAsSetAndRotationsAsCanonical) {
  Transform& t = world().create_object("o")->transform();
  t.set_local_euler_angles({0, 400, -10});
  EXPECT_EQ(t.local_euler_angles(), (Vec3{0, 400, -10}));
  expect_near(t.local_rotation() * Vec3{1, 0, 0}, Quat::from_euler({0, 40, 350}) * Vec3{1, 0, 0});

  t.set_local_rotation(Quat::from_euler({0, 400, -10}));
  expect_angles(t.local_euler_angles(), {0, 40, 350});
}

// Look rotations turn the forward axis onto the direction and keep world up on the up side.
struct LookCase {
  const char* name;
  Vec3 direction;
  Vec3 forward;  // normalized direction
  Vec3 up;       // where the local up axis lands
};

class LookRotation : public ::testing::TestWithParam<LookCase> {};

TEST_P(LookRotation, ForwardFollowsTheDirection) {
  const LookCase& c = GetParam();
  const Quat q = Quat::look_rotation(c.direction);
  expect_near(q * Vec3{0, 0, 1}, c.forward);
  expect_near(q * Vec3{0, 1, 0}, c.up);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LookRotation,
    ::testing::Values(LookCase{"AlongZ", {0, 0, 5}, {0, 0, 1}, {0, 1, 0}},
                      LookCase{"Backwards", {0, 0, -2}, {0, 0, -1}, {0, 1, 0}},
                      LookCase{"Right", {3, 0, 0}, {1, 0, 0}, {0, 1, 0}},
                      LookCase{"Diagonal", {1, 0, 1}, {0.70710678f, 0, 0.70710678f}, {0, 1, 0}},
                      // Straight up keeps the x axis, so up turns to -z.
                      LookCase{"StraightUp", {0, 4, 0}, {0, 1, 0}, {0, 0, -1}},
                      LookCase{"Zero", {0, 0, 0}, {0, 0, 1}, {0, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransformAngles, LookAtPointsTheForwardAxisAtTheTarget) {
  SceneObject* parent = world().create_object("parent");
  parent->transform().set_local_euler_angles({0, 90, 0});
  Transform& t = world().create_object("child", parent)->transform();
  t.set_position({1, 0, 0});
  t.look_at({1, 0, 10});
  expect_near(t.forward(), {0, 0, 1});
}

}  // namespace
}  // namespace engine
