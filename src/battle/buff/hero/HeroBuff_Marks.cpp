/*
 * Runs marks and bonds that sit on one unit, the owner, and mostly pay another, the caster.
 * InitChild reads the row, StartBuffAfterInit adds handlers to events of the owner, the caster or
 * both, and those handlers give HP, mana, buffs or ATK when a hit, kill, death or HP change is
 * reported. RemoveInitChild takes the handlers off again. Handlers fetch the owner and caster anew
 * at each event, as either may be gone by then. The card set and the slow act directly at their
 * start, without handlers.
 */
#include "battle/buff/hero/HeroBuff_Marks.h"

#include <algorithm>
#include <array>

#include "battle/Utils_Unit.h"
#include "battle/buff/hero/HeroBuff_Common.h"
#include "battle/character/CharacterBase.h"
#include "battle/character/CharacterEnums.h"
#include "battle/character/CharacterSkill_Active.h"
#include "tables/rows/SkillTables.h"

using Battle::BuffEffectType;
using Battle::DamageMarkType;
using Battle::UnitNameID;
using StatType = Battle::CharacterStat::StatType;

// ---- ASS
// -----------------------------------------------------------------------------------------

void Buff_ASS_Mark::InitChild() {
  m_fMultDamageRatio = RowParam(1);
  m_nAddMP = RowParamInt(2);
  m_nAddBuffID = RowParamInt(3);
}

void Buff_ASS_Mark::StartBuffAfterInit() {
  if (CharacterBase* owner = Owner.get())
    HeroBuff::Listen(owner->OnHitWithAttackerDamage_PreCalc, this, &Buff_ASS_Mark::HandleHit);
  if (CharacterBase* caster = Caster.get())
    HeroBuff::Listen(caster->OnKills, this, &Buff_ASS_Mark::HandleCasterKill);
}

void Buff_ASS_Mark::RemoveInitChild() {
  if (CharacterBase* owner = Owner.get())
    owner->OnHitWithAttackerDamage_PreCalc.remove(this, &Buff_ASS_Mark::HandleHit);
  if (CharacterBase* caster = Caster.get())
    caster->OnKills.remove(this, &Buff_ASS_Mark::HandleCasterKill);
}

// Counts only hits by the caster. The ratio is added to TMP_MultHitDamage, not assigned, so shares
// from other sources on the same hit stay: 0.3 from here on top of 0.2 makes 0.5.
void Buff_ASS_Mark::HandleHit(CharacterBase* attacker, float) {
  CharacterBase* owner = Owner.get();
  if (!HeroBuff::Active(*this) || owner == nullptr || attacker == nullptr ||
      attacker != Caster.get())
    return;
  owner->TMP_MultHitDamage += m_fMultDamageRatio;
}

// Pays only if the unit killed is this mark's owner; the caster's other kills pass without effect.
// HeroBuff::Active isn't asked here, so the reward depends on the handler still being registered.
void Buff_ASS_Mark::HandleCasterKill(CharacterBase* killed) {
  CharacterBase* caster = Caster.get();
  if (caster == nullptr || killed == nullptr || killed != Owner.get()) return;
  caster->AddSP(static_cast<float>(m_nAddMP));
  AddBuffToTarget(caster, caster, m_nAddBuffID);
}

// ---- DARKELF
// -------------------------------------------------------------------------------------

void Buff_Darkelf_Mark::InitChild() {
  m_fCasterHPDown = RowParam(2);
  m_fCasterTeamHPAdd = RowParam(3);
}

// The caster's HP changes at once, even when there is no owner to listen to. m_fCasterHPDown is
// passed on with its sign as read, so the row decides whether HP falls or rises.
void Buff_Darkelf_Mark::StartBuffAfterInit() {
  CharacterBase* owner = Owner.get();
  if (CharacterBase* caster = Caster.get())
    caster->AddHPWithRatio_CurHP(m_fCasterHPDown, owner, DamageMarkType::MARK);
  if (owner == nullptr) return;
  HeroBuff::Listen(owner->OnDeath, this, &Buff_Darkelf_Mark::HandleDeath);
}

void Buff_Darkelf_Mark::RemoveInitChild() {
  if (CharacterBase* owner = Owner.get())
    owner->OnDeath.remove(this, &Buff_Darkelf_Mark::HandleDeath);
}

// The list picked with false is the side opposite the owner's, so the death of the marked unit
// pays its opponents.
void Buff_Darkelf_Mark::HandleDeath() {
  const CharacterBase* owner = Owner.get();
  if (!HeroBuff::Active(*this) || owner == nullptr) return;
  InGameController::Instance()->AddHPtoAllTeamUnits(HeroBuff::CurrentList(*owner, false),
                                                    m_fCasterTeamHPAdd);
}

void Buff_Darkelf_Bind::InitChild() {
  m_fAddHPRatio = RowParam(1);
  m_fAddMPAmount = RowParam(2);
}

void Buff_Darkelf_Bind::StartBuffAfterInit() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  HeroBuff::Listen(owner->OnDeath, this, &Buff_Darkelf_Bind::HandleDeath);
  HeroBuff::Listen(owner->OnHitWithAttackerDamage_PostCalc, this, &Buff_Darkelf_Bind::HandleHit);
}

void Buff_Darkelf_Bind::RemoveInitChild() {
  if (CharacterBase* owner = Owner.get()) {
    owner->OnDeath.remove(this, &Buff_Darkelf_Bind::HandleDeath);
    owner->OnHitWithAttackerDamage_PostCalc.remove(this, &Buff_Darkelf_Bind::HandleHit);
  }
}

void Buff_Darkelf_Bind::HandleHit(CharacterBase*, float damage) {
  CharacterBase* caster = Caster.get();
  if (!HeroBuff::Active(*this) || caster == nullptr) return;
  RecieveDamageToTarget(caster, caster,
                        Battle::StatTransfer::GetHealStat(m_fAddHPRatio * damage, 0.0f));
}

void Buff_Darkelf_Bind::HandleDeath() {
  CharacterBase* caster = Caster.get();
  if (HeroBuff::Active(*this) && caster != nullptr) caster->AddSP(m_fAddMPAmount);
}

// ---- MIDNIGHT
// ------------------------------------------------------------------------------------

void Buff_MIDNIGHT_Mark::InitChild() {
  m_fConditionHP = RowParam(1);
  m_nAddBuffID = RowParamInt(2);
  m_nAddMP = RowParamInt(3);
  m_fAddMPCooltime = RowParam(4);
  m_fCurAddMPCooltime = 0.0f;
  // Zeroed before the early return, so a caster of another kind leaves the signature effects off.
  // The caster has to be set before InitChild runs.
  m_SIG_BuffID_Attacker = m_SIG_BuffID_Ally = 0;
  m_SIG_Buff_Ally_Range = 0.0f;
  const CharacterBase* caster = Caster.get();
  if (caster == nullptr || caster->UnitID_Enum != UnitNameID::MIDNIGHT) return;
  // The highest tier reached picks its row: 30, 20, 10, 0 -> 5204 down to 5201.
  static constexpr std::array<int32_t, 4> kTiers{30, 20, 10, 0};
  // Each step down the tiers is one row lower: tier 20 is index 1 and so row 5203. The search ends
  // at the first enabled tier even if its row isn't found; the values then stay 0 and no lower
  // tier is tried.
  for (size_t i = 0; i < kTiers.size(); ++i) {
    if (!caster->CheckSignatureEnable(kTiers[i])) continue;
    const auto row = static_cast<Battle::SkillExtraID>(kSignatureRowLV30 - static_cast<int32_t>(i));
    if (const TableData::TableData_Skillextra* sig = caster->GetSignatureData(kTiers[i], row)) {
      m_SIG_BuffID_Attacker = engine::trunc_to_int32(sig->Param1);
      m_SIG_BuffID_Ally = engine::trunc_to_int32(sig->Param2);
      m_SIG_Buff_Ally_Range = sig->Param3;
    }
    break;
  }
}

void Buff_MIDNIGHT_Mark::StartBuffAfterInit() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  HeroBuff::Listen(owner->OnHitWithAttackerDamage_PostCalc, this, &Buff_MIDNIGHT_Mark::HandleHit);
  // The step handler only counts down the mana pause, so it isn't needed when there is no mana to
  // give.
  if (m_nAddMP == 0) return;
  HeroBuff::Listen(owner->OnAlways, this, &Buff_MIDNIGHT_Mark::HandleAlways);
}

void Buff_MIDNIGHT_Mark::RemoveInitChild() {
  if (CharacterBase* owner = Owner.get()) {
    owner->OnHitWithAttackerDamage_PostCalc.remove(this, &Buff_MIDNIGHT_Mark::HandleHit);
    owner->OnAlways.remove(this, &Buff_MIDNIGHT_Mark::HandleAlways);
  }
}

void Buff_MIDNIGHT_Mark::HandleAlways() {
  if (m_fCurAddMPCooltime > 0.0f) m_fCurAddMPCooltime -= InGameController::DeltaTimeReal();
}

// Answers hits from the side opposite the owner. A dead or absent caster ends the mark here, at
// the next such hit, not at the moment of the death. With the owner above the HP limit the hit has
// no effect and the mark stays.
void Buff_MIDNIGHT_Mark::HandleHit(CharacterBase* attacker, float) {
  CharacterBase* owner = Owner.get();
  if (!HeroBuff::Active(*this) || owner == nullptr || !HeroBuff::FromOtherSide(attacker, *owner))
    return;
  // 1.
  CharacterBase* caster = Caster.get();
  if (caster == nullptr || caster->IsDeath()) {
    RemoveNotByUpdate();
    return;
  }
  // 2-4.
  if (owner->GetHPRatio() > m_fConditionHP) return;
  AddBuffToTarget(attacker, caster, m_nAddBuffID);
  AddBuffToTarget(attacker, caster, m_SIG_BuffID_Attacker);
  // Only the mana has a pause. With 2 seconds, hits at 0, 1 and 2.5 seconds pay mana at 0 and 2.5,
  // while the buffs and the cool-down reset below come with all three.
  if (m_fCurAddMPCooltime <= 0.0f) {
    m_fCurAddMPCooltime = m_fAddMPCooltime;
    caster->AddSP(static_cast<float>(m_nAddMP));
  }
  // 5. ATK, ULT, SP01, SP02, SP03.
  for (int32_t slot = 0; slot <= static_cast<int32_t>(Battle::SkillSlotType::SP03); ++slot)
    caster->SetSkillCooltime(slot, 0.0f);
  // 6. The owner's side within the range, the owner included, in list order.
  if (m_SIG_BuffID_Ally <= 0 || m_SIG_Buff_Ally_Range <= 0.0f) return;
  const auto& list = InGameController::Instance()->GetUnitList(HeroBuff::CurrentList(*owner, true));
  const engine::ui::Vec2 centre = owner->CenterPosition();
  // Walks by index and reads the size anew at each pass, so a list that changes while buffs are
  // given isn't followed through a stale iterator. A unit exactly at the range gets nothing.
  for (size_t i = 0; i < list.size(); ++i) {
    CharacterBase* unit = list[i].get();
    if (unit != nullptr && Utils::Distance(centre, unit->CenterPosition()) < m_SIG_Buff_Ally_Range)
      AddBuffToTarget(unit, caster, m_SIG_BuffID_Ally);
  }
}

// ---- QUEEN
// ---------------------------------------------------------------------------------------

void Buff_QUEEN_Mark::InitChild() {
  m_fAddATKRatio = RowParam(1);
  m_nAddMP = RowParamInt(2);
  m_nBuffID = RowParamInt(3);
  m_fCurrentHPRatio = 0.0f;
  m_AtkStat = std::make_shared<Battle::CharacterStat>();
}

// Each event is taken up only if its number isn't 0, and none without a caster to pay. The ATK
// bonus is first worked out at the owner's next HP change.
void Buff_QUEEN_Mark::StartBuffAfterInit() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr || Caster.get() == nullptr) return;
  if (m_fAddATKRatio != 0.0f) {
    HeroBuff::Listen(owner->OnChangeHP, this, &Buff_QUEEN_Mark::HandleChangeHP);
  }
  if (m_nAddMP != 0) {
    HeroBuff::Listen(owner->OnKills, this, &Buff_QUEEN_Mark::HandleKill);
  }
  if (m_nBuffID != 0) {
    HeroBuff::Listen(owner->OnDeath, this, &Buff_QUEEN_Mark::HandleDeath);
  }
}

// Takes off all three handlers, whichever were added. The record has to leave the caster too, or
// the ATK gained would outlast the mark.
void Buff_QUEEN_Mark::RemoveInitChild() {
  if (CharacterBase* owner = Owner.get()) {
    owner->OnChangeHP.remove(this, &Buff_QUEEN_Mark::HandleChangeHP);
    owner->OnKills.remove(this, &Buff_QUEEN_Mark::HandleKill);
    owner->OnDeath.remove(this, &Buff_QUEEN_Mark::HandleDeath);
  }
  if (CharacterBase* caster = Caster.get()) caster->RemoveStat(m_AtkStat);
}

void Buff_QUEEN_Mark::HandleChangeHP() {
  const CharacterBase* owner = Owner.get();
  CharacterBase* caster = Caster.get();
  if (!HeroBuff::Active(*this) || owner == nullptr || caster == nullptr) return;
  // The bonus grows as the owner loses HP: at 40 percent HP and a value of 0.5 the ratio is 0.5 x
  // 0.6 = 0.3, and a default ATK of 200 gives 60. The cap at 1 keeps an HP ratio above full from
  // turning the bonus's sign.
  const float ratio = m_fAddATKRatio * (1.0f - std::min(owner->GetHPRatio(), 1.0f));
  if (ratio == m_fCurrentHPRatio) return;
  // The record leaves the caster's list before it changes: the unit keeps totals over its list.
  caster->RemoveStat(m_AtkStat);
  m_AtkStat->ATK = ratio * caster->GetDefaultStat(StatType::ATK, false);
  caster->AddStat(m_AtkStat);
  m_fCurrentHPRatio = ratio;
}

void Buff_QUEEN_Mark::HandleKill(CharacterBase*) {
  CharacterBase* caster = Caster.get();
  if (HeroBuff::Active(*this) && caster != nullptr) caster->AddSP(static_cast<float>(m_nAddMP));
}

void Buff_QUEEN_Mark::HandleDeath() {
  CharacterBase* caster = Caster.get();
  if (HeroBuff::Active(*this) && caster != nullptr) AddBuffToTarget(caster, caster, m_nBuffID);
}

void Buff_QUEEN_Slow::StartBuffAfterInit() {
  if (CharacterBase* caster = Caster.get()) caster->Queen_bDebuffSuccess = true;
}

// A renewal sets the flag again, so refreshing a slow that is already there counts like a fresh
// one. Neither method clears the flag.
void Buff_QUEEN_Slow::Renew() {
  Buff_Base::Renew();
  if (CharacterBase* caster = Caster.get()) caster->Queen_bDebuffSuccess = true;
}

// ---- RDRAGON
// -------------------------------------------------------------------------------------

void Buff_RDRAGON_Mark::InitChild() {
  Buff_AddBuff_LessHP::InitChild();
  m_fDistance = RowParam(2);
  m_nBuffID = RowParamInt(3);
  m_nBuffID_2 = RowParamInt(4);
}

void Buff_RDRAGON_Mark::StartBuffAfterInit() {
  // The caster's death is heard first: the threshold may already end the mark here.
  if (CharacterBase* caster = Caster.get()) {
    HeroBuff::Listen(caster->OnDeath, this, &Buff_RDRAGON_Mark::HandleCasterDeath);
  }
  // May run ActionLessHP at once and end the mark; a handler added to the caster after that would
  // be left behind.
  Buff_AddBuff_LessHP::StartBuffAfterInit();
}

void Buff_RDRAGON_Mark::RemoveInitChild() {
  Buff_AddBuff_LessHP::RemoveInitChild();
  if (CharacterBase* caster = Caster.get())
    caster->OnDeath.remove(this, &Buff_RDRAGON_Mark::HandleCasterDeath);
}

// Fires once: moves the caster next to the owner, gives the owner both buffs and ends the mark.
// Without a caster the move is skipped and the rest still happens.
void Buff_RDRAGON_Mark::ActionLessHP() {
  CharacterBase* owner = Owner.get();
  CharacterBase* caster = Caster.get();
  if (owner == nullptr) return;
  if (caster != nullptr) {
    const engine::ui::Vec2 centre = owner->CenterPosition();
    // The caster lands on the side the owner faces, at the same y: centre x 10 and distance 2 give
    // 12 for RIGHT and 8 otherwise.
    const float x = owner->GetDirection() == Battle::Direction::RIGHT ? centre.x + m_fDistance
                                                                      : centre.x - m_fDistance;
    caster->SetUnitPosition({x, centre.y}, false);
  }
  AddBuffToTarget(owner, caster, m_nBuffID);
  AddBuffToTarget(owner, caster, m_nBuffID_2);
  RemoveNotByUpdate();
}

void Buff_RDRAGON_Mark::HandleCasterDeath() {
  if (HeroBuff::Active(*this)) RemoveNotByUpdate();
}

// ---- REDHOOD
// -------------------------------------------------------------------------------------

void Buff_Redhood::InitChild() {
  Buff_MultHitDamage::InitChild();
  m_fAddHPRatio = RowParam(2);
}

void Buff_Redhood::StartBuffAfterInit() {
  Buff_MultHitDamage::StartBuffAfterInit();
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  HeroBuff::Listen(owner->OnHitWithAttackerDamage_PostCalc, this, &Buff_Redhood::HandleHit);
}

void Buff_Redhood::RemoveInitChild() {
  Buff_MultHitDamage::RemoveInitChild();
  if (CharacterBase* owner = Owner.get())
    owner->OnHitWithAttackerDamage_PostCalc.remove(this, &Buff_Redhood::HandleHit);
}

// Pays the caster for damage from any attacker, 25 HP for 250 at a ratio of 0.1. Amounts of 0 or
// less are left out, so a negative one can't cost the caster HP.
void Buff_Redhood::HandleHit(CharacterBase*, float damage) {
  CharacterBase* caster = Caster.get();
  if (HeroBuff::Active(*this) && caster != nullptr && damage > 0.0f)
    caster->AddHP(m_fAddHPRatio * damage, nullptr, false, DamageMarkType::MARK);
}

// ---- PIRATE
// --------------------------------------------------------------------------------------

void Buff_Pirate::InitChild() {
  m_fDrainMPRatio = RowParam(1);
  m_fDeathAddMPAmount = RowParam(2);
  m_fDrainMPAmount = 0.0f;
}

void Buff_Pirate::StartBuffAfterInit() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  if (m_fDrainMPRatio > 0.0f) {
    HeroBuff::Listen(owner->OnHitWithAttackerDamage_PreCalc, this, &Buff_Pirate::HandleHit);
  }
  if (m_fDeathAddMPAmount > 0.0f) {
    HeroBuff::Listen(owner->OnDeath, this, &Buff_Pirate::HandleDeath);
  }
}

void Buff_Pirate::RemoveInitChild() {
  if (CharacterBase* owner = Owner.get()) {
    owner->OnHitWithAttackerDamage_PreCalc.remove(this, &Buff_Pirate::HandleHit);
    owner->OnDeath.remove(this, &Buff_Pirate::HandleDeath);
  }
}

// Takes a share of the mana left, so the drain shrinks: at 0.25, 80 mana loses 20, then 60 loses
// 15. The damage is only tested for being above 0. Without an attacker the owner still loses the
// mana and nobody gets it.
void Buff_Pirate::HandleHit(CharacterBase* attacker, float damage) {
  CharacterBase* owner = Owner.get();
  if (!HeroBuff::Active(*this) || owner == nullptr || damage <= 0.0f) return;
  // Worked out once, before the owner's mana changes, so both sides move the same amount.
  m_fDrainMPAmount = owner->CurMP * m_fDrainMPRatio;
  owner->AddSP(-m_fDrainMPAmount);
  if (attacker != nullptr) attacker->AddSP(m_fDrainMPAmount);
}

void Buff_Pirate::HandleDeath() {
  const CharacterBase* owner = Owner.get();
  if (!HeroBuff::Active(*this) || owner == nullptr) return;
  InGameController::Instance()->AddSPtoAllTeamUnits(HeroBuff::CurrentList(*owner, false),
                                                    m_fDeathAddMPAmount);
}

// ---- FLOWER
// --------------------------------------------------------------------------------------

void Buff_Flower_Provoke_Target::InitChild() {
  Buff_Provoke_Target::InitChild();
  m_fPercentage = RowParam(1);
  m_nBuffID = RowParamInt(2);
  m_nAddMP = RowParamInt(3);
}

// Adds two handlers to the base's work: hits on the caster bring it mana, and the owner's attacks
// on the caster may bring it a buff. Each is added only when its numbers are above 0.
void Buff_Flower_Provoke_Target::StartBuffAfterInit() {
  Buff_Provoke_Target::StartBuffAfterInit();
  CharacterBase* caster = Caster.get();
  if (m_nAddMP > 0 && caster != nullptr) {
    HeroBuff::Listen(caster->OnHitWithCritical, this, &Buff_Flower_Provoke_Target::HandleCasterHit);
  }
  CharacterBase* owner = Owner.get();
  if (owner != nullptr && m_fPercentage > 0.0f && m_nBuffID > 0) {
    HeroBuff::Listen(owner->OnAttack_Target_FXID_Critical, this,
                     &Buff_Flower_Provoke_Target::HandleAttack);
  }
}

void Buff_Flower_Provoke_Target::RemoveInitChild() {
  Buff_Provoke_Target::RemoveInitChild();
  if (CharacterBase* caster = Caster.get())
    caster->OnHitWithCritical.remove(this, &Buff_Flower_Provoke_Target::HandleCasterHit);
  if (CharacterBase* owner = Owner.get())
    owner->OnAttack_Target_FXID_Critical.remove(this, &Buff_Flower_Provoke_Target::HandleAttack);
}

void Buff_Flower_Provoke_Target::HandleCasterHit(bool) {
  CharacterBase* caster = Caster.get();
  if (HeroBuff::Active(*this) && caster != nullptr) caster->AddSP(static_cast<float>(m_nAddMP));
}

// The draw comes after the target test, so attacks on others take no value from the battle
// generator. Since the handler is added only for a chance above 0, a draw of exactly 0 can't
// succeed with a chance of 0.
void Buff_Flower_Provoke_Target::HandleAttack(CharacterBase* target, int32_t, bool) {
  CharacterBase* caster = Caster.get();
  if (!HeroBuff::Active(*this) || caster == nullptr || target != caster) return;
  if (InGameController::GetRandom() <= m_fPercentage) AddBuffToOwner(caster, m_nBuffID);
}

// ---- GAMBLER
// -------------------------------------------------------------------------------------

void Buff_Gambler_Card::StartBuffAfterInit() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  // 1. All four suits, each the first object of its kind.
  static constexpr std::array<BuffEffectType, 4> kSuits{
      BuffEffectType::SPADE, BuffEffectType::HEART, BuffEffectType::CLOVER,
      BuffEffectType::DIAMOND};
  // All four are collected before anything changes; if one is missing the method leaves, and the
  // suits held so far stay for a later card.
  std::array<Buff_Base*, 4> found{};
  for (size_t i = 0; i < kSuits.size(); ++i)
    if ((found[i] = owner->FindBuffWithBuffEffectType(kSuits[i])) == nullptr) return;
  // Held across the removals, which let go of this object's container.
  CharacterBase* caster = Caster.get();
  // 2-3.
  if (caster != nullptr) caster->OnActivateGamblerCardEffect.raise(owner);
  for (Buff_Base* suit : found) owner->RemoveBuff(suit, true, false, false);
  // 4.
  HeroBuff::SpawnOnce(HeroBuff::Names().UNIT_13_SP_03, caster, caster, owner);
  // 5.
  if (owner->IsDeath() || caster == nullptr || caster->UnitID_Enum != UnitNameID::GAMBLER) return;
  const TableData::TableData_Skillextra* sig =
      caster->GetSignatureData(20, static_cast<Battle::SkillExtraID>(kSignatureRow));
  if (sig == nullptr) return;
  const CharacterSkill_Active* ult =
      caster->FindActiveSkillWithSlot(static_cast<int32_t>(Battle::SkillSlotType::ULT));
  // The ultimate's level picks the id: level 2 takes Param2. A missing ultimate counts as level 0
  // and, like a level above 3, gives id 0.
  switch (ult != nullptr ? ult->SkillLV : 0) {
    case 1:
      m_SIG_nBuffID_Heart = engine::trunc_to_int32(sig->Param1);
      break;
    case 2:
      m_SIG_nBuffID_Heart = engine::trunc_to_int32(sig->Param2);
      break;
    case 3:
      m_SIG_nBuffID_Heart = engine::trunc_to_int32(sig->Param3);
      break;
    default:
      m_SIG_nBuffID_Heart = 0;
      break;
  }
  // Param4 is the chance, the same at each level: at 0.3 a draw of 0.3 still succeeds and 0.31
  // fails.
  if (InGameController::GetRandom() <= sig->Param4)
    AddBuffToTarget(owner, caster, m_SIG_nBuffID_Heart);
}
