#include "engine/anim/anim_log.h"

#include "engine/core/world.h"

namespace engine::anim {

namespace {

std::vector<AnimLogEntry>& log_entries() {
  static std::vector<AnimLogEntry> entries;
  return entries;
}

}  // namespace

void AnimLog::record(std::string_view object, std::string_view call, std::string_view animation,
                     std::string_view event) {
  std::vector<AnimLogEntry>& e = log_entries();
  if (e.size() >= kMaxEntries) e.erase(e.begin(), e.begin() + kMaxEntries / 4);
  World* w = World::current();
  e.push_back({w ? w->time().frame_count() : 0, std::string(object), std::string(call),
               std::string(animation), std::string(event)});
}

const std::vector<AnimLogEntry>& AnimLog::entries() { return log_entries(); }

void AnimLog::clear() { log_entries().clear(); }

std::vector<std::string> AnimLog::calls() {
  std::vector<std::string> out;
  for (const AnimLogEntry& e : log_entries()) {
    std::string s = e.call + " " + e.animation;
    if (!e.event.empty()) s += " " + e.event;
    out.push_back(std::move(s));
  }
  return out;
}

}  // namespace engine::anim
