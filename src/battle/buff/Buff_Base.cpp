/*
 * Carries a buff object from setup to teardown and links it to its container and owner. Init comes
 * first, because it fills the owner, caster, container and row that the helpers read; where one of
 * these is missing, the helpers fall back to zero, false or no action. Time and skill id live in
 * the container and stack counts on the owner, so the object only forwards such questions. Remove
 * and RemoveNotByUpdate merely ask the owner, while RemoveInit does the object's own teardown.
 */
#include "battle/buff/Buff_Base.h"

#include <initializer_list>

#include "battle/buff/Buff_Container.h"
#include "battle/character/CharacterBase.h"
#include "tables/registry/Skill.h"
#include "tables/rows/SkillTables.h"

using Battle::BuffEffectType;
using Battle::BuffFlag;

bool Buff_Base::Init(CharacterBase* owner, CharacterBase* caster,
                     const std::shared_ptr<Buff_Container>& container,
                     const TableData::TableData_Buff* row, int32_t buffID,
                     const std::vector<float>& params) {
  // 1-3.
  m_bInitFailed = false;
  // Without a row the type is NONE, so neither BUFF nor DEBUFF is set and the debuff immunity
  // below cannot refuse the object.
  const Battle::BuffType type =
      row ? TableManager::Buff::FindBuffType(buffID) : Battle::BuffType::NONE;
  if (type == Battle::BuffType::BUFF)
    SetFlag(BuffFlag::BUFF, true);
  else if (type == Battle::BuffType::DEBUFF)
    SetFlag(BuffFlag::DEBUFF, true);
  Owner = owner;
  Caster = caster;
  Container = container;
  BuffID = buffID;
  // The row is kept by pointer and must outlive the buff, while the parameters are copied.
  m_tBuffData = row;
  m_arrParams = params;
  CoolTime = row ? row->Time : 0.0f;
  // 4. A debuff meets the owner's debuff immunity before its kind is set up.
  if (IsDebuff() && owner != nullptr && owner->FlagEqualsBuff(BuffEffectType::IMMUNE_DEBUFF))
    return false;
  // 5-7.
  InitChild();
  // InitChild returns nothing, so a kind refuses by setting m_bInitFailed, as Buff_Frost does on a
  // frozen owner.
  if (m_bInitFailed) return false;
  // CheckCC reads the flags InitChild has just set, so it cannot move above it. IsCC keeps this
  // answer even after RemoveInit clears the flags.
  IsCC = CheckCC();
  if (CheckImmune()) {
    // Kinds that test InitSuccess in RemoveInitChild then skip undoing a state they never started.
    m_bInitFailed = true;
    return false;
  }
  return true;
}

void Buff_Base::Renew() { RenewCooltime(); }

Battle::DamageResult Buff_Base::RecieveDotDamageToTarget(CharacterBase* attacker,
                                                         CharacterBase* target, float damage,
                                                         Battle::AttackType attackType,
                                                         int32_t factionID) {
  if (target == nullptr) return Battle::DamageResult::NoDamage();
  return target->RecieveDotDamage(attacker,
                                  Battle::StatTransfer(attackType, damage, factionID, SkillID()));
}

// The three arguments are forced, not by death, and by update, in the order RemoveBuffAll passes
// them.
void Buff_Base::Remove() {
  if (CharacterBase* owner = Owner.get()) owner->RemoveBuff(this, true, false, true);
}

void Buff_Base::RemoveNotByUpdate() {
  if (CharacterBase* owner = Owner.get()) owner->RemoveBuff(this, true, false, false);
}

void Buff_Base::RemoveInit(bool bUpdateRemove) {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  // The events go out before the kind is reset, since the last one carries BuffType. Their flag is
  // the inverse of bUpdateRemove: a buff whose time ran out reports false, a broken shield true.
  owner->OnRemoveBuff.raise(BuffID);
  owner->OnRemoveBuffWithIDAndForceRemove.raise(BuffID, !bUpdateRemove);
  owner->OnRemoveBuffWithBuffEffectTypeAndForceRemove.raise(static_cast<int32_t>(BuffType),
                                                            !bUpdateRemove);
  // Recomputations run from the hooks below no longer count this object.
  Utils::ClearFlag(Flag);
  BuffType = BuffEffectType::NONE;
  // Flags and kind are already cleared when these hooks run, so an override cannot ask IsDebuff or
  // FlagEquals what it was.
  RemoveInitChild();
  if (bUpdateRemove)
    RemoveWithUpdate();
  else
    RemoveWithoutUpdate();
}

bool Buff_Base::IsClearDeath() const { return m_tBuffData != nullptr && m_tBuffData->ClearDeath; }
// m_bNotRemovable wins over the row, and an object without a row is not removable either.
bool Buff_Base::IsRemoveable() const {
  return !m_bNotRemovable && m_tBuffData != nullptr && m_tBuffData->Removable;
}
bool Buff_Base::IsStackable() const { return m_tBuffData != nullptr && m_tBuffData->Stackable; }
int32_t Buff_Base::MaxStack() const { return m_tBuffData != nullptr ? m_tBuffData->MaxStack : 0; }

int32_t Buff_Base::SkillID() const {
  const Buff_Container* c = GetContainer();
  return c ? c->SkillID : 0;
}

// Parameters count from 1, so 0 or 5 gives 0 just as a missing row does.
float Buff_Base::RowParam(int n) const {
  if (m_tBuffData == nullptr) return 0.0f;
  switch (n) {
    case 1:
      return m_tBuffData->Param1;
    case 2:
      return m_tBuffData->Param2;
    case 3:
      return m_tBuffData->Param3;
    case 4:
      return m_tBuffData->Param4;
    default:
      return 0.0f;
  }
}

float Buff_Base::CurrentCoolTime() const {
  const Buff_Container* c = GetContainer();
  return c ? c->CurTime : 0.0f;
}

// The count belongs to the id on the owner, so two objects with the same id read the same number.
int32_t Buff_Base::m_nBuffCount() const {
  const CharacterBase* owner = Owner.get();
  return owner ? owner->GetBuffCount(BuffID) : 0;
}

bool Buff_Base::IsPlayer() const {
  const CharacterBase* owner = Owner.get();
  return owner != nullptr && owner->IsPlayer();
}

// Switching one object off leaves the container's UseUpdate on, because a sibling may still need
// it; Update then tests each object's own flag.
void Buff_Base::SetUpdate(bool on) {
  if (Buff_Container* c = GetContainer()) c->UseUpdate = true;
  m_bUseUpdate = on;
}

void Buff_Base::SetCurrentCooltime(float time, bool skipNextStep) {
  if (Buff_Container* c = GetContainer()) c->SetCurrentCoolTime(time, skipNextStep);
}

void Buff_Base::RenewCooltime() {
  if (Buff_Container* c = GetContainer()) c->RenewCooltime();
}

// The new buff takes over this buff's skill id and gets an empty parameter list.
void Buff_Base::AddBuffToTarget(CharacterBase* target, CharacterBase* caster, int32_t buffID) {
  if (target != nullptr) target->AddBuff(buffID, caster, SkillID(), std::vector<float>{});
}

void Buff_Base::AddBuffToOwner(CharacterBase* caster, int32_t buffID) {
  AddBuffToTarget(Owner.get(), caster, buffID);
}

void Buff_Base::RecieveDamageToTarget(CharacterBase* attacker, CharacterBase* target,
                                      const Battle::StatTransfer& st) {
  if (target != nullptr) target->RecieveDamage(attacker, st, false, std::nullopt);
}

void Buff_Base::CheckSkillEnable() {
  if (CharacterBase* owner = Owner.get()) owner->CheckSkillEnableWithCCBuff();
}

void Buff_Base::CheckShieldAmount() {
  if (CharacterBase* owner = Owner.get()) owner->CheckShieldAmountWithBuff();
}

void Buff_Base::CheckNextBuff() {
  if (CharacterBase* owner = Owner.get()) owner->SetCheckNextBuffWithUpdate(true);
}

bool Buff_Base::AnyFlag(std::initializer_list<BuffFlag> flags) const {
  for (BuffFlag f : flags)
    if (FlagEquals(f)) return true;
  return false;
}

// The flags decide, not the effect kind. NO_SKILL is absent from the list, so a Buff_NoSkill
// object is no control effect and passes IMMUNE_CC.
bool Buff_Base::CheckCC() const {
  return AnyFlag({BuffFlag::STUN, BuffFlag::LAUNCH, BuffFlag::FALL, BuffFlag::SLEEP,
                  BuffFlag::FREEZE, BuffFlag::HORROR, BuffFlag::BLIND, BuffFlag::SILENCE,
                  BuffFlag::CHARM, BuffFlag::PROVOKE, BuffFlag::DARKNESS});
}

bool Buff_Base::CheckGuildWarCC() const {
  return AnyFlag(
      {BuffFlag::STUN, BuffFlag::FREEZE, BuffFlag::HORROR, BuffFlag::BLIND, BuffFlag::SLEEP});
}

// Without an owner nothing is refused. Init asks after InitChild, for example once STUN is set,
// because before that CheckCC would be false.
bool Buff_Base::CheckImmune() const {
  const CharacterBase* owner = Owner.get();
  if (owner == nullptr) return false;
  if (owner->FlagEqualsBuff(BuffEffectType::IMMUNE_CC) && CheckCC()) return true;
  return owner->FlagEqualsBuff(BuffEffectType::IMMUNE_CC_GUILDBOSS) &&
         AnyFlag({BuffFlag::STUN, BuffFlag::LAUNCH, BuffFlag::FALL, BuffFlag::SLEEP,
                  BuffFlag::FREEZE, BuffFlag::HORROR, BuffFlag::BLIND, BuffFlag::SILENCE,
                  BuffFlag::CHARM, BuffFlag::DARKNESS});
}
