#include "engine/media/particles.h"

#include "engine/assets/templates.h"
#include "engine/core/presentation.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {

template <class F>
void ParticleSystem::each(bool with_children, F&& f) {
  if (!with_children) {
    f(*this);
    return;
  }
  // The subtree's systems, gathered at the end of a list kept for its room (a battle plays and
  // stops its effects many times a second); a call that gathers again inside f takes the room
  // after these and gives it back.
  thread_local std::vector<ParticleSystem*> systems;
  const size_t start = systems.size();
  object().components_in_children<ParticleSystem>(systems, true);
  const size_t end = systems.size();
  for (size_t i = start; i < end; ++i) f(*systems[i]);
  systems.resize(start);
}

void ParticleSystem::play(bool with_children) {
  if (!presentation().enabled()) return;  // no system plays: nothing to walk
  each(with_children, [](ParticleSystem& s) {
    if (!s.playing_) s.time_ = 0.0f;
    s.playing_ = true;
    s.paused_ = false;
    s.rest_update(false);
    ParticleLog::record(s.object().name(), "play");
  });
}

void ParticleSystem::stop(bool with_children) {
  each(with_children, [](ParticleSystem& s) {
    if (!s.playing_ && !s.paused_) return;
    s.playing_ = false;
    s.paused_ = false;
    ParticleLog::record(s.object().name(), "stop");
  });
}

void ParticleSystem::pause(bool with_children) {
  each(with_children, [](ParticleSystem& s) {
    if (!s.playing_) return;
    s.paused_ = true;
    ParticleLog::record(s.object().name(), "pause");
  });
}

void ParticleSystem::clear(bool with_children) {
  each(with_children, [](ParticleSystem& s) {
    s.playing_ = false;
    s.paused_ = false;
    s.time_ = 0.0f;
  });
}

void ParticleSystem::simulate(float dt, bool with_children, bool restart) {
  each(with_children, [dt, restart](ParticleSystem& s) {
    if (restart) s.time_ = 0.0f;
    s.advance(dt);
  });
}

bool ParticleSystem::is_emitting() const {
  return is_playing() && (looping || active_time() < duration);
}

bool ParticleSystem::is_alive() const {
  if (!playing_) return false;
  if (looping) return true;
  return active_time() < duration + max_lifetime;
}

ParticleSystem* ParticleSystem::first_child_system() const {
  for (ParticleSystem* s : object().components_in_children<ParticleSystem>(true)) {
    if (&s->object() != &object()) return s;
  }
  return nullptr;
}

void ParticleSystem::advance(float dt) {
  if (dt > 0.0f) time_ += dt * simulation_speed;
}

void ParticleSystem::on_update() {
  // Only play makes a system play again: until then the frames need not visit it (a battle
  // without display keeps many effects that never play).
  if (!is_playing()) {
    rest_update(true);
    return;
  }
  World* w = World::current();
  if (w == nullptr) return;
  advance(use_unscaled_time ? w->time().unscaled_delta() : w->time().delta());
  // A finished system stops by itself.
  if (!is_alive()) {
    playing_ = false;
    rest_update(true);
  }
}

// ---- The log ---------------------------------------------------------------------------------

namespace {

std::vector<ParticleLogEntry>& log_entries() {
  static std::vector<ParticleLogEntry> entries;
  return entries;
}

}  // namespace

void ParticleLog::record(std::string_view object, std::string_view call) {
  std::vector<ParticleLogEntry>& e = log_entries();
  if (e.size() >= kMaxEntries) e.erase(e.begin(), e.begin() + kMaxEntries / 4);
  World* w = World::current();
  e.push_back({w ? w->time().frame_count() : 0, std::string(object), std::string(call)});
}

const std::vector<ParticleLogEntry>& ParticleLog::entries() { return log_entries(); }

void ParticleLog::clear() { log_entries().clear(); }

std::vector<std::string> ParticleLog::calls() {
  std::vector<std::string> out;
  for (const ParticleLogEntry& e : log_entries()) out.push_back(e.call + " " + e.object);
  return out;
}

namespace {

// A particle system's copy keeps its settings and starts stopped.
const bool kParticleSystemCopier =
    ComponentCopiers::add<ParticleSystem>([](const ParticleSystem& from, ParticleSystem& to) {
      to.duration = from.duration;
      to.looping = from.looping;
      to.start_delay = from.start_delay;
      to.max_lifetime = from.max_lifetime;
      to.simulation_speed = from.simulation_speed;
      to.use_unscaled_time = from.use_unscaled_time;
    });

}  // namespace

}  // namespace engine
