#include "core/TimeManager.h"

#include "engine/core/world.h"

void TimeManager::SetTimeScale(float _time_scale) {
  if (engine::World* w = engine::World::current()) w->time().set_time_scale(_time_scale);
  OnChangedTimeScale.raise(_time_scale);
}

float TimeManager::GetTimeScale() const {
  engine::World* w = engine::World::current();
  return w ? w->time().time_scale() : 1.0f;
}

void TimeManager::SetDefaultTimeScale() {
  engine::World* w = engine::World::current();
  if (w && w->time().time_scale() != 1.0f) w->time().set_time_scale(1.0f);
}
