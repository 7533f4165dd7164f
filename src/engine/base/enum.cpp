/*
 * Indexes an enumeration's members by name and by value order; it keeps views, so the names'
 * characters must outlive it.
 */
#include "engine/base/enum.h"

#include <algorithm>

namespace engine::detail {

EnumIndex::EnumIndex(const std::vector<std::string_view>& names,
                     const std::vector<uint64_t>& keys) {
  by_name_.reserve(names.size());
  // emplace leaves an existing key alone, so a repeated name finds its first member.
  for (size_t i = 0; i < names.size(); ++i) by_name_.emplace(names[i], i);
  value_order_.resize(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) value_order_[i] = i;
  std::stable_sort(value_order_.begin(), value_order_.end(),
                   [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
}

std::ptrdiff_t EnumIndex::find(std::string_view name) const {
  const auto it = by_name_.find(name);
  return it == by_name_.end() ? -1 : static_cast<std::ptrdiff_t>(it->second);
}

}  // namespace engine::detail
