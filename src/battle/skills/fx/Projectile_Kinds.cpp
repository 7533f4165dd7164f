/*
 * Gives each kind of projectile its own setup, path and hit test on top of ProjectileBase.
 * InitChild resets the state of one use, MoveProjectile advances the position by a step, and
 * CheckAttackCollisionProjectile starts the skill's effects on a hit and returns true when the
 * flight is over. The delayed kind differs: its check returns false on a hit, and a timer on the
 * owner's OnAlways later starts the effects and deletes it. Units are held through references that
 * can read null, so they are fetched and checked again at each use.
 */
#include "battle/skills/fx/Projectile_Kinds.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "tables/GameDataManager.h"
#include "tables/registry/Skill.h"
#include "tables/rows/SkillTables.h"

namespace {

using Vec2 = ProjectileBase::Vec2;

// DUALCROSS_2_FX1, the effect whose first parameter is the piercing rate of DUALCROSS's shot.
constexpr int32_t kDualcrossRateFXID = 320211;

// The children carry what is seen of a projectile: hiding them hides it, and it still steps.
void ShowChildren(engine::SceneObject& o, bool show) {
  for (int i = 0; i < o.child_count(); ++i) {
    if (engine::SceneObject* c = o.child(i)) c->set_active(show);
  }
}

// The first parameter of a signature-extra row; 0 without the row.
float ExtraParam1(Battle::SkillExtraID id) {
  const TableData::TableData_Skillextra* row = TableManager::Skill::Extra::Find(id);
  return row != nullptr ? row->Param1 : 0.0f;
}

}  // namespace

// ---- Bomb ---------------------------------------------------------------------------------------

void Projectile_Bomb::InitChild() {
  m_vecStartPOS = GetCenterPOS();
  m_vecMovePOS = m_vecStartPOS;
  m_fCurTime = 0.0f;
  // Lower than any height, so the first step counts as rising and cannot mark the bomb as fallen.
  m_fHighestY = std::numeric_limits<float>::lowest();
  m_bFallen = false;
}

// The way to the target is clamped, but the height term takes t as it is. With a height of 2 it
// adds 2 at t = 0.5, 0 at t = 1 and -2.5 at t = 1.25: past its time the bomb drops straight down
// over the target, so that it does get below the target's height.
Vec2 Projectile_Bomb::CalcParabola(float t) const {
  const float k = std::clamp(t, 0.0f, 1.0f);
  const float x = m_vecStartPOS.x + (m_vTargetPOS.x - m_vecStartPOS.x) * k;
  const float y = m_vecStartPOS.y + (m_vTargetPOS.y - m_vecStartPOS.y) * k;
  return {x, y + 4.0f * m_fHeight * t * (1.0f - t)};
}

void Projectile_Bomb::MoveProjectile() {
  // A share of the path, not seconds: m_Speed 2 reaches the target after 0.5 s whatever the
  // distance.
  m_fCurTime += InGameController::DeltaTime() * m_Speed;
  m_vecMovePOS = CalcParabola(m_fCurTime);
  SetCenter(m_vecMovePOS);
  if (m_bFallen) return;
  if (m_vecMovePOS.y > m_fHighestY) {
    m_fHighestY = m_vecMovePOS.y;
  } else {
    // The first step that gains no height is the turn; the flag then holds until the next
    // InitChild.
    m_bFallen = true;
  }
}

bool Projectile_Bomb::CheckAttackCollisionProjectile() {
  // A bomb thrown at a higher target starts below it, so height alone would count as a hit at
  // launch.
  if (!m_bFallen || m_vecMovePOS.y > m_vTargetPOS.y) return false;
  m_SkillFXTrigger.StartFXAll();
  return true;
}

void Projectile_Bomb_Center::InitChild() {
  // Replaces the target given to Init. CalcParabola reads it at each step, so setting it here is
  // enough.
  m_vTargetPOS = {0.0f, 0.0f};
  Projectile_Bomb::InitChild();
}

// ---- Boomerang and sabre ------------------------------------------------------------------------

void Projectile_Boomerang::Init(CharacterBase* owner, engine::Vec3 spawnPosition,
                                Vec2 targetPosition, int32_t skillLevel,
                                const std::vector<int32_t>& skillFXIDs) {
  ProjectileBase::Init(owner, spawnPosition, targetPosition, skillLevel, skillFXIDs);
  // Has to follow the base call: the point it turns to is set by InitChild for this use.
  RotateToTarget(m_vFirstMovePosition);
}

void Projectile_Boomerang::SetTarget() {
  CharacterBase* owner = Owner();
  m_Target = owner != nullptr ? owner->GetCurTarget() : nullptr;
}

void Projectile_Boomerang::InitChild() {
  SetTarget();
  m_bFirstMoveState = true;
  m_bTargetEnable = false;
  const Vec2 centre = GetCenterPOS();
  const Vec2 out = InGameController::GetRandomCircle(DisperseDistance, false);
  // Gives the heading of the way out only; the turn comes by distance travelled, not by reaching
  // this point.
  m_vFirstMovePosition = {centre.x + out.x, centre.y + out.y};
  CharacterBase* target = m_Target.get();
  CharacterBase* owner = Owner();
  if (InGameController::CheckTargetEnable(target, m_bPlayer)) {
    m_vRecentTargetPosition = target->CenterPosition();
  } else {
    // With no usable target it flies back to its owner, or to where it started. m_bTargetEnable
    // stays false unless the target becomes usable on the way back.
    m_vRecentTargetPosition = owner != nullptr ? owner->CenterPosition() : centre;
  }
  // A small circle of its own stands for the target, so the return can still end at the last known
  // position when the target is gone.
  m_targetCollider = {Battle::ColliderType::CIRCLE, 0.1f, 0.0f};
}

void Projectile_Boomerang::MoveProjectile() {
  const float step = InGameController::DeltaTime();
  if (m_bFirstMoveState) {
    // Full speed for the first 30 % of the way out, then slowing toward the turn.
    const float factor = m_fTotalMoveDistance <= 0.3f * DisperseDistance
                             ? 1.0f
                             : DisperseDistance - m_fTotalMoveDistance + 0.05f;
    // The 0.05 keeps it moving up to the turn: with a DisperseDistance of 1 the factor is 0.55 at
    // 0.5 and still 0.05 at 1.0, and the test below needs more than the full distance.
    MoveBy(m_Speed * factor * step);
    if (m_fTotalMoveDistance > DisperseDistance) m_bFirstMoveState = false;
    return;
  }
  CharacterBase* target = m_Target.get();
  if (InGameController::CheckTargetEnable(target, m_bPlayer)) {
    // Stays set if the target is lost later on the way back; the flight then goes on to the
    // position last seen.
    m_bTargetEnable = true;
    m_vRecentTargetPosition = target->CenterPosition();
  }
  RotateToTarget(m_vRecentTargetPosition);
  MoveBy(m_Speed * ReturnSpeedMult * step);
}

bool Projectile_Boomerang::CheckAttackCollisionProjectile() {
  if (m_bFirstMoveState || Controller() == nullptr) return false;
  if (!Controller()->IsColliderBump(m_SightCollider, GetCenterPOS(), m_targetCollider,
                                    m_vRecentTargetPosition, false))
    return false;
  // Reaching the end of the way back ends the flight in either case, but the effects start only if
  // the target was usable at some step of it.
  if (m_bTargetEnable) m_SkillFXTrigger.StartFXAll();
  return true;
}

void Projectile_Sabre::SetTarget() {
  CharacterBase* owner = Owner();
  if (owner == nullptr) {
    m_Target = nullptr;
    return;
  }
  if (TableManager::Skill::Base::FindSkillSlot(m_OwnerSkillID) ==
      static_cast<int32_t>(Battle::SkillSlotType::ULT)) {
    m_Target = owner->Sabre_ULT_Target;
    // Goes up at each call, so SetTarget must run just once per projectile for the count to match.
    ++owner->Sabre_ULT_ProjectileCount;
  } else {
    m_Target = owner->Sabre_SP03_Target;
  }
}

// ---- Delayed ------------------------------------------------------------------------------------

void Projectile_Delayed_Dualcross::InitChild() {
  // Before anything else: a timer left from an earlier use would go on counting for this one. The
  // children are shown again below because a hit hides them.
  StopDelayTimer();
  m_DelayTarget = nullptr;
  m_fCurDelayTime = 0.0f;
  ShowChildren(object(), true);
}

void Projectile_Delayed_Dualcross::MoveProjectile() {
  // Set by a hit: from then on the hidden projectile rides on the target's centre until the delay
  // is over.
  if (CharacterBase* target = m_DelayTarget.get()) {
    const Vec2 p = target->CenterPosition();
    transform().set_position({p.x, p.y, 0.0f});
    return;
  }
  // Attached to a target that is gone: it stays where it was.
  if (m_bTimerOn) return;
  ProjectileBase::MoveProjectile();
}

bool Projectile_Delayed_Dualcross::CheckAttackCollisionProjectile() {
  if (m_fDelayedTime <= 0.0f) return ProjectileBase::CheckAttackCollisionProjectile();
  // One hit per use: while the timer runs no second one is looked for.
  if (m_bTimerOn) return false;
  QueryTargets(nullptr);
  CharacterBase* owner = Owner();
  CharacterBase* current = owner != nullptr ? owner->m_CurTarget.get() : nullptr;
  // A unit in reach sets off the hit, but the projectile attaches to the owner's current target,
  // which need not be that unit.
  if (m_lisTarget.empty() || current == nullptr) return false;
  m_DelayTarget = current;
  ShowChildren(object(), false);
  if (!m_HitEffectName_Instant.empty() && Controller() != nullptr)
    Controller()->SpawnParticleToUnit(m_HitEffectName_Instant, owner, owner, current, {}, nullptr,
                                      false, true);
  // The owner is not null here, since `current` came from it. The unit is remembered so that the
  // handler is taken off the same one it was added to.
  m_TimerUnit = owner;
  m_DelayTimer = owner->OnAlways.add([this] { HandleCheckDelayTime(); });
  m_bTimerOn = true;
  // Lets the handler notice that the object has since been given back or taken for another use.
  m_nTimerUse = PoolUse();
  // True would end the projectile now; it has to last until HandleCheckDelayTime starts the
  // effects.
  return false;
}

bool Projectile_Delayed_Dualcross::CheckProjectileOut() {
  // While it waits on a target, leaving the field does not end it.
  return !m_bTimerOn && ProjectileBase::CheckProjectileOut();
}

void Projectile_Delayed_Dualcross::HandleCheckDelayTime() {
  // Given back to its pool meanwhile (the battle's end returns every projectile): the timer ends.
  if (PoolUse() != m_nTimerUse) {
    StopDelayTimer();
    return;
  }
  // With a delay of 0.5 and steps of 0.2 the effects start on the third call, at 0.6.
  m_fCurDelayTime += InGameController::DeltaTime();
  if (m_fCurDelayTime < m_fDelayedTime) return;
  StopDelayTimer();
  m_SkillFXTrigger.StartFXAll();
  DeleteProjectile();
}

void Projectile_Delayed_Dualcross::StopDelayTimer() {
  if (!m_bTimerOn) return;
  // A unit that is gone reads null and its signal is left alone; the flag is cleared all the same.
  if (CharacterBase* unit = m_TimerUnit.get()) unit->OnAlways.remove(m_DelayTimer);
  m_TimerUnit = nullptr;
  m_bTimerOn = false;
}

void Projectile_Delayed_Dualcross::DeleteEffect() {
  // Also covers endings other than the timer's own. m_DelayTarget survives the stop, so the exit
  // effect appears only for a projectile that had hit and whose target is still there.
  StopDelayTimer();
  CharacterBase* target = m_DelayTarget.get();
  if (target == nullptr || m_ExitEffectName.empty() || Controller() == nullptr) return;
  CharacterBase* owner = Owner();
  Controller()->SpawnParticleToTransform(m_ExitEffectName, owner, owner, &target->transform(), {},
                                         false, true);
}

// ---- Fallen -------------------------------------------------------------------------------------

void Projectile_Fallen::SetFallenDistancePosition() {
  const engine::Vec3 p = transform().position();
  // Starts on the owner's side and above: with distances 2 and 5, a spot at (1, 0) becomes (-1, 5)
  // for the player and (3, 5) for the other side.
  const float dx = m_bPlayer ? -m_FallenDistanceX : m_FallenDistanceX;
  transform().set_position({p.x + dx, p.y + m_FallenDistanceY, p.z});
}

bool Projectile_Fallen::CheckAttackCollisionProjectile() {
  // Only height counts, so it passes units on its way down; exactly at the target's height it is
  // still falling.
  if (GetCenterPOS().y >= m_vTargetPOS.y) return false;
  m_SkillFXTrigger.StartFXAll();
  return true;
}

// ---- Penetration --------------------------------------------------------------------------------

void Projectile_Penetration::InitChild() {
  m_lisExcept.clear();
  static const std::vector<SkillFXParams::SkillFX_Param> kExceptUnit{
      {SkillFXParams::SkillFX_ParamsType::EXCEPT_UNIT, nullptr, 0.0f}};
  // The list names no unit and no value, so one static copy serves every shot.
  m_SkillFXTrigger.SetParams(kExceptUnit);
}

bool Projectile_Penetration::CheckAttackCollisionProjectile() {
  QueryTargets(&m_lisExcept);
  if (m_lisTarget.empty()) return false;
  m_lisExcept.push_back(m_lisTarget.front());
  m_SkillFXTrigger.StartFXAll();
  // Strictly greater: a rate of 0 still flies on when the draw is exactly 0.
  return InGameController::GetRandom() > m_PenetrationRate;
}

void Projectile_Penetration_Dualcross::InitChild() {
  Projectile_Penetration::InitChild();
  const CharacterBase* owner = Owner();
  if (owner == nullptr) return;
  GameDataManager* data = GameDataManager::Instance();
  // The level is that of the owner's SP01 slot, whichever skill fired the shot.
  const int32_t level = data->GetCurSkillLV(owner->UnitID, owner->UnitTier,
                                            static_cast<int32_t>(Battle::SkillSlotType::SP01));
  const TableData::TableData_Skillfx* row = data->FindSkillFXData(kDualcrossRateFXID, level);
  m_PenetrationRate = row != nullptr ? row->FParam1 : 0.0f;
}

void Projectile_Penetration_MIKO::InitChild() {
  Projectile_Penetration::InitChild();
  const CharacterBase* owner = Owner();
  m_PenetrationRate = 1.0f;
  if (owner == nullptr || owner->UnitID_Enum != Battle::UnitNameID::MIKO) return;
  // The higher step is tested first: level 35 takes the LV30 row, 25 the LV20 row, and below 20
  // the rate stays 1. A missing row gives 0, not 1.
  if (owner->SignatureLV >= 30) {
    m_PenetrationRate = ExtraParam1(Battle::SkillExtraID::MIKO_SIGNATURE_LV30);
  } else if (owner->SignatureLV >= 20) {
    m_PenetrationRate = ExtraParam1(Battle::SkillExtraID::MIKO_SIGNATURE_LV20);
  }
}

void Projectile_Penetration_Monk::InitChild() {
  Projectile_Penetration::InitChild();
  const CharacterBase* owner = Owner();
  const bool right = owner != nullptr && owner->GetDirection() == Battle::Direction::RIGHT;
  const Vec2 centre = GetCenterPOS();
  // Replaces the aimed target with a point level with the projectile, so only the owner's facing
  // matters. Without an owner, or facing anything but RIGHT, it is the left side.
  m_vTargetPOS = {centre.x + (right ? 1.0f : -1.0f), centre.y};
}
