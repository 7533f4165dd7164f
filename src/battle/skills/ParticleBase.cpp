/*
 * Drives the particle systems found on the effect's object and below it, and remembers the last
 * settings given. InitParticleForBattle opens each use by clearing both pauses, the speed and the
 * step count before it plays the systems. The two pause switches only store their flag and leave
 * the work to ApplyPause, which combines them.
 */
#include "battle/skills/ParticleBase.h"

#include "battle/character/CharacterBase.h"
#include "engine/core/scene_object.h"
#include "engine/media/particles.h"

void ParticleBase::InitParticleForBattle(engine::Transform* follow, CharacterBase* owner,
                                         CharacterBase* ownerDeath) {
  BeginPoolUse();
  BaseInit(owner);
  FollowTransform = follow;
  OwnerDeath = ownerDeath;
  IsPaused = false;
  IsPausedForPopup = false;
  Speed = 1.0f;
  Direction = Battle::Direction::NONE;
  UpdateCount = 0;
  // The systems are set here as well as the fields, since a reused object may still carry the
  // speed or pause of its last use.
  for (engine::ParticleSystem* s : object().components_in_children<engine::ParticleSystem>(true)) {
    s->simulation_speed = 1.0f;
    s->play(false);
  }
}

void ParticleBase::SetParticleLoop(bool loop, bool includeChildren) {
  IsLoop = loop;
  if (includeChildren) {
    for (engine::ParticleSystem* s : object().components_in_children<engine::ParticleSystem>(true))
      s->looping = loop;
  } else if (auto* s = object().get_component<engine::ParticleSystem>()) {
    s->looping = loop;
  }
}

void ParticleBase::SetDirection(Battle::Direction direction) { Direction = direction; }

void ParticleBase::PauseParticle(bool pause) {
  IsPaused = pause;
  ApplyPause();
}

void ParticleBase::PuaseParticle_ForPausePopup(bool pause) {
  IsPausedForPopup = pause;
  ApplyPause();
}

void ParticleBase::ApplyPause() {
  // Either flag is enough to hold the effect: closing the popup while IsPaused is still true
  // leaves the systems paused.
  const bool paused = IsPaused || IsPausedForPopup;
  for (engine::ParticleSystem* s : object().components_in_children<engine::ParticleSystem>(true)) {
    if (paused) {
      s->pause(false);
    } else if (s->is_paused()) {
      // Only a paused system is played again, so lifting a pause does not restart one that has
      // already finished.
      s->play(false);
    }
  }
}

void ParticleBase::SetParticleSpeed(float speed) {
  Speed = speed;
  for (engine::ParticleSystem* s : object().components_in_children<engine::ParticleSystem>(true))
    s->simulation_speed = speed;
}

void ParticleBase::SetSpineSkin(const std::string& skin) { SpineSkin = skin; }

void ParticleBase::UpdateObject() { ++UpdateCount; }
