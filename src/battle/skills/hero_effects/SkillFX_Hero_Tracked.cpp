/*
 * Carries out hero strikes that take their target from state kept on the hero's unit, so separate
 * effects cooperate through that unit instead of calling each other. One gunslinger effect fills
 * the hero's target list and another walks it shot by shot, so the filling has to run first. The
 * sword strikes read a target stored on the hero, and the ultimate's strike also updates a kill
 * flag and a projectile count there. The two magazine shots share one wrapper, which sets a flag
 * before the attack sequence, lets the damage and buff hooks read it, and removes the magazine
 * afterwards.
 */
#include "battle/skills/hero_effects/SkillFX_Hero_Tracked.h"

#include <algorithm>

#include "battle/InGameController.h"
#include "battle/buff/Buff_Base.h"
#include "battle/character/CharacterBase.h"
#include "battle/skills/hero_effects/SkillFX_HeroRow.h"
#include "tables/GameDataManager.h"
#include "tables/registry/Skill.h"

using HeroFX::F1;
using HeroFX::F2;
using HeroFX::Trunc;

namespace herofx_tracked {

// The hero's loaded magazine (its buff of the magazine type), held so that the very buff can be
// spent after the execution; none without one.
std::shared_ptr<Buff_Base> LoadedMagazine(const CharacterBase* hero) {
  // The buff search yields only a plain pointer, so the hero's buff list is walked to find the
  // shared pointer that owns the same object.
  if (hero == nullptr) return nullptr;
  const Buff_Base* found =
      hero->FindBuffWithBuffEffectType(Battle::BuffEffectType::AKIMBO_MAGAZINE);
  if (found == nullptr) return nullptr;
  for (const auto& b : hero->m_lisBuff)
    if (b.get() == found) return b;
  return nullptr;
}

// One execution in magazine mode when the hero has a magazine loaded (`magnum` tells the hooks),
// after which that very magazine leaves the hero (forced), unless the execution took it off.
template <class Execution>
void RunLoaded(CharacterBase* hero, bool& magnum, Execution&& execution) {
  // Holding shared ownership keeps the buff object alive during the execution. Its address
  // therefore cannot be reused by a new buff, and the later search in the list can only match this
  // very magazine.
  const std::shared_ptr<Buff_Base> magazine = LoadedMagazine(hero);
  // Set anew on each run, before the execution, because the hooks called from inside it decide by
  // this flag.
  magnum = magazine != nullptr;
  execution();
  if (!magnum || hero == nullptr) return;
  const auto& buffs = hero->m_lisBuff;
  if (std::find(buffs.begin(), buffs.end(), magazine) != buffs.end())
    hero->RemoveBuff(magazine.get(), true, false, false);
}

// The shared target of the sword strikes: a valid unit becomes the target; otherwise the search
// fails and the previous target stays.
bool StrikeTarget(SkillFX_Base& fx, CharacterBase* target) {
  // The side passed to the check is the hero's own, and the target is set only after the check
  // passes.
  const CharacterBase* hero = fx.m_Character();
  if (hero == nullptr || !InGameController::CheckTargetEnable(target, hero->IsPlayer()))
    return false;
  fx.SetTarget(target);
  return true;
}

}  // namespace herofx_tracked

// ---- The gunslinger's ultimate
// -------------------------------------------------------------------

void SkillFX_AKIMBO_1_FX2::StartFXChild() {
  FindTarget(static_cast<CharacterBase*>(nullptr));
  CharacterBase* hero = m_Character();
  if (hero == nullptr || m_InGameController == nullptr) return;
  auto& list = hero->Akimbo_ULT_TargetList;
  // Emptied before either way of filling it, so targets of an earlier ultimate never mix with the
  // new ones.
  list.clear();
  // A provoker makes a list of one, so the shots alternate: the provoker, an ordinary search, the
  // provoker again.
  if (CharacterBase* provoker = m_InGameController->GetProvokeTarget(hero, hero->IsPlayer())) {
    list.emplace_back(provoker);
    return;
  }
  m_CollisionList = m_InGameController->CheckAttackCollision(
      m_Owner.get(), m_TargetType1, Battle::RangeDirectionType::ALL, Battle::Direction::SIDE,
      hero->CenterPosition(), m_SightCollider(), true, nullptr, false);
  for (CharacterBase* u : *m_CollisionList) list.emplace_back(u);
}

void SkillFX_AKIMBO_1_FX1::InitChild() { m_fAddDamageRatio = F1(*this); }

void SkillFX_AKIMBO_1_FX1::StartFXChild() {
  // Cleared per execution; it turns true only when a shot's target came from the hero's list, not
  // from the ordinary search.
  m_bTargetSelect = false;
  herofx_tracked::RunLoaded(m_Character(), m_bMagnum, [this] { AttackSequence(); });
}

// The index is a member and survives between calls, which is how successive shots advance. With A,
// B, C listed and B no longer valid, the first shot takes A, the second skips B and takes C, the
// third searches as usual and resets the index to 0, and the fourth takes A again. The loop ends
// because each pass either returns or moves the index forward.
bool SkillFX_AKIMBO_1_FX1::FindTarget(const UnitList& exceptList) {
  const CharacterBase* hero = m_Character();
  if (hero == nullptr || hero->Akimbo_ULT_TargetList.empty())
    return SkillFX_Attack::FindTarget(exceptList);
  const auto& list = hero->Akimbo_ULT_TargetList;
  for (;;) {
    // Past the last entry: this shot searches as usual and the next starts the list again.
    if (m_nTargetIndex < 0 || static_cast<size_t>(m_nTargetIndex) >= list.size()) {
      m_nTargetIndex = 0;
      return SkillFX_Attack::FindTarget(exceptList);
    }
    CharacterBase* entry = list[static_cast<size_t>(m_nTargetIndex)].get();
    // Advanced before the validity check, so an invalid entry is passed over and a valid one is
    // not taken twice in a row.
    m_nTargetIndex += 1;
    if (InGameController::CheckTargetEnable(entry, IsPlayer())) {
      SetTarget(entry);
      m_bTargetSelect = true;
      return true;
    }
  }
}

void SkillFX_AKIMBO_1_FX1::RecieveDamage(CharacterBase* unit, Battle::StatTransfer record) {
  SkillFX_Attack::RecieveDamage(unit, record);
  // The extra hit is a second, separate damage record built from the ratio, applied after the
  // normal one to the same unit.
  if (m_bMagnum) RecieveAddDamage(unit, GetStatTransferWithCOEF(m_fAddDamageRatio));
}

void SkillFX_AKIMBO_1_FX1::AddBuffToTarget(CharacterBase* unit, CharacterBase* caster,
                                           int32_t buffID, float mpPay,
                                           const std::vector<float>& parameters) {
  // Without a magazine the request is dropped here, so the shot deals damage but gives no buff.
  if (m_bMagnum) SkillFX_Attack::AddBuffToTarget(unit, caster, buffID, mpPay, parameters);
}

void SkillFX_AKIMBO_0_FX1::InitChild() {
  // Must come first: the buff fields written below would otherwise land in the shared table row.
  DeepCopySkillFXData();
  m_nFindSkillFXID = Trunc(F1(*this));
  const CharacterBase* hero = m_Character();
  GameDataManager* data = GameDataManager::Instance();
  // Without a hero the lookup falls back to unit 0 at tier 1.
  const int32_t level = data->GetCurSkillLV(hero != nullptr ? hero->UnitID : 0,
                                            hero != nullptr ? hero->UnitTier : 1, 1);
  if (const TableData::TableData_Skillfx* found = data->FindSkillFXData(m_nFindSkillFXID, level))
    m_SkillFXData = *found;
  if (SkillFXData != nullptr) {
    // The row is the effect's own copy (made just above), so writing it leaves the table alone.
    auto* own = const_cast<TableData::TableData_Skillfx*>(SkillFXData);
    own->BuffID = m_SkillFXData.BuffID;
    own->BParam1 = m_SkillFXData.BParam1;
  }
  // The condition is looked up by the ID and level of the borrowed row, so it matches the buff
  // copied from there.
  const Battle::SkillEnumGroup* group =
      TableManager::Skill::FX::FindEnum(m_SkillFXData.ID, m_SkillFXData.SkillLV);
  m_BuffConditionType =
      group != nullptr ? group->buffConditionType : Battle::BuffConditionType::NONE;
  // This is FParam1 of the borrowed row; FParam1 of the effect's own row was the ID used to find
  // it.
  m_fAddDamageRatio = m_SkillFXData.FParam1;
}

void SkillFX_AKIMBO_0_FX1::StartFXChild() {
  herofx_tracked::RunLoaded(m_Character(), m_bMagnum, [this] { AttackSequence(); });
}

void SkillFX_AKIMBO_0_FX1::RecieveDamage(CharacterBase* unit, Battle::StatTransfer record) {
  SkillFX_Attack::RecieveDamage(unit, record);
  if (m_bMagnum) RecieveAddDamage(unit, GetStatTransferWithCOEF(m_fAddDamageRatio));
}

void SkillFX_AKIMBO_0_FX1::AddBuffToTarget(CharacterBase* unit, CharacterBase* caster,
                                           int32_t buffID, float mpPay,
                                           const std::vector<float>& parameters) {
  if (m_bMagnum) SkillFX_Attack::AddBuffToTarget(unit, caster, buffID, mpPay, parameters);
}

// ---- The swordswoman's strikes
// -------------------------------------------------------------------

void SkillFX_Sabre_1_FX1::InitChild() { m_nAddBuff_Sentence = Trunc(F1(*this)); }

// The except list is ignored, so repeated strikes can land on the same unit.
bool SkillFX_Sabre_1_FX1::FindTarget(const UnitList& /*exceptList*/) {
  const CharacterBase* hero = m_Character();
  return herofx_tracked::StrikeTarget(*this,
                                      hero != nullptr ? hero->Sabre_ULT_Target.get() : nullptr);
}

// The base attack runs first because the kill result is read after it. With a count of 3 and no
// kill, the strikes lower it to 2, 1 and 0, and the third one strips the buffs. Once a kill is
// flagged, later strikes neither count nor strip.
void SkillFX_Sabre_1_FX1::CheckAttack() {
  SkillFX_Attack::CheckAttack();
  CharacterBase* hero = m_Character();
  if (hero == nullptr || hero->Sabre_ULT_KillEnemy) return;
  if (m_damageResult.isKill) {
    hero->Sabre_ULT_KillEnemy = true;
    AddBuffToOwner(hero, m_nAddBuff_Sentence, HeroFX::kNoBuffValues);
    return;
  }
  const int32_t before = hero->Sabre_ULT_ProjectileCount;
  hero->Sabre_ULT_ProjectileCount -= 1;
  // Only the step from 1 to 0 passes, so a count already at 0 or below does not strip again.
  if (before != 1) return;
  if (CharacterBase* target = hero->Sabre_ULT_Target.get())
    target->RemoveBuffAllWithBuffFlag(Battle::BuffFlag::BUFF);
}

void SkillFX_SABRE_5_FX1::InitChild() {
  m_fAddDamagePercent = F1(*this);
  m_fHealPercent = F2(*this);
}

bool SkillFX_SABRE_5_FX1::FindTarget(const UnitList& /*exceptList*/) {
  const CharacterBase* hero = m_Character();
  return herofx_tracked::StrikeTarget(*this,
                                      hero != nullptr ? hero->Sabre_SP03_Target.get() : nullptr);
}

// Scales the base record linearly by stacks: at 0.1 per stack, 3 stacks multiply the damage by
// 1.3, and no stacks leave it unchanged.
Battle::StatTransfer SkillFX_SABRE_5_FX1::GetStatTransfer() {
  Battle::StatTransfer record = SkillFX_Attack::GetStatTransfer();
  const CharacterBase* hero = m_Character();
  if (m_fAddDamagePercent > 0.0f && hero != nullptr)
    record.Damage *=
        1.0f + m_fAddDamagePercent *
                   static_cast<float>(hero->GetBuffCount(Battle::BuffEffectType::SABRE_SENTENCE));
  return record;
}

void SkillFX_SABRE_5_FX1::OnKills() {
  CharacterBase* hero = m_Character();
  if (!(m_fHealPercent > 0.0f) || hero == nullptr) return;
  const float stacks =
      static_cast<float>(hero->GetBuffCount(Battle::BuffEffectType::SABRE_SENTENCE));
  // With 1000 maximum HP, a ratio of 0.05 and 2 stacks, the heal is 100.
  Battle::StatTransfer heal =
      GetStarTransferWithDamage(Battle::AttackType::HEAL, hero->MaxHP() * m_fHealPercent * stacks);
  heal.HitWeaponType = Battle::Hit_WpnType::HIT_HEAL;
  // The heal goes through the same receiving path as damage, with the hero as the receiving unit.
  RecieveDamage(hero, heal);
}

// ---- One pass per enemy
// --------------------------------------------------------------------------

void SkillFX_JACKRABBIT_3_FX1::StartFXChild() {
  const CharacterBase* hero = m_Character();
  if (hero == nullptr || m_InGameController == nullptr) return;
  const bool player = hero->IsPlayer();
  // A copy: the passes may take units off the current list.
  m_lisEnemyScratch.clear();
  for (const auto& ref : m_InGameController->GetTargetList_Current(player, true))
    m_lisEnemyScratch.push_back(ref.get());
  for (size_t i = 0; i < m_lisEnemyScratch.size(); ++i) {
    CharacterBase* enemy = m_lisEnemyScratch[i];
    // Checked right before each pass, since an earlier pass may have made this unit invalid after
    // the copy was taken.
    if (!InGameController::CheckTargetEnable(enemy, player)) continue;
    // The two calls below take no unit, so the current target has to be set before them.
    SetTarget(enemy);
    CheckAttack();
    CheckBuff();
  }
}
