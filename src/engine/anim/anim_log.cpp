#include "engine/anim/anim_log.h"

#include "engine/core/world.h"

namespace engine::anim {

namespace {

// A ring of kMaxEntries records written in place, so that a record reuses the strings of the one
// it replaces and allocates nothing once the ring has gone round; `count` records end at `next`.
// When the ring is full the oldest quarter goes at once.
struct LogRing {
  std::vector<AnimLogEntry> slots = std::vector<AnimLogEntry>(AnimLog::kMaxEntries);
  size_t next = 0;
  size_t count = 0;
  std::vector<AnimLogEntry> ordered;  // entries() in order, rebuilt when read
};

LogRing& log_ring() {
  static LogRing ring;
  return ring;
}

}  // namespace

void AnimLog::write(std::string_view object, std::string_view call, std::string_view animation,
                    std::string_view event) {
  LogRing& r = log_ring();
  if (r.count >= kMaxEntries) r.count -= kMaxEntries / 4;
  World* w = World::current();
  AnimLogEntry& e = r.slots[r.next];
  e.frame = w ? w->time().frame_count() : 0;
  e.object.assign(object);
  e.call.assign(call);
  e.animation.assign(animation);
  e.event.assign(event);
  r.next = (r.next + 1) % kMaxEntries;
  ++r.count;
}

const std::vector<AnimLogEntry>& AnimLog::entries() {
  LogRing& r = log_ring();
  r.ordered.clear();
  const size_t first = (r.next + kMaxEntries - r.count) % kMaxEntries;
  for (size_t i = 0; i < r.count; ++i) r.ordered.push_back(r.slots[(first + i) % kMaxEntries]);
  return r.ordered;
}

void AnimLog::clear() {
  LogRing& r = log_ring();
  r.count = 0;
  r.ordered.clear();
}

std::vector<std::string> AnimLog::calls() {
  std::vector<std::string> out;
  for (const AnimLogEntry& e : entries()) {
    std::string s = e.call + " " + e.animation;
    if (!e.event.empty()) s += " " + e.event;
    out.push_back(std::move(s));
  }
  return out;
}

}  // namespace engine::anim
