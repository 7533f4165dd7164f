#include "engine/ui/input.h"

#include "engine/core/world.h"

namespace engine::ui {

namespace {

struct State {
  int64_t back_frame = -1;
  int64_t down_frame = -1;
  int64_t up_frame = -1;
  Vec2 down_at, up_at;
  int64_t move_frame = -1;  // the last move of the held pointer
  Vec2 move_at;
};

State& state() {
  static State s;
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
void InputSim::reset() { state() = State{}; }

}  // namespace engine::ui
