/*
 * Puts extra units and projectiles into the battle for hero effects. Two effects spawn a unit from
 * the hero's own equipment, level and grade through SpawnCharacterForSummoner and then adjust it
 * with buffs or a stat bonus; the first of them also moves the hero and follows its unit through
 * signals. The others send projectiles through Launch, which carry effect ids taken from the row
 * or a constant, so the hit itself is left to those effects. Random draws come from the battle
 * controller, so their number and order are part of the result.
 */
#include "battle/skills/hero_effects/SkillFX_Hero_Summons.h"

#include <memory>
#include <string>

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/CharacterStat.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "battle/character/CharacterEnums.h"
#include "battle/skills/hero_effects/SkillFX_HeroRow.h"
#include "core/Utils.h"
#include "tables/rows/SkillTables.h"

using HeroFX::F1;
using HeroFX::F2;
using HeroFX::F3;
using HeroFX::Trunc;

namespace herofx_summons {

// A projectile of the named template from a point (depth 0) to a point, carrying the effect ids
// at the source's skill level; nothing without the name settings or a controller.
void Launch(SkillFX_Base& fx, std::string Battle::BattleNameGroup::*name, CharacterBase* owner,
            engine::ui::Vec2 from, engine::ui::Vec2 to, const std::vector<int32_t>& ids) {
  if (!Battle::Constants::Names || fx.m_InGameController == nullptr) return;
  fx.m_InGameController->SpawnProjectile((*Battle::Constants::Names).*name, owner,
                                         {from.x, from.y, 0.0f}, to, fx.SkillLV_Trigger(), ids);
}

// The falling projectile of a tick: a random point within RangeX of the start position (one draw
// for the angle, one for the radius), where the projectile both starts and lands.
void DropAtRandomPoint(SkillFX_Tick& fx, std::string Battle::BattleNameGroup::*name,
                       engine::Vec3& from, engine::ui::Vec2& to, const std::vector<int32_t>& ids) {
  // Without row data the radius is 0, so the projectile lands on the start position itself.
  const float radius = fx.SkillFXData != nullptr ? fx.SkillFXData->RangeX : 0.0f;
  const engine::ui::Vec2 start = fx.GetFXStartPOS();
  const engine::ui::Vec2 offset = InGameController::GetRandomCircle(radius, true);
  to = {start.x + offset.x, start.y + offset.y};
  from = {to.x, to.y, 0.0f};
  // The points are written to the caller's members first, so the effect keeps the last drop
  // position.
  Launch(fx, name, fx.m_Character(), {from.x, from.y}, to, ids);
}

}  // namespace herofx_summons

// ---- The alter ego
// -------------------------------------------------------------------------------

SkillFX_FOXY_4_FX1::~SkillFX_FOXY_4_FX1() { UnsubscribeAlter(); }

// Leaves m_Alter set: StartFXChild replaces it and HandlerAlterdeath clears it, each after this
// call.
void SkillFX_FOXY_4_FX1::UnsubscribeAlter() {
  if (CharacterBase* alter = m_Alter.get()) {
    alter->OnDeath.remove(this, &SkillFX_FOXY_4_FX1::HandlerAlterdeath);
    alter->OnChangeHPWithCaster.remove(this, &SkillFX_FOXY_4_FX1::HandleCheckHit);
  }
}

void SkillFX_FOXY_4_FX1::InitChild() {
  const HeroFX::ExtraRow* sig =
      HeroFX::SignatureRow(*this, {.lv30 = 3404, .lv20 = 3403, .lv10 = 3402, .lv0 = 3401});
  // Without a signature row the three ids are 0, and the grants in StartFXChild still run with
  // them.
  m_SIG_Buff_Alter = sig != nullptr ? Utils::ToInt(sig->Param1) : 0;
  m_SIG_Buff1_Caster = sig != nullptr ? Utils::ToInt(sig->Param2) : 0;
  m_SIG_Buff2_Caster = sig != nullptr ? Utils::ToInt(sig->Param3) : 0;
}

void SkillFX_FOXY_4_FX1::StartFXChild() {
  m_fAddHPRatio = F2(*this);
  m_nAlterBuffID = SkillFXData != nullptr ? SkillFXData->BuffID : 0;
  m_nProvokeBuffID = Trunc(F1(*this));
  CharacterBase* hero = m_Character();
  if (hero == nullptr || m_InGameController == nullptr) return;
  // One alter ego at a time: the earlier one goes first.
  if (CharacterBase* old = m_Alter.get(); old != nullptr &&
                                          old->FlagEquals(Battle::CharacterFlag::SUMMONER) &&
                                          old->UnitID_Enum == Battle::UnitNameID::FOXY)
    old->Death(nullptr);
  // If the death above raised OnDeath, HandlerAlterdeath has already cleared m_Alter and this does
  // nothing. It is needed for an earlier unit that did not pass the test and so was not ended.
  UnsubscribeAlter();
  // Spawned at the hero's position before Jump moves the hero away, so the alter ego takes the
  // hero's place.
  m_Alter = m_InGameController->SpawnCharacterForSummoner(
      &hero->EquipList, hero->UnitID, hero->SkinID, hero->UnitLV, hero->UnitGrade, hero->UnitTier,
      hero->IsPlayer(), hero->CenterPosition(), hero->UnitSize);
  CharacterBase* alter = m_Alter.get();
  if (alter != nullptr) {
    alter->OnDeath.add(this, &SkillFX_FOXY_4_FX1::HandlerAlterdeath);
    AddBuffToTarget(alter, nullptr, m_nAlterBuffID, HeroFX::kNoBuffValues);
    AddBuffToTarget(alter, nullptr, m_SIG_Buff_Alter, HeroFX::kNoBuffValues);
    alter->SetDirection(hero->GetDirection());
    AddBuffToOwner(nullptr, m_SIG_Buff1_Caster, HeroFX::kNoBuffValues);
    AddBuffToOwner(nullptr, m_SIG_Buff2_Caster, HeroFX::kNoBuffValues);
  }
  // The hero jumps even when no alter ego could be spawned.
  Jump(*hero);
  // The provoke's grants may end the alter ego; it is read again.
  if (alter != nullptr && m_Alter.get() == alter) Provoke(*hero, *alter);
}

// Moves the hero beside the ally nearest to its own side's edge, the rearmost one. With the limit
// at 10 and player allies at x -7 and -3 the distances are 3 and 7, so the one at -7 is chosen; a
// RangeX of 1 then lands the hero at -6, in front of it.
void SkillFX_FOXY_4_FX1::Jump(CharacterBase& hero) {
  const bool player = hero.IsPlayer();
  const float referenceX = player ? -Battle::Constants::BATTLE_AREA_LIMIT_POSX_BATTLE
                                  : Battle::Constants::BATTLE_AREA_LIMIT_POSX_BATTLE;
  const CharacterBase* chosen = nullptr;
  float best = 9999.0f;
  for (const auto& ref : m_InGameController->GetTargetList_Current(player, false)) {
    const CharacterBase* u = ref.get();
    // The buff test keeps alter egos from being chosen, since each of them was given that buff at
    // its spawn.
    if (u == nullptr || u == &hero || u->IsDeath() || u->CheckBuffExist(m_nAlterBuffID)) continue;
    const float d = InGameController::GetDistanceFloat(u->CenterPosition().x, referenceX);
    // The strict comparison keeps the first of two allies at equal distance, so the list order
    // decides ties.
    if (d < best) {
      best = d;
      chosen = u;
    }
  }
  Vec2 to;
  if (chosen != nullptr) {
    const float rangeX = SkillFXData != nullptr ? SkillFXData->RangeX : 0.0f;
    const float rangeY = SkillFXData != nullptr ? SkillFXData->RangeY : 0.0f;
    const Vec2 c = chosen->CenterPosition();
    to.x = c.x + (player ? rangeX : -rangeX);
    // One draw picks the side above or below the ally; the branch without an ally makes two draws.
    to.y = c.y + (InGameController::GetRandomInt(0, 2) == 1 ? -rangeY : rangeY);
  } else {
    // x first, then y.
    to.x = InGameController::GetRandom(0.0f, referenceX);
    to.y = InGameController::GetRandom(Battle::Constants::BATTLE_AREA_LIMIT_POSY_UNDER_BATTLE,
                                       Battle::Constants::BATTLE_AREA_LIMIT_POSY_UPPER_BATTLE);
  }
  hero.SetUnitPosition(to, true);
}

void SkillFX_FOXY_4_FX1::Provoke(CharacterBase& hero, CharacterBase& alter) {
  const bool player = hero.IsPlayer();
  // The list is a reused member, refilled at each call with the enemies as they stand now.
  m_lisEnemyScratch.clear();
  for (const auto& ref : m_InGameController->GetTargetList_Current(player, true))
    m_lisEnemyScratch.push_back(ref.get());
  // The number of provoked enemies is capped, counted from the alter ego's position and not from
  // the hero's.
  const UnitList& enemies =
      GetUnitListWithMaxCollisionUnitCount(m_lisEnemyScratch, alter.CenterPosition());
  // By index: a grant may not change the list, but a hook of a subclass might.
  for (size_t i = 0; i < enemies.size(); ++i)
    if (InGameController::CheckTargetEnable(enemies[i], player))
      AddBuffToTarget(enemies[i], &alter, m_nProvokeBuffID, HeroFX::kNoBuffValues);
  // Bound after the grants, so HP changes during them are not heard; removed first, so it is bound
  // once.
  alter.OnChangeHPWithCaster.remove(this, &SkillFX_FOXY_4_FX1::HandleCheckHit);
  alter.OnChangeHPWithCaster.add(this, &SkillFX_FOXY_4_FX1::HandleCheckHit);
}

void SkillFX_FOXY_4_FX1::HandlerAlterdeath() {
  // A dead alter ego never changes HP again: both handlers end with it.
  UnsubscribeAlter();
  m_Alter.reset();
}

// Heals the hero once when an enemy brings the alter ego to 0 HP. The HP event has to come before
// OnDeath, since HandlerAlterdeath removes this handler and clears m_Alter.
void SkillFX_FOXY_4_FX1::HandleCheckHit(CharacterBase* unit) {
  const CharacterBase* hero = m_Character();
  CharacterBase* alter = m_Alter.get();
  if (unit == nullptr || alter == nullptr ||
      (hero != nullptr && unit->IsPlayer() == hero->IsPlayer()))
    return;
  if (alter->CurHP > 0.0f) return;
  // Removed before the heal, so further hits on the same alter ego cannot heal again.
  alter->OnChangeHPWithCaster.remove(this, &SkillFX_FOXY_4_FX1::HandleCheckHit);
  HeroFX::HealOwnerByMaxHP(*this, m_fAddHPRatio);
}

void SkillFX_FOXY_4_FX1::ExitFXChild() {
  // Only the heal ends with the effect. OnDeath stays bound and m_Alter stays set, so the next
  // start can still find the earlier alter ego and end it.
  if (CharacterBase* alter = m_Alter.get())
    alter->OnChangeHPWithCaster.remove(this, &SkillFX_FOXY_4_FX1::HandleCheckHit);
}

// ---- The signature summon
// ------------------------------------------------------------------------

void SkillFX_MIDDLE_2_FX1::InitChild() {
  SkillFX_Spawn::InitChild();
  // Every tier has a step, so the lowest tier decides whether the signature counts at all.
  m_bSignatureEnable = CheckSignatureEnable(0);
  if (const HeroFX::ExtraRow* sig =
          HeroFX::SignatureRow(*this, {.lv30 = 2704, .lv20 = 2703, .lv10 = 2702, .lv0 = 2701})) {
    m_UnitSizeMult = sig->Param1;
    m_UnitATKMult = sig->Param2;
    m_UnitHPMult = sig->Param3;
    m_UnitMP = sig->Param4;
  }
}

CharacterBase* SkillFX_MIDDLE_2_FX1::SpawnUnit() {
  CharacterBase* hero = m_Character();
  // Cleared first, so a failed spawn does not leave StartFXChild with the unit of an earlier one.
  m_SpawnUnit = nullptr;
  if (hero == nullptr || m_InGameController == nullptr) return nullptr;
  // FParam2 is a share of the hero's level: 0.5 at level 40 gives a unit of level 20.
  const int32_t level = Utils::ToInt(F2(*this) * static_cast<float>(hero->UnitLV));
  m_SpawnUnit = m_InGameController->SpawnCharacterForSummoner(
      &hero->EquipList, m_nSpawnUnitID, m_nSpawnUnitID, level, hero->UnitGrade, hero->UnitTier,
      hero->IsPlayer(), GetFXStartPOS(), m_UnitSizeMult);
  CharacterBase* unit = m_SpawnUnit.get();
  if (unit == nullptr || !m_bSignatureEnable) return unit;
  unit->IsSummonerEnableULT = m_UnitMP > 0.0f;
  unit->SetSP(m_UnitMP);
  auto bonus = std::make_shared<Battle::CharacterStat>();
  // The multipliers are increases, not factors: 100 ATK with 0.3 adds 30 and makes 130. Both
  // totals are read before AddStat, so neither includes the bonus.
  bonus->ATK = unit->GetTotalStat(StatType::ATK) * m_UnitATKMult;
  bonus->HP = unit->GetTotalStat(StatType::HP) * m_UnitHPMult;
  unit->AddStat(bonus);
  unit->SetHP(1.0f);
  return unit;
}

void SkillFX_MIDDLE_2_FX1::StartFXChild() {
  // The base start runs first, and m_SpawnUnit is read only after it.
  SkillFX_Spawn::StartFXChild();
  if (CharacterBase* unit = m_SpawnUnit.get(); unit != nullptr && m_UnitMP > 0.0f)
    unit->SetEnableMPSlider(true);
}

// ---- Projectiles
// ---------------------------------------------------------------------------------

void SkillFX_MIKO_1_FX1::StartFXChild() {
  m_nProjectileSkillFXID = Trunc(F1(*this));
  m_lisProjectileFX.assign(1, m_nProjectileSkillFXID);
  CharacterBase* hero = m_Character();
  if (hero == nullptr || m_InGameController == nullptr) return;
  const bool player = hero->IsPlayer();
  // A provoked hero sends one projectile at the provoker and skips the search for targets.
  if (CharacterBase* provoker = m_InGameController->GetProvokeTarget(hero, player)) {
    herofx_summons::Launch(*this, &Battle::BattleNameGroup::UNIT_36_ULT_ARROW, hero,
                           hero->FirePosition(), provoker->CenterPosition(), m_lisProjectileFX);
    return;
  }
  // The infinite collider takes in the whole field; the cap on the unit count then limits how many
  // projectiles are sent.
  m_CollisionList = m_InGameController->CheckAttackCollision(
      m_Owner.get(), m_TargetType1, Battle::RangeDirectionType::ALL, Battle::Direction::SIDE,
      hero->CenterPosition(), Battle::Constants::COLLIDER_INFINITE, true, nullptr, false);
  const UnitList& units = GetUnitListWithMaxCollisionUnitCount(*m_CollisionList, GetFXStartPOS());
  for (size_t i = 0; i < units.size(); ++i)
    if (InGameController::CheckTargetEnable(units[i], player))
      herofx_summons::Launch(*this, &Battle::BattleNameGroup::UNIT_36_ULT_ARROW, hero,
                             hero->FirePosition(), units[i]->CenterPosition(), m_lisProjectileFX);
}

void SkillFX_SABRE_4_FX1::StartFXChild() {
  CharacterBase* hero = m_Character();
  if (hero == nullptr) return;
  m_lisProjectileFX.assign(1, kSwordFXID);
  const CharacterBase* target = hero->Sabre_ULT_Target.get();
  // With no target stored on the hero, the sword starts and lands at the hero's own centre.
  const Vec2 to = target != nullptr ? target->CenterPosition() : hero->CenterPosition();
  herofx_summons::Launch(*this, &Battle::BattleNameGroup::UNIT_44_ULT_SWORD, hero,
                         hero->CenterPosition(), to, m_lisProjectileFX);
}

void SkillFX_HIGHELF_1_FX1::InitChild() {
  SkillFX_Tick::InitChild();
  m_nAddSkillFXID = Trunc(F3(*this));
  // The id list is built once here and reused by every tick.
  m_lisProjectileFX.assign(1, m_nAddSkillFXID);
}

void SkillFX_HIGHELF_1_FX1::TickEffect() {
  // Each tick drops one projectile, and the point is drawn anew each time.
  herofx_summons::DropAtRandomPoint(*this, &Battle::BattleNameGroup::UNIT_09_ULT_SWORD,
                                    m_vecProjectilePos, m_vecProjectileTargetPos,
                                    m_lisProjectileFX);
}

void SkillFX_PIRATE_1_FX1::InitChild() {
  SkillFX_Tick::InitChild();
  m_nAddSkillFXID = Trunc(F3(*this));
  // Filled after FParam3 is read, because TickEffect hands over this list and not the id.
  m_lisProjectileFX.assign(1, m_nAddSkillFXID);
}

void SkillFX_PIRATE_1_FX1::TickEffect() {
  // Same drop as in SkillFX_HIGHELF_1_FX1, with another projectile template.
  herofx_summons::DropAtRandomPoint(*this, &Battle::BattleNameGroup::UNIT_12_ULT_BALL,
                                    m_vecProjectilePos, m_vecProjectileTargetPos,
                                    m_lisProjectileFX);
}
