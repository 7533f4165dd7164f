// The tower floor screen against the loopback game server: the floors listed around the player's
// floor, each row's state (gate, enemies and battle button, clear mark), the other players'
// icons, the refusal at the daily limit, the all-cleared message, the daily reset closing the
// tower, and the clear of a won floor with the scroll to the next; the floor's clear records with
// their statistics, and the tower ranking with its medals, floors, own row and subscription.

#include "screens/tower/StageTowerPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "account/TimeEventManager.h"
#include "content/tower/StagetowerManager.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "screens/battle/statistics/BattleGraphTemplates.h"
#include "screens/campaign/StageCurrentUserPopup.h"
#include "screens/tower/StageTowerListPopup.h"
#include "screens/tower/TowerRankingPopup.h"
#include "screens/tower/TowerStageInformationPopup.h"
#include "support/AudioClips.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rows/TowerTables.h"
#include "ui/helpers/Helper_Account.h"
#include "ui/helpers/RichText.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;

// Drives the tower screens by clicks and canned replies and checks what the widgets then show. A
// floor screen test fills the tables, sets the player's floors, picks a tower, queues the players'
// reply and only then opens the screen, which works from all of these. The managers, the popup
// stack and the hooks are shared by the whole process, so the fixtures prepare them before a test
// and clear them after it. The digest below is stored on the client, given to the server and
// written into the replies, so that both sides name the same tables.
constexpr const char* kDigest = "5d41402abc4b2a76b9719d911017c592";

// Two numberings run through the tests. The player's floor is the one to beat next, so 5 means
// that floors 1 to 4 are cleared. A tower is picked by its faction type: 0 is the general tower, 1
// the fire tower.
class TowerFloorTest : public nettest::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    DataStorage::DATA_PLAYINFO::SaveBalanceMD5(kDigest);
    game_.set_table_digest(kDigest);
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    // The popup stack is a singleton; a popup left by an earlier test could be found by Find and
    // taken for this test's own, so the stack is emptied before anything is shown.
    GuiManager::ClearAll();
    ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
    // Templates must be registered before a popup can be shown by its key or opened by a click.
    PopupTemplates::RegisterCommonPopups();
    StageTowerListPopup::Register();
    StageCurrentUserPopup::Register();
    testsupport::PrepareUiSounds();
    // The fire tower of the test tables opens on Mondays only, so the clock starts on one. The
    // reset tests move it to the Tuesday to shut that tower.
    TimeManager::Instance()->SetBaseTime(
        *engine::DateTime::parse("2024-03-04T12:00:00"));  // Monday
  }
  void TearDown() override {
    // The hooks are static and outlive the test, while the lambdas put into them often capture the
    // test's locals by reference. Left in place, they would be called in the next test with
    // dangling references.
    TowerHooks::OpenTowerScreen = nullptr;
    TowerHooks::IsUnlockContent = nullptr;
    TowerFloorHooks::SpecialSellerPending = nullptr;
    TowerFloorHooks::LoadCurrentUsers = nullptr;
    TowerFloorHooks::LoadStageInformation = nullptr;
    // The manager is a singleton too: a pending clear effect or a leftover list of players would
    // change the first frame of the next test's screen.
    StagetowerManager::Instance()->SetIsShowClearEffect(false);
    StagetowerManager::Instance()->OtherTowerUsers.clear();
    GuiManager::ClearAll();
    NetTest::TearDown();
  }
  // The general tower and the fire tower (open Mondays, three floors a day), each with floors
  // 1 to `last`, enabled up to `open` (battle 1000 + floor, rewards "r<floor>").
  static void Tables(int32_t last, int32_t open) {
    // The battle numbers keep the towers apart: floor 12 is battle 1012 in the general tower and
    // 2012 in the fire tower. Only the general rows get rewards, and no battle rows are added, so
    // no floor has foes to show.
    auto group = registrytest::MakeMinimalGroup();
    group->TowerTable = std::make_shared<TableData::TowerTable>();
    auto general = registrytest::AddRow(group->TowerTable);
    general->TowerId = "NORMALTOWER";
    general->EnterDay = "ALL";
    general->ContentId = "StageTower";
    auto fire = registrytest::AddRow(group->TowerTable);
    fire->TowerId = "FIRETOWER";
    fire->EnterDay = "[MON]";
    fire->UseFaction = 1;
    fire->DailyChallengeFloor = 3;
    fire->ContentId = "FactionTower";
    group->TowerNormalTable = std::make_shared<TableData::TowerNormalTable>();
    group->TowerFireTable = std::make_shared<TableData::TowerFireTable>();
    for (int32_t floor = 1; floor <= last; ++floor) {
      auto row = registrytest::AddRow(group->TowerNormalTable);
      row->FloorID = floor;
      row->BattleID = 1000 + floor;
      // Tables(51, 50) makes 51 rows of which the last is disabled; that is how a test gets a
      // player standing above the highest open floor.
      row->Enable = floor <= open;
      row->Rewards = "r" + std::to_string(floor);
      auto fireRow = registrytest::AddRow(group->TowerFireTable);
      fireRow->FloorID = floor;
      fireRow->BattleID = 2000 + floor;
      fireRow->Enable = floor <= open;
    }
    // ASSERT returns from this helper only, not from the test that called it, so a failed load is
    // reported here and the test runs on.
    ASSERT_TRUE(TableManager::Init(group).ok());
  }
  // The player's floors: the general tower's, then the fire tower's.
  static void Floors(int32_t general, int32_t fire) {
    // The floors arrive through a decoded login reply, as the account manager takes them, and
    // their place in the array matches the faction type: Floors(1, 3) gives [1,3], so the fire
    // tower stands at floor 3.
    AccountManager::Instance()->SetUserDataInfo(
        testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
            R"({"result":0,"token":"t","now":"2024-03-04T12:00:00","towerfloors":[)" +
            std::to_string(general) + "," + std::to_string(fire) + "]}"));
  }
  // The argument is the inside of the JSON array: player objects joined by commas, without the
  // brackets. An empty string gives a valid reply with no players.
  void AnswerOthers(const std::string& users) {
    game_.answer(Area::Tower, Action::Others,
                 gametest::Reply(200, "{\"result\":0,\"table\":\"" + std::string(kDigest) +
                                          "\",\"users\":[" + users + "]}"));
  }
  // Opens the selected tower's floor screen as the tower list does, with the players' reply.
  StageTowerPopup* Open(const std::string& users = "") {
    // The reply is queued before the screen is shown, because the screen asks for the other
    // players as it opens.
    AnswerOthers(users);
    GuiManager::Instance()->ShowByKey("StageTowerPopup", GuiManager::ELayerType::Front, true,
                                      std::nullopt);
    // Settle lets the request and its reply finish, and the tick after it gives the screen a frame
    // to apply the result. EXPECT stands here because ASSERT can't be used in a function that
    // returns a value; callers check the returned pointer instead.
    EXPECT_TRUE(Settle());
    world().tick();
    return GuiManager::Instance()->Find<StageTowerPopup>();
  }
  // Gives the floor numbers in list order, which runs from the highest floor at the top down to
  // the lowest.
  static std::vector<int32_t> Shown(const StageTowerPopup& popup) {
    std::vector<int32_t> ids;
    for (const auto& f : popup.m_tStageTowerInfo) ids.push_back(f.FloorID);
    return ids;
  }
  // Counts down with both ends included, to match the list's order: Range(3, 1) is 3, 2, 1. With
  // from below to, the result is empty.
  static std::vector<int32_t> Range(int32_t from, int32_t to) {
    std::vector<int32_t> ids;
    for (int32_t id = from; id >= to; --id) ids.push_back(id);
    return ids;
  }
  // An entry's index in the popup's floor list is also its index in the scroll content, so the
  // floor is looked up in the first and the widget taken from the second. A floor that isn't
  // listed gives null.
  static TowerFloorEntity* Row(StageTowerPopup& popup, int32_t floor) {
    for (size_t i = 0; i < popup.m_tStageTowerInfo.size(); ++i)
      if (popup.m_tStageTowerInfo[i].FloorID == floor)
        return popup.mScrollContentTowerFloor->GetInstance(static_cast<int32_t>(i));
    return nullptr;
  }
  // A missing object counts as not visible, so optional parts of a row can be checked without a
  // null test first.
  static bool Visible(const engine::SceneObject* o) { return o && drv::visible(o); }
  static bool ButtonShown(const TowerFloorEntity& r) {
    return Visible(&r.m_cBattleStart->object());
  }
  static bool GateShown(const TowerFloorEntity& r) {
    return Visible(&r.m_gateSkeletonGraphic->object());
  }
  static bool ClearShown(const TowerFloorEntity& r) { return Visible(r.m_obClear.get()); }
  // The scroll position is read from the content's anchored y, which grows as the list is moved to
  // lower floors: one row of 400 further down adds 400.
  static float ContentY(const StageTowerPopup& p) {
    return p.mScrollContentTowerFloor->contentTransform()->anchored_position.y;
  }
  // The message box on top and its text key, "" without one.
  static std::string MessageText() {
    // A box that exists but is inactive counts as no message, so an earlier, closed box isn't
    // mistaken for a new one. The text key is the second parameter, hence the size check before
    // index 1 is read.
    ConfirmPopup* box = GuiManager::Instance()->Find<ConfirmPopup>();
    if (!box || !box->object().active_self() || !box->GetParams() || box->GetParams()->size() < 2)
      return "";
    return (*box->GetParams())[1];
  }

  // The frames of these seconds at the fixture's 1 ms step.
  void Run(double seconds) {
    // The second argument leaves ten frames more than the time needs: 0.1 s is 100 steps of 1 ms,
    // and 110 are passed.
    world().run_seconds(seconds, static_cast<int>(seconds * 1000.0) + 10);
  }

  // Built on the base fixture's server, which is constructed before this member and destroyed
  // after it. A new fixture object is made for each test, so answers and recorded requests start
  // empty.
  gametest::LoopbackGameServer game_{server_};
};

// The top row is the player's floor plus three, held at the highest open floor: 5 + 3 = 8 with 50
// open, but 49 + 3 = 52 becomes 50. Below it the list runs down to floor 1.
TEST_F(TowerFloorTest, TheListHoldsTheClearedFloorsTheCurrentAndUpToThreeOpenAbove) {
  struct Case {
    int32_t last, open, floor;
    std::vector<int32_t> shown;
    int32_t maxFloor, viewRow;
  };
  // In these cases the view row is the index of the player's floor in the list, held at 2. Floor 5
  // has index 3 in 8, 7, 6, 5 and gives 2; floor 49 has index 1 and stays 1; floor 51 isn't listed
  // and gives -1.
  const Case cases[] = {
      {50, 50, 5, Range(8, 1), 50, 2},    {50, 50, 49, Range(50, 1), 50, 1},
      {51, 50, 51, Range(50, 1), 50, -1},  // every open floor cleared
      {50, 47, 5, Range(8, 1), 47, 2},     // the last rows disabled
      {50, 47, 46, Range(47, 1), 47, 1},  {3, 3, 1, Range(3, 1), 3, 2},
  };
  for (const Case& c : cases) {
    Tables(c.last, c.open);
    Floors(c.floor, 1);
    // The tower is chosen before Open, since the screen shows the tower selected in the manager.
    StagetowerManager::Instance()->SetFactionType(0);
    StageTowerPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Shown(*popup), c.shown) << "floor " << c.floor;
    EXPECT_EQ(popup->m_maxFloor, c.maxFloor) << "floor " << c.floor;
    EXPECT_EQ(popup->ViewRow(), c.viewRow) << "floor " << c.floor;
    // A new screen per case: a kept one computes the highest open floor once per tower.
    GuiManager::Instance()->HideGuiBaseAll(true);
    world().tick();
  }
}

// With the player at floor 5, rows 6, 5 and 4 cover the three states a row can have: locked above,
// current, and cleared below.
TEST_F(TowerFloorTest, EachRowShowsItsStateAgainstThePlayersFloor) {
  Tables(50, 50);
  Floors(5, 1);
  StagetowerManager::Instance()->SetFactionType(0);
  StageTowerPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  // The view row 2 stands at the top: 400 x 2 - (1400 - 1024).
  EXPECT_FLOAT_EQ(ContentY(*popup), 424.0f);
  struct Case {
    int32_t floor;
    bool button, gate, clear;
  };
  // One part is visible per row and the other two are hidden, so a row that kept a part from
  // another state would fail here.
  const Case cases[] = {{6, false, true, false}, {5, true, false, false}, {4, false, false, true}};
  for (const Case& c : cases) {
    TowerFloorEntity* row = Row(*popup, c.floor);
    ASSERT_NE(row, nullptr) << c.floor;
    EXPECT_EQ(ButtonShown(*row), c.button) << c.floor;
    EXPECT_EQ(GateShown(*row), c.gate) << c.floor;
    EXPECT_EQ(ClearShown(*row), c.clear) << c.floor;
    EXPECT_EQ(row->m_isClear, c.clear) << c.floor;
    EXPECT_EQ(row->m_cFloorString->paramList, (std::vector<std::string>{std::to_string(c.floor)}));
  }
  // The gate of the general tower; a cleared floor of the list carries no rewards, so its records
  // take the table's.
  EXPECT_EQ(Row(*popup, 6)->m_gateSkeletonGraphic->initial_skin, "normal");
  // The skin follows the faction type, and 5, which is past the fire to water range checked here,
  // falls back to the general tower's gate.
  EXPECT_EQ(TowerFloorEntity::GateSkin(4), std::string("water"));
  EXPECT_EQ(TowerFloorEntity::GateSkin(5), std::string("normal"));
  EXPECT_TRUE(Row(*popup, 4)->m_tStageTowerInfo.Rewards.empty());
  EXPECT_EQ(Row(*popup, 4)->m_tStageTowerInfo.BattleID, 1004);
  std::vector<std::string> loaded;
  // The hook stands in for the loading of the records popup and writes down what it was given,
  // with a null list counted as 0 records.
  TowerFloorHooks::LoadStageInformation = [&](GuiBase* shown, StagetowerManager::Records records,
                                              std::string reward, int32_t battle) {
    loaded.push_back(shown->TypeName() + " " + std::to_string(records ? records->size() : 0) + " " +
                     reward + " " + std::to_string(battle));
  };
  game_.answer(Area::Tower, Action::Info,
               gametest::Reply(200, "{\"result\":0,\"table\":\"" + std::string(kDigest) +
                                        "\",\"infos\":[{\"playerid\":4,\"cp\":10}]}"));
  ASSERT_TRUE(drv::click(&Row(*popup, 4)->m_cFloorString->object()));
  // Checked before Settle on purpose: the rewards are filled in by the click itself, from the
  // table row, and don't wait for the server's reply.
  EXPECT_EQ(Row(*popup, 4)->m_strRewards, "r4");
  ASSERT_TRUE(Settle());
  // The text reads popup type, number of records, rewards, battle: one record came in the reply,
  // and r4 and 1004 are the table's values for floor 4.
  EXPECT_EQ(loaded, (std::vector<std::string>{"TowerStageInformationPopup 1 r4 1004"}));
}

// Three players on floor 5 meet two icons, while floor 6 has one player and floor 4 none, so the
// rows show a full, a partly filled and an empty set of icons.
TEST_F(TowerFloorTest, AFloorShowsAsManyPlayersAsItHasIconsAndATapListsThemAll) {
  Tables(50, 50);
  Floors(5, 1);
  StagetowerManager::Instance()->SetFactionType(0);
  std::vector<int64_t> listed;
  TowerFloorHooks::LoadCurrentUsers = [&](GuiBase*,
                                          std::vector<Shared<ZKShare::Define::STowerUser>> users) {
    for (const auto& u : users) listed.push_back(u->playerid);
  };
  StageTowerPopup* popup =
      Open(R"({"playerid":1,"floor":5},{"playerid":2,"floor":5},{"playerid":3,"floor":5},
                                  {"playerid":4,"floor":6})");
  ASSERT_NE(popup, nullptr);
  TowerFloorEntity* five = Row(*popup, 5);
  TowerFloorEntity* four = Row(*popup, 4);
  ASSERT_TRUE(five && four);
  EXPECT_TRUE(Visible(&five->m_obCustomProfileSlot[0]->object()));
  EXPECT_TRUE(Visible(&five->m_obCustomProfileSlot[1]->object()));
  EXPECT_FALSE(Visible(&four->m_obCustomProfileSlot[0]->object()));
  EXPECT_TRUE(Visible(&Row(*popup, 6)->m_obCustomProfileSlot[0]->object()));
  EXPECT_FALSE(Visible(&Row(*popup, 6)->m_obCustomProfileSlot[1]->object()));
  // The second icon is tapped, yet the list must hold players 1, 2 and 3: a tap hands over the
  // whole floor's players, not the one pictured, nor just the two with an icon.
  ASSERT_TRUE(drv::click(&five->m_obCustomProfileSlot[1]->m_Button->object()));
  EXPECT_EQ(listed, (std::vector<int64_t>{1, 2, 3}));
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<StageCurrentUserPopup>());
}

TEST_F(TowerFloorTest, AtTheDailyLimitTheBattleButtonRefuses) {
  Tables(50, 50);
  Floors(1, 3);
  StagetowerManager::Instance()->SetFactionType(1);
  // The count is keyed by faction type. The fire tower's table row allows three floors a day, so a
  // count of 3 has reached the limit.
  StagetowerManager::Instance()->m_challengeCountDic[1] = 3;
  StageTowerPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  TowerFloorEntity* row = Row(*popup, 3);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->m_gateSkeletonGraphic->initial_skin, "fire");
  // The button is still shown and clickable at the limit; the refusal comes as a message after the
  // click.
  ASSERT_TRUE(drv::click(&row->m_cBattleStart->object()));
  EXPECT_EQ(MessageText(), "ui_localize_area_cromanyon_challenge_impossible");
  // The manager outlives the test and TearDown doesn't touch this count, so it is put back here; a
  // leftover 3 would block the fire tower in later tests.
  StagetowerManager::Instance()->m_challengeCountDic[1] = 0;
}

// The player's floor 51 exists in the table but is disabled, so floor 50 is the top row and shows
// as cleared with no button.
TEST_F(TowerFloorTest, EveryOpenFloorClearedShowsTheMessageOnceNoOfferWaits) {
  Tables(51, 50);
  Floors(51, 1);
  StagetowerManager::Instance()->SetFactionType(0);
  bool offerWaits = true;
  // The lambda reads the local by reference, so changing the variable later changes the answer
  // without setting the hook again.
  TowerFloorHooks::SpecialSellerPending = [&] { return offerWaits; };
  StageTowerPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(ButtonShown(*Row(*popup, 50)));
  EXPECT_TRUE(ClearShown(*Row(*popup, 50)));
  Run(0.1);
  EXPECT_EQ(MessageText(), "");
  // The screen isn't reopened between the two checks: it has to go on asking while an offer waits
  // and show the message once none does.
  offerWaits = false;
  Run(0.1);
  EXPECT_EQ(MessageText(), "ui_localize_last_tower_clear");
}

// The fire tower is selected because the general one is open on all days and couldn't be closed by
// a day change.
TEST_F(TowerFloorTest, ADailyResetThatClosesTheTowerLeavesForTheList) {
  Tables(50, 50);
  Floors(1, 3);
  // Only the faction tower's content counts as unlocked, which the tower needs in order to be open
  // at all; what closes it later is then the weekday alone.
  TowerHooks::IsUnlockContent = [](ContentType t) { return t == ContentType::FactionTower; };
  StagetowerManager::Instance()->SetFactionType(1);
  StageTowerPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(MessageText(), "");
  // The clock moves before the event is raised, because the handler checks the tower against the
  // current day. Raised first, it would still see Monday and find the tower open.
  TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-03-05T12:00:00"));  // Tuesday
  TimeEventManager::OnDailyChange.raise();
  ASSERT_EQ(MessageText(), "ERROR_TOO_LONGTIME");
  // The message itself doesn't leave the screen; confirming it does. The change of screen runs
  // behind a wipe, so frames must pass before the floor screen is gone and the list is there.
  GuiManager::Instance()->Find<ConfirmPopup>()->OnConfirm();
  Run(0.8);  // the wipe's cover
  EXPECT_EQ(GuiManager::Instance()->Find<StageTowerPopup>(), nullptr);
  EXPECT_NE(GuiManager::Instance()->Find<StageTowerListPopup>(), nullptr);
}

// The screen listens to the day change on every showing, not on its first frame only.
TEST_F(TowerFloorTest, ADailyResetClosesTheTowerOnTheScreensSecondShowingToo) {
  Tables(50, 50);
  Floors(1, 3);
  TowerHooks::IsUnlockContent = [](ContentType t) { return t == ContentType::FactionTower; };
  StagetowerManager::Instance()->SetFactionType(1);
  ASSERT_NE(Open(), nullptr);
  // Hidden and opened again, the screen may be the same object as before, so a listener added once
  // and removed on hiding would be missing now.
  GuiManager::Instance()->Hide<StageTowerPopup>();
  world().tick();
  ASSERT_NE(Open(), nullptr);
  TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-03-05T12:00:00"));  // Tuesday
  TimeEventManager::OnDailyChange.raise();
  EXPECT_EQ(MessageText(), "ERROR_TOO_LONGTIME");
}

// The player's floor is already 6, so floor 5 is the one just won. The flag must be set before
// Open, as the screen reads and spends it while opening. The Run calls add up, and the times in
// the comments are totals since then.
TEST_F(TowerFloorTest, AWonFloorPlaysItsClearOpensTheNextGateAndScrollsUp) {
  Tables(50, 50);
  Floors(6, 1);
  StagetowerManager::Instance()->SetFactionType(0);
  StagetowerManager::Instance()->SetIsShowClearEffect(true);
  StageTowerPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  // One floor lower first: 400 x 3 - 376; the flag is spent and the scroll sound heard.
  EXPECT_FLOAT_EQ(ContentY(*popup), 824.0f);
  EXPECT_FALSE(StagetowerManager::Instance()->GetIsShowClearEffect());
  bool heard = false;
  for (const auto& clip : testsupport::HeardClips()) heard = heard || clip == "Effect_Scoll";
  EXPECT_TRUE(heard);
  TowerFloorEntity* won = Row(*popup, 5);
  TowerFloorEntity* next = Row(*popup, 6);
  ASSERT_TRUE(won && next);
  // At the start the won floor must not look cleared yet, and the next floor's gate stands shut
  // with its animation halted at time scale 0.
  EXPECT_FALSE(ClearShown(*won));
  EXPECT_FALSE(ButtonShown(*next));
  EXPECT_TRUE(GateShown(*next));
  EXPECT_EQ(next->m_gateSkeletonGraphic->time_scale, 0.0f);
  Run(1.5);
  EXPECT_FALSE(ClearShown(*won));
  Run(0.6);  // 2.1 s: the mark shown; the list moving up
  EXPECT_TRUE(ClearShown(*won));
  Run(1.0);  // 3.1 s: the list at the view row, the gate opening
  // The list has moved up by one row of 400, from 824 to 424, which is where it would have stood
  // at once without the effect.
  EXPECT_FLOAT_EQ(ContentY(*popup), 424.0f);
  EXPECT_EQ(next->m_gateSkeletonGraphic->time_scale, 1.0f);
  EXPECT_FALSE(ButtonShown(*next));
  Run(2.0);  // 5.1 s: the battle button fading in
  ASSERT_TRUE(ButtonShown(*next));
  // About 0.1 s into the fade the button is visible but still faint. The bounds are loose because
  // the exact value depends on the frame in which the fade began.
  const float alpha = next->m_cBattleStart->color.a;
  EXPECT_GT(alpha, 0.0f);
  EXPECT_LT(alpha, 0.5f);
  Run(1.0);
  EXPECT_FLOAT_EQ(next->m_cBattleStart->color.a, 1.0f);
}

// A won floor's clear plays the death of the floor's foes only: a floor whose battle names none
// shows no figure, and no death plays on a figure without a unit.
TEST_F(TowerFloorTest, AWonFloorsClearShowsNoFigureWhereTheFloorHasNoFoe) {
  Tables(50, 50);  // no battle rows: the floors name no foe
  Floors(6, 1);
  StagetowerManager::Instance()->SetFactionType(0);
  StagetowerManager::Instance()->SetIsShowClearEffect(true);
  // Earlier tests may have logged the same text, so the log is emptied before the screen opens and
  // the later check covers this screen only.
  engine::log::clear_recent();
  StageTowerPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  TowerFloorEntity* won = Row(*popup, 5);
  ASSERT_NE(won, nullptr);
  // Without this check the loop over the figures could pass simply by having nothing to look at.
  ASSERT_FALSE(won->m_cCharacter.empty());
  Run(0.5);
  for (const auto& figure : won->m_cCharacter)
    EXPECT_FALSE(figure.get() && Visible(&figure->object()));
  EXPECT_FALSE(engine::log::recent_contains("no data to play"));
  // 2.5 s in all, past the 2.1 s at which the mark is shown in the test above: a floor without
  // foes still gets its clear mark.
  Run(2.0);
  EXPECT_TRUE(ClearShown(*won));
}

// ---- The floor's clear records and the tower ranking ----

// The rows bound now of a list, in list order.
template <class Row, class List>
std::vector<Row*> Rows(List& list) {
  // An entry may be null where the list has no widget bound for that index, so callers check the
  // pointers before using them.
  std::vector<Row*> rows;
  for (int32_t i = 0; i < list.itemCount(); ++i) rows.push_back(list.GetInstance(i));
  return rows;
}

// Adds what the records and ranking popups need: the statistics popup's templates, a log of the
// profiles asked for, and helpers for requests and replies. Tests here still open the floor screen
// through the base fixture.
class TowerRecordsTest : public TowerFloorTest {
 protected:
  void SetUp() override {
    TowerFloorTest::SetUp();
    BattleGraphTemplates::Register();
    // Opening a player's profile goes through this hook, so the tests see which player, tower and
    // floor were asked for. It captures this, so TearDown has to clear it before the fixture is
    // destroyed.
    Helper_Account::SendDetail = [this](auto, int64_t playerid, std::string, int32_t faction,
                                        int32_t floor, int32_t) {
      profiles.push_back({playerid, faction, floor});
    };
  }
  void TearDown() override {
    Helper_Account::SendDetail = nullptr;
    TowerFloorTest::TearDown();
  }
  // Counts the requests of this test with exactly this path. It tells a popup that asked again
  // from one that showed what it already had.
  size_t Sent(const char* path) const {
    size_t n = 0;
    for (const auto& r : game_.requests()) n += r.path == path ? 1 : 0;
    return n;
  }
  // Null unless the popup is showing now; one that exists but is hidden doesn't count, which a
  // plain Find wouldn't tell apart.
  static TowerStageInformationPopup* Records() {
    GuiManager* gui = GuiManager::Instance();
    return gui->IsShowExistGUI<TowerStageInformationPopup>()
               ? gui->Find<TowerStageInformationPopup>()
               : nullptr;
  }
  static TowerRankingPopup* Ranking() {
    GuiManager* gui = GuiManager::Instance();
    return gui->IsShowExistGUI<TowerRankingPopup>() ? gui->Find<TowerRankingPopup>() : nullptr;
  }
  // The body is a list of JSON members without the outer braces. It must not be empty, because a
  // comma already stands before it.
  void AnswerRanking(const std::string& body) {
    game_.answer(Area::Tower, Action::Ranking,
                 gametest::Reply(200, "{\"result\":0,\"table\":\"" + std::string(kDigest) + "\"," +
                                          body + "}"));
  }

  struct Profile {
    int64_t playerid;
    int32_t faction, floor;
    // The defaulted comparison lets a whole vector of profiles be compared in one check, order
    // included.
    bool operator==(const Profile&) const = default;
  };
  std::vector<Profile> profiles;
};

TEST_F(TowerRecordsTest, TheRecordsButtonListsTheFloorsRecordsWhoseStatisticsNameTheFloor) {
  Tables(50, 50);
  // At floor 13 the list holds floors 16 to 1 and floor 12 is the last one cleared, so its row
  // opens records; its battle is 1012.
  Floors(13, 1);
  StagetowerManager::Instance()->SetFactionType(0);
  StageTowerPopup* floors = Open();
  ASSERT_NE(floors, nullptr);
  game_.answer(Area::Tower, Action::Info,
               gametest::Reply(200, "{\"result\":0,\"table\":\"" + std::string(kDigest) +
                                        "\",\"infos\":[{\"playerid\":4,\"nickname\":\"<i>a</i>\","
                                        "\"cp\":12345,\"statistics\":\"1,2,3\"},"
                                        "{\"playerid\":5,\"nickname\":\"b\",\"cp\":10}]}"));
  ASSERT_TRUE(drv::click(&Row(*floors, 12)->m_cFloorString->object()));
  ASSERT_TRUE(Settle());
  world().tick();
  EXPECT_EQ(Sent("/Tower/Info"), 1u);
  TowerStageInformationPopup* popup = Records();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_nBattleID, 1012);
  EXPECT_FALSE(drv::visible(popup->m_NoRecordText.get()));
  std::vector<TowerUserInfoEntity*> rows =
      Rows<TowerUserInfoEntity>(*popup->m_cScrollContentTowerUserinfo.get());
  ASSERT_EQ(rows.size(), 2u);
  for (TowerUserInfoEntity* row : rows) {
    ASSERT_NE(row, nullptr);
    // Tower records carry no relation: no mark on any row.
    EXPECT_FALSE(row->m_FriendIcon->object().active_self());
    EXPECT_FALSE(row->m_GuildIcon->object().active_self());
    EXPECT_EQ(row->m_eGameMode, Battle::GameModeType::TOWER);
    EXPECT_EQ(row->m_nBattleID, 1012);
    // Every value of both sides exists, however short the statistics text.
    EXPECT_EQ(row->battleGraphValue.size(), 10u);
  }
  // The nickname contains markup. The label must hold it escaped so that it isn't drawn in
  // italics, while the graph data below keeps the raw name.
  EXPECT_EQ(rows[0]->m_Nickname->GetText(), RichText::Escape("<i>a</i>")) << "shown as typed";
  // 12345 is shown in whole thousands, 12K, and the graph's side carries the same text.
  EXPECT_EQ(rows[0]->m_CombatPower->GetText(), "12K");
  EXPECT_EQ(rows[0]->LeftBattleGraph.sCombatPower, "12K");
  EXPECT_EQ(rows[0]->LeftBattleGraph.Representative_nickName, "<i>a</i>");
  // The floor is kept for the return from one of its replays.
  EXPECT_EQ(std::get<2>(StagetowerManager::Instance()->GetLastReplayTowerData()), 1012);

  // A record's icon opens that player's profile.
  ASSERT_TRUE(drv::click(&rows[0]->m_PlayerSlot->m_Button->object()));
  ASSERT_FALSE(profiles.empty());
  EXPECT_EQ(profiles.back().playerid, 4);

  // The statistics of a record name its floor.
  ASSERT_TRUE(drv::click(rows[1]->object().find_child("Graph")));
  auto* graph = GuiManager::Instance()->Find<BattleGraphPopup>();
  ASSERT_NE(graph, nullptr);
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<BattleGraphPopup>());
  EXPECT_EQ(graph->m_sMapPointName, "12");
  EXPECT_EQ(graph->m_eGameMode, Battle::GameModeType::TOWER);
  EXPECT_EQ(graph->m_lSelectedPlayerID, 5);
  EXPECT_EQ(graph->m_nBattleID, 1012);
}

// One popup is loaded three times in a row, so each load must replace the last one's rows and
// rewards: the two records of the second case must be gone in the third.
TEST_F(TowerRecordsTest, AFloorWithoutRecordsShowsTheLabelAndItsRewardsAndBecomesTheLastFloor) {
  Tables(50, 50);
  Floors(13, 1);
  GuiManager::Instance()->ShowByKey("TowerStageInformationPopup", GuiManager::ELayerType::Front,
                                    true, std::nullopt);
  TowerStageInformationPopup* popup = Records();
  ASSERT_NE(popup, nullptr);
  struct Case {
    const char* name;
    size_t records;
    const char* reward;
    int32_t battle;
    size_t rewards;
  };
  // Rewards are read in groups of three fields, so six fields make two rewards and an empty text
  // makes none. The count 99 marks a null list, which must behave like an empty one.
  const Case cases[] = {
      {"no record, one reward", 0, "GOLD,0,100", 1003, 1},
      {"two records, two rewards", 2, "GOLD,0,100,GOLD,0,5", 1004, 2},
      {"a missing list", 99, "", 1005, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StagetowerManager::Records records;
    if (c.records != 99) {
      records = MakeSharedList<Shared<ZKShare::Define::STowerRecord>>();
      for (size_t i = 0; i < c.records; ++i)
        records->push_back(std::make_shared<ZKShare::Define::STowerRecord>());
    }
    popup->LoadStageInfo(records, c.reward, c.battle);
    world().tick();
    const size_t count = c.records == 99 ? 0 : c.records;
    EXPECT_EQ(drv::visible(popup->m_NoRecordText.get()), count == 0);
    EXPECT_EQ(popup->m_cScrollContentTowerUserinfo->itemCount(), static_cast<int32_t>(count));
    EXPECT_EQ(popup->m_tRewards.size(), c.rewards);
    EXPECT_EQ(popup->m_cScrollContentStageReward->itemCount(), static_cast<int32_t>(c.rewards));
    auto [kept, reward, battle] = StagetowerManager::Instance()->GetLastReplayTowerData();
    // The list itself is kept, not only its contents, and a null list is kept as null. The return
    // from a replay gets back what was loaded last.
    EXPECT_EQ(kept, records);
    EXPECT_EQ(reward, c.reward);
    EXPECT_EQ(battle, c.battle);
  }
}

// The name is the floor whose row has this battle in the selected tower's table: 2007 is floor 7
// of the fire tower. 999 lies below the first general battle, 1001, and no campaign stage exists
// in these tables, so both give an empty name.
TEST_F(TowerRecordsTest, TheMapPointOfARecordIsItsStageOrItsFloorInTheSelectedTower) {
  Tables(50, 50);
  struct Case {
    Battle::GameModeType mode;
    int32_t faction, battle;
    const char* name;
  };
  const Case cases[] = {
      {Battle::GameModeType::TOWER, 0, 1012, "12"},
      {Battle::GameModeType::TOWER_FACTION, 1, 2007, "7"},
      // A general tower battle looked up in the fire tower is no floor there.
      {Battle::GameModeType::TOWER_FACTION, 1, 1012, ""},
      {Battle::GameModeType::TOWER, 0, 999, ""},
      {Battle::GameModeType::CAMPAIN, 0, 404, ""},
  };
  for (const Case& c : cases) {
    // The tower is selected first because both the lookup and GetTowerGameMode depend on it.
    StagetowerManager::Instance()->SetFactionType(c.faction);
    EXPECT_EQ(VictoryUserEntity::MapPointName(c.mode, c.battle), c.name)
        << c.battle << " in tower " << c.faction;
    EXPECT_EQ(GetTowerGameMode(),
              c.faction == 0 ? Battle::GameModeType::TOWER : Battle::GameModeType::TOWER_FACTION);
  }
}

// A reply's floor is the one the player stands at, so the floor shown is one less: 9 becomes 8,
// and 1 becomes 0 for a player who has cleared nothing.
TEST_F(TowerRecordsTest, TheRankingShowsMedalsTheFloorLastClearedAndTheOwnRow) {
  Tables(50, 50);
  Floors(5, 1);
  StagetowerManager::Instance()->SetFactionType(0);
  StageTowerPopup* floors = Open();
  ASSERT_NE(floors, nullptr);
  AnswerRanking(
      R"("myrank":-1,"myfloor":5,"myclear":"2024-02-09T08:00:00","ranks":[)"
      R"({"playerid":11,"nickname":"<b>x</b>","floor":9,"clear":"2024-03-01T10:00:00","profileids":"3;1;1"},)"
      R"({"playerid":12,"floor":2},{"playerid":13,"floor":1},{"playerid":14,"floor":4}])");
  ASSERT_TRUE(drv::click("Front/StageTowerPopup/Frame/Ranking"));
  ASSERT_TRUE(Settle());
  world().tick();
  EXPECT_EQ(Sent("/Tower/Ranking"), 1u);
  TowerRankingPopup* popup = Ranking();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(drv::visible(popup->m_NoRecordText.get()));
  std::vector<TowerRankEntity*> rows =
      Rows<TowerRankEntity>(*popup->m_cScrollContentTowerUserRank.get());
  ASSERT_EQ(rows.size(), 4u);
  struct Expect {
    const char* rank;
    const char* medal;  // "" for none
    int32_t floor;
  };
  // The rank is the place in the reply, not an order by floor: the fourth player stands at floor
  // 4, above the second and third, and still gets rank 4. Medals end at the third place.
  const Expect expected[] = {
      {"1", "1Rank1", 8}, {"2", "2Rank1", 1}, {"3", "3Rank1", 0}, {"4", "", 3}};
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(rows[i], nullptr);
    EXPECT_EQ(rows[i]->m_cRank->GetText(), expected[i].rank);
    const bool medal = *expected[i].medal != '\0';
    EXPECT_EQ(rows[i]->m_RankImage->object().active_self(), medal);
    // The image name is compared only where a medal is due; on the other rows the image is
    // inactive and its name means nothing.
    if (medal) {
      EXPECT_EQ(rows[i]->m_RankImage->GetImageName(), expected[i].medal);
    }
    EXPECT_EQ(rows[i]->m_cLastFloor->Key(), "ui_localize_floor");
    EXPECT_EQ(rows[i]->m_cLastFloor->paramList,
              std::vector<std::string>{std::to_string(expected[i].floor)});
    EXPECT_FALSE(rows[i]->m_obCombat->active_self());
  }
  EXPECT_EQ(rows[0]->m_cNickName->GetText(), RichText::Escape("<b>x</b>")) << "shown as typed";
  EXPECT_EQ(rows[0]->m_cClearLocalize->paramList, std::vector<std::string>{"2024/03/01"});
  // The own row: no rank yet, the reply's floor and date.
  TowerRankEntity* own = popup->m_cTowerRankEntity.get();
  // A rank of -1 is shown as dashes and without a medal, while floor and date are still filled in:
  // 5 becomes 4.
  EXPECT_EQ(own->m_cRank->GetText(), "-----");
  EXPECT_FALSE(own->m_RankImage->object().active_self());
  EXPECT_EQ(own->m_cLastFloor->paramList, std::vector<std::string>{"4"});
  EXPECT_EQ(own->m_cClearLocalize->paramList, std::vector<std::string>{"2024/02/09"});

  // A ranker's icon opens the profile for this tower and the floor shown; a ranker who cleared
  // nothing opens none.
  ASSERT_TRUE(drv::click(&rows[2]->m_cHeroCustomProfileSlot->m_Button->object()));
  // This player stands at floor 1, so floor 0 is shown. The click itself succeeds but asks for no
  // profile; the next one asks for player 12 in tower 0 at floor 1.
  EXPECT_TRUE(profiles.empty());
  ASSERT_TRUE(drv::click(&rows[1]->m_cHeroCustomProfileSlot->m_Button->object()));
  EXPECT_EQ(profiles, (std::vector<Profile>{{12, 0, 1}}));
}

// The popup is kept between entries, so what it shows can be left over from an earlier one. The
// ranks 3 and 7 tell which reply was applied.
TEST_F(TowerRecordsTest, EveryEntryAsksAgainAndOnlyTheEnteredPopupShowsAReply) {
  Tables(50, 50);
  Floors(5, 1);
  StagetowerManager::Instance()->SetFactionType(0);
  AnswerRanking(R"("myrank":3,"myfloor":2)");
  GuiManager::Instance()->ShowByKey("TowerRankingPopup", GuiManager::ELayerType::Front, true,
                                    std::nullopt);
  ASSERT_TRUE(Settle());
  world().tick();
  TowerRankingPopup* popup = Ranking();
  ASSERT_NE(popup, nullptr);
  // A reply without ranks: the no-record label, and the own row all the same.
  EXPECT_TRUE(drv::visible(popup->m_NoRecordText.get()));
  EXPECT_EQ(popup->m_cScrollContentTowerUserRank->itemCount(), 0);
  EXPECT_EQ(popup->m_cTowerRankEntity->m_cRank->GetText(), "3");
  EXPECT_EQ(popup->m_cTowerRankEntity->m_RankImage->GetImageName(), "3Rank1");

  // Left before its reply arrives: the reply is not shown.
  AnswerRanking(R"("myrank":7,"ranks":[{"playerid":1,"floor":3}])");
  // The order matters: the entry sends the second request, and the exit comes before Settle
  // delivers its reply. Both requests are counted, yet the row still shows 3 and the list stays
  // empty.
  popup->OnExit();
  GuiManager::Instance()->ShowByKey("TowerRankingPopup", GuiManager::ELayerType::Front, true,
                                    std::nullopt);
  popup->OnExit();
  ASSERT_TRUE(Settle());
  world().tick();
  EXPECT_EQ(Sent("/Tower/Ranking"), 2u);
  EXPECT_TRUE(popup->m_STowerUser.empty());
  EXPECT_EQ(popup->m_cTowerRankEntity->m_cRank->GetText(), "3");
  // Entered again: a new request, and its reply is shown.
  GuiManager::Instance()->ShowByKey("TowerRankingPopup", GuiManager::ELayerType::Front, true,
                                    std::nullopt);
  ASSERT_TRUE(Settle());
  world().tick();
  // The server's answer with rank 7 is still in place, so the third request gets the reply that
  // the second one had to drop.
  EXPECT_EQ(Sent("/Tower/Ranking"), 3u);
  EXPECT_EQ(popup->m_STowerUser.size(), 1u);
  EXPECT_EQ(popup->m_cTowerRankEntity->m_cRank->GetText(), "7");
}

// No LoadCurrentUsers hook is set here, so the real list popup is filled. The relations 1, 2 and 3
// cover a friend, a guild member and neither.
TEST_F(TowerRecordsTest, AFloorRowsPlayerIconListsAllTheFloorsPlayersWithoutSound) {
  Tables(50, 50);
  Floors(5, 1);
  StagetowerManager::Instance()->SetFactionType(0);
  StageTowerPopup* floors =
      Open(R"({"playerid":1,"floor":5,"relation":1},{"playerid":2,"floor":5,"relation":2},)"
           R"({"playerid":3,"floor":5,"relation":3})");
  ASSERT_NE(floors, nullptr);
  TowerFloorEntity* five = Row(*floors, 5);
  ASSERT_NE(five, nullptr);
  // Two icons for three players.
  ASSERT_EQ(five->m_obCustomProfileSlot.size(), 2u);
  EXPECT_TRUE(Visible(&five->m_obCustomProfileSlot[1]->object()));
  // Opening the floor screen may play clips of its own; cleared right before the click, the log
  // holds only what the tap causes.
  engine::AudioLog::clear();
  ASSERT_TRUE(drv::click(&five->m_obCustomProfileSlot[0]->m_Button->object()));
  world().tick();
  auto* users = GuiManager::Instance()->Find<StageCurrentUserPopup>();
  ASSERT_NE(users, nullptr);
  EXPECT_EQ(users->m_TitleText->Key(), "ui_localize_currentstagetowertitle");
  EXPECT_TRUE(testsupport::HeardClips().empty());
  std::vector<ChapterUserEntity*> rows = Rows<ChapterUserEntity>(*users->m_ScrollContent.get());
  ASSERT_EQ(rows.size(), 3u);
  // The pairs are friend mark, then guild mark, in the order of the reply: relation 1 sets the
  // first, 2 the second and 3 none.
  const std::pair<bool, bool> marks[] = {{true, false}, {false, true}, {false, false}};
  for (size_t i = 0; i < rows.size(); ++i) {
    ASSERT_NE(rows[i], nullptr);
    EXPECT_EQ(rows[i]->m_TowerUserInfo->playerid, static_cast<int64_t>(i + 1));
    EXPECT_EQ(rows[i]->m_FriendIcon->object().active_self(), marks[i].first) << i;
    EXPECT_EQ(rows[i]->m_GuildIcon->object().active_self(), marks[i].second) << i;
  }
}

// FillSides is static and needs no screen, tables or server, so this test runs without the
// fixture.
TEST(VictoryUserEntity, EveryValueOfBothSidesExistsWhateverTheStatisticsGave) {
  auto value = [](double damage) {
    auto v = std::make_shared<Battle::BattleGraphValue>();
    v->TotalDamage = damage;
    return v;
  };
  struct Case {
    const char* name;
    VictoryUserEntity::GraphList values;
    size_t size;
    std::vector<double> damages;  // of the first values
  };
  // Short lists are filled up to ten values, and a null inside is replaced in its place, so 1,
  // null, 3 reads 1, 0, 3. A list of twelve is not cut.
  const Case cases[] = {
      {"no value (an unreadable text)", {}, 10, {0, 0}},
      {"three values", {value(1), value(2), value(3)}, 10, {1, 2, 3, 0}},
      {"a hole in the list", {value(1), nullptr, value(3)}, 10, {1, 0, 3}},
      {"more than ten", VictoryUserEntity::GraphList(12, value(4)), 12, {4, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const VictoryUserEntity::GraphList filled = VictoryUserEntity::FillSides(c.values);
    ASSERT_EQ(filled.size(), c.size);
    // The null check runs over the whole list before any damage is read, so a hole ends the test
    // with a failure and not with a crash.
    for (const auto& v : filled) ASSERT_NE(v, nullptr);
    for (size_t i = 0; i < c.damages.size(); ++i) EXPECT_EQ(filled[i]->TotalDamage, c.damages[i]);
  }
}

}  // namespace
