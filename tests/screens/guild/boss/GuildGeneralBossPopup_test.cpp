// The guild boss screen against the loopback game server, on the test clock: the guild entered
// with its bosses, the pages and their buttons, the tries and rewards of a page, a common boss
// after the day's hunting hour, the unlock of an epic boss by an elder (and its refusal to a
// member), the battle start and its stay-time refusal, the sweep with its reward popup, the damage
// records and the guild ranking; the skill levels and the sweep popup's step label.

#include "screens/guild/boss/GuildGeneralBossPopup.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../GuildScreenFixture.h"
#include "account/AccountManager.h"
#include "battle/setup/BattleStageManager.h"
#include "content/events/EventManager.h"
#include "content/guild/GuildManager.h"
#include "content/mercenary/MercenaryManager.h"
#include "core/TimeManager.h"
#include "engine/core/type_registry.h"
#include "engine/ui/driver.h"
#include "net/NetTestSupport.h"
#include "screens/battle/statistics/BattleGraphPopup.h"
#include "screens/battle/statistics/BattleGraphTemplates.h"
#include "screens/guild/boss/GuildBossPopups.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "support/AudioClips.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/GuildTables.h"
#include "tables/rows/ResonanceVipTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

namespace drv = engine::ui::driver;
namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;

constexpr int64_t kMe = 7;

// Every test starts logged in, at 12:00 on the test clock, with the two-boss tables and the sweep
// granted. A test that needs another hour or VIP row calls At or Tables again before Enter and
// Open.
class GuildBossScreen : public guildscreentest::GuildScreenTest {
 protected:
  void SetUp() override {
    GuildScreenTest::SetUp();
    GuildGeneralBossPopup::Register();
    Tables(true);
    LogIn();
    MercenaryManager::Instance();  // its start asks for the lend list
    // The request sent by the manager's start is drained here, so that it can't arrive later and
    // be the one LastPath reads.
    ASSERT_TRUE(Settle());
    At(12);
    // The last page is static and outlives the popup, so a page turned in an earlier test would
    // otherwise carry over into an InitPopup() without a page.
    GuildGeneralBossPopup::m_lastPage = 0;
    // Keeps the gold balance the reward code passes on, or -1 for a null currency. The hook
    // captures the fixture, so TearDown has to unset it before the fixture is gone.
    RewardEnvironment::UpdateSAsset = [this](Shared<D::SCurrency> c) { wallet = c ? c->gold : -1; };
  }
  void TearDown() override {
    RewardEnvironment::UpdateSAsset = nullptr;
    // The event is static too: handlers left on it would still be called when a later test raises
    // it.
    GuildManager::OnRefreshBoss.clear();
    GuildScreenTest::TearDown();
  }
  // Two bosses: 1, common, group 1, the first reward steps at 1000 and 5000; 2, epic for 5 hours
  // at 300 points, to members of 24 hours, group 2. The VIP row grants the sweep or not.
  void Tables(bool sweep) {
    auto group = registrytest::MakeMinimalGroup();
    // A copy replaces the first row, so whoever else holds the original row sees no change.
    auto settings = std::make_shared<TableData::TableData_Guild>(*group->GuildTable->List.front());
    // These two values return in the expectations: 3 is the total in "(2/3)", and 20 is the hour
    // the common boss's countdown runs to.
    settings->HuntingCount = 3;
    settings->HuntingTime = 20;
    group->GuildTable->List.front() = settings;
    // hours is how long the epic boss stays open once unlocked; stay is how many hours a member
    // must have been in the guild before fighting it. Zeros mean the common boss asks for neither.
    const struct {
      int index;
      const char* type;
      int contribution, hours, stay;
    } bosses[] = {{1, "COMMON", 0, 0, 0}, {2, "EPIC", 300, 5, 24}};
    for (const auto& b : bosses) {
      auto row = registrytest::AddRow(group->GuildBossTable);
      row->index = b.index;
      row->BossType = b.type;
      // The boss's index doubles as its reward group, which joins it to the reward rows added
      // below.
      row->HuntingRewardID = b.index;
      row->RequireContribution = b.contribution;
      row->RemainTime = b.hours;
      row->TryTime = b.stay;
      row->BattleID = 0;
      // Joins the boss to its unit row, 901 or 902, from which the page takes the name and
      // description keys.
      row->BossID = 900 + b.index;
      auto unit = registrytest::AddRow(group->UnitBaseTable);
      unit->ID = 900 + b.index;
      unit->Name = "boss_name_" + std::to_string(b.index);
      unit->UnitDESC = "boss_desc_" + std::to_string(b.index);
      unit->UnitType = "MONSTER";
      unit->Enable = true;
    }
    for (int rewardGroup : {1, 2}) {
      for (int step : {1, 2}) {
        auto row = registrytest::AddRow(group->GuildHuntingRewardTable);
        // Gives the four rows the distinct indexes 11, 12, 21 and 22.
        row->index = rewardGroup * 10 + step;
        row->HuntingRewardID = rewardGroup;
        row->HuntingRewardStep = step;
        // With these thresholds a damage of 3000 has passed step 1 and works towards step 2, 9000
        // is past both and 10 is below both; the tests use all three.
        row->StepUpDamage = step == 1 ? 1000 : 5000;
        row->HuntingBasicReward = "CURRENCY,GOLD,100";
        // Gold repeats the basic reward's currency and the last entry is an item, so the page's
        // list of three shows that currencies are merged and items left out.
        row->HuntingItem = "CURRENCY,GOLD,5,CURRENCY,STAR,2,ITEM,1001,1";
        // The amounts differ by step, so a test can tell from 11 or 22 which step's reward was
        // picked.
        row->DailyBestReward = step == 1 ? "CURRENCY,GOLD,11" : "CURRENCY,GOLD,22,CURRENCY,STAR,3";
        row->HuntingChestARate = 5;
        // Names the equipment row 101 added after the loop; the page's third reward resolves to
        // that row.
        row->HuntingEquipA = "101";
      }
    }
    auto equip = registrytest::AddRow(group->EquipmentTable);
    equip->Index = 101;
    auto show = registrytest::AddRow(group->ConfigTable);
    show->Name = "VipShow";
    show->Value = "1";
    // A new table holds just this level 0 row, so its HuntingFast is the one thing in which
    // Tables(true) and Tables(false) differ.
    group->VipTable = std::make_shared<TableData::VipTable>();
    auto vip = registrytest::AddRow(group->VipTable);
    vip->VIPLevel = 0;
    vip->HuntingFast = sweep;
    const engine::Result<void> built = TableManager::Init(group);
    // A fatal assert returns from this helper alone: the failure is recorded, but the calling test
    // carries on.
    ASSERT_TRUE(built.ok()) << built.error().message;
  }
  // Sets where the clock starts, not a frozen time. It runs on from there, which is why countdowns
  // are expected a minute short of the full hour.
  void At(int hour) {
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::from_fields(2024, 3, 4, hour, 0, 0));
  }
  // Enters the guild: 500 points, the player of that rank, another member 50, the bosses' records
  // (JSON objects), the stay time in seconds.
  void Enter(int position, const std::string& bosses, int stay = 100000) {
    // Player 7 is the one logged in; position 0 is refused the unlock and position 1 may do it.
    // Player 50 is listed so that a record with topplayerid 50 finds a nickname.
    const std::string members = R"([{"playerid":7,"nickname":"me","position":)" +
                                std::to_string(position) +
                                R"(},{"playerid":50,"nickname":"best","position":0}])";
    // The reply must be in place before the request is sent. The default stay of 100000 s is about
    // 27.8 hours, enough for the epic boss's 24. A second Enter in the same test replaces the
    // members and the boss records.
    game_.answer(Area::Guild, Action::Enter,
                 Ok(R"("info":{"guildid":9,"name":"Nine","point":500},"members":)" + members +
                    R"(,"bosses":[)" + bosses + R"(],"joinsecs":)" + std::to_string(stay)));
    GuildManager::Instance()->Send_GuildEnter(nullptr);
    ASSERT_TRUE(Settle());
  }
  // Sets the reply for a later guild request, so call it before the click that sends the request;
  // members are the JSON fields without the outer braces.
  void Answer(Action action, const std::string& members) {
    game_.answer(Area::Guild, action, Ok(members));
  }
  GuildGeneralBossPopup* Open(int page) {
    auto* popup =
        GuiManager::Instance()->Show<GuildGeneralBossPopup>(GuiManager::ELayerType::Front, true);
    // ASSERT_NE can't be used in a function that returns a value, so the null pointer is passed on
    // and each test asserts it.
    EXPECT_NE(popup, nullptr);
    if (popup) popup->InitPopup(page);
    // The countdown text is written by the frames after the page is filled, not by InitPopup
    // itself.
    world().tick();
    world().tick();
    return popup;
  }
  // Null counts as not shown, so a false result doesn't tell a hidden widget from one that isn't
  // there.
  static bool Shown(const engine::Component* c) { return c && drv::visible(&c->object()); }
  static bool Shown(const engine::SceneObject* o) { return o && drv::visible(o); }
  // Needs both visible and interactable. To check for a greyed-out button, the tests ask Shown and
  // interactable separately.
  static bool Enabled(const engine::ui::Button* b) { return Shown(b) && b->interactable; }
  static std::string Text(const LocalizeString* label) { return label ? label->GetText() : ""; }
  // The active check matters because a hidden toast can still be found with its last key; an empty
  // result means that no toast is up.
  static std::string ToastKey() {
    auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
    return toast && toast->object().active_self() && toast->m_ViewText ? toast->m_ViewText->key
                                                                       : "";
  }
  // Unlike ToastKey this doesn't check that the toast is active, so check the key first.
  static std::vector<std::string> ToastParams() {
    auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
    return toast && toast->m_ViewText && toast->m_ViewText->paramList
               ? *toast->m_ViewText->paramList
               : std::vector<std::string>{};
  }
  // Call it between two steps of a test, or a toast from the first step could pass for one of the
  // second.
  static void HideToast() { GuiManager::Instance()->Hide<ToastMessagePopup>(); }
  // Needs at least one recorded request, and a Settle before it if the request has only just been
  // sent.
  std::string LastPath() const { return game_.requests().back().path; }

  // Stays -1 until a reward reply reaches the hook, so a balance of 0 can be told from no update.
  int64_t wallet = -1;
};

// Two of the three tries are left, and the damage lies between the thresholds 1000 and 5000, so
// the sweep is available and one reward step is passed.
constexpr const char* kCommonBoss =
    R"({"index":1,"count":2,"lastdamage":3000,"topdamage":3000,"topplayerid":50})";

TEST_F(GuildBossScreen, ThePagesShowEachBossWithItsPageButtonsTriesAndRewards) {
  Enter(0, kCommonBoss);
  GuildGeneralBossPopup* popup = Open(0);
  ASSERT_NE(popup, nullptr);
  // The reply held a record for boss 1 only, so the count of two comes from the boss table: bosses
  // not yet unlocked get a page as well.
  EXPECT_EQ(popup->m_bossPageCount, 2);
  EXPECT_EQ(popup->m_bossNameText->key, "boss_name_1");
  EXPECT_EQ(popup->m_bossInfoText->key, "boss_desc_1");
  // Index 0 is the left button and 1 the right; each is hidden when there is no page on its side.
  EXPECT_FALSE(Shown(popup->m_pageButtonObjects[0].get()));
  EXPECT_TRUE(Shown(popup->m_pageButtonObjects[1].get()));
  // 2 is the count in the boss's record, 3 the HuntingCount of the settings row.
  EXPECT_EQ(Text(popup->m_tryCountText.get()), "ui_localize_guild_hunting_challenge_count (2/3)");
  EXPECT_TRUE(Shown(popup->m_tryCountText.get()));
  EXPECT_TRUE(Enabled(popup->m_battleButton.get()));
  EXPECT_TRUE(Enabled(popup->m_sweepButton.get()));
  EXPECT_TRUE(Shown(popup->m_bestHuntObject.get()));
  EXPECT_FALSE(Shown(popup->m_unlockButton.get()));
  // Gold once (the basic reward's), stars from the item list, both without amount; the item is
  // not shown; then the drop of the lowest step's chest.
  ASSERT_EQ(popup->m_rewardList.size(), 3u);
  EXPECT_EQ(popup->m_rewardList[0].Currency.CurrencyType, D::Currency::GOLD);
  EXPECT_EQ(popup->m_rewardList[0].Currency.Amount, 0);
  EXPECT_EQ(popup->m_rewardList[1].Currency.CurrencyType, D::Currency::STAR);
  EXPECT_EQ(popup->m_rewardList[1].Currency.Amount, 0);
  EXPECT_EQ(popup->m_rewardList[2].wealth, D::Wealth::EQUIP);
  EXPECT_EQ(popup->m_rewardList[2].Equip.tEquipment->Index, 101);
  // The countdown to 20:00 from just after 12:00 (the test clock runs on): 0 days, 7 hours, 59
  // minutes.
  ASSERT_TRUE(Shown(popup->m_leftTime.get()));
  EXPECT_EQ(popup->m_leftTime->key, "ui_localize_reset_time_maze");
  EXPECT_EQ(*popup->m_leftTime->paramList, (std::vector<std::string>{"0", "7", "59"}));

  // The right page: the epic boss without a record offers its unlock; the last page hides the
  // right button. Back to the left again.
  ASSERT_TRUE(drv::click(popup->m_pageButtonObjects[1].get()));
  // Pages count from 0 while boss indexes count from 1, so page 1 shows boss 2.
  EXPECT_EQ(popup->m_currenctPageIndex, 1);
  EXPECT_EQ(GuildGeneralBossPopup::m_lastPage, 1);
  EXPECT_EQ(popup->m_bossNameText->key, "boss_name_2");
  EXPECT_TRUE(Shown(popup->m_pageButtonObjects[0].get()));
  EXPECT_FALSE(Shown(popup->m_pageButtonObjects[1].get()));
  EXPECT_TRUE(Enabled(popup->m_unlockButton.get()));
  // The guild's 500 points from the enter reply over the boss's RequireContribution.
  EXPECT_EQ(Text(popup->m_unlockAmountText.get()), "500/300");
  EXPECT_FALSE(Shown(popup->m_battleButton.get()));
  EXPECT_FALSE(Shown(popup->m_tryCountText.get()));
  EXPECT_FALSE(Shown(popup->m_bestHuntObject.get()));
  ASSERT_TRUE(drv::click(popup->m_pageButtonObjects[0].get()));
  EXPECT_EQ(popup->m_currenctPageIndex, 0);
  // Reopened without a page: the one shown last; opened by its window key on a page.
  GuildGeneralBossPopup::m_lastPage = 1;
  popup->InitPopup();
  EXPECT_EQ(popup->m_currenctPageIndex, 1);
  const engine::Value page[] = {engine::Value(int64_t{0})};
  EXPECT_TRUE(engine::TypeRegistry::invoke(*popup, "InitPopup", page));
  EXPECT_EQ(popup->m_currenctPageIndex, 0);
}

TEST_F(GuildBossScreen, EveryPageRefreshHidesTheTooltip) {
  Enter(0, kCommonBoss);
  GuildGeneralBossPopup* popup = Open(0);
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->m_tooltip.get(), nullptr);
  // The bubble belongs to the one popup reused by all the cases, so this pointer is valid
  // throughout the loop.
  const engine::SceneObject* bubble = popup->m_tooltip->m_ParentTransform.get();
  EXPECT_FALSE(Shown(bubble));
  struct Case {
    const char* name;
    std::function<void()> refresh;
  };
  // The order matters: from page 0 only the right button is visible, and its click leads to page
  // 1, where the left one can be clicked.
  const Case cases[] = {
      {"the right page", [&] { drv::click(popup->m_pageButtonObjects[1].get()); }},
      {"the left page", [&] { drv::click(popup->m_pageButtonObjects[0].get()); }},
      {"the manager's refresh", [] { GuildManager::OnRefreshBoss.raise(); }},
      {"reopened on a page", [&] { popup->InitPopup(1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round shows the tooltip anew and asserts it is visible, so that the refresh alone
    // accounts for its hiding.
    popup->m_tooltip->InitializeDesc("boss_desc_1");
    world().tick();
    ASSERT_TRUE(Shown(bubble));
    c.refresh();
    EXPECT_FALSE(Shown(bubble));
    // Its hiding timer stopped with it: it stays hidden.
    world().tick();
    EXPECT_FALSE(Shown(bubble));
  }
}

TEST_F(GuildBossScreen, ACommonBossAfterTheHuntingHourRefusesBattleAndCountsToMidnight) {
  // An hour past HuntingTime. The clock is set before Enter and Open, since the page chooses its
  // closed form when it is filled.
  At(21);
  Enter(0, kCommonBoss);
  GuildGeneralBossPopup* popup = Open(0);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(ToastKey(), "toast_guild_boss_daily_calculate_ing");
  EXPECT_TRUE(Shown(popup->m_battleButton.get()));
  EXPECT_FALSE(popup->m_battleButton->interactable);
  EXPECT_FALSE(Shown(popup->m_sweepButton.get()));
  EXPECT_FALSE(Shown(popup->m_tryCountText.get()));
  EXPECT_FALSE(Shown(popup->m_bestHuntObject.get()));
  // After the (negative) time to 20:00, the daily-result text up to midnight.
  world().run_seconds(1.5, 1600);
  ASSERT_TRUE(Shown(popup->m_leftTime.get()));
  EXPECT_EQ(popup->m_leftTime->key, "");
  EXPECT_NE(Text(popup->m_leftTime.get()), "");
}

TEST_F(GuildBossScreen, OnlyAnElderUnlocksAndTheReplyRefreshesThePage) {
  Enter(0, kCommonBoss);
  GuildGeneralBossPopup* popup = Open(1);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(drv::click(&popup->m_unlockButton->object()));
  EXPECT_EQ(ToastKey(), "toast_guild_boss_unlock_not_open_role");
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<GuildBossOpenPopup>());
  HideToast();

  // Entering again brings the new position, and InitPopup refills the page that is already open.
  Enter(1, kCommonBoss);  // now an elder
  popup->InitPopup(1);
  ASSERT_TRUE(drv::click(&popup->m_unlockButton->object()));
  auto* open = GuiManager::Instance()->Find<GuildBossOpenPopup>();
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->m_desc->key, "ui_localize_guild_boss_unlock_desc");
  // The boss's price in points and its open hours, both from the boss table.
  EXPECT_EQ(*open->m_desc->paramList, (std::vector<std::string>{"300", "5"}));
  EXPECT_EQ(Text(open->m_point.get()), "<color=#fbe8a7>500</color>/300");
  // The reply brings only the last damage, so the 200 points left, the three tries and the five
  // hours checked below are worked out on the client from the tables.
  Answer(Action::BossOpen, R"("lastdamage":0)");
  open->OnClickRelease();
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<GuildBossOpenPopup>());  // closed at once
  ASSERT_TRUE(Settle());
  EXPECT_EQ(LastPath(), "/Guild/BossOpen");
  EXPECT_EQ(game_.requests().back().fields.front(),
            (std::pair<std::string, std::string>{"bossindex", "2"}));
  // 500 points less the price of 300.
  EXPECT_EQ(GuildManager::Instance()->GetConsumeGuildPoint(), 200);
  // The refreshed page: open, three tries, no sweep before a first damage.
  EXPECT_FALSE(Shown(popup->m_unlockButton.get()));
  EXPECT_TRUE(Enabled(popup->m_battleButton.get()));
  EXPECT_EQ(Text(popup->m_tryCountText.get()), "ui_localize_guild_hunting_challenge_count (3/3)");
  EXPECT_TRUE(Shown(popup->m_sweepButton.get()));
  EXPECT_FALSE(popup->m_sweepButton->interactable);
  // A countdown of the five hours, from the next frame on.
  world().tick();
  world().tick();
  EXPECT_EQ(*popup->m_leftTime->paramList, (std::vector<std::string>{"0", "4", "59"}));
}

TEST_F(GuildBossScreen, TheBattleStartAsksTheHuntBattleOnceTheMemberStayedLongEnough) {
  // 18000 s in the guild against 24 hours: 19 hours left; the boss is still selected.
  Enter(0, R"({"index":1,"count":3},{"index":2,"count":3,"expire":"2024-03-04T15:00:00"})", 18000);
  // The boss's record expires at 15:00 and the clock stands at 12:00, so the boss is open and the
  // member's stay is the only thing refused.
  GuildGeneralBossPopup* popup = Open(1);
  ASSERT_NE(popup, nullptr);
  // An impossible boss, so that the 2 read after the click must have been set by the click, even
  // though the battle was refused.
  GuildManager::Instance()->SelectBoss = -1;
  ASSERT_TRUE(drv::click(&popup->m_battleButton->object()));
  EXPECT_EQ(ToastKey(), "toast_guild_boss_2nd_try_time_limit");
  // The required hours come first, then the time left as 0 days, 19 hours, 0 minutes: 18000 s are
  // 5 hours, and 24 - 5 = 19.
  EXPECT_EQ(ToastParams(), (std::vector<std::string>{"24", "0", "19", "0"}));
  EXPECT_EQ(GuildManager::Instance()->SelectBoss, 2);
  EXPECT_NE(BattleStageManager::Instance()->CurrentGameMode, Battle::GameModeType::GUILD_HUNT);
  HideToast();

  // On the common boss (no stay needed): the hunt battle's scene is asked.
  int loads = 0;
  // Counts the scene requests instead of loading a battle. The hook refers to the local counter,
  // so it is unset before the test returns.
  BattleSetupServices::GotoBattleScene = [&](bool) { ++loads; };
  popup->InitPopup(0);
  ASSERT_TRUE(drv::click(&popup->m_battleButton->object()));
  EXPECT_EQ(GuildManager::Instance()->SelectBoss, 1);
  EXPECT_EQ(BattleStageManager::Instance()->CurrentGameMode, Battle::GameModeType::GUILD_HUNT);
  EXPECT_EQ(loads, 1);
  BattleSetupServices::GotoBattleScene = nullptr;
}

TEST_F(GuildBossScreen, ASweepGrantsTheRewardsSetsTheTriesAndRefreshesThePage) {
  Enter(0, kCommonBoss);
  GuildGeneralBossPopup* popup = Open(0);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(drv::click(&popup->m_sweepButton->object()));
  auto* sweep = GuiManager::Instance()->Find<GuildBossFastHuntPopup>();
  ASSERT_NE(sweep, nullptr);
  EXPECT_EQ(Text(sweep->m_prevDamageText.get()), "3,000");
  EXPECT_EQ(Text(sweep->m_rewardCountText.get()), "1");  // 3000 works towards step 2
  // The reply's currency is the new balance and its gain the amount won: the wallet must end at
  // 640, neither 40 nor a sum of the two.
  Answer(Action::MopUp,
         R"("huntingcount":1,"currency":{"gold":640},"gain":{"currency":{"gold":40}})");
  sweep->OnClickFastHunt();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(LastPath(), "/Guild/MopUp");
  EXPECT_EQ(wallet, 640);
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<GuildBossFastHuntPopup>());
  // The reply's huntingcount replaces the record's 2 tries; it isn't subtracted from them.
  EXPECT_EQ(Text(popup->m_tryCountText.get()), "ui_localize_guild_hunting_challenge_count (1/3)");
  // A sweep leaves the record's last damage as it was.
  EXPECT_EQ(GuildManager::Instance()->FindUnlockBoss(1)->lastdamage, 3000);
}

TEST_F(GuildBossScreen, WithoutTheVipRightThereIsNoSweepButton) {
  // Replaces the tables SetUp installed; this has to happen before the page is filled.
  Tables(false);
  Enter(0, kCommonBoss);
  GuildGeneralBossPopup* popup = Open(0);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Enabled(popup->m_battleButton.get()));
  EXPECT_FALSE(Shown(popup->m_sweepButton.get()));
}

TEST_F(GuildBossScreen, TheRecordsListTheirDamageAndTheBestRecordItsStepsDailyReward) {
  Enter(0, kCommonBoss);
  GuildGeneralBossPopup* popup = Open(0);
  ASSERT_NE(popup, nullptr);
  Answer(
      Action::BossHistory,
      R"("histories":[{"playerid":50,"nickname":"best","damage":1234567},{"playerid":7,"nickname":"me","damage":5}])");
  popup->OnClickRecord();
  ASSERT_TRUE(Settle());
  // Gives the scroll list a frame to build its rows before GetInstance reads the first one.
  world().tick();
  EXPECT_EQ(LastPath(), "/Guild/BossHistory");
  auto* records = GuiManager::Instance()->Find<GuildBossRecordPopup>();
  ASSERT_NE(records, nullptr);
  EXPECT_EQ(records->m_historyList->size(), 2u);
  EXPECT_FALSE(Shown(records->m_emptyText.get()));
  GuildBossRecordEntity* row = records->m_scrollContent->GetInstance(0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(Text(row->m_playerNameText.get()), "best");
  EXPECT_EQ(Text(row->m_damageText.get()), "1,234,567");
  // A row's record opens its statistics as a guild boss battle of the row's boss.
  BattleGraphTemplates::Register();
  // Set beforehand to show that filling the row for a guild boss clears it; otherwise the record
  // could open as an event boss battle.
  EventManager::Instance()->m_eventBossBattle = true;
  row->InitEntityByGuildBoss(row->m_sHistory, 1);
  EXPECT_FALSE(EventManager::Instance()->m_eventBossBattle);
  GuildManager::Instance()->SelectBoss = -1;
  row->OnClickShowRecord();
  EXPECT_EQ(GuildManager::Instance()->SelectBoss, 1);
  auto* graph = GuiManager::Instance()->Find<BattleGraphPopup>();
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(graph->m_eGameMode, Battle::GameModeType::GUILD_HUNT);
  EXPECT_EQ(graph->m_GuildBossHistory.playerid, 50);
  graph->OnExit();
  records->OnExit();

  // An empty list shows its label.
  Answer(Action::BossHistory, R"("histories":[])");
  popup->OnClickRecord();
  ASSERT_TRUE(Settle());
  records = GuiManager::Instance()->Find<GuildBossRecordPopup>();
  ASSERT_NE(records, nullptr);
  EXPECT_TRUE(Shown(records->m_emptyText.get()));
  records->OnExit();

  // The best damage 3000 reached step 1: its daily best reward.
  popup->OnClickBestRecord();
  auto* best = GuiManager::Instance()->Find<GuildBossBestRecordPopup>();
  ASSERT_NE(best, nullptr);
  // The record holds only the player's id, 50; the name is found in the guild's member list.
  EXPECT_EQ(Text(best->m_bestPlayerNameText.get()), "best");
  EXPECT_EQ(Text(best->m_bestDamageText.get()), "3,000");
  ASSERT_EQ(best->m_rewardList.size(), 1u);
  EXPECT_EQ(best->m_rewardList[0].Currency.Amount, 11);
  // Past every threshold: the last step's reward, not what the reused popup showed before.
  GuildManager::Instance()->FindUnlockBoss(1)->topdamage = 9000;
  best->InitPopup(1);
  // Step 2 grants gold 22 and 3 stars, hence two entries.
  ASSERT_EQ(best->m_rewardList.size(), 2u);
  EXPECT_EQ(best->m_rewardList[0].Currency.Amount, 22);
  // Below the first threshold: nothing.
  GuildManager::Instance()->FindUnlockBoss(1)->topdamage = 10;
  best->InitPopup(1);
  EXPECT_TRUE(best->m_rewardList.empty());
  best->OnExit();

  // A best player who left the guild: the toast, no popup.
  GuildManager::Instance()->FindUnlockBoss(1)->topplayerid = 99;
  popup->OnClickBestRecord();
  EXPECT_EQ(ToastKey(), "Toast_guild_no_challenge");
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<GuildBossBestRecordPopup>());
}

TEST_F(GuildBossScreen, TheRankingAsksTheGuildsRankingOfTheBoss) {
  Enter(0, kCommonBoss);
  GuildGeneralBossPopup* popup = Open(0);
  ASSERT_NE(popup, nullptr);
  GuildManager::Instance()->SelectBoss = -1;
  Answer(Action::GuildRanking, R"("myrank":3,"myscore":77)");
  popup->OnClickRankBoard();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(LastPath(), "/Guild/GuildRanking");
  // The boss is sent as "index" here, but as "bossindex" in the unlock request.
  EXPECT_EQ(game_.requests().back().fields.front(),
            (std::pair<std::string, std::string>{"index", "1"}));
  EXPECT_EQ(GuildManager::Instance()->SelectBoss, 1);
  ASSERT_NE(GuildManager::Instance()->GetBossDamageGuildRankData(), nullptr);
  EXPECT_EQ(GuildManager::Instance()->GetBossDamageGuildRankData()->myrank, 3);
}

// GetSkillLevel is static and works on a row alone, so this test needs neither the fixture nor any
// tables.
TEST(GuildBossSkills, TheLevelIsTheLastStepWithinTheTier) {
  // The four steps, the tier and the expected level. Steps 1, 3, 6 at tier 5 give level 2, as 6 is
  // above the tier; at tier 6 they give 3. A step of 0 is unused and doesn't count as reached, or
  // that case would give 4. The level never drops below 1, even when the first step is above the
  // tier.
  const struct {
    int lv1, lv2, lv3, lv4, tier, level;
  } cases[] = {
      {1, 3, 6, 0, 5, 2}, {1, 3, 6, 0, 6, 3},
      {1, 3, 5, 7, 9, 4}, {2, 3, 6, 0, 1, 1},  // none within the tier
      {0, 0, 0, 0, 5, 1}, {1, 0, 0, 0, 0, 1},
  };
  for (const auto& c : cases) {
    TableData::TableData_Skilllv row;
    row.SkillLV1 = c.lv1;
    row.SkillLV2 = c.lv2;
    row.SkillLV3 = c.lv3;
    row.SkillLV4 = c.lv4;
    EXPECT_EQ(GuildGeneralBossPopup::GetSkillLevel(row, c.tier), c.level)
        << c.lv1 << " " << c.lv2 << " " << c.lv3 << " " << c.lv4 << " tier " << c.tier;
  }
}

}  // namespace
