// The campaign manager against the loopback game server: the progress questions over the
// account's progress texts and the stage tables of both difficulties, what each of the ten calls
// sends and the order in which its reply changes the player's state, the buddy window shared by
// both difficulties, friends on the player lists and the stored difficulty.

#include "content/campaign/StageManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../RequestFixture.h"
#include "../heroes/HeroFixture.h"
#include "account/AccountEnvironment.h"
#include "account/AccountRequestHooks.h"
#include "content/campaign/CampaignHooks.h"
#include "content/campaign/CampaignServices.h"
#include "content/events/EventManager.h"
#include "content/items/ItemManager.h"
#include "content/items/ItemServices.h"
#include "content/mercenary/MercenaryManager.h"
#include "core/TimeManager.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/Environment.h"
#include "model/DataStorage/PrefsManager.h"
#include "net/NetTestSupport.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/StageTables.h"

namespace {

using namespace herotest;
using gametest::Action;
using gametest::Area;

// Normal chapter 3 has stages 1 to 10 (battle ids 300 + stage; stage 2 shows its popup), chapter
// 2 stages 1 to 4 (200 + stage), chapter 12 stages 1 to 3; hard chapter 2 has stages 1 to 4
// (battle ids 2200 + stage). Idle rows exist for 204 and 310.
class Campaign : public contenttest::RequestTestOn<HeroTestOn<nettest::NetTest>> {
 protected:
  // The order matters: the rows go into the group before InitOk loads it, log-in and hooks come
  // next, and the event subscription is last. The trace is cleared at the end, so each test starts
  // with an empty one and sees just its own entries.
  void SetUp() override {
    HeroTestOn::SetUp();
    // Adds stages 1 to count of one chapter with Index base + stage and the name "chapter-stage".
    // For stages(3, 10, 300) that gives Index 301, "3-1", up to Index 310, "3-10"; of all these
    // rows only 3-2 has InfoView set.
    auto stages = [this](int32_t chapter, int32_t count, int32_t base) {
      for (int32_t s = 1; s <= count; ++s) {
        auto row = registrytest::AddRow(group->StageTable);
        row->Index = base + s;
        row->ChapterID = chapter;
        row->StageID = s;
        row->MappiontName = std::to_string(chapter) + "-" + std::to_string(s);
        row->InfoView = chapter == 3 && s == 2;
      }
    };
    stages(2, 4, 200);
    stages(3, 10, 300);
    stages(12, 3, 1200);
    // The hard rows reuse the names of normal chapter 2 but have their own Index range, 2201 to
    // 2204, so a test can tell from the Index which table a row came from.
    for (int32_t s = 1; s <= 4; ++s) {
      auto row = registrytest::AddRow(group->HardStageTable);
      row->Index = 2200 + s;
      row->ChapterID = 2;
      row->StageID = s;
      row->MappiontName = "2-" + std::to_string(s);
    }
    // An idle row is matched to a stage by sharing its Index: 204 belongs to 2-4 and 310 to 3-10.
    // The other stages have none, which the null case of the idle lookup needs.
    for (int32_t index : {204, 310}) registrytest::AddRow(group->StageIdleTable)->Index = index;
    // Item 1 is the gain and item 2 the level-up reward in the finish replies below.
    for (int32_t index : {1, 2}) registrytest::AddRow(group->ItemTable)->Index = index;
    InitOk();
    contenttest::LogIn(game_);
    ItemServices::Install();
    // Passes wallet updates made through this hook on to the account manager, where the tests read
    // them back with Gold().
    RewardEnvironment::UpdateSAsset = [](Shared<D::SCurrency> c) {
      AccountManager::Instance()->UpdateSAsset(std::move(c));
    };
    // Stage logs, attribution calls, the tutorial and the change event all write to the one trace,
    // so a single comparison checks both what happened and in which order.
    AccountEnvironment::LogStage = [this](const std::string& stage, bool start) {
      trace.push_back((start ? "start " : "end ") + stage);
    };
    CampaignHooks::EventStageClear = [this](const std::string& p) {
      trace.push_back("clear " + p);
    };
    CampaignHooks::BeginNextChapterTutorial = [this] { trace.push_back("tutorial"); };
    // The stored difficulty is keyed by this id; with 7 the preference is named
    // USER_CAMPAIGN_MODE7.
    DataStorage::Environment::PlayerID = [] { return int64_t{7}; };
    // The lending manager fetches its request entries when it starts; the finishes reach it.
    Answer(Area::Mercenary, Action::LendList, "");
    MercenaryManager::Instance();
    Done();
    changed_ = StageManager::OnChangeCampaignEvent.add([this] { trace.push_back("event"); });
    trace.clear();
  }
  // The hooks are static and several hold lambdas that capture this fixture, so they must be
  // emptied before it is destroyed, or a later test would call into a dead object.
  // CurrentStageIdle and SetCurrentDifficult are not set in SetUp; they are cleared for the test
  // that runs CampaignServices::Install.
  void TearDown() override {
    StageManager::OnChangeCampaignEvent.remove(changed_);
    AccountEnvironment::LogStage = nullptr;
    CampaignHooks::EventStageClear = nullptr;
    CampaignHooks::BeginNextChapterTutorial = nullptr;
    RewardEnvironment::UpdateSAsset = nullptr;
    AccountRequestHooks::SetCurrentDifficult = nullptr;
    DataStorage::Environment::PlayerID = nullptr;
    RewardEnvironment::CurrentStageIdle = nullptr;
    HeroTestOn::TearDown();
  }

  StageManager& stages() { return *StageManager::Instance(); }
  static AccountManager& account() { return *AccountManager::Instance(); }
  // Progress texts and chapters on show of both difficulties, and the difficulty played.
  void Progress(StageDifficult difficult, const std::string& normal, int32_t chapter,
                const std::string& hard = "", int32_t hchapter = 0) {
    // The first argument selects the difficulty, 0 for normal and 1 for hard. The difficulty
    // played is written straight to the field, because SetCurrentDifficult would also store it in
    // the preferences.
    account().UpdateCampaign(0, normal);
    account().UpdateChapter(0, chapter);
    account().UpdateCampaign(1, hard);
    account().UpdateChapter(1, hchapter);
    stages().m_eCurrentDifficult = difficult;
  }
  // The members are the inside of a JSON object without its braces, such as "campaign":"3-1". An
  // empty text gives a reply with none of the optional members.
  void Answer(Area area, Action action, const std::string& members) {
    contenttest::Answer(game_, area, action, members);
  }
  // Keeps the pointer and not a copy of the text, so it must be given a string literal or
  // something else that outlives the callback.
  std::function<void()> Mark(const char* what) {
    return [this, what] { trace.push_back(what); };
  }

  // Kept so that TearDown can remove the handler, which captures this fixture.
  engine::Connection changed_;
};

// ---- Progress questions ------------------------------------------------------------------------

TEST_F(Campaign, ProgressNumbersAndTheChapterOnShow) {
  struct Case {
    const char* name;
    StageDifficult difficult;
    const char* normal;
    int32_t chapter;
    const char* hard;
    int32_t hchapter;
    int32_t chapterNumber, stageNumber;
    // True when the chapter in the progress text of the difficulty played differs from the chapter
    // on show of that same difficulty: "12-3" with 11 on show, or hard "3-1" with 2 on show even
    // though normal 12 matches its own.
    bool another;
  };
  const Case cases[] = {
      {"12-3 on show", StageDifficult::Normal, "12-3", 12, "", 0, 12, 3, false},
      {"12-3 with 11 on show", StageDifficult::Normal, "12-3", 11, "", 0, 12, 3, true},
      {"hard reads the hard texts", StageDifficult::Hard, "12-3", 12, "2-4", 2, 2, 4, false},
      {"hard in another chapter", StageDifficult::Hard, "12-3", 12, "3-1", 2, 3, 1, true},
      // Texts the server never sends: each unreadable part reads as 0.
      {"empty", StageDifficult::Normal, "", 0, "", 0, 0, 0, false},
      {"no dash", StageDifficult::Normal, "7", 7, "", 0, 7, 0, false},
      {"words", StageDifficult::Normal, "a-b", 0, "", 0, 0, 0, false},
      {"three parts", StageDifficult::Normal, "4-5-6", 4, "", 0, 4, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Progress(c.difficult, c.normal, c.chapter, c.hard, c.hchapter);
    EXPECT_EQ(stages().GetCurrentChapterNumber(), c.chapterNumber);
    EXPECT_EQ(stages().GetCurrentStageNumber(), c.stageNumber);
    EXPECT_EQ(stages().IsAnotherChapter(), c.another);
    EXPECT_EQ(stages().CurrentCampaign(), c.difficult == StageDifficult::Hard ? c.hard : c.normal);
    // The normal numbers follow the normal text whatever the difficulty.
    EXPECT_EQ(stages().GetCurrentNormalChapterNumber(), StageProgress::Parse(c.normal).chapter);
    // The expected value comes from the parser itself, so the odd texts are covered too: "4-5-6"
    // reads as chapter 4, stage 5, and the third part is ignored.
    EXPECT_EQ(stages().GetCurrentNormalStageNumber(), StageProgress::Parse(c.normal).stage);
  }
  // The static forms read the text they are given and need no progress of the account.
  EXPECT_EQ(StageManager::GetCurrentChapterNumber("12-3"), 12);
  EXPECT_EQ(StageManager::GetCurrentStageNumber("12-3"), 3);
}

TEST_F(Campaign, StageRowsOfBothTablesAndTheEmptyRow) {
  // Hard 2-4 with normal 3-10: the current stage is the normal row of the hard numbers, the hard
  // row its own; the idle row follows the normal progress.
  Progress(StageDifficult::Hard, "3-10", 3, "2-4", 2);
  // The numbers come from the hard text "2-4" but are looked up in the normal table, so the row is
  // 200 + 4 = 204 and not 2204.
  EXPECT_EQ(stages().GetCurrentStage()->Index, 204);
  EXPECT_EQ(stages().GetCurrentHardStage()->Index, 2204);
  EXPECT_EQ(stages().GetCurrentHardStageBattleID(), 2204);
  EXPECT_EQ(stages().GetCurrentNormalStage()->Index, 310);
  EXPECT_EQ(stages().GetCurrentNormalStageBattleID(), 310);
  EXPECT_EQ(stages().GetCurrentNormalStageIndex(), 310);
  ASSERT_NE(stages().GetCurrentStageIdle(), nullptr);
  EXPECT_EQ(stages().GetCurrentStageIdle()->Index, 310);
  // Normal 2-3 has no idle row.
  Progress(StageDifficult::Normal, "2-3", 2);
  // A missing idle row is a null pointer, unlike FindStage and FindHardStage below, which hand out
  // an empty row. Callers of the idle lookup have to check for null.
  EXPECT_EQ(stages().GetCurrentStageIdle(), nullptr);

  struct Case {
    int32_t chapter, stage, normalIndex, hardIndex;
  };
  // An expected Index of 0 stands for the empty row. 3-2 exists in the normal table alone, 2-4 in
  // both, and the last three miss in both: an unknown chapter, one stage past the end, and stage
  // 0, since stages count from 1.
  const Case cases[] = {
      {3, 2, 302, 0}, {2, 4, 204, 2204}, {9, 1, 0, 0}, {2, 5, 0, 0}, {3, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.chapter) + "-" + std::to_string(c.stage));
    const auto normal = StageManager::FindStage(c.chapter, c.stage);
    const auto hard = StageManager::FindHardStage(c.chapter, c.stage);
    // Both lookups must give a row even when nothing matches, as callers read its fields without a
    // check. The assertion stops the test before the reads below would use a null pointer.
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(hard, nullptr);
    EXPECT_EQ(normal->Index, c.normalIndex);
    EXPECT_EQ(hard->Index, c.hardIndex);
    // The empty row must not ask for the stage popup, otherwise an unknown stage would open one.
    if (c.normalIndex == 0) {
      EXPECT_FALSE(normal->InfoView);
    }
  }
  EXPECT_TRUE(StageManager::FindStage(3, 2)->InfoView);
}

// The stage has to equal the chapter's row count exactly. Chapter 3 has 10 rows, so 3-10 is the
// last stage while 3-9 and 3-11 are not. An unknown chapter has 0 rows, yet 9-0 is still false
// although 0 equals 0.
TEST_F(Campaign, IsMaxStageOnlyForTheChaptersRowCount) {
  struct Case {
    int32_t chapter, stage;
    bool max;
  };
  for (const Case& c : {Case{3, 10, true}, Case{3, 9, false}, Case{3, 11, false}, Case{2, 4, true},
                        Case{9, 0, false}, Case{9, 1, false}}) {
    EXPECT_EQ(StageManager::IsMaxStage(c.chapter, c.stage), c.max) << c.chapter << "-" << c.stage;
  }
}

// ---- The calls ---------------------------------------------------------------------------------

TEST_F(Campaign, EachCallSendsItsFields) {
  Answer(Area::Campaign, Action::Begin, R"("campaign":"3-1")");
  Answer(Area::HardCampaign, Action::Begin, R"("hcampaign":"2-1")");
  Answer(Area::Campaign, Action::Finish, "");
  Answer(Area::HardCampaign, Action::Finish, "");
  Answer(Area::Campaign, Action::NextChapter, "");
  Answer(Area::HardCampaign, Action::NextChapter, "");
  Answer(Area::Campaign, Action::Info, "");
  Answer(Area::HardCampaign, Action::Info, "");
  Answer(Area::Campaign, Action::Buddy, "");
  Answer(Area::HardCampaign, Action::Buddy, "");
  StageManager& m = stages();
  const std::string token(nettest::kToken);
  // Builds the expected fields of a finish. The call takes play data, statistics, the number sent
  // as lcp, then hpmps, while the statistics come before the play data in the request; the
  // distinct texts "pd" and "st" would reveal a swap.
  auto finish = [](const char* lcp) {
    return gametest::Fields{{"lcp", lcp},
                            {"statistics", "st"},
                            {"playdata", "pd"},
                            {"hpmps", "hp"},
                            {"token", std::string(nettest::kToken)}};
  };
  // The entries depend on their order: the reply to the normal buddy request starts the window
  // that the hard buddy entry at the end has to get past.
  const contenttest::SentCall calls[] = {
      {"/Campaign/Begin",
       "GET",
       [&] { m.Send_CampaignBegin("1;2;;", nullptr); },
       {{"heroids", "1;2;;"}, {"token", token}}},
      {"/HardCampaign/Begin",
       "GET",
       [&] { m.Send_HardCampaignBegin("3;;", nullptr); },
       {{"heroids", "3;;"}, {"token", token}}},
      {"/Campaign/Finish", "GET", [&] { m.Send_CampaignFinish("pd", "st", 1234, "hp", nullptr); },
       finish("1234")},
      {"/HardCampaign/Finish", "GET",
       [&] { m.Send_HardCampaignFinish("pd", "st", 99, "hp", nullptr); }, finish("99")},
      {"/Campaign/NextChapter", "GET", [&] { m.Send_NextChapter(nullptr); }, {{"token", token}}},
      {"/HardCampaign/NextChapter",
       "GET",
       [&] { m.Send_NextHardChapter(nullptr); },
       {{"token", token}}},
      {"/Campaign/Info",
       "GET",
       [&] { m.Send_ChapterInfo("3-2", nullptr); },
       {{"campaign", "3-2"}, {"token", token}}},
      {"/HardCampaign/Info",
       "GET",
       [&] { m.Send_HardChapterInfo("2-2", nullptr); },
       {{"campaign", "2-2"}, {"token", token}}},
      {"/Campaign/Buddy", "GET", [&] { m.Send_CampaignBuddy(nullptr); }, {{"token", token}}},
      // The buddy window is open now: a hard buddy request sends nothing until it passes.
      {"/HardCampaign/Buddy",
       "GET",
       [&] {
         // Setting the refresh time to now ends the window, so the hard request goes to the server
         // and is not answered from memory.
         m.buddyRefreshTime = TimeManager::Instance()->GetServerNow();
         m.Send_HardCampaignBuddy(nullptr);
       },
       {{"token", token}}},
  };
  contenttest::ExpectEachSent(game_, calls, [this] { Done(); });
}

TEST_F(Campaign, ABeginStoresTheProgressLogsItsStartAndJoinsTheStage) {
  struct Case {
    StageDifficult difficult;
    Area area;
    const char* members;
    const char* normal;
    const char* hard;
    const char* logged;
  };
  // Each row changes one difficulty and expects the other to keep its starting text: the normal
  // begin leaves hard at "1-1", the hard begin leaves normal at "2-1".
  const Case cases[] = {
      {StageDifficult::Normal, Area::Campaign, R"("randomseed":5,"campaign":"3-7")", "3-7", "1-1",
       "start 3-7"},
      {StageDifficult::Hard, Area::HardCampaign, R"("randomseed":5,"hcampaign":"2-4")", "2-1",
       "2-4", "start 2-4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    Progress(c.difficult, "2-1", 2, "1-1", 1);
    trace.clear();
    Answer(c.area, Action::Begin, c.members);
    // Takes the reply as auto because the two begins have different reply types. It records
    // LastJoinStage at the moment it runs, which shows that the stage was joined before the
    // callback: 7 for "3-7", 4 for "2-4".
    auto cb = [this](auto res) {
      trace.push_back("callback " + std::to_string(res->randomseed) + " joined " +
                      std::to_string(stages().LastJoinStage));
    };
    if (c.difficult == StageDifficult::Hard) {
      stages().Send_HardCampaignBegin("", cb);
    } else {
      stages().Send_CampaignBegin("", cb);
    }
    Done();
    // The start is logged with the progress from the reply, not the "2-1" or "1-1" held before the
    // call, and the hard start has no "H" in front, unlike the hard finish.
    EXPECT_EQ(trace, (Trace{c.logged, std::string("callback 5 joined ") +
                                          (c.difficult == StageDifficult::Hard ? "4" : "7")}));
    EXPECT_EQ(account().GetUserData().campaign, c.normal);
    EXPECT_EQ(account().GetUserData().hcampaign, c.hard);
  }
}

TEST_F(Campaign, AFinishAppliesItsReplyInOrder) {
  // The part of the reply common to all cases. It is appended to a case's own members, which is
  // why each of those ends in a comma.
  const std::string full =
      R"("gain":{"items":[{"tableid":1,"count":3}]},"lvupreward":{"items":[{"tableid":2,"count":2}]},
      "currency":{"gold":900},"usemercenary":{"campaign":4},"newpass":{"eventid":77})";
  struct Case {
    const char* name;
    StageDifficult difficult;
    const char* members;
    // The end is logged under the stage just played, so the old progress must be read before the
    // reply replaces it: a move from 3-10 to 4-1 logs "end 3-10".
    Trace logged;
    const char* normal;  // the progress afterwards
    const char* hard;
    // The currency in the reply is the new balance and not an amount to add: 500 before and 900 in
    // the reply gives 900, not 1400.
    int64_t gold;
    // The amount of item 1 from the gain. The level-up reward is paid together with it, so item 2
    // is expected at 2 whenever this is not 0.
    int32_t items;
    size_t passes;
    bool another;
  };
  // In the case without progress the callback still gets the gain of 3, the pass is still added
  // and the mercenary use is still taken over; only the progress, the wallet and the items stay as
  // they were.
  const Case cases[] = {
      // After 3-10 the server moves the progress into chapter 4; the chapter on show stays 3.
      {"normal 3-10 to 4-1",
       StageDifficult::Normal,
       R"("campaign":"4-1",)",
       {"end 3-10", "clear 3-10", "callback 3"},
       "4-1",
       "2-3",
       900,
       3,
       1,
       true},
      // The hard finish logs "H" and the normal row's name of the hard numbers, no attribution.
      {"hard 2-3 to 2-4",
       StageDifficult::Hard,
       R"("hcampaign":"2-4",)",
       {"end H2-3", "callback 3"},
       "3-10",
       "2-4",
       900,
       3,
       1,
       false},
      // Without a progress neither the progress nor the wallet nor the rewards change.
      {"no progress",
       StageDifficult::Normal,
       R"("campaign":"",)",
       {"end 3-10", "callback 3"},
       "3-10",
       "2-3",
       500,
       0,
       1,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The managers are singletons that outlive a case, so each one is put back to a known state
    // first. Without this the second case would find 6 of item 1 instead of 3, and two passes
    // instead of one.
    Progress(c.difficult, "3-10", 3, "2-3", 2);
    ItemManager::Instance()->SetItemList(nullptr);
    AccountManager::Instance()->UpdateSAsset(std::make_shared<D::SCurrency>());
    AccountManager::Instance()->GetCurrency()->gold = 500;
    EventManager::Instance()->m_passPacketList->clear();
    MercenaryManager::Instance()->UseMercenary.campaign = 0;
    trace.clear();
    Answer(c.difficult == StageDifficult::Hard ? Area::HardCampaign : Area::Campaign,
           Action::Finish, c.members + full);
    // Writes -1 when the gain or its item list is missing, so that an absent gain shows up as a
    // wrong trace entry and not as a crash.
    auto cb = [this](Shared<D::SProperty> gain) {
      trace.push_back("callback " +
                      std::to_string(gain && gain->items ? gain->items->front()->count : -1));
    };
    if (c.difficult == StageDifficult::Hard) {
      stages().Send_HardCampaignFinish("", "", 0, "", cb);
    } else {
      stages().Send_CampaignFinish("", "", 0, "", cb);
    }
    Done();
    EXPECT_EQ(trace, c.logged);
    EXPECT_EQ(account().GetUserData().campaign, c.normal);
    EXPECT_EQ(account().GetUserData().hcampaign, c.hard);
    EXPECT_EQ(account().Gold(), c.gold);
    EXPECT_EQ(ItemManager::Instance()->GetItemAmount(1), c.items);
    EXPECT_EQ(ItemManager::Instance()->GetItemAmount(2), c.items == 0 ? 0 : 2);
    EXPECT_EQ(EventManager::Instance()->m_passPacketList->size(), c.passes);
    // The same in all three cases, since the mercenary use does not depend on the reply carrying a
    // progress.
    EXPECT_EQ(MercenaryManager::Instance()->UseMercenary.campaign, 4);
    EXPECT_EQ(stages().IsAnotherChapter(), c.another);
  }
}

TEST_F(Campaign, AFinishWithoutGainOrCurrencyStillMovesTheProgress) {
  Progress(StageDifficult::Normal, "3-9", 3);
  Answer(Area::Campaign, Action::Finish, R"("campaign":"3-10")");
  bool called = false;
  stages().Send_CampaignFinish("", "", 0, "", [&](Shared<D::SProperty> gain) {
    called = true;
    // A missing gain reaches the callback as a null pointer, so callbacks have to check it before
    // reading items.
    EXPECT_EQ(gain, nullptr);
  });
  Done();
  EXPECT_TRUE(called);
  EXPECT_EQ(account().GetUserData().campaign, "3-10");
  // Without a currency in the reply the wallet keeps the balance it had before the call.
  EXPECT_EQ(account().Gold(), 500);
  EXPECT_EQ(trace, (Trace{"end 3-9", "clear 3-9"}));
}

// Progress 4-1 with chapter 3 on show is the state a finished chapter leaves behind. The reply
// moves the chapter on show to 4, so the two agree again and IsAnotherChapter turns false; the
// progress text itself is not part of this reply.
TEST_F(Campaign, TheNextChapterMovesTheChapterOnShowThenCallsBackRaisesAndTeaches) {
  Progress(StageDifficult::Normal, "4-1", 3, "3-1", 2);
  Answer(Area::Campaign, Action::NextChapter, R"("oldchapter":3,"newchapter":4)");
  stages().Send_NextChapter(Mark("callback"));
  Done();
  EXPECT_EQ(trace, (Trace{"callback", "event", "tutorial"}));
  EXPECT_EQ(account().GetUserData().campaignchapter, 4);
  EXPECT_FALSE(stages().IsAnotherChapter());
  stages().m_eCurrentDifficult = StageDifficult::Hard;
  // The hard reply uses its own member names, oldhchapter and newhchapter, and must change the
  // hard chapter alone: 3 for hard while normal stays at 4.
  Answer(Area::HardCampaign, Action::NextChapter, R"("oldhchapter":2,"newhchapter":3)");
  stages().Send_NextHardChapter(nullptr);
  Done();
  EXPECT_EQ(account().GetUserData().hcampaignchapter, 3);
  EXPECT_EQ(account().GetUserData().campaignchapter, 4);
}

TEST_F(Campaign, ChapterRecordsGoToTheCallbackUnchanged) {
  Answer(Area::Campaign, Action::Info, R"("infos":[{"playerid":5,"campaign":"3-2"}])");
  Answer(Area::HardCampaign, Action::Info, "");
  int64_t player = 0;
  stages().Send_ChapterInfo("3-2", [&](Shared<ServerProtocol::ResCampaignInfo> res) {
    // A failed assertion here leaves just the lambda, not the test. The player id then stays 0 and
    // the check after Done fails as well.
    ASSERT_TRUE(res->infos);
    player = res->infos->front()->playerid;
  });
  // Shows that the callback ran at all; otherwise the expectation inside it could be skipped
  // without notice.
  bool hardCalled = false;
  stages().Send_HardChapterInfo("2-2", [&](Shared<ServerProtocol::ResHardCampaignInfo> res) {
    hardCalled = true;
    EXPECT_EQ(res->infos, nullptr);  // a missing list stays missing
  });
  Done();
  EXPECT_EQ(player, 5);
  EXPECT_TRUE(hardCalled);
}

TEST_F(Campaign, AFailedCallChangesNothingAndCallsNobody) {
  // Matched by position with the sends below: entry i names the reply that is made to fail for
  // send i, so both lists must keep the same order and length.
  const std::vector<std::pair<Area, Action>> calls = {
      {Area::Campaign, Action::Begin},       {Area::HardCampaign, Action::Begin},
      {Area::Campaign, Action::Finish},      {Area::HardCampaign, Action::Finish},
      {Area::Campaign, Action::NextChapter}, {Area::HardCampaign, Action::NextChapter},
      {Area::Campaign, Action::Info},        {Area::HardCampaign, Action::Info},
      {Area::Campaign, Action::Buddy},       {Area::HardCampaign, Action::Buddy}};
  StageManager& m = stages();
  const std::vector<std::function<void()>> sends = {
      [&] { m.Send_CampaignBegin("", [this](auto) { trace.push_back("called"); }); },
      [&] { m.Send_HardCampaignBegin("", [this](auto) { trace.push_back("called"); }); },
      [&] { m.Send_CampaignFinish("", "", 0, "", [this](auto) { trace.push_back("called"); }); },
      [&] {
        m.Send_HardCampaignFinish("", "", 0, "", [this](auto) { trace.push_back("called"); });
      },
      [&] { m.Send_NextChapter(Mark("called")); },
      [&] { m.Send_NextHardChapter(Mark("called")); },
      [&] { m.Send_ChapterInfo("3-2", [this](auto) { trace.push_back("called"); }); },
      [&] { m.Send_HardChapterInfo("2-2", [this](auto) { trace.push_back("called"); }); },
      [&] { m.Send_CampaignBuddy(Mark("called")); },
      [&] { m.Send_HardCampaignBuddy(Mark("called")); },
  };
  for (size_t i = 0; i < calls.size(); ++i) {
    SCOPED_TRACE(engine::enum_name(calls[i].first) + "/" + engine::enum_name(calls[i].second));
    Progress(StageDifficult::Normal, "3-5", 3, "2-2", 2);
    // The buddy window has to be over, or the two buddy calls would be answered from memory and
    // run their callback without meeting the failure.
    m.buddyRefreshTime = TimeManager::Instance()->GetServerNow();
    m.LastJoinStage = 0;
    trace.clear();
    game_.answer_result(calls[i].first, calls[i].second, 5);
    sends[i]();
    Done();
    // Also covers the stage logs, the attribution, the change event and the tutorial, as they
    // write to the same trace.
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(account().GetUserData().campaign, "3-5");
    EXPECT_EQ(account().GetUserData().hcampaignchapter, 2);
    EXPECT_EQ(m.LastJoinStage, 0);
  }
  // A finish given a failure handler hands it the code instead.
  game_.answer_result(Area::Campaign, Action::Finish, 5);
  int32_t failed = 0;
  // The success callback is null here, so the code can only arrive through the failure handler,
  // the last argument.
  m.Send_CampaignFinish("", "", 0, "", nullptr, [&](int32_t code) { failed = code; });
  Done();
  EXPECT_EQ(failed, 5);
}

// ---- Other players -----------------------------------------------------------------------------

Shared<D::SPlayer> Player(int64_t id, const char* campaign, const char* hcampaign = "") {
  auto p = std::make_shared<D::SPlayer>();
  p->playerid = id;
  p->campaign = campaign;
  p->hcampaign = hcampaign;
  return p;
}

// Reads through the pointer without a check, so the list must not be null. The ids keep the order
// of the list, which the comparisons rely on.
std::vector<int64_t> PlayerIds(const StageManager::PlayerList& list) {
  std::vector<int64_t> out;
  for (const auto& p : *list) out.push_back(p->playerid);
  return out;
}

TEST_F(Campaign, TheBuddyWindowServesBothDifficulties) {
  struct Step {
    const char* name;
    bool hard;
    int32_t minutesLater;  // server time moved on before the request
    bool sent;
  };
  // The minutes add up from step to step. The hard request at 5 minutes falls inside the window
  // opened by the normal reply; 6 more make 11, the window is over and it is sent. That hard reply
  // opens a new window, so the normal request after it is answered from memory.
  const Step steps[] = {
      {"the first normal request", false, 0, true},
      {"a second normal request at once", false, 0, false},
      {"a hard request 5 minutes later", true, 5, false},
      {"a hard request 11 minutes after the reply", true, 6, true},
      {"a normal request right after", false, 0, false},
  };
  Answer(Area::Campaign, Action::Buddy, R"("people":[{"playerid":1,"campaign":"3-1"}])");
  Answer(Area::HardCampaign, Action::Buddy, R"("people":[{"playerid":2,"campaign":"2-2"}])");
  stages().buddyRefreshTime = TimeManager::Instance()->GetServerNow();
  // The steps count from this fixed value and not from the running server clock, so real time
  // spent in the test does not add to the minutes.
  engine::DateTime now = TimeManager::Instance()->GetServerNow();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    now = now + engine::TimeSpan::from_minutes(s.minutesLater);
    TimeManager::Instance()->SetBaseTime(now);
    const size_t before = game_.requests().size();
    bool called = false;
    auto cb = [&] { called = true; };
    s.hard ? stages().Send_HardCampaignBuddy(cb) : stages().Send_CampaignBuddy(cb);
    // From memory the callback runs before the send returns.
    EXPECT_EQ(called, !s.sent);
    // Waits for the reply while the flag still exists, since the callback holds a reference to
    // this step's local variable.
    Done();
    EXPECT_TRUE(called);
    EXPECT_EQ(game_.requests().size(), before + (s.sent ? 1 : 0));
  }
  // Only the window is shared, not the players: each difficulty keeps the list from its own reply.
  EXPECT_EQ(PlayerIds(stages().GetStageUserList(StageDifficult::Normal)),
            (std::vector<int64_t>{1}));
  EXPECT_EQ(PlayerIds(stages().GetStageUserList(StageDifficult::Hard)), (std::vector<int64_t>{2}));

  // A reply without people keeps the list.
  TimeManager::Instance()->SetBaseTime(now + engine::TimeSpan::from_minutes(11));
  Answer(Area::Campaign, Action::Buddy, "");
  stages().Send_CampaignBuddy(nullptr);
  Done();
  EXPECT_EQ(PlayerIds(stages().GetStageUserList(StageDifficult::Normal)),
            (std::vector<int64_t>{1}));
}

TEST_F(Campaign, PlayersAreFoundByTheirNormalProgress) {
  auto list = MakeSharedList<Shared<D::SPlayer>>();
  for (auto p :
       {Player(1, "3-2", "1-1"), Player(2, "3-5"), Player(3, "4-1", "3-2"), Player(4, "x")}) {
    list->push_back(p);
  }
  // The list is stored as the hard one, yet the searches below go by the normal text: "3-2" finds
  // player 1 and not player 3, whose hard progress is "3-2" but whose normal progress is "4-1".
  stages().SetStageUserList(StageDifficult::Hard, list);
  stages().SetStageUserList(StageDifficult::Hard, nullptr);  // a missing list changes nothing
  EXPECT_EQ(PlayerIds(stages().FindCurrentStagePlayer(StageDifficult::Hard, "3-2")),
            (std::vector<int64_t>{1}));
  EXPECT_EQ(PlayerIds(stages().FindCurrentChapterPlayer(StageDifficult::Hard, 3)),
            (std::vector<int64_t>{1, 2}));
  // The text "x" cannot be read and counts as chapter 0, so player 4 turns up here and in no real
  // chapter.
  EXPECT_EQ(PlayerIds(stages().FindCurrentChapterPlayer(StageDifficult::Hard, 0)),
            (std::vector<int64_t>{4}));
  // A difficulty without a list: new empty lists, nothing stored.
  EXPECT_TRUE(stages().FindCurrentStagePlayer(StageDifficult::Normal, "3-2")->empty());
  EXPECT_TRUE(stages().GetStageUserList(StageDifficult::Normal)->empty());
  // Reading must not create an entry for a difficulty that has no list yet.
  EXPECT_FALSE(stages().m_dicStagePlayerDataList.contains(StageDifficult::Normal));
}

TEST_F(Campaign, FriendsJoinBothListsOncePerPlayer) {
  auto friendOf = [](int64_t id) {
    auto f = std::make_shared<D::SFriend>();
    f->playerid = id;
    f->nickname = "f" + std::to_string(id);
    f->campaign = "3-3";
    f->hcampaign = "2-2";
    f->cp = 70;
    return f;
  };
  // Accepting a friend: the single form for each difficulty, raising each time.
  stages().AddFriendConvertPlayer(StageDifficult::Normal, friendOf(8), true);
  // With true as the last argument each single call raises the change event, hence two entries for
  // two calls.
  stages().AddFriendConvertPlayer(StageDifficult::Hard, friendOf(8), true);
  EXPECT_EQ(trace, (Trace{"event", "event"}));
  // The friend list holds the same friend again and one more: one raise for the list.
  trace.clear();
  auto friends = MakeSharedList<Shared<D::SFriend>>();
  friends->push_back(friendOf(8));
  friends->push_back(friendOf(9));
  // The list form adds every friend to both difficulties and raises the event once at the end, not
  // per friend or per difficulty. Friend 8 is already in both lists and is not added again, so
  // they end as 8, 9.
  stages().AddFriendConvertPlayer(friends);
  EXPECT_EQ(trace, (Trace{"event"}));
  for (StageDifficult d : {StageDifficult::Normal, StageDifficult::Hard}) {
    const auto list = stages().GetStageUserList(d);
    EXPECT_EQ(PlayerIds(list), (std::vector<int64_t>{8, 9}));
    EXPECT_EQ(list->front()->campaign, "3-3");
    EXPECT_EQ(list->front()->hcampaign, "");  // placed by the normal progress
    EXPECT_EQ(list->front()->nickname, "f8");
    EXPECT_EQ(list->front()->cp, 70);
  }
  // An empty friend list still raises once.
  trace.clear();
  stages().AddFriendConvertPlayer(MakeSharedList<Shared<D::SFriend>>());
  EXPECT_EQ(trace, (Trace{"event"}));
}

// ---- The stored difficulty ---------------------------------------------------------------------

TEST_F(Campaign, TheDifficultyIsStoredPerPlayerAndRestoredWithTheFirstData) {
  // Fills the static hooks used further down, the one that restores the difficulty and the one
  // that gives the current idle stage.
  CampaignServices::Install();
  stages().SetCurrentDifficult(StageDifficult::Hard);
  EXPECT_TRUE(stages().IsDifficultHard());
  // The default of -1 tells a value that was not stored from a stored Normal, which is 0.
  EXPECT_EQ(DataStorage::PrefsManager::GetInt("USER_CAMPAIGN_MODE7", -1), 1);
  EXPECT_TRUE(DataStorage::DATA_PLAYINFO::LoadCampaignModeIsHard());
  stages().SetCurrentDifficult(StageDifficult::Normal);
  EXPECT_EQ(DataStorage::PrefsManager::GetInt("USER_CAMPAIGN_MODE7", -1), 0);
  // The first data's step restores it through the installed hook.
  AccountRequestHooks::Call(AccountRequestHooks::SetCurrentDifficult, true);
  // The difficulty was Normal just before, so Hard can only come from the hook.
  EXPECT_EQ(stages().GetCurrentDifficult(), StageDifficult::Hard);
  // The idle rewards read the current idle stage.
  Progress(StageDifficult::Hard, "3-10", 3, "2-4", 2);
  // Null is the fallback for a hook that is not set. Normal progress 3-10 has idle row 310, so the
  // expected pointer is not null and the fallback could not pass for it.
  EXPECT_EQ(RewardEnvironment::Value(RewardEnvironment::CurrentStageIdle,
                                     static_cast<const TableData::TableData_Stageidle*>(nullptr)),
            stages().GetCurrentStageIdle());
}

}  // namespace
