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
//   - A signal belongs to the frame thread: its handlers' block counts its holders with a plain
//     integer, so that a raise takes its snapshot with two instructions.

#include <algorithm>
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
  Signal(const Signal& o)
      : block_(hold(o.block_)), size_(o.size_), next_connection_(o.next_connection_) {}
  Signal& operator=(const Signal& o) {
    Block* b = hold(o.block_);
    release(block_);
    block_ = b;
    size_ = o.size_;
    next_connection_ = o.next_connection_;
    return *this;
  }
  ~Signal() {
    forget_kept();
    release(block_);
  }

  template <class C, class M>
  void add(C* target, M method) {
    static_assert(std::is_member_function_pointer_v<M>);
    Entry e = member_entry(target, method);
    e.call = &call_member<C, M>;
    push(std::move(e));
  }

  // A member handler whose method is fixed at compile time: a raise calls the method directly
  // instead of through the stored pointer. It is the same handler as add(target, Method) for
  // remove().
  template <auto Method, class C>
  void add(C* target) {
    static_assert(std::is_member_function_pointer_v<decltype(Method)>);
    Entry e = member_entry(target, Method);
    e.call = &call_fixed<C, Method>;
    push(std::move(e));
  }

  template <class F>
  Connection add(F&& fn) {
    Entry e = callable_entry(std::forward<F>(fn));
    const uint64_t id = e.connection;
    push(std::move(e));
    return Connection{id};
  }

  // A callable that runs only while owner (a scene object or component) is present: a lambda
  // capturing a component stops with it.
  template <class F>
  Connection add_for(const Object* owner, F&& fn) {
    Entry e = callable_entry(std::forward<F>(fn));
    e.watched = true;
    e.watch = Ref<Object>(owner);
    const uint64_t id = e.connection;
    push(std::move(e));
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
    remove_last([&](const Entry& e) { return same_member(e, key); });
  }
  // Whether the last handler listed is (target, method) and its target still lives: "remove,
  // then add" of it would leave the handlers as they are.
  template <class C, class M>
  bool ends_with(C* target, M method) const {
    if (size_ == 0) return false;
    const Entry& last = block_->entries[size_ - 1];
    return !dead(last) && same_member(last, member_entry(target, method));
  }
  // remove(target, method), then add(target, method): the handler listed once, and last. When it
  // is listed last already, that changes nothing, and the handlers are left as they are (no copy).
  template <class C, class M>
  void add_last(C* target, M method) {
    if (ends_with(target, method)) return;
    remove(target, method);
    add(target, method);
  }

  void remove(Connection c) {
    if (c.id == 0) return;
    remove_last([&](const Entry& e) { return e.connection == c.id; });
  }

  // Inline up to the test for no handlers: most raises of the battle step find none.
  void raise(const Args&... args) const {
    if (size_ != 0) raise_entries(args...);
  }

  // Whether any handler is listed, those of destroyed targets included: raise()'s own test, for
  // a caller that raises out of line.
  bool listed() const { return size_ != 0; }
  // Whether the callable of that connection is the one handler listed.
  bool holds_only(Connection c) const {
    return c.id != 0 && size_ == 1 && block_->entries[0].connection == c.id;
  }

  // Keeps the room of handlers no raise or copy shares, for the next ones.
  void clear() {
    forget_kept();
    if (block_ != nullptr && block_->holders == 1) {
      Entry* begin = block_->entries.get();
      for (Entry* e = begin; e != begin + size_; ++e) *e = Entry{};
      size_ = 0;
      return;
    }
    release(block_);
    block_ = nullptr;
    size_ = 0;
  }

  // Handlers that would run (those of destroyed targets are not counted).
  int count() const {
    int n = 0;
    for (size_t i = 0; i < size_; ++i) {
      const Entry& e = block_->entries[i];
      n += (!e.watched || e.watch.present()) ? 1 : 0;
    }
    return n;
  }
  bool empty() const { return count() == 0; }

 private:
  void raise_entries(const Args&... args) const {
    // The snapshot: a change during the raise copies the entries first, and the signal itself
    // may go while its handlers run.
    struct Hold {
      Block* block;
      ~Hold() { release(block); }
    } const snapshot{hold(block_)};
    for (const Entry *e = snapshot.block->entries.get(), *end = e + size_; e != end; ++e) {
      if (e->watched && !e->watch.present()) continue;
      e->call(*e, args...);
    }
  }

  static constexpr size_t kMethodBytes = 2 * sizeof(void*);

  // One handler. A raise reads the first five fields: the call, what it calls and whether it
  // still may run. A member handler is called through a function made for its class and method
  // type, with no callable object in between; a callable is kept in its own box.
  struct Entry {
    void (*call)(const Entry&, const Args&...) = nullptr;
    const void* target = nullptr;  // the member handler's object, or the callable
    unsigned char method[kMethodBytes] = {};
    Ref<Object> watch;
    bool watched = false;
    unsigned char method_size = 0;
    uint64_t connection = 0;  // 0 for member handlers
    std::shared_ptr<void> callable;
  };

  template <class C, class M>
  static void call_member(const Entry& e, const Args&... args) {
    M method;
    std::memcpy(&method, e.method, sizeof(M));
    (static_cast<C*>(const_cast<void*>(e.target))->*method)(args...);
  }

  template <class C, auto Method>
  static void call_fixed(const Entry& e, const Args&... args) {
    (static_cast<C*>(const_cast<void*>(e.target))->*Method)(args...);
  }

  template <class F>
  static void call_callable(const Entry& e, const Args&... args) {
    std::invoke(*static_cast<F*>(const_cast<void*>(e.target)), args...);
  }

  template <class C, class M>
  static Entry member_entry(C* target, M method) {
    static_assert(sizeof(M) <= kMethodBytes, "member function pointer too large");
    Entry e;
    e.target = static_cast<const void*>(target);
    std::memcpy(e.method, &method, sizeof(M));
    e.method_size = static_cast<unsigned char>(sizeof(M));
    if constexpr (std::is_base_of_v<Object, C>) {
      e.watched = true;
      e.watch = Ref<Object>(static_cast<const Object*>(target));
    }
    return e;
  }

  template <class F>
  Entry callable_entry(F&& fn) {
    using Fn = std::decay_t<F>;
    static_assert(std::is_invocable_v<Fn&, const Args&...>);
    auto box = std::make_shared<Fn>(std::forward<F>(fn));
    Entry e;
    e.call = &call_callable<Fn>;
    e.target = box.get();
    e.callable = std::move(box);
    e.connection = next_connection_++;
    return e;
  }

  static bool dead(const Entry& e) { return e.watched && !e.watch.present(); }
  static bool same_member(const Entry& e, const Entry& key) {
    return e.connection == 0 && e.target == key.target && e.method_size == key.method_size &&
           std::memcmp(e.method, key.method, key.method_size) == 0;
  }

  // The handlers' entries with the count of their holders: the signal, its copies sharing them
  // and the raises walking them.
  struct Block {
    size_t holders = 1;
    size_t capacity = 0;
    // The signal that changed away from these entries while others still held them: their last
    // holder empties the block and leaves it to that signal for its next copy on write.
    Signal* returns_to = nullptr;
    std::unique_ptr<Entry[]> entries;
  };
  // The room of the signal's block: what it holds without a new one.
  size_t capacity() const { return block_ != nullptr ? block_->capacity : 0; }
  static Block* hold(Block* b) {
    if (b != nullptr) ++b->holders;
    return b;
  }
  static void release(Block* b) {
    if (b != nullptr && --b->holders == 0) free_block(b);
  }
  // Out of line: a raise that inlined the entries' destruction would save registers for it on
  // every raise, while the last holder is almost never a raise.
  [[gnu::noinline]] static void free_block(Block* b) {
    if (b->returns_to != nullptr) {
      // The handlers go now, as with the block itself. Their destruction may destroy the signal
      // or make it change again, which both make it forget this block.
      for (size_t i = 0; i < b->capacity; ++i) b->entries[i] = Entry{};
      if (b->returns_to != nullptr) {
        b->returns_to = nullptr;  // now the signal's spare
        return;
      }
    }
    delete b;
  }

  // The block kept by the signal: the entries it changed away from while a raise or a copy held
  // them (kept_->returns_to == this), or, once their last holder let go, an empty spare. A
  // handler that removes or adds one during a raise (which holds the entries) thus copies them
  // into the spare rather than a new block from the second time on.
  Block* take_spare(size_t room) {
    if (kept_ != nullptr && kept_->returns_to == nullptr && kept_->capacity >= room) {
      Block* b = kept_;
      kept_ = nullptr;
      b->holders = 1;
      return b;
    }
    auto fresh = std::make_unique<Block>();
    fresh->entries = std::make_unique<Entry[]>(room);
    fresh->capacity = room;
    return fresh.release();
  }
  void keep_retired(Block* b) {
    forget_kept();
    b->returns_to = this;
    kept_ = b;
  }
  void forget_kept() {
    if (kept_ == nullptr) return;
    if (kept_->returns_to == this)
      kept_->returns_to = nullptr;  // freed by its last holder
    else
      delete kept_;
    kept_ = nullptr;
  }

  // Copy on write: a raise in progress keeps its snapshot, so entries shared with one are copied
  // before a change (as are entries shared with a copied signal). Drops the entries of destroyed
  // targets and leaves room for at least `room` entries.
  void own_entries(size_t room) {
    const bool unique = block_ != nullptr && block_->holders == 1;
    const size_t held = capacity();
    if (unique && room <= held) {
      Entry* begin = block_->entries.get();
      Entry* kept = std::remove_if(begin, begin + size_, dead);
      for (Entry* e = kept; e != begin + size_; ++e) *e = Entry{};
      size_ = static_cast<size_t>(kept - begin);
      return;
    }
    const size_t least = std::max<size_t>({room, held, 4});
    const size_t grown = room > held ? std::max(least, held * 2) : least;
    Block* fresh = take_spare(grown);
    size_t n = 0;
    for (size_t i = 0; i < size_; ++i) {
      Entry& e = block_->entries[i];
      if (dead(e)) continue;
      fresh->entries[n++] = unique ? std::move(e) : e;
    }
    // A block another signal (or this one) already keeps stays with it: a copy sharing it may
    // change away from it too.
    if (block_ != nullptr && !unique && block_->returns_to == nullptr) keep_retired(block_);
    release(block_);
    block_ = fresh;
    size_ = n;
  }

  void push(Entry&& e) {
    own_entries(size_ + 1);
    block_->entries[size_++] = std::move(e);
  }

  template <class Pred>
  void remove_last(Pred pred) {
    if (block_ == nullptr) return;
    // Nothing to copy for a handler that is not listed.
    if (std::none_of(block_->entries.get(), block_->entries.get() + size_, pred)) return;
    own_entries(size_);
    for (size_t i = size_; i-- > 0;) {
      if (pred(block_->entries[i])) {
        Entry* begin = block_->entries.get();
        std::move(begin + i + 1, begin + size_, begin + i);
        begin[--size_] = Entry{};
        return;
      }
    }
  }

  // The handlers are block_->entries[0, size_), in a block of block_->capacity entries.
  Block* block_ = nullptr;
  Block* kept_ = nullptr;
  size_t size_ = 0;
  uint64_t next_connection_ = 1;
  // Lives as long as this signal: scoped connections check it before removing.
  std::shared_ptr<void> alive_;
};

}  // namespace engine
