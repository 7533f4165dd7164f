// The battle set-up's entry per game mode, its scene change, its state queries and the saved
// troops of each mode.

#include "battle/setup/BattleStageManager.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "account/AccountManager.h"
#include "account/AccountProfile.h"
#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "content/arena/ArenaHooks.h"
#include "content/arena/ArenaManager.h"
#include "content/campaign/StageManager.h"
#include "content/dungeon/DungeonManager.h"
#include "content/events/EventManager.h"
#include "content/friends/FriendManager.h"
#include "content/guild/GuildManager.h"
#include "content/tower/StagetowerManager.h"
#include "content/worldboss/WorldBossManager.h"
#include "core/Utils.h"
#include "engine/base/log.h"
#include "engine/core/world.h"
#include "model/DataStorage/Environment.h"
#include "net/protocol/AccountRecords.h"
#include "tables/registry/Common.h"
#include "tables/registry/MiniGame.h"
#include "tables/registry/Unit.h"
#include "tables/rows/ArenaMazeTables.h"
#include "tables/rows/DemoPveRankingTables.h"
#include "tables/rows/UnitTables.h"
#include "tables/rows/WorldArenaConfigBossTables.h"

using Battle::BattleStateType;
using Battle::GameModeType;
using TroopModeType = DataStorage::DATA_BATTLE::TroopModeType;
namespace D = ZKShare::Define;

namespace {

AccountManager& Account() { return *AccountManager::Instance(); }

// Each call makes an object of its own, so a battle's bonus is separate from the one the account
// holds.
Shared<D::SStatBonus> AccountStatBonus() {
  return std::make_shared<D::SStatBonus>(Account().StatBonus());
}

}  // namespace

PlayerProfileInfo BattleStageManager::OwnProfile(PlayerProfileType type) {
  return AccountProfile::LocalPlayer(type);
}

namespace {

// The arena's replies reach this set-up (the stat bonuses of both sides and the record replay),
// the guild war's line-up its captains and a friend's sparring line-up its friend battle, from the
// start of the program on; each call finds or makes the set-up.
const bool kArenaHooksInstalled = [] {
  ArenaHooks::SetCurrentStatBonusMy = [](Shared<D::SStatBonus> bonus) {
    BattleStageManager::Instance()->SetCurrentStatBonus_My(std::move(bonus));
  };
  ArenaHooks::SetCurrentStatBonusVS = [](Shared<D::SStatBonus> bonus) {
    BattleStageManager::Instance()->SetCurrentStatBonus_VS(std::move(bonus));
  };
  ArenaHooks::StartReplayArena = [](int32_t mode, int32_t seed, ArenaHooks::Heroes mine,
                                    ArenaHooks::Heroes theirs) {
    // The hook carries the mode as a plain integer, so it is cast back to the enum here.
    BattleStageManager::Instance()->StartReplayArena(static_cast<Battle::GameModeType>(mode), seed,
                                                     mine, theirs);
  };
  // The guild war's line-up fetch names the captains whose portraits the war battle shows.
  GuildManager::SetWarCaptainPortraits = [](int32_t attackID, int32_t defenseID) {
    BattleStageManager* stage = BattleStageManager::Instance();
    stage->CurrentGuildWarAttackCaptainID = attackID;
    stage->CurrentGuildWarDefenseCaptainID = defenseID;
  };
  // A sparring reply fights the friend's line-up with the friend's stat bonus.
  FriendManager::StartFriendBattle = [](Shared<D::SStatBonus> bonus,
                                        const FriendManager::Decks& decks, int64_t friendID) {
    BattleStageManager* stage = BattleStageManager::Instance();
    // The friend entry sets only the player's own bonus, so the opponent's has to be in place
    // before it is called.
    stage->SetCurrentStatBonus_VS(std::move(bonus));
    stage->GoToBattleSceneForFriendBattle(decks, friendID);
  };
  // The constant exists for its initializer: giving it a value is what makes the lambda run and
  // fill the hooks.
  return true;
}();

}  // namespace

void BattleStageManager::InstallLocalSettingsSource() {
  // The row is read at each call and not captured, so the answer follows the challenge chosen
  // last. The quitting test comes first because Instance() could otherwise make a new set-up
  // during shutdown.
  DataStorage::Environment::CurrentPveChallengeID = []() -> std::optional<int32_t> {
    if (IsQuitting()) return std::nullopt;
    const TableData::TableData_Pvechallenge* row = Instance()->CurrentPveChallengeData;
    return row ? std::optional<int32_t>(row->Challenge_ID) : std::nullopt;
  };
}

const engine::Secret& BattleStageManager::UserToken() const { return Account().UserToken(); }

// ---- Entry per game mode
// --------------------------------------------------------------------------

void BattleStageManager::GoToBattleSceneForStage(GameModeType mode, int32_t battleID) {
  // Without its battle row the stage has no enemies of its own: the battle would keep the
  // previous one's and its win would be reported as this stage's. The entry is refused.
  const TableData::TableData_Stagebattle* row = TableManager::GetStageBattle(battleID);
  if (!row) {
    engine::log::warning("data fault: stage battle " + std::to_string(battleID) +
                         " has no row; the stage is not entered");
    return;
  }
  // Set after the refusal above, so a refused entry leaves the current mode, bonus and stage row
  // as they were.
  CurrentGameMode = mode;
  CurrentStatBonus_My = AccountStatBonus();
  CurrentStageData = row;
  // The call takes the mode but no row, so CurrentStageData has to be set before it.
  SetEnemyUnitSpawnInfoListWithStageData(mode, true);
  m_CurrentAllyProfileInfo = OwnProfile(PlayerProfileType::HIDESEX);
  m_sCurrentAllyNickname = Account().NickName();
  // Written once more so that the battle starts in the requested mode whatever the calls in
  // between did to it.
  CurrentGameMode = mode;
  CurrentBattleState = BattleStateType::NORMAL;
  // Comes last in the entries that fill in a battle's data: the scene should find the mode, state
  // and line-ups ready.
  SceneChange(mode, false);
}

void BattleStageManager::GoToBattleSceneForDemo(int32_t unitID, int32_t skinID) {
  CurrentGameMode = GameModeType::DEMO;
  CurrentStatBonus_My = AccountStatBonus();
  // The same unitID serves as the demo row's index and as the hero's table id.
  CurrentDemoData = TableManager::GetDemoByIndex(unitID);
  // A hero made up for the demo: apart from table id and skin, its fields keep the defaults of
  // SHero, and it need not be one the player owns.
  auto hero = std::make_shared<D::SHero>();
  hero->tableid = unitID;
  hero->skinid = skinID;
  SetUnitSpawnInfoList(MakeSharedList<Shared<D::SHero>>({hero}), true);
  CurrentGameMode = GameModeType::DEMO;
  CurrentBattleState = BattleStateType::NORMAL;
  SceneChange(GameModeType::DEMO, false);
}

void BattleStageManager::GoToBattleSceneForDPS() {
  CurrentGameMode = GameModeType::DPS;
  InGameController::Instance()->InitDPS();
  // Without a loader the list is empty. The spawn lists then stay as they are, and the battle
  // scene is entered all the same.
  const std::vector<DPSTestUnitSetting> settings = BattleSetupServices::LoadDPSTestData
                                                       ? BattleSetupServices::LoadDPSTestData()
                                                       : std::vector<DPSTestUnitSetting>{};
  if (!settings.empty()) {
    // The first setting is the player's unit and the rest are enemies. It is a copy, so raising an
    // id of 0 to 1 does not touch the loaded settings.
    DPSTestUnitSetting first = settings[0];
    first.unitID = std::max(first.unitID, 1);
    SetUnitSpawnInfoList(MakeSharedList<Shared<D::SHero>>({ConvertDPSTestUnit(first)}), true);
    auto enemies = std::make_shared<std::vector<Shared<D::SHero>>>();
    // Entries without a unit are skipped and use up no place. With ids 5, 0, 2, 3, 4, 5, 6, 7 the
    // player's unit is 5, the enemies are 2, 3, 4, 5 and 6, and the 7 is left out.
    for (size_t i = 1; i < settings.size() && enemies->size() < 5; ++i) {
      if (settings[i].unitID > 0) enemies->push_back(ConvertDPSTestUnit(settings[i]));
    }
    SetUnitSpawnInfoList(enemies, false);
  }
  CurrentGameMode = GameModeType::DPS;
  CurrentBattleState = BattleStateType::NORMAL;
  SceneChange(GameModeType::DPS, false);
}

void BattleStageManager::GoToBattleSceneForTutorialBattle(
    int32_t battleID, const SharedList<Shared<D::SHero>>& heroes) {
  CurrentGameMode = GameModeType::CAMPAIN;
  CurrentStageData = TableManager::GetStageBattle(battleID);
  const auto& constants = Battle::Constants::BattleConstants;
  // A fixed seed in place of a random one, so the tutorial battle starts from the same seed each
  // time. If the constants are not loaded, the default of the constants group is used.
  SetRandomSeed(constants ? constants->TutorialRandomSeed
                          : Battle::BattleConstantsGroup{}.TutorialRandomSeed);
  SetUnitSpawnInfoList(heroes, true);
  // The enemies are set up as for the campaign, whatever the row's battle type; the mode the
  // battle runs in is taken from the row only afterwards.
  SetEnemyUnitSpawnInfoListWithStageData(GameModeType::CAMPAIN, true);
  CurrentGameMode = GetGameModeWithCurrentStageData();
  // This state also keeps StartRetryFromResult from moving on to the next stage: a tutorial battle
  // is retried as it is.
  CurrentBattleState = BattleStateType::TUTORIAL;
  SceneChange(CurrentGameMode, false);
}

void BattleStageManager::GoToBattleSceneForArena(
    D::ArenaSubType type, const ArenaTargetUser& target,
    const SharedList<Shared<D::SBattleHero>>& enemies) {
  // The mode follows the arena type, and the scene change below uses it: GENERAL runs as ARENA,
  // WORLD as ARENA_HIGH.
  if (type == D::ArenaSubType::GENERAL) CurrentGameMode = GameModeType::ARENA;
  if (type == D::ArenaSubType::WORLD) CurrentGameMode = GameModeType::ARENA_HIGH;
  // An arena battle has no stage row; clearing it keeps the row of an earlier stage from being
  // taken for this battle's.
  CurrentStageData = nullptr;
  CurrentStatBonus_My = AccountStatBonus();
  m_CurrentArenaTarget = target;
  m_sCurrentAllyNickname = Account().NickName();
  if (type == D::ArenaSubType::GENERAL) {
    // Only the enemy side is filled here. The player's side comes from SetHeroSelectList, which
    // fills it for the player-versus-player modes.
    SetUnitSpawnInfoList(enemies, false);
    m_CurrentAllyProfileInfo = OwnProfile(PlayerProfileType::HIDESEX);
    m_CurrentEnemyProfileInfo = PlayerProfileInfo(PlayerProfileType::HIDESEX, target);
  } else if (type == D::ArenaSubType::WORLD) {
    const ArenaManager& arena = *ArenaManager::Instance();
    // The world arena also passes on whether this target is blind, looked up by the target's
    // player id.
    SetUnitSpawnInfoList(enemies, arena.GetWorldArenaTargetBlind(target.playerid), false);
    const int32_t tier = arena.GetWorldArenaTier();
    // The profile is a local copy, so putting the arena tier in its level field changes nothing in
    // the account.
    PlayerProfileInfo own = OwnProfile(PlayerProfileType::HIDELEVELWITHSEXSHOWTIER);
    own.level = tier;
    m_CurrentAllyProfileInfo = own;
    m_CurrentEnemyProfileInfo =
        PlayerProfileInfo(PlayerProfileType::HIDELEVELWITHSEXSHOWTIER, target, tier);
  } else {
    // Any other arena type ends here, without a scene change.
    return;
  }
  CurrentBattleState = BattleStateType::NORMAL;
  SceneChange(CurrentGameMode, false);
}

void BattleStageManager::GoToBattleSceneForMaze(
    const SharedList<Shared<D::SConditionHero>>& enemies) {
  CurrentStageData = nullptr;
  CurrentGameMode = GameModeType::MAZE;
  CurrentStatBonus_My = AccountStatBonus();
  // The maze's enemies are condition heroes and go through a spawn-list call of their own, not the
  // one used for the arena.
  SetUnitSpawnInfoListForMaze(enemies, false);
  m_sCurrentAllyNickname = Account().NickName();
  m_CurrentAllyProfileInfo = OwnProfile(PlayerProfileType::HIDESEX);
  CurrentBattleState = BattleStateType::NORMAL;
  SceneChange(GameModeType::MAZE, false);
}

void BattleStageManager::GoToBattleSceneForFriendBattle(
    const SharedList<Shared<D::SBattleHero>>& enemies, int64_t friendPlayerID) {
  CurrentStageData = nullptr;
  CurrentGameMode = GameModeType::FRIEND_BATTLE;
  CurrentStatBonus_My = AccountStatBonus();
  SetUnitSpawnInfoList(enemies, false);
  m_CurrentAllyProfileInfo = OwnProfile(PlayerProfileType::HIDESEX);
  m_sCurrentAllyNickname = Account().NickName();
  // The general random source, not the battle's generator: 1..999999.
  engine::World* world = engine::World::current();
  // Serves only when no world exists. Being static, it carries on its sequence from call to call
  // and does not start over with the same seed.
  static engine::Random fallback;
  engine::Random& random = world ? world->random() : fallback;
  SetRandomSeed(random.range(1, 1000000));
  // The friend's details are fetched first and the scene changes only in the reply, so this method
  // returns before the battle is entered.
  Account().Send_AccountDetail(
      [this](Shared<ServerProtocol::ResAccountDetail> res) {
        // A reply without basic data still starts the battle; the enemy's profile and nickname
        // then stay as they were.
        if (res->basic) {
          m_CurrentEnemyProfileInfo = PlayerProfileInfo(PlayerProfileType::HIDESEX, *res->basic);
          m_sCurrentEnemyNickname = res->basic->nickname;
        }
        // Set again because other code may have run between the request and its reply; the scene
        // change needs the friend battle's mode.
        CurrentGameMode = GameModeType::FRIEND_BATTLE;
        CurrentBattleState = BattleStateType::NORMAL;
        SceneChange(GameModeType::FRIEND_BATTLE, false);
      },
      friendPlayerID, "", 0, 0, static_cast<int32_t>(D::ArenaSubType::NONE));
}

void BattleStageManager::GoToBattleSceneForGuildHunt(int32_t battleID) {
  CurrentGameMode = GameModeType::GUILD_HUNT;
  CurrentStatBonus_My = AccountStatBonus();
  CurrentStageData = TableManager::GetStageBattle(battleID);
  m_sCurrentAllyNickname = Account().NickName();
  m_CurrentAllyProfileInfo = OwnProfile(PlayerProfileType::HIDESEX);
  SetEnemyUnitSpawnInfoListWithStageData(GameModeType::GUILD_HUNT, true);
  CurrentGameMode = GameModeType::GUILD_HUNT;
  CurrentBattleState = BattleStateType::NORMAL;
  SceneChange(GameModeType::GUILD_HUNT, false);
  // A plain guild hunt clears the event mark, so a hunt after an event boss does not count as one.
  EventManager::Instance()->m_eventBossBattle = false;
}

void BattleStageManager::GoToBattleSceneForEventBoss(int32_t battleID) {
  GoToBattleSceneForGuildHunt(battleID);
  // Has to follow the hunt's entry, which sets the flag to false; set before the call, it would be
  // lost.
  EventManager::Instance()->m_eventBossBattle = true;
}

void BattleStageManager::GoToBattleSceneForDungeon(
    const SharedList<Shared<D::SConditionHero>>& enemies, int32_t battleID) {
  CurrentGameMode = GameModeType::DUNGEON;
  // A battle id below 1 means a dungeon fight without a stage row: the given heroes are then the
  // whole enemy side.
  if (battleID < 1) {
    CurrentStageData = nullptr;
    SetUnitSpawnInfoList_ForDungeon(enemies, false);
  } else {
    // The given heroes are set first and the stage's enemies applied after them, with false as the
    // last argument where the other stage entries pass true.
    SetUnitSpawnInfoList_ForDungeon(enemies, false);
    CurrentStageData = TableManager::GetStageBattle(battleID);
    SetEnemyUnitSpawnInfoListWithStageData(GameModeType::DUNGEON, false);
  }
  // The bonus comes from the dungeon manager here, not from the account as in the other entries
  // that set one.
  CurrentStatBonus_My = std::make_shared<D::SStatBonus>(DungeonManager::Instance()->GetStatBonus());
  m_sCurrentAllyNickname = Account().NickName();
  m_CurrentAllyProfileInfo = OwnProfile(PlayerProfileType::HIDESEX);
  CurrentBattleState = BattleStateType::NORMAL;
  SceneChange(GameModeType::DUNGEON, false);
}

void BattleStageManager::GoToBattleSceneForPVE(int32_t challengeID, int32_t challengeLV,
                                               int32_t difficulty) {
  CurrentGameMode = GameModeType::PVE_RANKING;
  CurrentStageData = nullptr;
  // The row is found by challenge id and level together, so the same challenge at another level is
  // another row.
  CurrentPveChallengeData = TableManager::PVE_Ranking::Challenge::Find(challengeID, challengeLV);
  CurrentPveRankingDifficulty = difficulty;
  // Everything below needs the row, so a pair that has none ends the entry before any scene
  // change.
  if (!CurrentPveChallengeData) return;
  if (BattleSetupServices::SetPveClearGrade) {
    BattleSetupServices::SetPveClearGrade(CurrentPveChallengeData->Challenge_Lv);
  }
  CurrentStatBonus_My = AccountStatBonus();
  SetEnemyUnitSpawnInfoListWithPVEChallengeData();
  m_CurrentAllyProfileInfo = OwnProfile(PlayerProfileType::HIDESEX);
  m_sCurrentAllyNickname = Account().NickName();
  CurrentBattleState = BattleStateType::NORMAL;
  SceneChange(GameModeType::PVE_RANKING, false);
}

void BattleStageManager::GoToBattleSceneForWorldBoss(int32_t bossId, int32_t bossLevel,
                                                     int32_t bossGrade, int64_t damage) {
  WorldBoss_PrevRecieveDamage = damage;
  CurrentGameMode = GameModeType::WORLDBOSS;
  const WorldBossManager& boss = *WorldBossManager::Instance();
  // The cheat flag replaces the manager's battle with one fixed id; the boss hero built below
  // still follows the arguments.
  const int32_t battleID =
      InGameController::Instance()->WorldCheatBattle ? 30003 : boss.GetBattleID();
  CurrentStageData = TableManager::GetStageBattle(battleID);
  CurrentWorldBossStepTable = boss.GetWorldBossStepTableData();
  // When the manager holds no step row, the row is looked up in the table by the current step id,
  // and may still be missing.
  if (!CurrentWorldBossStepTable) {
    CurrentWorldBossStepTable = TableManager::WorldBoss::Step::Find(boss.GetCurrBossStepID());
  }
  // The boss is handed over as an enemy line-up of one hero, built from the id, grade and level
  // given.
  auto hero = std::make_shared<D::SHero>();
  hero->tableid = bossId;
  hero->grade = bossGrade;
  hero->level = bossLevel;
  SetUnitSpawnInfoList(MakeSharedList<Shared<D::SHero>>({hero}), false);
  m_sCurrentAllyNickname = Account().NickName();
  m_CurrentAllyProfileInfo = OwnProfile(PlayerProfileType::HIDESEX);
  // The boss has no stat bonus. Clearing it keeps the bonus of an earlier opponent, such as an
  // arena player, from reaching this battle.
  CurrentStatBonus_VS = nullptr;
  CurrentStatBonus_My = AccountStatBonus();
  CurrentBattleState = BattleStateType::NORMAL;
  SceneChange(GameModeType::WORLDBOSS, false);
}

// Starts a fixed boss at its highest level and grade, with no damage taken before. Without a unit
// row the grade is 0.
void BattleStageManager::GoToBattleSceneForWorldBoss() {
  constexpr int32_t kBoss = 3003;
  const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(kBoss);
  GoToBattleSceneForWorldBoss(kBoss, TableManager::GetMaxUnitLV(kBoss), unit ? unit->MaxGrade : 0,
                              0);
}

void BattleStageManager::StartRetryCurrentStage() {
  // A retry after a replay is fought as a normal battle. Other states, TUTORIAL among them, are
  // kept.
  if (CurrentBattleState == BattleStateType::REPLAY_CURRENT) {
    CurrentBattleState = BattleStateType::NORMAL;
  }
  // The DPS test goes through its whole entry, so its settings are loaded anew. The other modes go
  // straight to the scene with the line-ups and stage row of the last entry.
  if (CurrentGameMode == GameModeType::DPS) {
    GoToBattleSceneForDPS();
    return;
  }
  SceneChange(CurrentGameMode, false);
}

namespace {

// The battle the server begins for the mode's next begin request, which names no stage: the
// progress stage of the campaign's difficulty, or the tower's current floor; none at the
// chapter's end or past the last open floor.
std::optional<int32_t> ProgressBattleID(GameModeType mode) {
  // Whatever is not CAMPAIN is treated as a tower below, so the caller has to ask only for the
  // campaign and tower modes.
  if (mode == GameModeType::CAMPAIN) {
    const StageManager& stages = *StageManager::Instance();
    // Tested before the difficulty, so at a chapter's end neither the hard nor the normal stage is
    // looked up.
    if (stages.IsAnotherChapter()) return std::nullopt;
    if (stages.IsDifficultHard()) {
      const auto row = stages.GetCurrentHardStage();
      return row ? std::optional<int32_t>(row->Index) : std::nullopt;
    }
    const auto row = stages.GetCurrentNormalStage();
    return row ? std::optional<int32_t>(row->Index) : std::nullopt;
  }
  const StagetowerManager::Floor* floor = StagetowerManager::Instance()->GetCurStageTower();
  if (!floor || !floor->Enable) return std::nullopt;
  return floor->BattleID;
}

}  // namespace

// Returns false when nothing was started, which leaves the result screen's caller to act. A lost
// stage is still the progress stage and is fought again as it was; after a win the next one is
// entered.
bool BattleStageManager::StartRetryFromResult() {
  const GameModeType mode = CurrentGameMode;
  const bool tower = mode == GameModeType::TOWER || mode == GameModeType::TOWER_FACTION;
  // A win moves the progress on: a retry of the stage just fought would fight its enemies while
  // the server begins, and credits, the next one.
  if ((mode == GameModeType::CAMPAIN || tower) && CurrentBattleState != BattleStateType::TUTORIAL) {
    // Without a stage row this is 0.
    const int32_t fought = CurrentStageData ? CurrentStageData->Index : 0;
    const std::optional<int32_t> next = ProgressBattleID(mode);
    // An empty optional differs from every number, so having no next battle also leads into this
    // branch. If 101 was fought and 102 is next, 102 is entered; if 101 is still next, the plain
    // retry below runs.
    if (next != fought) {
      // The row is checked here because GoToBattleSceneForStage returns nothing: it would refuse a
      // missing row with a log line, and this method would still report a start.
      if (!next || !TableManager::GetStageBattle(*next)) return false;
      // The next floor is refused at the daily limit, as the floor's start refuses it.
      if (tower && !StagetowerManager::Instance()->IsChallengeCurTower()) return false;
      GoToBattleSceneForStage(mode, *next);
      return true;
    }
  }
  // Reached by a tutorial battle, by the other modes and by a stage that is still the next one.
  StartRetryCurrentStage();
  return true;
}

// ---- Scene change and state
// -------------------------------------------------------------------------

void BattleStageManager::SceneChange(GameModeType mode, bool noLoadingPage) {
  // The tutorial step is told of the mode before the scene changes, and only for these four modes.
  if (mode == GameModeType::CAMPAIN || mode == GameModeType::DEMO || mode == GameModeType::TOWER ||
      mode == GameModeType::TOWER_FACTION) {
    if (BattleSetupServices::BeginTutorial) BattleSetupServices::BeginTutorial(mode);
  }
  // Both hooks are optional: with none installed the settings are still made, but no scene
  // changes.
  if (BattleSetupServices::GotoBattleScene) BattleSetupServices::GotoBattleScene(noLoadingPage);
}

// Changes only the mode and state before the scene change; line-ups, stage row, bonuses and
// profiles stay those of the last entry.
void BattleStageManager::ChangeToBattleScene(GameModeType mode, BattleStateType state) {
  CurrentGameMode = mode;
  CurrentBattleState = state;
  SceneChange(mode, false);
}

void BattleStageManager::SetCurrentStageBattleData(int32_t battleID) {
  // An id without a row leaves no stage data, which GetGameModeWithCurrentStageData then answers
  // with NONE.
  CurrentStageData = TableManager::GetStageBattle(battleID);
}

// Drops what belongs to the last battle: seed, replay data, line-ups, faction buffs, names and
// total powers. The stage row, the profiles and both stat bonuses are not touched here.
void BattleStageManager::InitializeCurrentSettingsForIdle() {
  CurrentRandomSeed = 0;
  CurrentStageReplayData.clear();
  m_sCurrentTotalPowerEnemy.reset();
  CurrentGameMode = GameModeType::IDLE;
  CurrentBattleState = BattleStateType::NONE;
  CurrentSpawnInfo_Ally = nullptr;
  CurrentSpawnInfo_Enemy = nullptr;
  CurrentFactionBuffIDList_Ally = CurrentFactionBuffIDList_Ally2 = CurrentFactionBuffIDList_Enemy =
      nullptr;
  m_sCurrentTotalPowerAlly.reset();
  m_sCurrentAllyNickname.reset();
  m_sCurrentEnemyNickname.reset();
}

void BattleStageManager::InitializeCurrentSettingsForGameReady() {
  // Only the faction buffs are dropped, so the line-ups and names set by the entry survive until
  // the battle starts.
  CurrentFactionBuffIDList_Ally = CurrentFactionBuffIDList_Ally2 = CurrentFactionBuffIDList_Enemy =
      nullptr;
}

// DUNGEON is left out, although a dungeon battle with an id of 1 or more does set a stage row.
bool BattleStageManager::CheckUseStageData(GameModeType mode) {
  return mode == GameModeType::CAMPAIN || mode == GameModeType::TOWER ||
         mode == GameModeType::TOWER_FACTION || mode == GameModeType::GUILD_HUNT;
}

// Decides in SetHeroSelectList whether a saved selection also becomes the player's spawn list.
// MAZE and GUILD_WAR do not count, although their enemies may be players' heroes.
bool BattleStageManager::IsPlayerVersusPlayer(GameModeType mode) {
  return mode == GameModeType::ARENA || mode == GameModeType::ARENA_HIGH ||
         mode == GameModeType::FRIEND_BATTLE;
}

GameModeType BattleStageManager::GetGameModeWithCurrentStageData() const {
  using Battle::StageBattleType;
  // The row's battle type is text and is parsed with NONE as the fallback; a missing row gives
  // NONE as well, and both end in GameModeType::NONE.
  const StageBattleType type =
      CurrentStageData ? Utils::ParseEnum(CurrentStageData->BattleType, StageBattleType::NONE)
                       : StageBattleType::NONE;
  switch (type) {
    case StageBattleType::NORMAL:
    case StageBattleType::BOSS:
      return GameModeType::CAMPAIN;
    case StageBattleType::IDLE:
      return GameModeType::IDLE;
    // A tower row gives TOWER; TOWER_FACTION never comes out of this method and has to be set by
    // the entry.
    case StageBattleType::TOWER:
      return GameModeType::TOWER;
    case StageBattleType::GUILDBOSS:
      return GameModeType::GUILD_HUNT;
    default:
      return GameModeType::NONE;
  }
}

// ---- Troops
// --------------------------------------------------------------------------------------------

TroopModeType BattleStageManager::ConvertGameModeToTroopMode(GameModeType mode) const {
  switch (mode) {
    case GameModeType::CAMPAIN:
      return TroopModeType::CAMPAIN;
    case GameModeType::DEMO:
      return TroopModeType::DEMO;
    case GameModeType::TOWER:
      return TroopModeType::TOWER;
    case GameModeType::TOWER_FACTION:
      // Each faction's tower keeps a troop of its own, chosen by the faction open in the tower
      // manager: 3 gives TOWER_NATURE, and a number outside 1 to 4 gives NONE.
      switch (StagetowerManager::Instance()->m_factionType) {
        case 1:
          return TroopModeType::TOWER_FIRE;
        case 2:
          return TroopModeType::TOWER_WIND;
        case 3:
          return TroopModeType::TOWER_NATURE;
        case 4:
          return TroopModeType::TOWER_WATER;
        default:
          return TroopModeType::NONE;
      }
    case GameModeType::ARENA:
      return TroopModeType::ARENA;
    case GameModeType::ARENA_HIGH:
      return TroopModeType::ARENA_HIGH;
    case GameModeType::MAZE:
      return TroopModeType::MAZE;
    case GameModeType::GUILD_WAR:
      return TroopModeType::GUILD_BATTLE;
    case GameModeType::GUILD_HUNT:
      // The event boss runs in the guild hunt's mode, so the mode alone cannot tell them apart;
      // this keeps their saved troops separate.
      return IsEventBoss1st() ? TroopModeType::EVENT_BOSS : TroopModeType::GUILD_HUNT;
    case GameModeType::DUNGEON:
      return TroopModeType::DUNGEON;
    case GameModeType::WORLDBOSS:
      return TroopModeType::WORLDBOSS;
    case GameModeType::PVE_RANKING:
      return TroopModeType::PVE_RANKING;
    // Modes without a case, such as IDLE, DPS and FRIEND_BATTLE, have no troop mode of their own.
    default:
      return TroopModeType::NONE;
  }
}

DataStorage::DATA_BATTLE::TroopSlots BattleStageManager::GetHeroSelectList(
    GameModeType mode) const {
  return DataStorage::DATA_BATTLE::GetTroop(ConvertGameModeToTroopMode(mode));
}

std::optional<std::string> BattleStageManager::GetHeroSelectListToString(GameModeType mode) const {
  return DataStorage::DATA_BATTLE::GetTroopToString(ConvertGameModeToTroopMode(mode));
}

void BattleStageManager::SetHeroSelectList(
    GameModeType mode, const SharedList<std::optional<Battle::HeroSelectValue>>& selection) {
  // A missing or empty selection changes nothing, so a saved troop cannot be erased by passing an
  // empty list.
  if (!selection || selection->empty()) return;
  DataStorage::DATA_BATTLE::SetTroop(ConvertGameModeToTroopMode(mode), selection);
  // The arena and friend entries fill only the enemy side, so the player's side has to come from
  // here. FRIEND_BATTLE takes this step too, although its troop mode is NONE.
  if (IsPlayerVersusPlayer(mode)) SetAllyUnitInfoListWithSelectList(selection);
}

void BattleStageManager::SetHeroListCampainClear() {
  // Keeps the present campaign troop under CAMPAIN_CLEAR. The list is copied into a new one, so a
  // later change to the campaign troop leaves it as it was.
  const auto troop = DataStorage::DATA_BATTLE::GetTroop(TroopModeType::CAMPAIN);
  DataStorage::DATA_BATTLE::SetTroop(
      TroopModeType::CAMPAIN_CLEAR,
      std::make_shared<std::vector<std::optional<Battle::HeroSelectValue>>>(troop));
}

DataStorage::DATA_BATTLE::TroopSlots BattleStageManager::GetHeroListCampainClear() const {
  return DataStorage::DATA_BATTLE::GetTroop(TroopModeType::CAMPAIN_CLEAR);
}
