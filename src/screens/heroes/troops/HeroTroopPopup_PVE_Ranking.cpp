/*
 * Turns the places a challenge prescribes for each side into the rules of the troop editor: which
 * slots may take a hero, how many heroes fit and where previews appear. InitializeSlotList loads
 * the formation first, because the ally list filled through SetFormationWithIndexList is what
 * IsUseCurrentPositionIndex searches, and GetEmptyIndex later combines that answer with the slot
 * contents. The previews go to the view groups, while the line-up, power and buffs go through the
 * base editor.
 */
#include "screens/heroes/troops/HeroTroopPopup_PVE_Ranking.h"

#include <algorithm>

#include "battle/BattleConstants.h"
#include "battle/Helper_Hero.h"
#include "content/heroes/HeroManager.h"
#include "core/Utils_Date.h"
#include "screens/heroes/troops/TroopCharacterViewGroup_New.h"
#include "tables/UnitSpawnInfo.h"
#include "tables/registry/Unit.h"
#include "tables/rows/DemoPveRankingTables.h"

namespace D = ZKShare::Define;

void HeroTroopPopup_PVE_Ranking::InitializePopupForPveRanking() {
  InitializePopup(GameModeType::PVE_RANKING, false);
  if (engine::ui::Text* time = m_TimeText.get())
    time->set_text(Utils::GetStringTime_MinSec(Battle::Constants::PveRanking_LimitTime));
}

void HeroTroopPopup_PVE_Ranking::InitializeSlotList() {
  // The formation must be loaded before the loop, which asks IsUseCurrentPositionIndex about each
  // place. Entries are appended, so an index equals its place number only if the three lists start
  // empty. With ally places 1, 3 and 5, those slots get NO_UNIT_ID and the other seven
  // DISENABLE_SLOT.
  SetFormationWithChallengeData(BattleStageManager::Instance()->CurrentPveChallengeData);
  for (int32_t place = 0; place < kPlaceCount; ++place) {
    CurTableIDList().push_back(IsUseCurrentPositionIndex(place) ? NO_UNIT_ID : DISENABLE_SLOT);
    CurHeroIDList().push_back(0);
    CurPlayerIDList().push_back(0);
  }
}

void HeroTroopPopup_PVE_Ranking::SetFormationWithChallengeData(
    const TableData::TableData_Pvechallenge* row) {
  // Returning here leaves both formation lists and the hero limit as they were.
  if (!row || row->Ally_Formation.empty()) return;
  const std::vector<int32_t> ally = TableData::PveFormationPlaces(row->Ally_Formation);
  SetFormationWithIndexList(&ally, true);
  const std::vector<int32_t> enemy = TableData::PveFormationPlaces(row->Enemy_Formation);
  SetFormationWithIndexList(&enemy, false);
}

void HeroTroopPopup_PVE_Ranking::SetFormationWithIndexList(const std::vector<int32_t>* list,
                                                           bool ally) {
  if (!list) return;
  if (ally) {
    m_lisFormationIndexList_Ally = *list;
    // The limit comes from the ally formation alone, so five listed places allow five heroes, even
    // when there is no view group to update.
    m_nMaxHeroCount = static_cast<int32_t>(list->size());
    if (TroopCharacterViewGroup_New* view = m_CurrentAllyGroup()) view->SetFormation(list);
  } else {
    m_lisFormationIndexList_Enemy = *list;
    if (TroopCharacterViewGroup_New* view = m_CurrentEnemyGroup()) view->SetFormation(list);
  }
}

bool HeroTroopPopup_PVE_Ranking::IsUseCurrentPositionIndex(int32_t slot) const {
  return std::find(m_lisFormationIndexList_Ally.begin(), m_lisFormationIndexList_Ally.end(),
                   slot) != m_lisFormationIndexList_Ally.end();
}

int32_t HeroTroopPopup_PVE_Ranking::GetEmptyIndex() {
  if (CheckUnitFully()) return NO_EMPTY_INDEX;
  const std::vector<int32_t>& tables = CurTableIDList();
  for (size_t slot = 0; slot < tables.size(); ++slot) {
    // The lowest free place wins: with ally places 1, 3 and 5 and a hero on 1, the result is 3.
    if (IsUseCurrentPositionIndex(static_cast<int32_t>(slot)) && tables[slot] == NO_UNIT_ID)
      return static_cast<int32_t>(slot);
  }
  return NO_EMPTY_INDEX;
}

void HeroTroopPopup_PVE_Ranking::SetPreviewAllyCharacter(int32_t slot, int32_t heroID,
                                                         int64_t playerID, bool initialized) {
  if (heroID <= 0 || slot < 0 || slot >= static_cast<int32_t>(CurTableIDList().size())) return;
  const Shared<D::SHero> hero =
      HeroManager::Instance()->FindHerobyHeroIDandPlayerID(heroID, playerID);
  if (!hero) return;
  if (TroopCharacterViewGroup_New* ally = m_CurrentAllyGroup()) {
    ally->SetPreviewCharacter(
        slot, hero->level, TableManager::Unit::Base::Find(hero->tableid),
        SUnitPreview(hero->tableid, hero->GetSkinID(), hero->grade, 1.0f, false), false,
        initialized);
  }
  // The slot is updated even without a view group, and before the refresh, so that power and buffs
  // are requested for the new line-up.
  SetIndex(slot, hero->tableid, hero->heroid, playerID);
  RefreshAllyPowerAndBuff();
}

int64_t HeroTroopPopup_PVE_Ranking::SetPrivewEnemyAndReturnTotalPower(
    const BattleStageManager::SpawnList& enemies) {
  const size_t count = enemies ? enemies->size() : 0;
  std::vector<int32_t> unitIDs(count, 0);
  const Shared<D::SStatBonus> bonus =
      BattleStageManager::Instance()->GetCurrentStatBonusForTroop(false);
  TroopCharacterViewGroup_New* view = m_CurrentEnemyGroup();
  size_t shown = 0;
  int64_t sum = 0;
  for (size_t i = 0; i < count; ++i) {
    const Shared<UnitSpawnInfo>& info = (*enemies)[i];
    // A skipped entry does not advance `shown` but keeps its zero in unitIDs: enemies A, null, B
    // give A, 0, B there, while `shown` ends at 2.
    if (!info || info->unitID == 0) continue;
    // The view group's slots are the place numbers: the k-th shown enemy stands on the k-th
    // place of the enemy formation.
    if (view && shown < m_lisFormationIndexList_Enemy.size()) {
      view->SetPreviewCharacter(
          m_lisFormationIndexList_Enemy[shown], info->unitLV,
          TableManager::Unit::Base::Find(info->unitID),
          SUnitPreview(info->unitID, info->skinID, info->unitGrade, info->size, false), true, true);
    }
    ++shown;
    // The power helper takes a hero record, so a temporary one is built from the spawn data.
    // Enemies without a place to stand on still count towards the sum.
    auto record = std::make_shared<D::SHero>();
    record->tableid = info->unitID;
    record->grade = info->unitGrade;
    record->level = info->unitLV;
    if (info->equipList) record->equips = info->equipList;
    sum += Helper_Hero::GetTotalPowerHero(record, bonus, 0);
    unitIDs[i] = info->unitID;
  }
  SetFactionBuffImage(FactionBuffType::Enemy, unitIDs);
  return sum;
}
