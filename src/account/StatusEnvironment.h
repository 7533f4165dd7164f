#pragma once
// What the player status helpers and the hero roster ask of parts above them: the combat-power
// formulas of the battle's stat set and its better-equipment check, the hero roster, the guild
// war's power report, the resonance slots and the housing effects. Each owner installs its
// operation when it lands; until then a caller gets the neutral value written beside it (power 0,
// no heroes, nothing sent).

#include <cstdint>
#include <functional>

#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "model/define/HeroRecords.h"
#include "model/define/ServerEnums.h"
#include "tables/Hooks.h"

namespace StatusEnvironment {

// CharacterStat::GetCP(CharacterStat::GetDefaultStat(unit, level, grade, tier)).
inline engine::Hook<int64_t(int32_t unit, int32_t level, int32_t grade, int32_t tier)> BasePower{
    "StatusEnvironment::BasePower"};
// CharacterStat::GetEquipmentCP(equipment id, level, faction bonus matches).
inline engine::Hook<int64_t(int32_t id, int32_t level, bool factionMatch)> EquipmentPower{
    "StatusEnvironment::EquipmentPower"};
// CharacterStat::GetCP(CharacterStat::GetBonusStat(unit, level, bonus)).
inline engine::Hook<int64_t(int32_t unit, int32_t level, const ZKShare::Define::SStatBonus&)>
    BonusPower{"StatusEnvironment::BonusPower"};
// CharacterStat::GetReadySmartEquip(equipment id, level, faction bonus, hero faction): whether an
// owned unworn piece of the same part, family and type has more equipment power.
inline engine::Hook<bool(int32_t id, int32_t level, bool factionBonus, int32_t heroFaction)>
    ReadySmartEquip{"StatusEnvironment::ReadySmartEquip"};
// CharacterStat::GetRaiseTrainingStatCP(stat type).
inline engine::Hook<int64_t(int32_t statType)> RaiseTrainingStatPower{
    "StatusEnvironment::RaiseTrainingStatPower"};
// Helper_Hero::GetTotalPowerHero(hero, bonus, level offset).
inline engine::Hook<int64_t(const Shared<ZKShare::Define::SHero>&,
                            const ZKShare::Define::SStatBonus&, int32_t)>
    TotalPowerHero{"StatusEnvironment::TotalPowerHero"};
// HeroManager's roster, in roster order; none without one.
inline engine::Hook<SharedList<Shared<ZKShare::Define::SHero>>()> HeroList{
    "StatusEnvironment::HeroList"};
// GuildManager::Send_GuildWarUpdateMyCp.
inline engine::Hook<void(int64_t)> SendGuildWarUpdateMyCp{
    "StatusEnvironment::SendGuildWarUpdateMyCp"};

// ResonanceManager's nResonanceSlot, IsUnlimited and CrystalHeroIncreaseSlotCount.
inline engine::Hook<int32_t()> ResonanceSlot{"StatusEnvironment::ResonanceSlot"};
inline engine::Hook<bool()> ResonanceUnlimited{"StatusEnvironment::ResonanceUnlimited"};
inline engine::Hook<int32_t()> CrystalHeroIncreaseSlotCount{
    "StatusEnvironment::CrystalHeroIncreaseSlotCount"};
// HousingManager::GetEffect_Value of an effect: a percentage capped by the effect's maximum.
inline engine::Hook<int32_t(ZKShare::Define::ContentEffectType)> HousingEffectValue{
    "StatusEnvironment::HousingEffectValue"};

using Hooks::Value;

}  // namespace StatusEnvironment
