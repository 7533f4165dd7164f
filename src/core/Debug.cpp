/*
 * Sends each message to the engine's log, and the forms without a context also keep a timestamped
 * copy in memory. The copies live in one map with a list for Normal, Warning and Error. Recording,
 * reading, cleaning and resetting all go through that map. A type without a key there has no list:
 * reading it gives nullptr, and recording or cleaning it does nothing.
 */
#include "core/Debug.h"

#include <string>

#include "engine/base/device_clock.h"
#include "engine/base/log.h"
#include "engine/ui/immediate_gui.h"

namespace {

std::string WithContext(std::string_view message, std::string_view context) {
  std::string line;
  // The 2 is for the separator: context "Shop" and message "no price" need 4 + 8 + 2 = 14
  // characters.
  line.reserve(context.size() + message.size() + 2);
  line.append(context).append(": ").append(message);
  return line;
}

}  // namespace

std::map<int, Debug::DebugInfoList>& Debug::Lists() {
  // Built on the first call, so a message logged while other globals are still being constructed
  // finds its list.
  static std::map<int, DebugInfoList> lists{{static_cast<int>(DebugType::Normal), {}},
                                            {static_cast<int>(DebugType::Warning), {}},
                                            {static_cast<int>(DebugType::Error), {}}};
  return lists;
}

Debug::DebugInfoList* Debug::MutableList(DebugType type) {
  auto& lists = Lists();
  auto it = lists.find(static_cast<int>(type));
  return it == lists.end() ? nullptr : &it->second;
}

void Debug::Record(DebugType type, std::string_view message) {
  DebugInfoList* list = MutableList(type);
  if (!list) return;
  // The new record goes in before the trim: a full list grows to 513, then loses its oldest and is
  // back at 512.
  list->push_back(DebugInfo{engine::DeviceClock::local_now(), std::string(message)});
  while (list->size() > kMaxRecords) list->pop_front();
}

void Debug::Log(std::string_view message) {
  engine::log::info(message);
  Record(DebugType::Normal, message);
}

void Debug::LogWarning(std::string_view message) {
  engine::log::warning(message);
  Record(DebugType::Warning, message);
}

void Debug::LogError(std::string_view message) {
  engine::log::error(message);
  Record(DebugType::Error, message);
}

void Debug::Log(std::string_view message, std::string_view context) {
  if (IsEnable()) engine::log::info(WithContext(message, context));
}

void Debug::LogWarning(std::string_view message, std::string_view context) {
  engine::log::warning(WithContext(message, context));
}

void Debug::LogError(std::string_view message, std::string_view context) {
  engine::log::error(WithContext(message, context));
}

bool Debug::IsEnable() {
#if defined(ZK_DEVELOPMENT_BUILD) || !defined(NDEBUG)
  return true;
#else
  return false;
#endif
}

void Debug::DrawLine(engine::Vec3 start, engine::Vec3 end, engine::Color color, float duration,
                     bool depthTest) {
  engine::DebugDraw::line(start, end, color, duration, depthTest);
}

void Debug::Break() { engine::DebugDraw::pause_editor(); }

const Debug::DebugInfoList* Debug::GetCurrentDebugInfoList() {
  return GetDebugInfoList(CurrentDebugType);
}

// Hands out the live list, not a copy: a later record of the same type invalidates iterators into
// it.
const Debug::DebugInfoList* Debug::GetDebugInfoList(DebugType type) { return MutableList(type); }

void Debug::CleanDebugList(DebugType type) {
  if (DebugInfoList* list = MutableList(type)) list->clear();
}

void Debug::ResetForTests() {
  // Empties the lists but leaves their keys. The keys are inserted only when the map is built, so
  // clearing the map itself would make later records vanish.
  for (auto& [key, list] : Lists()) list.clear();
  CurrentDebugType = DebugType::None;
  DebugModeMaxTextLine = 10;
}
