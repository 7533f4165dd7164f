/*
 * Applies further buffs, mana, damage or death when something happens to a unit or when a buff
 * starts, renews or ends. Listening kinds bind a handler to an event of the owner in
 * StartBuffAfterInit and unbind it in RemoveInitChild; since the handler is bound to the object
 * itself, the two must stay paired. Handlers test Active first and look up Owner and Caster at the
 * time of the event. Release kinds differ only in the removal hook they override, which decides
 * the endings they react to. Parameters are mostly read once in InitChild, so that must run before
 * any start, handler or removal.
 */
#include "battle/buff/Buff_Trigger.h"

#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"

using StatType = Battle::CharacterStat::StatType;

// A removed object's kind is NONE: a raise that began before the removal still calls its
// handler once, which then does nothing.
static bool Active(const Buff_Base& buff) { return buff.BuffType != Battle::BuffEffectType::NONE; }

// ---- Attack, critical and dodge
// -------------------------------------------------------------------

void Buff_AddbuffAttack::InitChild() {
  m_fPercentage = RowParam(1);
  m_nBuffID = RowParamInt(2);
}

void Buff_AddbuffAttack::StartBuffAfterInit() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr || m_fPercentage <= 0.0f || m_nBuffID <= 0) return;
  // Removing before adding keeps a single subscription if the start runs again; a second one would
  // roll the chance twice for each attack.
  owner->OnAttack_Target_FXID_Critical.remove(this, &Buff_AddbuffAttack::HandleAttack);
  owner->OnAttack_Target_FXID_Critical.add(this, &Buff_AddbuffAttack::HandleAttack);
}

void Buff_AddbuffAttack::RemoveInitChild() {
  if (CharacterBase* owner = Owner.get())
    owner->OnAttack_Target_FXID_Critical.remove(this, &Buff_AddbuffAttack::HandleAttack);
}

// The effect id and the critical mark are ignored, so critical and normal attacks roll alike.
void Buff_AddbuffAttack::HandleAttack(CharacterBase* target, int32_t, bool) {
  if (!Active(*this)) return;
  // A chance of 1 or more uses up no random number. Below that the comparison is strict: with 0.25
  // a draw of 0.10 applies the buff, while 0.25 or 0.60 does not.
  if (m_fPercentage < 1.0f && !(InGameController::GetRandom(0.0f, 1.0f) < m_fPercentage)) return;
  AddBuffToTarget(target, Owner.get(), m_nBuffID);
}

void Buff_AddbuffCritical::InitChild() { m_nBuffID = RowParamInt(1); }

void Buff_AddbuffCritical::StartBuffAfterInit() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr || m_nBuffID < 1) return;
  owner->OnAttack_Target_FXID_Critical.remove(this, &Buff_AddbuffCritical::HandleAttack);
  owner->OnAttack_Target_FXID_Critical.add(this, &Buff_AddbuffCritical::HandleAttack);
}

void Buff_AddbuffCritical::RemoveInitChild() {
  if (CharacterBase* owner = Owner.get())
    owner->OnAttack_Target_FXID_Critical.remove(this, &Buff_AddbuffCritical::HandleAttack);
}

// Listens to the same event as Buff_AddbuffAttack and filters by the critical mark here, because
// the event is raised for normal attacks too.
void Buff_AddbuffCritical::HandleAttack(CharacterBase* target, int32_t, bool critical) {
  if (Active(*this) && critical) AddBuffToTarget(target, Owner.get(), m_nBuffID);
}

void Buff_Addbuff_Dodge::InitChild() { m_nAddBuffID = RowParamInt(1); }

void Buff_Addbuff_Dodge::StartBuffAfterInit() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  owner->OnAvoidWithAttacker.remove(this, &Buff_Addbuff_Dodge::HandleAvoid);
  owner->OnAvoidWithAttacker.add(this, &Buff_Addbuff_Dodge::HandleAvoid);
}

void Buff_Addbuff_Dodge::RemoveInitChild() {
  if (CharacterBase* owner = Owner.get())
    owner->OnAvoidWithAttacker.remove(this, &Buff_Addbuff_Dodge::HandleAvoid);
}

// The attacker is not used; the owner is passed as the caster of its own buff.
void Buff_Addbuff_Dodge::HandleAvoid(CharacterBase*) {
  if (Active(*this)) AddBuffToOwner(Owner.get(), m_nAddBuffID);
}

// ---- Hits taken and kills
// -------------------------------------------------------------------------

void Buff_Addbuff_Hit::StartBuffAfterInit() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  owner->OnHitWithCritical.remove(this, &Buff_Addbuff_Hit::HandleHit);
  owner->OnHitWithCritical.add(this, &Buff_Addbuff_Hit::HandleHit);
}

void Buff_Addbuff_Hit::RemoveInitChild() {
  if (CharacterBase* owner = Owner.get())
    owner->OnHitWithCritical.remove(this, &Buff_Addbuff_Hit::HandleHit);
}

// Applying the buff's own id can renew this object or add another stack while the handler runs, so
// nothing is done with this object afterwards.
void Buff_Addbuff_Hit::HandleHit(bool) {
  if (Active(*this)) AddBuffToOwner(Caster.get(), BuffID);
}

void Buff_Renew_Kill::StartBuffAfterInit() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  owner->OnKills.remove(this, &Buff_Renew_Kill::HandleKill);
  owner->OnKills.add(this, &Buff_Renew_Kill::HandleKill);
}

void Buff_Renew_Kill::RemoveInitChild() {
  if (CharacterBase* owner = Owner.get()) owner->OnKills.remove(this, &Buff_Renew_Kill::HandleKill);
}

// Both sides are compared through IsPlayer, so the same buff works on either side, and kills
// within the owner's own side do not count.
void Buff_Renew_Kill::HandleKill(CharacterBase* killed) {
  const CharacterBase* owner = Owner.get();
  if (Active(*this) && owner != nullptr && killed != nullptr &&
      killed->IsPlayer() != owner->IsPlayer())
    Renew();
}

// ---- HP threshold
// ---------------------------------------------------------------------------------

void Buff_AddBuff_LessHP::InitChild() {
  m_fLessHPRatio = RowParam(1);
  m_nBuffID = RowParamInt(2);
}

void Buff_AddBuff_LessHP::StartBuffAfterInit() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr || m_nBuffID == 0) return;
  owner->OnChangeHP.remove(this, &Buff_AddBuff_LessHP::HandleCheckHP);
  owner->OnChangeHP.add(this, &Buff_AddBuff_LessHP::HandleCheckHP);
  // Checks at once because the ratio may already be low and no HP change may follow. It has to
  // come after the subscription: HandleCheckHP unsubscribes when it acts, and adding afterwards
  // would arm the handler a second time.
  HandleCheckHP();
}

// The handler may already have been withdrawn by HandleCheckHP; the remove is then simply
// repeated.
void Buff_AddBuff_LessHP::RemoveInitChild() {
  CharacterBase* owner = Owner.get();
  if (owner != nullptr && m_nBuffID != 0)
    owner->OnChangeHP.remove(this, &Buff_AddBuff_LessHP::HandleCheckHP);
}

void Buff_AddBuff_LessHP::HandleCheckHP() {
  CharacterBase* owner = Owner.get();
  // The limit itself counts as low: with Param1 0.5 a ratio of 0.75 returns and a ratio of 0.5
  // acts.
  if (!Active(*this) || owner == nullptr || owner->GetHPRatio() > m_fLessHPRatio) return;
  // Withdrawn first: the action may change the owner's HP again.
  owner->OnChangeHP.remove(this, &Buff_AddBuff_LessHP::HandleCheckHP);
  // The call is virtual, so a derived kind can replace the action and keep the threshold logic. No
  // flag records that it ran; being unsubscribed is what makes it happen once.
  ActionLessHP();
}

void Buff_AddBuff_LessHP::ActionLessHP() { AddBuffToOwner(Owner.get(), m_nBuffID); }

// ---- Renewal, mana and replacement
// ----------------------------------------------------------------

void Buff_AddBuff_Renew_P2::InitChild() { m_nAddBuffID = RowParamInt(2); }

// Only renewals apply the extra buff, the first application does not. The base renewal is finished
// before the other buff comes on.
void Buff_AddBuff_Renew_P2::Renew() {
  Buff_Base::Renew();
  AddBuffToOwner(Owner.get(), m_nAddBuffID);
}

void Buff_AddMP::InitChild() { m_fAddMP = RowParam(1); }

// The mana is a single gift, so no removal step takes it back.
void Buff_AddMP::StartBuffAfterInit() {
  if (CharacterBase* owner = Owner.get()) owner->AddSP(m_fAddMP);
}

void Buff_ChangeBuff::StartBuffAfterInit() {
  if (CharacterBase* owner = Owner.get()) owner->AddChangeBuff(RowParamInt(1), RowParamInt(2));
}

// The replacement is withdrawn by the replaced id alone, Param1; Param2 is not needed for it.
void Buff_ChangeBuff::RemoveInitChild() {
  if (CharacterBase* owner = Owner.get()) owner->RemoveChangeBuff(RowParamInt(1));
}

// ---- Release
// --------------------------------------------------------------------------------------

void Buff_ReleaseBuff::InitChild() { m_nBuffID = RowParamInt(1); }
void Buff_ReleaseBuff::RemoveWithUpdate() { AddBuffToOwner(Caster.get(), m_nBuffID); }
// The base InitChild is not called, as it would only fill the same member from Param1.
void Buff_ReleaseBuff_P2::InitChild() { m_nBuffID = RowParamInt(2); }

// The caster is both target and caster here, while the id still comes from the inherited
// InitChild.
void Buff_ReleaseBuff_Caster::RemoveWithUpdate() {
  CharacterBase* caster = Caster.get();
  AddBuffToTarget(caster, caster, m_nBuffID);
}

void Buff_ReleaseBuff_Removed::InitChild() { m_nBuffID = RowParamInt(1); }
void Buff_ReleaseBuff_Removed::RemoveWithoutUpdate() { AddBuffToOwner(Caster.get(), m_nBuffID); }
void Buff_ReleaseBuff_Removed_P2::InitChild() { m_nBuffID = RowParamInt(2); }

void Buff_Release_AddMP::InitChild() { m_nAddMP = RowParamInt(1); }
// The amount was cut to an integer when read: a parameter of 12.5 gives 12 mana here, whereas
// Buff_AddMP would give 12.5.
void Buff_Release_AddMP::RemoveWithUpdate() {
  if (CharacterBase* owner = Owner.get()) owner->AddSP(static_cast<float>(m_nAddMP));
}
void Buff_Release_AddMP_P2::InitChild() { m_nAddMP = RowParamInt(2); }

void Buff_ReleaseDamage_Magic::InitChild() { m_fATKRatio = RowParam(1); }

// The hit is prepared now and kept, so later changes to the caster's ATK do not alter it. An ATK
// of 200 and a ratio of 1.5 store 300; without a caster the damage and its multiplier are both 0.
void Buff_ReleaseDamage_Magic::StartBuffAfterInit() {
  const CharacterBase* caster = Caster.get();
  const float damage = caster != nullptr ? caster->GetTotalStat(StatType::ATK) * m_fATKRatio : 0.0f;
  m_ReleaseTransfer = Battle::StatTransfer(
      Battle::AttackType::MAGICAL, 9999.0f, damage, 0.0f, -9999.0f, 0.0f, 0.0f,
      caster != nullptr ? caster->FactionID : 0, SkillID(), Battle::Hit_WpnType::NONE);
  m_ReleaseTransfer.DamageMult = caster != nullptr ? caster->MultDamage_InitData : 0.0f;
}

// Caster and owner are looked up at removal, but the numbers are those stored at the start.
void Buff_ReleaseDamage_Magic::RemoveInitChild() {
  RecieveDamageToTarget(Caster.get(), Owner.get(), m_ReleaseTransfer);
}

void Buff_ReleaseDeath::RemoveInitChild() {
  if (CharacterBase* owner = Owner.get()) owner->Death(nullptr);
}

// ---- Stack
// ----------------------------------------------------------------------------------------

void Buff_Stack_Add::InitChild() {
  m_nStackCondition = RowParamInt(1);
  m_nAddBuffID = RowParamInt(2);
}

// Runs for each new stack: with Param1 3 the third stack applies the buff, and so do the fourth
// and fifth, but not the first two.
void Buff_Stack_Add::StartBuffAfterInit() {
  if (m_nBuffCount() >= m_nStackCondition) AddBuffToOwner(Caster.get(), m_nAddBuffID);
}

void Buff_Stack_Change::InitChild() {
  m_nNeedBuffStack = RowParamInt(1);
  m_nChangeBuffID = RowParamInt(2);
}

void Buff_Stack_Change::StartBuffAfterInit() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr || m_nBuffCount() < m_nNeedBuffStack) return;
  // Held across the removal, which lets go of the containers' references.
  CharacterBase* caster = Caster.get();
  // The stacks go before the new buff arrives. In the other order a Param2 equal to this id would
  // be wiped out together with them.
  owner->RemoveBuff(BuffID, true, false, false);
  AddBuffToOwner(caster, m_nChangeBuffID);
}
