#pragma once
// A map with hashed lookup that walks in insertion order, for tables and replies whose order is
// observable (registries, JSON objects). The entries live in one vector in insertion order; the
// index beside them is one flat array of slots (open addressing, linear probing, at most half
// full), each the entry's position and a part of its key's hash, so that building an index of
// thousands of rows allocates twice instead of once per entry, and a lookup compares keys only
// where the hashes agree.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  // Entries in the given order; a repeated key keeps its first value.
  OrderedMap(std::initializer_list<value_type> items) {
    for (const auto& [k, v] : items) try_add(k, v);
  }

  // nullptr when absent; never inserts.
  V* find(const K& key) {
    const size_t at = Locate(key, HashOf(key));
    return at == kNone ? nullptr : &items_[at].second;
  }
  const V* find(const K& key) const {
    const size_t at = Locate(key, HashOf(key));
    return at == kNone ? nullptr : &items_[at].second;
  }
  bool contains(const K& key) const { return Locate(key, HashOf(key)) != kNone; }

  // Refuses a repeated key: false and nothing changes.
  bool try_add(K key, V value) { return add(key, value); }
  // As try_add, moving from key and value only when the entry is added: a refused key stays
  // readable for the caller's message.
  bool add(K& key, V& value) {
    Grow(items_.size() + 1);
    const uint64_t h = HashOf(key);
    Slot* slot = Probe(key, h);
    if (slot->position) return false;
    *slot = {static_cast<uint32_t>(items_.size() + 1), static_cast<uint32_t>(h)};
    items_.emplace_back(std::move(key), std::move(value));
    return true;
  }
  // Room for n entries without growing the entries or the index.
  void reserve(size_t n) {
    items_.reserve(n);
    Grow(n);
  }
  // Replaces the value of a present key in place, else appends.
  V& insert_or_assign(K key, V value) {
    if (V* v = find(key)) {
      *v = std::move(value);
      return *v;
    }
    add(key, value);
    return items_.back().second;
  }
  bool erase(const K& key) {
    const size_t at = Locate(key, HashOf(key));
    if (at == kNone) return false;
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
    Rebuild(slots_.size());
    return true;
  }
  void clear() {
    items_.clear();
    slots_.clear();
  }

  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

  friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.items_ == b.items_; }

 private:
  // An entry's place in the index: its position in items_ plus one (0: an empty slot) and the
  // low half of its mixed hash.
  struct Slot {
    uint32_t position = 0;
    uint32_t hash = 0;
  };
  static constexpr size_t kNone = SIZE_MAX;

  // The key's hash, mixed so that keys in steps (ids 1000, 2000, ...) spread over the slots.
  static uint64_t HashOf(const K& key) {
    const uint64_t h = static_cast<uint64_t>(Hash{}(key)) * 0x9E3779B97F4A7C15ULL;
    return h ^ (h >> 29);
  }
  size_t Start(uint64_t h) const { return static_cast<size_t>(h >> 32) & (slots_.size() - 1); }

  // The slot holding key, or the empty slot where it would go; the index is never full.
  Slot* Probe(const K& key, uint64_t h) {
    const size_t mask = slots_.size() - 1;
    for (size_t i = Start(h);; i = (i + 1) & mask) {
      Slot& s = slots_[i];
      if (!s.position) return &s;
      if (s.hash == static_cast<uint32_t>(h) && items_[s.position - 1].first == key) return &s;
    }
  }
  size_t Locate(const K& key, uint64_t h) const {
    if (slots_.empty()) return kNone;
    const Slot* s = const_cast<OrderedMap*>(this)->Probe(key, h);
    return s->position ? s->position - 1 : kNone;
  }

  // Makes the index at least twice as large as n entries.
  void Grow(size_t n) {
    if (n * 2 <= slots_.size()) return;
    size_t capacity = std::max<size_t>(16, slots_.size());
    while (capacity < n * 2) capacity *= 2;
    Rebuild(capacity);
  }
  void Rebuild(size_t capacity) {
    slots_.assign(capacity, Slot{});
    if (capacity == 0) return;
    const size_t mask = capacity - 1;
    for (size_t k = 0; k < items_.size(); ++k) {
      const uint64_t h = HashOf(items_[k].first);
      size_t i = Start(h);
      while (slots_[i].position) i = (i + 1) & mask;
      slots_[i] = {static_cast<uint32_t>(k + 1), static_cast<uint32_t>(h)};
    }
  }

  std::vector<value_type> items_;
  std::vector<Slot> slots_;
};

}  // namespace engine
