// The replay tool against the loopback game server: each mode's request with its fields, the reply
// handed to the battle set-up (seed, play data, heroes, bonuses, stage), nothing sent for the other
// modes; and the DPS test's set-up asset as the battle set-up reads it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/setup/BattleStageManager.h"
#include "content/RequestFixture.h"
#include "content/tower/StagetowerManager.h"
#include "core/AssetBundleManager.h"
#include "core/AssetBundleType.h"
#include "engine/assets/asset_bundle.h"
#include "net/NetTestSupport.h"
#include "screens/devtools/DPSTestSave.h"
#include "screens/devtools/DevTools.h"
#include "screens/devtools/ReplayCheatManager.h"
#include "support/TableGroups.h"
#include "support/TempPaths.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/UnitSpawnInfo.h"
#include "tables/rows/StageTables.h"

namespace {

using Battle::GameModeType;
using gametest::Action;
using gametest::Area;

// Turns a spawn list into plain ids that can be compared. An unset list gives an empty vector, and
// an empty slot gives -1 so that the later ids keep their positions.
std::vector<int32_t> SpawnIDs(const BattleStageManager::SpawnList& list) {
  std::vector<int32_t> ids;
  if (!list) return ids;
  for (const auto& entry : *list) ids.push_back(entry ? entry->unitID : -1);
  return ids;
}

// A logged-in session against the loopback server, with the values the replay requests draw on:
// one added stage named "1-3", tower faction 2 and player 77. The tests set the mode, map point
// and replay id themselves.
class ReplayToolTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    // The login comes first because the replay requests carry its token.
    contenttest::LogIn(game_);
    auto group = registrytest::MakeMinimalGroup();
    auto stage = registrytest::AddRow(group->StageTable);
    // This row lets the map point name "1-3" resolve to a stage. A name without a row, such as
    // "9-9", is used below as unusable input.
    stage->Index = 1003;
    stage->MappiontName = "1-3";
    ASSERT_TRUE(TableManager::Init(group).ok());
    // The tower request's factionid of "2" comes from here.
    StagetowerManager::Instance()->SetFactionType(2);
    tool = ReplayCheatManager::Instance();
    tool->PlayerID = 77;
  }
  // The fields of the last request at the path, or none.
  gametest::Fields Sent(const std::string& path) const {
    // The log also holds the login and the earlier cases, so it is searched from the end. Empty
    // fields mean that no request went to the path.
    const auto got = game_.requests();
    for (auto it = got.rbegin(); it != got.rend(); ++it)
      if (it->path == path) return it->fields;
    return {};
  }
  static std::string Field(const gametest::Fields& fields, const std::string& key) {
    for (const auto& [k, v] : fields)
      if (k == key) return v;
    // A marker instead of an empty string, so that a missing field can't be taken for one sent
    // empty.
    return "<none>";
  }

  ReplayCheatManager* tool = nullptr;
};

// One side of a reply with heroes in slots 0 and 1. It is a bare fragment: whoever uses it adds
// the brace that closes the surrounding replay object.
constexpr const char* kSide =
    R"("left":{"tacticid":1,"bonus":{"atk":3},"heroes":[{"tableid":11,"slot":0},{"tableid":12,"slot":1}]})";

// Runs one replay per mode from the request to the filled battle set-up. The seeds and play data
// differ from case to case, so values left over from the case before would be noticed.
TEST_F(ReplayToolTest, EachModeSendsItsRequestAndTheReplyStartsTheReplay) {
  struct Case {
    GameModeType mode;
    const char* mappoint;
    const char* replayID;
    Area area;
    const char* path;
    std::vector<std::pair<const char*, const char*>> fields;
    std::string reply;
    int32_t seed;
    std::string playdata;
    std::vector<int32_t> enemies;
  };
  // Campaign sends the map point's name, tower the floor and the faction, arena and guild only the
  // replay id. The arena reply does contain play data, yet the expected value is empty: that mode
  // doesn't take it over. Its right side puts hero 21 in slot 2, hence the two -1 before it and
  // the two after.
  const Case cases[] = {
      {GameModeType::CAMPAIN,
       "1-3",
       "",
       Area::Campaign,
       "/Campaign/Replay",
       {{"campaign", "1-3"}, {"playerid", "77"}},
       std::string(R"("replay":{"randomseed":41,"playdata":"p1",)") + kSide + "}",
       41,
       "p1",
       {}},
      {GameModeType::TOWER,
       "12",
       "",
       Area::Tower,
       "/Tower/Replay",
       {{"floor", "12"}, {"playerid", "77"}, {"factionid", "2"}},
       std::string(R"("replay":{"randomseed":42,"playdata":"p2",)") + kSide + "}",
       42,
       "p2",
       {}},
      {GameModeType::ARENA_HIGH,
       "",
       "r-9",
       Area::Arena,
       "/Arena/Replay",
       {{"replayid", "r-9"}},
       std::string(R"("replay":{"randomseed":43,"playdata":"ignored",)") + kSide +
           R"(,"right":{"bonus":{"def":4},"heroes":[{"tableid":21,"slot":2}]}})",
       43,
       "",
       {-1, -1, 21, -1, -1}},
      {GameModeType::GUILD_HUNT,
       "1-3",
       "g-5",
       Area::Guild,
       "/Guild/Replay",
       {{"replayid", "g-5"}},
       std::string(R"("replay":{"randomseed":44,"playdata":"p4","bossindex":2,)") + kSide + "}",
       44,
       "p4",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    BattleStageManager& stage = *BattleStageManager::Instance();
    // The manager is a singleton that keeps its state between cases. Setting it back means that
    // REPLAY_SELECT below can only come from the current case.
    stage.CurrentBattleState = Battle::BattleStateType::NONE;
    // A name is planted so that the guild case can show it being emptied.
    stage.SetAllyNickname(std::string("someone"));
    tool->GameMode = c.mode;
    tool->MappointName = c.mappoint;
    tool->ReplayID = c.replayID;
    // The reply has to be in place before StartReplay sends the request.
    Answer(c.area, Action::Replay, c.reply);
    tool->StartReplay();
    Done();
    const gametest::Fields sent = Sent(c.path);
    // Without a request the field checks below would have nothing to look at, so the test ends
    // here.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(Field(sent, "token"), nettest::kToken);
    for (const auto& [key, value] : c.fields) EXPECT_EQ(Field(sent, key), value) << key;

    EXPECT_EQ(stage.CurrentGameMode, c.mode);
    EXPECT_EQ(stage.CurrentBattleState, Battle::BattleStateType::REPLAY_SELECT);
    EXPECT_EQ(stage.CurrentRandomSeed, c.seed);
    EXPECT_EQ(stage.CurrentStageReplayData, c.playdata);
    // The ally side has five places. Slots 0 and 1 hold heroes 11 and 12, and the rest stay empty.
    EXPECT_EQ(SpawnIDs(stage.CurrentSpawnInfo_Ally), (std::vector<int32_t>{11, 12, -1, -1, -1}));
    // Of these replies only the arena one has a right side, so the enemy heroes and the opponent's
    // bonuses are checked for that mode alone.
    if (c.mode == GameModeType::ARENA_HIGH) {
      EXPECT_EQ(SpawnIDs(stage.CurrentSpawnInfo_Enemy), c.enemies);
      ASSERT_NE(stage.CurrentStatBonus_VS, nullptr);
    }
    ASSERT_NE(stage.CurrentStatBonus_My, nullptr);
    if (c.mode == GameModeType::GUILD_HUNT) EXPECT_EQ(stage.GetAllyNickname(), "");
  }
}

TEST_F(ReplayToolTest, OtherModesAndUnusableInputsSendNothing) {
  struct Case {
    GameModeType mode;
    const char* mappoint;
  };
  // The first three modes have no replay request at all. The other two do, but their input fails
  // before sending: no stage is named "9-9", and "top" is not a floor number.
  const Case cases[] = {{GameModeType::IDLE, "1-3"},
                        {GameModeType::NONE, "1-3"},
                        {GameModeType::DPS, "1-3"},
                        {GameModeType::CAMPAIN, "9-9"},
                        {GameModeType::TOWER, "top"}};
  // The log is compared by its size instead of being expected empty, because requests made before
  // this point, such as the login, may already be in it.
  const size_t before = game_.requests().size();
  for (const Case& c : cases) {
    tool->GameMode = c.mode;
    tool->MappointName = c.mappoint;
    tool->ReplayID = "r-1";
    tool->StartReplay();
    Done();
  }
  EXPECT_EQ(game_.requests().size(), before);
  // With no reply there is nothing to set up, so the battle state stays as it was.
  EXPECT_EQ(BattleStageManager::Instance()->CurrentBattleState, Battle::BattleStateType::NONE);
}

TEST_F(ReplayToolTest, AFailedReplayStartsNoBattle) {
  tool->GameMode = GameModeType::ARENA;
  tool->ReplayID = "r-2";
  // The HTTP status is 200 and the refusal is in the result field, so it is the game's answer that
  // has to be checked, not just the transport.
  game_.answer(Area::Arena, Action::Replay, gametest::Reply(200, R"({"result":5})"));
  tool->StartReplay();
  Done();
  // Shows that the request did go out. Without this check, a request that was never sent would
  // leave the state at NONE as well and pass.
  EXPECT_FALSE(Sent("/Arena/Replay").empty());
  EXPECT_EQ(BattleStageManager::Instance()->CurrentBattleState, Battle::BattleStateType::NONE);
}

// ---- The DPS test's set-up
// ------------------------------------------------------------------------

// A set-up with every case the battle's mapping has: a hero entry of id 0, opponents of id 0, an
// artifact-typed entry beside graded ones, and a level of 0.
constexpr const char* kSetUp = R"json({
  "UnitSettings": [
    {
      "ID": 0,
      "Grade": 5,
      "Level": 30,
      "SpawnPosition": "BACK_MIDDLE",
      "EquipSettings": [
        { "Grade": 3, "Level": 10, "FactionBuff": true, "ArtifactType": "NONE" },
        { "Grade": 3, "Level": 10, "FactionBuff": false, "ArtifactType": "NONE" },
        { "Grade": 0, "Level": 0, "FactionBuff": false, "ArtifactType": "NONE" },
        { "Grade": 2, "Level": 5, "FactionBuff": false, "ArtifactType": "NONE" },
        { "Grade": 4, "Level": 3, "FactionBuff": false, "ArtifactType": "CROWN" }
      ]
    },
    { "ID": 2, "Grade": 1, "Level": 20, "SpawnPosition": "FRONT_UPPER", "EquipSettings": [] },
    { "ID": 0, "Grade": 1, "Level": 20, "SpawnPosition": "FRONT_BOTTOM", "EquipSettings": [] },
    {
      "ID": 3,
      "Grade": 2,
      "Level": 0,
      "SpawnPosition": "BACK_UPPER",
      "EquipSettings": [
        { "Grade": 0, "Level": 0, "FactionBuff": false, "ArtifactType": "NONE" },
        { "Grade": 0, "Level": 0, "FactionBuff": false, "ArtifactType": "NONE" },
        { "Grade": 0, "Level": 0, "FactionBuff": false, "ArtifactType": "NONE" },
        { "Grade": 0, "Level": 0, "FactionBuff": false, "ArtifactType": "NONE" },
        { "Grade": 0, "Level": 2, "FactionBuff": false, "ArtifactType": "SHIELD" }
      ]
    },
    { "ID": 0, "Grade": 0, "Level": 1, "SpawnPosition": "BACK_MIDDLE", "EquipSettings": [] },
    { "ID": 0, "Grade": 0, "Level": 1, "SpawnPosition": "BACK_BOTTOM", "EquipSettings": [] }
  ]
})json";

// Packs the set-up text into a bundle in a temporary shipped folder, so the loader goes through
// the asset path, and installs the hook through which the battle code fetches the data.
class DPSTestDataTest : public nettest::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    // The loaded set-up is static, and a load keeps what is already there. Left in place, another
    // test's data would be used instead of this bundle.
    DPSTestSave::SaveData.reset();
    temp_.emplace();
    const std::string bytes = kSetUp;
    const auto shipped = temp_->paths().shipped / "AssetBundle";
    // The file name comes from the same function the bundle manager offers for its names, so the
    // packed file lies where the loader looks. It must exist before the first load.
    ASSERT_TRUE(engine::pack_bundle(shipped / AssetBundleManager::GetBundleName(
                                                  AssetBundleType::ScriptableData, {"asset"}),
                                    {{"DPSTestSaveData", "data", "asset", bytes}})
                    .ok());
    DevTools::Install();
  }
  void TearDown() override {
    // The hook is static too. Clearing it keeps the development loader out of later tests.
    BattleSetupServices::LoadDPSTestData = nullptr;
    DPSTestSave::SaveData.reset();
    NetTest::TearDown();
    // Released last, after the base class has shut down, so the folders are there for as long as
    // anything may use them.
    temp_.reset();
  }
  // Optional so that SetUp decides when the folders are made and a test can swap them for empty
  // ones.
  std::optional<testsupport::TempPaths> temp_;
};

TEST_F(DPSTestDataTest, TheSampleAssetLoadsOnceAndMapsOntoTheBattleSetUp) {
  DPSTestSave::LoadSaveData();
  ASSERT_NE(DPSTestSave::SaveData, nullptr);
  ASSERT_EQ(DPSTestSave::SaveData->UnitSettings.size(), 6u);
  EXPECT_EQ(DPSTestSave::SaveData->UnitSettings[3].SpawnPosition,
            DPSTest::PositionSelectType::BACK_UPPER);
  // A second load keeps the set-up already loaded.
  DPSTestSave::SaveData->UnitSettings[1].Level = 99;
  // Level 99 is not in the asset. If this call read the bundle again, the level would be back at
  // 20.
  DPSTestSave::LoadSaveData();
  EXPECT_EQ(DPSTestSave::SaveData->UnitSettings[1].Level, 99);
  // Put back to the asset's value so that the mapping below starts from unchanged data.
  DPSTestSave::SaveData->UnitSettings[1].Level = 20;

  // The asset's weapon..artifact entries 0..4 are the summary's 1..5.
  const std::vector<DPSTestUnitSetting> settings = BattleSetupServices::LoadDPSTestData();
  ASSERT_EQ(settings.size(), 6u);
  // Place 0 of the summary stays unused. The asset's first entry, grade 3 with the faction buff,
  // is therefore at 1, and its fifth, the crown, at 5.
  EXPECT_EQ(settings[0].equips[0].grade, 0);
  EXPECT_EQ(settings[0].equips[1].grade, 3);
  EXPECT_TRUE(settings[0].equips[1].factionBuff);
  EXPECT_EQ(settings[0].equips[5].artifactType, 6);

  // The hero: an artifact-typed entry gives the artifact only (crown 20006), the graded entries
  // weapon, helmet and boots a piece each.
  const auto hero = BattleStageManager::ConvertDPSTestUnit(settings[0]);
  ASSERT_NE(hero->artifact, nullptr);
  EXPECT_EQ(hero->artifact->artifactid, 20006);
  EXPECT_EQ(hero->artifact->level, 3);
  ASSERT_NE(hero->equips, nullptr);
  // Of the five entries, grades 3, 3 and 2 become pieces. The third has grade 0 and is left out,
  // and the fifth is an artifact despite its grade of 4. Levels 10, 10 and 5 remain, in asset
  // order.
  ASSERT_EQ(hero->equips->size(), 3u);
  std::vector<int32_t> levels;
  for (const auto& piece : *hero->equips) levels.push_back(piece->lv);
  EXPECT_EQ(levels, (std::vector<int32_t>{10, 10, 5}));
  // This unit's shield entry has grade 0 and still gives an artifact, so it is the type that
  // decides and not the grade.
  const auto shielded = BattleStageManager::ConvertDPSTestUnit(settings[3]);
  ASSERT_NE(shielded->artifact, nullptr);
  EXPECT_EQ(shielded->artifact->artifactid, 20001);
  // With no graded entry the list is empty but still there, so it can be read without a null
  // check.
  EXPECT_TRUE(shielded->equips->empty());
  // The asset gives level 0, which is raised to 1.
  EXPECT_EQ(shielded->level, 1);

  // The DPS battle: hero id 0 tests unit 1; the opponents with id 0 are left out.
  BattleStageManager::Instance()->GoToBattleSceneForDPS();
  EXPECT_EQ(SpawnIDs(BattleStageManager::Instance()->CurrentSpawnInfo_Ally),
            (std::vector<int32_t>{1}));
  // The entries after the first have ids 2, 0, 3, 0 and 0. Those with 0 leave no gap, so the list
  // is {2, 3} with no -1 in it, unlike the five fixed places of a replay.
  EXPECT_EQ(SpawnIDs(BattleStageManager::Instance()->CurrentSpawnInfo_Enemy),
            (std::vector<int32_t>{2, 3}));
}

TEST_F(DPSTestDataTest, WithoutTheAssetTheBattleGetsNoTestData) {
  // Swaps the folders holding the packed bundle for new ones without it. The hook from SetUp stays
  // installed.
  temp_.reset();
  temp_.emplace();
  EXPECT_TRUE(BattleSetupServices::LoadDPSTestData().empty());
  // A failed load must leave the static set-up null and not an empty object, which would count as
  // already loaded.
  EXPECT_EQ(DPSTestSave::SaveData, nullptr);
}

}  // namespace
