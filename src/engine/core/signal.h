#pragma once
// Multicast events. A handler is an (object, member function) pair, whose identity is both, or a
// callable, whose identity is the Connection that add() returns.
//   - Handlers run in the order they were added; adding twice calls twice.
//   - remove() drops the last-added equal handler, one copy; removing an absent one does nothing,
//     so "remove, then add" leaves exactly one copy.
//   - raise() walks a snapshot taken when it starts: a handler added meanwhile runs from the next
//     raise, one removed meanwhile still runs in this one. Raises may nest.
//   - A member handler bound to a scene object or component is skipped (and later dropped) once
//     its target is destroyed; so is a callable added with add_for(owner, fn) once its owner is.
//     A ScopedConnection removes its handler when it goes out of scope.
//   - Arguments reach every handler by reference to the raiser's values, never copied per handler.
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

// Removes its handler from its signal when destroyed or reset; does nothing once the signal is
// gone. Movable, not copyable.
class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(std::weak_ptr<void> signal_alive, std::function<void()> remove)
      : alive_(std::move(signal_alive)), remove_(std::move(remove)) {}
  ScopedConnection(ScopedConnection&& o) noexcept = default;
  ScopedConnection& operator=(ScopedConnection&& o) noexcept {
    if (this != &o) {
      reset();
      alive_ = std::move(o.alive_);
      remove_ = std::move(o.remove_);
    }
    return *this;
  }
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ~ScopedConnection() { reset(); }

  void reset() {
    if (remove_ && !alive_.expired()) remove_();
    remove_ = nullptr;
    alive_.reset();
  }

 private:
  std::weak_ptr<void> alive_;
  std::function<void()> remove_;
};

template <class... Args>
class Signal {
 public:
  Signal() = default;
  // A copy has the same handlers; connections scoped on the copied signal stay with that one.
  Signal(const Signal& o) : entries_(o.entries_), next_connection_(o.next_connection_) {}
  Signal& operator=(const Signal& o) {
    entries_ = o.entries_;
    next_connection_ = o.next_connection_;
    return *this;
  }

  template <class C, class M>
  void add(C* target, M method) {
    static_assert(std::is_member_function_pointer_v<M>);
    Entry e = member_entry(target, method);
    e.fn = [target, method](const Args&... args) { (target->*method)(args...); };
    mutable_entries().push_back(std::move(e));
  }

  template <class F>
  Connection add(F&& fn) {
    Entry e;
    const uint64_t id = next_connection_++;
    e.connection = id;
    e.fn = Handler(std::forward<F>(fn));
    mutable_entries().push_back(std::move(e));
    return Connection{id};
  }

  // A callable that runs only while owner (a scene object or component) is present: a lambda
  // capturing a component stops with it.
  template <class F>
  Connection add_for(const Object* owner, F&& fn) {
    Entry e;
    const uint64_t id = next_connection_++;
    e.connection = id;
    e.watched = true;
    e.watch = Ref<Object>(owner);
    e.fn = Handler(std::forward<F>(fn));
    mutable_entries().push_back(std::move(e));
    return Connection{id};
  }

  // add(fn), removed again when the returned ScopedConnection goes.
  template <class F>
  [[nodiscard]] ScopedConnection add_scoped(F&& fn) {
    return scoped(add(std::forward<F>(fn)));
  }
  // Makes a connection of this signal scoped.
  [[nodiscard]] ScopedConnection scoped(Connection c) {
    if (!alive_) alive_ = std::make_shared<char>(0);
    return ScopedConnection(alive_, [this, c] { remove(c); });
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

  void raise(const Args&... args) const {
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
  using Handler = std::function<void(const Args&...)>;

  struct Entry {
    uint64_t connection = 0;  // 0 for member handlers
    const void* target = nullptr;
    unsigned char method[kMethodBytes] = {};
    size_t method_size = 0;
    bool watched = false;
    Ref<Object> watch;
    Handler fn;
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
  // Lives as long as this signal: scoped connections check it before removing.
  std::shared_ptr<void> alive_;
};

}  // namespace engine
