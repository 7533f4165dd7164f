// The result popups of the battle modes against the game's own enemies, opened as the battle's end
// asks for them and worked through the UI driver against the loopback game server: each mode's
// win, replay and loss frames with their sounds and defeat counts, the title that plays "in" and
// then loops "idle", the quest summary's rules, the idle and ranked-PvE texts, the dungeon notice,
// the labyrinth's auto-continue, the close guard and the three buttons; and the win celebration.
#include "screens/battle/results/ResultPopups.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/AccountManager.h"
#include "battle/InGameController.h"
#include "battle/RecordingBattleResultServices.h"
#include "content/campaign/StageManager.h"
#include "content/dungeon/DungeonManager.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "content/pveranking/PveRankingManager.h"
#include "content/quest/QuestManager.h"
#include "content/shop/CashShopManager.h"
#include "content/tower/StagetowerManager.h"
#include "content/worldboss/WorldBossManager.h"
#include "core/TimeManager.h"
#include "engine/base/log.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "net/protocol/DungeonRecords.h"
#include "net/protocol/MazeRecords.h"
#include "net/protocol/PveRankingRecords.h"
#include "net/protocol/TowerRecords.h"
#include "screens/battle/hud/PausePopup.h"
#include "screens/battle/results/ResultPopupStage.h"
#include "screens/battle/results/ResultPopupTemplates.h"
#include "screens/quest/QuestGrid.h"
#include "screens/worldboss/ResultPopup_WorldBoss.h"
#include "support/AudioClips.h"
#include "support/RegistryFixture.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rewards/RecordingRewardUi.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/DungeonTables.h"
#include "tables/rows/QuestTables.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/TowerTables.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
namespace SP = ServerProtocol;
using Battle::GameModeType;
using FinishReply = BattleResultServices::FinishReply;
using gametest::Action;
using gametest::Area;
using Strings = std::vector<std::string>;

// One string goes to three places: the client's saved balance MD5, the loopback server's table
// digest and the "table" field of the scripted Quest/Enter replies. They have to stay equal, so
// use the constant rather than writing the value out in a reply.
constexpr const char* kDigest = "5d41402abc4b2a76b9719d911017c592";

// The record type comes from the template argument, not from the object. A dungeon or maze win is
// built as the _Victory class but passed as ReplyOf<SP::ResDungeonFinish> or
// ReplyOf<SP::ResMazeFinish>, which records the base type; deduction would record the _Victory
// type instead.
template <class Res>
FinishReply ReplyOf(std::shared_ptr<Res> record) {
  FinishReply reply;
  reply.record = record;
  reply.recordType = &typeid(Res);
  return reply;
}

// The currency part is created even when both amounts are zero. "Zero coins" and "no currency
// part" are separate cases below, and the second needs an SProperty made by hand.
std::shared_ptr<ZKShare::Define::SProperty> Bag(int64_t gold, int64_t dungeoncoin = 0) {
  auto bag = std::make_shared<ZKShare::Define::SProperty>();
  bag->currency = std::make_shared<ZKShare::Define::SCurrency>();
  bag->currency->gold = gold;
  bag->currency->dungeoncoin = dungeoncoin;
  return bag;
}

// The campaign manager applied the finish reply; the battle keeps its gain.
FinishReply CampaignWin(int64_t gold = 100) {
  // The property bag is itself the record here, with no finish message around it. The dungeon test
  // uses that to hand its popup a record of the wrong kind.
  return ReplyOf<ZKShare::Define::SProperty>(Bag(gold));
}

// A listed quest on a board whose steps are conditions of one kind; step s of quest i has the
// condition id "C<i>_<s>", which is also its title key, and `count` + s - 1 as its target.
struct SummaryQuest {
  // The table rows derive from this number: quest 41 gets group "G41", group rows 411 and 412 and
  // conditions "C41_1" and "C41_2". It is also the index that the quest replies name.
  int32_t index;
  const char* board;
  const char* kind;
  int32_t battle;   // StageClear: the battle id
  const char* sub;  // StageTry: Contents; Arena: ArenaKind
  // Target of the first step; later steps add one each, so quest 41 with count 6 asks for 6 and
  // then 7. StageClear ignores it and uses the battle id, SpiritTowerClear stores it as a floor
  // and ChapterClear as a chapter id.
  int32_t count;
  int32_t steps = 1;
};

// Writes the three linked levels of a quest: a QuestTable row, per step a QuestGroupTable row
// joined by QuestGroupID, and per step a condition row joined by QuestID. The condition goes to
// the table that belongs to the kind, so the kind and the table filled below must agree.
void AddSummaryQuest(TableData::TableGroup& g, const SummaryQuest& q) {
  using registrytest::AddRow;
  auto quest = AddRow(g.QuestTable);
  quest->Index = q.index;
  quest->Content = "Quest";
  quest->Group = q.board;
  quest->QuestGroupID = "G" + std::to_string(q.index);
  quest->QuestListView = true;
  for (int32_t step = 1; step <= q.steps; ++step) {
    auto row = AddRow(g.QuestGroupTable);
    // Unique while a quest has at most ten steps: quest 41 would end at 420 and quest 42 starts at
    // 421.
    row->Index = q.index * 10 + step;
    row->TYPE = q.kind;
    row->QuestGroupID = quest->QuestGroupID;
    row->QuestID = "C" + std::to_string(q.index) + "_" + std::to_string(step);
    row->QuestStep = step;
    const std::string kind = q.kind;
    const int32_t count = q.count + step - 1;
    // Generic because the condition tables have different row types that share these two fields.
    // It returns the row so that the kind's own field can be set in the same statement. The name
    // equals the id, which is why the popup's lines can be checked against texts such as "C12_1".
    const auto fill = [&](auto condition) {
      condition->QuestID = row->QuestID;
      condition->QuestName = row->QuestID;
      return condition;
    };
    // A clear condition names one battle and has no count field to fill.
    if (kind == "StageClear") {
      fill(AddRow(g.QuestStageClearTable))->BattleID = q.battle;
    } else if (kind == "StageTry") {
      auto c = fill(AddRow(g.QuestStageTryTable));
      c->Contents = q.sub, c->Count = count;
    } else if (kind == "Arena") {
      auto c = fill(AddRow(g.QuestArenaTable));
      c->ArenaKind = q.sub, c->Count = count;
    } else if (kind == "Labyrinth") {
      fill(AddRow(g.QuestLabyrinthTable))->Count = count;
    } else if (kind == "SpiritTowerClear") {
      fill(AddRow(g.QuestSpiritTowerClearTable))->Floor = count;
    } else if (kind == "ChapterClear") {
      fill(AddRow(g.QuestChapterClearTable))->ChapterID = count;
    } else {
      // The fallback takes any kind not named above; in the list below that is "Level". A new kind
      // needs its own branch, or its rows end up in QuestLevelTable.
      fill(AddRow(g.QuestLevelTable))->Count = count;
    }
  }
}

// The daily board in table order, two weekly quests and a main quest line of two steps.
void AddSummaryQuests(TableData::TableGroup& g) {
  // The rows are picked so that each mode has its own answer: 11, 12, 20, 31 and 41 for the
  // campaign, 13 and 14 for the tower, 18 for the faction tower, 15 and 32 for the arena, 16 for
  // the high arena and 17 for the labyrinth. Quest 19 is expected in no summary and would expose a
  // filter that lets everything through.
  const SummaryQuest quests[] = {
      {11, "DAILY", "StageClear", 10101, "", 0},  {12, "DAILY", "StageTry", 0, "Stage", 3},
      {13, "DAILY", "StageClear", 20005, "", 0},  {14, "DAILY", "StageTry", 0, "StageTower", 2},
      {15, "DAILY", "Arena", 0, "Arena", 5},      {16, "DAILY", "Arena", 0, "WorldArena", 1},
      {17, "DAILY", "Labyrinth", 0, "", 4},       {18, "DAILY", "SpiritTowerClear", 0, "", 9},
      {19, "DAILY", "Level", 0, "", 1},           {20, "DAILY", "ChapterClear", 0, "", 2},
      {31, "WEEKLY", "StageTry", 0, "Stage", 10}, {32, "WEEKLY", "Arena", 0, "Arena", 3},
      {41, "MAIN", "StageTry", 0, "Stage", 6, 2},
  };
  for (const SummaryQuest& q : quests) AddSummaryQuest(g, q);
}

// Shared ground for the popup tests: tables, a scripted server, a stage that notes which scenes
// are asked for, and recording battle services. A test sets manager state, calls Open, inspects or
// clicks by UI path, and calls Close before it opens the next popup. The managers are singletons,
// so a value set in one case is still there in the next.
class ResultPopupTest : public nettest::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    // The frame counts in the tests rest on this step: tick(12) is 0.2 s and tick(30) half a
    // second. Changing it shifts the checks of the title, the labyrinth and the banner.
    time_->set_step(1.0 / 60.0);
    auto group = registrytest::MakeMinimalGroup();
    auto dungeon = registrytest::AddRow(group->DungeonTable);
    // Dungeons 4 and 5 share the same boss tile and differ in WallKeyUse, so a boss win is
    // expected to give a key box in 4 and the notice in 5.
    dungeon->DungeonID = 4, dungeon->WallKeyUse = true;
    registrytest::AddRow(group->DungeonTable)->DungeonID = 5;
    // Tile (1, 1) of both dungeons is a boss battle tile.
    for (int32_t id : {4, 5}) {
      auto map = registrytest::AddRow(group->DungeonMapTable);
      map->DungeonID = id, map->PositionX = 1, map->PositionY = 1, map->TileID = 50;
    }
    auto boss = registrytest::AddRow(group->DungeonTileTable);
    boss->Index = 50, boss->TileType = "BattleBoss";
    AddSummaryQuests(*group);
    // One free ranked try a day, at most five.
    const std::pair<const char*, const char*> tries[] = {{"PveRank.TryCount", "1"},
                                                         {"PveRank.TryCount.Max", "5"}};
    for (const auto& [name, value] : tries) {
      auto config = registrytest::AddRow(group->ConfigTable);
      config->Name = name, config->Value = value;
    }
    // Tables have to be complete before this call. A failed assertion in SetUp makes gtest skip
    // the test body, so no popup opens on half-loaded tables.
    ASSERT_TRUE(TableManager::Init(group).ok());
    DataStorage::DATA_PLAYINFO::SaveBalanceMD5(kDigest);
    game_.set_table_digest(kDigest);
    // The default board lists quests 11 and 12 alone, yet a campaign win is expected to show three
    // lines afterwards. A quest missing from the server's list is still open, not absent.
    game_.answer(Area::Quest, Action::Enter,
                 gametest::Reply(200, std::string("{\"result\":0,\"table\":\"") + kDigest +
                                          "\",\"daily\":{\"list\":[{\"index\":11,\"score\":2},"
                                          "{\"index\":12,\"score\":5}]}}"));
    stage_.Enter();
    // With a cooldown of 60 the amounts are expected to print unchanged as rates per minute. The
    // three values cover a grouped number (12,345), an empty one (hero experience 0) and a short
    // one (7).
    stage_.idle.BasicRewardCD = 60;
    stage_.idle.BasicReward = "CURRENCY,GOLD,12345,CURRENCY,HERO_EXP,0";
    stage_.idle.UserExp = 7;
    // The global holds a plain pointer to a fixture member, so TearDown has to clear it before the
    // fixture is destroyed.
    BattleResultServices::Installed = &results_;
  }
  // Undoes SetUp in reverse: the stage is left first, then the services are uninstalled, and the
  // network base goes last.
  void TearDown() override {
    stage_.Leave();
    BattleResultServices::Installed = nullptr;
    NetTest::TearDown();
  }

  // The mode is set before Show because it selects the quests independently of the popup: the
  // arena cases open the campaign popup with another mode. The sound log is emptied first, so what
  // it holds afterwards came from the opening. The closing tick counts as one frame in the timing
  // checks. A null reply opens the popup without a finish record.
  void Open(const char* popup, const char* operation, GameModeType mode,
            const FinishReply* reply = nullptr) {
    BattleStageManager::Instance()->CurrentGameMode = mode;
    engine::AudioLog::clear();
    ASSERT_TRUE(ResultPopupTemplates::Show(popup, operation, reply)) << popup << "." << operation;
    tick();
  }
  static std::string Path(const std::string& popup, const std::string& rest) {
    return "Front/" + popup + "/Frame/" + rest;
  }
  // Counts from the start of the test, across cases. A caller that wants one case's requests has
  // to subtract the count taken before it.
  int QuestRequests() const {
    int n = 0;
    for (const auto& got : game_.requests()) n += got.path == "/Quest/Enter";
    return n;
  }
  // The summary has three lines, Quest0 to Quest2. Visibility is added up as 0 or 1, so this tells
  // how many show, not which.
  static int ShownQuestRows(const std::string& popup) {
    int n = 0;
    for (int i = 0; i < 3; ++i)
      n += drv::visible(Path(popup, "WinGroup/Quests/Quest" + std::to_string(i)));
    return n;
  }
  // Every window closes and is destroyed.
  // Three days of free tries accrued, spent down to `free` left.
  static void RankedFreeTries(int32_t free) {
    auto info = std::make_shared<SP::ResPveRankingEnter>();
    const engine::DateTime now = *engine::DateTime::from_fields(2024, 3, 1, 12, 0, 0);
    TimeManager::Instance()->SetBaseTime(now);
    // At one try a day, three days give 3 tries, below the maximum of 5, so the cap does not
    // interfere.
    info->pvefreex = now.add(-engine::TimeSpan::from_days(3));
    // This is the number already spent: free = 1 stores 2 and free = 0 stores 3. The argument
    // should stay between 0 and 3.
    info->pvefreey = 3 - free;
    PveRankingManager::Instance()->currentInfo = info;
  }

  // Separates the cases of a table-driven test. The tick gives the hide a frame to be worked off
  // before the next Open, which often shows the same popup again.
  void Close() {
    GuiManager::Instance()->HideGuiBaseAll(true);
    tick();
  }
  // Gives access to the window object for what the driver cannot reach by path, such as calling
  // OnExit directly or asking whether the labyrinth is continuing by itself.
  template <class W>
  static W* Window() {
    return GuiManager::Instance()->Find<W>();
  }

  gametest::LoopbackGameServer game_{server_};
  resulttest::ResultPopupStage stage_;
  // An alias for the stage's list of requested scenes ("main", "battle", "maze", "dungeon 4"). It
  // must be declared after stage_, since members are initialised in declaration order. The list
  // grows until a test clears it.
  Strings& asked = stage_.asked;
  // Stands in for the battle's services and keeps the statistics graphs that were requested.
  RecordingBattleResultServices results_;
};

TEST_F(ResultPopupTest, EachModesFramesShowTheirGroupRewardsSoundAndDefeatCount) {
  auto dungeonWin = std::make_shared<SP::ResDungeonFinish_Victory>();
  // Dungeon coins rather than gold, because those are what the dungeon popup treats as a gain;
  // gold alone would bring up its notice.
  dungeonWin->battlereward = Bag(0, 3);
  auto mazeWin = std::make_shared<SP::ResMazeFinish_Victory>();
  mazeWin->battlereward = Bag(40);
  const FinishReply campaign = CampaignWin();
  const FinishReply dungeon = ReplyOf<SP::ResDungeonFinish>(dungeonWin);
  const FinishReply maze = ReplyOf<SP::ResMazeFinish>(mazeWin);
  struct Case {
    const char* popup;
    const char* operation;
    GameModeType mode;
    const FinishReply* reply;
    bool win, rewards;
    Strings sounds;
    // Expected values of the shop's two defeat counters after one opening from zero. A ranked-PvE
    // loss counts as a campaign loss, while friend, dungeon and labyrinth losses count nowhere.
    int campaignLosses, towerLosses;
  };
  // Replays are silent and show no rewards, since nothing new was won. Dungeon and labyrinth
  // losses are silent too, unlike the other losses.
  const Case cases[] = {
      {"ResultPopup_Campaign",
       "InitializeWin",
       GameModeType::CAMPAIN,
       &campaign,
       true,
       true,
       {"Effect_Battle_Win"},
       0,
       0},
      {"ResultPopup_Campaign",
       "InitializeWinReplay",
       GameModeType::CAMPAIN,
       nullptr,
       true,
       false,
       {},
       0,
       0},
      {"ResultPopup_Campaign",
       "InitializeWinSelectReplay",
       GameModeType::CAMPAIN,
       nullptr,
       true,
       false,
       {},
       0,
       0},
      {"ResultPopup_Campaign",
       "InitializeLose",
       GameModeType::CAMPAIN,
       nullptr,
       false,
       false,
       {"Effect_Battle_Lose"},
       1,
       0},
      {"ResultPopup_Tower",
       "InitializeWinReplay",
       GameModeType::TOWER,
       nullptr,
       true,
       false,
       {},
       0,
       0},
      {"ResultPopup_Tower",
       "InitializeLose",
       GameModeType::TOWER,
       nullptr,
       false,
       false,
       {"Effect_Battle_Lose"},
       0,
       1},
      {"ResultPopup_FriendBattle",
       "InitializeWinReplay",
       GameModeType::FRIEND_BATTLE,
       nullptr,
       true,
       false,
       {},
       0,
       0},
      {"ResultPopup_FriendBattle",
       "InitializeLose",
       GameModeType::FRIEND_BATTLE,
       nullptr,
       false,
       false,
       {"Effect_Battle_Lose"},
       0,
       0},
      {"ResultPopup_Dungeon",
       "InitializeWin",
       GameModeType::DUNGEON,
       &dungeon,
       true,
       true,
       {"Effect_Battle_Win"},
       0,
       0},
      {"ResultPopup_Dungeon",
       "InitializeLose",
       GameModeType::DUNGEON,
       nullptr,
       false,
       false,
       {},
       0,
       0},
      {"ResultPopup_Maze",
       "InitializeWin",
       GameModeType::MAZE,
       &maze,
       true,
       true,
       {"Effect_Battle_Win"},
       0,
       0},
      {"ResultPopup_Maze", "InitializeLose", GameModeType::MAZE, nullptr, false, false, {}, 0, 0},
      {"ResultPopup_PveRanking",
       "InitializeWinReplay",
       GameModeType::PVE_RANKING,
       nullptr,
       true,
       false,
       {},
       0,
       0},
      {"ResultPopup_PveRanking",
       "InitializeLose",
       GameModeType::PVE_RANKING,
       nullptr,
       false,
       false,
       {"Effect_Battle_Lose"},
       1,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.popup) + "." + c.operation);
    CashShopManager* shop = CashShopManager::Instance();
    // The counters live in the shop singleton, so without the reset the second campaign-type loss
    // in the table would read 2 instead of 1.
    shop->m_nLoseCampainCount = shop->m_nLoseTowerCount = 0;
    Open(c.popup, c.operation, c.mode, c.reply);
    EXPECT_EQ(drv::visible(Path(c.popup, "WinGroup/WinTitle")), c.win);
    EXPECT_EQ(drv::visible(Path(c.popup, "LoseGroup/LoseTitle")), !c.win);
    EXPECT_EQ(drv::visible(Path(c.popup, "WinGroup/Rewards")), c.rewards);
    if (c.rewards) {
      // At least one box is enough here, as the replies carry different goods: gold for the
      // campaign and labyrinth, coins for the dungeon.
      EXPECT_GE(
          drv::find(Path(c.popup, "WinGroup/Rewards"))->get_component<ItemRewardGroup>()->Count(),
          1);
    }
    EXPECT_EQ(testsupport::HeardClips(), c.sounds);
    EXPECT_EQ(shop->m_nLoseCampainCount, c.campaignLosses);
    EXPECT_EQ(shop->m_nLoseTowerCount, c.towerLosses);
    // A live win may have sent a quest request. Its answer is awaited before the window goes, so
    // that it does not arrive during the next case.
    ASSERT_TRUE(Settle());
    Close();
  }
}

TEST_F(ResultPopupTest, TheTitlePlaysInOnceThenLoopsIdle) {
  Open("ResultPopup_Campaign", "InitializeLose", GameModeType::CAMPAIN);
  auto* title = drv::find(Path("ResultPopup_Campaign", "LoseGroup/LoseTitle"))
                    ->get_component<engine::anim::UiSkeleton>();
  // The check has to stop the test, because the next line reads through the pointer.
  ASSERT_NE(title->current(), nullptr);
  EXPECT_EQ(title->current()->name, "in");
  tick(20);  // a third of a second: "in" (half a second) still plays
  EXPECT_EQ(title->current()->name, "in");
  // Open ran one frame itself, so the animation is now at 21 frames (0.35 s). Twenty more make 41
  // frames, about 0.68 s and past the half second of "in".
  tick(20);
  EXPECT_EQ(title->current()->name, "idle");
  EXPECT_TRUE(title->state()->current(0)->loop);
}

TEST_F(ResultPopupTest, TheQuestGridRefreshesLiveWinsOnlyAndNeverShowsForTheHardCampaign) {
  struct Case {
    const char* name;
    bool hard;
    const char* popup;
    const char* operation;
    GameModeType mode;
    bool shown;
    // The requests are the Quest/Enter calls the opening causes. The two row counts are taken
    // before and after the network settles, which tells a summary drawn from stored state from one
    // that waits for the reply.
    int requests, rowsAtOnce, rowsAfterReply;
  };
  // A live win starts with no lines and fills them from the reply, three for the campaign and two
  // for the tower. A replay draws the single stored quest at once and asks for nothing. The last
  // row leaves the difficulty on hard to show that it hides the quests of the campaign alone, not
  // of a tower.
  const Case cases[] = {
      {"normal campaign live win", false, "ResultPopup_Campaign", "InitializeWin",
       GameModeType::CAMPAIN, true, 1, 0, 3},
      {"hard campaign live win", true, "ResultPopup_Campaign", "InitializeWin",
       GameModeType::CAMPAIN, false, 0, 0, 0},
      {"hard campaign replay", true, "ResultPopup_Campaign", "InitializeWinReplay",
       GameModeType::CAMPAIN, false, 0, 0, 0},
      {"campaign replay win", false, "ResultPopup_Campaign", "InitializeWinReplay",
       GameModeType::CAMPAIN, true, 0, 1, 1},
      {"select replay: no mode", false, "ResultPopup_Campaign", "InitializeWinSelectReplay",
       GameModeType::CAMPAIN, true, 0, 0, 0},
      {"tower live win while hard", true, "ResultPopup_Tower", "InitializeWin", GameModeType::TOWER,
       true, 1, 0, 2},
  };
  const FinishReply campaign = CampaignWin();
  auto tower = std::make_shared<SP::ResTowerFinish>();
  const FinishReply towerWin = ReplyOf(tower);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The quest state already stored: one campaign quest.
    auto stored = std::make_shared<ZKShare::Define::SQuest>();
    auto row = std::make_shared<ZKShare::Define::SQuestRow>();
    row->index = 11;
    stored->list = MakeSharedList<Shared<ZKShare::Define::SQuestRow>>({row});
    // With the weekly and main boards empty, a line drawn before the reply can come from daily
    // quest 11 alone. That is why the replay expects exactly one.
    QuestManager::Instance()->m_DailyQuest = stored;
    QuestManager::Instance()->m_WeeklyQuest = nullptr;
    QuestManager::Instance()->m_MainQuest = nullptr;
    StageManager::Instance()->m_eCurrentDifficult =
        c.hard ? StageDifficult::Hard : StageDifficult::Normal;
    const int before = QuestRequests();
    const std::string op = c.operation;
    // Only live wins carry a finish record, and its type has to fit the popup: a tower record for
    // the tower, a property bag for the campaign.
    Open(c.popup, c.operation, c.mode,
         op == "InitializeWin" ? (c.mode == GameModeType::TOWER ? &towerWin : &campaign) : nullptr);
    EXPECT_EQ(drv::visible(Path(c.popup, "WinGroup/Quests")), c.shown);
    // Must come before Settle, because afterwards the reply has filled the lines and the two
    // moments can no longer be told apart.
    EXPECT_EQ(ShownQuestRows(c.popup), c.rowsAtOnce);
    ASSERT_TRUE(Settle());
    tick();
    EXPECT_EQ(QuestRequests() - before, c.requests);
    EXPECT_EQ(ShownQuestRows(c.popup), c.rowsAfterReply);
    Close();
  }
}

TEST_F(ResultPopupTest, TheSummaryListsTheQuestsTheModeAdvancesDailyFirstThenWeeklyThenMain) {
  // Daily 12 is achieved (3 of 3); the main line waits on its second step (4 of 7).
  const std::string open = R"("daily":{"list":[{"index":12,"score":3},{"index":15,"score":1}]},)"
                           R"("weekly":{"list":[{"index":31,"score":2},{"index":32,"score":3}]},)"
                           R"("main":[{"index":41,"step":2,"score":4,"status":0}])";
  // Daily 11 and 20 claimed: the weekly and main quests fill the free lines.
  const std::string claimed =
      R"("daily":{"list":[{"index":11,"score":-1},{"index":12,"score":1},{"index":20,"score":-1}]},)"
      R"("weekly":{"list":[{"index":31,"score":2}]},)"
      R"("main":[{"index":41,"step":2,"score":4,"status":0}])";
  // Every daily quest of the campaign claimed and a claimed main line: the weekly one alone.
  const std::string weeklyOnly =
      R"("daily":{"list":[{"index":11,"score":-1},{"index":12,"score":-1},{"index":20,"score":-1}]},)"
      R"("weekly":{"list":[{"index":31,"score":2}]},)"
      R"("main":[{"index":41,"step":2,"score":-1,"status":0}])";
  // In the boards above a score of -1 means claimed. The main line stands on step 2, whose target
  // is 6 + 2 - 1 = 7.
  const FinishReply campaign = CampaignWin();
  const FinishReply towerWin = ReplyOf(std::make_shared<SP::ResTowerFinish>());
  auto mazeRecord = std::make_shared<SP::ResMazeFinish_Victory>();
  // The reward is empty because the quest lines alone matter here, but the bag exists so that the
  // record is a complete one.
  mazeRecord->battlereward = Bag(0);
  const FinishReply maze = ReplyOf<SP::ResMazeFinish>(mazeRecord);
  auto dungeonRecord = std::make_shared<SP::ResDungeonFinish_Victory>();
  dungeonRecord->battlereward = Bag(0);
  const FinishReply dungeon = ReplyOf<SP::ResDungeonFinish>(dungeonRecord);
  struct Case {
    const char* name;
    const char* popup;
    GameModeType mode;
    const FinishReply* reply;
    // The tail of the Quest/Enter answer, after the digest field, as JSON members without the
    // outer braces.
    const std::string& boards;
    Strings titles;
  };
  const std::string none;
  // With the open board the daily quests 11, 12 and 20 take the three lines, so weekly 31 and main
  // 41 find no room. Once 11 and 20 are claimed, 12 stays first, then 31, then the main line's
  // second step. The arena rows open the campaign popup on purpose: the mode decides the quests,
  // not the window.
  const Case cases[] = {
      {"campaign: daily quests fill the lines",
       "ResultPopup_Campaign",
       GameModeType::CAMPAIN,
       &campaign,
       open,
       {"C11_1", "C12_1", "C20_1"}},
      {"campaign: weekly and main while lines are free",
       "ResultPopup_Campaign",
       GameModeType::CAMPAIN,
       &campaign,
       claimed,
       {"C12_1", "C31_1", "C41_2"}},
      {"campaign: claimed quests and lines add nothing",
       "ResultPopup_Campaign",
       GameModeType::CAMPAIN,
       &campaign,
       weeklyOnly,
       {"C31_1"}},
      {"campaign replay: no quest state yet",
       "ResultPopup_Campaign",
       GameModeType::CAMPAIN,
       nullptr,
       none,
       {}},
      {"tower: the tower battle's clear and tries",
       "ResultPopup_Tower",
       GameModeType::TOWER,
       &towerWin,
       open,
       {"C13_1", "C14_1"}},
      {"faction tower",
       "ResultPopup_Tower",
       GameModeType::TOWER_FACTION,
       &towerWin,
       open,
       {"C18_1"}},
      {"arena", "ResultPopup_Campaign", GameModeType::ARENA, &campaign, open, {"C15_1", "C32_1"}},
      {"high arena", "ResultPopup_Campaign", GameModeType::ARENA_HIGH, &campaign, open, {"C16_1"}},
      {"labyrinth", "ResultPopup_Maze", GameModeType::MAZE, &maze, open, {"C17_1"}},
      {"dungeon: no line", "ResultPopup_Dungeon", GameModeType::DUNGEON, &dungeon, open, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared so that the lines can come from nothing but this case's answer. For the replay,
    // which sends no request, it means that no quest state exists at all.
    QuestManager::Instance()->m_DailyQuest = nullptr;
    QuestManager::Instance()->m_WeeklyQuest = nullptr;
    QuestManager::Instance()->m_MainQuest = nullptr;
    // Scripted before Open, since a live win sends its request while opening. The comma is left
    // out for an empty board to keep the JSON valid.
    game_.answer(Area::Quest, Action::Enter,
                 gametest::Reply(200, std::string("{\"result\":0,\"table\":\"") + kDigest + "\"" +
                                          (c.boards.empty() ? "" : ",") + c.boards + "}"));
    Open(c.popup, c.reply ? "InitializeWin" : "InitializeWinReplay", c.mode, c.reply);
    ASSERT_TRUE(Settle());
    tick();
    // Hidden lines are skipped and the rest keep their order, so one comparison checks the number,
    // the choice and the order of the quests.
    Strings titles;
    for (int i = 0; i < 3; ++i) {
      const std::string line = Path(c.popup, "WinGroup/Quests/Quest" + std::to_string(i));
      if (drv::visible(line)) titles.push_back(drv::text_of(line + "/Desc"));
    }
    EXPECT_EQ(titles, c.titles);
    Close();
  }
}

TEST_F(ResultPopupTest, ASummaryLineIsGreenOnceAchievedAndShowsItsScoreOverTheTarget) {
  // Claiming 11 and 20 leaves one line for each board: daily 12 at 3 of 3, weekly 31 at 2 of 10
  // and main 41 at 7 of 7 on its second step.
  game_.answer(
      Area::Quest, Action::Enter,
      gametest::Reply(200,
                      std::string("{\"result\":0,\"table\":\"") + kDigest +
                          R"(","daily":{"list":[{"index":11,"score":-1},{"index":12,"score":3},)"
                          R"({"index":20,"score":-1}]},"weekly":{"list":[{"index":31,"score":2}]},)"
                          R"("main":[{"index":41,"step":2,"score":7,"status":0}]})"));
  const FinishReply campaign = CampaignWin();
  Open("ResultPopup_Campaign", "InitializeWin", GameModeType::CAMPAIN, &campaign);
  ASSERT_TRUE(Settle());
  tick();
  const std::string lines = Path("ResultPopup_Campaign", "WinGroup/Quests/");
  struct Line {
    int position;
    const char* desc;
    const char* amount;
  };
  // An achieved daily quest, a weekly one on its way and the main line's second step (7 of 7).
  for (const Line& l : {Line{0, "<color=#A8EA2D>C12_1</color>", "<color=#A8EA2D>3/3</color>"},
                        Line{1, "<color=#909090>C31_1</color>", "<color=#909090>2/10</color>"},
                        Line{2, "<color=#A8EA2D>C41_2</color>", "<color=#A8EA2D>7/7</color>"}}) {
    SCOPED_TRACE(l.position);
    const std::string line = lines + "Quest" + std::to_string(l.position);
    ASSERT_TRUE(drv::visible(line));
    // The component's raw text is read because the colour tags are what is checked. The driver's
    // text_of gives the same line as plain "C12_1".
    const auto* summary = drv::find(line)->get_component<QuestSummary>();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->m_Desc->GetText(), l.desc);
    EXPECT_EQ(summary->m_Amount->GetText(), l.amount);
  }
}

TEST_F(ResultPopupTest, IdleRatesAreGroupedByThousandsAndZeroPrintsNothing) {
  struct Case {
    int32_t rate;
    const char* text;
  };
  // 999 and 1000 sit on either side of the first separator, and 1234567 needs two. Zero leaves out
  // the digits but keeps the sign, both spaces and the unit.
  for (const Case& c : {Case{12345, "+ 12,345 /m"},
                        {0, "+  /m"},
                        {999, "+ 999 /m"},
                        {1000, "+ 1,000 /m"},
                        {1234567, "+ 1,234,567 /m"}}) {
    EXPECT_EQ(ResultPopupBase::IdleRateText(c.rate), c.text) << c.rate;
  }
  const FinishReply campaign = CampaignWin();
  Open("ResultPopup_Campaign", "InitializeWin", GameModeType::CAMPAIN, &campaign);
  // These three come from the idle values of SetUp: 12345 gold, 0 hero experience and 7 user
  // experience. They show that the popup feeds the same formatter.
  EXPECT_EQ(drv::text_of(Path("ResultPopup_Campaign", "WinGroup/AutoReward/Gold")), "+ 12,345 /m");
  EXPECT_EQ(drv::text_of(Path("ResultPopup_Campaign", "WinGroup/AutoReward/HeroExp")), "+  /m");
  EXPECT_EQ(drv::text_of(Path("ResultPopup_Campaign", "WinGroup/AutoReward/UserExp")), "+ 7 /m");
}

TEST_F(ResultPopupTest, RankedPveShowsItsClockScoresNewRecordsAndStars) {
  struct Clock {
    int32_t seconds;
    const char* text;
  };
  // Minutes wrap at the hour and no hour is shown: 3605 s is 60 min 5 s and prints "00:05". 75 s
  // is 1 min 15 s.
  for (const Clock& c :
       {Clock{75, "01:15"}, {0, "00:00"}, {59, "00:59"}, {3605, "00:05"}, {600, "10:00"}}) {
    EXPECT_EQ(ResultPopup_PveRanking::ClockText(c.seconds), c.text) << c.seconds;
  }
  struct Case {
    const char* operation;
    int32_t best, score, grade;
    bool newRecord;
    int stars;
  };
  // A record needs a score above the old best: 150 against 100 is new, 150 against 150 is not. It
  // also counts on a loss. Stars follow the grade on a win, while a loss with grade 1 shows none.
  const Case cases[] = {
      {"InitializeWin", 100, 150, 2, true, 2},
      {"InitializeWin", 150, 150, 3, false, 3},
      {"InitializeWin", 200, 150, 0, false, 0},
      {"InitializeLose", 100, 150, 1, true, 0},
  };
  const char* popup = "ResultPopup_PveRanking";
  // The fraction is cut off, not rounded: 75.6 s is expected as "01:15", where rounding would give
  // "01:16".
  InGameController::Instance()->m_fCurLimitTime = 75.6f;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.operation) + " " + std::to_string(c.best) + "/" +
                 std::to_string(c.score));
    // The best score and the grade are set before Open, because the popup works out the record
    // mark and the stars while opening.
    PveRankingManager::Instance()->m_nBestScore = c.best;
    ResultPopup_PveRanking::ClearGrade = c.grade;
    auto res = std::make_shared<SP::ResPveRankingFinish>();
    res->getscore = c.score;
    res->gain = Bag(10);
    res->gain->userexp = 33;
    const FinishReply reply = ReplyOf(res);
    Open(popup, c.operation, GameModeType::PVE_RANKING, &reply);
    const bool win = std::string(c.operation) == "InitializeWin";
    if (win) {
      EXPECT_EQ(drv::text_of(Path(popup, "WinGroup/ClearTime")), "01:15");
      EXPECT_EQ(drv::text_of(Path(popup, "WinGroup/ClearScore")), std::to_string(c.score));
      EXPECT_EQ(drv::text_of(Path(popup, "WinGroup/ClearUserExp")), "33");
      EXPECT_EQ(drv::visible(Path(popup, "WinGroup/NewRecord")), c.newRecord);
    } else {
      EXPECT_EQ(drv::text_of(Path(popup, "LoseGroup/LoseTime")), "01:15");
      EXPECT_EQ(drv::text_of(Path(popup, "LoseGroup/LoseScore")), std::to_string(c.score));
      EXPECT_EQ(drv::visible(Path(popup, "LoseGroup/NewRecord")), c.newRecord);
    }
    // Star0 to Star2 belong to the win group, so on a loss they are hidden with it and the count
    // is 0 whatever the grade.
    int stars = 0;
    for (int i = 0; i < 3; ++i)
      stars += drv::visible(Path(popup, "WinGroup/Star" + std::to_string(i)));
    EXPECT_EQ(stars, c.stars);
    ASSERT_TRUE(Settle());
    Close();
  }
}

TEST_F(ResultPopupTest, TheDungeonNoticeAndKeyBoxFollowTheTileTheKeyAndTheCoins) {
  struct Case {
    const char* name;
    int32_t dungeon;
    bool bossTile;
    Shared<ZKShare::Define::SProperty> bag;
    bool validRecord, notice, keyBox;
  };
  auto noCurrency = std::make_shared<ZKShare::Define::SProperty>();
  // The notice appears when the win brought neither dungeon coins nor a wall key. Ten gold with
  // zero coins still shows it, and a boss tile helps only in dungeon 4, where wall keys are in
  // use. A record of the wrong type is treated as no gain.
  const Case cases[] = {
      {"boss tile with wall keys", 4, true, noCurrency, true, false, true},
      {"boss tile without wall keys", 5, true, noCurrency, true, true, false},
      {"dungeon coins gained", 5, false, Bag(0, 5), true, false, false},
      {"zero dungeon coins", 4, false, Bag(10, 0), true, true, false},
      {"no currency part", 4, false, noCurrency, true, true, false},
      {"a record of another kind", 4, false, nullptr, false, true, false},
  };
  const char* popup = "ResultPopup_Dungeon";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DungeonManager* dungeon = DungeonManager::Instance();
    dungeon->m_dungeonID = c.dungeon;
    // Point (1, 1) is the boss tile that SetUp lays in both dungeons.
    dungeon->m_playerPoint =
        c.bossTile ? DefineDungeon::GridPoint{1, 1} : DefineDungeon::GridPoint{};
    FinishReply reply;
    if (c.validRecord) {
      auto res = std::make_shared<SP::ResDungeonFinish_Victory>();
      res->battlereward = c.bag;
      reply = ReplyOf<SP::ResDungeonFinish>(res);
    } else {
      // A property bag is not a dungeon record. The popup is expected to open all the same, log
      // the mismatch and show the notice.
      reply = CampaignWin();
    }
    // Otherwise a message logged by an earlier case could satisfy or spoil the log check below.
    engine::log::clear_recent();
    Open(popup, "InitializeWin", GameModeType::DUNGEON, &reply);
    EXPECT_EQ(drv::visible(Path(popup, "WinGroup/NoGain")), c.notice);
    const auto& boxes = drv::find(Path(popup, "WinGroup/Rewards"))
                            ->get_component<ItemRewardGroup>()
                            ->m_liRewardBoxList;
    // The key box is expected last, after the boxes of the bag. The empty check has to come first,
    // because back() on an empty vector is undefined.
    EXPECT_EQ(!boxes.empty() && boxes.back().RewardType == ItemRewardBoxType::DungeonKey, c.keyBox);
    EXPECT_EQ(engine::log::recent_contains("holds no record of its kind"), !c.validRecord);
    Close();
  }
}

TEST_F(ResultPopupTest, AnAutoLabyrinthWinContinuesAfterATenthOfASecondUnlessClosedByHand) {
  const char* popup = "ResultPopup_Maze";
  // Set once for the first two openings, as a win leaves it on. The loss at the end is what
  // switches it off.
  MazeManager::Instance()->m_auto = true;
  Open(popup, "InitializeWin", GameModeType::MAZE);
  tick(4);  // 5 frames of 1/60 s: not yet
  EXPECT_TRUE(drv::visible("Front/ResultPopup_Maze"));
  EXPECT_TRUE(asked.empty());
  // This makes 8 frames since the opening, about 0.13 s and past the tenth of a second, so the
  // popup has closed itself and asked for the labyrinth scene.
  tick(3);
  EXPECT_FALSE(drv::visible("Front/ResultPopup_Maze"));
  EXPECT_EQ(asked, Strings{"maze"});

  asked.clear();
  Close();
  Open(popup, "InitializeWin", GameModeType::MAZE);
  // Without this check a popup that never started its sequence would pass the rest just as well.
  ASSERT_TRUE(Window<ResultPopup_Maze>()->IsAutoContinuing());
  EXPECT_TRUE(drv::click(Path(popup, "Next")));
  // 20 frames are about 0.33 s, well past the delay. A sequence still running after the click
  // would have added a second "maze" by now.
  tick(20);
  EXPECT_EQ(asked, Strings{"maze"});  // once: the sequence stopped with the close

  asked.clear();
  Close();
  Open(popup, "InitializeLose", GameModeType::MAZE);
  EXPECT_FALSE(MazeManager::Instance()->m_auto);
  // Long enough for a continue to have fired, so the empty list shows that a loss waits for the
  // player.
  tick(20);
  EXPECT_TRUE(asked.empty());
}

TEST_F(ResultPopupTest, ACloseDuringALoadDoesNothingAndLaterLeavesWithTheTablesSound) {
  struct Case {
    const char* popup;
    GameModeType mode;
    const char* scene;
    Strings sounds;
  };
  // The dungeon popup returns to the dungeon that was being played, hence the scene "dungeon 4"
  // below.
  DungeonManager::Instance()->m_dungeonID = 4;
  const Case cases[] = {
      {"ResultPopup_Campaign", GameModeType::CAMPAIN, "main", {"Effect_Back"}},
      {"ResultPopup_Tower", GameModeType::TOWER, "main", {"Effect_Back"}},
      {"ResultPopup_FriendBattle", GameModeType::FRIEND_BATTLE, "main", {"Effect_Back"}},
      {"ResultPopup_PveRanking", GameModeType::PVE_RANKING, "main", {"Effect_Back"}},
      {"ResultPopup_Dungeon", GameModeType::DUNGEON, "dungeon 4", {"Btn_Normal"}},
      {"ResultPopup_Maze", GameModeType::MAZE, "maze", {"Btn_Normal"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.popup);
    asked.clear();
    bool loading = true;
    // The hook captures the flag by reference, so clearing the flag later changes the answer
    // without installing a new hook.
    ResultPopupBase::IsLoading = [&loading] { return loading; };
    Open(c.popup, "InitializeLose", c.mode);
    engine::AudioLog::clear();
    // The button still takes the click while a scene loads; it is the popup that ignores it,
    // staying open and asking for no scene.
    EXPECT_TRUE(drv::click(Path(c.popup, "Next")));
    EXPECT_TRUE(drv::visible("Front/" + std::string(c.popup)));
    EXPECT_TRUE(asked.empty());
    loading = false;
    // Emptied again after the ignored click, so that the sounds compared below belong to the click
    // that closes the popup.
    engine::AudioLog::clear();
    EXPECT_TRUE(drv::click(Path(c.popup, "Next")));
    EXPECT_FALSE(drv::visible("Front/" + std::string(c.popup)));
    EXPECT_EQ(asked, Strings{c.scene});
    EXPECT_EQ(testsupport::HeardClips(), c.sounds);
    Close();
  }
}

TEST_F(ResultPopupTest,
       RetryRestartsTheBattleStatisticsOpenTheGraphAndRankedPveWithoutTriesCloses) {
  Open("ResultPopup_Campaign", "InitializeLose", GameModeType::CAMPAIN);
  engine::AudioLog::clear();
  EXPECT_TRUE(drv::click(Path("ResultPopup_Campaign", "Retry")));
  EXPECT_EQ(asked, Strings{"battle"});
  EXPECT_EQ(testsupport::HeardClips(), Strings{"Btn_Normal"});
  // The retry asked for the battle but left the window up, so its other buttons can still be
  // clicked.
  EXPECT_TRUE(drv::click(Path("ResultPopup_Campaign", "Statistics")));
  ASSERT_FALSE(results_.graphs.empty());
  // The popup was opened by a loss, and the graph request must carry that outcome.
  EXPECT_FALSE(results_.graphs.back().win);
  Close();

  asked.clear();
  // With no try left the ranked retry acts like leaving and asks for the main scene. With one try,
  // further down, the same click asks for the battle.
  RankedFreeTries(0);
  Open("ResultPopup_PveRanking", "InitializeLose", GameModeType::PVE_RANKING);
  EXPECT_TRUE(drv::click(Path("ResultPopup_PveRanking", "Retry")));
  EXPECT_EQ(asked, Strings{"main"});
  Close();
  asked.clear();
  RankedFreeTries(1);
  Open("ResultPopup_PveRanking", "InitializeLose", GameModeType::PVE_RANKING);
  EXPECT_TRUE(drv::click(Path("ResultPopup_PveRanking", "Retry")));
  EXPECT_EQ(asked, Strings{"battle"});
}

// The campaign's and the towers' begin requests name no stage: the server begins the progress's
// stage or floor. After a win that moved the progress on, the retry sets that one up, with its
// row; with none to enter it starts nothing; after a loss it fights the same stage again.
TEST_F(ResultPopupTest, ARetrySetsUpTheStageOrFloorTheServerBeginsNext) {
  // The retry needs its own stages, floors and battles, so a second Init puts this group in place
  // of the one from SetUp.
  auto group = registrytest::MakeMinimalGroup();
  for (int32_t stage = 1; stage <= 2; ++stage) {
    auto row = registrytest::AddRow(group->StageTable);
    // Battle numbers tell where they came from: stage 2 is 902, general floor 2 is 1002 and fire
    // floor 2 is 2002. The expected values in the cases can be read that way.
    row->ChapterID = 1, row->StageID = stage, row->Index = 900 + stage, row->Type = "NORMAL";
    row->MappiontName = "1-" + std::to_string(stage);
  }
  // The general tower and the fire tower (three floors a day), floors 1 and 2 open.
  group->TowerTable = std::make_shared<TableData::TowerTable>();
  auto general = registrytest::AddRow(group->TowerTable);
  general->TowerId = "NORMALTOWER", general->EnterDay = "ALL";
  auto fire = registrytest::AddRow(group->TowerTable);
  fire->TowerId = "FIRETOWER", fire->EnterDay = "ALL", fire->UseFaction = 1;
  fire->DailyChallengeFloor = 3;
  group->TowerNormalTable = std::make_shared<TableData::TowerNormalTable>();
  group->TowerFireTable = std::make_shared<TableData::TowerFireTable>();
  for (int32_t floor = 1; floor <= 3; ++floor) {
    auto row = registrytest::AddRow(group->TowerNormalTable);
    // Floor 3 has a row but is closed. Battle 1003 exists as well, so it is the Enable flag, not a
    // missing battle, that stops the retry after floor 2.
    row->FloorID = floor, row->BattleID = 1000 + floor, row->Enable = floor <= 2;
    auto fireRow = registrytest::AddRow(group->TowerFireTable);
    fireRow->FloorID = floor, fireRow->BattleID = 2000 + floor, fireRow->Enable = floor <= 2;
  }
  for (int32_t battle : {901, 902, 1001, 1002, 1003, 2001, 2002}) {
    auto row = registrytest::AddRow(group->BattleCampaignTable);
    row->Index = battle, row->BattleType = "NORMAL";
  }
  ASSERT_TRUE(TableManager::Init(group).ok());
  StageManager::Instance()->m_eCurrentDifficult = StageDifficult::Normal;

  struct Case {
    const char* name;
    const char* popup;
    GameModeType mode;
    bool win;
    int32_t fought;        // the battle just fought
    const char* campaign;  // the progress after it (campaign)
    int32_t faction;       // the tower (tower)
    int32_t floor, tries;  // its floor after the fight and the day's challenges
    int32_t retried;       // the battle set up by the retry; 0: none starts
  };
  // Progress "2-1" has no row in StageTable, so a win on the chapter's last stage leaves nothing
  // to enter. The last two rows differ in the tries alone: 1 of 3 goes on to battle 2002, 3 of 3
  // starts nothing.
  const Case cases[] = {
      {"a won stage: the next", "ResultPopup_Campaign", GameModeType::CAMPAIN, true, 901, "1-2", 0,
       1, 0, 902},
      {"a lost stage: the same", "ResultPopup_Campaign", GameModeType::CAMPAIN, false, 901, "1-1",
       0, 1, 0, 901},
      {"the chapter's last stage won: none", "ResultPopup_Campaign", GameModeType::CAMPAIN, true,
       902, "2-1", 0, 1, 0, 0},
      {"a won floor: the next", "ResultPopup_Tower", GameModeType::TOWER, true, 1001, "1-1", 0, 2,
       0, 1002},
      {"a lost floor: the same", "ResultPopup_Tower", GameModeType::TOWER, false, 1001, "1-1", 0, 1,
       0, 1001},
      {"the last open floor won: none", "ResultPopup_Tower", GameModeType::TOWER, true, 1002, "1-1",
       0, 3, 0, 0},
      {"a won faction floor: the next", "ResultPopup_Tower", GameModeType::TOWER_FACTION, true,
       2001, "1-1", 1, 2, 1, 2002},
      {"a won faction floor at the daily limit: none", "ResultPopup_Tower",
       GameModeType::TOWER_FACTION, true, 2001, "1-1", 1, 2, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AccountManager* account = AccountManager::Instance();
    // The managers are put into the state they have once the finish reply is applied. The retry
    // reads the progress from here, not from the battle that was fought.
    account->UpdateCampaign(0, c.campaign);
    account->UpdateChapter(0, 1);
    account->UpdateTowerFloor(c.faction, c.floor);
    StagetowerManager::Instance()->SetFactionType(c.faction);
    StagetowerManager::Instance()->m_challengeCountDic[c.faction] = c.tries;
    BattleStageManager& battles = *BattleStageManager::Instance();
    // The battle just fought is current before the popup opens. The retry either replaces this row
    // or leaves it alone, and that is what is compared afterwards.
    battles.CurrentStageData = TableManager::GetStageBattle(c.fought);
    battles.CurrentBattleState = Battle::BattleStateType::NORMAL;
    const FinishReply reply = CampaignWin();
    Open(c.popup, c.win ? "InitializeWin" : "InitializeLose", c.mode, c.win ? &reply : nullptr);
    asked.clear();
    EXPECT_TRUE(drv::click(Path(c.popup, "Retry")));
    EXPECT_EQ(asked, c.retried ? Strings{"battle"} : Strings{});
    ASSERT_NE(battles.CurrentStageData, nullptr);
    // A refused retry must leave the fought battle in place, not clear it or set up half of a new
    // one.
    EXPECT_EQ(battles.CurrentStageData->Index, c.retried ? c.retried : c.fought);
    EXPECT_EQ(battles.CurrentGameMode, c.mode);
    Close();
  }
  // The tower manager outlives the test, so its tries and chosen faction are put back for the
  // tests that follow.
  StagetowerManager::Instance()->m_challengeCountDic.clear();
  StagetowerManager::Instance()->SetFactionType(0);
}

// ---- The win celebration ------------------------------------------------------------------------

TEST_F(ResultPopupTest, TheBannerShowsAfterTheDelayOnceAndAgainFromTheLastCall) {
  // The component is first tried on a bare object under the front canvas, without a popup, so that
  // ShowAnimation can be called at chosen frames.
  engine::SceneObject* o =
      engine::create_object("Celebration", &GuiManager::Instance()->FrontCanvas()->object());
  auto* animation = o->add_component<WinAnimation>();
  engine::SceneObject* banner = engine::create_object("Banner", o);
  animation->m_WinAnimation = banner->add_component<engine::anim::UiSkeleton>();
  tick();
  // The call hides the banner at once and shows it when the delay has passed.
  animation->ShowAnimation();
  EXPECT_FALSE(banner->active_self());
  tick(12);  // 0.2 s
  animation->ShowAnimation();
  // Now 24 frames after the first call but 12 after the second. The banner is expected by 20
  // frames after a call, so a first delay that had not been restarted would already have shown it.
  tick(12);  // 0.2 s after the second call
  EXPECT_FALSE(banner->active_self());
  // 20 frames after the second call, about a third of a second, the banner is up.
  tick(8);
  EXPECT_TRUE(banner->active_self());

  // The popup starts it only while the component is active and enabled.
  banner->set_active(false);
  Open("ResultPopup_Campaign", "InitializeWinReplay", GameModeType::CAMPAIN);
  tick(30);
  EXPECT_TRUE(drv::visible(Path("ResultPopup_Campaign", "WinGroup/WinAnimation/Banner")));
  Close();
  Open("ResultPopup_Campaign", "InitializeLose", GameModeType::CAMPAIN);
  // The same half second that brought up the banner on a win; on a loss the win group stays hidden
  // with everything in it.
  tick(30);
  EXPECT_FALSE(drv::visible(Path("ResultPopup_Campaign", "WinGroup/WinAnimation/Banner")));
}

}  // namespace

namespace {

// Step 3 of the world boss: full HP 1,234,567; its clear reward 1,000 gold, its basic reward 10
// gold a try.
class WorldBossResultTest : public ResultPopupTest {
 protected:
  void SetUp() override {
    ResultPopupTest::SetUp();
    // The base SetUp runs first for the stage and the services, then this group replaces its
    // tables with one that holds the boss step.
    auto group = registrytest::MakeMinimalGroup();
    auto step = registrytest::AddRow(group->WorldBossStepTable);
    step->StepID = 3, step->WorldBossID = 500, step->WorldBossLevel = 1;
    step->StepReward = "CURRENCY,GOLD,1000", step->BasicReward = "CURRENCY,GOLD,10";
    ASSERT_TRUE(TableManager::Init(group).ok());
    // The fraction shows that full HP is cut, not rounded: the popup is expected to print
    // 1,234,567 and not 1,234,568.
    WorldBossHooks::DefaultStatHp = [](int32_t, int32_t, int32_t, int32_t) { return 1234567.8; };
    // Must match the StepID above, as the rewards are looked up through it.
    WorldBossManager::Instance()->m_bossData.stepId = 3;
  }
  void TearDown() override {
    // The hook is global, so it is removed before the shared teardown and does not reach other
    // tests.
    WorldBossHooks::DefaultStatHp = nullptr;
    ResultPopupTest::TearDown();
  }
  // Sets the boss record as the finish reply leaves it: whether the boss is cleared, the total
  // damage dealt and the tries left. Call it before Open, as the popup reads the record while
  // opening.
  static void Record(bool clear, int64_t damage, int32_t count) {
    auto record = std::make_shared<ZKShare::Define::SWorldBoss>();
    record->clear = clear, record->damage = damage, record->count = count;
    WorldBossManager::Instance()->m_currBossData = record;
  }
  static const ItemRewardGroup* Group(const char* name) {
    return drv::find(Path("ResultPopup_WorldBoss", std::string("WinGroup/") + name))
        ->get_component<ItemRewardGroup>();
  }
  // Returns -1 when there is no bag or no currency part, which keeps "nothing there" apart from a
  // real amount of 0 gold.
  static int64_t Gold(const ItemRewardGroup* g) {
    const auto& bag = g->m_PropertyInfo;
    return bag && bag->currency ? bag->currency->gold : -1;
  }
};

TEST_F(WorldBossResultTest, ClearedOrNotTheHpLeftAndTheRewardsFollowTheRecord) {
  struct Case {
    const char* name;
    bool clear;
    int64_t damage;
    int32_t count;
    const char* operation;
    std::string text;
    float bar;
    bool victory, rewards, second;
    int64_t firstGold, secondGold;
  };
  // Uncleared HP is 1,234,567 - 234,567 = 1,000,000. A cleared boss shows 0 although the record
  // says 5 damage. Clearing pays the step's 1,000 gold plus 10 for each try left, so 2 tries give
  // 20 and none hides the second group.
  const Case cases[] = {
      {"cleared with two tries left", true, 5, 2, "InitializeWin",
       "<color=#d2b54f>0</color>/1,234,567", 0.0f, true, true, true, 1000, 20},
      {"cleared without tries", true, 5, 0, "InitializeWin", "<color=#d2b54f>0</color>/1,234,567",
       0.0f, true, true, false, 1000, -1},
      {"not cleared", false, 234567, 3, "InitializeWin",
       "<color=#d2b54f>1,000,000</color>/1,234,567", 1000000.0f / 1234567.0f, false, true, false,
       77, -1},
      {"a replay", false, 234567, 3, "InitializeWinReplay",
       "<color=#d2b54f>1,000,000</color>/1,234,567", 1000000.0f / 1234567.0f, false, false, false,
       -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record(c.clear, c.damage, c.count);
    // The 77 gold is passed in every case but should appear only for the uncleared live win. A
    // cleared boss shows the step's reward instead, and a replay shows none.
    const FinishReply reply = ReplyOf<ZKShare::Define::SProperty>(Bag(77));
    Open("ResultPopup_WorldBoss", c.operation, GameModeType::WORLDBOSS, &reply);
    const auto* popup = Window<ResultPopup_WorldBoss>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_totalDamageText->text(), c.text);
    EXPECT_FLOAT_EQ(popup->m_slider->value(), c.bar);
    EXPECT_EQ(drv::visible(Path("ResultPopup_WorldBoss", "WinGroup/Victory")), c.victory);
    EXPECT_EQ(drv::visible(Path("ResultPopup_WorldBoss", "WinGroup/ClearMenu")), c.clear);
    EXPECT_EQ(drv::visible(Path("ResultPopup_WorldBoss", "WinGroup/TryMenu")), !c.clear);
    EXPECT_EQ(drv::visible(Path("ResultPopup_WorldBoss", "WinGroup/Rewards")), c.rewards);
    EXPECT_EQ(drv::visible(Path("ResultPopup_WorldBoss", "WinGroup/ExchangeRewards")), c.second);
    // The gold is compared only where the group is shown; the -1 entries in the cases mark groups
    // that are hidden.
    if (c.rewards) {
      EXPECT_EQ(Gold(Group("Rewards")), c.firstGold);
    }
    if (c.second) {
      EXPECT_EQ(Gold(Group("ExchangeRewards")), c.secondGold);
    }
    Close();
  }
}

// The retry fights on from the damage the finish reply left, as the boss screen's button does,
// and is refused as that button is: without a try left or with the boss cleared.
TEST_F(WorldBossResultTest, ARetryStartsFromTheRecordsDamageAndNeedsATryAndAnUnclearedBoss) {
  struct Case {
    const char* name;
    bool clear;
    int32_t count;
    bool starts;
  };
  const Case cases[] = {
      {"a try left", false, 1, true},
      {"no try left", false, 0, false},
      {"cleared", true, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record(c.clear, 5100, c.count);
    // Differs from the record's 5100, so the value afterwards tells whether the retry took over
    // the new damage or was refused without touching it.
    BattleStageManager::Instance()->WorldBoss_PrevRecieveDamage = 100;  // before this fight
    const FinishReply reply = ReplyOf<ZKShare::Define::SProperty>(Bag(5));
    Open("ResultPopup_WorldBoss", "InitializeWin", GameModeType::WORLDBOSS, &reply);
    // Cleared after Open, so the list holds what the click alone asked for.
    asked.clear();
    EXPECT_TRUE(drv::click(Path("ResultPopup_WorldBoss", "Retry")));
    EXPECT_EQ(asked, c.starts ? Strings{"battle"} : Strings{});
    EXPECT_EQ(BattleStageManager::Instance()->WorldBoss_PrevRecieveDamage, c.starts ? 5100 : 100);
    Close();
  }
}

TEST_F(WorldBossResultTest, ACloseDuringALoadDoesNothingAndLaterGoesToTheMainScene) {
  Record(false, 0, 1);
  const FinishReply reply = ReplyOf<ZKShare::Define::SProperty>(Bag(5));
  Open("ResultPopup_WorldBoss", "InitializeWin", GameModeType::WORLDBOSS, &reply);
  bool loading = true;
  ResultPopupBase::IsLoading = [&] { return loading; };
  // The window's handlers are called directly here. OnExit is ignored during the load, and OnNext
  // later leaves for the main scene, so both ways out are exercised.
  Window<ResultPopup_WorldBoss>()->OnExit();
  tick();
  EXPECT_TRUE(asked.empty());
  loading = false;
  Window<ResultPopup_WorldBoss>()->OnNext();
  tick();
  // A single entry shows that the ignored exit was dropped and not queued until the load ended.
  EXPECT_EQ(asked, (Strings{"main"}));
}

}  // namespace
