#pragma once
// Weak handles to scene objects and components. Every SceneObject and Component takes a slot in
// one handle table; a Ref<T> holds the slot and a generation that is never reused, so a Ref reads
// "missing" once its target is destroyed, also across worlds.

#include <cstdint>
#include <type_traits>

namespace engine {

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint32_t handle_slot() const { return slot_; }
  uint32_t handle_generation() const { return generation_; }

 protected:
  Object();
  virtual ~Object();

 private:
  friend class World;
  // Makes every handle to this object read "missing" now; the memory is freed later.
  void release_handle();

  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

namespace detail {
struct HandleEntry {
  Object* target = nullptr;
  uint32_t generation = 0;
};
// The handle table's entries as they stand, kept current by the table (object.cpp) whenever it
// grows: handles resolve inline, since the battle step resolves thousands of them.
extern const HandleEntry* g_handle_entries;
extern uint32_t g_handle_count;

inline Object* resolve_handle(uint32_t slot, uint32_t generation) {
  if (slot >= g_handle_count) return nullptr;
  const HandleEntry& e = g_handle_entries[slot];
  return e.generation == generation ? e.target : nullptr;
}
}  // namespace detail

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: implicit, like a null pointer
  Ref(const T* target) {  // NOLINT: implicit, a handle is made from the object it names
    if (target) {
      slot_ = target->handle_slot();
      generation_ = target->handle_generation();
    }
  }
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT: upcast

  // The target, or nullptr once it is destroyed (or for an empty handle).
  T* get() const {
    static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs a SceneObject or Component type");
    if (slot_ == 0) return nullptr;
    return static_cast<T*>(detail::resolve_handle(slot_, generation_));
  }
  bool present() const { return get() != nullptr; }
  explicit operator bool() const { return present(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  void reset() { slot_ = generation_ = 0; }

  // Identity: the same target (two handles to destroyed targets stay distinct).
  friend bool operator==(const Ref& a, const Ref& b) {
    return a.slot_ == b.slot_ && a.generation_ == b.generation_;
  }

 private:
  template <class U>
  friend class Ref;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
