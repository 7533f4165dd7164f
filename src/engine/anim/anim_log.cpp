#include "engine/anim/anim_log.h"

#include <cstring>

#include "engine/core/world.h"

namespace engine::anim {

namespace {

// A ring of kMaxEntries records written in place: a record copies its four texts into its slot's
// own buffer (a string of the slot when they do not fit), so that recording allocates nothing
// once the ring has gone round and costs a few short copies; `count` records end at `next`.
// When the ring is full the oldest quarter goes at once.
struct LogSlot {
  static constexpr size_t kInline = 64;
  int64_t frame = 0;
  uint32_t length[4] = {};
  bool spilled = false;
  char text[kInline];
  std::string spill;  // the texts of a record longer than kInline

  const char* begin() const { return spilled ? spill.data() : text; }
};

struct LogRing {
  std::vector<LogSlot> slots = std::vector<LogSlot>(AnimLog::kMaxEntries);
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
  LogSlot& e = r.slots[r.next];
  e.frame = w ? w->time().frame_count() : 0;
  const std::string_view parts[4] = {object, call, animation, event};
  const size_t total = object.size() + call.size() + animation.size() + event.size();
  e.spilled = total > LogSlot::kInline;
  if (e.spilled) e.spill.resize(total);
  char* out = e.spilled ? e.spill.data() : e.text;
  for (size_t i = 0; i < 4; ++i) {
    e.length[i] = static_cast<uint32_t>(parts[i].size());
    if (!parts[i].empty()) std::memcpy(out, parts[i].data(), parts[i].size());
    out += parts[i].size();
  }
  r.next = (r.next + 1) % kMaxEntries;
  ++r.count;
}

const std::vector<AnimLogEntry>& AnimLog::entries() {
  LogRing& r = log_ring();
  r.ordered.clear();
  const size_t first = (r.next + kMaxEntries - r.count) % kMaxEntries;
  for (size_t i = 0; i < r.count; ++i) {
    const LogSlot& s = r.slots[(first + i) % kMaxEntries];
    AnimLogEntry& e = r.ordered.emplace_back();
    e.frame = s.frame;
    const char* in = s.begin();
    std::string* fields[4] = {&e.object, &e.call, &e.animation, &e.event};
    for (size_t f = 0; f < 4; ++f) {
      fields[f]->assign(in, s.length[f]);
      in += s.length[f];
    }
  }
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
