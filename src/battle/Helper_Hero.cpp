/*
 * Boils hero records down to a combat power. SourcesOf picks the same seven fields out of either
 * hero record kind, TotalStat adds up a stat vector from them, and the GetTotalPowerHero overloads
 * take its power. The troop sums go through these overloads entry by entry, first converting spawn
 * entries and battle heroes to plain heroes. The other converters copy between record kinds and
 * take no part in the power. Nothing is cached here, so each call works the power out again from
 * the tables.
 */
#include "battle/Helper_Hero.h"

#include <memory>

#include "battle/CharacterStat.h"
#include "battle/setup/BattleStageManager.h"
#include "content/heroes/HeroManager.h"
#include "model/PropertyType.h"
#include "tables/registry/Equip.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rows/UnitTables.h"

namespace D = ZKShare::Define;
using Battle::CharacterStat;

namespace Helper_Hero {

namespace {

// The power sources of one hero, read from the fields every hero record kind shares.
struct PowerSources {
  int32_t tableid = 0;
  int32_t grade = 0;
  int32_t level = 0;
  // The three pointers borrow from the hero record, so a PowerSources must not outlive it.
  // TotalStat follows them unchecked; the handles they point to may still be empty, except the
  // abilities, which are passed on as they are.
  const SharedList<Shared<D::SEquip>>* equips = nullptr;
  const Shared<D::SArtifact>* artifact = nullptr;
  // Negative means no signature item; 0 is an owned item at level 0 and already adds its stats.
  int32_t signature = -1;
  const SharedList<int32_t>* abilitys = nullptr;
};

// The initializer follows the field order of PowerSources, so reordering the struct means
// reordering this list as well.
template <class Hero>
PowerSources SourcesOf(const Hero& hero) {
  return {hero.tableid,   hero.grade,     hero.level,    &hero.equips,
          &hero.artifact, hero.signature, &hero.abilitys};
}

// Builds the vector in two passes: first the plain sum of the four sources, then what their
// percentage parts are worth against the base. For a hero stored at level 40 with an offset of 1,
// base and abilities are read at 41 and the bonus at 40.
CharacterStat TotalStat(const PowerSources& hero, const Shared<D::SStatBonus>& bonus,
                        int32_t levelOffset) {
  const int32_t level = hero.level + levelOffset;
  // A level without a row counts as tier 0 and the sum still goes on.
  const TableData::TableData_Unitlv* lv = TableManager::Unit::Level::Find(level);
  const CharacterStat base =
      CharacterStat::GetDefaultStat(hero.tableid, level, hero.grade, lv ? lv->Tier : 0);
  // The bonus sources count at the stored level, not the previewed one.
  const CharacterStat bonusStat = CharacterStat::GetBonusStat(hero.tableid, hero.level, bonus);
  const CharacterStat ability =
      CharacterStat::GetAbilityStat(*hero.abilitys, level, hero.signature);

  const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(hero.tableid);
  CharacterStat gear;
  if (*hero.equips) {
    for (const auto& piece : **hero.equips) {
      if (!piece) continue;
      // The faction bonus needs the unit's row; without it no piece counts as matching, but its
      // other stats are still added.
      const bool faction = unit && piece->bonusid == unit->FactionID;
      gear = gear + CharacterStat::GetEquipmentStat(piece->tableid, piece->lv, faction);
    }
  }
  // The item's id comes from the unit row, while the hero gives only its level, so a unit without
  // a row loses this part.
  if (unit && hero.signature >= 0) {
    gear = gear + CharacterStat::GetEquipmentStat(unit->SignatureID, hero.signature, false);
  }
  const Shared<D::SArtifact>& artifact = *hero.artifact;
  // An artifact record with id 0 stands for an empty place and adds nothing.
  if (artifact && artifact->artifactid > 0) {
    gear = gear + CharacterStat::GetEquipmentStat(artifact->artifactid, artifact->level, false);
  }

  CharacterStat sum = base + bonusStat + gear + ability;
  // Each source is converted against the base alone, never against the running sum, so percentages
  // do not compound: with a base of 1000, 10% from gear and 20% from abilities add 100 and 200,
  // giving 1300 and not 1320.
  sum = sum + CharacterStat::PercentageToNormalStat(base, bonusStat);
  sum = sum + CharacterStat::PercentageToNormalStat(base, gear);
  sum = sum + CharacterStat::PercentageToNormalStat(base, ability);
  return sum;
}

}  // namespace

int64_t GetTotalPowerHero(const Shared<D::SHero>& hero, const Shared<D::SStatBonus>& bonus,
                          int32_t levelOffset) {
  if (!hero) return 0;
  return TotalStat(SourcesOf(*hero), bonus, levelOffset).GetCP();
}

int64_t GetTotalPowerHero(const Shared<D::SConditionHero>& hero, const Shared<D::SStatBonus>& bonus,
                          int32_t levelOffset) {
  if (!hero) return 0;
  return TotalStat(SourcesOf(*hero), bonus, levelOffset).GetCP();
}

CharacterStat GetTotalCharacterStat(const D::SHero& hero, const Shared<D::SStatBonus>& bonus,
                                    int32_t levelOffset) {
  return TotalStat(SourcesOf(hero), bonus, levelOffset);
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

int64_t GetTotalPowerBattleHeroList(const SharedList<Shared<D::SBattleHero>>& list,
                                    const Shared<D::SStatBonus>& bonus) {
  if (!list) return 0;
  int64_t total = 0;
  for (const auto& entry : *list) {
    if (entry) total += GetTotalPowerHero(ConvertSBattleHeroToSHero(*entry), bonus, 0);
  }
  return total;
}

std::string GetTotalPowerbyUnitStage(const SharedList<Shared<UnitSpawnInfo>>& list,
                                     const Shared<D::SStatBonus>& bonus) {
  int64_t total = 0;
  if (list) {
    for (const auto& entry : *list) {
      if (!entry) continue;
      // Unlike ConvertUnitSpawnInfoToSHero, the stage's sum carries the artifact.
      Shared<D::SHero> hero = ConvertUnitSpawnInfoToSHero(*entry);
      // The converted hero is a new record, so setting its artifact leaves the spawn entry
      // unchanged.
      hero->artifact = entry->artifact;
      total += GetTotalPowerHero(hero, bonus, 0);
    }
  }
  // The sum is shortened once at the end; shortening each hero's power would lose digits. A
  // missing list goes through the same formatting as 0.
  return Helper_Currency::ChangeMeasureToNumber(total);
}

int64_t GetHeroSelectValueTotalPower(const std::vector<Battle::HeroSelectValue>& list,
                                     const Shared<D::SStatBonus>& bonus) {
  const HeroManager& heroes = *HeroManager::Instance();
  int64_t total = 0;
  for (const Battle::HeroSelectValue& entry : list) {
    // A lookup that finds no hero needs no check here, because GetTotalPowerHero turns an empty
    // handle into 0.
    total += GetTotalPowerHero(heroes.FindHerobyHeroID(entry.HeroID), bonus, 0);
  }
  return total;
}

int64_t GetTotalCombatPowerByUser(const Shared<D::SStatBonus>& bonus) {
  const auto roster = HeroManager::Instance()->FindHeroListbyProperty(PropertyType::None);
  int64_t total = 0;
  for (const auto& hero : *roster) total += GetTotalPowerHero(hero, bonus, 0);
  return total;
}

int32_t GetFakeCp(bool correction, int32_t shownCp, int32_t monsterCount) {
  if (!correction) return shownCp;
  return static_cast<int32_t>(BattleStageManager::CorrectedCP(shownCp, monsterCount));
}

Shared<D::SHero> ConvertSBattleHeroToSHero(const D::SBattleHero& hero) {
  auto out = std::make_shared<D::SHero>();
  out->tableid = hero.tableid;
  out->grade = hero.grade;
  out->level = hero.level;
  // Only the handle is copied, so both records share one list and a change made through either
  // shows in both.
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

namespace {
// The four fields every hero record kind shares: unit, grade, level and skin.
template <class From, class To>
void CopyCoreFields(const From& from, To& to) {
  to.tableid = from.tableid;
  to.grade = from.grade;
  to.level = from.level;
  to.skinid = from.skinid;
}
}  // namespace

Shared<D::SHero> ConvertSSmallHeroToSHero(const D::SSmallHero& hero) {
  auto out = std::make_shared<D::SHero>();
  CopyCoreFields(hero, *out);
  return out;
}

Shared<D::SSmallHero> ConvertSHeroToSSmallHero(const D::SHero& hero) {
  auto out = std::make_shared<D::SSmallHero>();
  CopyCoreFields(hero, *out);
  out->slot = 0;
  return out;
}

namespace {
// The fields every guild-war source gives alike: the table id as table, hero and player id, the
// shown unit as skin, the unit row's faction, grade, level, signature, artifact and the slot as
// deck position.
template <class Source>
Shared<D::SGuildWarHero> GuildWarHeroOf(const Source& hero) {
  auto out = std::make_shared<D::SGuildWarHero>();
  out->tableid = hero.tableid;
  out->heroid = hero.tableid;
  out->playerid = hero.tableid;
  const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(hero.tableid);
  // A unit without a row gets faction 0, and the record is still built.
  out->factionid = unit ? unit->FactionID : 0;
  out->grade = hero.grade;
  out->level = hero.level;
  out->skinid = hero.GetSkinID();
  out->signature = hero.signature;
  out->artifact = hero.artifact;
  out->deckid = hero.slot;
  return out;
}
}  // namespace

Shared<D::SGuildWarHero> ConvertSGuildWarHero(const D::SBattleHero& hero) {
  Shared<D::SGuildWarHero> out = GuildWarHeroOf(hero);
  out->equips = hero.equips;
  return out;
}

Shared<D::SGuildWarHero> ConvertSGuildWarHero(const D::SGuildWarBattleHero& hero) {
  // The cast picks the overload for plain battle heroes; without it the call would choose this
  // same function again and never end.
  Shared<D::SGuildWarHero> out = ConvertSGuildWarHero(static_cast<const D::SBattleHero&>(hero));
  out->uniqueid = hero.uniqueid;
  return out;
}

Shared<D::SGuildWarHero> ConvertSGuildWarHero(const D::SVerifyHero& hero) {
  Shared<D::SGuildWarHero> out = GuildWarHeroOf(hero);
  // The list is created even when the record has none, so callers get an empty list and not a null
  // one. Empty pieces are left out, which can shift the positions of those after them.
  out->equips = MakeSharedList<Shared<D::SEquip>>();
  if (hero.equips) {
    for (const auto& piece : *hero.equips) {
      if (piece) out->equips->push_back(std::make_shared<D::SEquip>(*piece));
    }
  }
  return out;
}

}  // namespace Helper_Hero
