// The world arena screen against the loopback game server, worked through the UI driver: the
// enter call and the header, the new-record pages after it, the tabs, the opponents with their
// covered heroes and the fight they start, the rankers with the player's own row, the break panel
// on the manual clock and its end, the list refresh with its countdown and its price, and the
// tier rewards with the next season-best reward.

#include "screens/arena/WorldArenaPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "battle/setup/BattleStageManager.h"
#include "content/RequestFixture.h"
#include "content/arena/ArenaManager.h"
#include "content/heroes/HeroManager.h"
#include "content/items/ItemManager.h"
#include "core/TimeManager.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "screens/arena/ArenaMatchPopup.h"
#include "screens/arena/ArenaSeasonTables.h"
#include "screens/arena/ArenaTrainningPopup.h"
#include "screens/heroes/troops/HeroTroopPopup_New.h"
#include "screens/options/OptionChangeNickNamePopup.h"
#include "screens/shop/BuyConfirmPopup.h"
#include "support/AudioClips.h"
#include "support/ShownRows.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/WorldArenaConfigBossTables.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;
using Strings = std::vector<std::string>;

// Prefix for the UI driver's paths; a widget's name is appended, so "Fight" gives
// "Front/WorldArenaPopup/Frame/Fight".
constexpr const char* kWorldFrame = "Front/WorldArenaPopup/Frame/";
// The same number stands as text in the WorldArenaEntryItem row and in the expected purchase "3101
// STAR 30", so a change here must be made there too.
constexpr int32_t kWorldTicket = 3101;
// Serves both as the number of tier rows and as the top tier's step, because steps run from 1
// without a gap.
constexpr int32_t kWorldTiers = 10;
constexpr int32_t kWorldHideTier = 5;

// Three opponents: Alpha (tier 5, may hide: slots 0 and 2 hidden), Beta (tier 2, may not hide,
// the same flags; already beaten) and Gamma (tier 6, a hero at slot 7 that no row has).
constexpr const char* kWorldTargets =
    R"("targets":[)"
    R"({"playerid":21,"nickname":"Alpha","profileids":"101;1;1","tier":5,"score":1500,"cp":9000,)"
    R"("heroes":[{"tableid":101,"slot":0},{"tableid":102,"slot":2},{"tableid":103,"slot":3}],)"
    R"("blinds":[1,0,1,0,0]},)"
    R"({"playerid":22,"nickname":"Beta","profileids":"102;1;1","tier":2,"score":900,"cp":800,)"
    R"("heroes":[{"tableid":101,"slot":0},{"tableid":102,"slot":2}],"blinds":[1,0,1,0,0],)"
    R"("result":1},)"
    R"({"playerid":23,"nickname":"Gamma","profileids":"103;1;1","tier":6,"score":1400,"cp":700,)"
    R"("heroes":[{"tableid":101,"slot":7},{"tableid":102,"slot":1}],"blinds":[0,0,0]}])";

// The season from 2024-03-04 over 7 days, a daily break of 10 minutes, heroes hidden from tier
// 5, five free tickets a day, the ticket item 3101 bought for 30 stars, a list reset for 20 gold
// and ten tiers, the even ones rewarding their first reach.
class WorldArenaPopupTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  // The order matters: the tables are initialized before the login and before any popup registers,
  // and the hero list and deck go into their managers last, so a popup opened by a test finds all
  // of it in place.
  void SetUp() override {
    RequestTestOn::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    // Config values are stored as text under a name, whatever they mean, so numbers, dates and
    // costs all go in as strings.
    for (auto [name, value] : {std::pair{"WorldArenaSeasonStart", "2024-03-04T00:00:00"},
                               {"WorldArenaSeasonRotation", "7"},
                               {"DailyBreakTime", "10"},
                               {"WorldArenaUnitHideTier", "5"},
                               {"DailyFreeTicket", "5"},
                               {"WorldArenaEntryItem", "ITEM,3101,1"},
                               {"WorldArenaTicketPrice", "CURRENCY,STAR,30"},
                               {"WorldArenaListResetCost", "CURRENCY,GOLD,20"}}) {
      auto row = registrytest::AddRow(group->ArenaConfigTable);
      row->Name = name;
      row->Value = value;
    }
    // Amounts follow from the step, so a checked amount tells which tier it came from. Step 4
    // gives 400 points, 40 gold a day and a tier reward of 4 stars; step 3 gives 30 gold a day and
    // an empty tier reward. Step 10 alone has a RaiseRank, 50.
    for (int32_t step = 1; step <= kWorldTiers; ++step) {
      auto row = registrytest::AddRow(group->WorldArenaTier2Table);
      row->TierStep = step;
      row->TierName = "tier_" + std::to_string(step);
      row->RaisePoint = 100 * step;
      row->RaiseRank = step == kWorldTiers ? 50 : 0;
      row->SeasonReward = "CURRENCY,GOLD,1000,CURRENCY,STAR,10";
      row->DailyReward = "CURRENCY,GOLD," + std::to_string(10 * step);
      row->TierReward = step % 2 == 0 ? "CURRENCY,STAR," + std::to_string(step) : "";
      row->RaiseReward = "CURRENCY,GOLD,500";
      row->BestPointReward = "CURRENCY,GOLD,100";
    }
    auto ticket = registrytest::AddRow(group->ItemTable);
    ticket->Index = kWorldTicket;
    ticket->UISmallIcon = "icon_world_ticket_s";
    ASSERT_TRUE(TableManager::Init(group).ok());
    contenttest::LogIn(game_);
    // Lets the reward code read the logged-in account's currency; TearDown takes the function away
    // again.
    RewardEnvironment::Wallet = [] { return AccountManager::Instance()->GetCurrency(); };
    // Midday inside the season week and well away from the ten minutes after midnight, so a test
    // starts outside both breaks unless it moves the clock.
    At("2024-03-06T12:00:00");
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds();
    BuyConfirmPopup::Register();
    ArenaTrainningPopup::Register();
    WorldArenaPopup::Register();
    // Starting a fight just raises a counter here, so no battle scene loads. The lambda holds this
    // fixture's pointer and must not outlive it.
    BattleSetupServices::GotoBattleScene = [this](bool) { ++sceneChanges; };
    // Purchases are written to the list in the form "item currency price", so a test can compare
    // them as text.
    arenatest::RecordTicketPurchases(purchases);
    // The player's world deck: heroes 1 and 3 owned, position 1 holds a hero not owned.
    auto heroes = std::make_shared<std::vector<Shared<D::SHero>>>();
    // Table ids are 100 above the hero ids, so heroes 1 and 3 become 101 and 103.
    for (int32_t id : {1, 3}) {
      auto hero = std::make_shared<D::SHero>();
      hero->heroid = id;
      hero->tableid = 100 + id;
      hero->grade = 1;
      hero->level = 10;
      heroes->push_back(hero);
    }
    HeroManager::Instance()->SetHeroList(heroes);
    // Hero ids by position, then cover flags by position; 0 means an empty position. Hero 2 is
    // missing from the list above, so the own ranking row later reads "b-h--": covered, nothing,
    // hero 3, nothing, nothing.
    ArenaManager::Instance()->SetWorldArenaDeck({1, 2, 3, 0, 0}, {1, 0, 0, 0, 0});
  }
  // The hooks are static and several hold pointers to this fixture or to a test's local variables,
  // so they are emptied before the windows are cleared and the base fixture goes down. A hook left
  // set would reach into the next test.
  void TearDown() override {
    BattleSetupServices::GotoBattleScene = nullptr;
    ArenaMatchPopup::OpenItemAmountBuy = nullptr;
    RewardEnvironment::Wallet = nullptr;
    ArenaHooks::ShowWorldArenaNewRecord = nullptr;
    TroopEditorServices::ReopenWorldArenaFight = nullptr;
    WorldArenaScreenHooks::BeginJoinWorldArenaTutorial = nullptr;
    WorldArenaScreenHooks::OpenForcedNicknamePopup = nullptr;
    GuiManager::ClearAll();
    RequestTestOn::TearDown();
  }
  // The text must be a complete date and time, because the parse result is dereferenced directly.
  // Moving the clock changes nothing on screen until the next tick.
  static void At(const char* when) {
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse(when));
  }
  // The enter reply: the season, the player's tier, points and tickets, and the lists.
  static std::string Enter(int32_t tier, int32_t free, const std::string& lists) {
    // Tier and best tier are the same number, and so are points and best points (1234), so this
    // reply never counts as a new record. The free refresh lies 3 minutes 21 seconds after the
    // fixture's noon. The lists come without a leading comma; one is added when they are not
    // empty, which keeps the JSON valid.
    return R"("currentseason":12,"mytier":)" + std::to_string(tier) + R"(,"mytoptier":)" +
           std::to_string(tier) +
           R"(,"mypoint":1234,"mytoppoint":1234,"myrank":4,"mycp":123456,"arenafree":)" +
           std::to_string(free) + R"(,"refreshfree":"2024-03-06T12:03:21")" +
           (lists.empty() ? "" : "," + lists);
  }
  // Opens the screen on the tab after this enter reply.
  WorldArenaPopup* Open(const std::string& enter,
                        WorldArenaTapType tab = WorldArenaTapType::Fight) {
    // The reply has to be in place before InitializePopup, which sends the enter request. Done
    // then lets the reply arrive, and the tick gives the lists a frame to build their rows.
    Answer(Area::WorldArena, Action::Enter, enter);
    auto* popup =
        GuiManager::Instance()->Show<WorldArenaPopup>(GuiManager::ELayerType::Front, true);
    EXPECT_NE(popup, nullptr);
    if (!popup) return nullptr;
    popup->InitializePopup(tab);
    Done();
    world().tick();
    return popup;
  }
  // Index 0 is the topmost shown row, so the indices match the order of the targets in the reply.
  // Ask again after anything that rebuilds the list instead of keeping the pointers.
  static std::vector<WorldArenaFightEntity*> Targets(WorldArenaPopup& popup) {
    return testsupport::ShownRowsFromTop(popup.m_fightParent->m_scrollContent->GetInstnaceList());
  }
  static std::vector<WorldArenaRankEntity*> Rankers(WorldArenaPopup& popup) {
    return testsupport::ShownRowsFromTop(popup.m_rankParent->m_scrollContent->GetInstnaceList());
  }
  // Which hero slots of a row show a hero, and which a cover ("h" / "b" / "-").
  static std::string Heroes(const WorldArenaPlayerRow& row) {
    // One letter per slot, from slot 0. A cover wins over a hero, so "b" does not tell whether a
    // hero lies under it.
    std::string out;
    for (const auto& slot : row.m_liDefenseHeroes) {
      // A slot counts as empty both when it has no hero object and when its hero has table id 0.
      const bool hero = slot->GetSHero() != nullptr && slot->GetSHero()->tableid != 0;
      const bool blind = slot->m_blind->object().active_self();
      out += blind ? "b" : hero ? "h" : "-";
    }
    return out;
  }
  // Counts exact path matches over all requests recorded so far, so the number grows through a
  // test: a screen opened once and entered again gives 2.
  size_t Sent(const char* path) const {
    size_t n = 0;
    for (const auto& r : game_.requests()) n += r.path == path ? 1 : 0;
    return n;
  }

  int sceneChanges = 0;
  Strings purchases;
};

TEST(WorldArenaText, PointsRanksAndTheOwnTierRow) {
  EXPECT_EQ(WorldArenaPopup::PointText(1234567), "<color=#FFED53>1,234,567</color>");
  const struct {
    // A missing rank (-1) reads as a dash, while 0 is printed as a number. Medals go to ranks 1 to
    // 3, with 0 and 4 as the neighbours on either side.
    int32_t rank;
    const char* text;
    bool medal;
  } ranks[] = {{-1, "-", false}, {0, "0", false}, {1, "1", true},
               {2, "2", true},   {3, "3", true},  {4, "4", false}};
  for (const auto& r : ranks) {
    EXPECT_EQ(WorldArenaLists::RankText(r.rank), r.text) << r.rank;
    EXPECT_EQ(WorldArenaLists::HasRankMedal(r.rank), r.medal) << r.rank;
  }
  // The list runs from the highest tier down, so the row is count minus tier: 10 - 3 = 7, and tier
  // 10 sits in row 0.
  EXPECT_EQ(WorldArenaRewardParent::OwnTierRow(10, 3), 7);
  const struct {
    // Whole hours are dropped and nothing is padded with zeros: 3900 seconds are 65 minutes, which
    // leaves "5" and "0", and 200 seconds give "3" and "20".
    int64_t seconds;
    Strings parts;
  } spans[] = {{200, {"3", "20"}}, {3900, {"5", "0"}}, {59, {"0", "59"}}};
  for (const auto& s : spans) {
    EXPECT_EQ(WorldArenaLists::MinutesAndSeconds(
                  engine::TimeSpan::from_seconds(static_cast<double>(s.seconds))),
              s.parts)
        << s.seconds;
  }
  // The tier's RaiseRank picks the text: 0 means points alone are required, any rank such as 50
  // switches to the rank condition.
  EXPECT_EQ(WorldArenaRewardEntity::ConditionKey(0),
            "ui_localize_new_worldarena_tier_condition_point");
  EXPECT_EQ(WorldArenaRewardEntity::ConditionKey(50),
            "ui_localize_new_worldarena_tier_condition_rank");
}

TEST_F(WorldArenaPopupTest, TheTopBarShowsTheTicketItemOrTheFreeTickets) {
  struct Case {
    int32_t free;
    bool custom;
    std::string value;
  };
  // With no free ticket left the first entry falls back to the ticket item; with two left it turns
  // into a custom text, whose 5 comes from the DailyFreeTicket row.
  const Case cases[] = {{0, false, ""}, {2, true, "2 / 5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.free);
    // The enter information is set directly, so the entries can be checked without opening the
    // screen or sending a request.
    ArenaManager::Instance()->currentWorldArenaInfo =
        std::make_shared<ServerProtocol::ResWorldArenaEnter>();
    ArenaManager::Instance()->currentWorldArenaInfo->arenafree = c.free;
    const std::vector<TopCurrencyInfo> bar = WorldArenaPopup::TopBarEntries();
    ASSERT_EQ(bar.size(), 3u);
    // An atlas type other than NONE marks an entry that brings its own icon and text instead of
    // naming an item or currency.
    EXPECT_EQ(bar[0].atlasType != AtlasType::NONE, c.custom);
    if (c.custom) {
      EXPECT_EQ(bar[0].iconName, WorldArenaPopup::kFreeTicketIcon);
      EXPECT_EQ(bar[0].customValue, c.value);
    } else {
      EXPECT_EQ(bar[0].wealth, D::Wealth::ITEM);
      EXPECT_EQ(bar[0].id, WorldArenaPopup::kTicketItemID);
    }
    EXPECT_EQ(bar[1].currency, D::Currency::STAR);
    EXPECT_EQ(bar[2].currency, D::Currency::WORLDCOIN);
  }
}

TEST_F(WorldArenaPopupTest, OpeningEntersAndFillsTheHeaderAndTheOpponents) {
  WorldArenaPopup* popup = Open(Enter(6, 0, kWorldTargets));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Sent("/WorldArena/Enter"), 1u);
  EXPECT_TRUE(drv::visible(std::string(kWorldFrame) + "Tier"));
  EXPECT_EQ(popup->m_tierName->key, "tier_6");
  EXPECT_EQ(popup->m_currentScoreText->key, "ui_localize_new_worldarena_tier_point");
  EXPECT_EQ(popup->m_totalDefense->GetText(), Helper_Currency::ChangeMeasureToNumber(123456));
  EXPECT_EQ(popup->m_eCurrentTapType, WorldArenaTapType::Fight);
  EXPECT_TRUE(drv::visible(std::string(kWorldFrame) + "Fight"));
  EXPECT_FALSE(drv::visible(std::string(kWorldFrame) + "Ranking"));
  auto rows = Targets(*popup);
  ASSERT_EQ(rows.size(), 3u);
  // Covers only where the opponent's tier allows hiding; a hero beyond the slots is left out.
  EXPECT_EQ(Heroes(*rows[0]), "b-bh-");
  // Beta sends the same cover flags as Alpha, but tier 2 is below the hide tier of 5, so both
  // heroes stay open.
  EXPECT_EQ(Heroes(*rows[1]), "h-h--");
  // Gamma's tier may hide, yet its flags are all 0 and there are three of them for five slots. The
  // hero at slot 7 has no place in the row, and the one at slot 1 shows.
  EXPECT_EQ(Heroes(*rows[2]), "-h---");
  EXPECT_EQ(rows[0]->m_playerName->GetText(), "Alpha");
  // Alpha's entry has no result, so its win mark is hidden; Beta's result of 1 brings the mark up.
  EXPECT_FALSE(drv::visible(rows[0]->m_ResultWin.get()));
  EXPECT_TRUE(drv::visible(rows[1]->m_ResultWin.get()));
  // The refresh button counts down 3 minutes 20 seconds (and a part) to the free refresh.
  WorldArenaRefreshButton& refresh = *popup->m_fightParent->m_refreshButton;
  EXPECT_EQ(refresh.m_buttonImage->GetImageName(), WorldArenaRefreshButton::kWaitSprite);
  EXPECT_EQ(refresh.m_buttonString->key, WorldArenaRefreshButton::kWaitKey);
  EXPECT_EQ(refresh.m_buttonString->paramList, (std::optional<Strings>{{"3", "20"}}));
}

TEST_F(WorldArenaPopupTest, EnteringBeginsTheJoinTutorialAndAsksForTheFreeNickname) {
  // The hooks as start-up installs them, the tutorial's counted.
  int tutorials = 0;
  // The counter is captured by reference, which holds because TearDown empties the hook before it
  // clears the windows.
  WorldArenaScreenHooks::BeginJoinWorldArenaTutorial = [&tutorials] { ++tutorials; };
  WorldArenaScreenHooks::OpenForcedNicknamePopup = [] { OptionChangeNickNamePopup::Open(true); };
  OptionChangeNickNamePopup::Register();
  for (bool nickfree : {false, true}) {
    SCOPED_TRACE(nickfree);
    tutorials = 0;
    // The flag has to reach the account before the screen enters, since the entering step decides
    // about the nickname popup.
    arenatest::FirstDataNickFree(nickfree);
    Done();
    WorldArenaPopup* popup = Open(Enter(6, 0, ""));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(tutorials, 1);
    auto* nickname = GuiManager::Instance()->Find<OptionChangeNickNamePopup>();
    // Checked as shown or not shown, because Find may return nothing when the popup was never
    // opened; the pointer is used in the nickfree case alone.
    EXPECT_EQ(GuiManager::Instance()->IsShowExistGUI<OptionChangeNickNamePopup>(), nickfree);
    if (nickfree) {
      ASSERT_NE(nickname, nullptr);
      EXPECT_TRUE(nickname->m_bDefenseExit);
      EXPECT_EQ(GuiManager::Instance()->GetCurrentGUIName(), "OptionChangeNickNamePopup");
    }
    // The qualified name calls the base class's OnExit directly and passes by any override,
    // closing the screen so that the next round starts with a fresh opening.
    popup->GuiBase::OnExit();
    world().tick();
  }
}

TEST_F(WorldArenaPopupTest, AFailedEnterLeavesTheHeaderAndInitializesNoTab) {
  // A result other than 0 is a refusal. Open asks for the Fight tab, but the tab is taken up after
  // a successful reply, so the current tab is still End.
  WorldArenaPopup* popup = Open(R"("result":5)");
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(drv::visible(std::string(kWorldFrame) + "Tier"));
  EXPECT_EQ(popup->m_eCurrentTapType, WorldArenaTapType::End);
}

TEST_F(WorldArenaPopupTest, TheTabsSwitchAndASecondFightInitializeKeepsTheList) {
  const std::string rankers =
      R"("ranks":[{"playerid":31,"nickname":"Top","tier":9,"rank":1,"score":3000,)"
      R"("heroes":[{"tableid":101,"slot":0}],"blinds":[1,0,0,0,0]},)"
      R"({"playerid":32,"nickname":"Low","tier":2,"rank":2,"score":100,)"
      R"("heroes":[{"tableid":101,"slot":0}],"blinds":[1,0,0,0,0]}])";
  // Both lists come with the one enter reply, so the test needs no second answer for the Ranking
  // tab.
  WorldArenaPopup* popup = Open(Enter(6, 1, std::string(kWorldTargets) + "," + rankers));
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(drv::click(std::string(kWorldFrame) + "TabRanking"));
  world().tick();
  EXPECT_EQ(popup->m_eCurrentTapType, WorldArenaTapType::Ranking);
  EXPECT_FALSE(drv::visible(std::string(kWorldFrame) + "Fight"));
  auto rankRows = Rankers(*popup);
  ASSERT_EQ(rankRows.size(), 2u);
  // The two rankers have the same hero and the same cover flag and differ in tier: 9 is at or
  // above the hide tier and gets the cover, 2 is below it and shows the hero.
  EXPECT_EQ(Heroes(*rankRows[0]), "b----");
  EXPECT_EQ(Heroes(*rankRows[1]), "h----");
  EXPECT_TRUE(drv::visible(&rankRows[0]->m_RankIcon->object()));
  EXPECT_EQ(rankRows[0]->m_RankIcon->GetImageName(), "1Rank1");
  // The own row: the owned deck heroes at their positions, the own cover on slot 0 (tier 6).
  WorldArenaRankEntity& own = *popup->m_rankParent->m_myRank;
  EXPECT_EQ(Heroes(own), "b-h--");
  EXPECT_EQ(own.m_rankText->GetText(), "4");
  EXPECT_FALSE(drv::visible(&popup->m_rankParent->m_noMemberText->object()));

  ASSERT_TRUE(drv::click(std::string(kWorldFrame) + "TabFight"));
  world().tick();
  auto rows = Targets(*popup);
  ASSERT_EQ(rows.size(), 3u);
  // A deck save's Initialize(Fight) on the Fight tab does not rebuild the list.
  ArenaManager::Instance()->GetWorldArenaTargets()->at(0)->nickname = "Renamed";
  popup->Initialize(WorldArenaTapType::Fight);
  world().tick();
  // The target's nickname has already changed in the manager, so the old name proves that the rows
  // were not filled again.
  EXPECT_EQ(Targets(*popup)[0]->m_playerName->GetText(), "Alpha");
  // ReInitialize rebuilds even though the tab stays the same. The new name also shows that the
  // rows read the manager's data, without which the check before it would prove little.
  popup->ReInitialize();
  world().tick();
  EXPECT_EQ(Targets(*popup)[0]->m_playerName->GetText(), "Renamed");
}

TEST_F(WorldArenaPopupTest, TheBreakPanelFollowsTheDailyAndTheSeasonBreaks) {
  WorldArenaPopup* popup = Open(Enter(6, 1, kWorldTargets));
  ASSERT_NE(popup, nullptr);
  WorldArenaFightParent& fight = *popup->m_fightParent;
  ASSERT_EQ(Targets(*popup).size(), 3u);
  // The daily break: 3 minutes 20 seconds (and a part) left of it.
  At("2024-03-07T00:06:39");
  // The break runs from 00:00 to 00:10, so 3 minutes 21 seconds remain at the time set; the
  // running clock takes a part of a second off, and the text reads 3 and 20.
  world().tick();
  EXPECT_TRUE(Targets(*popup).empty());
  EXPECT_TRUE(drv::visible(fight.m_daliyParent.get()));
  EXPECT_EQ(fight.m_daliyTimeText->key, "ui_localize_new_worldarena_daily_calculate");
  EXPECT_EQ(fight.m_daliyTimeText->paramList, (std::optional<Strings>{{"3", "20"}}));
  // Its end: the list is back on the next frame.
  At("2024-03-07T00:10:01");
  world().tick();
  EXPECT_FALSE(drv::visible(fight.m_daliyParent.get()));
  EXPECT_EQ(Targets(*popup).size(), 3u);

  // The season break: the countdown hides and the panel shows; its end enters again.
  At("2024-03-11T00:02:00");
  world().tick();
  // The season break is checked after a second frame, unlike the daily one, which is checked after
  // one.
  world().tick();
  EXPECT_FALSE(drv::visible(&popup->m_limitTime->object()));
  EXPECT_TRUE(drv::visible(fight.m_daliyParent.get()));
  EXPECT_TRUE(Targets(*popup).empty());
  // The answer goes in before the clock passes the break's end, because the next tick sends the
  // enter request by itself. Done brings the reply in, and the tick after it builds the rows.
  Answer(Area::WorldArena, Action::Enter, Enter(6, 1, kWorldTargets));
  At("2024-03-11T00:10:01");
  world().tick();
  Done();
  world().tick();
  // The opening and the end of the season break make two, so the end of the daily break brought
  // its list back without asking the server.
  EXPECT_EQ(Sent("/WorldArena/Enter"), 2u);
  EXPECT_TRUE(drv::visible(&popup->m_limitTime->object()));
  EXPECT_EQ(Targets(*popup).size(), 3u);
}

TEST_F(WorldArenaPopupTest, AFightChoosesTheOpponentOrBuysATicket) {
  struct Case {
    const char* name;
    int32_t free, tickets;
    size_t row;
    bool chooses;
    Strings purchases;
  };
  // The rows cover the choices in order: a free ticket or a ticket item leads to the fight, having
  // neither leads to the purchase at 30 stars. The beaten opponent stops the fight despite a free
  // ticket, and nothing is bought.
  const Case cases[] = {
      {"a free ticket", 1, 0, 0, true, {}},
      {"a ticket", 0, 1, 0, true, {}},
      {"neither", 0, 0, 0, false, {"3101 STAR 30"}},
      {"a beaten opponent", 1, 0, 1, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Imported in each round, with 0 as well, so that the single ticket of the second case is
    // replaced before the third case expects none.
    auto item = std::make_shared<D::SItem>();
    item->tableid = kWorldTicket;
    item->count = c.tickets;
    ItemManager::Instance()->ImportItem(item);
    purchases.clear();
    sceneChanges = 0;
    WorldArenaPopup* popup = Open(Enter(6, c.free, kWorldTargets));
    ASSERT_NE(popup, nullptr);
    // Set for the refused cases too; there the unchanged request count shows that the answer was
    // not used.
    Answer(Area::WorldArena, Action::Choice,
           R"("randomseed":77,"side":{"heroes":[{"tableid":101,"slot":0}]})");
    // Taken after opening, so that the enter request does not count towards the fight.
    const size_t seen = game_.requests().size();
    ASSERT_TRUE(drv::click(&Targets(*popup)[c.row]->object()));
    Done();
    world().tick();
    EXPECT_EQ(purchases, c.purchases);
    if (!c.chooses) {
      // A refused fight is decided on the client: neither a Choice request nor a change of scene
      // follows.
      EXPECT_EQ(game_.requests().size(), seen);
      EXPECT_EQ(sceneChanges, 0);
      continue;
    }
    ASSERT_EQ(game_.requests().size(), seen + 1);
    EXPECT_EQ(game_.requests().back().path, "/WorldArena/Choice");
    // Player 21 is Alpha, the opponent in row 0, so the tapped row and the requested player belong
    // together.
    EXPECT_EQ(game_.requests().back().fields.front(),
              (std::pair<std::string, std::string>{"toplayerid", "21"}));
    EXPECT_EQ(sceneChanges, 1);
    BattleStageManager& stage = *BattleStageManager::Instance();
    EXPECT_EQ(stage.CurrentGameMode, Battle::GameModeType::ARENA_HIGH);
    EXPECT_EQ(stage.GetCurrentArenaTarget().playerid, 21);
    // The stage manager is shared by the whole process, so the state left by the started fight is
    // put back before the next case uses it.
    stage.CurrentBattleState = Battle::BattleStateType::NONE;
  }
  // During a break every fight is refused with the toast.
  WorldArenaPopup* popup = Open(Enter(6, 1, kWorldTargets));
  ASSERT_NE(popup, nullptr);
  At("2024-03-07T00:05:00");
  const size_t seen = game_.requests().size();
  // Called on the row before any tick. A tick inside the break would empty the list, and front()
  // on an empty vector is undefined. It also shows that a fight checks the clock itself and does
  // not rely on the list being hidden.
  Targets(*popup).front()->OnClick();
  world().tick();
  EXPECT_EQ(drv::text_of("Front/ToastMessagePopup/Frame/Text"), "Toast_WorldArena_Not_Use_Time");
  EXPECT_EQ(game_.requests().size(), seen);
}

TEST_F(WorldArenaPopupTest, TheRefreshIsFreeWhenDueElsePaidAfterTheBox) {
  WorldArenaPopup* popup = Open(Enter(6, 1, kWorldTargets));
  ASSERT_NE(popup, nullptr);
  WorldArenaRefreshButton& refresh = *popup->m_fightParent->m_refreshButton;
  // Waiting: the price box, then the refresh and the screen entered again on the Fight tab.
  ASSERT_TRUE(drv::click(&refresh.object()));
  world().tick();
  ASSERT_TRUE(GuiManager::Instance()->IsShowExistGUI<BuyConfirmPopup>());
  // Opening the price box sends nothing; the request waits for the confirmation.
  EXPECT_EQ(Sent("/WorldArena/Refresh"), 0u);
  // This reply brings an empty list and moves the free refresh to 13:00, which sets up both the
  // empty check and the free refresh further down.
  Answer(Area::WorldArena, Action::Refresh, R"("targets":[],"refreshfree":"2024-03-06T13:00:00")");
  ASSERT_TRUE(drv::click("Front/BuyConfirmPopup/Frame/Confirm"));
  Done();
  world().tick();
  EXPECT_EQ(Sent("/WorldArena/Refresh"), 1u);
  EXPECT_TRUE(Targets(*popup).empty());

  // Due: the free look, and a tap resets at once.
  At("2024-03-06T13:00:01");
  // One second past the time from the last reply, and a single frame is enough for the button to
  // change its look.
  world().tick();
  EXPECT_EQ(refresh.m_buttonImage->GetImageName(), WorldArenaRefreshButton::kFreeSprite);
  EXPECT_EQ(refresh.m_buttonString->key, WorldArenaRefreshButton::kFreeKey);
  Answer(Area::WorldArena, Action::Refresh, kWorldTargets);
  ASSERT_TRUE(drv::click(&refresh.object()));
  Done();
  world().tick();
  // Goes from 1 to 2 with one tap and no confirmation in between, which is what tells the free
  // refresh from the paid one.
  EXPECT_EQ(Sent("/WorldArena/Refresh"), 2u);
  EXPECT_EQ(Targets(*popup).size(), 3u);
}

TEST_F(WorldArenaPopupTest, TheRewardTabListsTheTiersFromTheHighestAndTheNextBestReward) {
  WorldArenaPopup* popup = Open(Enter(3, 1, kWorldTargets), WorldArenaTapType::Reward);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_eCurrentTapType, WorldArenaTapType::Reward);
  world().tick();
  WorldArenaRewardParent& reward = *popup->m_rewardParent;
  EXPECT_EQ(reward.m_tierCount, kWorldTiers);
  // The list holds rows for the visible part, so the own tier is looked for by its step instead of
  // by a fixed index.
  auto rows = testsupport::ShownRowsFromTop(reward.m_scrollContent->GetInstnaceList());
  ASSERT_FALSE(rows.empty());
  // Opened scrolled to the own tier's row (row 7, tier 3) or the last full page.
  bool ownShown = false;
  for (WorldArenaRewardEntity* row : rows) {
    if (row->m_tierData && row->m_tierData->TierStep == 3) {
      ownShown = true;
      EXPECT_TRUE(drv::visible(row->m_select.get()));
      EXPECT_EQ(row->m_tier->key, "ui_localize_new_worldarena_tier_condition_point");
      // The season reward lists gold and stars, which fill slots 0 and 1 and leave slot 2 hidden.
      EXPECT_TRUE(drv::visible(&row->m_seasonRewards[1]->object()));
      EXPECT_FALSE(drv::visible(&row->m_seasonRewards[2]->object()));
      // The daily reward is 10 gold times the step, so tier 3 gives 30.
      EXPECT_EQ(row->m_dailyRewards[0]->m_amount->GetText(), "30");
    }
  }
  // Without this flag the loop would pass when no shown row belongs to tier 3.
  EXPECT_TRUE(ownShown);
  // The best box: tier 4 is the next one above the season-best tier 3 with a tier reward.
  WorldArenaBestRewardParent& best = *reward.m_bestReward;
  EXPECT_FALSE(drv::visible(best.m_tierRewardClearIcon.get()));
  EXPECT_EQ(best.m_tierRewardSlot->m_RewardInfo.Currency.Amount, 4);
}

TEST_F(WorldArenaPopupTest, TheBestBoxIsClearedAtTheTopTier) {
  WorldArenaPopup* popup = Open(Enter(kWorldTiers, 1, kWorldTargets), WorldArenaTapType::Reward);
  ASSERT_NE(popup, nullptr);
  WorldArenaBestRewardParent& best = *popup->m_rewardParent->m_bestReward;
  EXPECT_TRUE(drv::visible(best.m_tierRewardClearIcon.get()));
  // No tier lies above 10, so the box keeps the top tier's own reward, 10 stars, and marks it as
  // cleared.
  EXPECT_EQ(best.m_tierRewardSlot->m_RewardInfo.Currency.Amount, kWorldTiers);
}

// A new best tier and a new best point total after one enter reply: the TakeReward call and two
// pages, the tier first; the second shows only after the first is closed.
TEST_F(WorldArenaPopupTest, NewRecordsShowOnePageEachTierFirst) {
  Answer(Area::WorldArena, Action::TakeReward,
         R"("mytoptier":7,"mytoppoint":1350,"gain":{"currency":{"gold":1500}})");
  // Written out instead of using Enter, which makes current and best values equal. Here tier 7
  // beats 6 and 1350 points beat 1200, so both kinds of record occur. The TakeReward answer is set
  // first because the call follows within Open.
  WorldArenaPopup* popup = Open(
      R"("currentseason":12,"mytier":7,"mytoptier":6,"mypoint":1350,"mytoppoint":1200,"arenafree":1)");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Sent("/WorldArena/TakeReward"), 1u);
  auto* pages = GuiManager::Instance()->Find<WorldArenaNewRecordPopup>();
  ASSERT_NE(pages, nullptr);
  EXPECT_TRUE(drv::visible(&pages->object()));
  EXPECT_EQ(pages->m_currentData.recordType, WorldArenaRecordType::Tier);
  EXPECT_TRUE(drv::visible(pages->m_tierObejcts.get()));
  EXPECT_FALSE(drv::visible(pages->m_pointObejcts.get()));
  ASSERT_TRUE(drv::click("Front/WorldArenaNewRecordPopup/Frame/Close"));
  // Closing the first page fills the same popup with the next record at once, without a tick, so
  // the pointer stays usable.
  EXPECT_EQ(pages->m_currentData.recordType, WorldArenaRecordType::Point);
  EXPECT_EQ(pages->m_raiseRank->key, "ui_localize_new_worldarena_result_rankup_high");
  // The gain over the old best: 1350 - 1200 = 150.
  EXPECT_EQ(pages->m_raiseRank->paramList, (std::optional<Strings>{{"150"}}));
  // The point page's one reward: 1500 gold beside a slot without its own amount.
  EXPECT_TRUE(drv::visible(&pages->m_liRewardSlot[0]->object()));
  EXPECT_FALSE(drv::visible(&pages->m_liRewardSlot[1]->object()));
  EXPECT_EQ(pages->m_liRewardSlot[0]->m_rewardAmount->GetText(), "x1500");
  ASSERT_TRUE(drv::click("Front/WorldArenaNewRecordPopup/Frame/Close"));
  // The popup hides once the last record has been closed.
  EXPECT_FALSE(drv::visible(&pages->object()));
}

// The training button opens the training room; its back returns to this screen.
TEST_F(WorldArenaPopupTest, TheTrainingButtonOpensTheTrainingRoom) {
  WorldArenaPopup* popup = Open(Enter(6, 0, kWorldTargets));
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(drv::click(std::string(kWorldFrame) + "Trainning"));
  auto* room = GuiManager::Instance()->Find<ArenaTrainningPopup>();
  ASSERT_NE(room, nullptr);
  EXPECT_TRUE(drv::visible(&room->object()));
  // Leaving the room hides it and leaves the arena screen visible without another opening.
  room->OnExit();
  world().tick();
  EXPECT_FALSE(drv::visible(&room->object()));
  EXPECT_TRUE(drv::visible(&popup->object()));
}

}  // namespace
