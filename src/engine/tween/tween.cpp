/*
 * Keeps the world's tweens in a list on one persistent object and advances them from a hook on the
 * animate phase. to() makes a shared state, adds it to the list and returns a handle to that same
 * state, so the chained setters and kill() act directly on what the runner reads. Ending a tween
 * only clears its alive flag; step() sweeps the dead ones out when its pass is over. Manual tweens
 * move only through advance_manual().
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace engine::tween {

namespace detail {
struct State {
  std::function<float()> getter;
  std::function<void(float)> setter;
  float start = 0.0f, end = 0.0f, duration = 0.0f;
  float delay = 0.0f, waited = 0.0f, played = 0.0f;
  Ease ease = Ease::OutQuad;
  UpdateType update = UpdateType::Scaled;
  // Set only when a target was given, so that step() does not end a tween that never had one.
  bool has_target = false;
  Ref<Object> target;
  std::function<void()> complete;
  bool started = false, alive = true;
};
}  // namespace detail

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;

// The world's tweens, on a persistent object made by init().
class TweenRunner : public Component {
 public:
  std::vector<std::shared_ptr<detail::State>> tweens;

  void step(UpdateType type, float dt) {
    // Over a snapshot: tweens made by a callback start in the next pass.
    const std::vector<std::shared_ptr<detail::State>> snapshot = tweens;
    for (const auto& s : snapshot) {
      // A callback earlier in this pass may have killed a tween that is still in the snapshot.
      if (!s->alive || s->update != type) continue;
      if (s->has_target && !s->target.present()) {
        s->alive = false;
        continue;
      }
      advance(*s, dt);
    }
    // Erases from the live list, not the snapshot, so tweens added by callbacks during the pass
    // are kept.
    tweens.erase(
        std::remove_if(tweens.begin(), tweens.end(), [](const auto& s) { return !s->alive; }),
        tweens.end());
  }

  static void advance(detail::State& s, float dt) {
    if (s.waited < s.delay) {
      s.waited += dt;
      if (s.waited < s.delay) return;
      // Only the time beyond the delay counts as play: with a delay of 0.5, waited at 0.4 and dt
      // 0.2, the tween plays 0.1 in this pass.
      dt = s.waited - s.delay;
    }
    if (!s.started) {
      s.started = true;
      s.start = s.getter ? s.getter() : 0.0f;
    }
    s.played += dt;
    // The test keeps a duration of 0 from being divided by and ends such a tween at once.
    const float t = s.duration > 0.0f ? std::min(1.0f, s.played / s.duration) : 1.0f;
    if (s.setter) s.setter(s.start + (s.end - s.start) * evaluate(s.ease, t));
    // The setter may have killed the tween; without the alive test a kill(true) made there would
    // run complete a second time.
    if (t >= 1.0f && s.alive) {
      if (s.complete) s.complete();
      s.alive = false;
    }
  }

 protected:
  void on_create() override {
    hook_ = object().world().add_phase_hook(Phase::Animate, [this] {
      // Most frames run no tween: nothing to advance or sweep.
      if (tweens.empty()) return;
      const Time& time = object().world().time();
      step(UpdateType::Scaled, time.delta());
      step(UpdateType::Unscaled, time.unscaled_delta());
    });
  }
  // The hook captures this, so it must not outlive the runner.
  void on_destroy() override { object().world().remove_phase_hook(hook_); }

 private:
  uint64_t hook_ = 0;
};

// Looks the runner up without making one; null when there is no current world or no runner in it.
TweenRunner* runner() {
  World* w = World::current();
  return w ? w->find_object_of_type<TweenRunner>(true) : nullptr;
}

TweenRunner* ensure_runner() {
  if (TweenRunner* r = runner()) return r;
  World* w = World::current();
  if (w == nullptr) return nullptr;
  SceneObject* o = w->create_object("[Tweens]");
  w->mark_persistent(o);
  return o->add_component<TweenRunner>();
}

}  // namespace

float evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
      // The halves meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
      return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::OutExpo:
      // The power is still about 0.001 at t = 1, so the end is returned exactly instead of being
      // computed.
      return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InBack:
      // Dips below 0 before rising: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
      return t * t * ((kBack + 1.0f) * t - kBack);
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
    }
  }
  return t;
}

Settings& settings() {
  static Settings s;
  return s;
}

void init() {
  settings() = Settings{};
  ensure_runner();
}

Tween to(std::function<float()> getter, std::function<void(float)> setter, float end,
         float duration) {
  TweenRunner* r = ensure_runner();
  auto s = std::make_shared<detail::State>();
  s->getter = std::move(getter);
  s->setter = std::move(setter);
  s->end = end;
  s->duration = duration;
  s->ease = settings().default_ease;
  if (r != nullptr) {
    r->tweens.push_back(s);
  } else {
    s->alive = false;  // no world: nothing would ever advance it
  }
  return Tween(s);
}

Tween& Tween::ease(Ease e) {
  if (s_) s_->ease = e;
  return *this;
}
Tween& Tween::delay(float seconds) {
  if (s_) s_->delay = std::max(0.0f, seconds);
  return *this;
}
Tween& Tween::update(UpdateType type) {
  if (s_) s_->update = type;
  return *this;
}
Tween& Tween::target(const Object* obj) {
  if (s_) {
    s_->has_target = obj != nullptr;
    s_->target = Ref<Object>(obj);
  }
  return *this;
}
Tween& Tween::on_complete(std::function<void()> fn) {
  if (s_) s_->complete = std::move(fn);
  return *this;
}

void Tween::kill(bool complete) {
  if (!s_ || !s_->alive) return;
  // Cleared before the setter and the callback run, so a kill() made inside either returns at once
  // instead of running them again.
  s_->alive = false;
  if (!complete) return;
  if (s_->setter) s_->setter(s_->end);
  if (s_->complete) s_->complete();
}

bool Tween::alive() const { return s_ && s_->alive; }
float Tween::elapsed() const { return s_ ? s_->played : 0.0f; }

int kill(const Object* target, bool complete) {
  TweenRunner* r = runner();
  if (r == nullptr || target == nullptr) return 0;
  const Ref<Object> ref(target);
  int count = 0;
  // A copy, because completing a tween runs callbacks that may add to the runner's list while this
  // loop walks it.
  const auto snapshot = r->tweens;
  for (const auto& s : snapshot) {
    if (!s->alive || !s->has_target || !(s->target == ref)) continue;
    Tween(s).kill(complete);
    ++count;
  }
  return count;
}

void advance_manual(float dt) {
  if (TweenRunner* r = runner()) r->step(UpdateType::Manual, dt);
}

std::vector<Tween> active() {
  std::vector<Tween> out;
  if (TweenRunner* r = runner())
    for (const auto& s : r->tweens)
      if (s->alive) out.emplace_back(s);
  return out;
}

}  // namespace engine::tween
