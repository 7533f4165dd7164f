#pragma once
// The kinds of screen effect, the ignore bits by which one kind cuts another short, the request
// records of the camera and ambient kinds and the completion callbacks of a request.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

// Also the index of the kind's process in the manager's list.
enum class ScreenEffectType : int32_t {
  Move = 0,
  Zoom = 1,
  Shake = 2,
  DarkChange = 3,
  ColorChange = 4,
  SpeedChange = 5,
  BackgroundEffect = 6,
  LookAtTarget = 7,
  ObjectShake = 8,
  MotionBlur = 9,
  Blur = 10,
  Bloom = 11,
  Grayscale = 12,
  Fisheye = 13,
  Vortex = 14,
  SunShafts = 15,
  Antialiasing = 16,
  Fade = 17,
  End = 18,
};

// The bits a running kind raises; a kind whose bit is raised ends its transitions on the spot.
// Antialiasing and fade have none.
enum class ScreenEffectFlag : int32_t {
  None = 0,
  IgnoreCameraMove = 1,
  IgnoreCameraZoom = 2,
  IgnoreCameraShake = 4,
  IgnoreDarkChange = 8,
  IgnoreColorChange = 16,
  IgnoreSpeedChange = 32,
  IgnoreBackgroundEffect = 64,
  IgnoreLookAtTarget = 128,
  IgnoreMotionBlur = 256,
  IgnoreBlur = 512,
  IgnoreBloom = 1024,
  IgnoreGrayscale = 2048,
  IgnoreFisheye = 4096,
  IgnoreVortex = 8192,
  IgnoreSunShafts = 16384,
};

inline ScreenEffectFlag operator|(ScreenEffectFlag a, ScreenEffectFlag b) {
  return static_cast<ScreenEffectFlag>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

// A completion callback of a request. One made with Of(target, method) is the same callback as
// any other of that target and method, so a process holds it once however often it is passed;
// one made from a bare function is never the same as another.
struct ScreenEffectCallback {
  std::function<void()> action;
  const void* target = nullptr;
  std::array<unsigned char, 32> method{};

  ScreenEffectCallback() = default;
  ScreenEffectCallback(std::nullptr_t) {}
  ScreenEffectCallback(std::function<void()> fn) : action(std::move(fn)) {}

  template <class T>
  static ScreenEffectCallback Of(T* target, void (T::*method)()) {
    static_assert(sizeof(method) <= 32);
    ScreenEffectCallback c([target, method] { (target->*method)(); });
    c.target = target;
    std::memcpy(c.method.data(), &method, sizeof(method));
    return c;
  }
  explicit operator bool() const { return static_cast<bool>(action); }
  bool SameAs(const ScreenEffectCallback& o) const {
    return target != nullptr && target == o.target && method == o.method;
  }
};

struct ScreenEffectData_Move {
  engine::Vec3 goalPos;
  float transTimeExecute = 0;
  float transTimeUndo = 0;
  float fixedTime = 0;
};

struct ScreenEffectData_Zoom {
  float zoomSize = 0;
  float transTimeExecute = 0;
  float transTimeUndo = 0;
  float fixedTime = 0;
};

struct ScreenEffectData_Shake {
  float shakePower = 0;
  float transTimeExecute = 0;
  float transTimeUndo = 0;
};

struct ScreenEffectData_DarkChange {
  float ambientIntensity = 0;
  float transTimeExecute = 0;
  float transTimeUndo = 0;
  float fixedTime = 0;
};

struct ScreenEffectData_ColorChange {
  engine::Color ambientColor;
  float transTimeExecute = 0;
  float transTimeUndo = 0;
  float fixedTime = 0;
};

struct ScreenEffectData_SpeedChange {
  float timeScale = 0;
  float transTimeExecute = 0;
  float transTimeUndo = 0;
  float fixedTime = 0;
};

struct ScreenEffectData_BackgroundEffect {
  std::string effectName;
  std::vector<engine::Ref<engine::SceneObject>> bgGroup;
  float transTimeExecute = 0;
  float transTimeUndo = 0;
  float fixedTime = 0;
};

struct ScreenEffectData_LookAtTarget {
  engine::Vec3 cameraPos;
  // Not owned: a weak handle of the target's object.
  engine::Ref<engine::SceneObject> trTarget;
  float transTimeExecute = 0;
  float transTimeUndo = 0;
  float fixedTime = 0;
};
