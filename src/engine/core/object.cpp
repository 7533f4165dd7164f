#include "engine/core/object.h"

#include <vector>

namespace engine {
namespace {

struct Entry {
  Object* target = nullptr;
  uint32_t generation = 0;
};

struct HandleTable {
  std::vector<Entry> entries{Entry{}};  // slot 0 is the empty handle
  std::vector<uint32_t> free_slots;
  uint32_t next_generation = 1;
};

HandleTable& table() {
  static HandleTable t;
  return t;
}

}  // namespace

Object::Object() {
  HandleTable& t = table();
  if (!t.free_slots.empty()) {
    slot_ = t.free_slots.back();
    t.free_slots.pop_back();
  } else {
    slot_ = static_cast<uint32_t>(t.entries.size());
    t.entries.emplace_back();
  }
  generation_ = t.next_generation++;
  t.entries[slot_] = Entry{this, generation_};
}

Object::~Object() { release_handle(); }

void Object::release_handle() {
  if (slot_ == 0) return;
  HandleTable& t = table();
  t.entries[slot_] = Entry{};
  t.free_slots.push_back(slot_);
  slot_ = 0;
}

Object* detail::resolve_handle(uint32_t slot, uint32_t generation) {
  const HandleTable& t = table();
  if (slot >= t.entries.size()) return nullptr;
  const Entry& e = t.entries[slot];
  return e.generation == generation ? e.target : nullptr;
}

}  // namespace engine
