#pragma once
// Calling a hook that a higher layer may not have installed yet: the environment and hook
// namespaces hold std::function slots, and their callers either run the slot when it is set or
// take the neutral value written beside it.
//
//   Hooks::Call(RewardEnvironment::IncreaseItem, bag.items);           // nothing without it
//   Hooks::Value(StatusEnvironment::ResonanceSlot, int32_t{0});         // 0 without it

#include <utility>

namespace Hooks {

// Runs the hook with the arguments when it is installed; nothing otherwise.
template <class F, class... A>
void Call(const F& f, A&&... args) {
  if (f) f(std::forward<A>(args)...);
}

// The hook's answer to the arguments, or `fallback` when it is not installed.
template <class R, class F, class... A>
R Value(const F& f, R fallback, A&&... args) {
  return f ? f(std::forward<A>(args)...) : fallback;
}

}  // namespace Hooks
