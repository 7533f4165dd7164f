/*
 * Counts a frame-polled wait down and re-arms it in place.
 */
#include "core/CacheWaitForSeconds.h"

#include "engine/core/world.h"

bool CacheWaitForSeconds::keepWaiting() const {
  const engine::World* world = engine::World::current();
  time -= world ? world->time().delta() : 0.0f;
  if (time <= 0) {
    // Overshoot is dropped, not carried into the next wait.
    time = defaultTime;
    return false;
  }
  return true;
}
