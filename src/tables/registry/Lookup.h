#pragma once
// What the finders share: the keys of a map in their order.

#include <type_traits>
#include <vector>

#include "tables/registry/Index.h"

namespace TableManager::Lookup {

// The keys of a map, in insertion order.
template <class M>
auto KeysOf(const M& map) {
  std::vector<std::decay_t<decltype(map.begin()->first)>> keys;
  keys.reserve(map.size());
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

}  // namespace TableManager::Lookup
