#include "engine/ui/input.h"

#include <array>
#include <utility>

#include "engine/core/world.h"

namespace engine::ui {

namespace {

constexpr size_t kKeys = static_cast<size_t>(Key::RightArrow) + 1;

struct State {
  uint64_t world = 0;  // the serial of the world whose frames the state counts in
  int64_t back_frame = -1;
  int64_t down_frame = -1;
  int64_t up_frame = -1;
  Vec2 down_at, up_at;
  int64_t move_frame = -1;  // the last move of the held pointer
  Vec2 move_at;
  int64_t touch_frame = -1;  // the frame the touches were last set for
  std::vector<Vec2> touch_at, touch_moved;
  // Per key: the frame it goes down and the frame it goes up.
  std::array<int64_t, kKeys> key_down_frame = filled(-1), key_up_frame = filled(-1);
  int64_t keyboard_frame = -1;  // the frame an on-screen keyboard reports done
  TouchKeyboard keyboard;

  static std::array<int64_t, kKeys> filled(int64_t v) {
    std::array<int64_t, kKeys> a;
    a.fill(v);
    return a;
  }
};

size_t index_of(Key key) { return static_cast<size_t>(key); }

// The state counts in the current world's frames: what was queued for, or held in, a world that
// ended is forgotten as the next one reads or queues, since the new world's frame numbers start
// again and would otherwise meet a stale back key or tap in some later frame.
State& state() {
  static State s;
  if (const World* w = World::current(); w && s.world != w->serial()) {
    s = State{};
    s.world = w->serial();
  }
  return s;
}

int64_t frame() {
  World* w = World::current();
  return w ? w->time().frame_count() : 0;
}

}  // namespace

bool Input::back_pressed() { return state().back_frame == frame(); }
bool Input::pointer_down() { return state().down_frame == frame(); }
bool Input::pointer_up() { return state().up_frame == frame(); }
bool Input::pointer_held() {
  const State& s = state();
  int64_t f = frame();
  return s.down_frame >= 0 && s.down_frame <= f && (s.up_frame < s.down_frame || s.up_frame > f);
}
Vec2 Input::pointer_position() {
  const State& s = state();
  if (s.up_frame == frame() || (s.up_frame > s.down_frame && s.up_frame <= frame())) return s.up_at;
  // A move of this press that has happened.
  if (s.move_frame > s.down_frame && s.move_frame <= frame()) return s.move_at;
  return s.down_at;
}
bool Input::pointer_moved() {
  const State& s = state();
  return s.move_frame == frame() && s.move_frame > s.down_frame && pointer_held();
}

int32_t Input::touch_count() {
  const State& s = state();
  return s.touch_frame >= 0 && s.touch_frame <= frame() ? static_cast<int32_t>(s.touch_at.size())
                                                        : 0;
}
Vec2 Input::touch_position(int32_t i) {
  if (i < 0 || i >= touch_count()) return {};
  return state().touch_at[static_cast<size_t>(i)];
}
Vec2 Input::touch_delta(int32_t i) {
  if (i < 0 || i >= touch_count() || state().touch_frame != frame()) return {};
  return state().touch_moved[static_cast<size_t>(i)];
}

bool Input::key_down(Key key) { return state().key_down_frame[index_of(key)] == frame(); }
bool Input::key_up(Key key) { return state().key_up_frame[index_of(key)] == frame(); }
bool Input::key(Key key) {
  const State& s = state();
  const int64_t down = s.key_down_frame[index_of(key)], up = s.key_up_frame[index_of(key)];
  const int64_t f = frame();
  return down >= 0 && down <= f && (up < down || up > f);
}
const TouchKeyboard* Input::touch_keyboard() {
  const State& s = state();
  return s.keyboard_frame == frame() ? &s.keyboard : nullptr;
}

void InputSim::back() { state().back_frame = frame() + 1; }
void InputSim::press(Vec2 at) {
  state().down_frame = frame() + 1;
  state().down_at = at;
}
void InputSim::release(Vec2 at) {
  state().up_frame = frame() + 1;
  state().up_at = at;
}
void InputSim::tap(Vec2 at) {
  press(at);
  state().up_frame = frame() + 2;
  state().up_at = at;
}
void InputSim::move(Vec2 at) {
  state().move_frame = frame() + 1;
  state().move_at = at;
}
void InputSim::touches(std::vector<Vec2> at) {
  State& s = state();
  // The touches held until now: those of the last setting once its frame has come.
  const std::vector<Vec2> before = s.touch_frame <= frame() ? s.touch_at : std::vector<Vec2>{};
  s.touch_moved.assign(at.size(), Vec2{});
  for (size_t i = 0; i < at.size() && i < before.size(); ++i) s.touch_moved[i] = at[i] - before[i];
  s.touch_at = std::move(at);
  s.touch_frame = frame() + 1;
}
void InputSim::key(Key key) {
  state().key_down_frame[index_of(key)] = frame() + 1;
  state().key_up_frame[index_of(key)] = frame() + 2;
}
void InputSim::keyboard_done(std::string text) {
  State& s = state();
  s.keyboard_frame = frame() + 1;
  s.keyboard = TouchKeyboard{false, KeyboardStatus::Done, std::move(text)};
}
void InputSim::reset() { state() = State{}; }

}  // namespace engine::ui
