// The lobby with the client's own installation against the loopback game server: the special
// seller's buttons count down their offers and open them, the limited seller's button shows while
// the Limited tab has a package on sale, a free package's badge goes once its tab is opened, the
// news of the shop, the events, the bag and the quests reach the collapsed rows, the ads badge
// follows the day's ad record, and the tower's all-cleared message waits while an offer is up.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "account/TimeEventManager.h"
#include "boot/ClientServerWorld.h"
#include "boot/GameSceneManager.h"
#include "content/RequestFixture.h"
#include "content/events/EventManager.h"
#include "content/shop/CashShopManager.h"
#include "content/tower/StagetowerManager.h"
#include "core/TimeManager.h"
#include "engine/base/enum.h"
#include "engine/ui/driver.h"
#include "platform/AdsManager.h"
#include "screens/lobby/LobbyWorld.h"
#include "screens/lobby/MainUserWindow.h"
#include "screens/shop/CashShopPopup.h"
#include "screens/shop/SpecialSellerPopup.h"
#include "screens/tower/StageTowerPopup.h"
#include "support/AudioClips.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "tables/GameDataManager.h"
#include "tables/TableManager.h"
#include "tables/rows/CashShopTables.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/EventTables.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/TowerTables.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/service/RedDotBase.h"
#include "ui/service/RedDotManager.h"
#include "ui/service/ServiceManager.h"
#include "ui/widgets/InfoPopups.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/MenuSpread.h"
#include "ui/widgets/TopMenuBase.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using DefineCashShop::CashShopCategoryType;
using DefineCashShop::CashShopTabType;
using gametest::Action;
using gametest::Area;

constexpr const char* kTop = "Front/MainUserWindow/MainButtonWindow/Top/";
constexpr const char* kAdsBadge =
    "Front/MainUserWindow/MainButtonWindow/Bottom/Main/Side/Ads/RedDot";

// What the game server holds of the player: the attendance rewards waiting, the bag, the
// purchases of this period, the special seller's offers, the day's collected ads and the news of
// the quests. The free daily package is taken unless the purchases say otherwise.
struct PlayerState {
  std::string attendRewards = "[]";
  std::string items = "[]";
  std::string products = R"([{"packageid":"daily_free","purchasecount":1}])";
  std::string instants = "[]";
  std::string ads = "[]";
  bool newQuest = false;
};

class ClientLobbyOffers : public boottest::ClientServerWorld {
 protected:
  void SetUp() override {
    ClientServerWorld::SetUp();
    // The game data as the start-up leaves it, the test's tables standing for the balance data:
    // its own load (there is no data folder here) only logs.
    GameDataManager::Instance();
    testsupport::PrepareUiSounds();
  }
  void TearDown() override {
    GameSceneManager::SetSceneName("");
    ClientServerWorld::TearDown();
  }

  // The top menu's rows (with their badges), the shop's free daily package, the special seller's
  // select offer 1 and common offer 2 (two shown at most), the attendance event 1 with its first
  // day, the soul stone 500 (30 make news) and the rows the test adds; the player logged in on
  // floor 3 of the general tower; the shop and the events started; the player's state from the
  // game server; then the lobby at the campaign.
  void StartLobby(const PlayerState& player,
                  const std::function<void(TableData::TableGroup&)>& more = nullptr) {
    auto group = registrytest::MakeMinimalGroup();
    uitest::AddTopMenuRows(*group, {{"SHOP", "TopMenuShop", "RedDotCashShop"},
                                    {"EVENT", "TopMenuEvent", "ReddotEvent"},
                                    {"DAILY", "TopMenuDaily", ""},
                                    {"POST", "TopMenuPost", "RedDotMail"},
                                    {"FRIEND", "TopMenuFriend", "RedDotFriend"},
                                    {"INVENTORY", "TopMenuInventory", "RedDotInventory"},
                                    {"QUEST", "TopMenuQuest", "RedDotQuest"},
                                    {"NOTICE", "TopMenuNotice", "RedDotNotice"},
                                    {"LIMITED_SELLER", "TopMenuLimitedSeller", ""},
                                    {"SPECIAL_SELLER", "TopMenuSpecialSeller", ""},
                                    {"SPECIAL_SELLER_SELECT", "TopMenuSpecialSeller", ""}});
    auto daily = registrytest::AddRow(group->CashShopDailyTable);
    daily->PackageId = "daily_free";
    daily->PackagePrice = 0;
    for (auto [offer, type, key] : {std::tuple{1, "SELECT", "special_seller_select"},
                                    std::tuple{2, "COMMON", "special_seller"}}) {
      auto row = registrytest::AddRow(group->CashShopInstantTable);
      row->Index = offer;
      row->Type = type;
      row->SubMenuKey = key;
    }
    registrytest::AddConfigRows(*group, {{"SpecialSellerMaxCount", "2"}});
    auto event = registrytest::AddRow(group->EventTable);
    event->EventID = 101;
    event->TypeEventID = 1;
    event->EventType = "ATTENDANCE";
    auto day = registrytest::AddRow(group->EventAttendanceTable);
    day->index = 1;
    day->EventCheckID = 1;
    day->EventCheckDay = 1;
    auto stone = registrytest::AddRow(group->ItemTable);
    stone->Index = 500;
    stone->Type = "SoulStone";
    stone->Count = 30;
    auto tower = registrytest::AddRow(group->TowerTable);
    tower->TowerId = "NORMALTOWER";
    tower->EnterDay = "ALL";
    tower->ContentId = "StageTower";
    group->TowerNormalTable = std::make_shared<TableData::TowerNormalTable>();
    for (int32_t floor = 1; floor <= 2; ++floor) {
      auto row = registrytest::AddRow(group->TowerNormalTable);
      row->FloorID = floor;
      row->BattleID = 1000 + floor;
      row->Enable = true;
    }
    if (more) more(*group);
    const auto loaded = TableManager::Init(group);
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
    DataStorage::DATA_PLAYINFO::SaveBalanceMD5(contenttest::kDigest);
    game_.set_table_digest(contenttest::kDigest);
    AccountManager::Instance()->SetUserDataInfo(
        testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
            R"({"result":0,"token":")" + std::string(nettest::kToken) +
            R"(","now":"2024-03-01T12:00:00","towerfloors":[3],"basic":{"playerid":7}})"));
    ASSERT_TRUE(CashShopManager::Instance()->Initialize());
    ASSERT_TRUE(EventManager::Instance()->Initialize());
    RedDotManager::Instance()->Initialize();
    Arrive(player);
    lobby = gui->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(lobby, nullptr);
    lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
  }

  // The player's state as the client asks for it after the login: the attendance, the first data
  // and the news.
  void Arrive(const PlayerState& player) {
    Answer(Area::Account, Action::UpdateAttend,
           R"("attends":[{"eventid":1,"accdays":1}],"attendrewards":)" + player.attendRewards);
    Answer(Area::Account, Action::First,
           "\"items\":" + player.items + ",\"products\":" + player.products +
               ",\"instants\":" + player.instants + ",\"ads\":" + player.ads);
    Answer(Area::Account, Action::New,
           std::string("\"newquest\":") + (player.newQuest ? "true" : "false"));
    AccountManager* account = AccountManager::Instance();
    account->Send_AccountUpdateAttend(nullptr);
    Done();
    account->Send_AccountFirst(nullptr);
    Done();
    account->Send_AccountNew(nullptr);
    Done();
  }

  TopMenuBase* Row(TopMenuPosition position) const {
    return lobby->m_MainButtonWindow->m_TopMenuContorller->GetMenu(position);
  }
  // The row's shown button of that type; nullptr when it has none.
  TopMenuChild* Button(TopMenuPosition position, TopMenuType type) const {
    for (const auto& child : Row(position)->m_liChildMenu) {
      TopMenuChild* c = child.get();
      if (c && c->object().active_self() && c->MenuType == type) return c;
    }
    return nullptr;
  }
  std::vector<TopMenuType> Shown(TopMenuPosition position) const {
    std::vector<TopMenuType> types;
    for (const auto& child : Row(position)->m_liChildMenu)
      if (child.get() && child->object().active_self()) types.push_back(child->MenuType);
    return types;
  }
  static bool SummaryShown(TopMenuPosition position) {
    return drv::visible(std::string(kTop) +
                        (position == TopMenuPosition::LEFT ? "TopMenuLeft" : "TopMenuRight") +
                        "/RedDot");
  }
  static bool BadgeShown(const TopMenuChild* button) {
    const RedDotBase* badge = button ? button->m_cTopMenuCache->GetRedDotComponent() : nullptr;
    return badge && badge->IsDotShown();
  }
  static const LocalizeString& Countdown(const TopMenuChild* button) {
    return *button->m_cTopMenuCache->m_timer.get();
  }
  static bool CountdownShown(const TopMenuChild* button) {
    return button->m_cTopMenuCache->m_timerObject->active_self();
  }
  // A press of the button as the player makes it, then the page wipe's frames.
  void Press(const TopMenuChild* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(drv::click(&button->object()));
    RunSeconds(1.0);
  }
  // A press of the control at that path, then the frames of a closing popup.
  void Click(const std::string& path) {
    ASSERT_TRUE(drv::click(path)) << path;
    RunSeconds(1.0);
  }
  static bool OfferPending() {
    return TowerFloorHooks::SpecialSellerPending && TowerFloorHooks::SpecialSellerPending();
  }
  static bool AdsBadgeShown() {
    const engine::SceneObject* badge = drv::find(kAdsBadge);
    const RedDotBase* dot = badge ? badge->get_component<RedDotBase>() : nullptr;
    return dot && dot->IsDotShown();
  }
  MainUserWindow* lobby = nullptr;
};

TEST_F(ClientLobbyOffers, TheSpecialSellerButtonsCountDownTheirOffersAndOpenThem) {
  // Offer 1 ends in 1:30:30; offer 2 never ends. The sooner one comes first.
  StartLobby({.instants = R"([{"index":2,"expire":"2050-01-01T00:00:00"},)"
                          R"({"index":1,"expire":"2024-03-01T13:30:30"}])"});
  TopMenuBase::OnOpenLeftMenu.raise();
  RunSeconds(0.5);
  EXPECT_EQ(
      Shown(TopMenuPosition::LEFT),
      (std::vector<TopMenuType>{TopMenuType::EVENT, TopMenuType::DAILY,
                                TopMenuType::SPECIAL_SELLER_SELECT, TopMenuType::SPECIAL_SELLER}));
  TopMenuChild* select = Button(TopMenuPosition::LEFT, TopMenuType::SPECIAL_SELLER_SELECT);
  TopMenuChild* common = Button(TopMenuPosition::LEFT, TopMenuType::SPECIAL_SELLER);
  ASSERT_NE(select, nullptr);
  ASSERT_NE(common, nullptr);
  EXPECT_TRUE(CountdownShown(select));
  EXPECT_FALSE(CountdownShown(common)) << "an offer that never ends counts nothing";
  EXPECT_EQ(Countdown(select).key, TopMenuCountdown::kTimeOut);
  ASSERT_TRUE(Countdown(select).paramList);
  const std::vector<std::string> before = *Countdown(select).paramList;
  ASSERT_EQ(before.size(), 3u);
  EXPECT_EQ(before[0], "01");
  EXPECT_EQ(before[1], "30");
  RunSeconds(2.0);
  EXPECT_EQ(std::stoi((*Countdown(select).paramList)[2]), std::stoi(before[2]) - 2);

  // Each button opens its own offer, the select offer in the select popup.
  EXPECT_FALSE(OfferPending());
  Press(select);
  auto* selectPopup = gui->Find<SpecialSellerPopup_Select>();
  ASSERT_NE(selectPopup, nullptr);
  EXPECT_TRUE(gui->IsShowExistGUI<SpecialSellerPopup_Select>());
  EXPECT_EQ(selectPopup->m_packetData.index, 1);
  EXPECT_TRUE(OfferPending()) << "an offer's popup is up";
  Click("Front/SpecialSellerPopup_Select/Frame/Close");
  EXPECT_FALSE(OfferPending());
  Press(common);
  auto* commonPopup = gui->Find<SpecialSellerPopup>();
  ASSERT_NE(commonPopup, nullptr);
  EXPECT_EQ(commonPopup->m_packetData.index, 2);
}

TEST_F(ClientLobbyOffers, TheLimitedSellerShowsWhileTheLimitedTabHasAPackageOnSale) {
  // On sale until 2024-03-03 12:00, two days from the login: the countdown's first step, a
  // second off, shows one whole day.
  StartLobby({}, [](TableData::TableGroup& group) {
    auto limited = registrytest::AddRow(group.CashShopLimitTable);
    limited->Index = 1;
    limited->PackageId = "limited_1";
    limited->PackagePrice = 300;
    limited->TimeKey = "TIME_limited_1";
    auto window = registrytest::AddRow(group.PackageTimeTable);
    window->TimeKey = "TIME_limited_1";
    window->StartDate = "2024-02-28 00:00:00";
    window->EndDate = "2024-03-03 12:00:00";
  });
  Row(TopMenuPosition::RIGHT)->m_MenuSpread->Refresh(true, false);
  RunSeconds(0.1);
  const TopMenuChild* limited = Button(TopMenuPosition::RIGHT, TopMenuType::LIMITED_SELLER);
  ASSERT_NE(limited, nullptr);
  EXPECT_EQ(Shown(TopMenuPosition::RIGHT).back(), TopMenuType::LIMITED_SELLER);
  EXPECT_TRUE(CountdownShown(limited));
  EXPECT_EQ(Countdown(limited).key, TopMenuCountdown::kDays);
  EXPECT_EQ(Countdown(limited).paramList, std::vector<std::string>{"1"});

  // Its press opens the shop on the Limited tab.
  Press(limited);
  auto* shop = gui->Find<CashShopPopup>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->m_currCategoryType, CashShopCategoryType::Pumpkin);
  EXPECT_EQ(shop->m_currTab, CashShopTabType::Limited);
  gui->Hide<CashShopPopup>();

  // The next day after the sale's end, the row is rebuilt without it.
  TimeManager::Instance()->SetBaseTime(*engine::DateTime::from_fields(2024, 3, 4));
  TimeEventManager::OnDailyChange.raise();
  EXPECT_EQ(Button(TopMenuPosition::RIGHT, TopMenuType::LIMITED_SELLER), nullptr);
}

TEST_F(ClientLobbyOffers, AFreePackagesBadgeGoesOnceItsTabIsOpened) {
  StartLobby({.products = "[]"});
  const TopMenuChild* shopButton = Button(TopMenuPosition::RIGHT, TopMenuType::SHOP);
  ASSERT_NE(shopButton, nullptr);
  EXPECT_TRUE(BadgeShown(shopButton));
  // The shop opens on the daily tab, where the free package is.
  Press(shopButton);
  auto* shop = gui->Find<CashShopPopup>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->m_currTab, CashShopTabType::Daily);
  EXPECT_FALSE(BadgeShown(shopButton));
  // Closed, the shop leaves it gone.
  gui->Hide<CashShopPopup>();
  RunSeconds(1.0);
  EXPECT_FALSE(BadgeShown(shopButton));
}

// The skin purchase's shop button asks for the cash shop by name on "<tab>, <category>".
TEST_F(ClientLobbyOffers, TheCashShopOpensOnTheTabARequestByNameGives) {
  StartLobby({.products = "[]"});
  using Tab = CashShopTabType;
  const auto args = [](Tab tab) {
    return engine::enum_name(tab) + ", " +
           engine::enum_name(DefineCashShop::ConvertTabTypeToCategoryType(tab));
  };
  struct Case {
    std::string init, args;
    bool shown;
    Tab tab;
  };
  const Case cases[] = {{"InitializePopup", args(Tab::Limited), true, Tab::Limited},
                        {"InitializePopup", args(Tab::Daily), true, Tab::Daily},
                        {"InitializePopup", "Limited", false, Tab::Limited},
                        {"InitializePopup", "Nowhere, Pumpkin", false, Tab::Limited},
                        {"Refresh", args(Tab::Daily), false, Tab::Daily}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.init + " " + c.args);
    InfoPopups::Request("CashShopPopup", c.init, c.args);
    auto* shop = gui->Find<CashShopPopup>();
    ASSERT_EQ(shop != nullptr, c.shown);
    if (!shop) continue;
    EXPECT_EQ(shop->m_currTab, c.tab);
    EXPECT_EQ(shop->m_currCategoryType, DefineCashShop::ConvertTabTypeToCategoryType(c.tab));
    gui->Hide<CashShopPopup>();
  }
}

TEST_F(ClientLobbyOffers, EachSourcesNewsShowsOnTheCollapsedRows) {
  // While collapsed a row shows its first button, with its own badge; the summary dot tells of
  // the news of the hidden ones. The shop and the events lead their rows.
  struct Case {
    const char* source;
    PlayerState player;
    TopMenuPosition row;
    TopMenuType type;
    bool summary;  // the row's summary dot while collapsed
  } cases[] = {
      {"shop", {.products = "[]"}, TopMenuPosition::RIGHT, TopMenuType::SHOP, false},
      {"events",
       {.attendRewards = R"([{"index":1,"rewardid":9}])"},
       TopMenuPosition::LEFT,
       TopMenuType::EVENT,
       false},
      {"inventory",
       {.items = R"([{"tableid":500,"count":30}])"},
       TopMenuPosition::RIGHT,
       TopMenuType::INVENTORY,
       true},
      {"quests", {.newQuest = true}, TopMenuPosition::RIGHT, TopMenuType::QUEST, true},
  };
  StartLobby({});
  const TopMenuPosition other[] = {TopMenuPosition::RIGHT, TopMenuPosition::LEFT};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Arrive(c.player);
    EXPECT_EQ(SummaryShown(c.row), c.summary);
    EXPECT_FALSE(SummaryShown(other[engine::to_underlying(c.row)]));
    // Spread out, the button shows its own badge and the summary dot goes.
    Row(c.row)->m_MenuSpread->Refresh(true, false);
    EXPECT_TRUE(BadgeShown(Button(c.row, c.type)));
    EXPECT_FALSE(SummaryShown(c.row));
    // Without news, nothing shows.
    Arrive({});
    EXPECT_FALSE(BadgeShown(Button(c.row, c.type)));
    Row(c.row)->m_MenuSpread->Refresh(false, false);
    EXPECT_FALSE(SummaryShown(c.row));
  }
}

// A notice not read yet lights the notice button's badge; reading every notice puts it out.
TEST_F(ClientLobbyOffers, AnUnreadNoticeLightsTheNoticeButtonUntilTheNoticesAreRead) {
  StartLobby({});
  TopMenuChild* button = nullptr;
  for (TopMenuPosition row : {TopMenuPosition::LEFT, TopMenuPosition::RIGHT}) {
    Row(row)->m_MenuSpread->Refresh(true, false);
    if (!button) button = Button(row, TopMenuType::NOTICE);
  }
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(BadgeShown(button));
  auto notice = std::make_shared<ZKShare::Define::SNotice>();
  notice->id = 7;
  notice->begin = TimeManager::Instance()->GetServerNow();
  notice->expire = *engine::DateTime::from_fields(2050, 1, 1, 0, 0, 0);
  ServiceManager::Instance()->SetNoticeList(
      MakeSharedList<Shared<ZKShare::Define::SNotice>>({notice}));
  RedDotManager::Refresh(RedDotType::NOTICE);
  EXPECT_TRUE(BadgeShown(button));
  ServiceManager::Instance()->AllRead();
  EXPECT_FALSE(BadgeShown(button));
}

TEST_F(ClientLobbyOffers, TheAdsBadgeShowsUntilTheFirstAdOfTheDayIsCollected) {
  StartLobby({});
  EXPECT_TRUE(AdsBadgeShown());
  AdsManager::Instance()->AddPickupReward(AdsManager::AdsRewardType::ADReward1);
  EXPECT_FALSE(AdsBadgeShown());
  // The next login's record: one ad collected today.
  Arrive({.ads = R"(["1"])"});
  EXPECT_FALSE(AdsBadgeShown());
  Arrive({});
  EXPECT_TRUE(AdsBadgeShown());
}

TEST_F(ClientLobbyOffers, TheTowersAllClearedMessageWaitsWhileAnOfferIsUp) {
  StartLobby({});
  StagetowerManager::Instance()->SetFactionType(0);
  // A trigger fired: the new offer waits for the lobby's scene.
  Answer(Area::CashShop, Action::Instant, R"("index":2,"expire":"2024-03-02T00:00:00")");
  CashShopManager::Instance()->AddSpecialSeller("USER_LEVEL;5");
  Done();
  EXPECT_TRUE(OfferPending());
  // Every open floor cleared: the message waits.
  Answer(Area::Tower, Action::Others, R"("users":[])");
  gui->ShowByKey("StageTowerPopup", GuiManager::ELayerType::Front, true, std::nullopt);
  Done();
  ASSERT_NE(gui->Find<StageTowerPopup>(), nullptr);
  // The all-cleared message is the screen's one box.
  const auto messageShown = [this] { return gui->IsShowExistGUI<ConfirmPopup>(); };
  RunSeconds(0.5);
  EXPECT_FALSE(messageShown());
  // In the lobby's scene the offer's popup opens; the message still waits.
  GameSceneManager::SetSceneName("Main");
  RunSeconds(0.5);
  ASSERT_TRUE(gui->IsShowExistGUI<SpecialSellerPopup>());
  EXPECT_TRUE(CashShopManager::Instance()->GetNewSpecialSellerList().empty());
  EXPECT_FALSE(messageShown());
  // Closed, the message shows.
  Click("Front/SpecialSellerPopup/Frame/Close");
  EXPECT_FALSE(OfferPending());
  EXPECT_TRUE(messageShown());
}

}  // namespace
