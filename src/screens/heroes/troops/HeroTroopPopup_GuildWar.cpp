/*
 * Runs the guild-war line-up editor, which handles two line-ups of guild members' heroes, main and
 * support, on top of the general troop editor. Each line-up is three parallel lists (unit table
 * id, hero id, owner), and m_bSupportMode says which one the inherited methods act on; WithLineUp
 * switches it for a single job. Deck ids tie the lists to the shared hero records in
 * BattleStageManager: 0 to 9 are main slots, 10 and up support slots. An opening resets the slots,
 * loads the placed heroes, applies a tactic to the main line-up and marks the picking list. The
 * result then goes either to the guild as a saved deck or to the battle as spawn lists.
 */
#include "screens/heroes/troops/HeroTroopPopup_GuildWar.h"

#include <algorithm>
#include <string>
#include <utility>

#include "account/AccountManager.h"
#include "battle/Helper_Hero.h"
#include "battle/InGameController.h"
#include "battle/setup/BattleStageManager.h"
#include "content/guild/GuildManager.h"
#include "content/heroes/HeroManager.h"
#include "core/Utils.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "localization/LocalizeManager.h"
#include "net/protocol/GuildWarRecords.h"
#include "screens/battle/hud/BattleGuildWarTopUI.h"
#include "screens/battle/hud/BattleMainWindow_GuildWar.h"
#include "screens/heroes/troops/HeroInventoryPage_Composition_New.h"
#include "screens/heroes/troops/TroopCharacterViewGroup_New.h"
#include "tables/registry/Guild.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rows/GuildWarTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace D = ZKShare::Define;
using GameModeType = Battle::GameModeType;
using GuildWarPosition = D::GuildWarPosition;
using GuildWarHeroList = BattleStageManager::GuildWarHeroList;

namespace {

// A widget reference that is not set is skipped, so callers need no null checks of their own.
void ShowIf(const engine::Ref<engine::SceneObject>& obj, bool active) {
  if (engine::SceneObject* o = obj.get()) o->set_active(active);
}

// Writes the count with a leading x, so 7 becomes "x7".
void SetCountText(const engine::Ref<engine::ui::Text>& label, int64_t count) {
  if (engine::ui::Text* text = label.get()) text->set_text("x" + std::to_string(count));
}

// The slot lists made `count` long, keeping each slot's entry at its index.
void ResizeLineUp(std::vector<int32_t>& tables, std::vector<int32_t>& heroes,
                  std::vector<int64_t>& players, size_t count) {
  // Empty means NO_UNIT_ID in the table list but 0 in the hero and player lists, so the three need
  // different fill values. Shrinking cuts from the end: with a count of 5, whatever stood in slots
  // 5 and up is dropped from all three lists together.
  tables.resize(count, HeroTroopPopup_New::NO_UNIT_ID);
  heroes.resize(count, 0);
  players.resize(count, 0);
}

// A position can fail both this test and the defence one; callers treat that as a deck of neither
// kind.
bool IsAttackDeck(GuildWarPosition position) {
  return position == GuildWarPosition::AttackCaptain || position == GuildWarPosition::Attacker;
}
bool IsDefenceDeck(GuildWarPosition position) {
  return position == GuildWarPosition::DefendCaptain || position == GuildWarPosition::Defender;
}

// The automatic filling's class group of a unit: 1 knight or warrior, 2 ranger, 3 mage or
// supporter, 0 none.
int32_t ClassGroup(int32_t tableID) {
  // The class is stored as text in the unit table. An unknown unit, or a class name that does not
  // parse, ends up in group 0, which matches no place that asks for a class.
  const TableData::TableData_Unitbase* row = TableManager::Unit::Base::Find(tableID);
  if (!row) return 0;
  switch (Utils::ParseEnum<UnitClassType>(row->Class, UnitClassType::NONE)) {
    case UnitClassType::KNIGHT:
    case UnitClassType::WARRIOR:
      return 1;
    case UnitClassType::RANGER:
      return 2;
    case UnitClassType::MAGE:
    case UnitClassType::SUPPORTER:
      return 3;
    default:
      return 0;
  }
}

bool HoldsUnit(const std::vector<int32_t>& tables, int32_t tableID) {
  return std::find(tables.begin(), tables.end(), tableID) != tables.end();
}

}  // namespace

template <class Work>
void HeroTroopPopup_GuildWar::WithLineUp(bool support, Work work) {
  // The earlier mode is kept and put back, so a call made while the support line-up is on screen
  // returns to it. A return inside the work only leaves the lambda and the mode is still restored.
  // The work must run at once: anything it postpones would see the restored mode.
  const bool current = m_bSupportMode;
  m_bSupportMode = support;
  work();
  m_bSupportMode = current;
}

int32_t HeroTroopPopup_GuildWar::PlacedCount(const std::vector<int32_t>& heroIDs) {
  // A slot counts as filled when its hero id is above 0; the table ids are not looked at.
  return static_cast<int32_t>(
      std::count_if(heroIDs.begin(), heroIDs.end(), [](int32_t id) { return id > 0; }));
}

TroopCharacterViewGroup_New* HeroTroopPopup_GuildWar::m_CurrentAllyGroup() const {
  return m_bSupportMode ? m_AllyGroup_Support.get() : m_AllyGroup.get();
}

// ---- Openings -----------------------------------------------------------------------------------

void HeroTroopPopup_GuildWar::InitializePopup(GameModeType, bool troopMode) {
  // The mode is reset before the base class opens, because SetFormation does nothing in support
  // mode and the ally view is chosen by it. The settings are emptied too, since each one gets its
  // nickname and captain flag when it is created and would otherwise carry those of the last
  // opening.
  m_bSupportMode = false;
  m_dicTroopSettings.clear();
  const BattleStageManager& setup = *BattleStageManager::Instance();
  if (BattleGuildWarTopUI* top = m_BattleTopUI.get()) {
    for (const bool ally : {true, false}) {
      const auto& info =
          ally ? setup.CurrentGuildWarGuildInfo_Ally : setup.CurrentGuildWarGuildInfo_Enemy;
      top->InitGuildEmblem(info.emblemID, info.frameID, info.level, info.guildName, ally);
    }
  }
  // The mode passed by the caller is ignored; this editor opens as GUILD_WAR whatever it is given.
  HeroTroopPopup_New::InitializePopup(GameModeType::GUILD_WAR, troopMode);
  // The buttons show where one can go, not where one is: the editor opens on the main line-up, so
  // only the button to the support line-up is visible.
  ShowIf(m_goMainSelectButton, false);
  ShowIf(m_goMainSelectButtonImage, false);
  ShowIf(m_goSupportSelectButton, true);
  ShowIf(m_goSupportSelectButtonImage, true);
  ChangeSupportModeNoDelay(false);
}

void HeroTroopPopup_GuildWar::InitializePopupForTroopMode_GuildWar(const GuildWarHeroList& heroes,
                                                                   GuildWarPosition deckType) {
  if (!heroes) return;
  // Set for attack decks as well. It makes RefreshAllyPowerAndBuff take stat bonuses from the
  // guild's records of each member's hero instead of from the battle setup.
  IsDefenseMode = true;
  GuildManager& guild = *GuildManager::Instance();
  BattleStageManager& setup = *BattleStageManager::Instance();
  setup.SetGuildWarGuildInfos(guild.GetGuildEmblemIndex(), guild.GetGuildFrameIndex(),
                              guild.GetGuildLevel(), guild.GetGuildName(), true);
  m_eDeckPositionType = deckType;
  // The hero list must be in the setup before the editor opens, because LoadHero reads the allies
  // from there and not from this parameter.
  setup.SetGuildWarHeroList(heroes, true);
  const int64_t me = AccountManager::Instance()->PlayerID();
  // Cleared first, so the value stays 0 when the local player has no hero in the list; otherwise
  // the first hero owned by the player decides.
  setup.CurrentGuildWarMyUnitID = 0;
  for (const auto& hero : *heroes) {
    if (hero && hero->playerid == me) {
      setup.CurrentGuildWarMyUnitID = hero->tableid;
      break;
    }
  }
  const bool defence = IsDefenceDeck(deckType);
  if (defence || IsAttackDeck(deckType)) {
    if (BattleGuildWarTopUI* top = m_BattleTopUI.get()) {
      top->SetVSImage(defence ? BattleGuildWarTopUI::VSImageType::DEFENSE
                              : BattleGuildWarTopUI::VSImageType::ATTACK);
    }
    const Shared<D::SGuildWarPlayer> captain = guild.GetGuildWarCaptain(
        defence ? GuildWarPosition::DefendCaptain : GuildWarPosition::AttackCaptain);
    // The guild master gets captain rights on either deck. This has to be decided before the
    // opening below, since AddNewTroopSetting copies the flag into each setting it creates and
    // SetTroopSetting shades the whole list without it.
    IsTroopCaptain = (captain && captain->playerid == me) ||
                     guild.GetLocalPlayerGuildPosition() == GuildDefine::GUILD_POSITION::MASTER;
    InitializePopupForTroopMode(nullptr, GameModeType::GUILD_WAR);
    // The tactic comes after the opening, which sets the main lists back to the full grid.
    // SetFormation then trims them to the tactic's places and draws the heroes again in their new
    // positions.
    SetFormation(defence ? guild.CurrentDefenseTactics : guild.CurrentAttackTactics, true);
  } else {
    InitializePopupForTroopMode(nullptr, GameModeType::GUILD_WAR);
  }
  // Members who are not captain can look at the deck but get no buttons to save, fill, empty or
  // change the tactic. The matching handlers for saving, filling and the tactic check the flag
  // again.
  ShowIf(m_SaveButton, IsTroopCaptain);
  ShowIf(m_goAutoTroopButton, IsTroopCaptain);
  ShowIf(m_goEmptyAllButton, IsTroopCaptain);
  SetActiveFormationButton(IsTroopCaptain);
}

void HeroTroopPopup_GuildWar::CheckStartInitialize() {
  HeroTroopPopup_New::CheckStartInitialize();
  // A reopened editor starts from the full grid again, as its views do, so that a stored place
  // beyond the last tactic's count is not lost before the tactic is applied.
  ResizeLineUp(m_CurTableIDList, m_CurHeroIDList, m_CurPlayerIDList, kMainSlotCount);
  BattleStageManager& setup = *BattleStageManager::Instance();
  setup.CurrentTroopPopup_GuildBattle = this;
  // The support view is prepared by name because m_CurrentAllyGroup gives only the view of the
  // current mode.
  if (TroopCharacterViewGroup_New* support = m_AllyGroup_Support.get()) {
    support->InitializeGroup();
    support->SetPreviewCharacterEmptyAll();
  }
  if (TroopCharacterViewGroup_New* ally = m_CurrentAllyGroup()) ally->InitializeGroup();
  if (TroopCharacterViewGroup_New* enemy = m_CurrentEnemyGroup()) enemy->InitializeGroup();
  // The support lists are wiped here, while the main lists above are only resized and keep what
  // they hold.
  CurTableIDList_Support.assign(kSupportSlotCount, NO_UNIT_ID);
  CurHeroIDList_Support.assign(kSupportSlotCount, 0);
  CurPlayerIDList_Support.assign(kSupportSlotCount, 0);
  // Deck editing has no opponent, so the tactics of both sides and the enemy spawn lists below
  // concern the battle's editor only.
  if (IsTroopMode) return;
  SetFormation(setup.CurrentFormationID_Ally, true);
  SetFormation(setup.CurrentFormationID_Enemy, false);
  auto main = MakeSharedList<Shared<D::SGuildWarHero>>();
  auto support = MakeSharedList<Shared<D::SGuildWarHero>>();
  if (setup.CurrentSGuildWarHero_Enemy) {
    for (const auto& hero : *setup.CurrentSGuildWarHero_Enemy) {
      // A negative deck id means the hero is not placed and is left out. Deck id 4 goes to the
      // main list, 12 to the support list.
      if (hero && hero->deckid >= 0) (hero->deckid < 10 ? main : support)->push_back(hero);
    }
  }
  setup.SetUnitSpawnInfoList(main, false);
  setup.SetSupportUnitSpawnInfoList(support, false);
}

void HeroTroopPopup_GuildWar::InitializeSlotList() {
  // Appends to the lists without clearing them, so they have to be empty when this runs or they
  // end up longer than the grid.
  for (int32_t i = 0; i < kMainSlotCount; ++i) {
    m_CurTableIDList.push_back(NO_UNIT_ID);
    m_CurHeroIDList.push_back(0);
    m_CurPlayerIDList.push_back(0);
  }
}

void HeroTroopPopup_GuildWar::SetBackgroundImage() {
  // The image depends on the mode, so this has to be called again after each switch of line-up.
  BattleStageManager::Instance()->ChangeForegroundImageMatchStage_ForGuildBattle(
      m_BackgroundImage.get(), m_bSupportMode);
}

void HeroTroopPopup_GuildWar::LoadHero(GameModeType mode) {
  if (HeroInventoryPage_Composition_New* page = m_HeroInventoryPage.get()) page->Init(mode);
  const GuildWarHeroList allies = BattleStageManager::Instance()->CurrentSGuildWarHero_Ally;
  if (!allies) return;
  for (const auto& hero : *allies) {
    if (!hero) continue;
    // The result is not used. The call is made for placed and unplaced allies alike, because
    // IsAllUnitUsed judges by the settings whether somebody was left out.
    GetTroopSetting(hero->heroid, hero->playerid);
    if (hero->deckid < 0) continue;
    // Deck id 13 is support slot 3 and deck id 7 is main slot 7. The switch through WithLineUp
    // makes the inherited placing code write to the matching line-up.
    const bool support = hero->deckid > 9;
    WithLineUp(support, [&] {
      SetPreviewAllyCharacter(support ? hero->deckid - 10 : hero->deckid, hero->heroid,
                              hero->playerid, false);
    });
  }
  m_bSupportMode = false;
  // The deck's heroes are marked placed in the list: the battle's editor sets its formation
  // before it loads them, so no later formation marks them, and its start would refuse a legion
  // hero as left out.
  SetAllTroopSettings();
  RenewInventory();
  SetUnitCount();
}

void HeroTroopPopup_GuildWar::LoadImportHeroList() {
  // A stored selection that is too short is ignored as a whole instead of being loaded in part.
  if (m_HeroSelectValues.size() < static_cast<size_t>(kStoredCount)) return;
  const HeroManager& heroes = *HeroManager::Instance();
  for (int32_t i = 0; i < kStoredCount; ++i) {
    const Battle::HeroSelectValue& entry = m_HeroSelectValues[static_cast<size_t>(i)];
    // Heroes that no longer exist are skipped, so one missing hero does not shift the others: the
    // slot comes from the entry's position, not from a running count.
    if (!heroes.IsExistHeroID(entry.HeroID, entry.PlayerID)) continue;
    // The layout is the one ConvertCurrentHeroToHeroSelectArray writes: main slots first, then
    // support slots. Entry kMainSlotCount + 2 is therefore support slot 2.
    const bool support = i >= kMainSlotCount;
    WithLineUp(support, [&] {
      SetPreviewAllyCharacter(support ? i - kMainSlotCount : i, entry.HeroID, entry.PlayerID, true);
    });
  }
  RenewInventory();
}

// ---- The enemy side -----------------------------------------------------------------------------

int64_t HeroTroopPopup_GuildWar::SetPrivewEnemyAndReturnTotalPower(
    const BattleStageManager::SpawnList& enemies) {
  const BattleStageManager& setup = *BattleStageManager::Instance();
  // The power helper works on a hero record, so a temporary one is filled from the spawn data.
  // Equipment is assigned only when present, which leaves the record's own default list in place
  // otherwise.
  auto power = [&setup](const UnitSpawnInfo& info) {
    auto record = std::make_shared<D::SHero>();
    record->tableid = info.unitID;
    record->grade = info.unitGrade;
    record->level = info.unitLV;
    record->signature = info.signatureLV;
    record->artifact = info.artifact;
    if (info.equipList) record->equips = info.equipList;
    return Helper_Hero::GetTotalPowerHero(
        record, setup.FindGuildWarStatBonusWithUnitID(info.unitID, false), 0);
  };
  TroopCharacterViewGroup_New* view = m_CurrentEnemyGroup();
  int64_t sum = 0;
  int64_t count = 0;
  const std::vector<int32_t>& places = setup.CurrentFormationList_VS;
  for (size_t k = 0; k < places.size(); ++k) {
    // The tactic maps view slots to entries of the enemy list. With places {4, 0, 7}, view slot 0
    // shows enemies[4] and slot 1 shows enemies[0]; a place outside the list leaves its slot out
    // of drawing, power and count.
    const int32_t place = places[k];
    if (!enemies || place < 0 || static_cast<size_t>(place) >= enemies->size()) continue;
    const Shared<UnitSpawnInfo>& info = (*enemies)[static_cast<size_t>(place)];
    if (!info || info->unitID == 0) continue;
    if (view) {
      view->SetPreviewCharacter(
          static_cast<int32_t>(k), info->unitLV, TableManager::Unit::Base::Find(info->unitID),
          SUnitPreview(info->unitID, info->skinID, info->unitGrade, info->size, false), true, true);
    }
    sum += power(*info);
    ++count;
  }
  // Enemy supporters add to the power and to the count but are not drawn here.
  if (const auto& support = setup.CurrentSupportSpawnInfo_Enemy) {
    for (const Shared<UnitSpawnInfo>& info : *support) {
      if (!info || info->unitID <= 0) continue;
      sum += power(*info);
      ++count;
    }
  }
  SetCountText(m_UnitCountText_Enemy, count);
  return sum;
}

// ---- Power and counts ---------------------------------------------------------------------------

void HeroTroopPopup_GuildWar::RefreshAllyPowerAndBuff() {
  const BattleStageManager& setup = *BattleStageManager::Instance();
  const GuildManager& guild = *GuildManager::Instance();
  int64_t sum = 0;
  auto add = [&](const std::vector<int32_t>& heroIDs, const std::vector<int64_t>& players) {
    for (size_t slot = 0; slot < heroIDs.size() && slot < players.size(); ++slot) {
      // Empty slots, and heroes that are no longer in the ally list, add nothing to the sum.
      if (heroIDs[slot] <= 0) continue;
      const Shared<D::SGuildWarHero> hero =
          setup.FindGuildWarHero(heroIDs[slot], players[slot], true);
      if (!hero) continue;
      Shared<D::SStatBonus> bonus;
      // Deck editing takes the bonus recorded for this member's hero at this deck position, while
      // a battle looks it up by unit among the allies. If there is no record the bonus stays null
      // and is passed on like that.
      if (IsDefenseMode) {
        if (const auto most =
                guild.GetCurrentMostHero(m_eDeckPositionType, players[slot], heroIDs[slot]))
          bonus = most->bonus;
      } else {
        bonus = setup.FindGuildWarStatBonusWithUnitID(hero->tableid, true);
      }
      sum += Helper_Hero::GetTotalPowerHero(hero, bonus, 0);
    }
  };
  // Both line-ups count towards the total, whichever of them is on screen. SaveDeck and
  // StartBattle later use the stored sum and do not work it out again, so it has to be refreshed
  // after changes.
  add(CurHeroIDList_Support, CurPlayerIDList_Support);
  add(m_CurHeroIDList, m_CurPlayerIDList);
  m_nCurTotalPowerAlly = sum;
  if (engine::ui::Text* label = m_TeamPowerAlly.get())
    label->set_text(Helper_Currency::ChangeMeasureToNumber(sum));
  CheckSupportUnitEmpty();
}

void HeroTroopPopup_GuildWar::SetUnitCount() {
  // The figure covers both line-ups: 8 main heroes and 3 supporters give "x11".
  SetCountText(m_UnitCountText_Ally,
               PlacedCount(m_CurHeroIDList) + PlacedCount(CurHeroIDList_Support));
}

void HeroTroopPopup_GuildWar::CheckSupportUnitEmpty() {
  // The dot on the support button stays lit as long as no supporter is placed.
  ShowIf(m_goSupportButtonRedDot, PlacedCount(CurHeroIDList_Support) == 0);
}

// ---- The tactic ---------------------------------------------------------------------------------

void HeroTroopPopup_GuildWar::SetFormation(int32_t tacticID, bool player) {
  // Tactics apply to the main line-up only, so a call in support mode changes nothing for either
  // side.
  if (m_bSupportMode) return;
  // An unset tactic falls back to the first one: 0, -1 and 1 all select tactic 1.
  const int32_t id = tacticID < 2 ? 1 : tacticID;
  const TableData::TableData_Guildwartactic* row = TableManager::Guild::GuildTactic::Find(id);
  if (!row) return;
  std::vector<int32_t> places = TableData::GuildWarTacticPlaces(*row);
  if (player) {
    m_tFormationData = row;
    m_lisFormationClass = TableData::GuildWarTacticClasses(*row);
    if (TroopCharacterViewGroup_New* view = m_AllyGroup.get()) view->SetFormation(&places);
    m_lisFormationIndex = places;
    // Trimming comes before the marking. A hero whose slot the new tactic lacks is gone from the
    // lists by then, so its row turns free again instead of staying marked as placed.
    ResizeLineUp(m_CurTableIDList, m_CurHeroIDList, m_CurPlayerIDList, places.size());
    SetAllTroopSettings();
    RenewInventory();
    // The places have moved, so each slot is drawn afresh: filled ones through the normal placing
    // path, the others explicitly emptied so that no old figure remains.
    for (int32_t slot = 0; slot < static_cast<int32_t>(m_CurHeroIDList.size()); ++slot) {
      const auto at = static_cast<size_t>(slot);
      if (m_CurHeroIDList[at] > 0)
        SetPreviewAllyCharacter(slot, m_CurHeroIDList[at], m_CurPlayerIDList[at], true);
      else
        SetUnitEmptyWithIndex(slot);
    }
  } else if (TroopCharacterViewGroup_New* view = m_CurrentEnemyGroup()) {
    view->SetFormation(&places);
  }
  m_nCurrentFormationID = id;
  // This hands the places over by move, so it must stay the last use of them; the view and
  // m_lisFormationIndex were served before.
  BattleStageManager::Instance()->SetFormation(std::move(places), id, player);
}

void HeroTroopPopup_GuildWar::OpenFormationPopup() {
  if (!IsTroopCaptain) return;
  // The selection popup is reached through a hook that may be unset, in which case the tap does
  // nothing.
  if (TroopEditorServices::OpenGuildWarFormationSelect)
    TroopEditorServices::OpenGuildWarFormationSelect(m_eDeckPositionType);
}

// ---- Switching line-ups -------------------------------------------------------------------------

void HeroTroopPopup_GuildWar::ToggleChangeSupportMode(bool bMain) {
  // Taps during the fade are dropped. A second switch started before the first one ends would flip
  // the mode twice and leave the buttons out of step with it.
  if (m_bSupportModeChanging) return;
  m_bSupportModeChanging = true;
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  // The switch may run only when the fade reports back, so the editor is held by reference and
  // checked again there in case it has been closed.
  engine::Ref<HeroTroopPopup_GuildWar> self = this;
  auto done = [self, bMain] {
    HeroTroopPopup_GuildWar* editor = self.get();
    if (!editor) return;
    ShowIf(editor->m_goMainSelectButton, bMain);
    ShowIf(editor->m_goMainSelectButtonImage, bMain);
    ShowIf(editor->m_goSupportSelectButton, !bMain);
    ShowIf(editor->m_goSupportSelectButtonImage, !bMain);
    // The new mode is the opposite of the current one. bMain only picks which button is shown
    // afterwards, so callers have to pass true when leaving the main line-up.
    editor->ChangeSupportModeNoDelay(!editor->m_bSupportMode);
    editor->m_bSupportModeChanging = false;
  };
  UIScreenEffectSkeleton* fade = m_ScreenFadeSkeleton.get();
  // Without a usable fade there is nothing to report back, so the switch is made at once;
  // otherwise the changing flag would stay set and block later taps.
  if (!fade || !fade->m_graphic) {
    done();
    return;
  }
  fade->object().set_active(true);
  fade->PlayEffect(1.5f, done, DefineUIScreenEffect::CALLBACK_TYPE::EVENT);
}

void HeroTroopPopup_GuildWar::ChangeSupportModeNoDelay(bool support) {
  m_bSupportMode = support;
  // The tactic button belongs to the main line-up and to the captain, so both conditions must
  // hold.
  SetActiveFormationButton(!support && IsTroopCaptain);
  if (engine::ui::RectTransform* container = m_TopUnitViewTrans.get()) {
    const TroopCharacterViewGroup_New* view = m_AllyGroup_Support.get();
    // The container is shifted by the opposite of the support view's own offset. A view at x =
    // 1200 moves the container to -1200, which brings it to the spot the main view takes at 0.
    const float x =
        support && view ? -engine::ui::rect_of(view->object()).anchored_position.x : 0.0f;
    container->anchored_position.x = x;
  }
  SetBackgroundImage();
}

void HeroTroopPopup_GuildWar::SetActiveFormationButton(bool enable) {
  ShowIf(m_goFormationSelectButton, enable);
}

// ---- Automatic filling --------------------------------------------------------------------------

void HeroTroopPopup_GuildWar::SetAutoTroop() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  if (!IsTroopCaptain) return;
  const GuildWarHeroList pool = BattleStageManager::Instance()->CurrentSGuildWarHero_Ally;
  if (!pool) return;
  // The main line-up is filled whatever is on screen, and the mode is put back before the support
  // pass starts.
  WithLineUp(false, [&] {
    // By class: each empty place of a class gets the first hero of that class not yet placed.
    for (size_t place = 0; place < m_lisFormationClass.size(); ++place) {
      const int32_t wanted = m_lisFormationClass[place];
      // Places without a class wish are left for the second pass, and places already filled by
      // hand are kept.
      if (wanted == 0 || place >= m_CurTableIDList.size() || m_CurTableIDList[place] != NO_UNIT_ID)
        continue;
      // Units are compared by table id, not by owner: if two members both bring unit 101, the
      // first in the pool is placed and the other is passed over.
      for (const auto& hero : *pool) {
        if (!hero || ClassGroup(hero->tableid) != wanted ||
            HoldsUnit(m_CurTableIDList, hero->tableid))
          continue;
        SetUnit(hero->tableid, hero->heroid, hero->playerid, false);
        break;
      }
    }
    // Then the rest, in pool order, while places are left.
    for (const auto& hero : *pool) {
      if (hero && !HoldsUnit(m_CurTableIDList, hero->tableid))
        SetUnit(hero->tableid, hero->heroid, hero->playerid, false);
    }
  });
  // The support line-up from what is left (heroes of the main line-up are dimmed there).
  WithLineUp(true, [&] {
    for (const auto& hero : *pool) {
      if (hero && !HoldsUnit(CurTableIDList_Support, hero->tableid))
        SetUnit(hero->tableid, hero->heroid, hero->playerid, false);
    }
  });
}

// ---- Saving -------------------------------------------------------------------------------------

std::string HeroTroopPopup_GuildWar::MakeDeckUniqueIds(bool setDeckIds) {
  const BattleStageManager& setup = *BattleStageManager::Instance();
  // The loop stops at the shortest of the three lists, because a tactic may have left fewer slots
  // than the message has fields. A field whose slot is empty keeps its initial value, so positions
  // in the message still match the slots.
  auto fill = [&](const std::vector<int32_t>& heroIDs, const std::vector<int64_t>& players,
                  ServerProtocol::GuildWarDeckSlots& fields, int32_t firstDeckID) {
    for (size_t slot = 0; slot < fields.size() && slot < heroIDs.size() && slot < players.size();
         ++slot) {
      if (heroIDs[slot] <= 0) continue;
      const Shared<D::SGuildWarHero> hero =
          setup.FindGuildWarHero(heroIDs[slot], players[slot], true);
      if (!hero) continue;
      // This writes to the shared ally record, not to a copy. Support slot 2 gets deck id 12,
      // which LoadHero turns back into slot 2.
      if (setDeckIds) hero->deckid = firstDeckID + static_cast<int32_t>(slot);
      fields[slot] = hero->uniqueid;
    }
  };
  ServerProtocol::GuildWarDeckSlots lineup, supporters;
  fill(m_CurHeroIDList, m_CurPlayerIDList, lineup, 0);
  fill(CurHeroIDList_Support, CurPlayerIDList_Support, supporters, 10);
  return ServerProtocol::MakeGuildWarDeckUniqueIds(lineup, supporters);
}

void HeroTroopPopup_GuildWar::OnClickSave() {
  if (!IsTroopCaptain) return;
  // Only the main line-up is tested, so a deck without supporters can be saved.
  if (IsNoHero()) {
    GuiManager::Instance()->ShowToastMessage("ui_localize_arena_NoSave", 1.0f);
    return;
  }
  // The question can be answered after the editor has closed, hence the check before saving.
  engine::Ref<HeroTroopPopup_GuildWar> self = this;
  GuiManager::Instance()->ShowMessageBox(
      GuiManager::ELayerType::Front,
      [self](bool yes) {
        if (HeroTroopPopup_GuildWar* editor = self.get(); editor && yes) editor->SaveDeck();
      },
      true, true,
      {"ui_localize_pick_unit_confirm", "ui_localize_pick_unit_confirm_desc", "ui_localize_yes",
       "ui_localize_no"});
}

void HeroTroopPopup_GuildWar::SaveDeck() {
  const bool defence = IsDefenceDeck(m_eDeckPositionType);
  // Positions that belong to neither deck send nothing.
  if (!defence && !IsAttackDeck(m_eDeckPositionType)) return;
  GuildManager& guild = *GuildManager::Instance();
  if (defence) guild.SetGuildWarCP(m_nCurTotalPowerAlly);
  // Deck ids are written into the hero records only for the captain positions; the message with
  // the unique ids is built either way.
  const bool captainDeck = m_eDeckPositionType == GuildWarPosition::AttackCaptain ||
                           m_eDeckPositionType == GuildWarPosition::DefendCaptain;
  std::string uniqueIds = MakeDeckUniqueIds(captainDeck);
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  engine::Ref<HeroTroopPopup_GuildWar> self = this;
  // The editor closes when the answer arrives and not on the tap. For a defence deck the members'
  // heroes are passed on first, while the editor still exists.
  guild.Send_GuildWarUpdateDeck(defence ? 1 : 0, m_nCurrentFormationID, std::move(uniqueIds),
                                [self, defence](SharedList<Shared<D::SLegionHero>> defheroes) {
                                  HeroTroopPopup_GuildWar* editor = self.get();
                                  if (!editor) return;
                                  if (defence) editor->SendUpdateMemberWarHeroId(defheroes);
                                  editor->OnExitBase();
                                });
}

void HeroTroopPopup_GuildWar::SendUpdateMemberWarHeroId(
    const SharedList<Shared<D::SLegionHero>>& defheroes) const {
  std::vector<WarJoinInfo> entries;
  if (const GuildWarHeroList& allies = BattleStageManager::Instance()->CurrentSGuildWarHero_Ally) {
    for (const auto& hero : *allies) {
      if (!hero) continue;
      // One entry is made per ally record. A member who is missing from the returned defence
      // heroes is still listed, with the hero and power fields left at their defaults.
      WarJoinInfo entry;
      entry.playerid = hero->playerid;
      if (defheroes) {
        const auto own = std::find_if(defheroes->begin(), defheroes->end(), [&](const auto& d) {
          return d && d->playerid == hero->playerid;
        });
        if (own != defheroes->end()) {
          entry.heroid = (*own)->heroid;
          entry.cp = Helper_Hero::GetTotalPowerHero(Shared<D::SHero>(*own), (*own)->bonus, 0);
        }
      }
      entries.push_back(entry);
    }
  }
  // The list goes to the registered hook; when none is set, only its size is logged.
  if (TroopEditorServices::UpdateGuildWarDefenseDeck) {
    TroopEditorServices::UpdateGuildWarDefenseDeck(entries);
    return;
  }
  engine::log::info(
      "guild-war defence deck for the chat server: " + std::to_string(entries.size()) + " members");
}

// ---- Starting -----------------------------------------------------------------------------------

bool HeroTroopPopup_GuildWar::IsAllUnitUsed() const {
  // Settings without a unit are ignored. A hero counts as used only if isSelected is set, so one
  // that is merely shaded because the same unit of another member is placed makes this false. With
  // no settings at all the answer is true.
  return std::none_of(m_dicTroopSettings.begin(), m_dicTroopSettings.end(), [](const auto& kv) {
    return kv.second && kv.second->tableID > 0 && !kv.second->isSelected;
  });
}

void HeroTroopPopup_GuildWar::StartBattle() {
  // Only the first reason that applies is shown: no main hero, then no opponent in test mode, then
  // heroes left out. IsQuitting is asked before the controller is touched.
  const char* refusal = nullptr;
  if (IsNoHero())
    refusal = "ui_localize_vanguard_not_unit";
  else if (!InGameController::IsQuitting() && InGameController::Instance()->IsGuildWarTest &&
           m_nCurTotalPowerEnemy < 1)
    refusal = "ui_localize_No_Challenger";
  else if (!IsAllUnitUsed())
    refusal = "tooltip_guildwar_pick_not_all";
  if (refusal) {
    GuiManager::Instance()->ShowToastMessage(refusal, 1.0f);
    return;
  }
  BattleStageManager& setup = *BattleStageManager::Instance();
  // Empty slots are skipped, so the list has no gaps and the deck id keeps the position. Heroes in
  // slots 0 and 3 give a list of two with deck ids 0 and 3.
  auto collect = [&setup](const std::vector<int32_t>& heroIDs, const std::vector<int64_t>& players,
                          int32_t firstDeckID) {
    auto list = MakeSharedList<Shared<D::SGuildWarHero>>();
    for (size_t slot = 0; slot < heroIDs.size() && slot < players.size(); ++slot) {
      if (heroIDs[slot] <= 0) continue;
      const Shared<D::SGuildWarHero> hero =
          setup.FindGuildWarHero(heroIDs[slot], players[slot], true);
      if (!hero) continue;
      hero->deckid = firstDeckID + static_cast<int32_t>(slot);
      list->push_back(hero);
    }
    return list;
  };
  setup.SetUnitSpawnInfoList(collect(m_CurHeroIDList, m_CurPlayerIDList, 0), true);
  setup.SetSupportUnitSpawnInfoList(collect(CurHeroIDList_Support, CurPlayerIDList_Support, 10),
                                    true);
  // The deck ids were already written by the two collect calls, so this only gathers the unique
  // ids.
  setup.CurrentGuildWarUniqueIDs = MakeDeckUniqueIds(false);
  setup.SetTotalPower(m_nCurTotalPowerAlly, m_nCurTotalPowerEnemy);
  const std::vector<std::string> profile =
      engine::split(AccountManager::Instance()->GetPlayer().profileids, ';');
  // The first part of the profile text is the unit id: "305;12" gives 305, and text that is not a
  // number gives 0.
  setup.CurrentGuildWarMyProfileUnitID =
      profile.empty() ? 0 : engine::parse_int32(profile.front()).value_or(0);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Battle_Start);
  // The setup is complete by now, so the editor can close before the battle window is opened;
  // nothing after this reads the editor's lists.
  OnExitBase();
  if (GuiManager::IsQuitting()) return;
  if (auto* window = GuiManager::Instance()->Show<BattleMainWindow_GuildWar>(
          GuiManager::ELayerType::Front, true))
    window->InitializeForSimulation();
}

// ---- Line-up overrides --------------------------------------------------------------------------

void HeroTroopPopup_GuildWar::ResetSelectAll() {
  // The inherited reset clears one line-up, the one of the current mode, so it runs once for each.
  WithLineUp(true, [this] { HeroTroopPopup_New::ResetSelectAll(); });
  WithLineUp(false, [this] { HeroTroopPopup_New::ResetSelectAll(); });
  SetCountText(m_UnitCountText_Ally, 0);
}

// Supporters alone do not count, so both saving and starting need at least one hero in the main
// line-up.
bool HeroTroopPopup_GuildWar::IsNoHero() { return PlacedCount(m_CurHeroIDList) == 0; }

bool HeroTroopPopup_GuildWar::CheckUnitFully() {
  // The limit is checked for the line-up being edited, not for both together.
  return PlacedCount(CurHeroIDList()) >= kFullCount;
}

void HeroTroopPopup_GuildWar::SetUnit(int32_t tableID, int32_t heroID, int64_t playerID,
                                      bool reverseSelect) {
  HeroTroopPopup_New::SetUnit(tableID, heroID, playerID, reverseSelect);
  SetUnitCount();
}

void HeroTroopPopup_GuildWar::SetUnitEmptyWithTableID(int32_t tableID) {
  // The unit may stand in the line-up that is not on screen. The main one is searched first, and
  // the mode is switched around the removal so that the slot number is applied to the right lists.
  for (const bool support : {false, true}) {
    const std::vector<int32_t>& tables = support ? CurTableIDList_Support : m_CurTableIDList;
    const auto it = std::find(tables.begin(), tables.end(), tableID);
    if (it == tables.end()) continue;
    const auto slot = static_cast<int32_t>(it - tables.begin());
    WithLineUp(support, [&] { SetUnitEmptyWithIndex(slot); });
    RenewInventory();
    SetUnitCount();
    return;
  }
}

void HeroTroopPopup_GuildWar::SetPreviewAllyCharacter(int32_t slot, int32_t heroID,
                                                      int64_t playerID, bool initialized) {
  HeroTroopPopup_New::SetPreviewAllyCharacter(slot, heroID, playerID, initialized);
  // Support slots are numbered from 1 and 0 stands for the main line-up, so support slot 2 is
  // stored as 3. A hero that moves to the main line-up is set back to 0 here.
  if (const std::shared_ptr<TroopSetting> setting = GetTroopSetting(heroID, playerID))
    setting->gw_supportCount = m_bSupportMode ? slot + 1 : 0;
}

void HeroTroopPopup_GuildWar::TradeUnitIndex(int32_t a, int32_t b) {
  HeroTroopPopup_New::TradeUnitIndex(a, b);
  if (!m_bSupportMode) return;
  // The lists are already swapped, so each slot now holds the other's hero and the stored numbers
  // are stale. After trading slots 0 and 3, the hero now in slot 3 gets 4; a slot that became
  // empty has nothing to update.
  for (const int32_t slot : {a, b}) {
    if (slot < 0 || static_cast<size_t>(slot) >= CurHeroIDList_Support.size()) continue;
    const auto at = static_cast<size_t>(slot);
    if (CurHeroIDList_Support[at] <= 0) continue;
    if (const auto setting =
            GetTroopSetting(CurHeroIDList_Support[at], CurPlayerIDList_Support[at]))
      setting->gw_supportCount = slot + 1;
  }
  RenewInventory();
}

void HeroTroopPopup_GuildWar::SetTroopSetting(TroopSetting& setting) {
  // The marks are rebuilt from the lists each time, so a hero that was removed loses them without
  // a separate step.
  setting.isShade = setting.isSelected = setting.gw_isMain = setting.gw_isSupport = false;
  if (setting.tableID == 0) return;
  // Another member's deck: nothing can be placed or removed by tapping.
  if (!setting.gw_isCaptain) {
    setting.isShade = true;
    return;
  }
  auto mark = [&setting](const std::vector<int32_t>& tables, const std::vector<int32_t>& heroes,
                         const std::vector<int64_t>& players, bool& inLineUp) {
    for (size_t slot = 0; slot < tables.size(); ++slot) {
      // The match goes by unit first. If member A's unit 101 is placed, member B's row for unit
      // 101 is shaded but not selected, which shows that the unit is taken by somebody else's
      // hero.
      if (tables[slot] != setting.tableID) continue;
      setting.isShade = true;
      // Members' hero ids may repeat: the very hero is the one of the same owner.
      if (heroes[slot] == setting.heroID && players[slot] == setting.playerID)
        setting.isSelected = inLineUp = true;
      return true;
    }
    return false;
  };
  // A unit found in the main line-up ends the search, so at most one of gw_isMain and gw_isSupport
  // is set.
  if (mark(m_CurTableIDList, m_CurHeroIDList, m_CurPlayerIDList, setting.gw_isMain)) return;
  mark(CurTableIDList_Support, CurHeroIDList_Support, CurPlayerIDList_Support,
       setting.gw_isSupport);
}

std::shared_ptr<TroopSetting> HeroTroopPopup_GuildWar::AddNewTroopSetting(Shared<D::SHero> hero,
                                                                          int64_t playerID) {
  std::shared_ptr<TroopSetting> setting = HeroTroopPopup_New::AddNewTroopSetting(hero, playerID);
  std::string nickname;
  // While editing a deck the name comes from the guild's member data by owner; in a battle it is
  // looked up by unit in the setup. If neither gives a name, the unit's own localized name is
  // shown.
  if (IsTroopMode) {
    if (const auto member = GuildManager::Instance()->FindMemberData(playerID))
      nickname = member->nickname;
  } else if (hero) {
    nickname = BattleStageManager::Instance()->FindGuildWarNicknameWithUnitID(hero->tableid, true);
  }
  if (nickname.empty() && hero) {
    if (const auto* row = TableManager::Unit::Base::Find(hero->tableid))
      nickname = LocalizeManager::Instance()->GetLocalizeStr(row->Name);
  }
  setting->nickname = std::move(nickname);
  // Copied when the setting is created, so IsTroopCaptain must be decided before the heroes are
  // loaded.
  setting->gw_isCaptain = IsTroopCaptain;
  return setting;
}

std::vector<Battle::HeroSelectValue>
HeroTroopPopup_GuildWar::ConvertCurrentHeroToHeroSelectArray() {
  std::vector<Battle::HeroSelectValue> out;
  auto append = [&out](const std::vector<int32_t>& heroes, const std::vector<int64_t>& players,
                       int32_t count) {
    // The length is fixed and empty slots are written as zero pairs, even where a tactic has
    // shortened the main list. LoadImportHeroList depends on this, since it reads the slot from
    // the position.
    for (int32_t slot = 0; slot < count; ++slot) {
      const auto at = static_cast<size_t>(slot);
      if (at < heroes.size() && at < players.size() && heroes[at] > 0)
        out.emplace_back(heroes[at], players[at]);
      else
        out.emplace_back(0, 0);
    }
  };
  append(m_CurHeroIDList, m_CurPlayerIDList, kMainSlotCount);
  append(CurHeroIDList_Support, CurPlayerIDList_Support, kSupportSlotCount);
  return out;
}
