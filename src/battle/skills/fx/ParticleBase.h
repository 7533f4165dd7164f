#pragma once
// The pooled visual effect of a battle and of the screens: an object made from an asset template
// with particle systems among its children and, optionally, a skeleton. The battle takes one from
// the pool, initializes it for battle and updates it once per fixed step (or per frame); the effect
// counts its lifetime down in battle step time, pauses with special skills, follows the battle
// speed and hands itself back to the pool when its lifetime ends or the unit whose death ends it
// is removed. Screens play effects of their own at a speed of their own.
//
// With the display off the particle systems do not play, but the effect's own time, its skeleton
// and its completion callbacks run as with it on: battle code may act on them.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/character/ObjectBase.h"
#include "battle/character/PoolRef.h"
#include "engine/core/signal.h"
#include "model/battle/BattleEnums.h"

namespace engine {
class ParticleSystem;
class Transform;
namespace anim {
class SkeletonView;
}
}  // namespace engine

class CharacterBase;
class InGameController;

class ParticleBase : public ObjectBase {
 public:
  // The battle speed at which the particle systems run at their own speed.
  static constexpr float kNormalBattleSpeed = 0.8f;

  // ---- Settings of the effect's template --------------------------------------------------------
  // Lifetime of a non-looping effect in seconds; 0 or less: the main system's duration, learned at
  // the first initialization and kept for the next use from the pool.
  float Duration = 0.0f;
  // The battle spawners make the effect a child of its target, so that it moves with it.
  bool IsFollow = false;
  // The battle spawners turn the effect to its target's facing; deleting it turns it back first.
  bool AutoDirection = false;
  // The effect has a skeleton among its children.
  bool UseSkeleton = false;
  Battle::BonePositionType PositionType = Battle::BonePositionType::CENTER;
  float xPosFactor = 0.0f, yPosFactor = 0.0f, zPosForward = 0.0f;

  // ---- Battle
  // ------------------------------------------------------------------------------------ Prepares a
  // pooled effect for battle: the object to follow (or none), the battle object whose unit owns the
  // effect, and the unit whose removal after death removes it (or none).
  virtual void InitParticleForBattle(engine::Transform* parent, ObjectBase* owner,
                                     CharacterBase* ownerDeath);
  // Caches the systems of a projectile's travelling effect; nothing else.
  void InitParticleForProjectile();
  // The battle update: see the class comment. Run by the battle controller.
  void UpdateObject() override;
  // Ends the effect: turns an AutoDirection effect back, calls and clears the remove actions, and
  // gives the effect back through the battle controller.
  void DeleteParticle();

  // The unit whose removal after death removes the effect; none for no such tie.
  CharacterBase* OwnerDeath() const;
  void SetOwnerDeath(CharacterBase* unit);

  // ---- Screens
  // ----------------------------------------------------------------------------------- Prepares
  // and restarts an effect on a screen at a speed of its own (not divided by the normal battle
  // speed); the second form then loops (or not) every child system.
  void InitParticleForUI(engine::Transform* parent, float speed);
  void InitParticleForUI(engine::Transform* parent, bool isLoop, float speed);
  void SetParticleSpeedForUI(float speed);
  // Counts the lifetime down for a caller that drives the effect itself: true on the call that
  // takes a positive remaining time to 0 or below.
  bool UpdateTimer(float fDeltaTime);

  // ---- Switches
  // ---------------------------------------------------------------------------------- Play or stop
  // every child system; nothing with the display off.
  void PlayParticle();
  void StopParticle();
  // The pause of a special skill; nothing with the display off, a no-pause effect keeps running.
  void PauseParticle(bool pause);
  // The pause of the pause popup: every child system but those of an effect paused already.
  void PuaseParticle_ForPausePopup(bool pause);
  // Hit effects: the pause of a special skill leaves them running.
  void SetNoPuase() { m_bNoPause = true; }
  // The battle speed: every child system runs at speed / 0.8; an unchanged speed changes nothing.
  void SetParticleSpeed(float speed);
  void SetParticleLoop(bool bLoop, bool bIncludeChildren);
  // NONE and RIGHT: the origin rotation; LEFT: the origin turned by 180 degrees about the vertical
  // axis; others change nothing.
  virtual void SetDirection(Battle::Direction direction);
  void SetDirectionToOrigin();

  // ---- The skeleton
  // ------------------------------------------------------------------------------
  void SetSkeletonAnimation(const std::string& sAnimationName, bool bLoop);
  void SetSkeletonSkin(const std::string& sSkinName);
  // Both, with one start of the skeleton: it stands as after the two calls.
  void SetSkeletonAnimationAndSkin(const std::string& sAnimationName, bool bLoop,
                                   const std::string& sSkinName);

  // Adds a callback once (the same one is removed first): called once when the effect is deleted,
  // or when its skeleton completes its clip.
  template <class C, class M>
  void SetRemoveParticleAction(C* target, M method) {
    m_RemoveAction.remove(target, method);
    m_RemoveAction.add(target, method);
  }
  template <class C, class M>
  void SetSkeletonCompleteAction(C* target, M method) {
    m_SkeletonCompleteAction.remove(target, method);
    m_SkeletonCompleteAction.add(target, method);
    SubscribeSkeletonComplete();
  }

  // ---- State, read by the battle and by tests
  // ----------------------------------------------------
  float RemainingTime() const { return m_fTime; }
  float Speed() const { return m_fSpeed; }
  float ParticleSpeed() const { return m_fParticleSpeed; }
  bool IsLoop() const { return m_bLoop; }
  bool IsNoPause() const { return m_bNoPause; }
  bool IsPaused() const { return m_bPuased; }
  float OriginRotation() const { return m_fOriginRotation; }
  engine::ParticleSystem* MainParticle() const { return m_Particle; }
  engine::anim::SkeletonView* SkeletalAnimation() const { return m_SkeletalAnimation; }

 protected:
  // The child systems, once per object (the object's own system first, then its subtree's).
  void CacheChildren();
  float StepTime() const;

  InGameController* m_InGameController = nullptr;

 private:
  void SubscribeSkeletonComplete();
  // The skeleton from its start with the settings made, stepped by the battle only.
  void RestartSkeleton();
  void HandleCompleteAnimation();
  void RestartMainParticle();
  void ApplySpeedToChildren(float simulationSpeed);

  PoolRef<CharacterBase> m_OwnerDeath;
  bool m_bHasOwnerDeath = false;
  engine::ParticleSystem* m_Particle = nullptr;
  engine::anim::SkeletonView* m_SkeletalAnimation = nullptr;
  std::vector<engine::ParticleSystem*> m_arrParticles;
  engine::Signal<> m_SkeletonCompleteAction;
  engine::Signal<> m_RemoveAction;
  engine::Transform* m_Transform = nullptr;
  float m_fOriginRotation = 0.0f;
  float m_fTime = 0.0f;
  float m_fSpeed = 0.0f;
  float m_fParticleSpeed = 0.0f;
  bool m_bStartInit = false;
  bool m_bLoop = false;
  bool m_bNoPause = false;
  bool m_bPuased = false;
};

// The effect of a skill whose lifetime grows with the skill's level: Duration_Default below level
// ConditionSkillLV of the owner's SP01 skill, Duration_LV3 from it.
class ParticleBase_Deathscythe_SP01 : public ParticleBase {
 public:
  int32_t ConditionSkillLV = 3;
  float Duration_Default = 3.0f;
  float Duration_LV3 = 5.0f;

  void InitParticleForBattle(engine::Transform* parent, ObjectBase* owner,
                             CharacterBase* ownerDeath) override;
};

// An effect that always faces its owner's side: RIGHT for the player's, LEFT for the other.
class ParticleBase_MIDNIGHT_SP02 : public ParticleBase {
 public:
  void SetDirection(Battle::Direction direction) override;
};
