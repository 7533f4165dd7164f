#pragma once
// The kinds of projectile: bombs on a parabola, boomerangs and sabres that fly out and return,
// a shot that waits on its first target before it strikes, a shot that falls from above, and
// piercing shots that may fly on after each hit. Each changes one to four steps of the straight
// shot (ProjectileBase).

#include <cstdint>
#include <vector>

#include "battle/skills/ProjectileBase.h"
#include "engine/core/signal.h"

// Flies on a parabola from its start to the target point, ignoring units on the way, and starts
// its effects where it lands. m_Speed is the curve's progress per second: 0.5 reaches the target
// after 2 seconds.
class Projectile_Bomb : public ProjectileBase {
 public:
  float m_fHeight = 3.0f;  // template
  Vec2 m_vecMovePOS{};
  Vec2 m_vecStartPOS{};
  float m_fCurTime = 0.0f;
  float m_fHighestY = 0.0f;
  bool m_bFallen = false;

 protected:
  void InitChild() override;
  void MoveProjectile() override;
  bool CheckAttackCollisionProjectile() override;
  // The point of the curve at the time: the straight line's point (the time clamped to 0..1)
  // raised by the parabola of the unclamped time.
  Vec2 CalcParabola(float t) const;
};

// A bomb thrown at the field's centre, whatever its target.
class Projectile_Bomb_Center : public Projectile_Bomb {
 protected:
  void InitChild() override;
};

// Flies out to a random point around itself, then back at its target (or the target's last
// known point), and starts its effects on touching it, only when the target was valid on the way
// back. It never ends by distance.
class Projectile_Boomerang : public ProjectileBase {
 public:
  float ReturnSpeedMult = 1.5f;   // template
  float DisperseDistance = 4.0f;  // template
  Vec2 m_vFirstMovePosition{};
  Vec2 m_vRecentTargetPosition{};
  Battle::ColliderData m_targetCollider{Battle::ColliderType::CIRCLE, 0.1f, 0.0f};
  bool m_bFirstMoveState = true;
  bool m_bTargetEnable = false;
  PoolRef<CharacterBase> m_Target;

  void Init(CharacterBase* owner, engine::Vec3 spawnPosition, Vec2 targetPosition,
            int32_t skillLevel, const std::vector<int32_t>& skillFXIDs) override;

 protected:
  void InitChild() override;
  void MoveProjectile() override;
  bool CheckAttackCollisionProjectile() override;
  bool CheckProjectileOut() override { return false; }
  // The unit to return to: the owner's current target.
  virtual void SetTarget();
};

// SABRE's sabre: the target is the one its ultimate or its third special skill chose; the
// ultimate's sabres count themselves.
class Projectile_Sabre : public Projectile_Boomerang {
 protected:
  void SetTarget() override;
};

// With a delay time, its first hit while its owner has a current target attaches it to that
// target: hidden there, it starts its effects when the delay has run out.
class Projectile_Delayed_Dualcross : public ProjectileBase {
 public:
  float m_fDelayedTime = 0.0f;          // template
  std::string m_HitEffectName_Instant;  // template
  float m_fCurDelayTime = 0.0f;
  PoolRef<CharacterBase> m_DelayTarget;

 protected:
  void InitChild() override;
  void MoveProjectile() override;
  bool CheckAttackCollisionProjectile() override;
  bool CheckProjectileOut() override;
  // The exit effect on the delay target, and no exit sound.
  void DeleteEffect() override;
  // The delay's count on the owner's per-step event.
  void HandleCheckDelayTime();

 private:
  void StopDelayTimer();
  PoolRef<CharacterBase> m_TimerUnit;
  engine::Connection m_DelayTimer{};
  bool m_bTimerOn = false;
  uint32_t m_nTimerUse = 0;
};

// Starts above and beside its target point and falls straight onto it, ignoring units; its
// effects start when it drops below the point.
class Projectile_Fallen : public ProjectileBase {
 public:
  float m_FallenDistanceX = 0.0f;  // template
  float m_FallenDistanceY = 3.5f;  // template

 protected:
  void InitChild() override { SetFallenDistancePosition(); }
  bool CheckAttackCollisionProjectile() override;
  void SetFallenDistancePosition();
};

// Pierces: each step it may hit one unit it has not hit yet, starts its effects on it and flies
// on unless a battle draw exceeds m_PenetrationRate. Its effects never hit a unit twice.
class Projectile_Penetration : public ProjectileBase {
 public:
  std::vector<CharacterBase*> m_lisExcept;
  float m_PenetrationRate = 1.0f;  // template

 protected:
  void InitChild() override;
  bool CheckAttackCollisionProjectile() override;
};

// DUALCROSS's piercing shot: the rate is the first parameter of effect 320211 at the owner's
// level of its second skill slot.
class Projectile_Penetration_Dualcross : public Projectile_Penetration {
 protected:
  void InitChild() override;
};

// MIKO's piercing arrow: the rate comes from its signature extras (tiers 30 and 20); below tier
// 20, and for any other owner, it always flies on.
class Projectile_Penetration_MIKO : public Projectile_Penetration {
 protected:
  void InitChild() override;
};

// The monk's piercing shot flies straight ahead of its owner's facing.
class Projectile_Penetration_Monk : public Projectile_Penetration {
 protected:
  void InitChild() override;
};
