#include "battle/Helper_Hero.h"

#include <memory>

#include "battle/CharacterStat.h"
#include "tables/registry/Equip.h"
#include "tables/registry/Unit.h"
#include "tables/rows/UnitTables.h"

namespace D = ZKShare::Define;
using Battle::CharacterStat;

namespace Helper_Hero {

int64_t GetTotalPowerHero(const Shared<D::SHero>& hero, const Shared<D::SStatBonus>& bonus,
                          int32_t levelOffset) {
  if (!hero) return 0;
  const int32_t level = hero->level + levelOffset;
  const TableData::TableData_Unitlv* lv = TableManager::Unit::Level::Find(level);
  const CharacterStat base =
      CharacterStat::GetDefaultStat(hero->tableid, level, hero->grade, lv ? lv->Tier : 0);
  const CharacterStat bonusStat = CharacterStat::GetBonusStat(hero->tableid, hero->level, bonus);
  const CharacterStat ability = CharacterStat::GetAbilityStat(hero->abilitys, level, hero->signature);

  const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(hero->tableid);
  CharacterStat gear;
  if (hero->equips) {
    for (const auto& piece : *hero->equips) {
      if (!piece) continue;
      const bool faction = unit && piece->bonusid == unit->FactionID;
      gear = gear + CharacterStat::GetEquipmentStat(piece->tableid, piece->lv, faction);
    }
  }
  if (unit && hero->signature >= 0) {
    gear = gear + CharacterStat::GetEquipmentStat(unit->SignatureID, hero->signature, false);
  }
  if (hero->artifact && hero->artifact->artifactid > 0) {
    gear = gear + CharacterStat::GetEquipmentStat(hero->artifact->artifactid, hero->artifact->level, false);
  }

  CharacterStat sum = base + bonusStat + gear + ability;
  sum = sum + CharacterStat::PercentageToNormalStat(base, bonusStat);
  sum = sum + CharacterStat::PercentageToNormalStat(base, gear);
  sum = sum + CharacterStat::PercentageToNormalStat(base, ability);
  return sum.GetCP();
}

int64_t GetTotalPowerBattleHeroList(const SharedList<Shared<UnitSpawnInfo>>& list,
                                    const Shared<D::SStatBonus>& bonus) {
  if (!list) return 0;
  int64_t total = 0;
  for (const auto& entry : *list) {
    if (entry) total += GetTotalPowerHero(ConvertUnitSpawnInfoToSHero(*entry), bonus, 0);
  }
  return total;
}

Shared<D::SHero> ConvertSBattleHeroToSHero(const D::SBattleHero& hero) {
  auto out = std::make_shared<D::SHero>();
  out->tableid = hero.tableid;
  out->grade = hero.grade;
  out->level = hero.level;
  out->equips = hero.equips;
  return out;
}

Shared<D::SHero> ConvertUnitSpawnInfoToSHero(const UnitSpawnInfo& info) {
  auto out = std::make_shared<D::SHero>();
  out->tableid = info.unitID;
  out->grade = info.unitGrade;
  out->level = info.unitLV;
  out->equips = info.equipList;
  return out;
}

Shared<D::SGuildWarHero> ConvertSGuildWarHero(const D::SBattleHero& hero) {
  auto out = std::make_shared<D::SGuildWarHero>();
  out->tableid = hero.tableid;
  out->heroid = hero.tableid;
  out->playerid = hero.tableid;
  const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(hero.tableid);
  out->factionid = unit ? unit->FactionID : 0;
  out->grade = hero.grade;
  out->level = hero.level;
  out->skinid = hero.skinid;
  out->signature = hero.signature;
  out->equips = hero.equips;
  out->artifact = hero.artifact;
  out->deckid = hero.slot;
  return out;
}

Shared<D::SGuildWarHero> ConvertSGuildWarHero(const D::SGuildWarBattleHero& hero) {
  Shared<D::SGuildWarHero> out = ConvertSGuildWarHero(static_cast<const D::SBattleHero&>(hero));
  out->uniqueid = hero.uniqueid;
  return out;
}

}  // namespace Helper_Hero
