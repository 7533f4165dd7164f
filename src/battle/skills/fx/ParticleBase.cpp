/*
 * Runs a pooled effect from initialization to its return. InitParticleForBattle finds the child
 * systems and the skeleton on the first use and resets the state of each use; UpdateObject then
 * checks the tie to a unit, steps the skeleton and counts the lifetime down until DeleteParticle
 * raises the remove actions and hands the effect to the battle controller. Screens go through
 * InitParticleForUI and count with UpdateTimer instead. What is found on the children, the origin
 * rotation and a learned Duration outlive a use; callbacks and the loop flag do not.
 */
#include "battle/skills/fx/ParticleBase.h"

#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "battle/character/CharacterSkill_Active.h"
#include "engine/anim/skeleton.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/media/particles.h"

namespace {

bool AllCamerasOff() { return CharacterBase::DisplayOff(); }

// The unit of a battle object: a unit is its own.
CharacterBase* UnitOf(ObjectBase* object) {
  // A null object fails the cast as well and falls through to the null check below.
  if (auto* unit = dynamic_cast<CharacterBase*>(object)) return unit;
  return object != nullptr ? object->Character : nullptr;
}

// The particle system of the object's first child, or none.
engine::ParticleSystem* FirstChildSystem(const engine::SceneObject& object) {
  const engine::SceneObject* first = object.child(0);
  return first != nullptr ? first->get_component<engine::ParticleSystem>() : nullptr;
}

}  // namespace

// ---- Battle -------------------------------------------------------------------------------------

void ParticleBase::InitParticleForBattle(engine::Transform* parent, ObjectBase* owner,
                                         CharacterBase* ownerDeath) {
  BeginPoolUse();
  SetOwnerDeath(ownerDeath);
  BaseInit(UnitOf(owner));
  m_InGameController = InGameController::Instance();
  // Callbacks belong to one use: those of a use given back without its deletion go with it.
  m_RemoveAction.clear();
  m_SkeletonCompleteAction.clear();
  if (!m_bStartInit) {
    CacheChildren();
    // Read on the first use and then kept, so that a turn left over from an earlier use cannot
    // become the origin.
    m_fOriginRotation = m_Transform->local_euler_angles().y;
    if (UseSkeleton) {
      const auto views = object().components_in_children<engine::anim::SkeletonView>(true);
      if (!views.empty()) m_SkeletalAnimation = views.front();
    }
  }
  if (m_Particle == nullptr) m_Particle = FirstChildSystem(object());
  // A Duration of 0 is replaced for good: fx_burst gets 0.8 here and later uses find it set. With
  // no main system it stays 0, and a non-looping effect ends at the first update that is neither
  // paused nor at speed 0.
  if (Duration <= 0.0f) Duration = m_Particle != nullptr ? m_Particle->duration : 0.0f;
  m_fTime = Duration;
  if (parent != nullptr) object().set_parent(&parent->object(), true);
  // These go back to their defaults on each use, so a caller sets looping or no-pause after this
  // call, not before it.
  m_bLoop = false;
  m_bNoPause = false;
  m_bPuased = false;
  SetParticleSpeed(InGameController::GameSpeed());
  RestartMainParticle();
  if (m_SkeletalAnimation != nullptr) {
    m_SkeletalAnimation->starting_loop = false;
    // A use that ended while paused left the scale at 0; without this the skeleton would stand
    // still.
    m_SkeletalAnimation->time_scale = 1.0f;
    m_SkeletalAnimation->starting_animation = "idle";
    m_SkeletalAnimation->initialize(true);
    // UpdateObject steps the skeleton, so that it stops with a paused effect; it must not advance
    // by itself as well.
    m_SkeletalAnimation->set_auto_advance(false);
  }
}

// Leaves m_bStartInit as it is, so a first battle initialization after this still does its full
// setup. The lifetime is not touched either.
void ParticleBase::InitParticleForProjectile() {
  if (m_Transform == nullptr) m_Transform = &transform();
  m_Particle = FirstChildSystem(object());
  m_arrParticles = object().components_in_children<engine::ParticleSystem>(true);
}

void ParticleBase::CacheChildren() {
  m_bStartInit = true;
  m_Transform = &transform();
  // Plain pointers, kept for later uses: a system added to or destroyed under this object
  // afterwards is not noticed.
  m_arrParticles = object().components_in_children<engine::ParticleSystem>(true);
}

// Times the countdown in UpdateObject; the skeleton there is stepped by DeltaTimeReal in the sync
// tool too.
float ParticleBase::StepTime() const {
  if (m_InGameController != nullptr && m_InGameController->IsSyncTool)
    return object().world().time().delta();
  return InGameController::DeltaTimeReal();
}

void ParticleBase::UpdateObject() {
  // A tie to a unit that has left the battle, or whose object went back to the pool, ends it.
  if (m_bHasOwnerDeath) {
    const CharacterBase* owner = m_OwnerDeath.get();
    // Tested before the pause, so that a paused or looping effect also goes with its unit.
    if (owner == nullptr || owner->FlagEquals(Battle::CharacterFlag::DEATH_REMOVE)) {
      DeleteParticle();
      return;
    }
  }
  if (m_bPuased || m_fParticleSpeed <= 0.0f) return;
  if (m_SkeletalAnimation != nullptr)
    m_SkeletalAnimation->advance(InGameController::DeltaTimeReal());
  // A looping effect still gets its skeleton stepped above but is not counted down: its tie or a
  // direct DeleteParticle ends it.
  if (m_bLoop) return;
  // The step that uses up the time does not delete; the next one does. With 0.4 left and steps of
  // 0.25 the time goes 0.15, -0.1, and the third update deletes.
  if (m_fTime > 0.0f) {
    m_fTime -= StepTime();
  } else {
    DeleteParticle();
  }
}

void ParticleBase::DeleteParticle() {
  // Turned back before the object is handed over, so that the next use does not start with this
  // one's facing.
  if (AutoDirection) SetDirectionToOrigin();
  m_RemoveAction.raise();
  // Cleared after the raise, so an action that a callback adds during it is dropped too.
  m_RemoveAction.clear();
  // An effect set up for a screen or a projectile may have no stored controller; the current
  // instance then takes it. With neither, the actions have run but nothing is given back.
  if (InGameController* controller =
          m_InGameController != nullptr ? m_InGameController : InGameController::Instance())
    controller->RemoveParticle(this);
}

CharacterBase* ParticleBase::OwnerDeath() const { return m_OwnerDeath.get(); }

void ParticleBase::SetOwnerDeath(CharacterBase* unit) {
  m_OwnerDeath = unit;
  // The reference alone reads null both for no tie and for a unit that is gone; UpdateObject needs
  // the flag to end the effect in the second case only.
  m_bHasOwnerDeath = unit != nullptr;
}

// ---- Screens ------------------------------------------------------------------------------------

void ParticleBase::InitParticleForUI(engine::Transform* parent, float speed) {
  if (!m_bStartInit) CacheChildren();
  m_RemoveAction.clear();
  m_SkeletonCompleteAction.clear();
  if (m_Particle == nullptr) m_Particle = FirstChildSystem(object());
  if (parent != nullptr) object().set_parent(&parent->object(), true);
  SetParticleSpeedForUI(speed);
  if (Duration <= 0.0f) Duration = m_Particle != nullptr ? m_Particle->duration : 0.0f;
  m_fTime = Duration;
  m_bLoop = false;
  RestartMainParticle();
}

void ParticleBase::InitParticleForUI(engine::Transform* parent, bool isLoop, float speed) {
  // The first form sets m_bLoop to false, so the loop setting has to follow it.
  InitParticleForUI(parent, speed);
  SetParticleLoop(isLoop, true);
}

// Leaves m_fParticleSpeed alone. On an effect that never had a battle speed it is 0, and
// UpdateObject returns before its countdown.
void ParticleBase::SetParticleSpeedForUI(float speed) {
  if (speed == m_fSpeed) return;
  m_fSpeed = speed;
  ApplySpeedToChildren(speed);
}

bool ParticleBase::UpdateTimer(float fDeltaTime) {
  // Keeps the end from being reported twice: from 0.5 in steps of 0.3 the calls return false,
  // true, false.
  if (m_fTime <= 0.0f) return false;
  m_fTime -= fDeltaTime;
  return m_fTime <= 0.0f;
}

// ---- Switches -----------------------------------------------------------------------------------

void ParticleBase::RestartMainParticle() {
  if (m_Particle == nullptr) return;
  m_Particle->stop(true);
  m_Particle->play(true);
}

void ParticleBase::ApplySpeedToChildren(float simulationSpeed) {
  for (engine::ParticleSystem* s : m_arrParticles) s->simulation_speed = simulationSpeed;
}

void ParticleBase::PlayParticle() {
  if (AllCamerasOff()) return;
  for (engine::ParticleSystem* s : m_arrParticles) s->play(false);
}

void ParticleBase::StopParticle() {
  if (AllCamerasOff()) return;
  for (engine::ParticleSystem* s : m_arrParticles) s->stop(false);
}

void ParticleBase::PauseParticle(bool pause) {
  // Returns before m_bPuased is set, so with the display off the lifetime and the skeleton run on
  // through the pause.
  if (AllCamerasOff()) return;
  if (pause) {
    if (m_bNoPause || m_bPuased) return;
    for (engine::ParticleSystem* s : m_arrParticles) s->pause(false);
    if (m_SkeletalAnimation != nullptr) m_SkeletalAnimation->time_scale = 0.0f;
  } else {
    // Resumes only what was paused here; otherwise it would start systems that StopParticle had
    // stopped.
    if (!m_bPuased) return;
    for (engine::ParticleSystem* s : m_arrParticles) s->play(false);
    if (m_SkeletalAnimation != nullptr) m_SkeletalAnimation->time_scale = 1.0f;
  }
  m_bPuased = pause;
}

void ParticleBase::PuaseParticle_ForPausePopup(bool pause) {
  // A skill's pause outlasts the popup: closing the popup must not start such an effect. m_bPuased
  // is not changed here, so this holds the particle systems but not the countdown in UpdateObject.
  if (m_bPuased) return;
  for (engine::ParticleSystem* s : m_arrParticles) {
    if (pause)
      s->pause(false);
    else
      s->play(false);
  }
}

void ParticleBase::SetParticleSpeed(float speed) {
  if (speed == m_fSpeed) return;
  m_fSpeed = speed;
  // 0.8 gives 1.0 and 1.6 gives 2.0. A speed of 0 also halts the skeleton and the countdown in
  // UpdateObject.
  m_fParticleSpeed = speed / kNormalBattleSpeed;
  ApplySpeedToChildren(m_fParticleSpeed);
}

void ParticleBase::SetParticleLoop(bool bLoop, bool bIncludeChildren) {
  // Whatever bIncludeChildren says, this flag takes the effect out of the countdown; the choice
  // below is only about which systems repeat.
  m_bLoop = bLoop;
  if (bIncludeChildren) {
    for (engine::ParticleSystem* s : m_arrParticles) s->looping = bLoop;
  } else if (m_Particle != nullptr) {
    m_Particle->looping = bLoop;
  }
}

void ParticleBase::SetDirection(Battle::Direction direction) {
  if (m_Transform == nullptr) return;
  // Worked out from the stored origin and not from the current angle, so LEFT twice stays at
  // origin + 180 instead of turning back.
  float y = 0.0f;
  switch (direction) {
    case Battle::Direction::NONE:
    case Battle::Direction::RIGHT:
      y = m_fOriginRotation;
      break;
    case Battle::Direction::LEFT:
      y = m_fOriginRotation + 180.0f;
      break;
    default:
      return;
  }
  engine::Vec3 angles = m_Transform->local_euler_angles();
  if (angles.y == y) return;
  angles.y = y;
  m_Transform->set_local_euler_angles(angles);
}

// Calls the virtual SetDirection, so an override decides what NONE does.
void ParticleBase::SetDirectionToOrigin() {
  if (m_Transform != nullptr && m_Transform->local_euler_angles().y != m_fOriginRotation)
    SetDirection(Battle::Direction::NONE);
}

// ---- The skeleton -------------------------------------------------------------------------------

void ParticleBase::SetSkeletonAnimation(const std::string& sAnimationName, bool bLoop) {
  if (!UseSkeleton || m_SkeletalAnimation == nullptr) return;
  m_SkeletalAnimation->starting_animation = sAnimationName;
  m_SkeletalAnimation->starting_loop = bLoop;
  RestartSkeleton();
}

void ParticleBase::SetSkeletonSkin(const std::string& sSkinName) {
  if (!UseSkeleton || m_SkeletalAnimation == nullptr) return;
  m_SkeletalAnimation->initial_skin = sSkinName;
  RestartSkeleton();
}

void ParticleBase::SetSkeletonAnimationAndSkin(const std::string& sAnimationName, bool bLoop,
                                               const std::string& sSkinName) {
  if (!UseSkeleton || m_SkeletalAnimation == nullptr) return;
  m_SkeletalAnimation->starting_animation = sAnimationName;
  m_SkeletalAnimation->starting_loop = bLoop;
  m_SkeletalAnimation->initial_skin = sSkinName;
  RestartSkeleton();
}

// The callers have checked that there is a skeleton and made their settings first. Auto-advance is
// switched off again after each initialize.
void ParticleBase::RestartSkeleton() {
  m_SkeletalAnimation->initialize(true);
  m_SkeletalAnimation->set_auto_advance(false);
}

void ParticleBase::SubscribeSkeletonComplete() {
  // Without a skeleton the action is still listed, but no completion comes to call it.
  if (m_SkeletalAnimation == nullptr) return;
  // Mostly listed last already: it stays from use to use of a pooled effect.
  m_SkeletalAnimation->on_complete.add_last(this, &ParticleBase::HandleCompleteAnimation);
}

void ParticleBase::HandleCompleteAnimation() {
  // The handler stays on the skeleton (taking it off while the skeleton raises would copy the
  // skeleton's handlers): a completion with no action waiting does nothing.
  if (!m_SkeletonCompleteAction.listed()) return;
  // Each registration fires once; one made by a callback waits for the next completion.
  engine::Signal<> actions = m_SkeletonCompleteAction;
  // Emptied before the raise: a clear after it would lose what the callbacks register.
  m_SkeletonCompleteAction.clear();
  actions.raise();
  // With no registration made meanwhile, the list takes its room back (the copy raised is then
  // its handlers' only holder), so that the next registration makes none. A component outlives
  // the callbacks of its frame: a destroyed one goes at the frame's destroy pass.
  if (!m_SkeletonCompleteAction.listed()) {
    m_SkeletonCompleteAction = actions;
    actions.clear();
    m_SkeletonCompleteAction.clear();
  }
}

// ---- Effects of their own -----------------------------------------------------------------------

void ParticleBase_Deathscythe_SP01::InitParticleForBattle(engine::Transform* parent,
                                                          ObjectBase* owner,
                                                          CharacterBase* ownerDeath) {
  const CharacterBase* unit = UnitOf(owner);
  const CharacterSkill_Active* skill =
      unit != nullptr
          ? unit->FindActiveSkillWithSlot(static_cast<int32_t>(Battle::SkillSlotType::SP01))
          : nullptr;
  // Set before the base call, which copies Duration into the remaining time. With the default
  // settings skill level 2 gives 3 s and level 3 gives 5 s; without the skill the Duration already
  // there stays.
  if (skill != nullptr)
    Duration = skill->SkillLV < ConditionSkillLV ? Duration_Default : Duration_LV3;
  ParticleBase::InitParticleForBattle(parent, owner, ownerDeath);
}

void ParticleBase_MIDNIGHT_SP02::SetDirection(Battle::Direction) {
  // The requested direction is ignored; without a unit to ask, the facing stays as it is.
  if (Character == nullptr) return;
  ParticleBase::SetDirection(Character->IsPlayer() ? Battle::Direction::RIGHT
                                                   : Battle::Direction::LEFT);
}
