#pragma once
// The completion record of a service request that answers in a later frame: done, then either a
// value or an error. Callers either wait for it in a sequence (engine::wait_for(op), since it is
// an AsyncOperation) or give it a continuation with on_done, which runs when the request
// completes, on the frame thread, in the frame's I/O phase. A service never completes a request
// inside the call that made it.

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/result.h"
#include "engine/core/sequence.h"

namespace engine::services {

// The value of a request that answers with nothing but success or failure.
using Done = std::monostate;

template <class T>
class AsyncOp : public AsyncOperation {
 public:
  bool ok() const { return done() && value_.has_value(); }
  // The value; only after a successful completion.
  const T& value() const { return *value_; }
  // The error; only after a failed completion.
  const Error& error() const { return *error_; }

  // Runs fn once when the request completes; at once when it has completed already.
  void on_done(std::function<void(const AsyncOp&)> fn) {
    if (!fn) return;
    if (done()) {
      fn(*this);
      return;
    }
    continuations_.push_back(std::move(fn));
  }

  // The service side: complete once; later calls change nothing.
  void succeed(T value) {
    if (done()) return;
    value_ = std::move(value);
    finish();
  }
  void fail(Error error) {
    if (done()) return;
    error_ = std::move(error);
    finish();
  }

 private:
  void finish() {
    complete();
    // Continuations may add further ones to other requests; take ours first.
    auto fns = std::exchange(continuations_, {});
    for (auto& fn : fns) fn(*this);
  }

  std::optional<T> value_;
  std::optional<Error> error_;
  std::vector<std::function<void(const AsyncOp&)>> continuations_;
};

template <class T>
using Op = std::shared_ptr<AsyncOp<T>>;

template <class T>
Op<T> make_op() {
  return std::make_shared<AsyncOp<T>>();
}

}  // namespace engine::services
