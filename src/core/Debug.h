#pragma once
// The game's logging facade: every message goes to the engine's log (engine/base/log.h) and is
// then kept, with the device's local time, in the record list of its severity, which the debug
// overlay and the developer console read. Each list keeps its newest kMaxRecords records (the
// oldest dropped), as the engine's own log keeps its recent lines. The forms with a context object
// write the engine's log only and record nothing.
//
// A login token or a guest id is an engine::Secret, which has no text form: the overloads taking
// one are deleted, so such a value can never reach a record or a log line through here.

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/datetime.h"
#include "engine/base/secret.h"
#include "engine/core/math.h"

class Debug {
 public:
  enum class DebugType {
    None = 0,
    Normal = 1,
    Warning = 2,
    Error = 3,
    Frame = 4,
    Memory = 5,
    End = 6
  };

  struct DebugInfo {
    engine::DateTime time;  // the device's local date and time when recorded
    std::string text;
  };
  using DebugInfoList = std::deque<DebugInfo>;

  static constexpr size_t kMaxRecords = 512;

  // The mode of the overlay (None at start) and how many records it shows (10 at start).
  static inline DebugType CurrentDebugType = DebugType::None;
  static inline int DebugModeMaxTextLine = 10;

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  // With a context object (its name is written before the message): the engine's log only, and
  // the plain form only in a development build.
  static void Log(std::string_view message, std::string_view context);
  static void LogWarning(std::string_view message, std::string_view context);
  static void LogError(std::string_view message, std::string_view context);

  static void Log(const engine::Secret&) = delete;
  static void LogWarning(const engine::Secret&) = delete;
  static void LogError(const engine::Secret&) = delete;
  static void Log(const engine::Secret&, std::string_view) = delete;
  static void LogWarning(const engine::Secret&, std::string_view) = delete;
  static void LogError(const engine::Secret&, std::string_view) = delete;

  // True in a development build (one compiled without NDEBUG, or with ZK_DEVELOPMENT_BUILD).
  static bool IsEnable();

  // The engine's debug line, and the editor's pause (both recorded headless,
  // engine/ui/immediate_gui.h).
  static void DrawLine(engine::Vec3 start, engine::Vec3 end, engine::Color color,
                       float duration = 0.0f, bool depthTest = true);
  static void Break();

  // The record list of the overlay's mode; none for Frame, Memory, None and End.
  static const DebugInfoList* GetCurrentDebugInfoList();
  // The record list of a severity (Normal, Warning, Error); none for the other modes.
  static const DebugInfoList* GetDebugInfoList(DebugType type);
  // Empties the record list of that type, when it has one.
  static void CleanDebugList(DebugType type);
  // Empties every list and puts the mode and line count back to their start (tests).
  static void ResetForTests();

 private:
  static DebugInfoList* MutableList(DebugType type);
  static void Record(DebugType type, std::string_view message);
  static std::map<int, DebugInfoList>& Lists();
};
