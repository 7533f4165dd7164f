#pragma once
// What the finders share: a row of a map as a plain pointer, a list of a grouping or an empty
// list, the keys of a map in their order.

#include <type_traits>
#include <vector>

#include "tables/registry/Index.h"

namespace TableManager::Lookup {

// The row under `key`; nullptr when absent.
template <class M, class K>
auto RowOf(const M& map, const K& key) -> decltype(map.find(key)->get()) {
  const auto* row = map.find(key);
  return row ? row->get() : nullptr;
}

// The list under `key`; an empty list when absent.
template <class Row, class M, class K>
const Rows<Row>& ListOrEmpty(const M& map, const K& key) {
  static const Rows<Row> kNone;
  const auto* rows = map.find(key);
  return rows ? *rows : kNone;
}

// The keys of a map, in insertion order.
template <class M>
auto KeysOf(const M& map) {
  std::vector<std::decay_t<decltype(map.begin()->first)>> keys;
  keys.reserve(map.size());
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

}  // namespace TableManager::Lookup
