/*
 * Fills the hero list from which a troop is put together and keeps its rows in step with the troop
 * editor. A change of mode or faction filter rebuilds m_lisHero, sorts it and hands the scroll
 * list its size; the scroll list then asks for rows by index. Each filled row leads to
 * RenewInventory, which takes the marks and the tap from the editor's settings and sends taps back
 * to the editor. The guild war page has its own hero source and row filling but relies on the same
 * index-to-hero pairing.
 */
#include "screens/heroes/troops/HeroInventoryPage_Composition_New.h"

#include <algorithm>

#include "battle/setup/BattleStageManager.h"
#include "content/dungeon/DungeonManager.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "content/heroes/HeroManager.h"
#include "content/mercenary/MercenaryManager.h"
#include "content/tower/StagetowerManager.h"
#include "model/HeroSorters.h"
#include "screens/heroes/troops/HeroTroopPopup_New.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "tables/registry/Unit.h"

namespace D = ZKShare::Define;
using GameModeType = Battle::GameModeType;

namespace {

// Whether the hero's unit row is of the filter's faction (None: every hero).
bool MatchesFilter(const Shared<D::SHero>& hero, PropertyType filter) {
  // A null entry fails even with no filter set, so lists built through this check hold no null
  // heroes.
  if (!hero) return false;
  if (filter == PropertyType::None) return true;
  const auto* row = TableManager::Unit::Base::Find(hero->tableid);
  // A hero whose unit row can't be found shows up only without a filter, because None returns
  // before the lookup.
  return row && row->FactionID == static_cast<int32_t>(filter);
}

}  // namespace

// A mode not named here lists no mercenaries, so a new mode has to be added to opt in.
bool HeroInventoryPage_Composition_New::ListsMercenaries(GameModeType mode) {
  switch (mode) {
    case GameModeType::CAMPAIN:
    case GameModeType::TOWER:
    case GameModeType::TOWER_FACTION:
    case GameModeType::GUILD_HUNT:
      return true;
    default:
      return false;
  }
}

void HeroInventoryPage_Composition_New::Init(GameModeType mode) {
  // The mode and the mercenary flag must be set before InitInventory, since SetHeroList reads both
  // to choose its sources.
  m_eCurGameMode = mode;
  SetLoadMercenary();
  InitInventory();
  InitPropertyGroup();
}

void HeroInventoryPage_Composition_New::SetInventoryPropertyType(PropertyType type) {
  m_eCurPropertyType = type;
  InitInventory();
}

void HeroInventoryPage_Composition_New::OnEnter() {
  if (HeroPropertySlotWindow* row = m_cPropertyGroup.get()) row->Refresh();
}

void HeroInventoryPage_Composition_New::OnLeave() {
  if (HeroPropertySlotWindow* row = m_cPropertyGroup.get()) row->Release();
}

void HeroInventoryPage_Composition_New::InitPropertyGroup() {
  const StagetowerManager* tower = StagetowerManager::ExistingInstance();
  HeroPropertySlotWindow* row = m_cPropertyGroup.get();
  // A faction of 0, or no tower manager yet, falls through to the ordinary row with its free
  // choice of faction.
  if (m_eCurGameMode == GameModeType::TOWER_FACTION && tower && tower->m_factionType != 0 && row) {
    row->InitalizeFixedProperty(tower->m_factionType);
    return;
  }
  HeroInventoryPage::InitPropertyGroup();
}

void HeroInventoryPage_Composition_New::ChooseTemplate(const std::string& name) {
  if (ScrollContent_HeroSlotInventory* list = m_cScrollContentHeroSlotInventory.get())
    list->ChangeItemTemplate(name);
}

void HeroInventoryPage_Composition_New::SetHeroList() {
  // The template decides the row class, and HandleHeroSlotUpdate later picks its way of filling by
  // that class, so it is chosen before any row is requested.
  ChooseTemplate(IsConditionHero() ? m_baseHeroSlotMazeTemplate : m_baseHeroSlotInventoryTemplate);
  m_lisHero = MakeSharedList<Shared<D::SHero>>();
  if (m_bLoadMercenary) {
    if (const MercenaryManager* mercenaries = MercenaryManager::ExistingInstance()) {
      for (const auto& rent : *mercenaries->GetRentList()) {
        if (MatchesFilter(rent, m_eCurPropertyType)) m_lisHero->push_back(rent);
      }
    }
  }
  if (m_eCurGameMode == GameModeType::DUNGEON) {
    const DungeonManager& dungeon = *DungeonManager::Instance();
    for (const ConditionHeroData& entry : dungeon.m_dungeonHeroList) {
      // Fallen heroes are left out: an entry at 0 hpPercent is skipped, while any amount above 0
      // keeps it.
      if (entry.hpPercent > 0 && MatchesFilter(entry.hero, m_eCurPropertyType) &&
          dungeon.IsUseUnit(entry))
        m_lisHero->push_back(entry.hero);
    }
  } else if (m_eCurGameMode == GameModeType::MAZE) {
    for (const ConditionHeroData& entry : MazeManager::Instance()->m_mazeHeroDataList) {
      if (entry.hpPercent > 0 && MatchesFilter(entry.hero, m_eCurPropertyType))
        m_lisHero->push_back(entry.hero);
    }
  } else {
    const HeroManager::HeroList own =
        HeroManager::Instance()->FindHeroListbyProperty(m_eCurPropertyType);
    // The heroes are copied into the page's own list, so the sort that follows does not reorder
    // the list the manager returned.
    m_lisHero->insert(m_lisHero->end(), own->begin(), own->end());
  }
  if (engine::SceneObject* empty = m_emptyText.get()) empty->set_active(m_lisHero->empty());
}

void HeroInventoryPage_Composition_New::InitInventory() {
  SetHeroList();
  // Sorting has to come before the list update, because rows find their hero by index in
  // m_lisHero.
  HeroManager::Instance()->SortHeroList(m_lisHero);
  ScrollContent_HeroSlotInventory* list = m_cScrollContentHeroSlotInventory.get();
  if (!list) return;
  // Installed once: the handler reads m_lisHero at the time of each call, so it also serves lists
  // built later.
  if (!list->eventItemUpdate) {
    list->eventItemUpdate = [this](int32_t index, HeroSlotInventory* row) {
      HandleHeroSlotUpdate(index, row);
    };
  }
  list->TryListUpdate(static_cast<int32_t>(m_lisHero->size()));
  // The editor's settings are recomputed once per rebuild; the single row updates pass false and
  // reuse them.
  RenewInventory(true);
}

void HeroInventoryPage_Composition_New::HandleHeroSlotUpdate(int32_t index,
                                                             HeroSlotInventory* row) {
  // Drops an index beyond the current list: with 5 heroes, 4 is the last one served.
  if (!row || index < 0 || static_cast<size_t>(index) >= m_lisHero->size()) return;
  const Shared<D::SHero> hero = (*m_lisHero)[static_cast<size_t>(index)];
  row->SetMercenaryInfo(hero);
  if (auto* maze = dynamic_cast<HeroSlotMaze*>(row)) {
    SetConditionHero(index, *maze);
  } else {
    row->Init(hero, [this](Shared<D::SHero> h) { CallbackEntityEvent(std::move(h)); });
  }
  // Goes over all existing rows, not just this one.
  RenewInventory(false);
}

// Expects an index already checked by the caller. The gauges come from the stored state of the
// hero, looked up by id in the dungeon or, for any other mode, in the labyrinth.
void HeroInventoryPage_Composition_New::SetConditionHero(int32_t index, HeroSlotMaze& row) {
  const Shared<D::SHero> hero = (*m_lisHero)[static_cast<size_t>(index)];
  row.Init(hero, m_eCurGameMode, [this](Shared<D::SHero> h) { CallbackEntityEvent(std::move(h)); });
  const int32_t heroID = hero ? hero->heroid : 0;
  const bool dungeon = m_eCurGameMode == GameModeType::DUNGEON;
  const ConditionHeroData* state = dungeon ? DungeonManager::Instance()->FindConditionHero(heroID)
                                           : MazeManager::Instance()->FindMazeHeroData(heroID);
  // The long press opens the hero popup: a companion as the content's, an own hero as the
  // dungeon's own hero (it may leave) or, in the labyrinth, as an owned hero.
  const bool mate = state && state->isMate;
  const int64_t id = heroID;
  // Captures plain values instead of the state pointer, so a long press does not depend on that
  // entry still existing.
  row.SetLongPressEvent([dungeon, mate, id] {
    if (mate)
      HeroManagePopup::Open(dungeon ? "InitalizeDungeon" : "InitalizeMaze", {id, true});
    else if (dungeon)
      HeroManagePopup::Open("InitalizeHero_Dungeon", {id, int64_t{0}, true, false});
    else
      HeroManagePopup::Open("InitalizeHero", {id, int64_t{0}, false, false});
  });
  // Without a stored state the row still has its tap and long press, but its gauges and mate icon
  // are not set here.
  if (!state) return;
  row.SetHpPercent(state->GetHpPercent1());
  row.SetMpPercent(state->GetMpPercent1());
  row.SetMateIcon(state->isMate);
}

std::vector<HeroSlotInventory*> HeroInventoryPage_Composition_New::GetInventorySlotList() const {
  std::vector<HeroSlotInventory*> rows;
  const ScrollContent_HeroSlotInventory* list = m_cScrollContentHeroSlotInventory.get();
  if (!list) return rows;
  for (int32_t i = 0; i < list->itemCount(); ++i) {
    // Items without a row instance are skipped, so a position in the result is not an index into
    // m_lisHero.
    if (HeroSlotInventory* row = list->GetInstance(i)) rows.push_back(row);
  }
  return rows;
}

void HeroInventoryPage_Composition_New::RenewInventory(bool recompute) {
  const std::vector<HeroSlotInventory*> rows = GetInventorySlotList();
  if (rows.empty()) return;
  HeroTroopPopup_New* editor = m_TroopPopup.get();
  if (!editor) return;
  if (recompute) editor->SetAllTroopSettings();
  for (HeroSlotInventory* row : rows) {
    // The player id is part of the key along with the hero id, as the list can mix own and rented
    // heroes.
    const std::shared_ptr<TroopSetting> setting =
        editor->GetTroopSetting(row->GetUnitHeroID(), row->PlayerID);
    if (!setting) continue;  // the row keeps its marks and its tap
    engine::Ref<HeroTroopPopup_New> handle = editor;
    row->OnClickUnit_New = [handle](int32_t tableID, int32_t heroID, int64_t playerID) {
      // The handle is resolved at the tap, so a row that outlives the editor does nothing.
      if (HeroTroopPopup_New* e = handle.get()) e->SetUnit(tableID, heroID, playerID, true);
    };
    SetInventorySlotWithTroopSetting(*row, *setting);
  }
}

void HeroInventoryPage_Composition_New::SetInventorySlotWithTroopSetting(
    HeroSlotInventory& row, const TroopSetting& setting) {
  row.SetSelected(setting.isSelected);
  row.SetShade(setting.isShade);
  row.SetFriend();
}

void HeroInventoryPage_Composition_New::ResetSelectAll() {
  // Clears only the marks on existing rows; the editor's settings stay, and the next
  // RenewInventory applies them again.
  for (HeroSlotInventory* row : GetInventorySlotList()) row->SetSelected(false);
}

bool HeroInventoryPage_Composition_New::IsUseMercenaryHero() const {
  // Looks at the filtered list, so a mercenary hidden by the faction filter does not count.
  for (const auto& hero : *m_lisHero) {
    if (std::dynamic_pointer_cast<D::SMercenaryRent>(hero)) return true;
  }
  return false;
}

// ---- Guild war ----------------------------------------------------------------------------------

void HeroInventoryPage_Composition_GuildWar::SetHeroList() {
  ChooseTemplate(m_baseHeroSlotInventoryTemplate);
  m_lisHero = MakeSharedList<Shared<D::SHero>>();
  BattleStageManager& setup = *BattleStageManager::Instance();
  // With no set-up list, or an empty one, the page's list stays empty and the empty text appears.
  if (setup.CurrentSGuildWarHero_Ally && !setup.CurrentSGuildWarHero_Ally->empty()) {
    // The set-up's list itself is sorted: the automatic filling takes the pool in this order.
    std::ranges::stable_sort(*setup.CurrentSGuildWarHero_Ally, [](const auto& a, const auto& b) {
      // A negative result puts a first; heroes that compare equal keep their previous order.
      return HeroInventory_Sort::Compare(a, b) < 0;
    });
    for (const auto& hero :
         *setup.FindGuildWarHeroListWithProperty(static_cast<int32_t>(m_eCurPropertyType)))
      m_lisHero->push_back(hero);
  }
  if (engine::SceneObject* empty = m_emptyText.get()) empty->set_active(m_lisHero->empty());
}

void HeroInventoryPage_Composition_GuildWar::HandleHeroSlotUpdate(int32_t index,
                                                                  HeroSlotInventory* row) {
  if (!row || index < 0 || static_cast<size_t>(index) >= m_lisHero->size()) return;
  const Shared<D::SHero> hero = (*m_lisHero)[static_cast<size_t>(index)];
  if (auto* guildRow = dynamic_cast<HeroSlotInventory_GuildWar*>(row))
    guildRow->SetGuildWarInfo(hero);
  row->Init(hero, [this](Shared<D::SHero> h) { CallbackEntityEvent(std::move(h)); });
  RenewInventory(false);
}

void HeroInventoryPage_Composition_GuildWar::SetInventorySlotWithTroopSetting(
    HeroSlotInventory& row, const TroopSetting& setting) {
  // The common marks apply to every row; the support icon, its count and the nickname need the
  // guild war row class.
  HeroInventoryPage_Composition_New::SetInventorySlotWithTroopSetting(row, setting);
  if (auto* guildRow = dynamic_cast<HeroSlotInventory_GuildWar*>(&row)) {
    guildRow->SetActiveSupportIcon(setting.gw_isSupport);
    guildRow->SetSupportIconCount(setting.gw_supportCount);
    guildRow->SetNickname(setting.nickname);
  }
}
