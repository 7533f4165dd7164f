/*
 * Drives the line-up editor that opens before a battle, for a defence deck or for a saved preset.
 * InitializePopup stores the mode, empties the slots, shows the enemy side and lets LoadHero fill
 * the starting line-up. The line-up is three parallel lists (unit, hero, owner) reached through
 * virtual accessors, so a variant can swap in other lists without changing the operations here. A
 * placement goes through SetPreviewAllyCharacter, which draws the hero, writes the slot and then
 * refreshes the power total and faction buffs. Leaving goes through StartBattle, which stores the
 * line-up and opens the battle window, or through OnClickSave, which stores it locally or sends it
 * to the server.
 */
#include "screens/heroes/troops/HeroTroopPopup_New.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "battle/BattleConstants.h"
#include "battle/Helper_Hero.h"
#include "battle/InGameController.h"
#include "battle/setup/BattleStageManager.h"
#include "content/arena/ArenaManager.h"
#include "content/campaign/StageManager.h"
#include "content/dungeon/DungeonManager.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "content/heroes/HeroManager.h"
#include "content/heroes/TroopManager.h"
#include "content/mercenary/MercenaryManager.h"
#include "content/quest/tutorial/TutorialManager.h"
#include "content/tower/StagetowerManager.h"
#include "engine/base/strings.h"
#include "localization/LocalizeManager.h"
#include "model/DefineSpriteAtlas.h"
#include "net/protocol/TroopRecords.h"
#include "screens/battle/hud/BattleMainWindow.h"
#include "screens/heroes/troops/HeroInventoryPage_Composition_New.h"
#include "screens/heroes/troops/TroopCharacterViewGroup_New.h"
#include "screens/heroes/troops/TroopFactionBuffSet.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;
using GameModeType = Battle::GameModeType;

namespace {

// An unset reference is skipped, so callers can switch optional template widgets without testing
// them first.
void SetActive(const engine::Ref<engine::SceneObject>& obj, bool active) {
  if (engine::SceneObject* o = obj.get()) o->set_active(active);
}

// The installed answer, or `fallback` without one.
template <class R>
R Ask(const std::function<R()>& question, R fallback) {
  return question ? question() : fallback;
}

// The line-up as the battle set-up stores it.
SharedList<std::optional<Battle::HeroSelectValue>> ToSelection(
    const std::vector<Battle::HeroSelectValue>& slots) {
  // Empty slots are stored as present (0, 0) entries, not as missing ones, so an entry's position
  // still equals its slot when LoadHero reads the list back.
  auto out = MakeSharedList<std::optional<Battle::HeroSelectValue>>();
  for (const Battle::HeroSelectValue& slot : slots) out->push_back(slot);
  return out;
}

}  // namespace

// Installs two static callbacks that other code can call without knowing this editor; neither
// captures an instance, so they don't depend on an open editor.
void HeroTroopPopup_New::InstallServices() {
  BattleSetupServices::IsTroopMode = [] { return IsTroopMode; };
  // The carried heroes' rows shade a fallen hero by its HP.
  HeroSlotMaze::FindConditionHpPercent = [](GameModeType mode,
                                            int32_t heroID) -> std::optional<float> {
    const ConditionHeroData* state =
        mode == GameModeType::DUNGEON ? DungeonManager::Instance()->FindConditionHero(heroID)
        : mode == GameModeType::MAZE  ? MazeManager::Instance()->FindMazeHeroData(heroID)
                                      : nullptr;
    // No value means that there is no HP state for the hero: either the mode isn't dungeon or
    // maze, or the manager doesn't know the hero.
    if (!state) return std::nullopt;
    return state->GetHpPercent100();
  };
}

// The line-up code asks for the view here instead of using m_AllyGroup directly, because the
// guild-war variant switches between two ally views.
TroopCharacterViewGroup_New* HeroTroopPopup_New::m_CurrentAllyGroup() const {
  return m_AllyGroup.get();
}
TroopCharacterViewGroup_New* HeroTroopPopup_New::m_CurrentEnemyGroup() const {
  return m_EnemyGroup.get();
}

// ---- Opening (the per-mode part extends these) ------------------------------------------------

void HeroTroopPopup_New::OnEnter() {
  IsOpened = true;
  // Cleared on each entry, so InitializePopupForTroopMode has to run after this to keep its own
  // value of true.
  IsTroopMode = false;
  // Each handler is removed before it is added, so entering again without a leave in between
  // doesn't subscribe it twice.
  HeroManagePopup::OnChangeAllHeroEvent.remove(this, &HeroTroopPopup_New::HandlerRefresh);
  HeroManagePopup::OnChangeAllHeroEvent.add(this, &HeroTroopPopup_New::HandlerRefresh);
  TroopTeamEntitySelector::OnSelectEvent.remove(this, &HeroTroopPopup_New::HandlerSelectTroop);
  TroopTeamEntitySelector::OnSelectEvent.add(this, &HeroTroopPopup_New::HandlerSelectTroop);
  if (auto* panel = m_HeroTroopContent.get()) {
    // The callback holds a plain `this`; OnLeave clears it so the panel can't call into an editor
    // that has left the screen.
    panel->eventItemUpdate = [this](int32_t index, TroopTeamEntitySelector* row) {
      HandlerScrollContent(index, row);
    };
  }
}

void HeroTroopPopup_New::OnLeave() {
  HeroManagePopup::OnChangeAllHeroEvent.remove(this, &HeroTroopPopup_New::HandlerRefresh);
  TroopTeamEntitySelector::OnSelectEvent.remove(this, &HeroTroopPopup_New::HandlerSelectTroop);
  if (auto* panel = m_HeroTroopContent.get()) panel->eventItemUpdate = nullptr;
  if (HeroInventoryPage_Composition_New* page = m_HeroInventoryPage.get())
    page->OnClickUnit.remove(this, &HeroTroopPopup_New::HandleOnClick);
}

// The pending maze start is stopped first, so it can't start a battle with the line-up that is
// emptied next. IsOpened stays true until this point; OnLeave doesn't clear it.
void HeroTroopPopup_New::OnFinish() {
  m_MazeAutoStart.stop();
  ResetSelectAll();
  IsOpened = false;
}

// `defence` means editing without an opponent: the enemy side is hidden and the save button
// replaces the battle buttons. The order matters: the mode fields must be set before
// CheckStartInitialize reads them, and CheckUseMercenary must run before LoadHero, whose
// placements test its flags.
void HeroTroopPopup_New::InitializePopup(GameModeType mode, bool defence) {
  if (!InGameController::IsQuitting()) InGameController::Instance()->IsPlayingBattle = false;
  const TutorialManager* tutorial = TutorialManager::ExistingInstance();
  SetActive(m_backButton, !(tutorial && tutorial->IsPlaying()));
  SetActiveSaveButton(false);
  SetActiveContent(true);
  CurGameMode = mode;
  IsDefenseMode = defence;
  if (HeroInventoryPage_Composition_New* page = m_HeroInventoryPage.get()) {
    page->OnClickUnit.remove(this, &HeroTroopPopup_New::HandleOnClick);
    page->OnClickUnit.add(this, &HeroTroopPopup_New::HandleOnClick);
  }
  CheckStartInitialize();
  CheckUseMercenary();

  if (TroopCharacterViewGroup_New* enemy = m_CurrentEnemyGroup())
    enemy->SetPreviewCharacterEmptyAll();
  // Set in both directions, because the same editor object can be opened first for a deck and
  // later for a battle.
  if (BuffIconSpread* row = m_BuffSpreadEnemy.get()) row->object().set_active(!defence);
  SetActive(m_EnemyPowerParent, !defence);
  SetActive(m_VsImage, !defence);
  int64_t enemyPower = 0;
  if (!defence) {
    // Any earlier countdown is stopped before a new one starts, so two of them can't both call
    // StartBattle.
    m_MazeAutoStart.stop();
    if (mode == GameModeType::MAZE) m_MazeAutoStart = start(CoMazeAutoStart(), "CoMazeAutoStart");
    // With no game mode there is no opponent to preview; the enemy row is cleared and the enemy
    // power stays 0.
    if (mode != GameModeType::NONE) {
      enemyPower = SetPrivewEnemyAndReturnTotalPower(
          BattleStageManager::Instance()->GetCurrentUnitSpawnInfoList(false));
    } else {
      ClearFactionBuffRow(FactionBuffType::Enemy);
    }
  }
  // Must come before LoadHero: it forgets the remembered ally buffs, so the line-up loaded below
  // is judged as a new one.
  ClearFactionBuffRow(FactionBuffType::Ally);
  // Kept as a number besides the label, since StartBattle compares it with the ally total.
  m_nCurTotalPowerEnemy = enemyPower;
  if (engine::ui::Text* label = m_TeamPowerEnemy.get())
    label->set_text(Helper_Currency::ChangeMeasureToNumber(enemyPower));
  LoadHero(mode);
  SetActiveUI(!defence);

  // The campaign title is the map name, with "(Hard)" appended on hard difficulty; the towers use
  // a text key with the floor number as its argument. Other modes leave the title empty, which
  // blanks the label without asking for a translation.
  std::string title;
  std::vector<std::string> args;
  switch (mode) {
    case GameModeType::CAMPAIN: {
      const StageManager& stages = *StageManager::Instance();
      if (StageManager::StageRow row = stages.GetCurrentStage())
        title = row->MappiontName + (stages.IsDifficultHard() ? "(Hard)" : "");
      break;
    }
    case GameModeType::TOWER:
    case GameModeType::TOWER_FACTION:
      title = "ui_localize_stagetower_floor";
      args.push_back(std::to_string(Ask(TroopEditorServices::TowerFloorID, 0)));
      break;
    default:
      break;
  }
  if (engine::ui::Text* name = m_StageName.get())
    name->set_text(title.empty() ? std::string()
                                 : LocalizeManager::Instance()->GetLocalizeStr(title, args));
  // The untranslated key is kept, not the text shown in the label.
  m_sStageTitleKey = title;
  SetBackgroundImage();
}

void HeroTroopPopup_New::InitializePopupForTroopMode(Shared<D::STroop> preset, GameModeType mode) {
  // The preset must be in place before InitializePopup, because with mode NONE LoadHero reads it
  // through LoadTroopHero. A null preset opens an empty line-up.
  m_CurTroopInfo = std::move(preset);
  IsTroopMode = true;
  InitializePopup(mode, true);
}

void HeroTroopPopup_New::CheckStartInitialize() {
  // The first opening creates the slots and sets up both views; later openings keep them and just
  // empty the line-up. The lists are cleared before InitializeSlotList because that method
  // appends, and leftovers would give too many slots.
  if (!m_bInitialized) {
    CurTableIDList().clear();
    CurHeroIDList().clear();
    CurPlayerIDList().clear();
    InitializeSlotList();
    if (TroopCharacterViewGroup_New* ally = m_CurrentAllyGroup()) {
      ally->InitializeGroup();
      ally->SetPreviewCharacterEmptyAll();
    }
    if (TroopCharacterViewGroup_New* enemy = m_CurrentEnemyGroup()) enemy->InitializeGroup();
    m_bInitialized = true;
  } else {
    ResetSelectAll();
  }
  // Applied on every opening, outside the branch above, since the mode can differ from the last
  // one. The condition holds just for the ARENA_HIGH defence deck.
  if (TroopCharacterViewGroup_New* ally = m_CurrentAllyGroup())
    ally->SetBlindButton(CurGameMode == GameModeType::ARENA_HIGH && IsDefenseMode);
}

void HeroTroopPopup_New::SetBackgroundImage() {
  BattleStageManager::Instance()->ChangeForegroundImageMatchStage(m_BackgroundImage.get(),
                                                                  CurGameMode);
}

// ---- The starting line-up ---------------------------------------------------------------------

void HeroTroopPopup_New::LoadHero(GameModeType mode) {
  // m_HeroSelectValues is the raw starting line-up, where entry i belongs to slot i. Nothing is
  // placed until LoadImportHeroList has checked each entry. The inventory page is set up for the
  // mode first, because the placement ends by renewing it.
  m_HeroSelectValues.clear();
  if (HeroInventoryPage_Composition_New* page = m_HeroInventoryPage.get()) page->Init(mode);
  const ArenaManager* arena = ArenaManager::ExistingInstance();
  // Deck entries get owner 0, the value used for the player's own heroes. Without an arena manager
  // the list stays empty and so does the line-up.
  auto fromDeck = [&](bool world) {
    if (!arena) return;
    for (const int32_t id : world ? arena->liWorldArenaDeck : arena->liGeneralArenaDeck)
      m_HeroSelectValues.emplace_back(id, 0);
  };
  // A missing entry becomes (0, 0) instead of being dropped; otherwise the heroes behind it would
  // move up a slot.
  auto fromLastLineUp = [&] {
    for (const auto& slot : BattleStageManager::Instance()->GetHeroSelectList(mode))
      m_HeroSelectValues.push_back(slot.value_or(Battle::HeroSelectValue(0, 0)));
  };
  // ARENA is separate because its defence deck is the general arena's; the modes grouped below
  // take the world arena deck when IsDefenseMode is set. When attacking, both groups restore the
  // line-up last stored for the mode.
  switch (mode) {
    case GameModeType::ARENA:
      if (IsDefenseMode)
        fromDeck(false);
      else
        fromLastLineUp();
      LoadImportHeroList();
      break;
    case GameModeType::CAMPAIN:
    case GameModeType::TOWER:
    case GameModeType::TOWER_FACTION:
    case GameModeType::ARENA_HIGH:
    case GameModeType::MAZE:
    case GameModeType::GUILD_WAR:
    case GameModeType::GUILD_HUNT:
    case GameModeType::DUNGEON:
    case GameModeType::WORLDBOSS:
    case GameModeType::PVE_RANKING:
      if (IsDefenseMode)
        fromDeck(true);
      else
        fromLastLineUp();
      LoadImportHeroList();
      break;
    // Preset editing ignores m_HeroSelectValues and reads the preset's own text.
    case GameModeType::NONE:
      LoadTroopHero();
      break;
    default:
      break;
  }
}

// Places the stored heroes that still exist. An entry that can't be found leaves its slot empty,
// and the heroes after it keep their places.
void HeroTroopPopup_New::LoadImportHeroList() {
  const HeroManager& heroes = *HeroManager::Instance();
  for (int32_t slot = 0; slot < SlotCount(); ++slot) {
    // The stored list may be shorter than the slot list; the remaining slots stay empty.
    if (static_cast<size_t>(slot) >= m_HeroSelectValues.size()) break;
    const Battle::HeroSelectValue& entry = m_HeroSelectValues[static_cast<size_t>(slot)];
    if (entry.HeroID <= 0) continue;
    bool found = false;
    switch (CurGameMode) {
      // Dungeon and maze runs have heroes of their own, so a hero missing from the player's
      // collection is still accepted when the run's manager knows it.
      case GameModeType::DUNGEON:
        found = heroes.IsExistHeroID(entry.HeroID) ||
                DungeonManager::Instance()->FindSHero(entry.HeroID) != nullptr;
        break;
      case GameModeType::MAZE:
        found = heroes.IsExistHeroID(entry.HeroID) ||
                MazeManager::Instance()->FindSHero(entry.HeroID) != nullptr;
        break;
      default:
        // The owner is part of this check, so a stored hero of another player is looked up under
        // that player.
        found = heroes.IsExistHeroID(entry.HeroID, entry.PlayerID);
        break;
    }
    if (found) SetPreviewAllyCharacter(slot, entry.HeroID, entry.PlayerID, true);
  }
  // Renewed once after the loop, because SetPreviewAllyCharacter doesn't renew the inventory
  // itself.
  RenewInventory();
}

void HeroTroopPopup_New::LoadTroopHero() {
  // A missing or blank preset leaves the line-up as it is, which is why HandlerSelectTroop empties
  // it beforehand.
  if (!m_CurTroopInfo || m_CurTroopInfo->heroids.empty()) return;
  const HeroManager& heroes = *HeroManager::Instance();
  int32_t slot = 0;
  // The position in the text is the slot. With "12;0;7", hero 12 goes to slot 0, slot 1 stays
  // empty and hero 7 goes to slot 2.
  for (const std::string& item : engine::split(m_CurTroopInfo->heroids, ';')) {
    int32_t id = 0;
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), id);
    // The whole item must be a number: "12a" parses as 12 but stops before the end, so it is
    // refused. A refused item still uses up its slot through the increment below.
    if (error == std::errc() && end == item.data() + item.size() && heroes.IsExistHeroID(id))
      SetPreviewAllyCharacter(slot, id, 0, false);
    ++slot;
  }
  RenewInventory();
}

// ---- The enemy side ---------------------------------------------------------------------------

int64_t HeroTroopPopup_New::SetPrivewEnemyAndReturnTotalPower(
    const BattleStageManager::SpawnList& enemies) {
  // Draws the opponents, works out their power and fills their buff row. The power comes from one
  // of two sources: the sum over the units, or the stage or maze figure where the mode has one.
  const BattleStageManager& stage = *BattleStageManager::Instance();
  const size_t count = enemies ? enemies->size() : 0;
  // One entry per enemy slot, starting at 0; skipped enemies keep the 0, so they add no unit to
  // the buff row.
  std::vector<int32_t> unitIDs(count, 0);
  int64_t sum = 0;
  const Shared<D::SStatBonus> bonus = stage.GetCurrentStatBonusForTroop(false);
  TroopCharacterViewGroup_New* view = m_CurrentEnemyGroup();
  for (size_t i = 0; i < count; ++i) {
    const Shared<UnitSpawnInfo>& info = (*enemies)[i];
    if (!info || info->unitID == 0) continue;
    // In a maze or dungeon an enemy with no HP left is already beaten, so it is neither drawn nor
    // added to the sum.
    if ((CurGameMode == GameModeType::MAZE || CurGameMode == GameModeType::DUNGEON) &&
        info->hpRatio == 0)
      continue;
    const SUnitPreview preview(info->unitID, info->skinID, info->unitGrade, info->size,
                               info->isBlind);
    // A temporary hero record, built because the power helper works on hero records and not on
    // spawn data.
    auto record = std::make_shared<D::SHero>();
    record->tableid = info->unitID;
    record->grade = info->unitGrade;
    record->level = info->unitLV;
    record->signature = info->signatureLV;
    if (info->equipList) record->equips = info->equipList;
    // The level shown can differ from the spawn level: campaign and towers ask for a stage level,
    // the maze for one by slot. These modes add nothing to `sum`, because their power is replaced
    // below.
    int32_t level = info->unitLV;
    switch (CurGameMode) {
      case GameModeType::CAMPAIN:
      case GameModeType::TOWER:
      case GameModeType::TOWER_FACTION:
        level = stage.GetFakeStageDataLevel(info->unitID, info->unitLV, info->unitGrade);
        break;
      case GameModeType::MAZE:
        level = stage.GetFakeMazeDataLevel(static_cast<int32_t>(i));
        break;
      default:
        sum += Helper_Hero::GetTotalPowerHero(record, bonus, 0);
        break;
    }
    unitIDs[i] = info->unitID;
    if (view) {
      view->SetPreviewCharacter(static_cast<int32_t>(i), level,
                                TableManager::Unit::Base::Find(info->unitID), preview, true, true);
    }
  }
  // The summed power stands for every mode that the switch below doesn't name.
  int64_t power = sum;
  switch (CurGameMode) {
    case GameModeType::CAMPAIN:
    case GameModeType::TOWER:
    case GameModeType::TOWER_FACTION:
      power = stage.GetFakeStageDataCP();
      break;
    case GameModeType::MAZE: {
      // Rebuilt from the full enemy list, so beaten enemies count here although `unitIDs` holds 0
      // for them. The maze figure thus doesn't drop as enemies fall.
      std::vector<int32_t> all;
      for (size_t i = 0; i < count; ++i) all.push_back((*enemies)[i] ? (*enemies)[i]->unitID : 0);
      power = stage.GetFakeMazeDataCP(all);
      break;
    }
    default:
      break;
  }
  // Buffs follow the enemies actually drawn, not the full list used for the maze power.
  SetFactionBuffImage(FactionBuffType::Enemy, unitIDs);
  return power;
}

// ---- Controls and the preset panel ------------------------------------------------------------

void HeroTroopPopup_New::SetActiveUI(bool enable) {
  if (TroopCharacterViewGroup_New* enemy = m_CurrentEnemyGroup())
    enemy->object().set_active(enable);
  // The preset panel is offered just before a battle, in modes outside the five listed, and once
  // the unlock service says yes. Without that service it stays hidden.
  bool toggle = false;
  switch (CurGameMode) {
    case GameModeType::TOWER_FACTION:
    case GameModeType::MAZE:
    case GameModeType::DUNGEON:
    case GameModeType::WORLDBOSS:
    case GameModeType::PVE_RANKING:
      break;
    default:
      toggle = enable && Ask(TroopEditorServices::IsUnlockTroop, false);
      break;
  }
  SetActive(m_TeamTroopButton, toggle);
  // Hard campaign stages have their own battle button; the two conditions below exclude each
  // other, so at most one of the two is visible.
  const bool hard =
      CurGameMode == GameModeType::CAMPAIN && StageManager::Instance()->IsDifficultHard();
  SetActive(m_BattleButton, enable && !hard);
  SetActive(m_BattleHardButton, enable && hard);
  // The exact opposite of the battle buttons: an opening offers either saving or starting.
  SetActive(m_SaveButton, !enable);
}

// Switches between choosing heroes (true) and the preset panel (false). The first switch to the
// panel may wait for the presets to load, and until the answer arrives the old view and
// m_bSelectView stay unchanged.
void HeroTroopPopup_New::SetActiveContent(bool heroSelectView) {
  auto show = [this](bool selectView) {
    m_bSelectView = selectView;
    if (AtlasImage* frame = m_TroopBtnFrame.get())
      frame->SetAtlas(AtlasType::UICOMMON, DefineSpriteAtlas::DEFAULTSLOTFRAME[selectView ? 0 : 1]);
    if (AtlasImage* icon = m_TroopBtnIcon.get())
      icon->SetAtlas(AtlasType::UIICON, DefineSpriteAtlas::FORMATION[selectView ? 0 : 1]);
    SetActive(m_SelectParent, selectView);
    SetActive(m_TroopPatent, !selectView);
  };
  if (heroSelectView) {
    show(true);
    return;
  }
  TroopManager& troops = *TroopManager::Instance();
  if (!troops.IsLoadTroopInitialized()) {
    // The editor can be gone when the answer arrives. `show` holds a plain `this`, so it may run
    // only after the reference has proved that the editor still exists.
    engine::Ref<HeroTroopPopup_New> self = this;
    troops.Send_LoadTroop([self, show] {
      if (HeroTroopPopup_New* editor = self.get()) {
        editor->InitializeScroll(true);
        show(false);
      }
    });
    return;
  }
  InitializeScroll(true);
  show(false);
}

void HeroTroopPopup_New::SetActiveSaveButton(bool enable) {
  SetActive(m_SaveBtnEffect, enable);
  if (AtlasImage* icon = m_SaveBtnIcon.get())
    icon->SetAtlas(AtlasType::UIICON, DefineSpriteAtlas::SAVEICON[enable ? 1 : 0]);
}

void HeroTroopPopup_New::OnClickTroopTeam() {
  SetActiveSaveButton(false);
  SetActiveContent(!m_bSelectView);
}

// Refreshes the preset list and the save icon, which lights up when the current heroes equal a
// saved preset. Call it after the line-up or the preset list has changed, since both are compared
// here.
void HeroTroopPopup_New::InitializeScroll(bool moveTop) {
  const TroopManager& troops = *TroopManager::Instance();
  SetActiveSaveButton(troops.FindUseTroopSameHeroIds(ReturnAllayHeroIDListToString()));
  const int32_t count = static_cast<int32_t>(troops.GetTroopList()->size());
  if (auto* panel = m_HeroTroopContent.get()) {
    panel->TryListUpdate(count);
    // Opening the panel jumps to the first preset; after a save or a selection the caller passes
    // false, so no jump is made.
    if (moveTop) panel->SelectedItemIndex(0);
  }
  SetActive(m_TroopEmptyText, count == 0);
}

void HeroTroopPopup_New::HandlerScrollContent(int32_t index, TroopTeamEntitySelector* row) {
  const auto& list = *TroopManager::Instance()->GetTroopList();
  // The row index comes from the panel, and the list can be shorter than the panel expects, so it
  // is checked before use.
  if (!row || index < 0 || static_cast<size_t>(index) >= list.size()) return;
  const Shared<D::STroop>& preset = list[static_cast<size_t>(index)];
  // A row is marked by comparing hero texts, not by remembering which preset was tapped, so it
  // loses the mark once the line-up differs and the list is updated.
  row->InitializeEntity(index, preset,
                        preset && preset->heroids == ReturnAllayHeroIDListToString());
}

void HeroTroopPopup_New::HandlerSelectTroop(Shared<D::STroop> preset) {
  // The old line-up has to go first: LoadTroopHero writes just the slots that the preset fills, so
  // old heroes would remain in the others.
  ResetSelectAll();
  m_CurTroopInfo = std::move(preset);
  LoadTroopHero();
  HandlerRefresh();
  // Runs last, so the rows and the save icon are compared with the newly loaded line-up.
  InitializeScroll(false);
}

// Returns whether the line-up may be saved as a preset and shows a message if not. The first
// matching reason wins: a mercenary in use, no hero placed, no change from the current preset, or
// heroes equal to another saved preset.
bool HeroTroopPopup_New::IsConditionSaveTroop() {
  const char* refusal = nullptr;
  const HeroInventoryPage_Composition_New* page = m_HeroInventoryPage.get();
  const std::string ids = ReturnAllayHeroIDListToString();
  if (page && page->IsUseMercenaryHero())
    refusal = "ui_localize_troop dont mercenary";
  else if (IsNoHero())
    refusal = "ui_localize_notequiphero";
  else if (m_CurTroopInfo && m_CurTroopInfo->heroids == ids)
    refusal = "ui_localize_sameequiphero";
  else if (TroopManager::Instance()->FindUseTroopSameHeroIds(ids))
    refusal = "ui_localize_sameusetroop";
  if (!refusal) return true;
  GuiManager::Instance()->ShowToastMessage(refusal, 1.0f);
  return false;
}

// Saves the line-up as a new, unnamed preset while the editor stays open; OnClickSave is the path
// that can update an existing preset.
void HeroTroopPopup_New::OnClickTroopSave() {
  if (!IsConditionSaveTroop()) return;
  engine::Ref<HeroTroopPopup_New> self = this;
  TroopManager::Instance()->Send_MakeTroop(
      [self] {
        HeroTroopPopup_New* editor = self.get();
        if (!editor) return;
        // The current preset is replaced by the stored one with the same heroes. If it has an
        // index, a later OnClickSave updates that preset instead of making another.
        editor->m_CurTroopInfo =
            TroopManager::Instance()->FindTroopSameHeroIds(editor->ReturnAllayHeroIDListToString());
        editor->InitializeScroll(false);
      },
      "", CurHeroIDList());
}

// ---- Saving, starting and leaving -------------------------------------------------------------

void HeroTroopPopup_New::OnClickSave() {
  engine::Ref<HeroTroopPopup_New> self = this;
  // Stores the attack line-up on the client under the current mode, where LoadHero finds it next
  // time. It is called before OnClickSave returns, so holding `this` is enough here.
  auto storeLastLineUp = [this] {
    BattleStageManager::Instance()->SetHeroSelectList(
        CurGameMode, ToSelection(ConvertCurrentHeroToHeroSelectArray()));
    OnExit();
  };
  switch (CurGameMode) {
    case GameModeType::CAMPAIN:
    case GameModeType::TOWER:
    case GameModeType::TOWER_FACTION:
      PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
      storeLastLineUp();
      return;
    case GameModeType::ARENA:
    case GameModeType::ARENA_HIGH: {
      // An arena attack line-up is kept locally like a campaign one; a defence deck has to reach
      // the server.
      if (!IsDefenseMode) {
        PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
        storeLastLineUp();
        return;
      }
      // An empty defence deck is refused before anything is sent.
      if (IsEmptyUnitList(CurHeroIDList())) {
        GuiManager::Instance()->ShowToastMessage("ui_localize_arena_NoSave", 1.0f);
        return;
      }
      PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
      ArenaManager& arena = *ArenaManager::Instance();
      if (CurGameMode == GameModeType::ARENA_HIGH) {
        arena.Send_UpdateDeckWorldArena(
            [self] {
              // The editor closes when the server has answered, not on the click. The service
              // after it runs even if the editor is already gone.
              if (HeroTroopPopup_New* editor = self.get()) editor->OnExit();
              if (TroopEditorServices::ReopenWorldArenaFight)
                TroopEditorServices::ReopenWorldArenaFight();
            },
            ReturnAllayHeroIDListToString());
      } else {
        arena.Send_UpdateDeckArena(
            [self] {
              if (HeroTroopPopup_New* editor = self.get()) editor->OnExit();
              if (TroopEditorServices::OnArenaDeckSaved) TroopEditorServices::OnArenaDeckSaved();
            },
            ReturnAllayHeroIDListToString());
      }
      return;
    }
    case GameModeType::NONE: {
      if (!IsConditionSaveTroop()) return;
      PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
      // The change is announced before the editor closes, and also when the editor no longer
      // exists, so other screens hear of the new preset either way.
      auto done = [self] {
        OnChangeTroopEvent.raise();
        if (HeroTroopPopup_New* editor = self.get()) editor->OnExit();
      };
      TroopManager& troops = *TroopManager::Instance();
      // Index 0 marks a preset that isn't stored yet: it is created, keeping its name if there is
      // one. Any other index updates the stored preset.
      if (m_CurTroopInfo && m_CurTroopInfo->index != 0)
        troops.Send_UpdateTroopHeroes(done, m_CurTroopInfo->index, CurHeroIDList());
      else
        troops.Send_MakeTroop(done, m_CurTroopInfo ? m_CurTroopInfo->name : std::string(),
                              CurHeroIDList());
      return;
    }
    // The remaining modes save nothing here; the guild-war variant brings its own override.
    default:
      return;
  }
}

bool HeroTroopPopup_New::IsEnoughPower(int64_t ally, int64_t enemy, float rate) {
  // A rate of 0 or less switches the requirement off. Otherwise the ally power must reach rate
  // times the enemy power: with rate 0.5 and enemy 1000, 499 is refused and 500 is enough.
  if (rate <= 0.0f) return true;
  return !(static_cast<float>(ally) < rate * static_cast<float>(enemy));
}

float HeroTroopPopup_New::StartPowerRate() const {
  const BattleStageManager& stage = *BattleStageManager::Instance();
  // A positive rate on the current stage wins over the rate of the mode.
  if (stage.CheckUseStageData() && stage.CurrentStageData &&
      stage.CurrentStageData->UnlockCP > 0.0f)
    return stage.CurrentStageData->UnlockCP;
  switch (CurGameMode) {
    case GameModeType::PVE_RANKING:
      return Battle::Constants::UnlockCP_PveRanking;
    case GameModeType::ARENA_HIGH:
      return Battle::Constants::UnlockCP_WorldArena;
    case GameModeType::ARENA:
      return Battle::Constants::UnlockCP_Arena;
    default:
      // Modes without a rate of their own return 0, which IsEnoughPower takes as no requirement.
      return 0.0f;
  }
}

// Runs the refusals first and changes no battle set-up until all have passed, so a refused start
// leaves the editor as it was. The maze countdown calls it too, so the same rules apply to an
// automatic start.
void HeroTroopPopup_New::StartBattle() {
  if (IsNoHero()) return;
  const BattleStageManager& stage = *BattleStageManager::Instance();
  // The same test as in StartPowerRate. When the stage brings its own rate, the ranking's season
  // break isn't checked.
  const bool stageRate = stage.CheckUseStageData() && stage.CurrentStageData &&
                         stage.CurrentStageData->UnlockCP > 0.0f;
  if (!stageRate && CurGameMode == GameModeType::PVE_RANKING &&
      Ask(TroopEditorServices::PveRankingIsBreakTime, false)) {
    engine::Ref<HeroTroopPopup_New> self = this;
    GuiManager::Instance()->ShowMessageBox(GuiManager::ELayerType::Front,
                                           [self](bool) {
                                             // The box's answer is ignored: closing it either way
                                             // leaves the editor, since the ranking can't be
                                             // played during the break.
                                             if (HeroTroopPopup_New* editor = self.get())
                                               editor->OnExit();
                                           },
                                           false, true,
                                           {"ui_localize_alarm", "ERROR_SEASON_REST_TIME"});
    return;
  }
  // Uses the totals last computed by RefreshAllyPowerAndBuff and InitializePopup, so they must
  // match the line-up on screen.
  if (!IsEnoughPower(m_nCurTotalPowerAlly, m_nCurTotalPowerEnemy, StartPowerRate())) {
    GuiManager::Instance()->ShowToastMessage("ERROR_NOT_ENOUGH_CP", 1.0f);
    return;
  }
  // Both services default to false, so without them the expiry check is skipped.
  if (CurGameMode == GameModeType::GUILD_HUNT &&
      Ask(TroopEditorServices::IsEventBossBattle, false) &&
      Ask(TroopEditorServices::IsExpireEventBoss, false)) {
    GuiManager::Instance()->ShowToastMessage("toast_event_time_expiration", 2.0f);
    return;
  }
  if (CurGameMode == GameModeType::TOWER_FACTION) {
    // An uninstalled service counts as passed here and below, so the faction and time rules apply
    // only where their services exist.
    if (TroopEditorServices::IsAccurateFactionHeros &&
        !TroopEditorServices::IsAccurateFactionHeros(CurHeroIDList())) {
      GuiManager::Instance()->ShowToastMessage("ERROR_WRONG_FACTION", 1.0f);
      return;
    }
    if (TroopEditorServices::IsChallengeCurTower && !TroopEditorServices::IsChallengeCurTower()) {
      GuiManager::Instance()->ShowToastMessage("ERROR_TOO_LONGTIME", 1.0f);
      return;
    }
  }
  BattleStageManager& setup = *BattleStageManager::Instance();
  // The line-up and both totals are handed over before the editor closes and the battle window
  // opens, so they are in place when the window is shown.
  setup.SetHeroSelectList(CurGameMode, ToSelection(ConvertCurrentHeroToHeroSelectArray()));
  setup.SetTotalPower(m_nCurTotalPowerAlly, m_nCurTotalPowerEnemy);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Battle_Start);
  // OnExitBase is called instead of OnExit, because OnExit would also send the player to another
  // scene.
  OnExitBase();
  ShowBattleMainWindow();
}

void HeroTroopPopup_New::ShowBattleMainWindow() {
  if (GuiManager::IsQuitting()) return;
  GuiManager::Instance()->Show<BattleMainWindow>(GuiManager::ELayerType::Front, true);
}

// Waits one second and then starts the battle as a press of the button would. Stopping
// m_MazeAutoStart during that second cancels the start; InitializePopup and OnFinish both do so.
engine::Sequence HeroTroopPopup_New::CoMazeAutoStart() {
  if (!Ask(TroopEditorServices::IsMazeAuto, false)) co_return;
  co_await engine::seconds(1.0f);
  StartBattle();
}

// Closes the editor and returns to the scene it belongs to. Dungeon and maze have their own
// scenes; the other modes go to the main scene when preparing a battle, while a deck or preset
// edit just closes. The call is ignored while loading.
void HeroTroopPopup_New::OnExit() {
  if (Ask(TroopEditorServices::IsLoading, false)) return;
  OnExitBase();
  if (CurGameMode == GameModeType::DUNGEON) {
    if (TroopEditorServices::GotoDungeonScene)
      TroopEditorServices::GotoDungeonScene(Ask(TroopEditorServices::CurrentDungeonID, 0));
  } else if (CurGameMode == GameModeType::MAZE) {
    if (TroopEditorServices::GotoMazeScene) TroopEditorServices::GotoMazeScene();
  } else if (!IsDefenseMode) {
    if (TroopEditorServices::GotoMainScene) TroopEditorServices::GotoMainScene();
  }
}

// Sets two flags: whether mercenaries are tracked in this mode, and whether their uses have run
// out. Both are reset first, so nothing carries over from the previous mode.
void HeroTroopPopup_New::CheckUseMercenary() {
  m_bCheckUseMercenaries = false;
  m_bCannotUseMercenaries = false;
  const D::SModeCount* uses = nullptr;
  if (const MercenaryManager* mercenaries = MercenaryManager::ExistingInstance())
    uses = &mercenaries->UseMercenary;
  // Stays empty when the mode has no counter or the counts aren't available; that doesn't block
  // mercenaries.
  std::optional<int32_t> left;
  switch (CurGameMode) {
    case GameModeType::TOWER:
    case GameModeType::TOWER_FACTION: {
      m_bCheckUseMercenaries = true;
      if (!uses) break;
      const StagetowerManager* tower = StagetowerManager::ExistingInstance();
      // Each tower faction has a counter of its own; 0, also assumed without a tower manager, is
      // the ordinary tower.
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
  // With 1 use left mercenaries are allowed; with 0 they are blocked.
  if (left && *left < 1) m_bCannotUseMercenaries = true;
}

// ---- The line-up ------------------------------------------------------------------------------

void HeroTroopPopup_New::InitializeSlotList() {
  // Appends one empty slot per hero to each list, so the lists must be empty beforehand. SlotCount
  // is the bound used afterwards, and a variant may create more slots than MaxHeroCount.
  for (int32_t i = 0; i < MaxHeroCount(); ++i) {
    CurTableIDList().push_back(NO_UNIT_ID);
    CurHeroIDList().push_back(0);
    CurPlayerIDList().push_back(0);
  }
}

void HeroTroopPopup_New::SetIndex(int32_t slot, int32_t tableID, int32_t heroID, int64_t playerID) {
  // An index outside the line-up is ignored.
  if (slot < 0 || slot >= SlotCount()) return;
  const auto at = static_cast<size_t>(slot);
  // All three lists are written together so that an index means the same hero in each. An emptied
  // slot also loses its owner; a leftover owner id would count as a borrowed hero in
  // SetTroopSetting.
  CurTableIDList()[at] = tableID;
  CurHeroIDList()[at] = heroID;
  CurPlayerIDList()[at] = tableID == NO_UNIT_ID ? 0 : playerID;
}

bool HeroTroopPopup_New::CheckUnitFully() {
  // Heroes are counted against the limit, not against the slots, so a line-up can be full while
  // slots are still free.
  const auto placed = std::count_if(CurTableIDList().begin(), CurTableIDList().end(),
                                    [](int32_t id) { return id > 0; });
  return placed >= MaxHeroCount();
}

int32_t HeroTroopPopup_New::GetEmptyIndex() {
  // The limit comes first, because a free slot may not be used once the line-up holds its maximum.
  if (CheckUnitFully()) return NO_EMPTY_INDEX;
  const auto& tables = CurTableIDList();
  const auto it = std::find(tables.begin(), tables.end(), NO_UNIT_ID);
  return it == tables.end() ? NO_EMPTY_INDEX : static_cast<int32_t>(it - tables.begin());
}

bool HeroTroopPopup_New::IsNoHero() {
  return std::none_of(CurHeroIDList().begin(), CurHeroIDList().end(),
                      [](int32_t id) { return id > 0; });
}

// Unlike IsNoHero this works on a given list, and any non-zero id counts as a hero. A list without
// entries is empty too.
bool HeroTroopPopup_New::IsEmptyUnitList(const std::vector<int32_t>& list) {
  return std::all_of(list.begin(), list.end(), [](int32_t id) { return id == 0; });
}

// Swaps the data of two slots, either of which may be empty. The views aren't touched, and the
// power isn't recomputed since the same heroes remain.
void HeroTroopPopup_New::TradeUnitIndex(int32_t a, int32_t b) {
  if (a < 0 || b < 0 || a >= SlotCount() || b >= SlotCount()) return;
  std::swap(CurTableIDList()[static_cast<size_t>(a)], CurTableIDList()[static_cast<size_t>(b)]);
  std::swap(CurHeroIDList()[static_cast<size_t>(a)], CurHeroIDList()[static_cast<size_t>(b)]);
  std::swap(CurPlayerIDList()[static_cast<size_t>(a)], CurPlayerIDList()[static_cast<size_t>(b)]);
}

void HeroTroopPopup_New::SetUnitEmptyWithTableID(int32_t tableID) {
  const auto& tables = CurTableIDList();
  // The first match is enough, because a line-up holds one hero per unit type. A unit that isn't
  // placed changes nothing.
  const auto it = std::find(tables.begin(), tables.end(), tableID);
  if (it == tables.end()) return;
  SetUnitEmptyWithIndex(static_cast<int32_t>(it - tables.begin()));
  RenewInventory();
}

void HeroTroopPopup_New::SetUnitEmptyWithIndex(int32_t slot) {
  if (TroopCharacterViewGroup_New* ally = m_CurrentAllyGroup())
    ally->SetPreivewCharacterEmpty(slot);
  // The slot is cleared before the refresh, which reads the lists; in the other order the removed
  // hero would still count. The inventory isn't renewed here, so the caller has to do that.
  SetIndex(slot, NO_UNIT_ID, 0, 0);
  RefreshAllyPowerAndBuff();
}

void HeroTroopPopup_New::ResetSelectAll() {
  TroopCharacterViewGroup_New* ally = m_CurrentAllyGroup();
  // A drag still in progress is ended before the slots under it are emptied.
  if (ally) ally->TouchEndWithDrag(false);
  for (int32_t slot = 0; slot < SlotCount(); ++slot) SetIndex(slot, NO_UNIT_ID, 0, 0);
  if (ally) ally->SetPreviewCharacterEmptyAll();
  if (HeroInventoryPage_Composition_New* page = m_HeroInventoryPage.get()) page->ResetSelectAll();
  // Comes after the slots are emptied, so the total drops to 0 and the buffs are worked out from
  // an empty line-up.
  RefreshAllyPowerAndBuff();
  if (engine::SceneObject* glow = m_SaveBtnEffect.get()) glow->set_active(false);
  RenewInventory();
}

// Places each hero again in its own slot, which redraws it with the level its record has now.
// Empty slots are passed too, but SetPreviewAllyCharacter ignores hero id 0.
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

// Works out the marks of the cached settings again. GetTroopSetting returns cached entries
// unchanged, so this is what brings them in line with a changed line-up.
void HeroTroopPopup_New::SetAllTroopSettings() {
  for (auto& [key, setting] : m_dicTroopSettings) {
    if (setting) SetTroopSetting(*setting);
  }
}

// This text form is what the presets are compared with and what the arena decks send, so both rely
// on the same conversion.
std::string HeroTroopPopup_New::ReturnAllayHeroIDListToString() {
  return ServerProtocol::TroopHeroIds(CurHeroIDList());
}

std::vector<Battle::HeroSelectValue> HeroTroopPopup_New::ConvertCurrentHeroToHeroSelectArray() {
  std::vector<Battle::HeroSelectValue> out;
  for (int32_t slot = 0; slot < SlotCount(); ++slot) {
    const auto at = static_cast<size_t>(slot);
    // Empty slots are included as (0, 0), so entry i stays slot i when the line-up is stored and
    // loaded again.
    out.emplace_back(CurHeroIDList()[at], CurPlayerIDList()[at]);
  }
  return out;
}

std::vector<Battle::HeroSelectValue> HeroTroopPopup_New::ConvertCurrentHeroToHeroSelectArray(
    const std::vector<int32_t>& heroIDs) {
  std::vector<Battle::HeroSelectValue> out;
  // For plain id lists without owners: every entry gets owner 0.
  for (const int32_t id : heroIDs) out.emplace_back(id, 0);
  return out;
}

// ---- Settings ---------------------------------------------------------------------------------

std::shared_ptr<TroopSetting> HeroTroopPopup_New::GetTroopSetting(int32_t heroID,
                                                                  int64_t playerID) {
  // The owner is part of the key, so the same hero id under two players gets two separate
  // settings.
  const auto key = std::make_pair(heroID, playerID);
  if (auto it = m_dicTroopSettings.find(key); it != m_dicTroopSettings.end()) return it->second;
  const HeroManager& heroes = *HeroManager::Instance();
  Shared<D::SHero> hero;
  switch (CurGameMode) {
    case GameModeType::DUNGEON:
      // The player's own collection is asked first, then the heroes of the run; the maze below
      // does the same.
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
  // A hero that can't be resolved isn't cached, so a later call looks it up again.
  if (!hero || hero->tableid == 0) return nullptr;
  std::shared_ptr<TroopSetting> setting = AddNewTroopSetting(hero, playerID);
  // The marks are set before the setting is cached and returned, so a new one already reflects the
  // current line-up.
  SetTroopSetting(*setting);
  m_dicTroopSettings[key] = setting;
  return setting;
}

std::shared_ptr<TroopSetting> HeroTroopPopup_New::AddNewTroopSetting(Shared<D::SHero> hero,
                                                                     int64_t playerID) {
  auto setting = std::make_shared<TroopSetting>(hero, playerID);
  // The mercenary lookup is made just in modes that track their use, which CheckUseMercenary
  // decides.
  if (m_bCheckUseMercenaries && hero) {
    const MercenaryManager* mercenaries = MercenaryManager::ExistingInstance();
    setting->isMecenary = mercenaries && mercenaries->FindRentHero(hero->heroid, playerID);
  }
  return setting;
}

// Works out two marks from the current line-up: isShade, the hero can't be added, and isSelected,
// it is the one placed. If hero 5 of unit 1001 is placed, hero 5 gets both marks, and hero 9 of
// the same unit is shaded but not selected.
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
  // The rules below concern other players' heroes; the player's own have owner 0 and stay
  // available.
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
  // Handles a tap on a hero: an available one goes to the first free slot, and a placed one is
  // taken out if `reverseSelect` allows it. An unknown hero or a full line-up does nothing.
  std::shared_ptr<TroopSetting> setting = GetTroopSetting(heroID, playerID);
  if (!setting) return;
  if (setting->isShade) {
    // A shaded hero that isn't the placed one is blocked by a rule, so the tap must not remove the
    // other hero of its unit type.
    if (!reverseSelect || !setting->isSelected) return;
    SetUnitEmptyWithTableID(tableID);
    return;
  }
  const int32_t slot = GetEmptyIndex();
  if (slot == NO_EMPTY_INDEX) return;
  SetPreviewAllyCharacter(slot, heroID, playerID, false);
  RenewInventory();
}

// The common way into a slot, used by taps, stored line-ups and presets. It resolves the hero by
// mode, draws it, writes the slot and refreshes the totals. A refusal returns before any of that,
// so the slot keeps what it had.
void HeroTroopPopup_New::SetPreviewAllyCharacter(int32_t slot, int32_t heroID, int64_t playerID,
                                                 bool initialized) {
  if (heroID <= 0 || slot < 0 || slot >= SlotCount()) return;
  Shared<D::SHero> hero;
  bool blind = false;
  switch (CurGameMode) {
    case GameModeType::DUNGEON: {
      const DungeonManager& dungeon = *DungeonManager::Instance();
      const ConditionHeroData* state = dungeon.FindConditionHero(heroID);
      // A carried hero must be known, alive and allowed by the dungeon, so one that fell since the
      // line-up was stored isn't placed again.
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
      // Also covers restored line-ups: a mercenary from the last battle is left out once its uses
      // are spent.
      if (playerID > 0 && m_bCannotUseMercenaries) return;
      hero = HeroManager::Instance()->FindHerobyHeroIDandPlayerID(heroID, playerID);
      if (CurGameMode == GameModeType::ARENA_HIGH) {
        const std::vector<int32_t> hidden = ArenaManager::Instance()->GetWorldArenaBlind();
        // The list goes by slot, with 1 for hidden; slots past its end are shown. With {0, 1},
        // slot 1 is blind, while slots 0 and 2 are not.
        blind = static_cast<size_t>(slot) < hidden.size() && hidden[static_cast<size_t>(slot)] == 1;
      }
      break;
  }
  if (!hero) return;
  // A missing view skips the drawing alone; the slot is still written below.
  if (TroopCharacterViewGroup_New* ally = m_CurrentAllyGroup()) {
    ally->SetPreviewCharacter(
        slot, hero->level, TableManager::Unit::Base::Find(hero->tableid),
        SUnitPreview(hero->tableid, hero->GetSkinID(), hero->grade, 1.0f, blind), false,
        initialized);
  }
  // Unit and hero ids come from the resolved record, the owner from the caller. The refresh has to
  // follow, since it reads the lists written here.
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

// Computes the total anew from all slots instead of adjusting it, so it can't drift over many
// changes. Each placement or removal calls it.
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

void HeroTroopPopup_New::ClearFactionBuffRow(FactionBuffType side) {
  BuffIconSpread* row =
      (side == FactionBuffType::Enemy ? m_BuffSpreadEnemy : m_BuffSpreadAlly).get();
  // A null list empties the row, unlike a list of empty slots, which is still evaluated.
  if (row) row->Init(side, nullptr);
  // The next result of the ally side counts as its first: it flashes.
  if (side != FactionBuffType::Enemy) m_lisFactionBuffID.reset();
}

// The enemy row is just drawn. The ally row is also compared with the last result, so the flash
// and the buff widgets are updated when the buffs change and not on every refresh.
void HeroTroopPopup_New::SetFactionBuffImage(FactionBuffType side,
                                             const std::vector<int32_t>& tableIDs) {
  if (side == FactionBuffType::Enemy) {
    if (BuffIconSpread* row = m_BuffSpreadEnemy.get()) row->Init(side, &tableIDs);
    return;
  }
  BuffIconSpread* row = m_BuffSpreadAlly.get();
  if (!row) return;
  std::optional<std::vector<int32_t>> ids = row->Init(side, &tableIDs);
  // Both results must exist and match. After ClearFactionBuffRow there is no remembered one, so
  // even an empty first result goes on to the flash.
  if (ids && m_lisFactionBuffID && ids->size() == m_lisFactionBuffID->size() &&
      (ids->empty() || *ids == *m_lisFactionBuffID)) {
    return;  // the same buffs: no flash
  }
  m_lisFactionBuffID = ids;
  m_lisFactionBuffIcon = row->GetBuffImageObjectList();
  PlayFactionBuffFlash();
  // Widget i belongs to buff i and icon i. With ids {4, -1}, icons for both and three widgets,
  // widget 0 is shown, widget 1 is hidden for its negative id and widget 2 because no buff is left
  // for it.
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
  // A rectangle supplies x and y, while the depth still comes from the transform.
  if (const auto* rt = obj.get_component<engine::ui::RectTransform>()) {
    const engine::ui::Vec2 p = rt->local_position();
    return {p.x, p.y, obj.transform().local_position().z};
  }
  return obj.transform().local_position();
}
void SetLocalPosition(engine::SceneObject& obj, engine::Vec3 p) {
  if (auto* rt = obj.get_component<engine::ui::RectTransform>()) rt->set_local_position({p.x, p.y});
  // Read after the rectangle has been moved, so writing it back keeps the transform's current x
  // and y and changes just the depth. Without a rectangle the whole position is replaced.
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
  // A zero vector means that the resting position isn't recorded yet. Later flashes go back to it
  // first; each one moves the group by 3, and without the reset it would sink further every time.
  if (m_vecOriginFactionBuffGroupPOS == engine::Vec3{})
    m_vecOriginFactionBuffGroupPOS = LocalPosition(obj);
  else
    SetLocalPosition(obj, m_vecOriginFactionBuffGroupPOS);
  group->alpha = 0.0f;
  // Running tweens of an earlier flash are killed, or they would keep writing the same alpha and
  // position as the new ones.
  for (engine::tween::Tween& running : m_SeqBuffFactionGroup) running.kill();
  m_SeqBuffFactionGroup.clear();
  // The tween callbacks hold a reference and test it on each call, since the group may be
  // destroyed while they still run.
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
  // The three tweens are started together: in the first 0.5 seconds the group fades in and moves
  // down by 3, for example from y 40 to 37. The fade-out waits 1 second, so the group stays fully
  // visible for about 0.5 seconds and is gone after 1.2.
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
