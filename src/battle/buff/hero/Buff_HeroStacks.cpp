/*
 * Changes how a unit fights while it carries a buff, mostly by answering signals the unit raises,
 * such as attacks, criticals, dodges, misses, hits, HP changes and kills. Row parameters are read
 * in InitChild, StartBuffAfterInit then subscribes or applies the effect, and RemoveInitChild
 * takes it back, so that order has to hold. Handlers test the object's kind and do nothing once
 * the buff is removed. State shared between objects sits on the owner: the magazine stance flag,
 * the critical bonus of the current attack, the magical damage multiplier and the stack counts.
 * Bool members record whether a bonus was really applied, so that removal takes off only what was
 * added.
 */
#include "battle/buff/hero/Buff_HeroStacks.h"

#include <string>

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "battle/buff/Buff_Container.h"
#include "battle/character/CharacterBase.h"
#include "battle/skills/passives/Passive_Base.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "tables/rows/SkillTables.h"

// The helpers' own namespace keeps them apart from those of the other sources compiled with this
// one in a unity unit.
namespace {
namespace stack_kinds {

// A removed object's kind is NONE: a raise that began before the removal still calls its
// handler once, which then does nothing.
bool Active(const Buff_Base& buff) { return buff.BuffType != Battle::BuffEffectType::NONE; }

// The signature rows of the magnum's extra magazines.
constexpr auto kMagnumRowLV10 = static_cast<Battle::SkillExtraID>(3802);
constexpr auto kMagnumRowLV20 = static_cast<Battle::SkillExtraID>(3803);

}  // namespace stack_kinds
}  // namespace

// ---- Magnum and magazines -----------------------------------------------------------------------

void Buff_AKIMBO_Magnum::InitChild() {
  // The magazine test comes before the parameters are read: a refused magnum leaves with its init
  // marked as failed and its ids still 0.
  const CharacterBase* owner = Owner.get();
  if (owner != nullptr && owner->GetBuffCount(Battle::BuffEffectType::AKIMBO_MAGAZINE) > 0) {
    m_bInitFailed = true;
    return;
  }
  m_nAddBuffID_Magazine = RowParamInt(1);
  m_nAddBuffID_ATK = RowParamInt(2);
  m_SIG_MagnumAddCount = 0;
  if (owner == nullptr) return;
  const TableData::TableData_Skillextra* row = nullptr;
  // Level 20 is asked first because the tiers replace each other: an owner that passes both tests
  // gets the Param1 of row 3803 alone, not the sum of both rows.
  if (owner->CheckSignatureEnable(20))
    row = owner->GetSignatureData(20, stack_kinds::kMagnumRowLV20);
  else if (owner->CheckSignatureEnable(10))
    row = owner->GetSignatureData(10, stack_kinds::kMagnumRowLV10);
  // A missing row leaves the extra count at 0, so the stance then gives exactly MaxStack
  // magazines. A Param1 of 2.9 counts as 2.
  if (row != nullptr) m_SIG_MagnumAddCount = engine::trunc_to_int32(row->Param1);
}

// A magnum is refused while a magazine is left, so one that starts finds the last stance used up.
// Clearing the flag lets Renew switch again; if it stayed set, Renew would return early for good.
void Buff_AKIMBO_Magnum::StartBuffAfterInit() {
  if (CharacterBase* owner = Owner.get()) owner->Akimbo_bMagazineOn = false;
}

// With a MaxStack of 6 and 2 extra magazines, a renewal at a count of 4 does nothing, while one at
// 5 sets the flag, gives 8 magazines, removes the magnums and gives the ATK buff. The flag is set
// before any buff is given or removed, so a renewal reached from within those calls returns at
// once.
void Buff_AKIMBO_Magnum::Renew() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr || owner->Akimbo_bMagazineOn) return;
  if (owner->GetBuffCount(BuffID) < MaxStack() - 1) return;
  owner->Akimbo_bMagazineOn = true;
  const int32_t magazines = MaxStack() + m_SIG_MagnumAddCount;
  for (int32_t i = 0; i < magazines; ++i) AddBuffToOwner(owner, m_nAddBuffID_Magazine);
  owner->RemoveBuffWithBuffEffectType(Battle::BuffEffectType::AKIMBO_MAGNUM, true);
  AddBuffToOwner(owner, m_nAddBuffID_ATK);
}

void Buff_AKIMBO_Magazine::InitChild() { m_nRemoveBuffID = RowParamInt(1); }

void Buff_AKIMBO_Magazine::RemoveInitChild() {
  // The removal has already taken this stack off the count.
  CharacterBase* owner = Owner.get();
  // Removing three magazines one by one sees counts of 2, 1 and 0, so only the last removal takes
  // the linked buff away.
  if (owner != nullptr && owner->GetBuffCount(BuffID) < 1)
    owner->RemoveBuff(m_nRemoveBuffID, true, false, false);
}

// ---- Criticals ----------------------------------------------------------------------------------

void Buff_AKIMBO_Critical::InitChild() {
  m_nPassiveSkillID = RowParamInt(1);
  const CharacterBase* owner = Owner.get();
  // Looked up once and kept as a plain pointer that this buff does not own, so the passive has to
  // outlive the buff. A passive the owner gains later is not picked up.
  m_PassiveSkill = owner != nullptr ? owner->FindPassiveBySkillID(m_nPassiveSkillID) : nullptr;
}

void Buff_AKIMBO_Critical::StartBuffAfterInit() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  owner->OnAttack_SkillSlot_Critical_PostCalc.remove(this, &Buff_AKIMBO_Critical::HandleCritical);
  owner->OnAttack_SkillSlot_Critical_PostCalc.add(this, &Buff_AKIMBO_Critical::HandleCritical);
}

void Buff_AKIMBO_Critical::RemoveInitChild() {
  if (CharacterBase* owner = Owner.get())
    owner->OnAttack_SkillSlot_Critical_PostCalc.remove(this, &Buff_AKIMBO_Critical::HandleCritical);
}

void Buff_AKIMBO_Critical::HandleCritical(int32_t skillSlot, bool critical) {
  // Slot 0 is the basic attack.
  if (stack_kinds::Active(*this) && skillSlot == 0 && critical && m_PassiveSkill != nullptr)
    m_PassiveSkill->StartFXAll(false);
}

void Buff_Rabbit_Critical::InitChild() {
  m_fAddCriticalAttack = RowParam(1);
  m_fAddCriticalLowHP = RowParam(2);
  m_fLowHPRatio = RowParam(3);
}

void Buff_Rabbit_Critical::StartBuffAfterInit() {
  CharacterBase* owner = Owner.get();
  const bool lowHP = m_fAddCriticalLowHP > 0.0f && m_fLowHPRatio > 0.0f;
  // Subscribes only when at least one bonus can apply. The low-HP bonus needs both its amount and
  // its ratio above 0, the control bonus just its amount.
  if (owner == nullptr || !(m_fAddCriticalAttack > 0.0f || lowHP)) return;
  owner->OnAttack_PreCalc.remove(this, &Buff_Rabbit_Critical::HandleAttack);
  owner->OnAttack_PreCalc.add(this, &Buff_Rabbit_Critical::HandleAttack);
}

void Buff_Rabbit_Critical::RemoveInitChild() {
  if (CharacterBase* owner = Owner.get())
    owner->OnAttack_PreCalc.remove(this, &Buff_Rabbit_Critical::HandleAttack);
}

void Buff_Rabbit_Critical::HandleAttack(CharacterBase* target) {
  CharacterBase* owner = Owner.get();
  if (!stack_kinds::Active(*this) || owner == nullptr) return;
  // Both bonuses can apply to one attack. With Param1 0.2, Param2 0.3 and Param3 0.5, an owner at
  // an HP ratio of 0.4 hitting a controlled target gets 0.5 in all. The amount is added to
  // whatever is already there and is not taken back by this buff, not even at removal.
  if (m_fAddCriticalLowHP > 0.0f && m_fLowHPRatio > 0.0f && owner->GetHPRatio() <= m_fLowHPRatio)
    owner->TMP_AddCriticalBeforeCalcDamage += m_fAddCriticalLowHP;
  if (target != nullptr && target->IsCCState())
    owner->TMP_AddCriticalBeforeCalcDamage += m_fAddCriticalAttack;
}

// ---- Rage colour --------------------------------------------------------------------------------

void Buff_GDRAGON_Rage::StartBuffAfterInit() {
  CharacterBase* owner = Owner.get();
  const auto* settings = Battle::Constants::BattleConstants.get();
  // Without loaded settings no tween is started; the buff itself runs on as usual.
  if (owner != nullptr && settings != nullptr)
    owner->SetColorTween(settings->RageBuffColor.ToColor());
}

void Buff_GDRAGON_Rage::RemoveInitChild() {
  if (CharacterBase* owner = Owner.get()) owner->SetColorTweenExit();
}

// ---- Invisibility and dodge ---------------------------------------------------------------------

void Buff_RABBIT_SIG_Invisible::StartBuffAfterInit() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  owner->OnAttack.remove(this, &Buff_RABBIT_SIG_Invisible::HandleAttack);
  owner->OnAttack.add(this, &Buff_RABBIT_SIG_Invisible::HandleAttack);
}

void Buff_RABBIT_SIG_Invisible::RemoveInitChild() {
  if (CharacterBase* owner = Owner.get())
    owner->OnAttack.remove(this, &Buff_RABBIT_SIG_Invisible::HandleAttack);
}

void Buff_RABBIT_SIG_Invisible::HandleAttack() {
  if (stack_kinds::Active(*this)) Remove();
}

void Buff_Swordcat_Dodge::InitChild() { m_fAddTime = RowParam(1); }

// Shared by the start and the renewal. Withdrawing first matters here: a renewal with no dodge
// since the last one would otherwise leave two handlers and add the time twice. A Param1 of 0 or
// less never subscribes.
void Buff_Swordcat_Dodge::Subscribe() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr || !(m_fAddTime > 0.0f)) return;
  owner->OnAvoidWithAttacker.remove(this, &Buff_Swordcat_Dodge::HandleAvoid);
  owner->OnAvoidWithAttacker.add(this, &Buff_Swordcat_Dodge::HandleAvoid);
}

void Buff_Swordcat_Dodge::StartBuffAfterInit() { Subscribe(); }

void Buff_Swordcat_Dodge::Renew() {
  // The base renewal handles the time first; only then is the dodge bonus armed again.
  Buff_Base::Renew();
  Subscribe();
}

void Buff_Swordcat_Dodge::RemoveInitChild() {
  if (CharacterBase* owner = Owner.get())
    owner->OnAvoidWithAttacker.remove(this, &Buff_Swordcat_Dodge::HandleAvoid);
}

void Buff_Swordcat_Dodge::HandleAvoid(CharacterBase*) {
  CharacterBase* owner = Owner.get();
  if (!stack_kinds::Active(*this) || owner == nullptr) return;
  // Withdrawn before the time is added, so one dodge uses the bonus up until the next renewal.
  // With 2 seconds left and a Param1 of 1.5, the buff then has 3.5 seconds to run.
  owner->OnAvoidWithAttacker.remove(this, &Buff_Swordcat_Dodge::HandleAvoid);
  SetCurrentCooltime(CurrentCoolTime() + m_fAddTime, true);
}

// ---- Defence answering control and misses -------------------------------------------------------

void Buff_PARU_Defense_CC::InitChild() {
  m_fAddDefensePercentage = RowParam(1);
  m_bAddDefenseStat = false;
}

void Buff_PARU_Defense_CC::StartBuffAfterInit() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  // Made here, so that the control buff's landing only fills it in.
  m_AddDefenseStat = std::make_shared<Battle::CharacterStat>();
  owner->OnStartCCBuff.remove(this, &Buff_PARU_Defense_CC::HandleStartCC);
  owner->OnStartCCBuff.add(this, &Buff_PARU_Defense_CC::HandleStartCC);
}

void Buff_PARU_Defense_CC::RemoveInitChild() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  owner->OnStartCCBuff.remove(this, &Buff_PARU_Defense_CC::HandleStartCC);
  // The flag tells whether the stat object is on the owner. Removal hands back the same shared
  // object that was added, so it must not be replaced in between.
  if (m_bAddDefenseStat) owner->RemoveStat(m_AddDefenseStat);
  m_bAddDefenseStat = false;
}

// The handler stays subscribed, and the flag is what makes later control buffs do nothing. The
// bonus is worked out once: a default DEF of 200 and MR of 100 with a Param1 of 0.5 add 100 and
// 50, and these figures stay as they are until removal.
void Buff_PARU_Defense_CC::HandleStartCC() {
  CharacterBase* owner = Owner.get();
  if (!stack_kinds::Active(*this) || owner == nullptr || m_bAddDefenseStat || !m_AddDefenseStat)
    return;
  using StatType = Battle::CharacterStat::StatType;
  m_AddDefenseStat->DEF = owner->GetDefaultStat(StatType::DEF, false) * m_fAddDefensePercentage;
  m_AddDefenseStat->MR = owner->GetDefaultStat(StatType::MR, false) * m_fAddDefensePercentage;
  owner->AddStat(m_AddDefenseStat);
  m_bAddDefenseStat = true;
}

void Buff_PARU_Defense_Miss::InitChild() { m_nDefenseUpBuffID = RowParamInt(2); }

void Buff_PARU_Defense_Miss::StartBuffAfterInit() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  owner->OnMiss.remove(this, &Buff_PARU_Defense_Miss::HandleMiss);
  owner->OnMiss.add(this, &Buff_PARU_Defense_Miss::HandleMiss);
}

void Buff_PARU_Defense_Miss::RemoveInitChild() {
  if (CharacterBase* owner = Owner.get())
    owner->OnMiss.remove(this, &Buff_PARU_Defense_Miss::HandleMiss);
}

void Buff_PARU_Defense_Miss::HandleMiss() {
  if (stack_kinds::Active(*this)) AddBuffToOwner(Owner.get(), m_nDefenseUpBuffID);
}

// ---- Magical weak spot --------------------------------------------------------------------------

void Buff_Middle_MultHitDamage::StartBuffAfterInit() {
  CharacterBase* owner = Owner.get();
  // The amount is not read here but comes from the base kind. At 0 there is no subscription
  // either, so a magical hit does not remove such a buff.
  if (owner == nullptr || m_fAddDamage == 0.0f) return;
  owner->MultHitDamage_Magical += m_fAddDamage;
  m_bAddMultHitDamage = true;
  owner->OnHitWithAttackType_PostCalc.remove(this, &Buff_Middle_MultHitDamage::HandleHit);
  owner->OnHitWithAttackType_PostCalc.add(this, &Buff_Middle_MultHitDamage::HandleHit);
}

void Buff_Middle_MultHitDamage::RemoveInitChild() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  owner->OnHitWithAttackType_PostCalc.remove(this, &Buff_Middle_MultHitDamage::HandleHit);
  // Subtracts the same member that was added at the start, so m_fAddDamage must not change while
  // the buff runs, or the owner's multiplier would keep the difference.
  if (m_bAddMultHitDamage) owner->MultHitDamage_Magical -= m_fAddDamage;
  m_bAddMultHitDamage = false;
}

void Buff_Middle_MultHitDamage::HandleHit(Battle::AttackType attackType) {
  if (stack_kinds::Active(*this) && attackType == Battle::AttackType::MAGICAL) RemoveNotByUpdate();
}

// ---- Guild boss stacks --------------------------------------------------------------------------

void Buff_Boss_Stack_Guild::InitChild() {
  m_nAddBuffID = RowParamInt(1);
  m_fCondition_1 = RowParam(2);
  m_fCondition_2 = RowParam(3);
  m_fCondition_3 = RowParam(4);
  m_nStackCount_StartMiddle = 0;
  m_nStackCount_Final = 0;
  m_fCurrentTotalHit = 0.0f;
  m_dTotalHit = 0.0;
  m_bBadRowLogged = false;
}

void Buff_Boss_Stack_Guild::StartBuffAfterInit() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  owner->OnChangeHP.remove(this, &Buff_Boss_Stack_Guild::HandleChangeHP);
  owner->OnChangeHP.add(this, &Buff_Boss_Stack_Guild::HandleChangeHP);
  InGameController::Instance()->HandleCheckGuildBossHitDamage(owner);
}

void Buff_Boss_Stack_Guild::RemoveInitChild() {
  if (CharacterBase* owner = Owner.get())
    owner->OnChangeHP.remove(this, &Buff_Boss_Stack_Guild::HandleChangeHP);
}

// The next target follows the phase. Before any stack it is Param2; in the middle phase it is the
// last threshold reached plus the current gap; once a final stack exists it is the next multiple
// of Param4, so 3000 after two final stacks with a Param4 of 1000.
float Buff_Boss_Stack_Guild::GetBuffValue(BuffValueType type) const {
  switch (type) {
    case BuffValueType::BOSS_BUFF_COUNT:
      return static_cast<float>(m_nStackCount_StartMiddle + m_nStackCount_Final);
    case BuffValueType::BOSS_DAMAGE_NEXT_TARGET:
      if (m_nStackCount_StartMiddle == 0) return m_fCondition_1;
      if (m_nStackCount_Final > 0)
        return m_fCondition_3 * static_cast<float>(m_nStackCount_Final + 1);
      return m_fCurrentTotalHit + m_fCondition_2 * static_cast<float>(m_nStackCount_StartMiddle);
    default:
      return 0.0f;
  }
}

void Buff_Boss_Stack_Guild::HandleChangeHP() {
  CharacterBase* owner = Owner.get();
  if (!stack_kinds::Active(*this) || owner == nullptr) return;
  // One large hit may add several stacks: passes until one adds nothing.
  while (AddStackPass(*owner)) {
  }
}

// The total is read afresh on each pass, and a pass adds at most one stack. With Param2 100,
// Param3 50, a Param4 far higher and a total of 400, the passes reach 100, 150 and 250; the next
// gap is 150, and 400 is not above 250 + 150, so the boss ends with three stacks.
bool Buff_Boss_Stack_Guild::AddStackPass(CharacterBase& boss) {
  m_dTotalHit = InGameController::Instance()->GetBattleGraphFloatValue(
      boss.PositionNumber, Battle::BattleGraphType::HIT);
  const double total = m_dTotalHit;
  if (m_nStackCount_StartMiddle == 0) {
    // The first stack comes at exactly Param2, whereas the later thresholds have to be exceeded.
    // It is also given before the phases are compared, so even a first hit beyond Param4 starts
    // here.
    if (!(total >= m_fCondition_1)) return false;
    m_nStackCount_StartMiddle = 1;
    AddBuffToOwner(&boss, m_nAddBuffID);
    m_fCurrentTotalHit = m_fCondition_1;
    return true;
  }
  // Above Param4 the middle gaps are no longer looked at, even if some were still due. With a
  // Param4 of 1000, a total of 2500 gives two final stacks, since 2.5 is above 1 and 2 but not
  // above 3.
  if (total > m_fCondition_3) {
    // A gap of 0 or less would pass for ever.
    if (m_fCondition_3 <= 0.0f) {
      LogBadRow();
      return false;
    }
    if (!(total / m_fCondition_3 > m_nStackCount_Final + 1)) return false;
    ++m_nStackCount_Final;
    AddBuffToOwner(&boss, m_nAddBuffID);
    return true;
  }
  const float gap = m_fCondition_2 * static_cast<float>(m_nStackCount_StartMiddle);
  // The middle count is at least 1 here, so a gap of 0 or less can only come from Param3.
  // Returning false avoids the division and ends the caller's loop.
  if (gap <= 0.0f) {
    LogBadRow();
    return false;
  }
  if (!((total - m_fCurrentTotalHit) / gap > 1.0)) return false;
  AddBuffToOwner(&boss, m_nAddBuffID);
  // The base moves up by the gap and not to the total, so damage beyond this threshold counts
  // towards the next one. The count rises afterwards because it sets the size of the following
  // gap.
  m_fCurrentTotalHit += gap;
  ++m_nStackCount_StartMiddle;
  return true;
}

void Buff_Boss_Stack_Guild::LogBadRow() {
  // HP changes come often and each can meet the bad row again, so an object warns only once.
  if (m_bBadRowLogged) return;
  m_bBadRowLogged = true;
  engine::log::warning(
      "data fault: buff " + std::to_string(BuffID) +
      " stacks the guild boss with Param3 or Param4 at 0 or less; those stacks are not given");
}

// ---- Permanent after a kill ---------------------------------------------------------------------

void Buff_QUEEN_NoLimit_Kills::StartBuffAfterInit() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  owner->OnKills.remove(this, &Buff_QUEEN_NoLimit_Kills::HandleKill);
  owner->OnKills.add(this, &Buff_QUEEN_NoLimit_Kills::HandleKill);
}

void Buff_QUEEN_NoLimit_Kills::RemoveInitChild() {
  if (CharacterBase* owner = Owner.get())
    owner->OnKills.remove(this, &Buff_QUEEN_NoLimit_Kills::HandleKill);
}

// Every stack subscribes for itself, so with three stacks one kill runs this three times on the
// same container and ends in the same state. A stack that joins later is not marked by this loop,
// but its own handler answers the next kill.
void Buff_QUEEN_NoLimit_Kills::HandleKill(CharacterBase*) {
  CharacterBase* owner = Owner.get();
  if (!stack_kinds::Active(*this) || owner == nullptr) return;
  // The whole application of the first object stays: any of its objects could carry a removal.
  // Its time stops for good: a time of no limit, which the renewals by later stacks of the id
  // keep (a cleared time check alone would run again at the next renewal).
  if (const Buff_Base* first = owner->FindBuffWithBuffID(BuffID)) {
    if (Buff_Container* container = first->GetContainer()) {
      container->SetCurrentCoolTime(Battle::Constants::BUFF_NO_TIME_LIMIT, false);
      for (const auto& object : container->BuffList) object->m_bNotRemovable = true;
    }
  }
  // Withdrawn even if no application was found, so each object reacts to a single kill.
  owner->OnKills.remove(this, &Buff_QUEEN_NoLimit_Kills::HandleKill);
}
