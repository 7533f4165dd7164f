/*
 * Flies a pooled shot from its spawn point until it hits or has flown too far. Init resets the
 * flight, takes a reference on the owner, prepares the carried effects and turns the shot toward
 * its target. UpdateObject then moves it by the stored angle and tests for a hit, and
 * DeleteProjectile gives the reference back and returns the shot to the controller. The movement,
 * hit, out and exit steps are virtual, so a derived kind can replace one and keep this order.
 * FireFromAnimEvent chooses level and target for a launch and has the controller spawn the shot.
 */
#include "battle/skills/ProjectileBase.h"

#include <cmath>
#include <numbers>

#include "battle/BattleConstants.h"
#include "battle/BattleMath.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "battle/data/AnimSyncData.h"
#include "battle/skills/fx/ParticleBase.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "tables/GameDataManager.h"
#include "tables/registry/Skill.h"

using Battle::CharacterFlag;

namespace {
// Below this distance to its target a shot has no direction.
constexpr float kNoDirectionDistance = 0.00001f;
// The flight after which a shot that hit nothing ends.
constexpr float kMaxFlightDistance = 10.0f;
// m_fAngle stays in radians for Cos and Sin; the transform is given degrees.
constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;
}  // namespace

// ---- Start
// ----------------------------------------------------------------------------------------

void ProjectileBase::Init(CharacterBase* owner, engine::Vec3 spawnPosition, Vec2 targetPosition,
                          int32_t skillLevel, const std::vector<int32_t>& skillFXIDs) {
  BeginPoolUse();
  BaseInit(owner);
  m_Owner = owner;
  m_InGameController = InGameController::Instance();
  // Needs m_Owner set above, and is paired with RemoveReference in DeleteProjectile.
  AddReference();
  // The child lookup runs on the object's first use only and its result is kept across pool uses.
  // Without a child or a ParticleBase on it, m_Particle stays null and the shot flies without a
  // travelling effect.
  if (!m_bStartInit) {
    m_bStartInit = true;
    engine::SceneObject* child = object().child_count() > 0 ? object().child(0) : nullptr;
    m_Particle = child != nullptr ? child->get_component<ParticleBase>() : nullptr;
    if (m_Particle != nullptr) m_Particle->InitParticleForProjectile();
  }

  // Position and scale must be set before RotateToTarget below: it measures the direction from the
  // current centre and, with m_FixTopBottom, rewrites the vertical scale.
  transform().set_position(spawnPosition);
  transform().set_local_scale(Battle::Constants::DefaultProjectileScale);
  m_eAttackType = owner != nullptr ? owner->AttackType : Battle::AttackType::NONE;
  m_bPlayer = owner != nullptr && owner->IsPlayer();
  m_vTargetPOS = targetPosition;
  m_vMoveDIR = {1.0f, 0.0f};
  m_fTotalMoveDistance = 0.0f;
  // Taken at launch, so the shot keeps its skill id when the owner changes state during the
  // flight.
  m_OwnerSkillID = owner != nullptr ? owner->CurStateEnum : Battle::StateAndSkillID::NONE;
  m_lisTarget.clear();

  if (skillLevel >= 1 && !skillFXIDs.empty()) {
    const int32_t skillID = static_cast<int32_t>(m_OwnerSkillID);
    const uint32_t ownerUse = owner != nullptr ? owner->PoolUse() : 0u;
    const RecordKey& k = m_RecordKey;
    // The owner's address alone is not enough, because a pooled unit can come back at the same
    // address as another use; PoolUse tells the two apart. A change in any compared value builds a
    // new record.
    if (m_bHasRecord && k.owner == owner && k.ownerUse == ownerUse && k.skillID == skillID &&
        k.level == skillLevel && k.attackType == m_eAttackType && k.ids == skillFXIDs) {
      m_SkillFXTrigger.Rearm();
    } else {
      m_SkillFXTrigger =
          SkillFXTrigger(this, skillID, skillLevel, m_eAttackType, m_SightCollider,
                         SkillFXTrigger::SkillTriggerType::PROJECTILE, m_HitEffectName, skillFXIDs);
      m_RecordKey = {owner, ownerUse, skillID, skillLevel, m_eAttackType, skillFXIDs};
      m_bHasRecord = true;
    }
  } else {
    // Flies and hits, but starts nothing.
    m_SkillFXTrigger = SkillFXTrigger();
    // Without this, a later shot with the old key would rearm the empty trigger set just above.
    m_bHasRecord = false;
  }

  if (m_Particle != nullptr) {
    m_Particle->StopParticle();
    m_Particle->PlayParticle();
  }
  InitChild();
  RotateToTarget(m_vTargetPOS);
}

CharacterBase* ProjectileBase::Owner() const { return m_Owner.get(); }

ProjectileBase::Vec2 ProjectileBase::GetCenterPOS() const {
  const engine::Vec3 p = transform().position();
  return {p.x, p.y};
}

void ProjectileBase::SetCenter(Vec2 p) {
  const engine::Vec3 at = transform().position();
  transform().set_position({p.x, p.y, at.z});
}

void ProjectileBase::RotateToTarget(Vec2 point) {
  const Vec2 from = GetCenterPOS();
  const float dx = point.x - from.x, dy = point.y - from.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // From (1, 1) to (4, 5) the difference is (3, 4) and the length 5, giving the direction (0.6,
  // 0.8) and an angle of about 53 degrees. The threshold also keeps a zero length out of the
  // division.
  m_vTargetDIR = length > kNoDirectionDistance ? Vec2{dx / length, dy / length} : Vec2{};
  m_fAngle = Battle::Math::Atan2(m_vTargetDIR.y, m_vTargetDIR.x);
  transform().set_local_euler_angles({0.0f, 0.0f, m_fAngle * kDegreesPerRadian});
  if (m_FixTopBottom) {
    const engine::Vec3 scale = transform().local_scale();
    // The scale is remembered once, while the stored one is still all zero. Taking the sign from
    // it rather than from the current scale keeps repeated calls stable: with an original y of 1,
    // two turns to the left both give -1.
    if (m_vScaleOrigin.x == 0.0f && m_vScaleOrigin.y == 0.0f && m_vScaleOrigin.z == 0.0f)
      m_vScaleOrigin = scale;
    const float y = m_vTargetDIR.x < 0.0f ? -m_vScaleOrigin.y : m_vScaleOrigin.y;
    transform().set_local_scale({scale.x, y, scale.z});
  }
}

// ---- Flight
// ---------------------------------------------------------------------------------------

void ProjectileBase::UpdateObject() {
  const CharacterBase* owner = m_Owner.get();
  // A null owner does not stop the flight; only a present, paused one does.
  if (owner != nullptr && owner->FlagEquals(CharacterFlag::PAUSED)) return;
  MoveProjectile();
  // The hit test comes first, so the step that carries the shot past its range can still hit, and
  // a hit skips the range test.
  if (CheckAttackCollisionProjectile() || CheckProjectileOut()) DeleteProjectile();
}

void ProjectileBase::MoveBy(float length) {
  // The movement direction turned by the rotation: (1, 0) flies along the angle.
  const float c = Battle::Math::Cos(m_fAngle), s = Battle::Math::Sin(m_fAngle);
  // At 90 degrees c is 0 and s is 1, so (1, 0) becomes (0, 1) and a length of 2 raises the centre
  // by 2.
  const Vec2 dir{m_vMoveDIR.x * c - m_vMoveDIR.y * s, m_vMoveDIR.x * s + m_vMoveDIR.y * c};
  const Vec2 at = GetCenterPOS();
  SetCenter({at.x + dir.x * length, at.y + dir.y * length});
  // This sums the path flown, not the distance from the spawn point, so a shot that turns back
  // still uses up its range.
  m_fTotalMoveDistance += length;
}

void ProjectileBase::MoveProjectile() { MoveBy(m_Speed * InGameController::DeltaTime()); }

void ProjectileBase::QueryTargets(const std::vector<CharacterBase*>* exceptList) {
  // Cleared before the early return, so hits of an earlier step never remain when there is no
  // controller or no result.
  m_lisTarget.clear();
  if (m_InGameController == nullptr) return;
  const auto found = m_InGameController->CheckAttackCollision(
      m_Owner.get(), Battle::TargetType1::ENEMY, Battle::RangeDirectionType::ALL,
      Battle::Direction::SIDE, GetCenterPOS(), m_SightCollider, true, exceptList, true);
  if (found) m_lisTarget.assign(found->begin(), found->end());
}

bool ProjectileBase::CheckAttackCollisionProjectile() {
  QueryTargets(nullptr);
  if (m_lisTarget.empty()) return false;
  m_SkillFXTrigger.StartFXAll();
  return true;
}

// Exactly 10 units is still in range; the shot ends on the first step beyond it.
bool ProjectileBase::CheckProjectileOut() { return m_fTotalMoveDistance > kMaxFlightDistance; }

// ---- End
// ------------------------------------------------------------------------------------------

void ProjectileBase::DeleteProjectile() {
  // The exit effect still needs the owner and the transform, so it comes first. RemoveProjectile
  // comes last because the object goes back to the pool there and may be taken for another shot.
  DeleteEffect();
  RemoveReference();
  m_SkillFXTrigger.RemoveSkillFXAll(false);
  if (m_InGameController != nullptr) m_InGameController->RemoveProjectile(this);
}

void ProjectileBase::DeleteEffect() {
  if (m_InGameController == nullptr) return;
  CharacterBase* owner = m_Owner.get();
  if (!m_ExitEffectName.empty())
    m_InGameController->SpawnParticleToTransform(m_ExitEffectName, owner, owner, &transform(), {},
                                                 false, true);
  if (!m_ExitSoundName.empty())
    m_InGameController->PlaySoundSFX(m_ExitSoundType, m_ExitSoundName, 0.0f, false);
}

void ProjectileBase::AddReference() {
  // The number is stored so that RemoveReference releases the very one added here.
  m_nReference = UniqueNumber;
  if (CharacterBase* owner = m_Owner.get()) owner->AddReference(m_nReference);
}

void ProjectileBase::RemoveReference() {
  // Once the owner's use has ended, get gives null and there is nothing to release.
  if (CharacterBase* owner = m_Owner.get()) owner->RemoveReference(m_nReference);
}

// ---- Launch from an animation event
// -----------------------------------------------------------------

ProjectileBase* ProjectileBase::FireFromAnimEvent(CharacterBase& unit, const AnimEvent& e) {
  InGameController* controller = InGameController::Instance();
  if (controller == nullptr) return nullptr;
  const int32_t fxID = static_cast<int32_t>(e.eSkillFXID);
  const int32_t slot = TableManager::Skill::Base::FindSkillSlot(unit.CurStateEnum);
  const int32_t level =
      GameDataManager::Instance()->GetCurSkillLV(unit.UnitID, unit.UnitTier, slot);
  const Battle::SkillEnumGroup* group = TableManager::Skill::FX::FindEnum(fxID, level);
  const Vec2 bone = unit.GetBonePosition(e.eProjectileBoneType);
  Vec2 target{};
  // A CENTER effect needs no unit to aim at, so it fires without a target and leaves the unit's
  // current target as it was. A missing group takes the other branch and ends without a shot.
  if (group != nullptr && group->targetType3 == Battle::TargetType3::CENTER) {
    target = {0.0f, 0.0f};
  } else {
    CharacterBase* aim = fxID > 0 && group != nullptr
                             ? controller->GetTarget(&unit, group->targetType1, group->targetType2,
                                                     group->targetType3)
                             : nullptr;
    if (aim == nullptr) return nullptr;
    unit.SetCurTarget(aim);
    target = aim->CenterPosition();
  }
  // One list for every launch: a shot copies what it keeps.
  static std::vector<int32_t> ids;
  // assign overwrites the previous launch's id, so the shared list holds exactly one.
  ids.assign(1, fxID);
  return controller->SpawnProjectile(e.info.sProjectileName, &unit, {bone.x, bone.y, 0.0f}, target,
                                     level, ids);
}
