/*
 * Fills the statistics popup from the battle just fought or from a record, and starts the replay
 * of what it shows. Each opening stores the mode and the keys of its record, then hands each
 * side's values to a window, which sums them and lets its rows scale their bars against that sum.
 * StartReplay picks its request by the stored mode, so an opening has to run first; campaign
 * difficulty, tower faction and the event-boss flag are read from their managers only then. The
 * openings for records also write powers, names or icons into BattleStageManager, which the battle
 * screens share.
 */
#include "screens/battle/statistics/BattleGraphPopup.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "account/AccountManager.h"
#include "battle/Helper_Hero.h"
#include "battle/presentation/AudioManager.h"
#include "content/arena/ArenaManager.h"
#include "content/campaign/StageManager.h"
#include "content/dungeon/DungeonManager.h"
#include "content/events/EventManager.h"
#include "content/guild/GuildManager.h"
#include "content/tower/StagetowerManager.h"
#include "core/Localize.h"
#include "engine/base/numeric.h"
#include "engine/base/strings.h"
#include "net/NetworkManager.h"
#include "screens/battle/hud/PausePopup.h"
#include "tables/registry/Common.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rows/BattleStageTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/PopupTemplates.h"

using Battle::BattleGraphValue;
using Battle::GameModeType;
namespace D = ZKShare::Define;
namespace Proto = ServerProtocol;

// ---- Shared parts of the statistics popups ----------------------------------------------------

bool BattleGraphs::IsLoading() { return Services::IsLoading && Services::IsLoading(); }

void BattleGraphs::SetWinFlag(AtlasImage* image, LocalizeString* text, bool win) {
  if (image != nullptr) image->SetImage(AtlasType::UIBATTLE, win ? "Win_Flag1" : "Lose_Flag1");
  if (text != nullptr) {
    text->SetCustomText(win ? WIN_TEXT : LOSE_TEXT);
    text->SetColor(win ? WIN_COLOR : LOSE_COLOR);
  }
}

std::string BattleGraphs::MeasureText(double value) {
  return Helper_Currency::ChangeMeasureToNumber(engine::trunc_to_int64(value));
}

void BattleGraphs::ShowUnit(HeroSlotCache* slot, const BattleGraphValue& value) {
  if (slot == nullptr) return;
  slot->InitalizeCharacter(value.skinName);
  slot->SetFrame(value.grade);
  slot->SetLevel(value.level);
  slot->SetProperty(value.factionID);
  // A grade of 13 shows 3 stars, while the frame above takes the grade unreduced.
  slot->SetStar(value.grade - 10);
}

namespace {

using BattleGraphs::GraphList;

// An unset label is skipped, so rows and headers can be filled without checking each reference;
// SetSlider does the same for the bars.
void SetLabel(const engine::Ref<LocalizeString>& label, const std::string& text) {
  if (LocalizeString* l = label.get()) l->SetCustomText(text);
}

void SetSlider(const engine::Ref<engine::ui::Slider>& slider, float value) {
  if (engine::ui::Slider* s = slider.get()) s->set_value(value);
}

// The modes whose displayed enemy levels and power are computed by the stage manager instead of
// being taken from the battle's values.
bool IsStageMode(GameModeType mode) {
  return mode == GameModeType::CAMPAIN || mode == GameModeType::TOWER ||
         mode == GameModeType::TOWER_FACTION;
}

// The stage-battle row the representative rules read: the current stage below 1.
const TableData::TableData_Stagebattle* RowOf(int32_t nBattleID) {
  // InitForCurrent passes 0 to reach the current stage, while records pass their own id.
  // BossValueOf checks the result for null.
  return nBattleID < 1 ? BattleStageManager::Instance()->CurrentStageData
                       : TableManager::GetStageBattle(nBattleID);
}

// The boss's value of a BOSS or GUILDBOSS row; none for other rows and for a BossPOS outside the
// values (the rule of the other rows applies then).
const BattleGraphValue* BossValueOf(const GraphList& values, int32_t nBattleID) {
  const TableData::TableData_Stagebattle* row = RowOf(nBattleID);
  if (row == nullptr) return nullptr;
  // The row holds its battle type as text, so it is compared with the names of the enum values.
  if (row->BattleType != engine::enum_name(Battle::StageBattleType::BOSS) &&
      row->BattleType != engine::enum_name(Battle::StageBattleType::GUILDBOSS)) {
    return nullptr;
  }
  // BossPOS counts from 1: 3 reads index 2, and 0 gives -1, which yields no boss just like a
  // position past the end or an empty entry.
  const int32_t at = row->BossPOS - 1;
  if (at < 0 || static_cast<size_t>(at) >= values.size() || !values[static_cast<size_t>(at)])
    return nullptr;
  return values[static_cast<size_t>(at)].get();
}

// A copy of the values, so that a displayed level never changes the battle's own statistics.
GraphList CopyOf(const GraphList& values) {
  GraphList out;
  // An empty entry becomes a default value instead of being dropped. Positions thus stay the same
  // for BossPOS and the maze levels, and callers can dereference each entry of the copy.
  for (const auto& v : values)
    out.push_back(std::make_shared<BattleGraphValue>(v ? *v : BattleGraphValue{}));
  return out;
}

std::string Abbreviated(int64_t power) { return Helper_Currency::ChangeMeasureToNumber(power); }

// The reply of a stage replay: the left side's bonus, then the replay of the mode's battle row. The
// reply's handler holds copies of what it needs: the popup may be gone when it arrives.
void StartStageReplay(GameModeType mode, int32_t battleID, const Shared<D::SGameReplay>& replay) {
  if (!replay) return;
  BattleStageManager* stage = BattleStageManager::Instance();
  const Shared<D::SBattleSide>& left = replay->left;
  // StartReplay takes no bonus argument, so the bonus is handed to the manager beforehand. A
  // replay without a left side passes null for both the bonus and the heroes.
  stage->SetCurrentStatBonus_My(left ? left->bonus : nullptr);
  stage->StartReplay(mode, battleID, replay->randomseed, replay->playdata,
                     left ? left->heroes : nullptr, nullptr);
}

// Values without any unit give the icon of unit 1, the fallback of GetRepresentativeUnitID.
PlayerProfileInfo RepresentativeIcon(const GraphList& values, int32_t nBattleID) {
  return PlayerProfileSlot::UnitIcon(BattleGraphPopup::GetRepresentativeUnitID(values, nBattleID),
                                     false);
}

}  // namespace

// ---- BattleGraphEntity ------------------------------------------------------------------------

float BattleGraphEntity::Ratio(double value, double total) {
  // A side that healed nothing has a total of 0, and 0 / 0 would put a NaN on the slider.
  // Otherwise 250 of 1000 gives 0.25.
  if (total == 0.0) return 0.0f;
  return static_cast<float>(value / total);
}

void BattleGraphEntity::Init(const BattleGraphValue* total, const BattleGraphValue* value) {
  if (total == nullptr || value == nullptr || value->unitID < 1) {
    object().set_active(false);
    return;
  }
  // The row may have been hidden by an earlier opening with fewer units, so it is switched on
  // again each time.
  object().set_active(true);
  SetSlider(m_DamageSlider, Ratio(value->TotalDamage, total->TotalDamage));
  SetSlider(m_HitSlider, Ratio(value->TotalHit, total->TotalHit));
  SetSlider(m_HealSlider, Ratio(value->TotalHeal, total->TotalHeal));
  SetLabel(m_DamageText, BattleGraphs::MeasureText(value->TotalDamage));
  SetLabel(m_HitText, BattleGraphs::MeasureText(value->TotalHit));
  SetLabel(m_HealText, BattleGraphs::MeasureText(value->TotalHeal));
  BattleGraphs::ShowUnit(m_HeroSlot.get(), *value);
}

// ---- BattleGraphWindow ------------------------------------------------------------------------

BattleGraphValue BattleGraphWindow::Totals(const GraphList& values) {
  // Only the three summed fields carry meaning in the result; the others keep their defaults, so
  // it must not be shown as a unit.
  BattleGraphValue total;
  for (const auto& v : values) {
    // Only empty entries are left out. A value with a unit id below 1 still counts although Init
    // gives it no row, so the visible shares may add up to less than 1.
    if (!v) continue;
    total.TotalDamage += v->TotalDamage;
    total.TotalHit += v->TotalHit;
    total.TotalHeal += v->TotalHeal;
  }
  return total;
}

void BattleGraphWindow::Init(bool bWin, const PlayerProfileInfo& playerProfileInfo,
                             const std::string& sTotalPower, const std::string& sUserName,
                             const GraphList* values) {
  // Leaves the window as it was, including whatever an earlier opening put there.
  if (values == nullptr) return;
  BattleGraphs::SetWinFlag(m_WinImage.get(), m_WinText.get(), bWin);
  SetLabel(m_TotalCPText, sTotalPower);
  SetLabel(m_UserNameText, sUserName);
  // The totals must be ready before the first row is filled, because each row divides by them.
  m_TotalValue = Totals(*values);
  // Counts filled rows, not list positions. Unit ids 0, 12, 0, 15 fill rows 0 and 1, and the loop
  // below hides the rest from row 2 on.
  size_t row = 0;
  for (const auto& v : *values) {
    if (!v || v->unitID < 1) continue;
    // Units beyond the last row are not shown, but their numbers remain in the totals.
    if (row >= m_lisGraphEntity.size()) break;
    if (BattleGraphEntity* entity = m_lisGraphEntity[row].get())
      entity->Init(&m_TotalValue, v.get());
    ++row;
  }
  for (; row < m_lisGraphEntity.size(); ++row) {
    if (BattleGraphEntity* entity = m_lisGraphEntity[row].get()) entity->object().set_active(false);
  }
  UpdateProfileSlot(playerProfileInfo);
}

// Separate from Init so that the icon alone can be exchanged later, as UpdateProfileAlly does,
// without refilling the rows.
void BattleGraphWindow::UpdateProfileSlot(const PlayerProfileInfo& playerProfileInfo) {
  if (PlayerProfileSlot* slot = m_ProfileSlot.get())
    slot->InitializeSlot(playerProfileInfo, nullptr, false);
}

// ---- BattleGraphPopup: representative unit and title ------------------------------------------

int32_t BattleGraphPopup::GetRepresentativeUnitID(const GraphList& value, int32_t nBattleID) {
  if (const BattleGraphValue* boss = BossValueOf(value, nBattleID)) return boss->unitID;
  for (const auto& v : value) {
    if (v && v->unitID > 0) return v->unitID;
  }
  return 1;
}

std::string BattleGraphPopup::GetConvertUnitName(const GraphList& value, int32_t nBattleID) {
  const TableData::TableData_Unitbase* unit = nullptr;
  if (const BattleGraphValue* boss = BossValueOf(value, nBattleID)) {
    unit = TableManager::Unit::Base::Find(boss->unitID);
  } else {
    for (const auto& v : value) {
      // The assignment in the condition keeps the row that ended the search. If no unit has a row,
      // the last lookup leaves null behind and the name is empty.
      if (v && (unit = TableManager::Unit::Base::Find(v->unitID)) != nullptr) break;
    }
  }
  // A boss whose id has no unit row also ends here: once a boss value was found, the other units
  // are not tried.
  if (unit == nullptr) return {};
  const std::string name = Localize::TextOrKey(unit->Name);
  if (unit->ID >= 2000 && unit->ID <= 2050) return Localize::TextOrKey("unit_name_H") + " " + name;
  return name;
}

void BattleGraphPopup::SetMappointNameView(const std::string& sMappointName,
                                           GameModeType eGameMode) {
  LocalizeString* title = m_MappointNameText.get();
  if (title == nullptr) return;
  // An empty name selects the general title in every mode, which is how the openings without a map
  // point ask for it.
  if (sMappointName.empty()) {
    title->SetLocaleKey("ui_localize_statistics_title");
    return;
  }
  switch (eGameMode) {
    case GameModeType::CAMPAIN:
      title->SetLocaleKey("ui_localize_unlock_StageClear");
      if (StageManager::Instance()->IsDifficultHard()) {
        // The hard title extends the text that the locale key has just set, so the key has to be
        // set first. A name of "7" appends " 7(Hard)".
        title->SetCustomText(title->GetText() + " " + sMappointName + "(Hard)");
      }
      break;
    case GameModeType::TOWER:
    case GameModeType::TOWER_FACTION:
      title->SetLocaleKey("ui_localize_stagetower_floor", {sMappointName});
      break;
    default:
      title->SetLocaleKey("ui_localize_statistics_title");
      break;
  }
}

// ---- BattleGraphPopup: the four openings ------------------------------------------------------

void BattleGraphPopup::OnEnter() { PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open); }

void BattleGraphPopup::InitForCurrent(bool bWin, bool bReplay, const GraphList& ally,
                                      const GraphList& enemy) {
  // NONE makes StartReplay run the manager's current stage again instead of requesting a record.
  m_eGameMode = GameModeType::NONE;
  m_bRepaly = bReplay;
  BattleStageManager* stage = BattleStageManager::Instance();
  if (BattleGraphWindow* w = m_GraphWindowAlly.get()) {
    w->Init(bWin, stage->GetAllyProfileInfo(), stage->GetTotalPower_String(true),
            stage->GetAllyNickname(), &ally);
  }
  // Set before the enemy side is handled: the stage modes replace this title below, and it stays
  // for the other modes or when there is no enemy window.
  SetMappointNameView("", GameModeType::NONE);
  const GameModeType mode = stage->CurrentGameMode;
  // The levels are overwritten for display, so the enemy values are copied; the ally values are
  // passed on unchanged and need no copy.
  GraphList shown = CopyOf(enemy);
  for (size_t k = 0; k < shown.size(); ++k) {
    BattleGraphValue& v = *shown[k];
    if (IsStageMode(mode)) v.level = stage->GetFakeStageDataLevel(v.unitID, v.level, v.grade);
    // Maze levels are looked up by position in the list and not by unit, so the list must not be
    // filtered or reordered before this.
    if (mode == GameModeType::MAZE) v.level = stage->GetFakeMazeDataLevel(static_cast<int32_t>(k));
  }
  BattleGraphWindow* w = m_GraphWindowEnemy.get();
  if (w == nullptr) return;
  switch (mode) {
    case GameModeType::ARENA:
    case GameModeType::ARENA_HIGH:
    case GameModeType::FRIEND_BATTLE:
    case GameModeType::GUILD_WAR:
      // The opponent is a player here, so name, icon and power come from the manager. The other
      // cases have no player to show and use the representative unit's icon and name.
      w->Init(!bWin, stage->GetEnemyProfileInfo(), stage->GetTotalPower_String(false),
              stage->GetEnemyNickname(), &shown);
      break;
    case GameModeType::CAMPAIN:
    case GameModeType::TOWER:
    case GameModeType::TOWER_FACTION:
      // The battle id 0 makes the representative lookups read the current stage's row, so a boss
      // stage shows its boss. The power is the stage's displayed one, matching the levels set
      // above.
      w->Init(!bWin, RepresentativeIcon(shown, 0), Abbreviated(stage->GetFakeStageDataCP()),
              GetConvertUnitName(shown, 0), &shown);
      // Without a current stage the name is empty, and SetMappointNameView falls back to the
      // general title.
      SetMappointNameView(
          stage->CurrentStageData ? stage->CurrentStageData->StageName : std::string(), mode);
      break;
    case GameModeType::MAZE: {
      // One id per list position, taken from the copy without leaving out positions that have no
      // unit.
      std::vector<int32_t> unitIDs;
      for (const auto& v : shown) unitIDs.push_back(v->unitID);
      w->Init(!bWin, RepresentativeIcon(shown, 0), Abbreviated(stage->GetFakeMazeDataCP(unitIDs)),
              GetConvertUnitName(shown, 0), &shown);
      break;
    }
    default:
      w->Init(!bWin, RepresentativeIcon(shown, 0), stage->GetTotalPower_String(false),
              GetConvertUnitName(shown, 0), &shown);
      break;
  }
}

// Reads m_nBattleID, so both callers store the id before calling. The flag is fixed to the losing
// one because these records show the ally side as the winner.
void BattleGraphPopup::InitEnemyOfRecord(const BattleGraph& loser) {
  if (BattleGraphWindow* w = m_GraphWindowEnemy.get()) {
    w->Init(false, RepresentativeIcon(loser.lisGraphValue, m_nBattleID), loser.sCombatPower,
            GetConvertUnitName(loser.lisGraphValue, m_nBattleID), &loser.lisGraphValue);
  }
}

void BattleGraphPopup::InitForSelectReplay(GameModeType eGameMode, std::string sMapPointName,
                                           int32_t nBattleID, int64_t lSelectedPlayerID,
                                           BattleGraph winner, BattleGraph loser) {
  m_eGameMode = eGameMode;
  m_sMapPointName = std::move(sMapPointName);
  m_nBattleID = nBattleID;
  m_lSelectedPlayerID = lSelectedPlayerID;
  const TableData::TableData_Stagebattle* row = TableManager::GetStageBattle(nBattleID);
  if (IsStageMode(eGameMode)) {
    // Replaces the recorded power before it is used, so that the manager and the enemy window
    // below receive the same text.
    loser.sCombatPower = Abbreviated(BattleStageManager::GetFakeStageDataCP(row));
    // The BattleGraph came by value, but its list holds shared pointers. Without fresh values the
    // new levels would also appear in the caller's record.
    loser.lisGraphValue = CopyOf(loser.lisGraphValue);
    for (const auto& v : loser.lisGraphValue) {
      v->level = BattleStageManager::GetFakeStageDataLevel(row, v->unitID, v->level, v->grade);
    }
    SetMappointNameView(m_sMapPointName, eGameMode);
  } else {
    SetMappointNameView("", eGameMode);
  }
  BattleStageManager::Instance()->SetTotalPower(winner.sCombatPower, loser.sCombatPower);
  if (BattleGraphWindow* w = m_GraphWindowAlly.get()) {
    // Starts with the local player's icon. The profile updates put the record's player in its
    // place, so they have to be called after this opening, which would otherwise overwrite them.
    w->Init(true, BattleStageManager::OwnProfile(PlayerProfileType::HIDESEX), winner.sCombatPower,
            winner.Representative_nickName, &winner.lisGraphValue);
  }
  InitEnemyOfRecord(loser);
}

void BattleGraphPopup::UpdateProfileAlly(const D::SMiniPlayer& record) {
  BattleStageManager* stage = BattleStageManager::Instance();
  // Only the manager learns this nickname; the window's name label keeps the one given by the
  // winner's graph.
  stage->SetAllyNickname(record.nickname);
  stage->SetAllyProfileInfo(PlayerProfileInfo(PlayerProfileType::HIDESEX, record));
  if (BattleGraphWindow* w = m_GraphWindowAlly.get())
    w->UpdateProfileSlot(stage->GetAllyProfileInfo());
}
void BattleGraphPopup::UpdateCampaignProfileAlly(const D::SMiniPlayer& record) {
  UpdateProfileAlly(record);
}
void BattleGraphPopup::UpdateTowerProfileAlly(const D::SMiniPlayer& record) {
  UpdateProfileAlly(record);
}

void BattleGraphPopup::InitForGuildBoss(GameModeType eGameMode, const D::SGuildBossHistory& history,
                                        int32_t nBattleID, BattleGraph winner, BattleGraph loser) {
  m_eGameMode = eGameMode;
  m_nBattleID = nBattleID;
  // The whole entry is kept because StartReplay later needs its replay id and nickname.
  m_GuildBossHistory = history;
  m_lSelectedPlayerID = history.playerid;
  BattleStageManager* stage = BattleStageManager::Instance();
  stage->SetTotalPower(winner.sCombatPower, loser.sCombatPower);
  // Stored in the manager first and read back below, so the window and the battle screens use the
  // same icon.
  stage->SetAllyProfileInfo(PlayerProfileInfo(PlayerProfileType::HIDESEX, history));
  if (BattleGraphWindow* w = m_GraphWindowAlly.get()) {
    w->Init(true, stage->GetAllyProfileInfo(), winner.sCombatPower, winner.Representative_nickName,
            &winner.lisGraphValue);
  }
  InitEnemyOfRecord(loser);
  SetMappointNameView("", eGameMode);
}

void BattleGraphPopup::InitForArenaReplay(GameModeType eType, bool bWin,
                                          const D::SArenaHistory& history) {
  m_eGameMode = eType;
  // StartReplay sends this entry back to the arena manager to request the replay.
  m_ArenaHistory = history;
  const GraphList values =
      Helper_Hero::ReturnBattleGraphView(history.statistics, history.myheroes, history.vsheroes);
  // A broken statistics text gives no values, a short one fewer than both sides' ten.
  const size_t side = Helper_Hero::kArenaGraphSideCount;
  // Both cuts are limited to the list's size, so short lists never run past the end. With ten per
  // side, 13 values give the left ten and the right three; 6 values give the left six and the
  // right none.
  const auto split = values.begin() + static_cast<std::ptrdiff_t>(std::min(values.size(), side));
  const auto end = values.begin() + static_cast<std::ptrdiff_t>(std::min(values.size(), 2 * side));
  const GraphList left(values.begin(), split);
  const GraphList right(split, end);
  // The opponent of a replay is the history's player.
  ArenaTargetUser opponent{history.playerid, history.nickname,
                           PlayerProfileSlot::ReadProfileIds(history.profileids).icon,
                           history.gender, history.level};
  // Replaces the whole stored outcome, not just its user; the arena result popups copy it from
  // here at each use.
  ArenaManager::Instance()->arenaTarget = ArenaTarget{opponent};
  BattleStageManager* stage = BattleStageManager::Instance();
  stage->SetCurrentArenaTarget(opponent);
  // Side 0: the local player attacked, and stands on the left.
  const bool localAttacked = history.side == 0;
  const PlayerProfileInfo own = BattleStageManager::OwnProfile(PlayerProfileType::HIDESEX);
  const PlayerProfileInfo other(PlayerProfileType::HIDESEX, history);
  const std::string ownName = AccountManager::Instance()->NickName();
  // The references choose between objects that outlive them, the locals above and the caller's
  // history, so nothing is copied.
  const PlayerProfileInfo& leftProfile = localAttacked ? own : other;
  const PlayerProfileInfo& rightProfile = localAttacked ? other : own;
  const std::string& leftName = localAttacked ? ownName : history.nickname;
  const std::string& rightName = localAttacked ? history.nickname : ownName;
  // bWin is the local player's outcome and has to be turned to the left side's. If the local
  // player defended and won, the left side gets the losing flag and the right side the winning
  // one.
  const bool leftWins = localAttacked ? bWin : !bWin;
  if (BattleGraphWindow* w = m_GraphWindowAlly.get()) {
    // Powers and unit values keep the history's own left and right order. Only names, icons and
    // the flag depend on who attacked, so swapping the powers as well would put them on the wrong
    // side.
    w->Init(leftWins, leftProfile, Abbreviated(history.cp), leftName, &left);
  }
  if (BattleGraphWindow* w = m_GraphWindowEnemy.get()) {
    w->Init(!leftWins, rightProfile, Abbreviated(history.vscp), rightName, &right);
  }
  // The manager gets the same left and right choice as the windows, so a replay started from here
  // finds the sides as the popup showed them.
  stage->SetAllyNickname(leftName);
  stage->SetEnemyNickname(rightName);
  stage->SetAllyProfileInfo(leftProfile);
  stage->SetEnemyProfileInfo(rightProfile);
  SetMappointNameView("", eType);
}

// ---- BattleGraphPopup: replay and close -------------------------------------------------------

void BattleGraphPopup::StartReplay() {
  BattleStageManager* stage = BattleStageManager::Instance();
  // The battle just fought is replayed from the manager's own data, so no token, record key or
  // server request is involved.
  if (m_eGameMode == GameModeType::NONE) {
    Hide();
    stage->StartReplayCurrentStage();
    PopupTemplates::PlayUiSound(ButtonSound::Effect_Game_Entry);
    return;
  }
  Hide();
  NetworkManager* net = NetworkManager::Instance();
  const engine::Secret& token = AccountManager::Instance()->UserToken();
  // Mode and battle id are taken into locals for the reply handlers to copy, because the members
  // belong to the popup.
  const GameModeType mode = m_eGameMode;
  const int32_t battleID = m_nBattleID;
  switch (mode) {
    case GameModeType::CAMPAIN:
      // The difficulty is read when the button is pressed, not stored with the record, and decides
      // between two requests with the same arguments.
      if (StageManager::Instance()->IsDifficultHard()) {
        net->Send_HardCampaignReplay(
            true, Proto::ReqHardCampaignReplay(token, m_sMapPointName, m_lSelectedPlayerID),
            [mode, battleID](Shared<Proto::ResHardCampaignReplay> res) {
              StartStageReplay(mode, battleID, res->replay);
            });
      } else {
        net->Send_CamapignReplay(
            true, Proto::ReqCampaignReplay(token, m_sMapPointName, m_lSelectedPlayerID),
            [mode, battleID](Shared<Proto::ResCampaignReplay> res) {
              StartStageReplay(mode, battleID, res->replay);
            });
      }
      break;
    case GameModeType::TOWER:
    case GameModeType::TOWER_FACTION:
      // The floor is kept as text and turned into a number here; a text that is no number is sent
      // as 0. The faction is the tower manager's current one.
      net->Send_TowerReplay(
          true,
          Proto::ReqTowerReplay(token, engine::parse_int32(m_sMapPointName).value_or(0),
                                m_lSelectedPlayerID, StagetowerManager::Instance()->m_factionType),
          [mode, battleID](Shared<Proto::ResTowerReplay> res) {
            StartStageReplay(mode, battleID, res->replay);
          });
      break;
    case GameModeType::ARENA:
    case GameModeType::ARENA_HIGH: {
      // The reply gives both sides' bonuses and starts the replay.
      ArenaManager::Instance()->Send_ReplayArena(engine::to_underlying(mode), m_ArenaHistory,
                                                 nullptr);
      break;
    }
    case GameModeType::GUILD_HUNT: {
      // One handler serves both replies below, since their types differ but both carry the same
      // replay record. The nickname is captured as a copy.
      auto start = [mode, battleID, nickname = m_GuildBossHistory.nickname](
                       const Shared<D::SGuildBossReplay>& replay) {
        // A reply without a replay starts nothing and leaves the manager's data untouched.
        if (!replay) return;
        BattleStageManager* s = BattleStageManager::Instance();
        // Seed and play data are stored in the manager first, and StartReplay is then given the
        // stored ones.
        s->SetRandomSeed(replay->randomseed);
        s->SetCurrentStageReplayData(replay->playdata);
        s->SetCurrentStatBonus_My(replay->left ? replay->left->bonus : nullptr);
        // The ally side takes the name of the record's player, who need not be the local one.
        s->SetAllyNickname(nickname);
        s->StartReplay(mode, battleID, s->CurrentRandomSeed, s->CurrentStageReplayData,
                       replay->left ? replay->left->heroes : nullptr, nullptr);
      };
      // Guild and event bosses share this mode and the same history entry, so only the event
      // manager's flag tells which server request fits the replay id.
      if (EventManager::Instance()->m_eventBossBattle) {
        EventManager::Instance()->Send_BossReplay(
            m_GuildBossHistory.replayid,
            [start](Shared<Proto::ResEventReplay> res) { start(res->replay); });
      } else {
        GuildManager::Instance()->Send_BossReplay(
            m_GuildBossHistory.replayid,
            [start](Shared<Proto::ResGuildReplay> res) { start(res->replay); });
      }
      break;
    }
    default:
      break;
  }
  // Accompanies the press of the button and does not depend on a reply having arrived.
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Game_Entry);
}

void BattleGraphPopup::OnExit() {
  if (BattleGraphs::IsLoading()) return;
  // Hide calls the base window's OnExit directly, so closing does not come back into this
  // override.
  Hide();
  // Without this flag the popup just closes and no scene change is asked for.
  if (m_bRepaly) {
    switch (m_eGameMode) {
      case GameModeType::DUNGEON: {
        const auto* group = DungeonManager::Instance()->CurrentGroup();
        if (BattleSceneExits::GotoDungeonScene)
          BattleSceneExits::GotoDungeonScene(group ? group->DungeonID : 0);
        break;
      }
      case GameModeType::MAZE:
        if (BattleSceneExits::GotoMazeScene) BattleSceneExits::GotoMazeScene();
        break;
      default:
        if (BattleSceneExits::GotoMainScene) BattleSceneExits::GotoMainScene();
        break;
    }
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}
