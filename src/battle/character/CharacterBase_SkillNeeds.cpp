// What skill effects ask of a unit, in the narrowest working form: the damage routine, the mana
// change and the buff grant are completed by the combat work; the hit list and the fire point by
// the unit helpers work.

#include <algorithm>
#include <cmath>

#include "battle/character/CharacterBase.h"

using Battle::CharacterFlag;

// Completed by the combat work: dodges, defences, criticals, shields and markers. Here a dead
// unit or a zero amount takes nothing, a heal adds HP up to the maximum, and a hit takes its
// whole amount from HP (killing at 0) and gives the record's mana.
Battle::DamageResult CharacterBase::RecieveDamage(CharacterBase* /*attacker*/, const Battle::StatTransfer& record,
                                                  bool /*additional*/, std::optional<Vec2> /*hitPosition*/) {
  if (IsDeath() || record.Damage == 0.0f) return Battle::DamageResult::NoDamage();
  if (record.AttackType == Battle::AttackType::HEAL) {
    const float before = CurHP;
    CurHP = std::min(MaxHP(), CurHP + std::fabs(record.Damage));
    return {false, false, before - CurHP};
  }
  const float amount = std::trunc(record.Damage);
  CurHP = std::max(0.0f, CurHP - amount);
  const bool killed = CurHP <= 0.0f;
  if (killed) SetFlag(CharacterFlag::DEATH, true);
  if (!killed) AddSP(record.MPPAY);
  return {killed, false, amount};
}

// Completed by the combat work (the restore multiplier and the bar refresh).
void CharacterBase::AddSP(float amount) {
  if (amount == 0.0f || IsDeath()) return;
  CurMP = std::clamp(CurMP + amount, 0.0f, std::max(0.0f, MaxMP()));
}

// Completed by the combat work (the buff container); here the grant is only announced.
void CharacterBase::AddBuff(int32_t buffID, CharacterBase* /*caster*/, int32_t /*skillID*/, float /*mpPay*/,
                            const std::vector<float>& /*parameters*/) {
  OnAddBuff.raise(buffID);
}

// Completed by the combat work.
float CharacterBase::GetHPRatio() const {
  const float max = MaxHP();
  return max > 0.0f ? CurHP / max : 0.0f;
}

// Completed by the unit helpers work.
void CharacterBase::SetCurCollisionList(const std::vector<CharacterBase*>& units, Vec2 centre) {
  m_lisCurCollision = units;
  m_vCurCollisionCenterPOS = centre;
  if (!units.empty()) OnSetAttackCollisionList.raise();
}

// Completed by the unit helpers work (the skeleton's fire bone); here the unit's centre.
CharacterBase::Vec2 CharacterBase::GetFirePointPosition() const { return CenterPosition(); }

// Completed by the unit helpers work.
void CharacterBase::SetFirstTargetPostiion(CharacterBase* target) {
  const Vec2 c = target != nullptr ? target->CenterPosition() : CenterPosition();
  m_vFirstTargetPosition = engine::Vec3{c.x, c.y, 0.0f};
}

// Completed by the combat work (the buff container); no buffs yet.
bool CharacterBase::FlagEqualsBuff(Battle::BuffFlag) const { return false; }
