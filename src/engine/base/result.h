#pragma once
// Recoverable failures as values: an engine::Error carries a code and the exact message that
// callers show or log; engine::Result<T> holds either a value or an Error.

#include <cassert>
#include <new>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

struct Error {
  int code = -1;
  std::string message;

  Error() = default;
  explicit Error(std::string msg) : message(std::move(msg)) {}
  Error(int c, std::string msg) : code(c), message(std::move(msg)) {}
};

// The value or the error is kept in a union beside a flag rather than in a std::variant: Result
// is instantiated for a great many types, and the variant's machinery cost every one of them
// much compile time for nothing the two cases need. Copies and moves keep the case of the source.
template <class T>
class [[nodiscard]] Result {
 public:
  // NOLINTNEXTLINE: implicit by design
  Result(T value) : ok_(true) { ::new (static_cast<void*>(&value_)) T(std::move(value)); }
  // NOLINTNEXTLINE
  Result(Error error) : ok_(false) { ::new (static_cast<void*>(&error_)) Error(std::move(error)); }

  Result(const Result& other) : ok_(other.ok_) {
    if (ok_)
      ::new (static_cast<void*>(&value_)) T(other.value_);
    else
      ::new (static_cast<void*>(&error_)) Error(other.error_);
  }
  Result(Result&& other) noexcept(std::is_nothrow_move_constructible_v<T>) : ok_(other.ok_) {
    if (ok_)
      ::new (static_cast<void*>(&value_)) T(std::move(other.value_));
    else
      ::new (static_cast<void*>(&error_)) Error(std::move(other.error_));
  }
  Result& operator=(const Result& other) {
    if (this != &other) {
      if (ok_ && other.ok_) {
        value_ = other.value_;
      } else if (!ok_ && !other.ok_) {
        error_ = other.error_;
      } else {
        Result copy(other);
        destroy();
        construct_from(std::move(copy));
      }
    }
    return *this;
  }
  Result& operator=(Result&& other) noexcept(
      std::is_nothrow_move_constructible_v<T>&& std::is_nothrow_move_assignable_v<T>) {
    if (this != &other) {
      if (ok_ && other.ok_) {
        value_ = std::move(other.value_);
      } else if (!ok_ && !other.ok_) {
        error_ = std::move(other.error_);
      } else {
        destroy();
        construct_from(std::move(other));
      }
    }
    return *this;
  }
  ~Result() { destroy(); }

  bool ok() const { return ok_; }
  explicit operator bool() const { return ok(); }

  T& value() & {
    assert(ok());
    return value_;
  }
  const T& value() const& {
    assert(ok());
    return value_;
  }
  T&& value() && {
    assert(ok());
    return std::move(value_);
  }
  T value_or(T fallback) const { return ok() ? value_ : std::move(fallback); }
  const Error& error() const {
    assert(!ok());
    return error_;
  }

  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }

 private:
  void destroy() {
    if (ok_)
      value_.~T();
    else
      error_.~Error();
  }
  void construct_from(Result&& other) {
    ok_ = other.ok_;
    if (ok_)
      ::new (static_cast<void*>(&value_)) T(std::move(other.value_));
    else
      ::new (static_cast<void*>(&error_)) Error(std::move(other.error_));
  }

  union {
    T value_;
    Error error_;
  };
  bool ok_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : error_(std::move(error)), ok_(false) {}  // NOLINT: implicit by design

  bool ok() const { return ok_; }
  explicit operator bool() const { return ok_; }
  const Error& error() const {
    assert(!ok_);
    return error_;
  }

 private:
  Error error_;
  bool ok_ = true;
};

inline Result<void> ok() { return {}; }

}  // namespace engine
