/*
 * Drives an effect through its phases as sequences on the runner. Execute starts CoExecute, which
 * awaits the kind's transition and the hold, then starts CoUndo; Undo jumps there early. Kinds can
 * build their transitions on CoTransition, which calls their begin, step and end hooks and watches
 * the shared ignore bits. The phase handles tell what is running, so they are cleared before
 * control passes on.
 */
#include "battle/presentation/effects/ScreenEffectProcess.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"

void ScreenEffectProcess::Execute(ScreenEffectCallback _OnCompleteAction) {
  if (_OnCompleteAction) {
    auto same =
        std::find_if(m_OnComplete.rbegin(), m_OnComplete.rend(),
                     [&](const ScreenEffectCallback& c) { return c.SameAs(_OnCompleteAction); });
    // Drops the older entry so the callback moves to the end of the list. A reverse iterator's
    // base lies one element further on, hence the step: a match at index 2 has base 3, and next
    // brings it back to 2.
    if (same != m_OnComplete.rend()) m_OnComplete.erase(std::next(same).base());
    m_OnComplete.push_back(std::move(_OnCompleteAction));
  }
  StopProcess();
  if (!_runner) return;
  _curProcess_Execute = _runner->start(CoExecute(), "ScreenEffect.Execute");
}

void ScreenEffectProcess::Undo() {
  // A call during the undo phase does nothing, so a running undo isn't restarted. The ignore bit
  // stays raised until CoUndo ends.
  if (!isProcessing_Execute() || !_runner) return;
  StopProcess_Execute();
  _curProcess_Undo = _runner->start(CoUndo(), "ScreenEffect.Undo");
}

void ScreenEffectProcess::Clear() {
  // An idle kind leaves the screen alone, as another kind may be moving it.
  if (!isProcessing()) return;
  StopProcess();
  ApplyDefault();
}

void ScreenEffectProcess::StopProcess() {
  if (!isProcessing()) return;
  StopProcess_Execute();
  StopProcess_Undo();
  RemoveFlag(GetCurIgnoreFlag());
}

namespace {

// Stops a phase and, with it, the transition it runs; the handle is cleared first so that a stop
// from inside the phase's own callbacks finds nothing to stop.
void StopPhase(engine::SequenceHandle& phase, bool& transition) {
  if (!phase) return;
  transition = false;
  const engine::SequenceHandle h = phase;
  phase = {};
  h.stop();
}

}  // namespace

void ScreenEffectProcess::StopProcess_Execute() {
  StopPhase(_curProcess_Execute, _curSubProcess_Execute);
}

void ScreenEffectProcess::StopProcess_Undo() { StopPhase(_curProcess_Undo, _curSubProcess_Undo); }

void ScreenEffectProcess::InvokeOnComplete() {
  // A callback may request this kind again, which registers anew: call the ones held now.
  std::vector<ScreenEffectCallback> calls;
  calls.swap(m_OnComplete);
  for (const ScreenEffectCallback& c : calls)
    if (c.action) c.action();
}

engine::Sequence ScreenEffectProcess::CoExecute() {
  AddFlag(GetCurIgnoreFlag());
  _curSubProcess_Execute = true;
  // A transition cut by a bit returns like a finished one, so the hold and the undo still follow.
  co_await OnProcess_Execute(_transSpeed_Execute);
  _curSubProcess_Execute = false;
  co_await CoHold();
  _curProcess_Execute = {};
  if (!_curProcess_Undo) {
    _curProcess_Undo = _runner->start(CoUndo(), "ScreenEffect.Undo");
  } else {
    InvokeOnComplete();
  }
}

engine::Sequence ScreenEffectProcess::CoHold() {
  if (fixedTime > 0) {
    if (_effectType != ScreenEffectType::SpeedChange) {
      co_await engine::seconds(fixedTime);
      co_return;
    }
    // The speed change alters game time itself: its hold counts real time, and stands still
    // while the game is paused.
    const engine::Time& time = engine::World::current()->time();
    float elapsed = 0;
    while (elapsed < fixedTime) {
      co_await engine::next_frame();
      if (time.time_scale() > 0) elapsed += time.unscaled_delta();
    }
  } else if (fixedTime < 0) {
    co_await engine::forever();
  }
}

engine::Sequence ScreenEffectProcess::CoUndo() {
  _curSubProcess_Undo = true;
  co_await OnProcess_Undo(_transSpeed_Undo);
  _curSubProcess_Undo = false;
  // Bit and handle are cleared before the callbacks: one that requests this kind again sets both
  // anew, and clearing them afterwards would wipe the new run's state.
  RemoveFlag(GetCurIgnoreFlag());
  _curProcess_Undo = {};
  InvokeOnComplete();
}

engine::Sequence ScreenEffectProcess::CoTransition(TransitionStyle style, float speed, bool undo) {
  if (!BeginTransition(undo)) co_return;
  const engine::Time& time = engine::World::current()->time();
  // Counts from 0 in both directions; the undo argument tells the kind which way to go. At speed
  // 2, frames of 0.25 s add 0.5 each, so the second step fills it.
  float factor = 0;
  if (style.atEndOfFrame) co_await engine::end_of_frame();
  for (;;) {
    // Tested before each step, even while the time scale is 0. A cut takes no final step to factor
    // 1, but EndTransition still runs.
    if (IsFlag(style.bit)) {
      EndTransition(undo);
      if (style.cutWaitsAFrame) co_await engine::next_frame();
      co_return;
    }
    if (!style.gated || time.time_scale() > 0) {
      const float dt = style.gated || style.realTime ? time.unscaled_delta() : time.delta();
      factor = std::clamp(factor + dt * speed, 0.0f, 1.0f);
      // A kind that returns false ends here without EndTransition.
      if (!StepTransition(undo, factor)) co_return;
      if (factor >= 1.0f) {
        if (!style.endAfterTheWait) EndTransition(undo);
        if (!style.endsAtOnce) co_await engine::next_frame();
        if (style.endAfterTheWait) EndTransition(undo);
        co_return;
      }
    }
    if (style.atEndOfFrame) {
      co_await engine::end_of_frame();
    } else {
      co_await engine::next_frame();
    }
  }
}

void ScreenEffectProcess::SetDefaultCameraValue(const engine::ui::Camera* camera) {
  if (!camera) return;
  const engine::Transform& t = camera->object().transform();
  _defaultCameraValue.pos = t.position();
  _defaultCameraValue.orthographicSize = camera->ortho_size;
  _defaultCameraValue.rotation = t.rotation();
  _movingCameraPos = _defaultCameraValue.pos;
}

void ScreenEffectProcess::SetDefaultCameraPos(engine::Vec3 pos) {
  _defaultCameraValue.pos = pos;
  _movingCameraPos = pos;
}

void ScreenEffectProcess::SetDefaultAmbientValue(float _intensity, engine::Color _color) {
  _defaultAmbientValue.ambientIntensity = _intensity;
  _defaultAmbientValue.ambientLight = _color;
}

void ScreenEffectProcess::AddFlag(ScreenEffectFlag flag) { _effectFlag = _effectFlag | flag; }

void ScreenEffectProcess::RemoveFlag(ScreenEffectFlag flag) {
  _effectFlag = static_cast<ScreenEffectFlag>(static_cast<int32_t>(_effectFlag) &
                                              ~static_cast<int32_t>(flag));
}

bool ScreenEffectProcess::IsFlag(ScreenEffectFlag flag) {
  // None shares no bit with anything, so a style left at None is never cut.
  return (static_cast<int32_t>(_effectFlag) & static_cast<int32_t>(flag)) != 0;
}

ScreenPostEffectController* ScreenEffectProcess::GetPostEffectController(
    engine::ui::Camera* camera) {
  if (!camera) return nullptr;
  const engine::Ref<engine::ui::Camera> key(camera);
  for (const auto& [c, controller] : _postEffectDic)
    if (c == key) return controller.get();
  auto controller = std::make_unique<ScreenPostEffectController>();
  controller->Init(camera);
  // The returned pointer survives growth of the list, since the controller is held by its own
  // unique_ptr, but not ClearPostEffectController.
  return _postEffectDic.emplace_back(key, std::move(controller)).second.get();
}

void ScreenEffectProcess::ClearPostEffectController() {
  for (auto& entry : _postEffectDic) entry.second->Clear();
  _postEffectDic.clear();
}
