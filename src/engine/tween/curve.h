#pragma once
// A keyframe curve: values at key times joined by cubic Hermite segments, each shaped by the out
// tangent of its first key and the in tangent of its second. Before the first key the curve holds
// the first value, after the last key the last one. The default curve is linear from (0, 0) to
// (1, 1), the shape the client's own tween components start with; a curve without keys is 0.

#include <vector>

namespace engine::tween {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float in_tangent = 0.0f;
  float out_tangent = 0.0f;
};

class Curve {
 public:
  // Linear from (0, 0) to (1, 1).
  Curve();
  // The keys, sorted by time (a stable sort: keys of equal time keep their order).
  explicit Curve(std::vector<Keyframe> keys);

  static Curve linear(float t0, float v0, float t1, float v1);
  static Curve constant(float value);

  float evaluate(float t) const;
  const std::vector<Keyframe>& keys() const { return keys_; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine::tween
