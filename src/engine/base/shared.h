#pragma once
// Shared, nullable handles for records whose identity the game relies on. nullptr means absent,
// which is not the same as an empty list.

#include <memory>
#include <vector>

template <class T>
using Shared = std::shared_ptr<T>;

template <class T>
using SharedList = std::shared_ptr<std::vector<T>>;

template <class T>
SharedList<T> MakeSharedList(std::initializer_list<T> items = {}) {
  return std::make_shared<std::vector<T>>(items);
}
