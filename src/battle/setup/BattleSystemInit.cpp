/*
 * Prepares a scene for the battle controller. Start takes one of two paths. In the battle scene
 * InitalizeEvent subscribes the spawn routine that fits the game mode and opens a window, and the
 * units appear only once OnCallSpawnUnits is raised. Elsewhere it waits until the campaign menu is
 * shown and then sets up the idle battle. The battle line-ups go through SpawnUnit, which joins an
 * entry of the stage manager's list to a point from GetSpawnPosList, while the demo and idle
 * routines call the controller's spawn methods themselves. The mode stored by InitalizeEvent
 * steers SpawnUnit, so it must be set before any line-up is spawned.
 */
#include "battle/setup/BattleSystemInit.h"

#include <algorithm>
#include <string>

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/Utils_Unit.h"
#include "battle/character/CharacterBase.h"
#include "battle/setup/BattleSceneServices.h"
#include "battle/setup/BattleStageManager.h"
#include "battle/setup/SetupAccess.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "tables/UnitSpawnInfo.h"
#include "tables/registry/Common.h"
#include "tables/registry/Unit.h"
#include "tables/rows/DemoPveRankingTables.h"
#include "tables/rows/UnitTables.h"
#include "tables/rows/WorldArenaConfigBossTables.h"

using Battle::BattleStateType;
using Battle::GameModeType;
namespace Constants = Battle::Constants;

namespace {

const std::vector<engine::Transform*> kNoPoints;

using BattleSetup::Controller;
// Dereferences the instance without a check, so the stage manager must exist before anything here
// asks for it.
BattleStageManager& Stage() { return *BattleStageManager::Instance(); }

// The pieces of a shared list as the spawn takes them.
InGameController::EquipList Pieces(const SharedList<Shared<ZKShare::Define::SEquip>>& list) {
  // A missing list gives an empty result, and null pieces are dropped, so the result can be
  // shorter than the list.
  InGameController::EquipList out;
  if (list)
    for (const auto& piece : *list)
      if (piece) out.push_back(*piece);
  return out;
}

// The entry's pieces and abilities as the spawn takes them (none for a missing list).
struct SpawnLists {
  InGameController::EquipList equips;
  std::vector<int32_t> abilities;
  // The flags keep a missing list apart from an empty one: a missing list reaches the spawn call
  // as a null pointer, an empty list as a pointer to an empty vector.
  bool hasEquips = false, hasAbilities = false;
  explicit SpawnLists(const UnitSpawnInfo& info) {
    hasEquips = info.equipList != nullptr;
    equips = Pieces(info.equipList);
    if (info.abilityList) {
      hasAbilities = true;
      abilities = *info.abilityList;
    }
  }
  // Points into this object, so the SpawnLists must outlive the spawn call that receives the
  // pointer.
  const InGameController::EquipList* Equips() const { return hasEquips ? &equips : nullptr; }
  const std::vector<int32_t>* Abilities() const { return hasAbilities ? &abilities : nullptr; }
};

// A null list means there are no buffs. The buffs are added with no source unit.
void AddBuffs(CharacterBase& unit, const SharedList<int32_t>& buffs) {
  if (buffs == nullptr) return;
  for (int32_t id : *buffs) unit.AddBuff(id, nullptr);
}

// Puts the idle set-up off until the end of the frame in which the campaign menu was reported as
// shown.
engine::Sequence CoInitializeForIdleAtEndOfFrame(BattleSystemInit* init) {
  co_await engine::end_of_frame();
  init->InitializeForIdle();
}

}  // namespace

// ---- Spawn points ----------------------------------------------------------------------------

const std::vector<engine::Transform*>& BattleSystemInit::GetSpawnPosList(bool player) const {
  // Guild war is tested first because it has its own large lists for both sides. The mode comes
  // from the controller here, not from m_eGameModeType.
  if (InGameController::CurrentMode_IsGuildWar())
    return player ? spawnPosListAlly_Big : spawnPosListEnemy_Big;
  if (player) {
    if (InGameController::CurrentMode_IsWorldBoss()) return spawnPosListAlly_WorldBoss;
    if (InGameController::CurrentMode_IsPveRanking()) return spawnPosListAlly_PVE;
    return spawnPosListAlly;
  }
  // World boss has no enemy list of its own, so its enemy side falls through to the ordinary one.
  if (InGameController::CurrentMode_IsPveRanking()) return spawnPosListEnemy_PVE;
  return spawnPosListEnemy;
}

engine::Vec3 BattleSystemInit::GetIdleAllySpawnPOS() const {
  // Falls back to the origin when the idle list is empty or its first point is null.
  return spawnPosListAlly_Idle.empty() || spawnPosListAlly_Idle[0] == nullptr
             ? engine::Vec3{}
             : spawnPosListAlly_Idle[0]->position();
}

// ---- Life cycle ------------------------------------------------------------------------------

void BattleSystemInit::Start() {
  Controller().SetBattleSystemInit(this);
  // Kept for on_destroy, which must know which of the two paths was taken here.
  m_bBattleScene = InGameController::IsBattleScene();
  if (m_bBattleScene) {
    InitalizeEvent();
    return;
  }
  if (BattleSceneServices* services = BattleSceneServices::Installed) {
    services->SetMainMenuChangeHandler({});
    // The handler captures this component, so it has to be removed before the component goes away;
    // on_destroy does that if the menu never opened.
    services->SetMainMenuChangeHandler(
        [this](bool campaignShown) { HandleCheckChangeMainMenu(campaignShown); });
  }
}

void BattleSystemInit::HandleCheckChangeMainMenu(bool campaignShown) {
  // A report that the campaign is hidden leaves the handler in place, so the wait goes on until it
  // is shown.
  if (!campaignShown) return;
  // Removed before the set-up starts, so that later menu changes do not initialize the idle battle
  // a second time.
  if (BattleSceneServices* services = BattleSceneServices::Installed)
    services->SetMainMenuChangeHandler({});
  start(CoInitializeForIdleAtEndOfFrame(this), "CoInitializeForIdle");
}

void BattleSystemInit::on_destroy() {
  // Clears the whole events, including handlers that other objects may have added, not just those
  // of this component.
  InGameController::OnCallSpawnUnits.clear();
  InGameController::OnChangeSpriteActive.clear();
  if (!m_bBattleScene) {
    if (BattleSceneServices* services = BattleSceneServices::Installed)
      services->SetMainMenuChangeHandler({});
  }
  // Deregisters only if the controller still points here. If another BattleSystemInit has
  // registered in the meantime, its registration must survive the destruction of this one.
  if (!InGameController::IsQuitting() && Controller().CurrentBattleSystemInit.get() == this) {
    Controller().SetBattleSystemInit(nullptr);
  }
}

void BattleSystemInit::Subscribe(void (BattleSystemInit::*routine)()) {
  // Removing first makes a repeated subscription harmless: Start can run again in a loaded scene,
  // and a routine held twice would spawn the line-up twice.
  InGameController::OnCallSpawnUnits.remove(this, routine);
  InGameController::OnCallSpawnUnits.add(this, routine);
}

void BattleSystemInit::Unsubscribe(void (BattleSystemInit::*routine)()) {
  InGameController::OnCallSpawnUnits.remove(this, routine);
}

// ---- The battle scene ------------------------------------------------------------------------

void BattleSystemInit::InitalizeEvent() {
  // 1-2.
  Controller().ChangeGameState(Battle::InGameStateType::PREVIEW);
  // The spawn routines work with this copy of the mode, for their index offsets and for their
  // per-mode steps.
  m_eGameModeType = Stage().CurrentGameMode;
  InGameController::OnChangeSpriteActive.remove(this, &BattleSystemInit::HandleSpriteActive);
  InGameController::OnChangeSpriteActive.add(this, &BattleSystemInit::HandleSpriteActive);
  // 3.
  const BattleStateType state = Stage().CurrentBattleState;
  // In these two states the troop popup opens instead of the HUD. A state in neither group opens
  // no window, though the spawn routine is subscribed all the same.
  const bool picksTroop = state == BattleStateType::NONE || state == BattleStateType::NORMAL;
  const bool hud = state == BattleStateType::NORMAL_NO_TROOP ||
                   state == BattleStateType::REPLAY_SELECT ||
                   state == BattleStateType::REPLAY_CURRENT || state == BattleStateType::CUSTOM ||
                   state == BattleStateType::TUTORIAL;
  BattleSceneServices* services = BattleSceneServices::Installed;
  // For the modes that share one rule: the HUD states open the named window, the troop states the
  // popup. Without installed services nothing is shown.
  auto show = [&](const char* window) {
    if (services == nullptr) return;
    if (hud) {
      services->ShowWindow(window);
    } else if (picksTroop) {
      ShowTroopPopup();
    }
  };
  switch (m_eGameModeType) {
    case GameModeType::CAMPAIN:
    case GameModeType::TOWER:
    case GameModeType::TOWER_FACTION:
    case GameModeType::ARENA:
    case GameModeType::ARENA_HIGH:
    case GameModeType::MAZE:
    case GameModeType::FRIEND_BATTLE:
    case GameModeType::GUILD_HUNT:
    case GameModeType::DUNGEON:
      Subscribe(&BattleSystemInit::HandleSpawnUnitsForInGameBattle);
      show("BattleMainWindow");
      break;
    case GameModeType::PVE_RANKING:
      Subscribe(&BattleSystemInit::HandleSpawnUnitsForPveRanking);
      show("BattleMainWindow");
      break;
    case GameModeType::WORLDBOSS:
      Subscribe(&BattleSystemInit::HandleSpawnUnitsForWorldBoss);
      show("BattleMainWindow_WorldBoss");
      break;
    case GameModeType::GUILD_WAR:
      Subscribe(&BattleSystemInit::HandleSpawnUnitsForInGameBattle_Big);
      if (services != nullptr) {
        // Guild war splits the states differently: CUSTOM and TUTORIAL lead to the troop popup
        // here, whereas in the modes that use show they open the HUD.
        if (state == BattleStateType::NORMAL_NO_TROOP || state == BattleStateType::REPLAY_SELECT ||
            state == BattleStateType::REPLAY_CURRENT) {
          services->ShowWindow("BattleMainWindow_GuildWar");
        } else if (picksTroop || state == BattleStateType::CUSTOM ||
                   state == BattleStateType::TUTORIAL) {
          ShowTroopPopup();
        }
      }
      break;
    case GameModeType::DEMO:
      // The wave points: points 3 to 5 of the ally list, then of the enemy list.
      m_lisDemoSpawnPoints.clear();
      // k counts from 1, so a list of five gives its indices 2, 3 and 4, and two full lists give
      // six wave points. A shorter list gives fewer. The enemy points are taken only if the ally
      // list has any.
      if (!spawnPosListAlly.empty()) {
        for (const auto* list : {&spawnPosListAlly, &spawnPosListEnemy})
          for (size_t k = 3; k <= 5 && k - 1 < list->size(); ++k)
            m_lisDemoSpawnPoints.push_back((*list)[k - 1]);
      }
      Subscribe(&BattleSystemInit::HandleSetSpawnPointsForDemo);
      Subscribe(&BattleSystemInit::HandleSpawnUnitsForInGameDemo);
      if (services != nullptr) services->ShowWindow("BattleMainWindow");
      break;
    case GameModeType::DPS:
      Subscribe(&BattleSystemInit::HandleSpawnUnitsForDPSTest);
      if (services != nullptr) services->ShowWindow("BattleMainWindow");
      break;
    default:
      break;
  }
}

void BattleSystemInit::ShowTroopPopup() {
  if (BattleSceneServices* services = BattleSceneServices::Installed) {
    const GameModeType mode = Stage().CurrentGameMode;
    // For these three modes the stage manager's current mode is passed on; the others use the mode
    // stored when the scene was prepared.
    const bool own = mode == GameModeType::GUILD_WAR || mode == GameModeType::WORLDBOSS ||
                     mode == GameModeType::PVE_RANKING;
    services->ShowTroopPopup(own ? mode : m_eGameModeType);
  }
}

// ---- Placing one unit ------------------------------------------------------------------------

void BattleSystemInit::SpawnUnit(int32_t unitIndex, int32_t posIndex, bool player,
                                 SpawnUnitType type) {
  // Every check that fails returns without spawning, so the line-up routines can loop over fixed
  // counts and let short lists, fallen units and missing points drop out. The steps after the
  // spawn call need the unit it returned.
  InGameController& c = Controller();
  BattleStageManager& stage = Stage();
  const GameModeType mode = m_eGameModeType;
  // 1.
  const BattleStageManager::SpawnList held = type == SpawnUnitType::GUILD_SUPPORT
                                                 ? stage.GetCurrentSupportUnitSpawnInfoList(player)
                                                 : stage.GetCurrentUnitSpawnInfoList(player);
  // list and entry point into the list that held keeps, so held has to stay in scope until the end
  // of the method.
  const std::vector<Shared<UnitSpawnInfo>>* list = held.get();
  // Offset that places the enemy's position indices after the player's. With five a side the
  // player has 0 to 4 and enemy 1 gets 1 + 4 = 5; with ten a side the player has 0 to 9 and enemy
  // 1 gets 1 + 9 = 10.
  const int32_t base = mode == GameModeType::WORLDBOSS || mode == GameModeType::PVE_RANKING ? 9 : 4;
  // 2.
  const int32_t i = unitIndex - 1;
  const auto& points = GetSpawnPosList(player);
  if (list == nullptr || i < 0 || static_cast<size_t>(i) >= list->size()) return;
  const Shared<UnitSpawnInfo>& entry = (*list)[static_cast<size_t>(i)];
  // hpRatio is a percentage, and a unit with nothing left does not enter the battle. The unit's
  // index must also lie within the point list, even when posIndex names a different point.
  if (!entry || entry->hpRatio <= 0.0f || static_cast<size_t>(i) >= points.size()) return;
  // 3.
  const size_t pointIndex = static_cast<size_t>(posIndex - 1);
  // posIndex is tested for being below 1 because the subtraction above would turn 0 into a huge
  // unsigned index.
  if (posIndex < 1 || pointIndex >= points.size() || points[pointIndex] == nullptr) return;
  const engine::Vec3 world = points[pointIndex]->position();
  engine::ui::Vec2 p{world.x, world.y};
  const bool guildHuntBoss = mode == GameModeType::GUILD_HUNT && entry->isBoss;
  // The guild-hunt boss is placed 0.6 to the left of the destination the controller derives from
  // its spawn point. It gets SetGuildBoss in step 6 in place of SetStartHAST.
  if (guildHuntBoss) {
    const engine::Vec3 d = c.GetDestPosStartHAST({p.x, p.y, world.z});
    p = {d.x - 0.6f, d.y};
  }
  // 4.
  const SpawnLists lists(*entry);
  CharacterBase* unit = nullptr;
  switch (type) {
    case SpawnUnitType::GUILD_SUPPORT:
      unit = c.SpawnCharacterGuildBattleSupporter(
          lists.Equips(), lists.Abilities(), entry->unitID, entry->GetSkinID(), entry->unitLV,
          entry->unitGrade, entry->unitTier, entry->signatureLV, player, p, entry->size);
      break;
    case SpawnUnitType::WORLD_BOSS:
      // The boss appears at a fixed place, so p is not used, and its pieces, abilities, skin and
      // tier are not passed on. Its entry and its spawn point must still pass the checks above.
      unit = c.SpawnCharacterForWorldBoss(entry->unitID, entry->unitLV, entry->unitGrade,
                                          {0.0f, 1.5f});
      if (unit != nullptr) {
        unit->AddBuff(Battle::BuffID::WORLDBOSS_START, nullptr);
        const auto* step = stage.CurrentWorldBossStepTable;
        // Without a current step row the id handed over is 0.
        unit->AddBuff(step != nullptr ? step->StartBuff : 0, nullptr);
      }
      break;
    case SpawnUnitType::NONE:
      unit = c.SpawnCharacterMainPosition(
          lists.Equips(), lists.Abilities(), entry->unitID, entry->GetSkinID(), entry->unitLV,
          entry->unitGrade, entry->unitTier, entry->signatureLV, player, p, entry->size);
      break;
  }
  if (unit == nullptr) return;
  // 5.
  int32_t positionIndex = player ? i : unitIndex + base;
  // 6.
  switch (mode) {
    case GameModeType::DPS:
      unit->AddBuff(Battle::BuffID::NOLESSHP_50, nullptr);
      unit->SetStartHAST();
      break;
    case GameModeType::GUILD_WAR: {
      int32_t& running =
          player ? m_nGuildBattlePositionIndex_Ally : m_nGuildBattlePositionIndex_Enemy;
      // The counter lives in the component, so numbering goes on across calls: after five ally
      // units with 0 to 4, a support unit gets 5. Entries rejected earlier use up no number.
      positionIndex = running++;
      // Each side's HP total counts every unit spawned, so the finish request carries it.
      (player ? c.SpawnedUnitTotalHP_Ally : c.SpawnedUnitTotalHP_Enemy) +=
          static_cast<double>(unit->GetTotalStat(Battle::CharacterStat::StatType::HP));
      unit->SetStartHAST();
      break;
    }
    case GameModeType::GUILD_HUNT:
      if (guildHuntBoss) {
        unit->SetGuildBoss();
      } else {
        unit->SetStartHAST();
      }
      break;
    case GameModeType::WORLDBOSS:
      // The boss itself gets no SetStartHAST; only the player's units do.
      if (player) unit->SetStartHAST();
      break;
    default:
      unit->SetStartHAST();
      break;
  }
  // 7.
  unit->MultMPR = entry->multMPR;
  unit->SetPositionIndex(positionIndex);
  // 8.
  if (mode == GameModeType::WORLDBOSS) {
    if (player) {
      // Two teams of five share the player's list here: units 1 to 5 take the first team's buffs,
      // units 6 to 10 the second's.
      AddBuffs(*unit, unitIndex <= 5 ? stage.CurrentFactionBuffIDList_Ally
                                     : stage.CurrentFactionBuffIDList_Ally2);
    } else {
      AddBuffs(*unit, stage.CurrentFactionBuffIDList_Enemy);
    }
  } else if (mode != GameModeType::GUILD_WAR) {
    AddBuffs(*unit,
             player ? stage.CurrentFactionBuffIDList_Ally : stage.CurrentFactionBuffIDList_Enemy);
  }
  // 9.
  if (!player) {
    // Enemy entries carry their own buff and bonuses. The bonuses are percentages turned into
    // fractions, so an addHP of 25 becomes 0.25.
    unit->AddBuff(entry->buffID, unit);
    unit->MultHP_InitData = entry->addHP * 0.01f;
    unit->MultDamage_InitData = entry->addDMG * 0.01f;
  }
  // 10.
  unit->SetHP_NoOptions(entry->hpRatio * 0.01f, false);
  unit->CheckUnitMaxHPAndReturnOverHeal(true);
  // 11.
  if (type == SpawnUnitType::GUILD_SUPPORT) {
    unit->AddSP(c.CurrentGuildWarSupportInitMP);
  } else if (type == SpawnUnitType::WORLD_BOSS) {
    // Overrides the ratio set in step 10 so that damage from before carries over: with a maximum
    // of 1000 and 300 already dealt, the boss starts at 700. The player's units in this mode have
    // type NONE and take the last branch.
    unit->SetHP_NoOptions_SetAmount(
        unit->MaxHP() - static_cast<float>(stage.WorldBoss_PrevRecieveDamage), false);
  } else {
    unit->SetSP(entry->mpRatio * 0.01f);
  }
}

void BattleSystemInit::SpawnUnit_Support(int32_t unitIndex, bool player) {
  // In the 27-point layout of BuildBattleScene, with nine points to a column, point 19 begins the
  // third column, the one farthest from the centre. A number past the end of the list would spawn
  // nothing.
  SpawnUnit(unitIndex, InGameController::GetRandomInt(19, 28), player,
            SpawnUnitType::GUILD_SUPPORT);
}

// ---- Line-ups --------------------------------------------------------------------------------

void BattleSystemInit::HandleSpawnUnitsForInGameBattle() {
  // Unsubscribes before spawning, so one preparation of the scene gives one line-up. The units get
  // position indices 0 to 4 and 5 to 9.
  Unsubscribe(&BattleSystemInit::HandleSpawnUnitsForInGameBattle);
  for (int32_t i = 1; i <= 5; ++i) SpawnUnit(i, i, true, SpawnUnitType::NONE);
  for (int32_t i = 1; i <= 5; ++i) SpawnUnit(i, i, false, SpawnUnitType::NONE);
}

void BattleSystemInit::HandleSpawnUnitsForPveRanking() {
  Unsubscribe(&BattleSystemInit::HandleSpawnUnitsForPveRanking);
  // Ten a side, with position indices 0 to 9 for the player and 10 to 19 for the enemy.
  for (int32_t i = 1; i <= 10; ++i) SpawnUnit(i, i, true, SpawnUnitType::NONE);
  for (int32_t i = 1; i <= 10; ++i) SpawnUnit(i, i, false, SpawnUnitType::NONE);
}

void BattleSystemInit::HandleSpawnUnitsForWorldBoss() {
  for (int32_t i = 1; i <= 10; ++i) SpawnUnit(i, i, true, SpawnUnitType::NONE);
  // The boss is entry 1 of the enemy list and gets position index 1 + 9 = 10, right after the ten
  // player slots.
  SpawnUnit(1, 1, false, SpawnUnitType::WORLD_BOSS);
}

void BattleSystemInit::HandleSpawnUnitsForDPSTest() {
  Unsubscribe(&BattleSystemInit::HandleSpawnUnitsForDPSTest);
  // One player unit, index 0, faces up to five enemies with indices 5 to 9.
  SpawnUnit(1, 1, true, SpawnUnitType::NONE);
  for (int32_t i = 1; i <= 5; ++i) SpawnUnit(i, i, false, SpawnUnitType::NONE);
}

void BattleSystemInit::HandleSpawnUnitsForInGameBattle_Big() {
  Unsubscribe(&BattleSystemInit::HandleSpawnUnitsForInGameBattle_Big);
  InGameController& c = Controller();
  BattleStageManager& stage = Stage();
  // (a)-(b) The statistics lines: the player side's units, then its support units, then the
  // other side's two lists, each entry with a unit id in list order.
  m_nGuildBattlePositionIndex_Ally = 0;
  // The enemy numbers start at 20 so that the two sides have separate ranges.
  m_nGuildBattlePositionIndex_Enemy = 20;
  for (bool player : {true, false}) {
    int32_t& running =
        player ? m_nGuildBattlePositionIndex_Ally : m_nGuildBattlePositionIndex_Enemy;
    const BattleStageManager::SpawnList mainList = stage.GetCurrentUnitSpawnInfoList(player);
    const BattleStageManager::SpawnList support = stage.GetCurrentSupportUnitSpawnInfoList(player);
    using List = std::vector<Shared<UnitSpawnInfo>>;
    const List* main = mainList.get();
    const List* rear = support.get();
    for (const List* list : {main, rear}) {
      if (list == nullptr) continue;
      for (const Shared<UnitSpawnInfo>& entry : *list) {
        // An entry without a unit id uses up no number, so the lines stay consecutive.
        if (!entry || entry->unitID <= 0) continue;
        const int32_t skin = entry->GetSkinID();
        // The row is looked up by skin id, not by unit id. If it is missing, the line is still
        // recorded, with an empty skeleton name and faction 0.
        const TableData::TableData_Unitbase* row = TableManager::Unit::Base::Find(skin);
        c.SetGraphicPositionInfo(running++, row != nullptr ? row->SkeletonDataName : std::string(),
                                 skin, row != nullptr ? row->FactionID : 0, entry->unitLV,
                                 entry->unitGrade);
      }
    }
  }
  // (c)-(d)
  m_nGuildBattlePositionIndex_Ally = 0;
  m_nGuildBattlePositionIndex_Enemy = 20;
  // Only the main lists are spawned here; support units come in through SpawnUnit_Support and go
  // on with the numbering.
  for (int32_t i = 1; i <= 27; ++i) SpawnUnit(i, i, true, SpawnUnitType::NONE);
  for (int32_t i = 1; i <= 27; ++i) SpawnUnit(i, i, false, SpawnUnitType::NONE);
}

void BattleSystemInit::HandleSetSpawnPointsForDemo() {
  Unsubscribe(&BattleSystemInit::HandleSetSpawnPointsForDemo);
  Controller().HandleSetSpawnEenemyPosIdle(m_lisDemoSpawnPoints);
}

void BattleSystemInit::HandleSpawnUnitsForInGameDemo() {
  Unsubscribe(&BattleSystemInit::HandleSpawnUnitsForInGameDemo);
  InGameController& c = Controller();
  const Shared<UnitSpawnInfo> first = Stage().GetCurrentUnitSpawnInfo(true, 0);
  // The hero stands on the fourth ally point, which also belongs to the wave points. Without an
  // entry or that point, only the two SpawnDemoUnit calls below take effect.
  if (first && spawnPosListAlly.size() >= 4 && spawnPosListAlly[3] != nullptr) {
    // An id that fails the check is replaced by unit 1, while the skin still comes from the entry.
    const int32_t unitID = Utils::CheckUnitID(first->unitID) ? first->unitID : 1;
    const engine::Vec3 p = spawnPosListAlly[3]->position();
    if (CharacterBase* unit =
            c.SpawnCharacterForDemoMaxLevelAlly(unitID, first->GetSkinID(), true, {p.x, p.y})) {
      unit->SetStartHAST();
      unit->SetPositionIndex(0);
      if (const auto* demo = TableManager::GetDemoByIndex(unitID))
        unit->AddBuff(demo->Hero_Buff, unit);
    }
  }
  c.SpawnDemoUnit(true, true);
  c.SpawnDemoUnit(false, true);
}

// ---- The lobby's idle battle -----------------------------------------------------------------

void BattleSystemInit::InitializeForIdle() {
  // Asked afresh because this runs at the end of a frame, later than the check in Start.
  if (InGameController::IsBattleScene()) return;
  // 1-2.
  Stage().InitializeCurrentSettingsForIdle();
  if (BattleSceneServices* services = BattleSceneServices::Installed) {
    // Without a position from the campaign window, the two stored placement values stay as they
    // were.
    if (auto position = services->GetCampainAnchoredPosition()) {
      SetRectTransAnchor(*position);
      SetRectTransPosY(position->y);
    }
  }
  // 3.
  Subscribe(&BattleSystemInit::HandleSpawnAllyUnitsForIdleBattle);
  Subscribe(&BattleSystemInit::HandleSetSpawnPointsForIdle);
  Controller().InitForIdle();
}

void BattleSystemInit::HandleSetSpawnPointsForIdle() {
  Unsubscribe(&BattleSystemInit::HandleSetSpawnPointsForIdle);
  Controller().HandleSetSpawnEenemyPosIdle(spawnPosListEnemy_Idle);
}

void BattleSystemInit::HandleSpawnAllyUnitsForIdleBattle() {
  Unsubscribe(&BattleSystemInit::HandleSpawnAllyUnitsForIdleBattle);
  InGameController& c = Controller();
  BattleSceneServices* services = BattleSceneServices::Installed;
  // 1. The campaign troop from its last entry to its first, owned heroes only.
  std::vector<Shared<ZKShare::Define::SHero>> heroes;
  if (services != nullptr) {
    const auto troop = BattleStageManager::Instance()->GetHeroListCampainClear();
    for (auto it = troop.rbegin(); it != troop.rend(); ++it) {
      // Empty troop slots, invalid ids and heroes the player does not have are left out, so heroes
      // closes up and its indices no longer match the troop slots.
      if (!it->has_value() || (*it)->HeroID < 1 || !services->IsExistHeroID((*it)->HeroID))
        continue;
      if (auto hero = services->FindHerobyHeroID((*it)->HeroID)) heroes.push_back(std::move(hero));
    }
    if (heroes.empty()) heroes = services->FindIdleHeroListNoOverlapTableID();
  }
  // 2.
  const engine::Vec3 first = GetIdleAllySpawnPOS();
  const auto* settings = Constants::BattleConstants.get();
  // Without settings the step is 0, and the units differ only by their random x offset.
  const float stepY = settings != nullptr ? settings->IdleUnitDistanceY : 0.0f;
  engine::World* world = engine::World::current();
  auto jitter = [world] {
    return world != nullptr ? world->random().range(-Constants::SPAWN_POSX_GAP_MAX,
                                                    Constants::SPAWN_POSX_GAP_MAX)
                            : 0.0f;
  };
  float y = first.y;
  // Maps each place, from the first downwards, to an index in heroes. With three heroes, places 0,
  // 2 and 3 take heroes 0, 2 and 1, while places 1 and 4 stay empty because heroes 3 and 4 do not
  // exist.
  static constexpr size_t kSlotOrder[5] = {0, 3, 2, 1, 4};
  for (int32_t s = 0; s < 5; ++s) {
    const engine::ui::Vec2 p{first.x + jitter(), y};
    // Moved on before any continue, so an empty place leaves a gap instead of pulling the next
    // unit up. From 0.4 with a step of 0.5, the places lie at 0.4, -0.1, -0.6 and so on.
    y -= stepY;
    CharacterBase* unit = nullptr;
    if (heroes.empty()) {
      // 3.
      unit = c.SpawnCharacterForIdleEnemy(s + 1, 1, 1, 0, true, p, 1.0f);
    } else {
      // 4.
      const size_t k = kSlotOrder[s];
      if (k >= heroes.size() || !heroes[k] || heroes[k]->tableid <= 0) continue;
      const ZKShare::Define::SHero& hero = *heroes[k];
      const InGameController::EquipList equips = Pieces(hero.equips);
      unit = c.SpawnCharacterForIdleAlly(hero.equips ? &equips : nullptr, hero.tableid, hero.skinid,
                                         hero.level, hero.grade, 0, true, p, 1.0f);
    }
    // 5.
    if (unit == nullptr) continue;
    unit->AddBuff(Battle::BuffID::NOLESSHP_50, unit);
    // The index is the place, not a running count, so it has gaps wherever a place stayed empty.
    unit->SetPositionIndex(s);
  }
}

// ---- Skill darkening -------------------------------------------------------------------------

void BattleSystemInit::HandleSpriteActive(bool active) {
  if (!HasSkillFadeSprite) return;
  const auto* settings = Constants::BattleConstants.get();
  // Without settings both the target and the duration are 0, so the sprite turns fully transparent
  // at once.
  SkillFadeTargetAlpha = active && settings != nullptr ? settings->SkillFadeAlpha : 0.0f;
  const float duration = settings != nullptr ? settings->SkillFadeDuration : 0.0f;
  // Stops a fade still under way, so that two tweens never write the same alpha. The new one
  // starts from the alpha reached so far, which avoids a jump when the darkening is reversed
  // halfway.
  engine::tween::kill(this);
  if (duration <= 0.0f) {
    SkillFadeAlpha = SkillFadeTargetAlpha;
    return;
  }
  // Over real time: the fade runs the same while the battle is paused or sped up.
  engine::tween::to([this] { return SkillFadeAlpha; }, [this](float a) { SkillFadeAlpha = a; },
                    SkillFadeTargetAlpha, duration)
      .ease(engine::tween::Ease::Linear)
      .update(engine::tween::UpdateType::Unscaled)
      .target(this);
}

// ---- The scene -------------------------------------------------------------------------------

BattleSystemInit* BattleSystemInit::BuildBattleScene(engine::World& world) {
  engine::SceneObject* root = world.create_object("BattleSystemInit");
  // The root stays inactive until the point lists are filled and is activated last, so that the
  // component does not start with empty lists.
  root->set_active(false);
  auto* init = root->add_component<BattleSystemInit>();
  init->HasSkillFadeSprite = true;
  world.create_object("SkillFadeSprite", root);
  auto points = [&](const char* name, int count, float x0, float dx, float y0, float dy,
                    int perColumn) {
    engine::SceneObject* parent = world.create_object(name, root);
    std::vector<engine::Transform*> out;
    for (int k = 0; k < count; ++k) {
      engine::SceneObject* point =
          world.create_object(std::string(name) + "_" + std::to_string(k + 1), parent);
      // Fills one column before starting the next. For SpawnAlly_Big, k = 10 with nine per column
      // gives column 1 and row 1, so point 11 lies at x = -3.0 - 0.6 = -3.6 and y = 1.2 - 0.3 =
      // 0.9.
      const int column = k / perColumn, row = k % perColumn;
      point->transform().set_position(
          {x0 + dx * static_cast<float>(column), y0 + dy * static_cast<float>(row), 0.0f});
      out.push_back(&point->transform());
    }
    return out;
  };
  // The player's side stands left (negative x), facing the other side; rows run down the depth.
  init->spawnPosListAlly = points("SpawnAlly", 5, -3.0f, 0.0f, 1.0f, -0.5f, 5);
  init->spawnPosListEnemy = points("SpawnEnemy", 5, 3.0f, 0.0f, 1.0f, -0.5f, 5);
  init->spawnPosListAlly_Big = points("SpawnAlly_Big", 27, -3.0f, -0.6f, 1.2f, -0.3f, 9);
  init->spawnPosListEnemy_Big = points("SpawnEnemy_Big", 27, 3.0f, 0.6f, 1.2f, -0.3f, 9);
  init->spawnPosListAlly_WorldBoss =
      points("SpawnAlly_WorldBoss", 10, -3.0f, -0.6f, 0.0f, -0.5f, 5);
  init->spawnPosListAlly_PVE = points("SpawnAlly_PVE", 10, -3.0f, -0.6f, 1.0f, -0.5f, 5);
  init->spawnPosListEnemy_PVE = points("SpawnEnemy_PVE", 10, 3.0f, 0.6f, 1.0f, -0.5f, 5);
  init->spawnPosListAlly_Idle = points("SpawnAlly_Idle", 1, -4.0f, 0.0f, 0.4f, 0.0f, 1);
  init->spawnPosListEnemy_Idle = points("SpawnEnemy_Idle", 2, 5.5f, 0.0f, 0.4f, -0.4f, 2);
  root->set_active(true);
  return init;
}
