#pragma once
// A pooled projectile of a skill, the straight shot: started by Init with its owner unit, its
// spawn and target points, the skill level and the skill effects it carries, it flies toward the
// target point in every fixed step, and its first hit starts its effects and ends it; it also
// ends after 10 units of flight. The kinds (Projectile_Kinds.h) change how it moves and when it
// hits, lands or returns.
//
// The fields marked "template" are set on the projectile's asset template; the rest is the
// flight's own state. A projectile holds a reference on its owner unit from Init to its end, so a
// removed owner stays in the scene while its shots fly.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/ColliderData.h"
#include "battle/character/CharacterEnums.h"
#include "battle/character/ObjectBase.h"
#include "battle/character/PoolRef.h"
#include "battle/skills/SkillFXTrigger.h"
#include "core/AssetBundleType.h"
#include "engine/core/math.h"
#include "engine/ui/canvas.h"
#include "model/battle/BattleEnums.h"
#include "model/battle/SkillEnums.h"

class CharacterBase;
class InGameController;
class ParticleBase;
class AnimEvent;

class ProjectileBase : public ObjectBase {
 public:
  using Vec2 = engine::ui::Vec2;

  // ---- Template fields
  // ---------------------------------------------------------------------------
  Battle::ColliderData m_SightCollider{Battle::ColliderType::CIRCLE, 0.1f, 0.0f};
  // Units per second; for the bomb kinds, curve progress per second.
  float m_Speed = 10.0f;
  std::string m_ExitEffectName;
  std::string m_HitEffectName;
  AssetBundleType m_ExitSoundType = AssetBundleType::Sfx_Unit;
  std::string m_ExitSoundName;
  // Keeps the sprite upright: its vertical scale is mirrored while it flies left.
  bool m_FixTopBottom = false;

  // ---- Flight
  // ------------------------------------------------------------------------------------ The
  // travelling effect: the first child's, found once.
  ParticleBase* m_Particle = nullptr;
  SkillFXTrigger m_SkillFXTrigger;
  Battle::AttackType m_eAttackType = Battle::AttackType::NONE;
  std::vector<CharacterBase*> m_lisTarget;
  bool m_bPlayer = false;
  float m_fTotalMoveDistance = 0.0f;
  Vec2 m_vTargetPOS{};
  // The unit vector toward the target; zero when the target was within 0.00001.
  Vec2 m_vTargetDIR{};
  // The movement direction in the projectile's own rotated frame.
  Vec2 m_vMoveDIR{1.0f, 0.0f};
  Battle::StateAndSkillID m_OwnerSkillID = Battle::StateAndSkillID::NONE;
  bool m_bStartInit = false;
  engine::Vec3 m_vScaleOrigin{};

  // Called by the battle controller after taking the object from its pool.
  virtual void Init(CharacterBase* owner, engine::Vec3 spawnPosition, Vec2 targetPosition,
                    int32_t skillLevel, const std::vector<int32_t>& skillFXIDs);
  // One fixed step: nothing while the owner unit is paused; otherwise move, then the hit test, or
  // else the out test, and the end when either holds.
  void UpdateObject() override;
  // Ends the projectile: exit effect and sound, the owner's reference released, the carried
  // effects removed without forcing, back to the controller's pool.
  void DeleteProjectile();
  void AddReference();
  void RemoveReference();

  bool IsProjectile() const override { return true; }
  Battle::Direction GetDirection() const override {
    return m_vTargetDIR.x > 0.0f ? Battle::Direction::RIGHT : Battle::Direction::LEFT;
  }
  Vec2 GetDirectionVector2() const override { return m_vTargetDIR; }
  Vec2 GetCenterPOS() const override;
  Vec2 GetMoveDIR() const override { return m_vTargetDIR; }
  // The unit that shot it (none once that unit's use has ended).
  CharacterBase* Owner() const;

  // The launch of a unit's projectile animation event: the level of the unit's current skill,
  // the event effect's targeting, and the shot at the target's centre (or at the field centre for
  // a CENTER-targeted effect). Nothing without a target or a projectile.
  static ProjectileBase* FireFromAnimEvent(CharacterBase& unit, const AnimEvent& e);

 protected:
  virtual void InitChild() {}
  virtual bool CheckProjectileOut();
  virtual void RotateToTarget(Vec2 point);
  virtual void MoveProjectile();
  virtual void DeleteEffect();
  virtual bool CheckAttackCollisionProjectile();

  // The collision query of a shot: the owner's enemies touching the hit collider at the centre,
  // skipping the listed units.
  void QueryTargets(const std::vector<CharacterBase*>* exceptList);
  // Moves by the length along the rotated movement direction and counts it as flown.
  void MoveBy(float length);
  void SetCenter(Vec2 p);
  InGameController* Controller() const { return m_InGameController; }

  PoolRef<CharacterBase> m_Owner;
  InGameController* m_InGameController = nullptr;
  // The angle of the rotation about the depth axis, in radians.
  float m_fAngle = 0.0f;

 private:
  // What the carried record was built for: a shot of the same owner, skill, level and effects
  // takes the record and its effect objects back instead of building them again.
  struct RecordKey {
    const CharacterBase* owner = nullptr;
    uint32_t ownerUse = 0;
    int32_t skillID = 0;
    int32_t level = 0;
    Battle::AttackType attackType = Battle::AttackType::NONE;
    std::vector<int32_t> ids;
  };
  RecordKey m_RecordKey;
  bool m_bHasRecord = false;
  int64_t m_nReference = 0;
};
