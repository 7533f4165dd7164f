#pragma once
// A handle to a pooled battle object (a unit, a particle, a projectile: an ObjectBase) for one
// use of it. A pooled object is given back and handed out again rather than destroyed, so a weak
// handle alone would follow it into its next use, as another unit or effect. PoolRef keeps the
// object's weak handle and the use it was taken in (ObjectBase::PoolUse): it reads "missing" once
// the object is destroyed or has begun another use. Read inline: the units' remembered targets
// are read in every step.

#include <cstddef>
#include <cstdint>

#include "engine/core/object.h"

template <class T>
class PoolRef {
 public:
  PoolRef() = default;
  PoolRef(std::nullptr_t) {}  // NOLINT: implicit, like a null pointer
  PoolRef(T* target)          // NOLINT: implicit, a handle is made from the object it names
      : ref_(target), use_(target != nullptr ? target->PoolUse() : 0) {}

  // The object, or nullptr once it is destroyed or in another use (or for an empty handle).
  T* get() const {
    T* target = ref_.get();
    return target != nullptr && target->PoolUse() == use_ ? target : nullptr;
  }
  bool present() const { return get() != nullptr; }
  explicit operator bool() const { return present(); }
  T* operator->() const { return get(); }
  void reset() { *this = PoolRef(); }

  // Whether the handle reads as the pointer now (a handle that reads missing equals nullptr).
  friend bool operator==(const PoolRef& a, const T* b) { return a.get() == b; }

 private:
  engine::Ref<T> ref_;
  uint32_t use_ = 0;
};
