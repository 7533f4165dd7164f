#pragma once
// A map with hashed lookup that walks in insertion order, for tables and replies whose order is
// observable (registries, JSON objects).

#include <cstddef>
#include <initializer_list>
#include <unordered_map>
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
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &items_[it->second].second;
  }
  const V* find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &items_[it->second].second;
  }
  bool contains(const K& key) const { return index_.find(key) != index_.end(); }

  // Refuses a repeated key: false and nothing changes.
  bool try_add(K key, V value) {
    if (!index_.try_emplace(key, items_.size()).second) return false;
    items_.emplace_back(std::move(key), std::move(value));
    return true;
  }
  // Room for n entries without growing or rehashing.
  void reserve(size_t n) {
    items_.reserve(n);
    index_.reserve(n);
  }
  // Replaces the value of a present key in place, else appends.
  V& insert_or_assign(K key, V value) {
    if (V* v = find(key)) {
      *v = std::move(value);
      return *v;
    }
    index_.emplace(key, items_.size());
    items_.emplace_back(std::move(key), std::move(value));
    return items_.back().second;
  }
  bool erase(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    const size_t pos = it->second;
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(pos));
    index_.erase(it);
    for (auto& [k, i] : index_) {
      if (i > pos) --i;
    }
    return true;
  }
  void clear() {
    items_.clear();
    index_.clear();
  }

  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

  friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.items_ == b.items_; }

 private:
  std::vector<value_type> items_;
  std::unordered_map<K, size_t, Hash> index_;
};

}  // namespace engine
