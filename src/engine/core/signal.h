#pragma once
// Multicast events. A handler is an (object, member function) pair, whose identity is both, or a
// callable, whose identity is the Connection that add() returns.
//   - Handlers run in the order they were added; adding twice calls twice.
//   - remove() drops the last-added equal handler, one copy; removing an absent one does nothing,
//     so "remove, then add" leaves exactly one copy.
//   - raise() walks a snapshot taken when it starts: a handler added meanwhile runs from the next
//     raise, one removed meanwhile still runs in this one. Raises may nest.
//   - A member handler bound to a scene object or component is skipped (and later dropped) once
//     its target is destroyed.
//   - An exception from a handler stops the raise and propagates to the raiser.

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"

namespace engine {

struct Connection {
  uint64_t id = 0;
  friend bool operator==(Connection, Connection) = default;
};

template <class... Args>
class Signal {
 public:
  template <class C, class M>
  void add(C* target, M method) {
    static_assert(std::is_member_function_pointer_v<M>);
    Entry e = member_entry(target, method);
    e.fn = [target, method](Args... args) { (target->*method)(args...); };
    mutable_entries().push_back(std::move(e));
  }

  template <class F>
  Connection add(F&& fn) {
    Entry e;
    const uint64_t id = next_connection_++;
    e.connection = id;
    e.fn = std::function<void(Args...)>(std::forward<F>(fn));
    mutable_entries().push_back(std::move(e));
    return Connection{id};
  }

  template <class C, class M>
  void remove(C* target, M method) {
    Entry key = member_entry(target, method);
    remove_last([&](const Entry& e) {
      return e.connection == 0 && e.target == key.target && e.method_size == key.method_size &&
             std::memcmp(e.method, key.method, key.method_size) == 0;
    });
  }

  void remove(Connection c) {
    if (c.id == 0) return;
    remove_last([&](const Entry& e) { return e.connection == c.id; });
  }

  void raise(Args... args) const {
    std::shared_ptr<const std::vector<Entry>> snapshot = entries_;
    if (!snapshot) return;
    for (const Entry& e : *snapshot) {
      if (e.watched && !e.watch.present()) continue;
      e.fn(args...);
    }
  }

  void clear() { entries_.reset(); }

  // Handlers that would run (those of destroyed targets are not counted).
  int count() const {
    if (!entries_) return 0;
    int n = 0;
    for (const Entry& e : *entries_) n += (!e.watched || e.watch.present()) ? 1 : 0;
    return n;
  }
  bool empty() const { return count() == 0; }

 private:
  static constexpr size_t kMethodBytes = 2 * sizeof(void*);

  struct Entry {
    uint64_t connection = 0;  // 0 for member handlers
    const void* target = nullptr;
    unsigned char method[kMethodBytes] = {};
    size_t method_size = 0;
    bool watched = false;
    Ref<Object> watch;
    std::function<void(Args...)> fn;
  };

  template <class C, class M>
  static Entry member_entry(C* target, M method) {
    static_assert(sizeof(M) <= kMethodBytes, "member function pointer too large");
    Entry e;
    e.target = static_cast<const void*>(target);
    std::memcpy(e.method, &method, sizeof(M));
    e.method_size = sizeof(M);
    if constexpr (std::is_base_of_v<Object, C>) {
      e.watched = true;
      e.watch = Ref<Object>(static_cast<const Object*>(target));
    }
    return e;
  }

  // Copy on write: a raise in progress keeps its snapshot.
  std::vector<Entry>& mutable_entries() {
    if (!entries_) {
      entries_ = std::make_shared<std::vector<Entry>>();
    } else if (entries_.use_count() > 1) {
      entries_ = std::make_shared<std::vector<Entry>>(*entries_);
    }
    auto& v = *std::const_pointer_cast<std::vector<Entry>>(entries_);
    std::erase_if(v, [](const Entry& e) { return e.watched && !e.watch.present(); });
    return v;
  }

  template <class Pred>
  void remove_last(Pred pred) {
    if (!entries_) return;
    auto& v = mutable_entries();
    for (size_t i = v.size(); i-- > 0;) {
      if (pred(v[i])) {
        v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }

  std::shared_ptr<const std::vector<Entry>> entries_;
  uint64_t next_connection_ = 1;
};

}  // namespace engine
