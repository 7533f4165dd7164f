/*
 * Runs hero skills as variations on the plain active skill, from start to end of their animation
 * clip. InitSkill reads levels and table parameters, StartSkill connects handlers to the unit's
 * hit, dodge or kill events, and AnimComplete decides between a chained state and the next one.
 * The combo marks and counts of QUEEN and RABBIT live on the CharacterBase, because the skill that
 * opens a combo and the basic attack that continues it are separate states. Event handlers capture
 * the state's this pointer, so each subscribing class also withdraws them in RemoveSkill.
 */
#include "battle/skills/states/CharacterSkill_Hero.h"

#include "battle/InGameController.h"
#include "battle/InGameServices.h"
#include "battle/character/CharacterBase.h"
#include "battle/skills/fx/ParticleBase.h"
#include "tables/GameDataManager.h"
#include "tables/registry/Skill.h"
#include "tables/rows/SkillTables.h"

using Battle::CharacterFlag;
using Battle::SkillSlotType;
using Battle::StateAndSkillID;

namespace {

// Table parameters are floats even where they hold ids, levels or counts. The cast drops the
// fraction toward zero, so 2.9 becomes 2.
int32_t Truncated(float value) { return static_cast<int32_t>(value); }

int32_t SlotLevel(const CharacterBase& u, SkillSlotType slot) {
  return GameDataManager::Instance()->GetCurSkillLV(u.UnitID, u.UnitTier,
                                                    static_cast<int32_t>(slot));
}

// The level of a hero's passive that changes its skills: 0 for the demo summoner's copy and for
// the hero variant that has no such passive.
int32_t PassiveLevel(const CharacterBase& u, SkillSlotType slot, Battle::UnitNameID variant) {
  if (u.FlagEquals(CharacterFlag::SUMMONER_DEMO) || u.UnitID_Enum == variant) return 0;
  return SlotLevel(u, slot);
}

// The song BREEZE's channel plays on the player's side.
constexpr const char* kBreezeSong = "50_ULT_SONG";

}  // namespace

// ---- AKIMBO
// ---------------------------------------------------------------------------------------

bool CharacterSkill_Akimbo::InitStateChild() {
  // A negative signature level leaves the factor at its initial 0, which SetGlobalCD takes as no
  // scaling. A missing table row ends the same way.
  if (m_Character->SignatureLV >= 0) {
    const TableData::TableData_Skillextra* row =
        TableManager::Skill::Extra::Find(Battle::SkillExtraID::AKIMBO_SIGNATURE_LV0);
    m_SIG_MultGlobalCD = row != nullptr ? row->Param1 : 0.0f;
  }
  return CharacterSkill_Active::InitStateChild();
}

void CharacterSkill_Akimbo::SetGlobalCD(float seconds) {
  // With a factor of 0.5, 2 seconds become 1. A factor of 0 counts as 1, so a 0 in the table
  // cannot remove the cool-down.
  m_Character->CurGlobalCD = seconds * (m_SIG_MultGlobalCD != 0.0f ? m_SIG_MultGlobalCD : 1.0f);
}

// ---- ALCHEMY
// --------------------------------------------------------------------------------------

void CharacterSkill_ALCHEMY_02::FlipToTarget() {
  // The field's centre is the origin, so the direction to it is the negated position: from (3, 1)
  // the unit faces along (-3, -1).
  const engine::ui::Vec2 c = m_Character->CenterPosition();
  m_Character->FlipCharacterDIR(engine::ui::Vec2{-c.x, -c.y});
}

// ---- BREEZE
// ---------------------------------------------------------------------------------------

bool CharacterSkill_Breeze_01::InitSkill() {
  m_nAddBuffConditionLevel = Truncated(m_tSkillBase->PParam2);
  // An id of 0 stands for no buff: below the condition level a broken channel still ends, but
  // ExitSkill hands nothing out.
  m_nAddBuffID = SkillLV >= m_nAddBuffConditionLevel ? Truncated(m_tSkillBase->PParam1) : 0;
  return true;
}

void CharacterSkill_Breeze_01::StartSkill() {
  CharacterSkill_Active::StartSkill();
  auto& hits = m_Character->OnHitWithAttackerDamage_PostCalc;
  // A connection left from an earlier start is dropped first, so one state never holds two hit
  // handlers.
  if (m_bHitSubscribed) hits.remove(m_HitConnection);
  m_HitConnection = hits.add([this](CharacterBase* attacker, float damage) {
    HandleCheckRecieveDamage(attacker, damage);
  });
  m_bHitSubscribed = true;
  m_bAnimCompleteExit = false;
}

void CharacterSkill_Breeze_01::HandleCheckRecieveDamage(CharacterBase*, float damage) {
  // Hits with zero damage leave the channel running. Leaving here does not set
  // m_bAnimCompleteExit, and that is how ExitSkill recognizes a broken channel.
  if (damage > 0.0f) m_Character->ChangeToNextState();
}

void CharacterSkill_Breeze_01::AnimComplete(ANIMATION_CLIP clip) {
  // Set before the base call, so that an exit triggered from there already counts as a completed
  // channel and gives no buff.
  if (clip == m_AnimID) m_bAnimCompleteExit = true;
  CharacterSkill_Active::AnimComplete(clip);
}

void CharacterSkill_Breeze_01::RemoveSkill() {
  if (m_bHitSubscribed) m_Character->OnHitWithAttackerDamage_PostCalc.remove(m_HitConnection);
  m_bHitSubscribed = false;
}

void CharacterSkill_Breeze_01::ExitSkill() {
  CharacterBase& u = *m_Character;
  // The hit handler goes first, so nothing later in the exit can make it change the state again.
  RemoveSkill();
  if (!m_bAnimCompleteExit && m_nAddBuffID > 0) {
    // A broken channel: BREEZE's own side gets the buff, on whichever side BREEZE fights.
    auto& side = m_InGameController->GetTargetList_Current(u.IsPlayer(), false);
    for (size_t i = 0; i < side.size(); ++i) {
      if (CharacterBase* unit = side[i].get()) unit->AddBuff(m_nAddBuffID, &u, StateID);
    }
  }
  if (u.IsPlayer() && InGameServices::Installed != nullptr)
    InGameServices::Installed->StopSoundSFX(kBreezeSong);
  if (ParticleBase* particle = u.Breeze_ULT_Particle.get())
    m_InGameController->RemoveParticle(particle);
  // Cleared after the removal, so a later exit does not hand the same particle to the controller
  // again.
  u.Breeze_ULT_Particle = nullptr;
  CharacterSkill_Active::ExitSkill();
}

// ---- ICE
// ------------------------------------------------------------------------------------------

bool CharacterSkill_ICE_03::CheckSkillEnable() {
  // Exactly 70 % HP is enough, as only a lower ratio is refused.
  if (m_Character->GetHPRatio() < m_fNeedHPRatio) return false;
  return CharacterSkill_Active::CheckSkillEnable();
}

void CharacterSkill_ICE_03::StartSkill() {
  CharacterSkill_Active::StartSkill();
  // The constant is stored as -0.2 and negated here, so the unit takes a positive 0.2 as damage:
  // 200 HP of a maximum of 1000. The hit has no attacker.
  m_Character->RecievePercentageDamage(nullptr, -m_fUseHPRatio, Battle::AttackType::NONE, 0,
                                       StateID);
}

// ---- LAMPLIGHT
// ------------------------------------------------------------------------------------

void CharacterSkill_Lamplight_02::StartStateChild() {
  // Set ahead of the base call, so that whatever that call starts already finds the mark.
  m_Character->Lamplight_SP01_FX2_START = true;
  CharacterSkill_Active::StartStateChild();
}

// ---- QUEEN
// ----------------------------------------------------------------------------------------

bool CharacterSkill_QUEEN_ATK_SP02::InitSkill() {
  if (!CharacterSkill_Active::InitSkill()) return false;
  // The row is the special skill's even when this state is the basic attack. Both states therefore
  // work with the same condition level, attack count and buff, and both compare against the level
  // of slot SP01.
  const TableData::TableData_Skillbase* row =
      TableManager::Skill::Base::Find(StateAndSkillID::QUEEN_SP02);
  if (row == nullptr) return false;
  m_nContitionLV = Truncated(row->PParam1);
  m_nAttackCount = Truncated(row->PParam3);
  m_nAddBuffID = Truncated(row->PParam4);
  m_nCurSkillLV = SlotLevel(*m_Character, SkillSlotType::SP01);
  return true;
}

bool CharacterSkill_QUEEN_ATK_SP02::CheckStateEnable(bool touch) {
  CharacterBase& u = *m_Character;
  // Both cool-downs are zeroed before the base check runs, so that they do not hold up a combo
  // attack. Outside a combo, and for the special skill, they stay as they are.
  if (u.Queen_bComboStart && StateEnumID() == StateAndSkillID::QUEEN_ATK) {
    SetCurCD(0.0f);
    u.CurGlobalCD = 0.0f;
  }
  return CharacterSkill_Active::CheckStateEnable(touch);
}

// With an attack count of 3, the special skill's landed debuff sets the count to 0 and chains the
// first attack, making it 1. The ends of the first and second attack raise it to 2 and 3. At the
// end of the third, 3 < 3 fails, the combo is cleared and the base class finishes the state.
void CharacterSkill_QUEEN_ATK_SP02::AnimComplete(ANIMATION_CLIP clip) {
  if (clip != m_AnimID) return;
  CharacterBase& u = *m_Character;
  if (m_nCurSkillLV >= m_nContitionLV) {
    if (StateEnumID() == StateAndSkillID::QUEEN_SP02 && u.Queen_bDebuffSuccess) {
      u.Queen_nComboCount = 0;
      u.Queen_bComboStart = true;
    }
    // The debuff mark is used up by this clip end, so one landed debuff opens one combo.
    u.Queen_bDebuffSuccess = false;
    // The count is tested before ChangeState, so no state change is tried once the combo is full.
    // A refused change falls through to the reset below.
    if (u.Queen_bComboStart && u.Queen_nComboCount < m_nAttackCount &&
        u.ChangeState(StateAndSkillID::QUEEN_ATK, Battle::StateRecursiveType::ENABLE, false)) {
      u.AddBuff(m_nAddBuffID, &u, StateID);
      u.Queen_nComboCount += 1;
      return;
    }
  }
  u.Queen_bComboStart = false;
  u.Queen_nComboCount = 0;
  CharacterSkill_Active::AnimComplete(clip);
}

// ---- RABBIT
// ---------------------------------------------------------------------------------------

bool CharacterSkill_Rabbit::InitSkill() {
  if (!CharacterSkill_Active::InitSkill()) return false;
  m_nPassiveSkillLV = PassiveLevel(*m_Character, SkillSlotType::SP02, Battle::UnitNameID::RABBIT_H);
  m_nAddMP = Truncated(m_tSkillBase->PParam1);
  return true;
}

// At level 1 a critical takes the count from 0 to 1 and the next clip end stops the combo. From
// level 2 on, the step from 1 to 2 needs no critical, and at 2 the combo stops. Level 0 allows
// nothing.
bool CharacterSkill_Rabbit::CheckComboEnable() {
  CharacterBase& u = *m_Character;
  const bool critical = m_SkillFXTrigger.CheckSkillCritical();
  bool allowed = false;
  if (m_nPassiveSkillLV == 1) {
    allowed = u.Rabbit_nComboCount == 0 && critical;
    if (allowed) u.Rabbit_nComboCount = 1;
  } else if (m_nPassiveSkillLV >= 2) {
    if (u.Rabbit_nComboCount == 0 && critical) {
      u.Rabbit_nComboCount = 1;
      allowed = true;
    } else if (u.Rabbit_nComboCount == 1) {
      u.Rabbit_nComboCount = 2;
      allowed = true;
    }
  }
  if (allowed) u.Rabbit_bComboStart = true;
  return allowed;
}

void CharacterSkill_Rabbit::AnimComplete(ANIMATION_CLIP clip) {
  if (clip != m_AnimID) return;
  if (!CheckComboEnable()) {
    NoneComboExitInit();
    return;
  }
  if (!ChainToState(StateAndSkillID::RABBIT_ATK, SkillSlotType::ATK)) {
    NoneComboExitInit();
    return;
  }
  // The state that began the combo keeps its handler until it next exits while a combo runs.
  if (KillHandlerApplies()) SubscribeKills(true);
}

void CharacterSkill_Rabbit::SubscribeKills(bool on) {
  auto& kills = m_Character->OnKills;
  if (m_bKillSubscribed) kills.remove(m_KillConnection);
  m_bKillSubscribed = on;
  if (on) m_KillConnection = kills.add([this](CharacterBase* killed) { HandleCheckKills(killed); });
}

void CharacterSkill_Rabbit::HandleCheckKills(CharacterBase* killed) {
  // Only kills on the opposing side give mana; a null unit is ignored.
  if (killed != nullptr && killed->IsPlayer() != m_Character->IsPlayer())
    m_Character->AddSP(static_cast<float>(m_nAddMP));
}

void CharacterSkill_Rabbit::NoneComboExitInit() {
  CharacterBase& u = *m_Character;
  // Tested before the mark is cleared: ExitSkill withdraws the handler only while the mark is set,
  // so it would no longer do so afterwards.
  if (u.Rabbit_bComboStart && KillHandlerApplies()) SubscribeKills(false);
  u.Rabbit_bComboStart = false;
  u.Rabbit_nComboCount = 0;
  u.ChangeToNextState();
}

void CharacterSkill_Rabbit::ExitSkill() {
  CharacterSkill_Active::ExitSkill();
  if (m_Character->Rabbit_bComboStart && KillHandlerApplies()) SubscribeKills(false);
}

// ---- SABRE
// ----------------------------------------------------------------------------------------

void CharacterSkill_Sabre_01::StartSkill() {
  CharacterSkill_Active::StartSkill();
  CharacterBase& u = *m_Character;
  // These values live on the unit and outlast the state, so each cast resets them.
  u.Sabre_ULT_KillEnemy = false;
  u.Sabre_ULT_ProjectileCount = 0;
  u.Sabre_ULT_Target = m_CurTarget.get();
}

void CharacterSkill_Sabre_02::SubscribeKills(bool on) {
  auto& kills = m_Character->OnKills;
  if (m_bKillSubscribed) kills.remove(m_KillConnection);
  m_bKillSubscribed = on;
  // Any kill counts, whichever unit died. The handler only notes it, and AnimComplete acts on it
  // when the clip ends.
  if (on) m_KillConnection = kills.add([this](CharacterBase*) { m_bKill = true; });
}

void CharacterSkill_Sabre_02::StartSkill() {
  CharacterSkill_Active::StartSkill();
  m_bKill = false;
  SubscribeKills(true);
}

void CharacterSkill_Sabre_02::AnimComplete(ANIMATION_CLIP clip) {
  if (clip != m_AnimID) return;
  // ChainToState is tried only after a kill; without one, or if the chain fails, the unit moves
  // on. StartSkill clears m_bKill, so a further recast needs a further kill.
  if (!m_bKill || !ChainToState(StateAndSkillID::SABRE_SP01, SkillSlotType::SP01))
    m_Character->ChangeToNextState();
}

void CharacterSkill_Sabre_02::ExitSkill() {
  CharacterSkill_Active::ExitSkill();
  SubscribeKills(false);
}

// ---- SWORDCAT
// -------------------------------------------------------------------------------------

bool CharacterSkill_Swordcat::InitSkill() {
  if (!CharacterSkill_Active::InitSkill()) return false;
  m_nPassiveSkillLV =
      PassiveLevel(*m_Character, SkillSlotType::SP03, Battle::UnitNameID::SWORDCAT_H);
  const TableData::TableData_Skillbase* row =
      TableManager::Skill::Base::Find(StateAndSkillID::SWORDCAT_COUNTER);
  if (row == nullptr) return false;
  // The levels build on each other: level 1 takes the chance from PParam1 and the buff, level 2
  // replaces the chance with PParam2, and level 3 adds mana. At level 0 all of them stay 0.
  if (m_nPassiveSkillLV == 1) m_fCounterPercentage = row->PParam1;
  if (m_nPassiveSkillLV >= 2) m_fCounterPercentage = row->PParam2;
  if (m_nPassiveSkillLV >= 3) m_nAddMP = Truncated(row->PParam3);
  if (m_nPassiveSkillLV >= 1) m_nBuffID = Truncated(row->PParam4);
  return true;
}

bool CharacterSkill_Swordcat::CheckStateEnable(bool touch) {
  // The question alone clears the counter mark, whatever the base check then answers.
  if (StateEnumID() == StateAndSkillID::SWORDCAT_ATK) m_Character->Swordcat_bCounter = false;
  return CharacterSkill_Active::CheckStateEnable(touch);
}

void CharacterSkill_Swordcat::Subscribe(bool on) {
  CharacterBase& u = *m_Character;
  // One flag covers both connections, so they are always added and removed as a pair.
  if (m_bSubscribed) {
    u.OnHitWithAttackerDamage_PreCalc.remove(m_HitConnection);
    u.OnAvoidWithAttacker.remove(m_AvoidConnection);
  }
  m_bSubscribed = on;
  if (!on) return;
  m_HitConnection = u.OnHitWithAttackerDamage_PreCalc.add(
      [this](CharacterBase* attacker, float) { Revenge(attacker, false); });
  m_AvoidConnection =
      u.OnAvoidWithAttacker.add([this](CharacterBase* attacker) { Revenge(attacker, true); });
}

void CharacterSkill_Swordcat::StartSkill() {
  CharacterSkill_Active::StartSkill();
  if (m_nPassiveSkillLV > 0) Subscribe(true);
  // Drops a success drawn before this start, so only hits and dodges during this run can earn the
  // counter.
  m_bHit = false;
}

void CharacterSkill_Swordcat::Revenge(CharacterBase* attacker, bool dodged) {
  if (attacker == nullptr) return;
  // With the dodge stance only dodges count, without it only hits.
  if (m_Character->FlagEqualsBuff(Battle::BuffEffectType::SWORDCAT_DODGE) != dodged) return;
  const CharacterState* state = attacker->CurState;
  if (state == nullptr || !state->FlagEquals(Battle::StateFlag::DefaultAttack)) return;
  // The draw comes last, so events that do not qualify use up no random number. At a chance of 0.3
  // a draw of 0.25 succeeds and one of 0.3 does not. Each qualifying event draws again, and one
  // success is enough.
  if (InGameController::GetRandom() < m_fCounterPercentage) m_bHit = true;
}

void CharacterSkill_Swordcat::AnimComplete(ANIMATION_CLIP clip) {
  if (clip != m_AnimID) return;
  CharacterBase& u = *m_Character;
  // Withdrawn only here: a state left before its clip completes stays subscribed until its next
  // start, and the hits and dodges meanwhile still draw.
  if (m_nPassiveSkillLV > 0) Subscribe(false);
  u.Swordcat_bCounter = m_bHit;
  if (!m_bHit || !ChainToState(StateAndSkillID::SWORDCAT_ATK, SkillSlotType::ATK)) {
    u.ChangeToNextState();
    return;
  }
  // Mana and buff come only after the chain succeeded, so a refused counter-attack pays nothing.
  u.AddSP(static_cast<float>(m_nAddMP));
  u.AddBuff(m_nBuffID, &u, StateID);
}
