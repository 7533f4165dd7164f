// The tutorial manager against the loopback game server: which tutorial an occasion starts, the
// completion flags and the value sent to the game server, the back key, the fade-out, the
// limit-break condition and the announcement of the contents a campaign victory unlocked.

#include "content/quest/tutorial/TutorialManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "../../RequestFixture.h"
#include "account/AccountManager.h"
#include "content/campaign/StageManager.h"
#include "content/heroes/HeroManager.h"
#include "content/heroes/ResonanceManager.h"
#include "content/quest/UnlockManager.h"
#include "content/quest/tutorial/OpeningTroop.h"
#include "engine/core/world.h"
#include "model/DataStorage/DataAreas.h"
#include "net/protocol/AccountRecords.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/QuestTables.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/SystemTables.h"
#include "tables/rows/TutorialTables.h"
#include "tables/rows/UnitTables.h"

namespace {

using gametest::Action;
using gametest::Area;
using registrytest::AddRow;
namespace D = ZKShare::Define;

// The windows and popups the manager asks for, as names in order.
class RecordingTutorialUi final : public TutorialUi {
 public:
  engine::SceneObject* CreateWindow(engine::SceneObject& parent, const std::string& name) override {
    trace.push_back("window " + name);
    // The null answer stands for a missing template. Otherwise the window is a real object below
    // the parent, so the manager can go on to BeginWindow.
    return missingTemplates ? nullptr : engine::create_object(name, &parent);
  }
  void BeginWindow(engine::SceneObject&, const std::shared_ptr<TutorialData>& tutorial) override {
    trace.push_back("begin " + std::to_string(tutorial->tutorialIndex));
  }
  engine::SceneObject* CreateDialog(bool isLeft) override {
    trace.push_back(isLeft ? "dialog left" : "dialog right");
    // No dialog object is supplied; the trace keeps just the side that was asked for.
    return nullptr;
  }
  engine::SceneObject* CreateFadeOut(float time) override {
    // Whole milliseconds keep the text exact to compare: 0.5 s is written as "fade 500 ms".
    trace.push_back("fade " + std::to_string(static_cast<int>(time * 1000)) + " ms");
    if (missingTemplates) return nullptr;
    fade = engine::create_object("TutorialFadeOut");
    return fade.get();
  }
  void ToggleAutoBattle() override { trace.push_back("auto"); }
  void ShowUnlockMessage(std::deque<std::string> keys, const std::string& formatKey,
                         float delay) override {
    // The delay is written in tenths of a second, so 1.5 s appears as 15, followed by the keys in
    // the order received.
    std::string line = "unlock " + formatKey + " " + std::to_string(static_cast<int>(delay * 10));
    for (const std::string& k : keys) line += " " + k;
    trace.push_back(line);
  }
  std::vector<std::string> trace;
  // While set, windows and fade-outs are refused, which lets a test reach the manager's failure
  // paths in the middle of a run.
  bool missingTemplates = false;
  // The reference lets a test ask through present() whether the fade object still exists after the
  // manager is done with it.
  engine::Ref<engine::SceneObject> fade;
};

// The columns these tests vary. Rows copies them to the table in the order given, and equal
// neighbouring groups become the steps of one tutorial.
struct TutorialRow {
  int32_t index;
  int32_t group;
  const char* startType;
  const char* type;
  bool refeat;
  int32_t priority = 0;
};

// A test adds its rows to `group_` first and calls Start afterwards, since Start loads the tables.
// The manager is a singleton with static settings, so whatever a test changes there has to be
// undone in TearDown.
class TutorialManagerTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    group_ = registrytest::MakeMinimalGroup();
    TutorialManager::SetUi(ui_);
  }
  void TearDown() override {
    TutorialManager::SetUi(nullptr);
    // Undone here and not in the tests, so that a failed assertion that leaves a test early cannot
    // pass its hook or its switched-off tutorials on to the next one.
    TutorialHooks::IsTutorialBattle = nullptr;
    TutorialManager::USE_TUTORIAL = true;
    NetTest::TearDown();
  }
  void Rows(const std::vector<TutorialRow>& rows) {
    for (const TutorialRow& r : rows) {
      auto row = AddRow(group_->TutorialTable);
      row->Index = r.index;
      row->Group = r.group;
      row->StartType = r.startType;
      row->TutorialType = r.type;
      row->Refeat = r.refeat;
      row->Priority = r.priority;
    }
  }
  // Builds the tables, logs in with that completion value and starts the manager.
  TutorialManager& Start(int64_t completed = 0) {
    // The order matters: the tables are loaded first, then the login sets the completion value,
    // and Initialize comes last because it takes that value over into the device's flags.
    EXPECT_TRUE(TableManager::Init(group_).ok());
    LogInWith(completed);
    TutorialManager& tutorials = *TutorialManager::Instance();
    EXPECT_TRUE(tutorials.Initialize());
    return tutorials;
  }
  // The test player of contenttest::LogIn with that completion value.
  void LogInWith(int64_t completed) {
    // The common login comes first and the account data is then replaced, so the completion value
    // given here is the one that stays. The flags themselves do not change until Initialize or
    // InitTutorial runs.
    contenttest::LogIn(game_);
    AccountManager::Instance()->SetUserDataInfo(
        testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
            R"({"result":0,"token":")" + std::string(nettest::kToken) + R"(","tutorial":)" +
            std::to_string(completed) + R"(,"now":"2024-03-01T12:00:00","basic":{"playerid":7}})"));
  }
  // The completion values sent so far.
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (const auto& got : game_.requests()) {
      // Other requests reach the same loopback server, so the path picks out the tutorial ones.
      // Their values are returned as text, in sending order.
      if (got.path != "/Account/Tutorial") continue;
      for (const auto& [key, value] : got.fields) {
        if (key == "tutorial") out.push_back(value);
      }
    }
    return out;
  }
  // Begins the occasion and answers the index of the tutorial that plays, -1 for none; a
  // playing tutorial is completed afterwards.
  int32_t BeginAndClear(TutorialManager& tutorials, TutorialStartType type) {
    tutorials.BeginTutorial(type);
    // The index must be read before EndTutorial, which leaves nothing playing. EndTutorial is
    // called even when nothing started.
    const int32_t index = tutorials.IsPlaying() ? tutorials.m_currTutorial->tutorialIndex : -1;
    tutorials.EndTutorial(true);
    return index;
  }

  Shared<TableData::TableGroup> group_;
  // Shared with the manager, so the test can read the trace and switch the templates off while the
  // manager uses the same object.
  std::shared_ptr<RecordingTutorialUi> ui_ = std::make_shared<RecordingTutorialUi>();
};

TEST_F(TutorialManagerTest, AnOccasionStartsTheFirstReadyTutorialButNotTheOneBegunLast) {
  // A repeats, B does not; C belongs to another occasion and comes first with a higher priority.
  Rows({{9, 1, "JoinArena", "Fix", true, 5},
        {1, 2, "JoinShop", "Fix", true},
        {1, 2, "JoinShop", "Fix", true},  // a second step of A
        {2, 3, "JoinShop", "Free", false, 7}});
  TutorialManager& tutorials = Start();
  std::vector<int32_t> started;
  // Tutorial 2 has priority 7 and tutorial 1 has 0, yet 1 starts first: beginning goes by table
  // order, not by priority.
  for (int i = 0; i < 5; ++i)
    started.push_back(BeginAndClear(tutorials, TutorialStartType::JoinShop));
  // Round by round: 1 starts; 1 was begun last, so 2 starts and is completed for good; 1 may start
  // again; then 1 was begun last and 2 is done, so nothing starts. That empty round also forgets
  // the last one, so 1 starts in the fifth.
  EXPECT_EQ(started, (std::vector<int32_t>{1, 2, 1, -1, 1}));
  EXPECT_EQ(ui_->trace.front(), "window TutorialWindow");
  EXPECT_EQ(ui_->trace[1], "begin 1");

  // Nothing starts while a tutorial plays, nor for None, nor with the switch off.
  tutorials.BeginTutorial(TutorialStartType::JoinArena);
  ASSERT_TRUE(tutorials.IsPlaying());
  EXPECT_EQ(tutorials.GetPlayingTutorialType(), TutorialType::Fix);
  tutorials.BeginTutorial(TutorialStartType::JoinShop);
  // The second occasion was ignored: 9 is still the current tutorial and was not replaced or
  // queued behind.
  EXPECT_EQ(tutorials.m_currTutorial->tutorialIndex, 9);
  tutorials.EndTutorial(false);
  EXPECT_EQ(tutorials.GetPlayingTutorialType(), TutorialType::Null);
  // Ending with false stops the tutorial without marking it as completed.
  EXPECT_EQ(DataStorage::DATA_TUTORIAL::LoadTutorial(9), 0);
  tutorials.BeginTutorial(TutorialStartType::None);
  EXPECT_FALSE(tutorials.IsPlaying());
  TutorialManager::USE_TUTORIAL = false;
  tutorials.BeginTutorial(TutorialStartType::JoinArena);
  EXPECT_FALSE(tutorials.IsPlaying());
}

TEST_F(TutorialManagerTest, ReadinessWeighsThePriorityAndIgnoresThePlayingTutorial) {
  Rows({{1, 1, "JoinMainMenu", "Fix", true, 0}, {2, 2, "JoinMainMenu", "Fix", true, 3}});
  TutorialManager& tutorials = Start();
  // This starts tutorial 1, so all the readiness questions below are asked while a tutorial plays.
  tutorials.BeginTutorial(TutorialStartType::JoinMainMenu);
  ASSERT_TRUE(tutorials.IsPlaying());
  struct Case {
    int32_t priority;
    bool ready;
  };
  // The number is a lower bound. The highest priority for this occasion is 3, so 0 and 3 find a
  // tutorial and 4 finds none.
  for (const Case& c : std::vector<Case>{{0, true}, {3, true}, {4, false}})
    EXPECT_EQ(tutorials.CheckReadyTutorial(TutorialStartType::JoinMainMenu, c.priority), c.ready)
        << c.priority;
  EXPECT_FALSE(tutorials.CheckReadyTutorial(TutorialStartType::JoinShop, 0));
}

TEST_F(TutorialManagerTest, CompletionsSendEveryFlagAsOneValueButForAnOpeningBattle) {
  Rows({{5, 1, "JoinShop", "Fix", false}, {6, 2, "JoinArena", "OpeningBattle", false}});
  // The account's value replaces the device's flags: 9 is tutorials 0 and 3.
  DataStorage::DATA_TUTORIAL::ClearTutorial(7);
  TutorialManager& tutorials = Start(9);
  EXPECT_EQ(DataStorage::DATA_TUTORIAL::GetTutorialBitData(), 9);
  EXPECT_EQ(BeginAndClear(tutorials, TutorialStartType::JoinShop), 5);
  Done();
  // Completing tutorial 5 adds 1 << 5 = 32 to the 9 from the login, and the whole value 41 is
  // sent, not just the new flag.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"41"}));
  EXPECT_EQ(BeginAndClear(tutorials, TutorialStartType::JoinArena), 6);
  Done();
  EXPECT_EQ(Sent().size(), 1u);  // an opening battle is stored locally only
  EXPECT_EQ(DataStorage::DATA_TUTORIAL::LoadTutorial(6), 1);

  // InitTutorial writes the server's value over the flags: 41 is tutorials 0, 3 and 5.
  LogInWith(41);
  // The flag of tutorial 6, set a moment ago on the device alone, is lost here because the
  // server's value overwrites the flags. The loop checks this at i = 6.
  ASSERT_TRUE(tutorials.InitTutorial());
  for (int32_t i = 0; i < 8; ++i)
    EXPECT_EQ(DataStorage::DATA_TUTORIAL::LoadTutorial(i), (i == 0 || i == 3 || i == 5) ? 1 : 0)
        << i;
}

TEST_F(TutorialManagerTest, TheCheatMarksEveryTutorialButTheLast) {
  TutorialManager& tutorials = Start(0);
  tutorials.CheatSkipAllTutorial();
  Done();
  // This is 2^63 - 1, the flags 0 to 62. Flag 63 is the sign bit of the 64-bit value and stays
  // clear.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"9223372036854775807"}));
  EXPECT_EQ(DataStorage::DATA_TUTORIAL::LoadTutorial(63), 0);
}

TEST_F(TutorialManagerTest, TheBackKeyIsBlockedButAFreeTutorialIsAbandoned) {
  Rows({{1, 1, "JoinShop", "Fix", true}, {2, 2, "JoinArena", "Free", false}});
  TutorialManager& tutorials = Start();
  struct Case {
    const char* name;
    bool battle;
    TutorialStartType start;
    bool blocked, playingAfter;
  };
  for (const Case& c : std::vector<Case>{
           {"nothing plays", false, TutorialStartType::None, false, false},
           {"a tutorial battle", true, TutorialStartType::None, true, false},
           {"a fixed tutorial", false, TutorialStartType::JoinShop, true, true},
           {"a free tutorial", false, TutorialStartType::JoinArena, false, false},
       }) {
    // The hook holds a reference to `c` and is valid for this round alone. The next round replaces
    // it, and TearDown clears the last one.
    TutorialHooks::IsTutorialBattle = [&c] { return c.battle; };
    // -1 forgets which tutorial was begun last, so that none is passed over for having just
    // played.
    tutorials.m_currTutorialWindowIndex = -1;
    // The occasion None starts nothing, so in the first two cases the battle hook alone decides
    // the answer.
    tutorials.BeginTutorial(c.start);
    // The question has a side effect: for a free tutorial it ends the tutorial and lets the key
    // through, which is why playingAfter is false there.
    EXPECT_EQ(TutorialManager::BlockEscapeKey(), c.blocked) << c.name;
    EXPECT_EQ(tutorials.IsPlaying(), c.playingAfter) << c.name;
    tutorials.EndTutorial(false);
  }
  EXPECT_EQ(DataStorage::DATA_TUTORIAL::LoadTutorial(2), 0);  // abandoned, not completed
}

TEST_F(TutorialManagerTest, TheFadeOutRunsItsCallbackAfterItsTimeOrEndsTheTutorial) {
  Rows({{1, 1, "JoinShop", "Fix", true}});
  TutorialManager& tutorials = Start();
  int called = 0;
  tutorials.ShowFadeOut(0.5f, [&] { ++called; });
  tick(2);
  ASSERT_TRUE(ui_->fade.present());
  // With the first short tick this makes 402 ms, still short of the 500 ms. The next 200 ms pass
  // the limit and the callback runs.
  tick(400);
  EXPECT_EQ(called, 0);
  tick(200);
  EXPECT_EQ(called, 1);
  // The manager also removes the fade object once the time is up.
  EXPECT_FALSE(ui_->fade.present());

  tutorials.BeginTutorial(TutorialStartType::JoinShop);
  ASSERT_TRUE(tutorials.IsPlaying());
  ui_->missingTemplates = true;
  // No fade object can be created now. The manager ends the playing tutorial instead and drops the
  // callback, so `called` stays at 1.
  tutorials.ShowFadeOut(0.5f, [&] { ++called; });
  tick(600);
  EXPECT_FALSE(tutorials.IsPlaying());
  EXPECT_EQ(called, 1);
  // Without its window template no tutorial starts.
  tutorials.m_currTutorialWindowIndex = -1;
  tutorials.BeginTutorial(TutorialStartType::JoinShop);
  EXPECT_FALSE(tutorials.IsPlaying());
  // A start that fails is not remembered as the last one begun, so the same tutorial can be tried
  // again.
  EXPECT_EQ(tutorials.m_currTutorialWindowIndex, -1);
}

// The auto toggle waits its half second on the manager's object: the tutorial's end meanwhile
// does not stop it.
TEST_F(TutorialManagerTest, TheAutoToggleComesHalfASecondLaterAndOutlivesTheTutorial) {
  Rows({{1, 1, "JoinShop", "Fix", true}});
  TutorialManager& tutorials = Start();
  tutorials.BeginTutorial(TutorialStartType::JoinShop);
  ASSERT_TRUE(tutorials.IsPlaying());
  // Drops the window and begin entries of the start, leaving the trace free for the toggle.
  ui_->trace.clear();
  tutorials.TutorialToggleSkillOn();
  tick(100);
  // The tutorial ends 100 ms into the wait. At 400 ms nothing has been toggled yet, and at 600 ms
  // the toggle has come although no tutorial plays.
  tutorials.EndTutorial(false);
  EXPECT_FALSE(tutorials.IsPlaying());
  tick(300);
  EXPECT_TRUE(ui_->trace.empty());
  tick(200);
  EXPECT_EQ(ui_->trace, std::vector<std::string>{"auto"});
  // The further second shows that the toggle fires once and does not repeat.
  tick(1000);
  EXPECT_EQ(ui_->trace.size(), 1u);
}

// The opening: the first-time tutorials one after the other, the battle's flag kept on the
// device until the final one sends both; a new login with the server's 0 starts over.
TEST_F(TutorialManagerTest, TheOpeningChainsItsBattlesAndSendsBothFlagsOnceAtTheEnd) {
  Rows({{3, 1, "JoinFirstTime", "OpeningBattle", false},
        {5, 2, "JoinFirstTime", "OpeningFinalBattle", false}});
  TutorialManager& tutorials = Start();
  // Without an argument the battle begins at once; with true, as further down, it waits behind a
  // fade.
  tutorials.BeginOpeningBattle();
  ASSERT_TRUE(tutorials.IsPlaying());
  EXPECT_EQ(tutorials.m_currTutorial->tutorialIndex, 3);
  tutorials.EndTutorial(true);
  Done();
  // The flag of tutorial 3 is set on the device but not sent, so at this point the server still
  // holds 0.
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(DataStorage::DATA_TUTORIAL::LoadTutorial(3), 1);

  tutorials.BeginOpeningBattle(true);
  // The fade takes between 400 and 600 ms of ticks, and tutorial 5 starts after it. Tutorial 3 is
  // passed over because its flag is set.
  tick(400);
  EXPECT_FALSE(tutorials.IsPlaying());  // behind the fade
  tick(200);
  ASSERT_TRUE(tutorials.IsPlaying());
  EXPECT_EQ(tutorials.m_currTutorial->tutorialIndex, 5);
  EXPECT_EQ(tutorials.GetPlayingTutorialType(), TutorialType::OpeningFinalBattle);
  tutorials.EndTutorial(true);
  Done();
  // The final battle sends 8 | 32 = 40, which carries the held-back flag of tutorial 3 along with
  // its own.
  EXPECT_EQ(Sent(), std::vector<std::string>{std::to_string((1 << 3) | (1 << 5))});

  // Nothing is left to begin; a restart before the server kept the value finds 0 again.
  tutorials.BeginOpeningBattle();
  EXPECT_FALSE(tutorials.IsPlaying());
  LogInWith(0);
  ASSERT_TRUE(tutorials.InitTutorial());
  // The server's 0 clears both flags on the device, so the chain begins again at tutorial 3 and
  // not at the final battle.
  EXPECT_EQ(DataStorage::DATA_TUTORIAL::LoadTutorial(3), 0);
  tutorials.BeginOpeningBattle();
  ASSERT_TRUE(tutorials.IsPlaying());
  EXPECT_EQ(tutorials.m_currTutorial->tutorialIndex, 3);
}

TEST_F(TutorialManagerTest, TheOpeningTroopIsEveryTutorialBattleHeroRowInFileOrder) {
  struct Hero {
    int32_t type, grade, level;
    std::vector<int32_t> equips;
  };
  // The zeros among the equipment ids are empty slots and are left out of the troop: {101, 0, 103,
  // 0} becomes {101, 103}.
  const Hero rows[] = {{12, 3, 7, {101, 0, 103, 0}}, {11, 1, 1, {}}, {99, 5, 30, {7}}};
  for (const Hero& h : rows) {
    auto row = AddRow(group_->TutorialBattleHeroTable);
    row->Hero1_ID = h.type;
    row->Hero_Grade = h.grade;
    row->Hero_LV = h.level;
    row->Hero_EquipN = h.equips;
  }
  // The unit rows are added in a different order from the heroes, so the faction has to be found
  // by the unit's ID and not by position.
  for (auto [id, faction] : {std::pair{11, 2}, std::pair{12, 4}}) {
    auto unit = AddRow(group_->UnitBaseTable);
    unit->ID = id;
    unit->FactionID = faction;
  }
  Start();
  const auto troop = TutorialOpening::MakeOpeningTroop();
  ASSERT_TRUE(troop);
  ASSERT_EQ(troop->size(), 3u);
  // A hero without a unit row still joins the troop, with faction 0.
  const int32_t factions[] = {4, 2, 0};  // 99 has no unit row
  const std::vector<std::vector<int32_t>> equips = {{101, 103}, {}, {7}};
  for (size_t i = 0; i < troop->size(); ++i) {
    const D::SHero& hero = *(*troop)[i];
    EXPECT_EQ(hero.tableid, rows[i].type);
    EXPECT_EQ(hero.grade, rows[i].grade);
    EXPECT_EQ(hero.level, rows[i].level);
    EXPECT_EQ(hero.factionid, factions[i]);
    EXPECT_EQ(hero.heroid, 0);
    EXPECT_EQ(hero.skinid, 0);
    // The list exists even for hero 11, who wears nothing; it is empty, not null.
    ASSERT_TRUE(hero.equips);
    std::vector<int32_t> got;
    for (const auto& e : *hero.equips) {
      got.push_back(e->tableid);
      EXPECT_EQ(e->lv + e->exp + e->bonusid + e->equipid, 0);
    }
    EXPECT_EQ(got, equips[i]) << "hero " << i;
  }
}

TEST_F(TutorialManagerTest, TheLimitBreakNeedsFiveHeroesAtTheGradeTenCap) {
  for (int32_t g = 1; g <= 10; ++g) {
    auto grade = AddRow(group_->UnitGradeLVTable);
    grade->Grade = g;
    // The level caps run from 10 at grade 1 to 100 at grade 10, so 100 is the level the cases
    // below turn on.
    grade->MaxLV = g * 10;
  }
  Rows({{1, 1, "StartLimitBreak", "Fix", true}});
  TutorialManager& tutorials = Start();
  const auto roster = [](std::vector<int32_t> levels) {
    auto list = MakeSharedList<Shared<D::SHero>>();
    for (size_t i = 0; i < levels.size(); ++i) {
      auto hero = std::make_shared<D::SHero>();
      hero->heroid = static_cast<int32_t>(i) + 1;
      hero->level = levels[i];
      list->push_back(std::move(hero));
    }
    // The roster is replaced directly, with ids counted from 1 so that no two heroes share one.
    HeroManager::Instance()->m_liHeroList = list;
  };
  struct Case {
    std::vector<int32_t> levels;
    bool unlimited, ready;
  };
  // Four heroes at 100 are too few, and a fifth at 99 does not count. Five at 100 suffice,
  // whatever the level of a sixth. Once the limit is already broken, the same five no longer ask
  // for the tutorial.
  for (const Case& c : std::vector<Case>{{{100, 100, 100, 100}, false, false},
                                         {{100, 100, 100, 100, 99}, false, false},
                                         {{100, 100, 100, 100, 100, 1}, false, true},
                                         {{100, 100, 100, 100, 100}, true, false}}) {
    roster(c.levels);
    ResonanceManager::Instance()->SetUnlimited(c.unlimited);
    EXPECT_EQ(TutorialManager::IsBeginLimitBreak(), c.ready) << c.levels.size();
    // The tutorial row itself asks for nothing, so the readiness of this occasion has to come from
    // the limit-break condition.
    EXPECT_EQ(tutorials.CheckReadyTutorial(TutorialStartType::StartLimitBreak, 0), c.ready);
    tutorials.BeginLimitBreak();
    EXPECT_EQ(tutorials.IsPlaying(), c.ready);
    tutorials.EndTutorial(false);
    // Without this reset, a tutorial begun in one round could be passed over in the next.
    tutorials.m_currTutorialWindowIndex = -1;
  }
}

TEST_F(TutorialManagerTest, AVictoryAnnouncesTheContentsOfTheStageJustPassedInNormalOnly) {
  for (int32_t s = 1; s <= 30; ++s) {
    auto stage = AddRow(group_->StageTable);
    stage->Index = s;
    stage->ChapterID = 1;
    stage->StageID = s;
    stage->MappiontName = "1-" + std::to_string(s);
  }
  // Adds a one-step quest group whose group and quest share an id, together with the row that
  // names the stage to clear.
  const auto condition = [&](const std::string& id, const std::string& type, int32_t battle) {
    auto step = AddRow(group_->QuestGroupTable);
    // AddRow has already appended the step, so the list size gives indices counted from 1 without
    // repeats.
    step->Index = static_cast<int32_t>(group_->QuestGroupTable->List.size());
    step->TYPE = type;
    step->QuestGroupID = id;
    step->QuestID = id;
    auto clear = AddRow(group_->QuestStageClearTable);
    clear->QuestID = id;
    clear->BattleID = battle;
  };
  condition("S25a", "StageClear", 25);
  condition("S25b", "StageClear", 25);
  condition("S24", "StageClear", 24);
  // It names stage 25 as well but is not of the type StageClear, so Drav must not be announced
  // with the others.
  condition("Gacha", "Gacha", 25);
  // The announcement follows the order of these rows: Friend comes before Guild, with the two that
  // must stay out in between.
  const std::pair<ContentType, const char*> contents[] = {{ContentType::Friend, "S25a"},
                                                          {ContentType::Maze, "S24"},
                                                          {ContentType::Drav, "Gacha"},
                                                          {ContentType::Guild, "S25b"}};
  int32_t index = 0;
  for (const auto& [content, questGroup] : contents) {
    auto row = AddRow(group_->ContentUnlockTable);
    row->Index = ++index;
    row->ContentId = std::string(engine::enum_name(content));
    row->QuestGroupId = questGroup;
    row->ContentTitle = std::string("title_") + questGroup;
  }
  TutorialManager& tutorials = Start();
  // Standing on 1-26 means that stage 25 was the one just passed. S25a and S25b match it, while
  // S24 was passed earlier and is not announced again.
  AccountManager::Instance()->UpdateCampaign(0, "1-26");
  TutorialManager::OnCheckToastPopup.raise();
  EXPECT_EQ(ui_->trace,
            (std::vector<std::string>{"unlock Toast_Unlock_message 15 title_S25a title_S25b"}));
  // The same two contents are kept as recently unlocked, in the same order as the message keys.
  EXPECT_EQ(UnlockManager::Instance()->RecentlyUnlocked(),
            (std::vector<ContentType>{ContentType::Friend, ContentType::Guild}));
  ui_->trace.clear();
  // The progress still stands on 1-26, so the difficulty alone keeps the message away.
  StageManager::Instance()->m_eCurrentDifficult = StageDifficult::Hard;
  TutorialManager::OnCheckToastPopup.raise();
  StageManager::Instance()->m_eCurrentDifficult = StageDifficult::Normal;
  // Back in Normal, the stage just passed is now 26, which no condition names. The handler is
  // called directly this time and again shows nothing.
  AccountManager::Instance()->UpdateCampaign(0, "1-27");
  tutorials.HandleCheckUnlockToastPopup();
  EXPECT_TRUE(ui_->trace.empty());
}

}  // namespace
