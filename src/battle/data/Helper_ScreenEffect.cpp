/*
 * Passes shake requests to one replaceable handler held in a hook. Without a handler both
 * overloads return early, and onComplete is then not called.
 */
#include "battle/data/Helper_ScreenEffect.h"

#include <utility>

#include "battle/data/AnimSyncData.h"
#include "engine/core/hook.h"

namespace {

engine::Hook<void(float, float, float, std::function<void()>)> g_handler{
    "Helper_ScreenEffect::ShakeHandler"};
Helper_ScreenEffect::ShakeHandler& Handler() { return g_handler; }

}  // namespace

void Helper_ScreenEffect::SetShakeHandler(ShakeHandler handler) { Handler() = std::move(handler); }

void Helper_ScreenEffect::Apply_ShakeCamera(const AnimEvent& e, std::function<void()> onComplete) {
  if (!Handler()) return;
  Handler()(e.info._scfx_shake_power, e.info._scfx_time_execute_trans, e.info._scfx_time_undo_trans,
            std::move(onComplete));
}

void Helper_ScreenEffect::Apply_ShakeCamera(float power, float time) {
  if (!Handler()) return;
  // A time of 0.6 gives 0.3 to reach the full effect and 0.3 to undo it.
  Handler()(power, time * 0.5f, time * 0.5f, nullptr);
}
