// The labyrinth manager against the loopback game server: what each Maze request sends, the entry
// applied in its order, each move variant, the bought die's price, the landing on each square, the
// finish on the carried HP and MP after a win and a defeat, the floor change after a won floor
// boss, a failed roll, the reset times and that each subscription is held once.

#include "content/dungeon/labyrinth/MazeManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../RequestFixture.h"
#include "MazeHeroes.h"
#include "account/AccountEnvironment.h"
#include "account/AccountRequestHooks.h"
#include "content/dungeon/labyrinth/RecordingMazeUi.h"
#include "content/events/EventManager.h"
#include "content/heroes/HeroHooks.h"
#include "content/heroes/HeroManager.h"
#include "core/TimeManager.h"
#include "engine/base/log.h"
#include "model/DataStorage/DataAreas.h"
#include "net/NetTestSupport.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/DungeonTables.h"
#include "tables/rows/SystemTables.h"

namespace {

using mazetest::Hero;

using gametest::Action;
using gametest::Area;
using Trace = std::vector<std::string>;
using T = TILE_TYPE;
namespace D = ZKShare::Define;
namespace DB = DataStorage::DATA_BATTLE;

// Course 1: "UP" 12 (twelve squares); course 2: "RIGHT" 3. The labyrinth resets every
// `resetHours`.
void Tables(int32_t resetHours = 72) {
  auto group = registrytest::MakeMinimalGroup();
  int32_t index = 0;
  for (auto [id, type, count] : {std::tuple{1, "UP", 12}, std::tuple{2, "RIGHT", 3}}) {
    auto row = registrytest::AddRow(group->MazeCourseTable);
    row->index = ++index;
    row->MazeID = id;
    row->CourseType = type;
    row->CourseCount = count;
  }
  auto basic = group->SystemBasicTable->List.front();
  // This and the next value drive the price of a bought die: 50 more after each purchase, but not
  // above 180.
  const_cast<TableData::TableData_Systembasic&>(*basic).MazeDecideMoveIncrease = 50;
  const_cast<TableData::TableData_Systembasic&>(*basic).MazeDecideMoveLimit = 180;
  const_cast<TableData::TableData_Systembasic&>(*basic).MazeResetTime = resetHours;
  // These come back as the numbers in the popups and toasts of the heal and revival squares.
  for (auto [name, value] :
       {std::pair{"MazeTile.HealHP", "30"}, std::pair{"MazeTile.RevivalHP", "50"}}) {
    auto row = registrytest::AddRow(group->ConfigTable);
    row->Name = name;
    row->Value = value;
  }
  // Pass 9 counts battle experience; clearing floor 3 grants 40 of it while the pass runs.
  auto pass = registrytest::AddRow(group->EventPassTable);
  pass->EventID = 9;
  pass->ResetPointType = "BATTLEEXP";
  auto extra = registrytest::AddRow(group->EventCurrencyLocalTable);
  extra->index = 1;
  extra->Type = "EventPass";
  extra->EventID = 9;
  extra->Trigger = "MAZE_CLEAR;3F";
  extra->Reward = "RESETPOINT,BATTLEEXP,40";
  auto equip = registrytest::AddRow(group->MazeMateEquipTable);
  // The grade is that of the mate in the entry test, who joins the party there.
  equip->Index = 1;
  equip->MazeMateGrade = 5;
  equip->EquipSlotN = {1, 2};
  ASSERT_TRUE(TableManager::Init(group).ok());
}

// Square ids of course 1: 2 BATTLE, 3 REVIVAL, 4 HEAL, 5 MATE, 6 GOLDREWARD, 1 NORMAL.
const char* kBoard =
    R"("maze":{"step":3,"courseid":1,"tileids":[0,2,3,4,5,6,1,1,1,2,1,0],"pos":0,"tiledone":true})";

// Effects are watched through two lists: trace takes the labyrinth's events, the floor log and the
// item import in the order they occur, ui->lines what was shown on screen. Tests compare them
// whole, so an extra or misplaced step fails as well as a missing one.
class MazeRequests : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
    Tables();
    MazeManager::SetUi(ui);
    RewardEnvironment::SetUi(std::make_shared<contenttest::QuietRewardUi>());
    AccountEnvironment::LogLabyrinth = [this](int32_t floor, bool start) {
      trace.push_back("log " + std::to_string(floor) + (start ? " start" : " end"));
    };
    AccountRequestHooks::ImportItems = [this](const SharedList<Shared<D::SItem>>& items) {
      trace.push_back("items " + std::to_string(items ? items->size() : 0));
    };
    created = MazeManager::OnNewMazeCreate.add([this] { trace.push_back("created"); });
    moved = MazeManager::OnDiceResponse.add(
        [this](int32_t n) { trace.push_back("dice " + std::to_string(n)); });
    movedCash = MazeManager::OnDiceResponseCash.add(
        [this](int32_t n) { trace.push_back("cash " + std::to_string(n)); });
    effect = MazeManager::OnShowEffect.add(
        [this](T t) { trace.push_back("effect " + std::string(engine::enum_name(t))); });
    reward = MazeManager::OnRandomTileReward.add([this] { trace.push_back("reward tile"); });
    // The heal and revival popups open once, and that memory lives in static data that could carry
    // over from another test.
    DataStorage::DATA_MAZE::Reset();
  }
  void TearDown() override {
    MazeManager::SetUi(nullptr);
    RewardEnvironment::SetUi(nullptr);
    RewardEnvironment::UpdateSAsset = nullptr;
    AccountEnvironment::LogLabyrinth = nullptr;
    AccountRequestHooks::ImportItems = nullptr;
    // The handlers capture this fixture and the events are static; left in place, they would write
    // to a trace that no longer exists.
    MazeManager::OnNewMazeCreate.clear();
    MazeManager::OnDiceResponse.clear();
    MazeManager::OnDiceResponseCash.clear();
    MazeManager::OnShowEffect.clear();
    MazeManager::OnRandomTileReward.clear();
    EventManager::Instance()->m_eventDataList.clear();
    EventManager::Instance()->m_passPacketList->clear();
    RequestTestOn::TearDown();
  }
  MazeManager& maze() { return *MazeManager::Instance(); }
  // Enters with the board above and these further members; forgets the trace.
  void Enter(const std::string& members = "") {
    Answer(Area::Maze, Action::Enter, std::string(kBoard) + (members.empty() ? "" : ",") + members);
    maze().Send_RequestMazeEnter(nullptr);
    Done();
    // Drops what the entry itself recorded, such as created, so a test sees only its own steps.
    trace.clear();
  }
  // Answers Maze/Dice (or Finish) with the variant named by its header ("" for none).
  void AnswerVariant(Action action, const char* kind, const std::string& members) {
    gametest::Reply reply(200, "{\"result\":0,\"table\":\"" + std::string(contenttest::kDigest) +
                                   "\"" + (members.empty() ? "" : ",") + members + "}");
    // The variant of a move or finish is told by the header's name, not by a field of the body.
    if (*kind) reply.headers.emplace_back(kind, "1");
    game_.answer(Area::Maze, action, reply);
  }
  std::vector<int32_t> Dice() { return *maze().GetDiceList(); }
  // "id:hp/mp" of each party entry in order.
  std::vector<std::string> Party() {
    std::vector<std::string> out;
    for (const auto& e : maze().GetMazeHeroDataList())
      out.push_back(std::to_string(e.hero->heroid) + ":" + std::to_string(e.hpPercent) + "/" +
                    std::to_string(e.mpPercent));
    return out;
  }

  std::shared_ptr<RecordingMazeUi> ui = std::make_shared<RecordingMazeUi>();
  Trace trace;
  engine::Connection created, moved, movedCash, effect, reward;
};

TEST_F(MazeRequests, EachCallSendsItsAddressAndFields) {
  const std::string token(nettest::kToken);
  MazeManager& m = maze();
  // Booleans go out as True with a capital letter, and the lists joined by semicolons pass
  // unchanged, empty slots included.
  const contenttest::SentCall calls[] = {
      {"/Maze/Enter", "GET", [&] { m.Send_RequestMazeEnter(nullptr); }, {{"token", token}}},
      {"/Maze/Roll", "GET", [&] { m.Send_DiceRoll(nullptr); }, {{"token", token}}},
      {"/Maze/Dice",
       "GET",
       [&] { m.Send_DiceRequest(4, true); },
       {{"decide", "4"}, {"iscash", "True"}, {"token", token}}},
      {"/Maze/Info", "GET", [&] { m.Send_MazeInfo(nullptr); }, {{"token", token}}},
      {"/Maze/Mate",
       "GET",
       [&] { m.Send_MazeMateRequest(1201); },
       {{"tableid", "1201"}, {"token", token}}},
      {"/Maze/MateReset", "GET", [&] { m.Send_MateReset(nullptr); }, {{"token", token}}},
      {"/Maze/Item", "GET", [&] { m.Send_UsePerfume(); }, {{"token", token}}},
      {"/Maze/Begin",
       "GET",
       [&] { m.Send_BeginBattle("11;12;;;", nullptr); },
       {{"heroids", "11;12;;;"}, {"token", token}}},
      {"/Maze/Finish",
       "GET",
       [&] { m.Send_FinishBattle(true, "replay", 4200, "1;2", nullptr); },
       {{"lcp", "4200"},
        {"win", "True"},
        {"playdata", "replay"},
        {"hpmps", "1;2"},
        {"token", token}}},
  };
  contenttest::ExpectEachSent(game_, calls, [this] { Done(); });
}

TEST_F(MazeRequests, EntryAppliesTheReplyInOrderWithTheCallbackBeforeThePassPointsAndTheLog) {
  auto pass = std::make_shared<D::SPass>();
  pass->eventid = 9;
  // Pass 9 must be known before the entry; the 40 points that clearing floor 3 grants are added to
  // the battle reward the server sent.
  EventManager::Instance()->InitTrigger();
  EventManager::Instance()->AddPass(pass);
  HeroManager::Instance()->SetHeroList(MakeSharedList<Shared<D::SHero>>({Hero(11), Hero(12, 60)}));
  maze().m_isExpireMaze = true;
  Answer(
      Area::Maze, Action::Enter,
      R"("firstenter":true,"maze":{"step":3,"courseid":2,"tileids":[0,2,0],"pos":2,"tiledone":false,"history":[1,2]},)"
      R"("decidecost":{"currency":{"star":100}},"mates":[{"tableid":300,"level":40,"grade":5,"heroid":91}],)"
      R"("conditions":[{"heroid":11,"hp":500,"mp":30}],"candidates":[{"tableid":301}],)"
      R"("enemies":[{"tableid":500,"hp":100000}],"battlereward":{"currency":{"gold":5}},"dicevalues":[5,1,3],"battleindex":8)");
  maze().Send_RequestMazeEnter([this] {
    // Notes whether the points are already there when the callback runs. The trace expects plain
    // callback, so they are added after it.
    trace.push_back(std::string("callback") +
                    (maze().GetBattleReward()->passpoints ? " points" : ""));
  });
  Done();
  EXPECT_EQ(trace, (Trace{"created", "callback", "log 3 start"}));
  const auto points = maze().GetBattleReward()->passpoints;
  ASSERT_TRUE(points);
  ASSERT_EQ(points->size(), 1u);
  EXPECT_EQ(points->front()->name, "BATTLEEXP");
  EXPECT_EQ(points->front()->point, 40);
  EXPECT_FALSE(maze().GetIsExpireMaze());
  EXPECT_EQ(maze().GetMazeStepNumber(), 3);
  // The course was built from the reply's course 2: three squares, of which position 2 is the
  // last, hence the finish below.
  EXPECT_EQ(maze().GetMazeCourseData().count, 3);
  EXPECT_TRUE(maze().IsFinishBattle());
  EXPECT_FALSE(maze().GetIsTileDone());
  EXPECT_TRUE(maze().IsMoveHistory(1));
  EXPECT_FALSE(maze().IsMoveHistory(0));
  EXPECT_TRUE(maze().GetIsShowMazeAwakeEffect());
  EXPECT_EQ(maze().GetSelectDiceCost(), 100);
  // The server sent 5, 1, 3; the held dice are kept in ascending order.
  EXPECT_EQ(Dice(), (std::vector<int32_t>{1, 3, 5}));
  EXPECT_EQ(maze().m_enemyIndex, 8);
  EXPECT_EQ(maze().GetEnemyBattleHeroList()->size(), 1u);
  EXPECT_EQ(maze().GetMateCandidateList()->size(), 1u);
  // Hero 12 has level 60 and stands before hero 11 with level 50; the mate comes last. Only hero
  // 11 had a condition in the reply, so the other two read as 100000 HP and 0 MP.
  EXPECT_EQ(Party(), (std::vector<std::string>{"12:100000/0", "11:500/30", "91:100000/0"}));
  EXPECT_TRUE(maze().GetMazeHeroDataList().back().isMate);

  // Entering again without firstenter writes no log; a reply without history or dice lists has
  // empty ones.
  Answer(Area::Maze, Action::Enter, R"("maze":{"step":3,"courseid":2,"pos":1})");
  trace.clear();
  maze().Send_RequestMazeEnter(nullptr);
  Done();
  EXPECT_EQ(trace, Trace{"created"});
  EXPECT_EQ(maze().GetDiceCount(), 0);
  // Square 1 was in the history of the first entry; it must not survive a reply that lists none.
  EXPECT_FALSE(maze().IsMoveHistory(1));
}

TEST_F(MazeRequests, EachMoveVariantChangesItsPartThenEveryMoveSettlesMovesAndSpendsTheDie) {
  // Held dice [1, 3, 3, 6], the hero on square 8 of 12.
  struct Case {
    const char* what;
    const char* header;
    std::string members;
    int32_t die;
    bool isCash;
    // Battle, mate and finish squares wait for a further step, so the tile is not done on arrival;
    // the other variants settle it with the move.
    bool tileDone;
    Trace trace;
    std::vector<int32_t> dice;
  };
  // The hero stands on square 8 and the last is 11, so at most 3 steps remain: the announced
  // number is the reply's dicevalue cut to that, 6 or 4 becoming 3 while 1 and 2 stay. The die
  // spent is the one requested, not the one in the reply: in the battle case 4 is asked for and
  // not held, so nothing leaves the hand although dicevalue is 1, and in the mate case one of the
  // two 3s goes.
  const Case cases[] = {
      {"onto the finish",
       "ResMazeDice_Etc",
       R"("dicevalue":6,"pos":11,"currency":{"gold":9})",
       6,
       false,
       false,
       {"dice 3"},
       {1, 3, 3}},
      {"etc", "ResMazeDice_Etc", R"("dicevalue":6,"pos":6)", 6, false, true, {"dice 3"}, {1, 3, 3}},
      {"battle",
       "ResMazeDice_Battle",
       R"("dicevalue":1,"pos":9,"enemies":[{"tableid":7}],"battlereward":{"currency":{"gold":3}},"battleindex":4)",
       4,
       false,
       false,
       {"dice 1"},
       {1, 3, 3, 6}},
      {"mate",
       "ResMazeDice_Mate",
       R"("dicevalue":3,"pos":4,"candidates":[{"tableid":1},{"tableid":2}])",
       3,
       false,
       false,
       {"dice 3"},
       {1, 3, 6}},
      {"reward",
       "ResMazeDice_Reward",
       R"("dicevalue":2,"pos":5,"reward":{"currency":{"gold":7}},"items":[{"tableid":3,"count":1}])",
       4,
       false,
       true,
       {"items 1", "dice 2"},
       {1, 3, 3, 6}},
      {"heal",
       "ResMazeDice_Heal",
       R"("dicevalue":3,"pos":3,"conditions":[{"heroid":11,"hp":900,"mp":5}])",
       3,
       true,
       true,
       {"cash 3"},
       {1, 3, 6}},
      {"revival",
       "ResMazeDice_Revival",
       R"("dicevalue":4,"pos":2,"heroid":11,"conditions":[{"heroid":11,"hp":900,"mp":5}])",
       4,
       true,
       true,
       {"cash 3"},
       {1, 3, 3, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeroManager::Instance()->SetHeroList(MakeSharedList<Shared<D::SHero>>({Hero(11)}));
    // The entry brings a battle reward, candidates and enemies, and a reward tile is planted
    // below, so a part that reads null after the move was cleared by it and was not merely absent.
    Enter(
        R"("dicevalues":[6,3,1,3],"battlereward":{"currency":{"gold":1}},"candidates":[{"tableid":9}],"enemies":[{"tableid":8}])");
    maze().m_heroPositionIndex = 8;
    maze().m_rewardTileResponse = std::make_shared<D::SProperty>();
    AnswerVariant(Action::Dice, c.header, c.members);
    maze().Send_DiceRequest(c.die, c.isCash);
    Done();
    EXPECT_EQ(trace, c.trace);
    EXPECT_EQ(Dice(), c.dice);
    EXPECT_EQ(maze().GetIsTileDone(), c.tileDone);
    EXPECT_TRUE(maze().IsMoveHistory(maze().m_heroPositionIndex));
    const std::string what = c.what;
    EXPECT_EQ(maze().GetMateCandidateList() != nullptr, what == "mate");
    EXPECT_EQ(maze().GetEnemyBattleHeroList() != nullptr, what == "battle");
    EXPECT_EQ(maze().GetBattleReward() != nullptr, what == "battle");
    EXPECT_EQ(maze().GetReward() != nullptr, what == "reward");
    const bool healed = what == "heal" || what == "revival";
    EXPECT_EQ(Party(), (std::vector<std::string>{healed ? "11:900/5" : "11:100000/0"}));
  }
}

TEST_F(MazeRequests, ABoughtDieRaisesThePriceUpToTheLimitAndAHeldOneDoesNot) {
  Enter(R"("decidecost":{"currency":{"star":100}},"dicevalues":[2,2,5])");
  struct Step {
    int32_t die;
    bool isCash;
    int64_t price;
    std::vector<int32_t> dice;
  };
  // The price starts at 100. A held die does not raise it; the first purchase gives 150; the
  // second would give 200 and is cut to 180, where the third stays. Buying a 5 also takes the held
  // 5 out of the hand, while 4 and 6, which are not held, leave it as it is.
  const Step steps[] = {
      {2, false, 100, {2, 5}},
      {4, true, 150, {2, 5}},
      {5, true, 180, {2}},
      {6, true, 180, {2}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.price);
    // The reply's own price is not read.
    AnswerVariant(Action::Dice, "ResMazeDice_Etc",
                  R"("dicevalue":1,"pos":1,"decidecost":{"currency":{"star":999}})");
    maze().Send_DiceRequest(s.die, s.isCash);
    Done();
    EXPECT_EQ(maze().GetSelectDiceCost(), s.price);
    EXPECT_EQ(Dice(), s.dice);
  }
}

TEST_F(MazeRequests, LandingRunsWhatTheSquareDoesAndTheTwoPopupsOpenOnce) {
  Enter();
  // Emptied first so that Initialize leaves one handler and each raise runs the landing once.
  MazeManager::OnJoinTile.clear();
  maze().Initialize();
  struct Case {
    int32_t square;
    Trace trace;
    std::vector<std::string> ui;
  };
  // The rows share state, so their order counts: the first landing on square 2 or 3 opens the
  // popup, the second goes straight to effect, toast and sound. The revival popup is not confirmed
  // in this test, so opening it is enough to use it up. Squares 6 (NORMAL) and 0 (START) do
  // nothing.
  const Case cases[] = {
      {1, {"effect BATTLE"}, {}},
      {11, {"effect FINISH"}, {}},
      {2, {}, {"MazePopup ui_Popup_Maze_Tile_Revival_Title ui_Popup_Maze_Tile_Revival_Desc 50"}},
      {2, {"effect REVIVAL"}, {"toast Toast_Maze_Tile_Revival_Use 1 50", "sound 39_Heal"}},
      {3, {}, {"MazePopup ui_Popup_Maze_Tile_Heal_Title ui_Popup_Maze_Tile_Heal_Desc 30"}},
      {3, {"effect HEAL"}, {"toast Toast_Maze_Tile_Heal_Use 1 30", "sound Hit_Heal"}},
      {4, {}, {"MazeMatePopup"}},
      {5, {"reward tile"}, {}},
      {6, {}, {}},
      {0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.square);
    trace.clear();
    ui->lines.clear();
    MazeManager::OnJoinTile.raise(c.square);
    EXPECT_EQ(trace, c.trace);
    EXPECT_EQ(ui->lines, c.ui);
  }
  // The popup's confirm announces what the move already applied.
  trace.clear();
  ui->lines.clear();
  ASSERT_TRUE(ui->confirm);
  ui->confirm(true);
  EXPECT_EQ(trace, Trace{"effect HEAL"});
  EXPECT_FALSE(DataStorage::DATA_MAZE::IsShowHealTile());
  EXPECT_FALSE(DataStorage::DATA_MAZE::IsShowReviveTile());
}

TEST_F(MazeRequests, TheFinishSetsTheTroopsPartsAndOnDefeatTheEnemiesParts) {
  struct Case {
    const char* what;
    bool win;
    // Pairs of HP and MP, one per troop slot and then one per enemy, whose pairs count only on a
    // defeat. In the defeat case 0;0 goes to hero 11, 1;1 to the empty slot, 7;7 to hero 99, where
    // it is dropped, and 800;20 to hero 12. A fifth pair, 0;0, still stands before the enemies
    // although the troop lists four entries, so the enemies' HP, 4000 and 5000, come from the
    // sixth and seventh pairs.
    std::string hpmps;
    // A hero without HP sorts behind one who has some: after the victory hero 12 is last with 0
    // HP, after the defeat hero 11.
    std::vector<std::string> party;
    std::vector<int32_t> enemyHp;
    bool tileDone;
  };
  // Troop: hero 11, an empty slot, hero 99 (not in the party), hero 12.
  const Case cases[] = {
      {"victory",
       true,
       "500;10;1;1;7;7;0;3000",
       {"11:500/10", "12:0/3000"},
       {100000, 100000},
       true},
      {"defeat",
       false,
       "0;0;1;1;7;7;800;20;0;0;4000;40;5000;50",
       {"12:800/20", "11:0/0"},
       {4000, 5000},
       false},
      {"a short text leaves what it lacks",
       false,
       "600;60;1;1;7;7;700",
       {"11:600/60", "12:700/0"},
       {100000, 100000},
       false},
  };
  DB::SetTroop(DB::TroopModeType::MAZE,
               MakeSharedList<std::optional<Battle::HeroSelectValue>>(
                   {Battle::HeroSelectValue(11), Battle::HeroSelectValue(0),
                    Battle::HeroSelectValue(99), Battle::HeroSelectValue(12)}));
  RewardEnvironment::UpdateSAsset = [this](Shared<D::SCurrency> c) {
    trace.push_back("currency " + std::to_string(c ? c->gold : -1));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeroManager::Instance()->SetHeroList(MakeSharedList<Shared<D::SHero>>({Hero(11), Hero(12)}));
    Enter(R"("enemies":[{"tableid":7,"hp":100000},{"tableid":8,"hp":100000}])");
    maze().m_heroPositionIndex = 1;
    AnswerVariant(Action::Finish, c.win ? "ResMazeFinish_Victory" : "ResMazeFinish_Defeat",
                  R"("currency":{"gold":77},"battlereward":{"currency":{"gold":3}})");
    bool called = false;
    maze().Send_FinishBattle(
        c.win, "replay", 1, c.hpmps,
        [&](Shared<ServerProtocol::ResMazeFinish> res) { called = res != nullptr; });
    // Cleared between the send and the reply, so that what remains was caused by the answer.
    trace.clear();
    Done();
    EXPECT_TRUE(called);
    // In the short text the seventh number is hero 12's HP; his MP keeps its 0 and the enemies
    // keep 100000.
    EXPECT_EQ(Party(), c.party);
    std::vector<int32_t> hp;
    for (const auto& e : *maze().GetEnemyBattleHeroList()) hp.push_back(e->hp);
    EXPECT_EQ(hp, c.enemyHp);
    EXPECT_EQ(maze().GetIsTileDone(), c.tileDone);
    EXPECT_TRUE(maze().GetIsShowBattleEffect());
    // Both replies carry gold 77, but only the victory hands it on; on a defeat the currency is
    // not applied.
    EXPECT_EQ(trace, c.win ? Trace{"currency 77"} : Trace{});
  }
}

TEST_F(MazeRequests, AWonFloorBossChangesFloorOnceTheBoardsFinishEffectEnded) {
  struct Case {
    const char* what;
    std::string maze;
    int32_t step;
    int32_t count;
    bool clear;
    Trace trace;
  };
  // A reply with clear set ends the climb: step 3 and the twelve squares stay although it names
  // course 2, and neither created nor a new start is recorded.
  const Case cases[] = {
      {"the next floor",
       R"("maze":{"step":4,"courseid":2,"tileids":[0,3,0],"pos":0})",
       4,
       3,
       false,
       {"log 3 end", "created", "log 4 start"}},
      {"the last floor",
       R"("maze":{"step":3,"courseid":2,"clear":true})",
       3,
       12,
       true,
       {"log 3 end"}},
      {"no board", "", 3, 12, false, {}},
  };
  maze().Initialize();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Puts the board back to floor 3 on course 1; the case before may have changed the floor or
    // closed the labyrinth.
    Enter();
    maze().m_heroPositionIndex = 11;
    maze().m_isShowMazeClearEffect = false;
    AnswerVariant(Action::Finish, "ResMazeFinish_Victory", c.maze);
    maze().Send_FinishBattle(true, "", 0, "", nullptr);
    Done();
    // Frames pass and the floor must still be 3: the new board is held back, marked by
    // m_waitFinishEffect, and applied after the event below. Without a board in the reply nothing
    // waits, and the event changes nothing.
    tick(3);
    EXPECT_EQ(maze().GetMazeStepNumber(), 3);
    EXPECT_EQ(maze().m_waitFinishEffect, !c.maze.empty());
    MazeHooks::OnEndFinishEffect.raise();
    tick(2);
    EXPECT_EQ(maze().GetMazeStepNumber(), c.step);
    EXPECT_EQ(maze().GetMazeCourseData().count, c.count);
    EXPECT_EQ(maze().MazeIsClose(), c.clear);
    EXPECT_EQ(maze().GetIsShowMazeClearEffect(), c.clear);
    Trace logged;
    // The item import can also run for a reply without items; those lines are left out because
    // only the floor steps matter here.
    for (const std::string& t : trace)
      if (t != "items 0") logged.push_back(t);
    EXPECT_EQ(logged, c.trace);
  }
}

TEST_F(MazeRequests, ARollHoldsItsDiceAndAFailedOneTellsTheCaller) {
  std::vector<std::string> got;
  // The caller gets the first die as the server sent it, 5, and not the lowest one held, 2; with
  // no dice in the reply it gets 0 and the hand is emptied. A failing result reaches failed with
  // its code and leaves answer uncalled.
  auto answer = [&](int32_t first) { got.push_back("first " + std::to_string(first)); };
  auto failed = [&](int32_t code) { got.push_back("failed " + std::to_string(code)); };
  Answer(Area::Maze, Action::Roll, R"("dicevalues":[5,2,4])");
  maze().Send_DiceRoll(answer, failed);
  Done();
  EXPECT_EQ(Dice(), (std::vector<int32_t>{2, 4, 5}));
  Answer(Area::Maze, Action::Roll, "");
  maze().Send_DiceRoll(answer, failed);
  Done();
  EXPECT_EQ(maze().GetDiceCount(), 0);
  game_.answer_result(Area::Maze, Action::Roll, 7);
  maze().Send_DiceRoll(answer, failed);
  Done();
  EXPECT_EQ(got, (std::vector<std::string>{"first 5", "first 0", "failed 7"}));
}

TEST_F(MazeRequests, TheResetIsTheFirstPeriodEndStrictlyAfterNow) {
  struct Case {
    const char* now;
    int32_t hours;
    const char* reset;
  };
  // Whole days make the period and odd hours move its end earlier. With 72 hours, periods end at
  // midnight on the 9th and the 12th; with 84, three days and twelve hours, they end at noon on
  // the 8th and the 11th, again three days apart. The shift leaves a stretch after noon on the 8th
  // that already belongs to the next period.
  const Case cases[] = {
      {"2020-01-07T10:00:00", 72, "2020-01-09T00:00:00"},
      {"2020-01-07T10:00:00", 84, "2020-01-08T12:00:00"},
      {"2020-01-08T13:00:00", 84, "2020-01-11T12:00:00"},  // the shifted period's last hours
      {"2020-01-09T00:00:00", 72, "2020-01-12T00:00:00"},  // strictly after
      {"2020-01-07T10:00:00", 24, "2020-01-08T00:00:00"},
      {"2020-01-07T10:00:00", 12, "2020-01-08T00:00:00"},  // below a day counts as one day
      {"2019-12-30T10:00:00", 72, "2019-12-31T00:00:00"},  // before the base date
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.now) + " " + std::to_string(c.hours));
    EXPECT_EQ(MazeManager::NextMazeResetTime(*engine::DateTime::parse(c.now), c.hours),
              *engine::DateTime::parse(c.reset));
  }
}

TEST_F(MazeRequests, TheLabyrinthExpiresOneSecondAfterTheResetOnTheServerClock) {
  TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2020-01-07T10:00:00"));
  maze().Initialize();
  // Fourteen hours to midnight and a further day make 38.
  const double toReset = 38 * 3600.0;  // to 2020-01-09 00:00 with MazeResetTime 72
  // Half a second past the reset the flag is still down; another second brings the clock to 1.5 s
  // past it, beyond the one-second margin. The ticks after each jump let the game act on the new
  // time.
  time_->advance(toReset + 0.5);
  tick(2);
  EXPECT_FALSE(maze().GetIsExpireMaze());
  time_->advance(1.0);
  tick(2);
  EXPECT_TRUE(maze().GetIsExpireMaze());
  Enter();
  EXPECT_FALSE(maze().GetIsExpireMaze());
}

// A reset time the tables leave at 0 (no value) counts as a day without a word; one set below a
// day is a table fault, said once however many days pass.
TEST_F(MazeRequests, AResetTimeBelowADayIsReportedOnceAndAnUnsetOneNot) {
  TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2020-01-07T10:00:00"));
  for (auto [hours, lines] : {std::pair{0, 0}, std::pair{12, 1}}) {
    SCOPED_TRACE(hours);
    Tables(hours);
    engine::log::clear_recent();
    maze().Initialize();
    // Three day changes give a repeated report the chance to show; the count after the loop must
    // still be 0 or 1.
    for (int day = 0; day < 3; ++day) {
      time_->advance(86400.0);
      tick(2);
    }
    EXPECT_TRUE(maze().GetIsExpireMaze()) << "a day counts as the period";
    const auto said = std::ranges::count_if(engine::log::recent(), [](const auto& line) {
      return line.text.find("below one day") != std::string::npos;
    });
    EXPECT_EQ(said, lines);
  }
}

TEST_F(MazeRequests, EverySubscriptionIsHeldOnceAfterEntriesAndSceneChanges) {
  maze().Initialize();
  // A second bind, then entries and scene ends, are the occasions on which handlers could pile up;
  // a doubled one would run a landing or a floor change twice.
  maze().BindEvent();
  for (int i = 0; i < 3; ++i) {
    Enter();
    MazeHooks::OnChangedSceneEnd.raise();
  }
  EXPECT_EQ(MazeManager::OnJoinTile.count(), 1u);
  EXPECT_EQ(MazeHooks::OnEndFinishEffect.count(), 1u);
  EXPECT_EQ(MazeHooks::OnChangedSceneEnd.count(), 1u);
  EXPECT_EQ(HeroHooks::OnChangeAllHeroEvent.count(), 1u);
  EXPECT_EQ(HeroHooks::OnChangeSingleHeroEvent.count(), 1u);
  maze().DeleteEvent();
  EXPECT_EQ(MazeManager::OnJoinTile.count(), 0u);
  EXPECT_EQ(HeroHooks::OnChangeAllHeroEvent.count(), 0u);
}

}  // namespace
