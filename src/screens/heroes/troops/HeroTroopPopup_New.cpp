#include "screens/heroes/troops/HeroTroopPopup_New.h"

#include <algorithm>

#include "battle/Helper_Hero.h"
#include "battle/setup/BattleStageManager.h"
#include "content/arena/ArenaManager.h"
#include "content/dungeon/DungeonManager.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "content/heroes/HeroManager.h"
#include "content/mercenary/MercenaryManager.h"
#include "content/tower/StagetowerManager.h"
#include "net/protocol/TroopRecords.h"
#include "screens/heroes/troops/HeroInventoryPage_Composition_New.h"
#include "screens/heroes/troops/TroopCharacterViewGroup_New.h"
#include "screens/heroes/troops/TroopFactionBuffSet.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Currency.h"

namespace D = ZKShare::Define;
using GameModeType = Battle::GameModeType;

void HeroTroopPopup_New::InstallServices() {
  BattleSetupServices::IsTroopMode = [] { return IsTroopMode; };
  // The carried heroes' rows shade a fallen hero by its HP.
  HeroSlotMaze::FindConditionHpPercent = [](GameModeType mode,
                                            int32_t heroID) -> std::optional<float> {
    const ConditionHeroData* state =
        mode == GameModeType::DUNGEON ? DungeonManager::Instance()->FindConditionHero(heroID)
        : mode == GameModeType::MAZE  ? MazeManager::Instance()->FindMazeHeroData(heroID)
                                      : nullptr;
    if (!state) return std::nullopt;
    return state->GetHpPercent100();
  };
}

TroopCharacterViewGroup_New* HeroTroopPopup_New::m_CurrentAllyGroup() const {
  return m_AllyGroup.get();
}
TroopCharacterViewGroup_New* HeroTroopPopup_New::m_CurrentEnemyGroup() const {
  return m_EnemyGroup.get();
}

// ---- Opening (the per-mode part extends these) ------------------------------------------------

void HeroTroopPopup_New::OnEnter() {
  IsOpened = true;
  IsTroopMode = false;
  HeroManagePopup::OnChangeAllHeroEvent.remove(this, &HeroTroopPopup_New::HandlerRefresh);
  HeroManagePopup::OnChangeAllHeroEvent.add(this, &HeroTroopPopup_New::HandlerRefresh);
  if (HeroInventoryPage_Composition_New* page = m_HeroInventoryPage.get()) {
    page->OnClickUnit.remove(this, &HeroTroopPopup_New::HandleOnClick);
    page->OnClickUnit.add(this, &HeroTroopPopup_New::HandleOnClick);
  }
}

void HeroTroopPopup_New::OnLeave() {
  IsOpened = false;
  HeroManagePopup::OnChangeAllHeroEvent.remove(this, &HeroTroopPopup_New::HandlerRefresh);
  if (HeroInventoryPage_Composition_New* page = m_HeroInventoryPage.get())
    page->OnClickUnit.remove(this, &HeroTroopPopup_New::HandleOnClick);
}

void HeroTroopPopup_New::InitializePopup(GameModeType mode, bool defence) {
  CurGameMode = mode;
  IsDefenseMode = defence;
  CheckStartInitialize();
  CheckUseMercenary();
  if (HeroInventoryPage_Composition_New* page = m_HeroInventoryPage.get()) page->Init(mode);
  LoadHero(mode);
}

void HeroTroopPopup_New::InitializePopupForTroopMode(Shared<D::STroop> preset, GameModeType mode) {
  InitializePopup(mode, true);
  IsTroopMode = true;
  m_CurTroopInfo = std::move(preset);
}

void HeroTroopPopup_New::CheckStartInitialize() {
  if (!m_bInitialized) {
    InitializeSlotList();
    if (TroopCharacterViewGroup_New* ally = m_CurrentAllyGroup()) ally->InitializeGroup();
    if (TroopCharacterViewGroup_New* enemy = m_CurrentEnemyGroup()) enemy->InitializeGroup();
    m_bInitialized = true;
    return;
  }
  ResetSelectAll();
}

void HeroTroopPopup_New::LoadHero(GameModeType) {}
void HeroTroopPopup_New::LoadImportHeroList() {}
int64_t HeroTroopPopup_New::SetPrivewEnemyAndReturnTotalPower(const std::vector<int32_t>&) {
  return 0;
}

void HeroTroopPopup_New::CheckUseMercenary() {
  m_bCheckUseMercenaries = false;
  m_bCannotUseMercenaries = false;
  const D::SModeCount* uses = nullptr;
  if (const MercenaryManager* mercenaries = MercenaryManager::ExistingInstance())
    uses = &mercenaries->UseMercenary;
  std::optional<int32_t> left;
  switch (CurGameMode) {
    case GameModeType::TOWER:
    case GameModeType::TOWER_FACTION: {
      m_bCheckUseMercenaries = true;
      if (!uses) break;
      const StagetowerManager* tower = StagetowerManager::ExistingInstance();
      switch (tower ? tower->m_factionType : 0) {
        case 0:
          left = uses->tower;
          break;
        case 1:
          left = uses->towerfire;
          break;
        case 2:
          left = uses->towerwind;
          break;
        case 3:
          left = uses->towernatural;
          break;
        case 4:
          left = uses->towerwater;
          break;
        default:
          break;
      }
      break;
    }
    case GameModeType::CAMPAIN:
      m_bCheckUseMercenaries = true;
      if (uses) left = uses->campaign;
      break;
    case GameModeType::GUILD_HUNT:
      m_bCheckUseMercenaries = true;
      if (uses) left = uses->guildboss;
      break;
    default:
      break;
  }
  if (left && *left < 1) m_bCannotUseMercenaries = true;
}

// ---- The line-up ------------------------------------------------------------------------------

void HeroTroopPopup_New::InitializeSlotList() {
  for (int32_t i = 0; i < MaxHeroCount(); ++i) {
    CurTableIDList().push_back(NO_UNIT_ID);
    CurHeroIDList().push_back(0);
    CurPlayerIDList().push_back(0);
  }
}

void HeroTroopPopup_New::SetIndex(int32_t slot, int32_t tableID, int32_t heroID, int64_t playerID) {
  if (slot < 0 || slot >= SlotCount()) return;
  const auto at = static_cast<size_t>(slot);
  CurTableIDList()[at] = tableID;
  CurHeroIDList()[at] = heroID;
  CurPlayerIDList()[at] = tableID == NO_UNIT_ID ? 0 : playerID;
}

bool HeroTroopPopup_New::CheckUnitFully() {
  const auto placed = std::count_if(CurTableIDList().begin(), CurTableIDList().end(),
                                    [](int32_t id) { return id > 0; });
  return placed >= MaxHeroCount();
}

int32_t HeroTroopPopup_New::GetEmptyIndex() {
  if (CheckUnitFully()) return NO_EMPTY_INDEX;
  const auto& tables = CurTableIDList();
  const auto it = std::find(tables.begin(), tables.end(), NO_UNIT_ID);
  return it == tables.end() ? NO_EMPTY_INDEX : static_cast<int32_t>(it - tables.begin());
}

bool HeroTroopPopup_New::IsNoHero() {
  return std::none_of(CurHeroIDList().begin(), CurHeroIDList().end(),
                      [](int32_t id) { return id > 0; });
}

bool HeroTroopPopup_New::IsEmptyUnitList(const std::vector<int32_t>& list) {
  return std::all_of(list.begin(), list.end(), [](int32_t id) { return id == 0; });
}

void HeroTroopPopup_New::TradeUnitIndex(int32_t a, int32_t b) {
  if (a < 0 || b < 0 || a >= SlotCount() || b >= SlotCount()) return;
  std::swap(CurTableIDList()[static_cast<size_t>(a)], CurTableIDList()[static_cast<size_t>(b)]);
  std::swap(CurHeroIDList()[static_cast<size_t>(a)], CurHeroIDList()[static_cast<size_t>(b)]);
  std::swap(CurPlayerIDList()[static_cast<size_t>(a)], CurPlayerIDList()[static_cast<size_t>(b)]);
}

void HeroTroopPopup_New::SetUnitEmptyWithTableID(int32_t tableID) {
  const auto& tables = CurTableIDList();
  const auto it = std::find(tables.begin(), tables.end(), tableID);
  if (it == tables.end()) return;
  SetUnitEmptyWithIndex(static_cast<int32_t>(it - tables.begin()));
  RenewInventory();
}

void HeroTroopPopup_New::SetUnitEmptyWithIndex(int32_t slot) {
  if (TroopCharacterViewGroup_New* ally = m_CurrentAllyGroup())
    ally->SetPreivewCharacterEmpty(slot);
  SetIndex(slot, NO_UNIT_ID, 0, 0);
  RefreshAllyPowerAndBuff();
}

void HeroTroopPopup_New::ResetSelectAll() {
  TroopCharacterViewGroup_New* ally = m_CurrentAllyGroup();
  if (ally) ally->TouchEndWithDrag(false);
  for (int32_t slot = 0; slot < SlotCount(); ++slot) SetIndex(slot, NO_UNIT_ID, 0, 0);
  if (ally) ally->SetPreviewCharacterEmptyAll();
  if (HeroInventoryPage_Composition_New* page = m_HeroInventoryPage.get()) page->ResetSelectAll();
  RefreshAllyPowerAndBuff();
  if (engine::SceneObject* glow = m_SaveBtnEffect.get()) glow->set_active(false);
  RenewInventory();
}

void HeroTroopPopup_New::RenewPreviewUnitLevel() {
  for (int32_t slot = 0; slot < SlotCount(); ++slot) {
    const auto at = static_cast<size_t>(slot);
    SetPreviewAllyCharacter(slot, CurHeroIDList()[at], CurPlayerIDList()[at], m_bInitialized);
  }
}

void HeroTroopPopup_New::RenewInventory() {
  if (HeroInventoryPage_Composition_New* page = m_HeroInventoryPage.get())
    page->RenewInventory(true);
}

void HeroTroopPopup_New::HandlerRefresh() {
  if (HeroInventoryPage_Composition_New* page = m_HeroInventoryPage.get()) page->RefreshInventory();
}

void HeroTroopPopup_New::SetAllTroopSettings() {
  for (auto& [key, setting] : m_dicTroopSettings) {
    if (setting) SetTroopSetting(*setting);
  }
}

std::string HeroTroopPopup_New::ReturnAllayHeroIDListToString() {
  return ServerProtocol::TroopHeroIds(CurHeroIDList());
}

std::vector<Battle::HeroSelectValue> HeroTroopPopup_New::ConvertCurrentHeroToHeroSelectArray() {
  std::vector<Battle::HeroSelectValue> out;
  for (int32_t slot = 0; slot < SlotCount(); ++slot) {
    const auto at = static_cast<size_t>(slot);
    out.emplace_back(CurHeroIDList()[at], CurPlayerIDList()[at]);
  }
  return out;
}

std::vector<Battle::HeroSelectValue> HeroTroopPopup_New::ConvertCurrentHeroToHeroSelectArray(
    const std::vector<int32_t>& heroIDs) {
  std::vector<Battle::HeroSelectValue> out;
  for (const int32_t id : heroIDs) out.emplace_back(id, 0);
  return out;
}

// ---- Settings ---------------------------------------------------------------------------------

std::shared_ptr<TroopSetting> HeroTroopPopup_New::GetTroopSetting(int32_t heroID,
                                                                  int64_t playerID) {
  const auto key = std::make_pair(heroID, playerID);
  if (auto it = m_dicTroopSettings.find(key); it != m_dicTroopSettings.end()) return it->second;
  const HeroManager& heroes = *HeroManager::Instance();
  Shared<D::SHero> hero;
  switch (CurGameMode) {
    case GameModeType::DUNGEON:
      hero = heroes.GetHeroData(heroID, playerID);
      if (!hero) hero = DungeonManager::Instance()->FindSHero(heroID);
      break;
    case GameModeType::GUILD_WAR:
      hero = BattleStageManager::Instance()->FindGuildWarHero(heroID, playerID, true);
      break;
    case GameModeType::MAZE:
      hero = heroes.GetHeroData(heroID, playerID);
      if (!hero) hero = MazeManager::Instance()->FindSHero(heroID);
      break;
    default:
      hero = heroes.GetHeroData(heroID, playerID);
      break;
  }
  if (!hero || hero->tableid == 0) return nullptr;
  std::shared_ptr<TroopSetting> setting = AddNewTroopSetting(hero, playerID);
  SetTroopSetting(*setting);
  m_dicTroopSettings[key] = setting;
  return setting;
}

std::shared_ptr<TroopSetting> HeroTroopPopup_New::AddNewTroopSetting(Shared<D::SHero> hero,
                                                                     int64_t playerID) {
  auto setting = std::make_shared<TroopSetting>(hero, playerID);
  if (m_bCheckUseMercenaries && hero) {
    const MercenaryManager* mercenaries = MercenaryManager::ExistingInstance();
    setting->isMecenary = mercenaries && mercenaries->FindRentHero(hero->heroid, playerID);
  }
  return setting;
}

void HeroTroopPopup_New::SetTroopSetting(TroopSetting& setting) {
  setting.isShade = false;
  setting.isSelected = false;
  const auto& tables = CurTableIDList();
  for (size_t slot = 0; slot < tables.size(); ++slot) {
    if (tables[slot] != setting.tableID) continue;
    // Only one hero of a unit type per line-up; the placed one is marked.
    setting.isSelected = CurHeroIDList()[slot] == setting.heroID;
    setting.isShade = true;
    return;
  }
  if (setting.playerID < 1) return;
  if (m_bCheckUseMercenaries && m_bCannotUseMercenaries && setting.isMecenary) {
    setting.isShade = true;
    return;
  }
  // At most one other player's hero per line-up.
  setting.isShade = std::any_of(CurPlayerIDList().begin(), CurPlayerIDList().end(),
                                [](int64_t id) { return id > 0; });
}

// ---- Placement --------------------------------------------------------------------------------

void HeroTroopPopup_New::SetUnit(int32_t tableID, int32_t heroID, int64_t playerID,
                                 bool reverseSelect) {
  std::shared_ptr<TroopSetting> setting = GetTroopSetting(heroID, playerID);
  if (!setting) return;
  if (setting->isShade) {
    if (!reverseSelect || !setting->isSelected) return;
    SetUnitEmptyWithTableID(tableID);
    return;
  }
  const int32_t slot = GetEmptyIndex();
  if (slot == NO_EMPTY_INDEX) return;
  SetPreviewAllyCharacter(slot, heroID, playerID, false);
  RenewInventory();
}

void HeroTroopPopup_New::SetPreviewAllyCharacter(int32_t slot, int32_t heroID, int64_t playerID,
                                                 bool initialized) {
  if (heroID <= 0 || slot < 0 || slot >= SlotCount()) return;
  Shared<D::SHero> hero;
  bool blind = false;
  switch (CurGameMode) {
    case GameModeType::DUNGEON: {
      const DungeonManager& dungeon = *DungeonManager::Instance();
      const ConditionHeroData* state = dungeon.FindConditionHero(heroID);
      if (!state || state->hpPercent == 0 || !dungeon.IsUseUnit(*state)) return;
      hero = state->hero;
      break;
    }
    case GameModeType::GUILD_WAR:
      hero = BattleStageManager::Instance()->FindGuildWarHero(heroID, playerID, true);
      break;
    case GameModeType::MAZE: {
      const ConditionHeroData* state = MazeManager::Instance()->FindMazeHeroData(heroID);
      if (!state || state->hpPercent == 0) return;
      hero = state->hero;
      break;
    }
    default:
      if (playerID > 0 && m_bCannotUseMercenaries) return;
      hero = HeroManager::Instance()->FindHerobyHeroIDandPlayerID(heroID, playerID);
      if (CurGameMode == GameModeType::ARENA_HIGH) {
        const std::vector<int32_t> hidden = ArenaManager::Instance()->GetWorldArenaBlind();
        blind = static_cast<size_t>(slot) < hidden.size() && hidden[static_cast<size_t>(slot)] == 1;
      }
      break;
  }
  if (!hero) return;
  if (TroopCharacterViewGroup_New* ally = m_CurrentAllyGroup()) {
    ally->SetPreviewCharacter(
        slot, hero->level, TableManager::Unit::Base::Find(hero->tableid),
        SUnitPreview(hero->tableid, hero->GetSkinID(), hero->grade, 1.0f, blind), false,
        initialized);
  }
  SetIndex(slot, hero->tableid, hero->heroid, playerID);
  RefreshAllyPowerAndBuff();
}

// ---- Power and faction buffs ------------------------------------------------------------------

Shared<D::SHero> HeroTroopPopup_New::FindSlotHero(int32_t heroID, int64_t playerID) const {
  switch (CurGameMode) {
    case GameModeType::DUNGEON:
      return DungeonManager::Instance()->FindSHero(heroID);
    case GameModeType::MAZE:
      return MazeManager::Instance()->FindSHero(heroID);
    default:
      return HeroManager::Instance()->FindHerobyHeroIDandPlayerID(heroID, playerID);
  }
}

void HeroTroopPopup_New::RefreshAllyPowerAndBuff() {
  const Shared<D::SStatBonus> bonus =
      BattleStageManager::Instance()->GetCurrentStatBonusForTroop(true);
  int64_t sum = 0;
  for (int32_t slot = 0; slot < SlotCount(); ++slot) {
    const auto at = static_cast<size_t>(slot);
    if (CurHeroIDList()[at] <= 0) continue;
    sum += Helper_Hero::GetTotalPowerHero(FindSlotHero(CurHeroIDList()[at], CurPlayerIDList()[at]),
                                          bonus, 0);
  }
  m_nCurTotalPowerAlly = sum;
  if (engine::ui::Text* label = m_TeamPowerAlly.get())
    label->set_text(Helper_Currency::ChangeMeasureToNumber(sum));
  SetFactionBuffImage(FactionBuffType::Ally, CurTableIDList());
}

void HeroTroopPopup_New::SetFactionBuffImage(FactionBuffType side,
                                             const std::vector<int32_t>& tableIDs) {
  if (side == FactionBuffType::Enemy) {
    if (BuffIconSpread* row = m_BuffSpreadEnemy.get()) row->Init(side, &tableIDs);
    return;
  }
  BuffIconSpread* row = m_BuffSpreadAlly.get();
  if (!row) return;
  std::optional<std::vector<int32_t>> ids = row->Init(side, &tableIDs);
  if (ids && m_lisFactionBuffID && ids->size() == m_lisFactionBuffID->size() &&
      (ids->empty() || *ids == *m_lisFactionBuffID)) {
    return;  // the same buffs: no flash
  }
  m_lisFactionBuffID = ids;
  m_lisFactionBuffIcon = row->GetBuffImageObjectList();
  PlayFactionBuffFlash();
  const size_t active = ids ? ids->size() : 0;
  for (size_t i = 0; i < m_FactionBuffSetList.size(); ++i) {
    TroopFactionBuffSet* widget = m_FactionBuffSetList[i].get();
    if (!widget) continue;
    const bool show = i < active && (*ids)[i] >= 0 && i < m_lisFactionBuffIcon.size() &&
                      m_lisFactionBuffIcon[i] != nullptr;
    widget->object().set_active(show);
    if (show) widget->Initialize((*ids)[i], m_lisFactionBuffIcon[i]);
  }
}

namespace {

// The local position of a UI object (its rectangle's when it has one).
engine::Vec3 LocalPosition(const engine::SceneObject& obj) {
  if (const auto* rt = obj.get_component<engine::ui::RectTransform>()) {
    const engine::ui::Vec2 p = rt->local_position();
    return {p.x, p.y, obj.transform().local_position().z};
  }
  return obj.transform().local_position();
}
void SetLocalPosition(engine::SceneObject& obj, engine::Vec3 p) {
  if (auto* rt = obj.get_component<engine::ui::RectTransform>()) rt->set_local_position({p.x, p.y});
  engine::Vec3 depth = obj.transform().local_position();
  depth.z = p.z;
  if (!obj.get_component<engine::ui::RectTransform>()) depth = p;
  obj.transform().set_local_position(depth);
}

}  // namespace

void HeroTroopPopup_New::PlayFactionBuffFlash() {
  engine::ui::CanvasGroup* group = m_FactionBuffEffectGroup.get();
  if (!group) return;
  engine::SceneObject& obj = group->object();
  if (m_vecOriginFactionBuffGroupPOS == engine::Vec3{})
    m_vecOriginFactionBuffGroupPOS = LocalPosition(obj);
  else
    SetLocalPosition(obj, m_vecOriginFactionBuffGroupPOS);
  group->alpha = 0.0f;
  for (engine::tween::Tween& running : m_SeqBuffFactionGroup) running.kill();
  m_SeqBuffFactionGroup.clear();
  engine::Ref<engine::ui::CanvasGroup> handle = group;
  auto getAlpha = [handle] { return handle ? handle->alpha : 0.0f; };
  auto setAlpha = [handle](float a) {
    if (engine::ui::CanvasGroup* g = handle.get()) g->alpha = a;
  };
  auto getY = [handle] { return handle ? LocalPosition(handle->object()).y : 0.0f; };
  auto setY = [handle](float y) {
    if (engine::ui::CanvasGroup* g = handle.get()) {
      engine::Vec3 p = LocalPosition(g->object());
      p.y = y;
      SetLocalPosition(g->object(), p);
    }
  };
  using engine::tween::Ease;
  m_SeqBuffFactionGroup.push_back(
      engine::tween::to(getAlpha, setAlpha, 1.0f, 0.5f).ease(Ease::Linear).target(group));
  m_SeqBuffFactionGroup.push_back(
      engine::tween::to(getY, setY, m_vecOriginFactionBuffGroupPOS.y - 3.0f, 0.5f)
          .ease(Ease::Linear)
          .target(group));
  m_SeqBuffFactionGroup.push_back(engine::tween::to(getAlpha, setAlpha, 0.0f, 0.2f)
                                      .ease(Ease::Linear)
                                      .delay(1.0f)
                                      .target(group));
}
