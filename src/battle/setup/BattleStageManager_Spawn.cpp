// The battle set-up's spawn lists by builder, the stat bonuses by mode, the unit lists of the
// faction-buff icons, the shown levels and combat power of fixed enemies and the sides' power.
//
// Outside data never indexes unchecked: a record whose slot lies outside its list, a stage column
// shorter than the list and an unknown stage give empty slots (or the neutral value) and a
// data-fault line.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "account/AccountManager.h"
#include "battle/BattleConstants.h"
#include "battle/setup/BattleStageManager.h"
#include "battle/setup/FactionBuffs.h"
#include "content/campaign/StageManager.h"
#include "content/dungeon/DungeonManager.h"
#include "content/heroes/HeroManager.h"
#include "core/Utils.h"
#include "engine/base/log.h"
#include "model/UnitType.h"
#include "tables/registry/Campaign.h"
#include "tables/registry/Common.h"
#include "tables/registry/Equip.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rows/ArenaMazeTables.h"
#include "tables/rows/DemoPveRankingTables.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/UnitTables.h"

using Battle::GameModeType;
namespace D = ZKShare::Define;
using SpawnList = BattleStageManager::SpawnList;
using EquipList = std::vector<Shared<D::SEquip>>;

namespace {

void DataFault(const std::string& what) { engine::log::warning("data fault: " + what); }

// Every slot starts as a null pointer, which readers take as an empty slot. Pass the full count
// when entries are placed by index, and 0 when they are appended with push_back, because appending
// to a sized list would put the units behind the null ones.
SpawnList NewList(size_t slots) {
  return std::make_shared<std::vector<Shared<UnitSpawnInfo>>>(slots);
}

// One piece per id above 0.
SharedList<Shared<D::SEquip>> PiecesOf(const std::vector<int32_t>& ids) {
  // The result is never null, even when no piece is left. Positions are not kept: ids {0, 310, 0}
  // give a list of one piece.
  auto list = std::make_shared<EquipList>();
  for (int32_t id : ids) {
    if (id > 0) list->push_back(std::make_shared<D::SEquip>(id));
  }
  return list;
}

// The five empty enemies of a rebuilt stage list.
Shared<UnitSpawnInfo> EmptyEnemy() {
  return std::make_shared<UnitSpawnInfo>(0, 1, 0, 0, -1, 0, 100.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f,
                                         false, nullptr, std::make_shared<EquipList>());
}

// An empty slot comes in two forms, a null entry and an entry whose unit ID is 0, and both count
// as no unit here.
bool HasUnit(const Shared<UnitSpawnInfo>& entry) { return entry && entry->unitID != 0; }

}  // namespace

// ---- Builders
// -------------------------------------------------------------------------------------

void BattleStageManager::StoreSpawnList(SpawnList list, bool ally, bool allyMpRule) {
  (ally ? CurrentSpawnInfo_Ally : CurrentSpawnInfo_Enemy) = std::move(list);
  // This must follow the store, because the update writes into CurrentSpawnInfo_Ally. The test
  // does not look at the side: storing an enemy list with the rule on sets the MP values of the
  // stored allies again.
  if (allyMpRule && CheckUseStageData()) UpdateAllyUnitSpawnDataWithStageData();
}

// Puts each record at the index its slot names, whatever the order of the records. With 5 slots
// and records at slots 0, 3 and 7, entries 0 and 3 are filled, 1, 2 and 4 stay null, and slot 7 is
// logged and dropped. Of two records with the same slot the later one wins. The list pointer is
// not tested here, so callers must rule out null first.
template <class Record, class Make>
SpawnList BattleStageManager::PlaceBySlot(const SharedList<Shared<Record>>& records, size_t slots,
                                          Make make, const char* what) const {
  SpawnList list = NewList(slots);
  for (const auto& record : *records) {
    if (!record) continue;
    if (record->slot < 0 || static_cast<size_t>(record->slot) >= slots) {
      DataFault(std::string(what) + " hero " + std::to_string(record->tableid) + " at slot " +
                std::to_string(record->slot) + " outside " + std::to_string(slots) + " slots");
      // Only the bad record is lost. The list keeps its full length, so the other units stay at
      // their own indexes.
      continue;
    }
    (*list)[static_cast<size_t>(record->slot)] = make(*record, static_cast<size_t>(record->slot));
  }
  return list;
}

// Here the index is the hero's position in the given list, not a slot field. A null hero keeps its
// place as a null entry, so later heroes do not move up, and the length follows the input.
void BattleStageManager::SetUnitSpawnInfoList(const SharedList<Shared<D::SHero>>& heroes,
                                              bool ally) {
  // A null input leaves the side's stored list as it was. To clear a side, an empty list has to be
  // passed. The other overloads keep the same rule.
  if (!heroes) return;
  SpawnList list = NewList(0);
  for (const auto& hero : *heroes) {
    list->push_back(hero ? std::make_shared<UnitSpawnInfo>(*hero) : nullptr);
  }
  StoreSpawnList(std::move(list), ally, true);
}

void BattleStageManager::SetUnitSpawnInfoList(const SharedList<Shared<D::SBattleHero>>& heroes,
                                              bool ally) {
  // With no blind flags every slot lies past the end of the vector, so no hero is made blind.
  SetUnitSpawnInfoList(heroes, std::vector<int32_t>{}, ally);
}

void BattleStageManager::SetUnitSpawnInfoList(const SharedList<Shared<D::SBattleHero>>& heroes,
                                              const std::vector<int32_t>& blinds, bool ally) {
  if (!heroes) return;
  auto make = [&blinds](const D::SBattleHero& hero, size_t slot) {
    // The flags are read by slot, not by the record's position. With blinds {0, 1, 0} the hero at
    // slot 1 is blind, and slots 3 and 4, past the end, are not. A value other than 1 counts as
    // not blind.
    const bool blind = slot < blinds.size() && blinds[slot] == 1;
    return std::make_shared<UnitSpawnInfo>(hero, blind);
  };
  StoreSpawnList(PlaceBySlot(heroes, 5, make, "battle"), ally, true);
}

void BattleStageManager::SetUnitSpawnInfoList(const SharedList<Shared<D::SConditionHero>>& heroes,
                                              bool ally) {
  if (!heroes) return;
  auto make = [](const D::SConditionHero& hero, size_t) {
    return std::make_shared<UnitSpawnInfo>(hero);
  };
  StoreSpawnList(PlaceBySlot(heroes, 5, make, "condition"), ally, true);
}

void BattleStageManager::SetUnitSpawnInfoListForMaze(
    const SharedList<Shared<D::SConditionHero>>& heroes, bool ally) {
  if (!heroes) return;
  // The row is read once, before the records are placed. It may be null, in which case enemies get
  // a bonus of 0.
  const TableData::TableData_Mazebattle* row = CurrentMazeBattleData;
  auto make = [ally, row](const D::SConditionHero& hero, size_t) {
    auto info = std::make_shared<UnitSpawnInfo>(hero);
    if (!ally) {
      // The row's bonuses replace whatever the record brought, while the dungeon builder adds to
      // it. Allies keep the values of their record.
      info->addHP = row ? static_cast<float>(row->AddHp) : 0.0f;
      info->addDMG = row ? static_cast<float>(row->AddDMG) : 0.0f;
    }
    return info;
  };
  StoreSpawnList(PlaceBySlot(heroes, 5, make, "labyrinth"), ally, true);
}

void BattleStageManager::SetUnitSpawnInfoList_ForDungeon(
    const SharedList<Shared<D::SConditionHero>>& heroes, bool ally) {
  if (!heroes) return;
  const DungeonManager& dungeon = *DungeonManager::Instance();
  auto make = [ally, &dungeon](const D::SConditionHero& hero, size_t) {
    auto info = std::make_shared<UnitSpawnInfo>(hero);
    if (!ally) {
      // These are added on top of the record's own bonuses: a record with 10 and a dungeon bonus
      // of 5 give 15. Each call builds new entries, so the sum does not grow when a list is set
      // again.
      info->addDMG += static_cast<float>(dungeon.GetMonsterAddDMG());
      info->addHP += static_cast<float>(dungeon.GetMonsterAddHP());
    }
    return info;
  };
  // The last argument is false, so this builder never triggers the stage's MP values for the
  // allies, unlike the other builders that store through StoreSpawnList.
  StoreSpawnList(PlaceBySlot(heroes, 5, make, "dungeon"), ally, false);
}

void BattleStageManager::SetUnitSpawnInfoList_ForPveRanking(
    const SharedList<Shared<D::SBattleHero>>& heroes, bool ally) {
  if (!heroes) return;
  auto make = [](const D::SBattleHero& hero, size_t) {
    return std::make_shared<UnitSpawnInfo>(hero, false);
  };
  // Ten slots instead of five: a hero at slot 9 is kept here, where a five-slot builder would log
  // and drop it.
  StoreSpawnList(PlaceBySlot(heroes, 10, make, "ranked PvE"), ally, true);
}

void BattleStageManager::SetUnitSpawnInfoList_WorldBoss(
    const SharedList<Shared<D::SBattleHero>>& heroes, bool ally) {
  if (!heroes) return;
  auto make = [](const D::SBattleHero& hero, size_t) {
    return std::make_shared<UnitSpawnInfo>(hero, false);
  };
  // The enemy side has a single slot, so an enemy record is accepted only at slot 0, while allies
  // may use slots 0 to 9.
  StoreSpawnList(PlaceBySlot(heroes, ally ? 10 : 1, make, "world boss"), ally, true);
}

void BattleStageManager::CreateEmptyEnemyUnitSpawnInfoList() {
  SpawnList list = NewList(0);
  // Each pass makes its own object. ApplyStageRowToEnemies writes into the entries in place, so
  // one shared object would end up with the last column's enemy in all five slots.
  for (int i = 0; i < 5; ++i) list->push_back(EmptyEnemy());
  CurrentSpawnInfo_Enemy = std::move(list);
}

// Lays the stage's enemies over the stored list without replacing the list, so whoever holds the
// same pointer sees the change. The list's length decides how many columns are read; entries are
// never added or removed.
void BattleStageManager::ApplyStageRowToEnemies(const TableData::TableData_Stagebattle& row) {
  if (!CurrentSpawnInfo_Enemy) return;
  auto& list = *CurrentSpawnInfo_Enemy;
  for (size_t i = 0; i < list.size(); ++i) {
    // The table's columns count from 1 and the list from 0, so entry 0 reads column 1 and entry 4
    // reads column 5.
    const auto enemy = TableData::GetStageBattleEnemy(row, static_cast<int32_t>(i) + 1);
    if (!enemy) {
      DataFault("stage " + std::to_string(row.Index) + " has no enemy column for slot " +
                std::to_string(i + 1));
      // The entry keeps what it held before, and the following slots are still filled.
      continue;
    }
    // An empty slot of the list still takes the row's enemy of that slot.
    if (!list[i]) list[i] = EmptyEnemy();
    UnitSpawnInfo& info = *list[i];
    info.unitID = enemy->ID;
    info.unitLV = enemy->LV;
    info.unitGrade = enemy->Grade;
    info.unitTier = enemy->Tier;
    info.buffID = enemy->INITBuff;
    // An MP ratio already above zero is kept, so values brought by an earlier list survive the
    // stage row: 40 stays 40, while 0 takes the column's MP. The negated test also replaces a
    // value that is not a number. Applying a second row to the same list therefore does not change
    // a positive ratio.
    if (!(info.mpRatio > 0.0f)) info.mpRatio = static_cast<float>(enemy->MP);
    info.multMPR = row.EnemyAddMP_CF;
    info.addHP = static_cast<float>(row.MonsterAddHP);
    info.addDMG = static_cast<float>(row.MonsterAddDMG);
    info.equipList = PiecesOf(std::vector<int32_t>(enemy->Equip.begin(), enemy->Equip.end()));
    if (enemy->IsBoss) {
      // The boss values replace the monster values set just above and are not added to them: a
      // monster bonus of 10 and a boss bonus of 50 leave the boss with 50.
      info.addHP = static_cast<float>(row.BossAddHP);
      info.addDMG = static_cast<float>(row.BossAddDMG);
      info.size = row.BossSizeUp;
      info.isBoss = true;
    } else {
      info.size = 1.0f;
    }
  }
}

// Picks the stage, optionally rebuilds the enemies, then lays the row over them. Without a stage
// it returns null and leaves the stored enemies alone. With rebuild false the row goes over the
// list already there, and the result is null if there is none. The returned list is the stored
// one, not a copy.
SpawnList BattleStageManager::SetEnemyUnitSpawnInfoListWithStageData(GameModeType mode,
                                                                     bool rebuild) {
  if (mode == GameModeType::IDLE) {
    const TableData::TableData_Stageidle* idle = StageManager::Instance()->GetCurrentStageIdle();
    // The idle stage is written to the member and stays current after the call, so
    // UpdateAllyUnitSpawnDataWithStageData reads it too. Without an idle row the current stage is
    // cleared.
    CurrentStageData = idle ? TableManager::GetStageBattle(idle->StageBattle) : nullptr;
  }
  if (!CurrentStageData) return nullptr;
  if (rebuild) CreateEmptyEnemyUnitSpawnInfoList();
  ApplyStageRowToEnemies(*CurrentStageData);
  return CurrentSpawnInfo_Enemy;
}

void BattleStageManager::UpdateAllyUnitSpawnDataWithStageData() {
  if (!CurrentStageData || !CurrentSpawnInfo_Ally) return;
  for (const auto& ally : *CurrentSpawnInfo_Ally) {
    if (!ally) continue;
    // Allies always take the stage's starting MP, even over a positive value, unlike the enemies
    // in ApplyStageRowToEnemies.
    ally->mpRatio = static_cast<float>(CurrentStageData->HeroINIT_MP);
    ally->multMPR = CurrentStageData->HeroINIT_MP_CF;
  }
}

// Builds a new enemy list for the current challenge and difficulty. It is stored only at the end,
// so a missing row or difficulty leaves the earlier enemies in place.
void BattleStageManager::SetEnemyUnitSpawnInfoListWithPVEChallengeData() {
  if (!CurrentPveChallengeData) return;
  const auto enemies =
      TableData::PveChallengeEnemies(*CurrentPveChallengeData, CurrentPveRankingDifficulty);
  if (!enemies) return;
  SpawnList list = NewList(0);
  for (const TableData::PveChallengeEnemy& enemy : *enemies) {
    if (enemy.unitID == 0) {
      // An unused place gets a placeholder with unit ID 0, so the enemies after it keep their
      // index. HasUnit treats it as empty.
      list->push_back(std::make_shared<UnitSpawnInfo>(0, 0, 0, 0, -1, 0, 0.0f, 0.0f, 0.0f, 0.0f,
                                                      0.0f, 0.0f, false, nullptr,
                                                      std::make_shared<EquipList>()));
      continue;
    }
    list->push_back(std::make_shared<UnitSpawnInfo>(
        enemy.unitID, enemy.level, enemy.grade, enemy.tier, -1, 0, 100.0f, 0.0f, 0.0f, enemy.addHP,
        0.0f, 1.0f, false, nullptr, PiecesOf(enemy.equipIDs)));
  }
  CurrentSpawnInfo_Enemy = std::move(list);
}

void BattleStageManager::SetAllyUnitInfoListWithSelectList(
    const SharedList<std::optional<Battle::HeroSelectValue>>& selection) {
  // In modes that are not player versus player the call does nothing and the stored allies remain.
  if (!selection || !IsPlayerVersusPlayer(CurrentGameMode)) return;
  const HeroManager& heroes = *HeroManager::Instance();
  auto found = std::make_shared<std::vector<Shared<D::SHero>>>();
  for (const auto& entry : *selection) {
    // An empty selection still adds a null entry, so a troop with a gap at position 2 keeps its
    // third hero at index 2's neighbours' own places instead of moving later heroes forward.
    found->push_back(entry ? heroes.FindHerobyHeroIDandPlayerID(entry->HeroID, entry->PlayerID)
                           : nullptr);
  }
  SetUnitSpawnInfoList(found, true);
}

Shared<D::SHero> BattleStageManager::ConvertDPSTestUnit(const DPSTestUnitSetting& setting) {
  auto hero = std::make_shared<D::SHero>();
  hero->tableid = setting.unitID;
  hero->grade = setting.grade;
  // Levels below 2, including 0 and negative ones, become 1; a setting of 7 stays 7.
  hero->level = setting.level < 2 ? 1 : setting.level;
  hero->equips = std::make_shared<EquipList>();
  // An unknown unit does not stop the build. The hero is still returned, with faction 0 and an
  // empty class text for the equipment lookup.
  const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(setting.unitID);
  const int32_t faction = unit ? unit->FactionID : 0;
  const std::string classType = unit ? unit->EquipmentType : std::string();
  // Settings 1 to 4 are the slots weapon, helmet, armor and boots; setting 5 has no slot, so a
  // grade there names no piece. Artifact types run from 1 to 7; another names no artifact.
  constexpr D::EquipParts kSlots[] = {D::EquipParts::WEAPON, D::EquipParts::HELMET,
                                      D::EquipParts::ARMOR, D::EquipParts::BOOTS};
  constexpr int32_t kArtifactTypes = 7;
  // The settings count from 1, so setting.equips[0] is not read.
  for (size_t k = 1; k <= 5; ++k) {
    const DPSTestUnitSetting::Equip& e = setting.equips[k];
    if (e.artifactType > 0) {
      // An unknown artifact type skips the whole setting, so a grade given beside it makes no
      // piece either.
      if (e.artifactType > kArtifactTypes) continue;
      auto artifact = std::make_shared<D::SArtifact>();
      artifact->level = e.level;
      // Type 3 gives artifact 20003. The hero holds one artifact, so a later setting with a valid
      // type replaces an earlier one.
      artifact->artifactid = 20000 + e.artifactType;
      hero->artifact = artifact;
    } else if (e.grade > 0 && k <= 4) {
      auto piece = std::make_shared<D::SEquip>(0);
      piece->lv = e.level;
      piece->bonusid = e.factionBuff ? faction : 0;
      const auto* row =
          TableManager::Equip::FindBySlotGradeClass(kSlots[k - 1], e.grade, classType);
      // When the table has no piece for this slot, grade and class, the piece is still added, with
      // table ID 0, and keeps its level and bonus.
      piece->tableid = row ? row->Index : 0;
      hero->equips->push_back(piece);
    }
  }
  return hero;
}

// ---- Queries
// ----------------------------------------------------------------------------------------

Shared<UnitSpawnInfo> BattleStageManager::GetCurrentUnitSpawnInfo(bool ally, int32_t index) const {
  const SpawnList& list = ally ? CurrentSpawnInfo_Ally : CurrentSpawnInfo_Enemy;
  // Null can mean no list, an index outside it or an empty slot, and callers cannot tell these
  // apart.
  if (!list || index < 0 || static_cast<size_t>(index) >= list->size()) return nullptr;
  return (*list)[static_cast<size_t>(index)];
}

namespace {
// Null entries are left out but entries with unit ID 0 are kept, so a position in the result is
// not a slot: unit 101, a null entry, a placeholder and unit 205 give {101, 0, 205}.
std::vector<int32_t> UnitIDs(const SpawnList& list) {
  std::vector<int32_t> ids;
  if (!list) return ids;
  for (const auto& entry : *list) {
    if (entry) ids.push_back(entry->unitID);
  }
  return ids;
}
}  // namespace

std::vector<int32_t> BattleStageManager::GetCurrentAllyUnitIDList() const {
  return UnitIDs(CurrentSpawnInfo_Ally);
}
std::vector<int32_t> BattleStageManager::GetCurrentEnemyUnitIDList() const {
  return UnitIDs(CurrentSpawnInfo_Enemy);
}

std::vector<int32_t> BattleStageManager::GetCurrentUnitIDListForBuffIcon(
    Helper_FactionBuff::FactionBuffType type) const {
  using Helper_FactionBuff::FactionBuffType;
  std::vector<int32_t> ids;
  const SpawnList& list =
      type == FactionBuffType::Enemy ? CurrentSpawnInfo_Enemy : CurrentSpawnInfo_Ally;
  if (!list) return ids;
  // Marks where the first ally team ends. A ten-slot ally list splits into slots 0 to 4 for Ally
  // and 5 to 9 for Ally2, but in PVE_RANKING all ten belong to Ally and Ally2 comes out empty.
  // Neither test applies to Enemy, which takes its whole list.
  const size_t team = CurrentGameMode == GameModeType::PVE_RANKING ? 10 : 5;
  // The loop runs over slots, and empty ones are skipped inside it. Removing them beforehand would
  // shift units across the team border.
  for (size_t i = 0; i < list->size(); ++i) {
    const auto& entry = (*list)[i];
    if (!HasUnit(entry)) continue;
    if (type == FactionBuffType::Ally && i >= team) continue;
    if (type == FactionBuffType::Ally2 && i < team) continue;
    ids.push_back(entry->unitID);
  }
  return ids;
}

void BattleStageManager::SetCurrentFactionBuffIDLists() {
  using Helper_FactionBuff::FactionBuffType;
  if (CurrentGameMode == GameModeType::DEMO || CurrentGameMode == GameModeType::DPS ||
      CurrentGameMode == GameModeType::IDLE) {
    // These modes get null pointers, not empty lists, so readers must test for null.
    CurrentFactionBuffIDList_Ally = CurrentFactionBuffIDList_Ally2 =
        CurrentFactionBuffIDList_Enemy = nullptr;
    return;
  }
  auto listOf = [this](FactionBuffType type) {
    return std::make_shared<std::vector<int32_t>>(
        FactionBuffs::CountActive(GetCurrentUnitIDListForBuffIcon(type)).buffIDs);
  };
  // The lists are worked out from the spawn lists and the game mode as they stand now. Call this
  // again after either changes, since nothing here follows them.
  CurrentFactionBuffIDList_Ally = listOf(FactionBuffType::Ally);
  CurrentFactionBuffIDList_Ally2 = listOf(FactionBuffType::Ally2);
  CurrentFactionBuffIDList_Enemy = listOf(FactionBuffType::Enemy);
}

// Builds a preview and touches neither the stored enemies nor the current stage. The result is
// never null: an unknown stage gives a list with no entries, a known one always five, with null
// for an empty column.
SpawnList BattleStageManager::FindUnitStageByTableID(int32_t stageID) {
  SpawnList list = NewList(0);
  const TableData::TableData_Stagebattle* row = TableManager::GetStageBattle(stageID);
  if (!row) {
    DataFault("stage preview of unknown stage " + std::to_string(stageID));
    return list;
  }
  for (int32_t slot = 1; slot <= 5; ++slot) {
    const auto enemy = TableData::GetStageBattleEnemy(*row, slot);
    if (!enemy || enemy->ID == 0) {
      list->push_back(nullptr);
      continue;
    }
    // Bonuses and size come from the enemy's own fields here, whereas ApplyStageRowToEnemies takes
    // the row's monster or boss values.
    list->push_back(std::make_shared<UnitSpawnInfo>(
        enemy->ID, enemy->LV, enemy->Grade, enemy->Tier, -1, enemy->INITBuff, 100.0f,
        static_cast<float>(enemy->MP), row->EnemyAddMP_CF, static_cast<float>(enemy->AddHP),
        static_cast<float>(enemy->AddDMG), enemy->SizeUp, enemy->IsBoss, nullptr,
        PiecesOf(std::vector<int32_t>(enemy->Equip.begin(), enemy->Equip.end()))));
  }
  return list;
}

// ---- Stat bonuses
// ---------------------------------------------------------------------------------

Shared<D::SStatBonus> BattleStageManager::GetCurrentStatBonusWithGameMode(bool ally,
                                                                          GameModeType mode) const {
  if (ally) return CurrentStatBonus_My;
  // Outside player versus player the enemy has no bonus, even if CurrentStatBonus_VS still holds
  // one from before.
  return IsPlayerVersusPlayer(mode) ? CurrentStatBonus_VS : nullptr;
}

Shared<D::SStatBonus> BattleStageManager::GetCurrentStatBonusForTroop(bool ally) const {
  // The hook may be unset, so it is tested before the call; unset counts as not being in troop
  // mode.
  const bool troopMode = BattleSetupServices::IsTroopMode && BattleSetupServices::IsTroopMode();
  return troopMode ? GetCurrentStatBonus(ally) : GetCurrentStatBonusForBattle(ally);
}

Shared<D::SStatBonus> BattleStageManager::GetCurrentStatBonus(bool ally) const {
  if (!ally) return nullptr;
  // Each call makes a new object from the account's bonus, so two calls do not return the same
  // pointer.
  return std::make_shared<D::SStatBonus>(AccountManager::Instance()->StatBonus());
}

// ---- Shown levels and power
// -------------------------------------------------------------------------

int32_t BattleStageManager::GetFakeStageDataLevel(const TableData::TableData_Stagebattle* row,
                                                  int32_t unitID, int32_t level, int32_t grade) {
  if (!row || row->EnemyN_ID.empty()) return 1;
  for (size_t i = 0; i < row->EnemyN_ID.size(); ++i) {
    // Unit, level and grade must all match, which tells apart the same unit placed twice at
    // different levels. Each size test stands before its read, so a column that is too short means
    // no match. The first match wins.
    const bool same = row->EnemyN_ID[i] == unitID && i < row->EnemyN_LV.size() &&
                      row->EnemyN_LV[i] == level && i < row->EnemyN_Grade.size() &&
                      row->EnemyN_Grade[i] == grade;
    // A match without a shown level gives 0, whereas no match at all gives 1.
    if (same) return i < row->ViewEnemyN_LV.size() ? row->ViewEnemyN_LV[i] : 0;
  }
  return 1;
}

int32_t BattleStageManager::GetFakeMazeDataLevel(int32_t index) const {
  if (!CurrentMazeBattleData || index < 0 ||
      static_cast<size_t>(index) >= CurrentMazeBattleData->ViewEnemyN_LV.size()) {
    return 1;
  }
  return CurrentMazeBattleData->ViewEnemyN_LV[static_cast<size_t>(index)];
}

// Treats the shown power as five equal shares and lowers one share per monster to the monster
// rate. With a power of 1000, a rate of 0.6 and 2 monsters, a share is 200 and the result is about
// 1000 - 0.4 * 200 * 2 = 840.
int64_t BattleStageManager::CorrectedCP(int64_t viewCp, int32_t monsters) {
  const float rate = Battle::Constants::MonsterCharRate;
  // The division is done in integers and drops the remainder, so 1003 gives a share of 200. The
  // later steps use float, which cannot hold every whole number above 16777216, so large powers
  // may come back slightly rounded.
  const float fifth = static_cast<float>(viewCp / 5);
  const float value =
      static_cast<float>(viewCp) - (1.0f - rate) * fifth * static_cast<float>(monsters);
  // Written as a negation so that a value that is not a number also ends as 0 and never reaches
  // the integer cast.
  if (!(value > 0.0f)) return 0;
  return static_cast<int64_t>(value);
}

namespace {
int32_t MonsterCount(const std::vector<int32_t>& unitIDs) {
  int32_t n = 0;
  for (int32_t id : unitIDs) {
    const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(id);
    // An ID without a unit row and a type text that cannot be parsed both count as no monster. A
    // unit listed twice counts twice.
    if (unit && Utils::ParseEnum(unit->UnitType, UnitType::NONE) == UnitType::MONSTER) ++n;
  }
  return n;
}
}  // namespace

int64_t BattleStageManager::GetFakeStageDataCP(const TableData::TableData_Stagebattle* row) {
  if (!row) return 0;
  if (!row->CorrectionApply) return row->View_Cp;
  // The monsters are counted from the row's own enemy column, while the maze version counts the
  // unit IDs its caller passes.
  return CorrectedCP(row->View_Cp, MonsterCount(row->EnemyN_ID));
}

int64_t BattleStageManager::GetFakeMazeDataCP(const std::vector<int32_t>& unitIDs) const {
  const TableData::TableData_Mazebattle* row = CurrentMazeBattleData;
  if (!row) return 0;
  if (!row->CorrectionApply) return row->View_Cp;
  return CorrectedCP(row->View_Cp, MonsterCount(unitIDs));
}

void BattleStageManager::SetTotalPower(int64_t ally, int64_t enemy) {
  // Numbers and texts are set together so that the shown text always belongs to the stored number.
  // Change them only through this method.
  m_lCurrentTotalPowerAlly = ally;
  m_lCurrentTotalPowerEnemy = enemy;
  m_sCurrentTotalPowerAlly = Helper_Currency::ChangeMeasureToNumber(ally);
  m_sCurrentTotalPowerEnemy = Helper_Currency::ChangeMeasureToNumber(enemy);
}
