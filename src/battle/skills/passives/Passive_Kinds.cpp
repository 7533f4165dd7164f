// The passive kinds: the event each one listens to and its test of the event.

#include <optional>

#include "battle/BattleValues.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "battle/skills/passives/Passive_Base.h"
#include "core/Utils.h"
#include "tables/GameDataManager.h"
#include "tables/registry/Skill.h"
#include "tables/rows/SkillTables.h"

namespace {

// The cast drops the fraction, so 2.9 becomes 2. The table stores slots, counts and effect ids as
// floats, and each goes through here before an integer comparison.
int32_t ParamInt(float value) { return static_cast<int32_t>(value); }

}  // namespace

void Passive_Start::InitChild() { SetActionStartFX(m_Character->OnStart); }

void Passive_Cooltime::InitChild() { SetActionStartFX(m_Character->OnAlways); }

// The base call does the subscribing; this override only replaces the cool-down. The test is
// strictly above 2, so level 2 keeps the cool-down already set and level 3 takes PParam1.
void Passive_AKIMBO_Cooltime::InitChild() {
  Passive_Cooltime::InitChild();
  const CharacterBase& u = *m_Character;
  if (GameDataManager::Instance()->GetCurSkillLV(u.UnitID, u.UnitTier, m_tSkillBase->SkillSlot) > 2)
    m_fCoolTime = m_tSkillBase->PParam1;
}

void Passive_Death::InitChild() { SetActionStartFX(m_Character->OnDeath); }

// Hands the killer over as the passive's target before the effect starts. The condition itself
// passes whatever the handle yields.
bool Passive_Death_Target_Attacker::CheckCondition_Child() {
  m_Character->Target_Passive = m_Character->KilledAttacker.get();
  return true;
}

void Passive_Free::InitChild() {
  // Every condition type other than NOTFREE ends up as FREE, so FREE is also the fallback.
  m_eFreeType = m_ePassiveCondition == Battle::PassiveConditionType::NOTFREE ? FreeType::NOTFREE
                                                                             : FreeType::FREE;
  SetActionStartFX(m_Character->OnAlways);
}

// The two types are exact opposites over one sight test: FREE passes while no enemy is in sight,
// NOTFREE while one is.
bool Passive_Free::CheckCondition_Child() {
  const bool enemyInSight = m_InGameController->IsEnemyInSight(m_Character, m_SightCollider);
  return m_eFreeType == FreeType::FREE ? !enemyInSight : enemyInSight;
}

void Passive_Kill::InitChild() { SetActionStartFX(m_Character->OnKills); }

void Passive_HP::ReadRatio() { m_fHPRatio = m_tSkillBase->PParam1; }

void Passive_HP::InitChild() {
  ReadRatio();
  SetActionStartFX(m_Character->OnAlways);
}

bool Passive_HP::CheckCondition_Child() {
  const float ratio = m_Character->GetHPRatio();
  switch (m_ePassiveCondition) {
    case Battle::PassiveConditionType::HP_UNDER:
    case Battle::PassiveConditionType::HP_CHANGE_UNDER:
      return ratio <= m_fHPRatio;
    case Battle::PassiveConditionType::HP_OVER:
    case Battle::PassiveConditionType::HP_CHANGE_OVER:
      return ratio >= m_fHPRatio;
    default:
      return false;
  }
}

void Passive_HP_Change::InitChild() {
  // Passive_HP::InitChild is not called here, because it would subscribe to OnAlways; the
  // threshold therefore has to be read separately.
  ReadRatio();
  SetActionStartFX(m_Character->OnChangeHP);
}

// The pet's passive runs whatever disables the unit's other passives.
bool Passive_HP_EVILPET::CheckCondition_Common() { return CheckCondition_Alive_Ready_Started(); }
// Unlike Passive_HP, this ignores m_ePassiveCondition and always tests for a ratio at or below the
// threshold.
bool Passive_HP_EVILPET::CheckCondition_Child() { return m_Character->GetHPRatio() <= m_fHPRatio; }

void Passive_RABBIT_HP::InitChild() {
  // A row with either parameter at 0 or less could not heal anything, so it is not subscribed at
  // all.
  if (m_tSkillBase->PParam1 > 0.0f && m_tSkillBase->PParam2 > 0.0f)
    SetActionStartFX(&InGameController::OnHealHP);
}

bool Passive_RABBIT_HP::CheckCondition_Child(CharacterBase* healed, float amount) {
  CharacterBase& u = *m_Character;
  if (amount <= 0.0f || healed == nullptr || healed == &u || healed->IsPlayer() != u.IsPlayer())
    return false;
  if (u.GetHPRatio() > m_tSkillBase->PParam1) return false;
  const Battle::StatTransfer heal(Battle::AttackType::HEAL, m_tSkillBase->PParam2 * amount, 0.0f,
                                  Battle::Hit_WpnType::HIT_HEAL);
  // The heal is applied inside the condition, with the unit as both source and receiver, so
  // calling this test has a side effect beyond its answer.
  u.RecieveDamage(&u, heal, false, std::nullopt);
  return true;
}

void Passive_Chance::InitChild() {
  m_fPercentage = m_tSkillBase->PParam1;
  SetActionStartFX(m_Character->OnAlways);
}

// A roll at or below the parameter only restarts the cool-down; one above it fires.
bool Passive_Chance::CheckCondition_Child() {
  // With a parameter of 30, a roll of 30 fails and 31 fires. The failed roll has to restart the
  // cool-down, since OnAlways would otherwise bring a new roll without any wait.
  if (Roll() <= m_fPercentage) {
    SetCooltime();
    return false;
  }
  return true;
}

void Passive_ChangeFX::InitChild() {
  // The id is kept in the member because RemoveInitChild needs the same key to take the
  // replacement out again. An id of 0 means nothing is replaced, and both methods skip it.
  m_nPreviousFX = ParamInt(m_tSkillBase->PParam1);
  if (m_nPreviousFX != 0) m_Character->AddFXChanger(m_nPreviousFX, ParamInt(m_tSkillBase->PParam2));
}

void Passive_ChangeFX::RemoveInitChild() {
  if (m_nPreviousFX != 0) m_Character->RemoveFXChanger(m_nPreviousFX);
}

void Passive_Damaged::InitChild() {
  SetActionStartFX(m_Character->OnHitWithAttackerDamage_PreCalc);
}

bool Passive_Damaged::CheckCondition_Child(CharacterBase* attacker, float /*damage*/) {
  // The count is tested before the target is written, so a hit that does not fire leaves
  // Target_Passive as it was.
  if (!CountUp(m_nCount, ParamInt(m_tSkillBase->PParam1))) return false;
  m_Character->Target_Passive = attacker;
  return true;
}

void Passive_Damaged_Chance::InitChild() {
  SetActionStartFX(m_Character->OnHitWithAttackerDamage_PreCalc);
}

// A roll above the parameter misses and costs no cool-down.
bool Passive_Damaged_Chance::CheckCondition_Child(CharacterBase* attacker, float /*damage*/) {
  // The sense is the reverse of Passive_Chance: with a parameter of 30, a roll of 30 fires and 31
  // does not.
  if (Roll() > m_tSkillBase->PParam1) return false;
  m_Character->Target_Passive = attacker;
  return true;
}

void Passive_Attack::InitChild() { SetActionStartFX(m_Character->OnAttack); }
bool Passive_Attack::CheckCondition_Child() {
  return CountUp(m_nCount, ParamInt(m_tSkillBase->PParam1));
}

// The collision list is a member of the unit: it is always there.
void Passive_AttackSkillFX::InitChild() { SetActionStartFX(m_Character->OnSetAttackCollisionList); }

void Passive_StartSkill::InitChild() { SetActionStartFX(m_Character->OnSkillStart); }
bool Passive_StartSkill::CheckCondition_Child() {
  return CountUp(m_nCount, ParamInt(m_tSkillBase->PParam1));
}

void Passive_UseSkillSlot::InitChild() { SetActionStartFX(m_Character->OnSlotSkillStart); }
bool Passive_UseSkillSlot::CheckCondition_Child(int32_t slot) {
  // The slot is compared first, so skills from other slots never reach CountUp. The count sits in
  // PParam2 here because PParam1 holds the slot.
  return slot == ParamInt(m_tSkillBase->PParam1) &&
         CountUp(m_nCount, ParamInt(m_tSkillBase->PParam2));
}

void Passive_StartSkillFX::InitChild() {
  // An effect id of 0 names no effect to wait for, so such a row stays unsubscribed.
  if (ParamInt(m_tSkillBase->PParam1) != 0) SetActionStartFX(m_Character->OnStartSkillFX_FXID);
}
bool Passive_StartSkillFX::CheckCondition_Child(int32_t fxID) {
  return fxID == ParamInt(m_tSkillBase->PParam1);
}

void Passive_DeathAlly::InitChild() {
  // The side is stored for comparison with each dead unit, since OnUnitDeath belongs to the
  // controller and not to one unit.
  m_bPlayer = m_Character->IsPlayer();
  SetActionStartFX(&InGameController::OnUnitDeath);
}
bool Passive_DeathAlly::CheckCondition_Child(CharacterBase* dead) {
  // Deaths on the other side are rejected before CountUp and do not advance the count. The unit's
  // own death is not excluded here, unlike in Passive_DEATHSCYTHE_SIG_Death.
  return dead != nullptr && dead->IsPlayer() == m_bPlayer &&
         CountUp(m_nCount, ParamInt(m_tSkillBase->PParam1));
}

void Passive_Avoid::InitChild() { SetActionStartFX(m_Character->OnAvoidWithAttacker); }
bool Passive_Avoid::CheckCondition_Child(CharacterBase* /*attacker*/) {
  return CountUp(m_nCount, ParamInt(m_tSkillBase->PParam1));
}

void Passive_Critical::InitChild() { SetActionStartFX(m_Character->OnCritical); }
bool Passive_Critical::CheckCondition_Child() {
  return CountUp(m_nCount, ParamInt(m_tSkillBase->PParam1));
}

void Passive_AddBuff_CC::InitChild() { SetActionStartFX(&InGameController::OnAddBuff_CC); }
bool Passive_AddBuff_CC::CheckCondition_Child(CharacterBase* unit) {
  const bool player = m_Character->IsPlayer();
  // The event is shared by all units, so the side is checked here; the null test must stay first
  // because the other two use the pointer.
  if (unit == nullptr || unit->IsPlayer() != player ||
      !InGameController::CheckTargetEnable(unit, player))
    return false;
  m_Character->Target_Passive = unit;
  return true;
}

void Passive_HitBuff_CC::InitChild() { SetActionStartFX(m_Character->OnStartCCBuff); }

void Passive_SHP::InitChild() { SetActionStartFX(m_Character->OnSHP_Pre); }
bool Passive_SHP::CheckCondition_Child(float amount) { return amount > 0.0f; }

void Passive_SABRE_Launch::InitChild() { SetActionStartFX(m_Character->OnAlways); }
bool Passive_SABRE_Launch::CheckCondition_Child() {
  CharacterBase& u = *m_Character;
  const bool player = u.IsPlayer();
  // Takes the first match in list order, not the nearest. The cheap flag and target tests run
  // before the collider test.
  for (const auto& ref : m_InGameController->GetTargetList_Current(player, true)) {
    CharacterBase* enemy = ref.get();
    if (enemy == nullptr || !enemy->FlagEqualsBuff(Battle::BuffFlag::LAUNCH) ||
        !InGameController::CheckTargetEnable(enemy, player))
      continue;
    if (!m_InGameController->IsColliderBump(m_SightCollider, u.CenterPosition(), enemy->HitCollider,
                                            enemy->CenterPosition(), false))
      continue;
    // The target goes into its own field, so Target_Passive is left alone.
    u.Sabre_SP03_Target = enemy;
    return true;
  }
  return false;
}

void Passive_Cleric_Retreat::InitChild() {
  m_fConditionAllyHPPercent = m_tSkillBase->PParam1;
  SetActionStartFX(m_Character->OnAlways);
}
// The first ally that has crossed into the opposing half of the field (the player's side stands at
// x below 0) and whose HP ratio has fallen to the parameter: the retreat sends it back home.
bool Passive_Cleric_Retreat::CheckCondition_Child() {
  CharacterBase& u = *m_Character;
  const bool player = u.IsPlayer();
  for (const auto& ref : m_InGameController->GetTargetList_Current(player, false)) {
    CharacterBase* ally = ref.get();
    if (ally == nullptr || ally == &u || ally->IsDeath() || ally->IsSummoner()) continue;
    const float x = ally->CenterPosition().x;
    // For a player unit, an ally at x = -1.5 is still at home and skipped, while one at 1.5 has
    // crossed. Exactly 0 counts as crossed for both sides.
    if (player ? x < 0.0f : x > 0.0f) continue;
    if (ally->GetHPRatio() > m_fConditionAllyHPPercent) continue;
    u.Target_Passive = ally;
    return true;
  }
  return false;
}

void Passive_DEATHSCYTHE_SIG_Death::InitChild() {
  m_bPlayer = m_Character->IsPlayer();
  // If the row is not found, m_RangeCollider keeps its previous value and the rest of the setup
  // goes on.
  if (const auto* fx = TableManager::Skill::FX::Find(430211, 1)) {
    m_RangeCollider = {Utils::ParseEnum(fx->RangeColliderType, Battle::ColliderType::CIRCLE),
                       fx->RangeX, fx->RangeY};
  }
  // The signature level is compared once, at setup; below PParam1 the passive does not listen for
  // deaths.
  if (static_cast<float>(m_Character->SignatureLV) >= m_tSkillBase->PParam1)
    SetActionStartFX(&InGameController::OnUnitDeath);
}
bool Passive_DEATHSCYTHE_SIG_Death::CheckCondition_Child(CharacterBase* dead) {
  CharacterBase& u = *m_Character;
  // Requires a death of another unit on the same side, and Deathscythe_bUseSP01 set at that
  // moment.
  if (dead == nullptr || dead->IsPlayer() != m_bPlayer || dead == &u || !u.Deathscythe_bUseSP01)
    return false;
  return m_InGameController->IsColliderBump(m_RangeCollider, u.CenterPosition(), dead->HitCollider,
                                            dead->CenterPosition(), false);
}

void Passive_PAJAMA_Invisible::InitChild() { SetActionStartFX(m_Character->OnAlways); }
bool Passive_PAJAMA_Invisible::CheckCondition_Child() {
  return m_Character->CurStateEnum == Battle::StateAndSkillID::MOVE;
}

void Passive_BULLYGIRL_SIG_Shield_Removed::InitChild() {
  SetActionStartFX(m_Character->OnRemoveBuffWithBuffEffectTypeAndForceRemove);
}
bool Passive_BULLYGIRL_SIG_Shield_Removed::CheckCondition_Child(int32_t effectType, bool forced) {
  // A shield removed without the force flag does not count, nor does the forced removal of a
  // different effect type.
  return forced && effectType == static_cast<int32_t>(Battle::BuffEffectType::BULLYGIRL_SHIELD);
}

bool Passive_LADYDEATH_UseSkill::CheckCondition_Child(int32_t slot) {
  // Slots 0, 1 and 2 pass; -1 and 3 do not.
  return slot >= 0 && slot <= 2;
}

void Passive_REDHOOD_NotFree::InitChild() {
  Passive_Free::InitChild();
  // Must follow the base call, which sets m_eFreeType from the row's condition and would overwrite
  // this value.
  m_eFreeType = FreeType::NOTFREE;
  m_bAlways = m_Character->CheckSignatureEnable(30);
}
bool Passive_REDHOOD_NotFree::CheckCondition_Child() {
  // With the signature enabled at setup, the sight test is skipped and the passive passes whether
  // or not an enemy is near.
  return m_bAlways || Passive_Free::CheckCondition_Child();
}

void Passive_SHAMAN_Horror::InitChild() { SetActionStartFX(m_Character->OnAlways); }
bool Passive_SHAMAN_Horror::CheckCondition_Child() {
  const bool player = m_Character->IsPlayer();
  // The first valid enemy carrying the HORROR flag becomes the target, with no range test. When
  // none is found, Target_Passive keeps its old value.
  for (const auto& ref : m_InGameController->GetTargetList_Current(player, true)) {
    CharacterBase* enemy = ref.get();
    if (enemy == nullptr || !InGameController::CheckTargetEnable(enemy, player) ||
        !enemy->FlagEqualsBuff(Battle::BuffFlag::HORROR))
      continue;
    m_Character->Target_Passive = enemy;
    return true;
  }
  return false;
}
