/*
 * Effects built on the tick kinds: an aura that damages and heals, a blast after a delay, a field
 * that punishes falls, and a flower that heals once more as it ends. Each override runs the base
 * step and adds its own before or after it, depending on whether it needs the base's result. Some
 * state reaches beyond the effect, namely a flag on the hero and fall handlers on enemies, so the
 * exit steps have to undo what the start and the ticks set up.
 */
#include "battle/skills/hero_effects/SkillFX_Hero_Fields.h"

#include <algorithm>

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "battle/skills/hero_effects/SkillFX_HeroRow.h"
#include "tables/rows/SkillTables.h"

using HeroFX::F1;
using HeroFX::F3;
using HeroFX::Trunc;

namespace herofx_fields {

// Reads FParam4 with the fallback 0 when the effect has no row, so callers need no null check.
float F4(const SkillFX_Base& fx) {
  return fx.SkillFXData != nullptr ? fx.SkillFXData->FParam4 : 0.0f;
}

}  // namespace herofx_fields

// ---- The scythe aura
// -----------------------------------------------------------------------------

void SkillFX_DEATHSCYTHE_2_FX1::InitChild() {
  m_fRemoveBuffPercentage = F3(*this);
  SkillFX_Tick_Follow::InitChild();
  // Each level's row is read at that level alone: below it there is none, and its values stay 0.
  const HeroFX::ExtraRow* lv0 = GetSignatureData(0, 4301);
  const HeroFX::ExtraRow* lv10 = GetSignatureData(10, 4302);
  const HeroFX::ExtraRow* lv20 = GetSignatureData(20, 4303);
  // A missing row leaves 0, and the later steps read 0 as switched off, so they need no level
  // checks of their own.
  m_sig_0_HealRatio = lv0 != nullptr ? lv0->Param1 : 0.0f;
  m_sig_10_AddDamage = lv10 != nullptr ? lv10->Param1 : 0.0f;
  m_sig_10_BuffID = lv10 != nullptr ? Trunc(lv10->Param2) : 0;
  m_sig_20_BuffID = lv20 != nullptr ? Trunc(lv20->Param1) : 0;
}

void SkillFX_DEATHSCYTHE_2_FX1::StartFXChild() {
  // The steps after the tick start run also when it handed over to a fresh instance: a restart
  // gives the level 20 buff twice, and the old instance's exit later clears the flag.
  // The follow kind's start also marks the aura to end with its source.
  SkillFX_Tick_Follow::StartFXChild();
  if (m_sig_20_BuffID > 0) AddBuffToOwner(m_Character(), m_sig_20_BuffID, HeroFX::kNoBuffValues);
  // The flag lives on the hero, not on this effect; ExitFXChild is its counterpart and clears it.
  if (CharacterBase* hero = m_Character()) hero->Deathscythe_bUseSP01 = true;
}

void SkillFX_DEATHSCYTHE_2_FX1::TickEffect() {
  SkillFX_Tick_Follow::TickEffect();
  if (m_sig_20_BuffID > 0) AddBuffToOwner(m_Character(), m_sig_20_BuffID, HeroFX::kNoBuffValues);
}

// The shield roll comes before the base damage, so a shield removed here no longer stands against
// this hit. The heal comes after, since it is a share of the damage dealt: 200 damage at a ratio
// of 0.1 heals the hero for 20, once per unit hit.
void SkillFX_DEATHSCYTHE_2_FX1::CalcDamage(CharacterBase* unit) {
  if (unit == nullptr) return;
  // One draw per unit hit, before its damage.
  if (InGameController::GetRandom() < m_fRemoveBuffPercentage) unit->RemoveBuffShield();
  SkillFX_Tick_Follow::CalcDamage(unit);
  if (m_sig_0_HealRatio > 0.0f && m_damageResult.damage > 0.0f)
    if (CharacterBase* hero = m_Character())
      RecieveDamage(hero, GetStarTransferWithDamage(Battle::AttackType::HEAL,
                                                    m_damageResult.damage * m_sig_0_HealRatio));
}

// The level 10 bonus is added to the row's coefficient, not multiplied with it: 1.0 in the row and
// a bonus of 0.2 give 1.2. Without a row the bonus stands alone.
Battle::StatTransfer SkillFX_DEATHSCYTHE_2_FX1::GetStatTransfer() {
  if (m_sig_10_AddDamage > 0.0f)
    return GetStatTransferWithCOEF(m_sig_10_AddDamage +
                                   (SkillFXData != nullptr ? SkillFXData->COEFNum : 0.0f));
  return SkillFX_Tick_Follow::GetStatTransfer();
}

void SkillFX_DEATHSCYTHE_2_FX1::CheckBuff() {
  SkillFX_Tick_Follow::CheckBuff();
  if (m_sig_10_BuffID < 1) return;
  CharacterBase* hero = m_Character();
  // The loop goes by index and rereads the size each time, so it stays valid if a grant changes
  // the list.
  for (size_t i = 0; i < m_lisTarget.size(); ++i)
    AddBuffToTarget(m_lisTarget[i], hero, m_sig_10_BuffID, 0.0f, HeroFX::kNoBuffValues);
}

void SkillFX_DEATHSCYTHE_2_FX1::ExitFXChild() {
  SkillFX_Tick_Follow::ExitFXChild();
  if (CharacterBase* hero = m_Character()) hero->Deathscythe_bUseSP01 = false;
}

// ---- The delayed blast
// ---------------------------------------------------------------------------

void SkillFX_FLORA_1_FX1::InitChild() {
  SkillFX_Tick::InitChild();
  m_fAttackDelay = F1(*this);
}

void SkillFX_FLORA_1_FX1::StartFXChild() {
  SkillFX_Tick::StartFXChild();
  // The delay is armed only on an instance that is really starting; one that handed over to
  // another leaves its countdown alone.
  if (!m_bRemovedFromStartFX) m_fCurDelay = m_fAttackDelay;
}

// Replaces the repeating tick with a countdown and a single blast. A call that counts down never
// blasts, even when it reaches 0: with a delay of 1.0 and a step of 0.25, four calls count down
// and the fifth blasts. A delay of 0 blasts at the first call.
void SkillFX_FLORA_1_FX1::CheckTickDelay() {
  if (m_fCurDelay > 0.0f) {
    m_fCurDelay -= Battle::Constants::DELTA_TIME_SYNC;
    return;
  }
  SkillFX_Tick::TickEffect();
  // Ending the effect right after the blast keeps it from going off again on the next call.
  ExitFX();
}

// The explosion belongs to the place and not to the units, so it is shown even when the blast hits
// nobody.
void SkillFX_FLORA_1_FX1::CollisionEffect(const UnitList& units) {
  SkillFX_Tick::CollisionEffect(units);
  if (!Battle::Constants::Names || m_InGameController == nullptr) return;
  const Vec2 at = GetFXStartPOS();
  CharacterBase* owner = m_Character();
  // Only shown: skipped while the display is off.
  m_InGameController->SpawnParticleToPosition(Battle::Constants::Names->UNIT_48_ULT_EXP, owner,
                                              owner, {at.x, at.y, 0.0f}, nullptr, false, false,
                                              true);
}

// Death is checked after the damage, so a unit killed by the blast shows no hit particle.
void SkillFX_FLORA_1_FX1::CalcDamage(CharacterBase* unit) {
  SkillFX_Tick::CalcDamage(unit);
  if (unit != nullptr && !unit->IsDeath() && Battle::Constants::Names && SpawnHitParticle)
    SpawnHitParticle(*unit, m_Character(), Battle::Constants::Names->UNIT_48_ULT_HIT);
}

// ---- The fall field
// ------------------------------------------------------------------------------

SkillFX_FLORA_2_FX1::~SkillFX_FLORA_2_FX1() {
  for (const auto& ref : m_lisFallWatched)
    if (CharacterBase* u = ref.get()) u->OnFall.remove(this, &SkillFX_FLORA_2_FX1::HandleCheckFall);
}

void SkillFX_FLORA_2_FX1::InitChild() {
  SkillFX_Tick::InitChild();
  m_fFallAttackCOEF = F3(*this);
}

// Remembers the units given a handler, so that the destructor can detach from those that
// ExitFXChild did not reach. A handler left behind would point to a destroyed effect.
void SkillFX_FLORA_2_FX1::Watch(CharacterBase* unit) {
  // Units gone from the battle (or into another use) hold no handler any more.
  std::erase_if(m_lisFallWatched, [](const PoolRef<CharacterBase>& r) { return !r.present(); });
  // TickEffect reports the same enemies at every tick; this check keeps one entry for each.
  for (const auto& ref : m_lisFallWatched)
    if (ref.get() == unit) return;
  m_lisFallWatched.emplace_back(unit);
}

// Arming is repeated at each tick, which picks up enemies that joined since the last one and those
// whose handler was used up by a fall. An enemy can thus be hit for falling at most once between
// two ticks.
void SkillFX_FLORA_2_FX1::TickEffect() {
  SkillFX_Tick::TickEffect();
  if (m_InGameController == nullptr) return;
  for (const auto& ref :
       m_InGameController->GetTargetList_Current(HeroFX::EffectSide(*this), true)) {
    CharacterBase* u = ref.get();
    if (u == nullptr) continue;
    // One handler per enemy: remove, then add.
    u->OnFall.remove(this, &SkillFX_FLORA_2_FX1::HandleCheckFall);
    u->OnFall.add(this, &SkillFX_FLORA_2_FX1::HandleCheckFall);
    Watch(u);
  }
}

void SkillFX_FLORA_2_FX1::HandleCheckFall(CharacterBase* unit) {
  if (unit == nullptr) return;
  // The handler is taken off before the damage is dealt, so a fall caused by that damage cannot
  // call it again.
  unit->OnFall.remove(this, &SkillFX_FLORA_2_FX1::HandleCheckFall);
  // The unit may have stopped being a valid target since the tick that armed it, so this is tested
  // at the moment of the fall.
  if (InGameController::CheckTargetEnable(unit, HeroFX::EffectSide(*this)))
    RecieveDamage(unit, GetStatTransferWithCOEF(m_fFallAttackCOEF));
}

// Detaches from the units in the battle's current list, so falls after the end deal nothing.
// Watched units no longer on that list are left to the destructor.
void SkillFX_FLORA_2_FX1::ExitFXChild() {
  SkillFX_Tick::ExitFXChild();
  if (m_InGameController == nullptr) return;
  for (const auto& ref : m_InGameController->GetTargetList_Current(HeroFX::EffectSide(*this), true))
    if (CharacterBase* u = ref.get()) u->OnFall.remove(this, &SkillFX_FLORA_2_FX1::HandleCheckFall);
}

// ---- The healing flower
// --------------------------------------------------------------------------

void SkillFX_FLOWER_1_FX1::InitChild() {
  SkillFX_Tick::InitChild();
  SetAttackType(Battle::AttackType::HEAL);
  m_fCustomCOEF = F3(*this);
  m_fFlowerOffsetPosX = herofx_fields::F4(*this);
}

void SkillFX_FLOWER_1_FX1::StartFXChild() {
  SkillFX_Tick::StartFXChild();
  if (m_bRemovedFromStartFX) return;
  CharacterBase* owner = m_Character();
  // The offset changes sign with the owner's facing: FParam4 at 1.5 gives -1.5 when facing right
  // and 1.5 otherwise, also without an owner.
  const float x = owner != nullptr && owner->GetDirection() == Battle::Direction::RIGHT
                      ? -m_fFlowerOffsetPosX
                      : m_fFlowerOffsetPosX;
  if (Battle::Constants::Names && m_InGameController != nullptr)
    m_InGameController->SpawnParticleToUnit(Battle::Constants::Names->UNIT_26_ULT, owner, owner,
                                            m_Target.get(), {x, 0.0f, 0.0f}, nullptr, false, false);
  SetFXStartPOS(Vec2{x, 0.0f});
  // The position is kept in a field of its own because the last pulse needs it after the base exit
  // has run.
  m_vFlowerPOS = GetStartPOS();
}

void SkillFX_FLOWER_1_FX1::ExitFXChild() {
  // Read before the base exit, which may change it; an instance that was not running gives no last
  // pulse.
  const bool running = m_bStart;
  SkillFX_Tick::ExitFXChild();
  if (!running || m_fCustomCOEF == 0.0f) return;
  // The last pulse: heal and knock-back where the field stood, no buff step.
  m_vStartPOS = m_vFlowerPOS;
  // The saved position is put back as the fixed start for this one collision check and cleared
  // straight after, so it does not carry over into a later use.
  m_bSetStartPOS = true;
  CheckAttackCollision();
  ClearFXStartPOS();
}
