/*
 * Carries one effect from its table row to its hits. Init copies the row's kinds and ranges into
 * members, and StartFX resets the results of the last start and hands over to the child hook,
 * whose default only picks a target. The collision check is a step of its own: it gathers units
 * around the start position, trims them to the count limit, damages them and then knocks them
 * back. It leaves the hit units in m_lisTarget, which the buff step reads when the row's buff goes
 * to the units hit, so a collision check has to come before such a grant. A pinned start position
 * overrides the computed one in all of these steps until it is cleared.
 */
#include "battle/skills/effects/SkillFX_Base.h"

#include <algorithm>
#include <cmath>

#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "tables/registry/Skill.h"
#include "tables/rows/SkillTables.h"

using Battle::CharacterStat;
using StatType = CharacterStat::StatType;

namespace {
// The time over which a knock-back moves a unit.
constexpr float kKnockBackSeconds = 0.2f;
// The room the hit lists take when the effect is made, as growing them in play would allocate in
// a fixed step: one query's hits are at most a side (and its summons), while the hits of the
// effect's whole run add up (each of a volley's seven explosions hits up to a side).
constexpr size_t kQueryHitRoom = 16;
constexpr size_t kHitListRoom = 64;
}  // namespace

int32_t SkillFX_Base::BuffID() const { return SkillFXData != nullptr ? SkillFXData->BuffID : 0; }

// Both lookups, the parsed kinds and the raw row, must succeed. On false the id, trigger, owner
// and controller are already stored, but SkillFXData is not set by this call and InitChild has not
// run.
bool SkillFX_Base::Init(int32_t id, int32_t level, const SkillFXTrigger& record) {
  ID = id;
  m_SkillFXTrigger = record;
  m_Owner = record.Owner;
  m_InGameController = InGameController::Instance();
  const Battle::SkillEnumGroup* group = TableManager::Skill::FX::FindEnum(ID, level);
  const TableData::TableData_Skillfx* row = TableManager::Skill::FX::Find(ID, level);
  if (group == nullptr || row == nullptr) return false;
  SkillFXData = row;
  SkillLV_Table = row->SkillLV;
  m_TargetType1 = group->targetType1;
  m_TargetType2 = group->targetType2;
  m_TargetType3 = group->targetType3;
  m_RangePOSType = group->rangePOSType;
  m_RangeDIRType = group->rangeDIRType;
  m_COEFType = group->COEFType;
  m_SkillFXType = group->skillFXType;
  m_eHitWeaponType = group->hitWeaponType;
  // Without a buff id the condition and target kinds keep the values they had, NONE on a fresh
  // effect.
  if (row->BuffID >= 1) {
    m_BuffConditionType = group->buffConditionType;
    m_BuffTargetType = group->buffTargetType;
  }
  m_RangeCollider = Battle::ColliderData(group->rangeColliderType, row->RangeX, row->RangeY);
  m_eAttackType = record.AttackType;
  // 0 means no limit, so outside the guild war a hit keeps all the units its range finds.
  m_nMaxCollisionCount = InGameController::CurrentMode_IsGuildWar() ? row->MaxCollision : 0;
  m_bMPPayWithAddBuff = row->Buff_MPPay;
  m_fMPPay = row->Buff_MPPay ? row->MPPay : 0.0f;
  m_lisTarget.reserve(kQueryHitRoom);
  m_lisCollisionTarget.reserve(kHitListRoom);
  m_lisExceptCollision.reserve(kHitListRoom);
  // Comes last, so a subclass hook can read or change everything filled from the row above.
  InitChild();
  return true;
}

// The hit list is emptied before the child hook, so the owner is handed the hits of this start
// alone. m_lisExceptCollision is not emptied here: units recorded there stay excluded over later
// starts until ClearCollisionUnitExcept.
void SkillFX_Base::StartFX(const std::vector<SkillFX_Param>& parameters) {
  m_damageResult = {};
  m_damageResult_Origin = {};
  SetParams(parameters);
  m_lisCollisionTarget.clear();
  StartFXChild();
  CharacterBase* unit = m_Character();
  if (m_bSetCollisionList && unit != nullptr)
    unit->SetCurCollisionList(m_lisCollisionTarget, CalcFXStartPOS());
  // Raised after the child hook has run, whether or not it found a target or hit a unit.
  if (unit != nullptr) unit->OnStartSkillFX_FXID.raise(ID);
}

// The pinned position goes first, so an ExitFXChild that asks for the start position gets a
// freshly computed one.
void SkillFX_Base::ExitFX() {
  ClearFXStartPOS();
  ExitFXChild();
}

// Unlike ExitFX this also drops the listeners of OnDamageWithTarget, so they must be connected
// again before another use.
void SkillFX_Base::RemoveInitFX() {
  ClearFXStartPOS();
  ExitFXChild();
  InitEvents();
}

void SkillFX_Base::SetParams(const std::vector<SkillFX_Param>& parameters) {
  // A start without parameters (every start but a source's own SetParams) only empties the list.
  if (parameters.empty())
    m_arrParams.clear();
  else
    m_arrParams = parameters;
  // Parameters turn the skipping of units already hit on, never off.
  if (!m_arrParams.empty() && m_arrParams.front().type == SkillFX_ParamsType::EXCEPT_UNIT)
    m_bCollisionUnitExcept = true;
}

// ---- Targets ------------------------------------------------------------------------------------

bool SkillFX_Base::FindTarget(CharacterBase* exceptUnit) {
  // A null unit leaves the list empty, which excludes nobody. Both forms end in the list form, so
  // a subclass that overrides that one changes both searches.
  m_lisOneUnit.clear();
  if (exceptUnit != nullptr) m_lisOneUnit.push_back(exceptUnit);
  return FindTarget(m_lisOneUnit);
}

bool SkillFX_Base::FindTarget(const UnitList& exceptList) {
  const auto state = IsPassive() ? InGameController::GetTargetState::SKILLFX_PASSIVE
                                 : InGameController::GetTargetState::NONE;
  CharacterBase* target =
      m_InGameController->GetTarget(m_Owner.get(), m_TargetType1, m_TargetType2, m_TargetType3,
                                    m_SightCollider(), state, &exceptList);
  SetTarget(target);
  return m_Target.present();
}

// The owner's own target follows only for a non-passive effect with a third target kind and a unit
// present. Setting null clears the effect's target but leaves the owner's as it was.
void SkillFX_Base::SetTarget(CharacterBase* unit) {
  m_Target = unit;
  CharacterBase* owner = m_Character();
  if (m_TargetType3 != Battle::TargetType3::NONE && m_Target.present() && !IsPassive() &&
      owner != nullptr) {
    owner->SetPrevTarget(unit);
    owner->SetCurTarget(unit);
  }
}

// ---- Collisions ---------------------------------------------------------------------------------

bool SkillFX_Base::CheckAttackCollision() {
  // Reset for each check, so a critical of an earlier check in the same start does not carry over.
  IsCritical = false;
  const UnitList* chosen = nullptr;
  CharacterBase* target = m_Target.get();
  CharacterBase* owner = m_Character();
  // A range of no size hits the one unit it is centred on: written straight into the hit list,
  // which the count limit below then reads in place.
  if (target != nullptr && m_RangePOSType == Battle::RangePositionType::SELF &&
      m_RangeCollider.X == 0.0f) {
    // Even a range centred on the owner needs a target to take this short way; without one the
    // collision query decides.
    m_lisTarget.assign(1, owner);
    chosen = &m_lisTarget;
  } else if (target != nullptr && m_RangePOSType == Battle::RangePositionType::TARGET &&
             m_RangeCollider.X == 0.0f) {
    m_lisTarget.assign(1, target);
    chosen = &m_lisTarget;
  } else {
    chosen = &GetCollisionList();
  }
  // The result is always m_lisTarget itself, not a copy. The query's list is thus copied out
  // before damage is dealt, but a CollisionEffect override that rewrites m_lisTarget also changes
  // what is recorded below.
  const UnitList& hit = GetUnitListWithMaxCollisionUnitCount(*chosen);
  CollisionEffect(hit);
  // Appended one by one: a hit is mostly of one unit, which a range insert pays a block copy for.
  if (m_bCollisionUnitExcept)
    for (CharacterBase* u : hit) m_lisExceptCollision.push_back(u);
  for (CharacterBase* u : hit) m_lisCollisionTarget.push_back(u);
  return true;
}

// Needs a limit above 0, since the count is cast to an unsigned size. Squared distances are enough
// for ordering. With a limit of 2 and squared distances 9, 4, 4, 1, the pairs sort to indices 3,
// 1, 2, 0 and the units at 3 and 1 stay. Null entries are dropped and take no place in the limit.
const SkillFX_Base::UnitList& SkillFX_Base::KeepNearestUnits(std::optional<Vec2> centre) {
  const Vec2 c = centre ? *centre : CalcFXStartPOS();
  m_lisDistanceScratch.clear();
  for (size_t i = 0; i < m_lisTarget.size(); ++i) {
    CharacterBase* u = m_lisTarget[i];
    if (u == nullptr) continue;
    const Vec2 d = u->CenterPosition() - c;
    m_lisDistanceScratch.emplace_back(d.x * d.x + d.y * d.y, i);
  }
  // Stable: equal distances keep list order.
  std::stable_sort(m_lisDistanceScratch.begin(), m_lisDistanceScratch.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  const size_t keep =
      std::min(m_lisDistanceScratch.size(), static_cast<size_t>(m_nMaxCollisionCount));
  m_lisCollisionScratch.clear();
  for (size_t k = 0; k < keep; ++k)
    m_lisCollisionScratch.push_back(m_lisTarget[m_lisDistanceScratch[k].second]);
  // Swapping keeps the storage of both lists for the next call.
  m_lisTarget.swap(m_lisCollisionScratch);
  return m_lisTarget;
}

const SkillFX_Base::UnitList& SkillFX_Base::GetCollisionList() {
  CharacterBase* owner = m_Character();
  // An effect without a unit counts as facing right, as it does in the knock-back.
  const Battle::Direction facing = owner != nullptr && owner->IsFacingLeft()
                                       ? Battle::Direction::LEFT
                                       : Battle::Direction::RIGHT;
  // Stored in a member because the returned reference points into this list; the next query
  // replaces it.
  m_CollisionList = m_InGameController->CheckAttackCollision(
      m_Owner.get(), m_TargetType1, m_RangeDIRType, facing, CalcFXStartPOS(), m_RangeCollider,
      m_bCheckCollisionCharm, &m_lisExceptCollision, IsProjectile());
  return *m_CollisionList;
}

// All damage is dealt before the first unit is knocked back.
void SkillFX_Base::CollisionEffect(const UnitList& units) {
  for (CharacterBase* u : units) CalcDamage(u);
  KnockBackProcess(units);
}

void SkillFX_Base::KnockBackProcess(const UnitList& units) {
  const float distance = SkillFXData != nullptr ? SkillFXData->KnockBack : 0.0f;
  if (distance != 0.0f) KnockBackUnits(units, distance);
}

void SkillFX_Base::KnockBackUnits(const UnitList& units, float distance) {
  ObjectBase* owner = m_Owner.get();
  for (CharacterBase* u : units) {
    if (u == nullptr) continue;
    // A projectile pushes along its flight: distance 2 with direction (0.6, 0.8) gives (1.2, 1.6).
    // Any other owner pushes sideways through the virtual single-unit form, so an override of that
    // form has no effect on a projectile's hits.
    if (owner != nullptr && owner->IsProjectile()) {
      const Vec2 dir = owner->GetMoveDIR();
      u->SetKnockBack(Vec2{dir.x * distance, dir.y * distance}, kKnockBackSeconds);
    } else {
      KnockBackProcess(u, distance);
    }
  }
}

// A purely horizontal push away from the side behind the owner: distance 1.5 gives (-1.5, 0) when
// it faces left and (1.5, 0) otherwise.
void SkillFX_Base::KnockBackProcess(CharacterBase* unit, float distance) {
  if (distance == 0.0f || unit == nullptr) return;
  const CharacterBase* owner = m_Character();
  const float sign = owner != nullptr && owner->IsFacingLeft() ? -1.0f : 1.0f;
  unit->SetKnockBack(Vec2{sign * distance, 0.0f}, kKnockBackSeconds);
}

// ---- Buffs --------------------------------------------------------------------------------------

void SkillFX_Base::CheckBuff(int32_t buffID, bool useMPPay) {
  if (buffID < 1) return;
  // m_fMPPay is already 0 when the row does not ask for the payment, so both the row and the
  // caller must want it.
  const float mpPay = useMPPay ? m_fMPPay : 0.0f;
  CharacterBase* caster = m_Character();
  static const std::vector<float> kNoParameters;
  switch (m_BuffTargetType) {
    case Battle::BuffTargetType::HIT:
      // By index: a grant may not change the list, but a hook of a subclass might.
      for (size_t i = 0; i < m_lisTarget.size(); ++i)
        AddBuffToTarget(m_lisTarget[i], caster, buffID, mpPay, kNoParameters);
      break;
    case Battle::BuffTargetType::SELF:
      AddBuffToTarget(caster, caster, buffID, mpPay, kNoParameters);
      break;
    default:
      // Every other kind, NONE included, grants to the current target; without one AddBuffToTarget
      // does nothing.
      AddBuffToTarget(m_Target.get(), caster, buffID, mpPay, kNoParameters);
      break;
  }
}

bool SkillFX_Base::CheckBuffAddible(CharacterBase* unit, int32_t /*buffID*/,
                                    std::optional<float> parameter) {
  // A given parameter replaces the row's BParam1, even when it is 0.
  const float p = parameter ? *parameter : (SkillFXData != nullptr ? SkillFXData->BParam1 : 0.0f);
  switch (m_BuffConditionType) {
    case Battle::BuffConditionType::CHANCE:
      // Drawn on every test, whatever p is, so the battle's draws stay in step.
      return InGameController::GetRandom() <= p;
    case Battle::BuffConditionType::HP_LOWER:
      // A threshold of 0 or less switches the test off. With 0.5 a unit at exactly half its HP
      // passes, and a null unit fails.
      return p <= 0.0f || (unit != nullptr && unit->GetHPRatio() <= p);
    default:
      return true;
  }
}

void SkillFX_Base::AddBuffToTarget(CharacterBase* unit, CharacterBase* caster, int32_t buffID,
                                   float mpPay, const std::vector<float>& parameters) {
  // One test covers the whole grant: with m_nAddBuffCount at 3, a single passed draw adds the buff
  // three times. A null unit returns before the test and so uses up no draw.
  if (unit == nullptr || !CheckBuffAddible(unit, buffID, std::nullopt)) return;
  for (int32_t i = 0; i < m_nAddBuffCount; ++i)
    unit->AddBuff(buffID, caster, SkillBaseID(), mpPay, parameters);
  if ((m_eHitWeaponType == Battle::Hit_WpnType::HIT_BUFF ||
       m_eHitWeaponType == Battle::Hit_WpnType::HIT_DEBUFF) &&
      PlayHitSound)
    PlayHitSound(*unit, m_eHitWeaponType);
}

// Grants directly: no condition test, one add whatever m_nAddBuffCount says, and no MP payment.
void SkillFX_Base::AddBuffToOwner(CharacterBase* caster, int32_t buffID,
                                  const std::vector<float>& parameters) {
  if (CharacterBase* owner = m_Character())
    owner->AddBuff(buffID, caster, SkillBaseID(), 0.0f, parameters);
}

// ---- Positions ----------------------------------------------------------------------------------

SkillFX_Base::Vec2 SkillFX_Base::OwnerCenter() const {
  // For a projectile the owner object and the shooting unit differ, and the centre is then the
  // projectile's, not the shooter's. Without an owner it is the origin.
  ObjectBase* owner = m_Owner.get();
  CharacterBase* unit = m_Character();
  if (owner != nullptr && unit != nullptr && owner == static_cast<ObjectBase*>(unit))
    return unit->CenterPosition();
  return owner != nullptr ? owner->GetCenterPOS() : Vec2{};
}

SkillFX_Base::Vec2 SkillFX_Base::CalcFXStartPOS() {
  // A pinned position wins over every range kind, so later moves of owner or target no longer
  // count.
  if (m_bSetStartPOS) return m_vStartPOS;
  // Each kind resolves only the handles it reads: the unit's first-target position is the
  // fallback of the target kinds.
  auto firstTarget = [this] {
    const CharacterBase* unit = m_Character();
    return unit != nullptr ? Vec2{unit->m_vFirstTargetPosition.x, unit->m_vFirstTargetPosition.y}
                           : Vec2{};
  };
  using Battle::RangePositionType;
  switch (m_RangePOSType) {
    case RangePositionType::SELF:
      return OwnerCenter();
    case RangePositionType::SELF_FIREPOINT: {
      // Read from the unit, so a projectile's effect starts at its shooter's fire point, whereas
      // SELF starts at the projectile.
      CharacterBase* unit = m_Character();
      return unit != nullptr ? unit->FirePosition() : Vec2{};
    }
    case RangePositionType::TARGET: {
      const CharacterBase* target = m_Target.get();
      return target != nullptr ? target->CenterPosition() : firstTarget();
    }
    case RangePositionType::TARGET_FORWARD:
    case RangePositionType::TARGET_BACKWARD: {
      const CharacterBase* target = m_Target.get();
      if (target == nullptr) return firstTarget();
      // Toward the side the target faces (left: minus), reversed for BACKWARD.
      float dx = target->IsFacingLeft() ? -m_RangeCollider.X : m_RangeCollider.X;
      if (m_RangePOSType == RangePositionType::TARGET_BACKWARD) dx = -dx;
      // With a range X of 3 and a target at x 10 facing left, forward gives 7 and backward 13.
      const Vec2 c = target->CenterPosition();
      return Vec2{c.x + dx, c.y};
    }
    case RangePositionType::CENTER:
      return Vec2{0.0f, 0.0f};
    default:
      return firstTarget();
  }
}

void SkillFX_Base::SetFXStartPOS(CharacterBase* unit) {
  // A null unit keeps whatever was pinned before.
  if (unit == nullptr) return;
  m_vStartPOS = unit->CenterPosition();
  m_bSetStartPOS = true;
}

void SkillFX_Base::SetFXStartPOS(Vec2 offset) {
  // The offset is added to the current start position, pinned or computed, so calls add up: pinned
  // at (1, 0), an offset of (2, 0) given twice ends at (5, 0).
  const Vec2 p = CalcFXStartPOS();
  m_vStartPOS = Vec2{p.x + offset.x, p.y + offset.y};
  m_bSetStartPOS = true;
}

// Freezes the position computed now, so that the rest of the run stays there while units move.
void SkillFX_Base::SetFXStartPOS() {
  m_vStartPOS = CalcFXStartPOS();
  m_bSetStartPOS = true;
}

// ---- Rows, signatures, references ---------------------------------------------------------------

void SkillFX_Base::DeepCopySkillFXData() {
  if (SkillFXData == nullptr) return;
  // Lets an effect change its numbers without touching the shared table row. A repeated call
  // copies the current private row, with its changes, before the old copy is released.
  m_OwnSkillFXData = std::make_shared<TableData::TableData_Skillfx>(*SkillFXData);
  SkillFXData = m_OwnSkillFXData.get();
}

bool SkillFX_Base::CheckSignatureEnable(int32_t level) const {
  const CharacterBase* unit = m_Character();
  return unit != nullptr && unit->SignatureLV >= level;
}

const TableData::TableData_Skillextra* SkillFX_Base::GetSignatureData(int32_t level,
                                                                      int32_t extraID) const {
  // Null also means the unit's signature level is too low, so callers can use the result as the
  // test for both.
  if (!CheckSignatureEnable(level)) return nullptr;
  return TableManager::Skill::Extra::Find(static_cast<Battle::SkillExtraID>(extraID));
}

bool SkillFX_Base::IsProjectile() const {
  const ObjectBase* owner = m_Owner.get();
  return owner != nullptr && owner->IsProjectile();
}

void SkillFX_Base::AddReference() {
  // A number of its own: the unit's reference ends with this effect, not with another object's.
  if (UniqueNumber == 0) UniqueNumber = InGameController::GetUniqueNumber();
  if (CharacterBase* unit = m_Character()) unit->AddReference(UniqueNumber);
}

void SkillFX_Base::RemoveReference() {
  // 0 means no reference was ever taken, so there is nothing to give back.
  if (UniqueNumber == 0) return;
  if (CharacterBase* unit = m_Character()) unit->RemoveReference(UniqueNumber);
}
