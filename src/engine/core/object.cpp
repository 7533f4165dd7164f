#include "engine/core/object.h"

#include <vector>

namespace engine {

const detail::HandleEntry* detail::g_handle_entries = nullptr;
uint32_t detail::g_handle_count = 0;

namespace {

using Entry = detail::HandleEntry;

struct HandleTable {
  std::vector<Entry> entries{Entry{}};  // slot 0 is the empty handle
  std::vector<uint32_t> free_slots;
  uint32_t next_generation = 1;
};

// Never destroyed: objects released during the program's exit, and handles read then, still find
// it (and the inline readers' copy of its entries stays valid).
HandleTable& table() {
  static HandleTable& t = *new HandleTable;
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
    detail::g_handle_entries = t.entries.data();
    detail::g_handle_count = static_cast<uint32_t>(t.entries.size());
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

}  // namespace engine
