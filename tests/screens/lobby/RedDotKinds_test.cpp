// The red-dot kinds' conditions: the camp hub's six steps in order, the gacha and friend
// conditions with their switches, the skill badge that every re-check hides, the slot badges that
// stay hidden without a slot, and the chat badge that the chat menu hides.
#include "screens/lobby/RedDotKinds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/controls.h"
#include "model/DataStorage/DataAreas.h"
#include "screens/lobby/RedDotSources.h"
#include "ui/UiWorld.h"
#include "ui/helpers/MainMenuType.h"
#include "ui/widgets/AtlasImage.h"

namespace uitest {
namespace {

namespace src = RedDotSources;

// Badges and conditions read the game through replaceable static functions, so a test plants its
// own answers there and then calls a condition directly, re-checks one badge with RefreshEvent, or
// refreshes a whole type through the manager. The planted lambdas refer to test locals and to this
// fixture, so they must not stay in place after the test.
class RedDotKindsTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    RedDotManager::Instance()->Initialize();
    // Reads the set at call time, so a test can change what is unlocked between two checks without
    // planting the function again.
    src::IsUnlockContent = [this](ContentType c) { return unlocked.contains(c); };
  }
  // The sources are static and outlive the test, while the locals they captured are already gone
  // here. A source newly planted by a test in this fixture has to be cleared here too, or a later
  // badge would call into a dead frame.
  void TearDown() override {
    src::IsUnlockContent = nullptr;
    src::GachaPriceCount = src::AtticPriceCount = nullptr;
    src::FurniturePriceCount = src::RankBoardReward = src::AbilityFreeRoll = nullptr;
    src::FriendNewRequest = src::FriendNewMercenary = src::MercenaryLendRequest = nullptr;
    src::FriendPointState = nullptr;
    src::ChatLoggerExists = nullptr;
    src::ChatChannelKeys = nullptr;
    src::LobbyMainMenu = nullptr;
    src::WorldBossMissionReddot = nullptr;
    UiWorld::TearDown();
  }
  // Builds a badge under the front canvas and returns it after its first check. That check runs
  // with the kind's default switches, so a test that changes a switch has to call RefreshEvent
  // afterwards.
  template <class Kind>
  Kind* Make() {
    engine::SceneObject* obj =
        engine::create_object("Dot", &GuiManager::Instance()->FrontCanvas()->object());
    // Stays inactive until the images and the badge are attached, so the check made on activation
    // finds a complete object.
    obj->set_active(false);
    obj->add_component<engine::ui::Image>();
    obj->add_component<AtlasImage>();
    Kind* dot = obj->add_component<Kind>();
    obj->set_active(true);
    return dot;
  }

  std::set<ContentType> unlocked;
};

// The positive rows unlock just the content their step needs, and the locked rows keep the news
// but take that unlock away. "ranking reward, board locked" unlocks Drav instead, which shows that
// one step's unlock does not open another.
TEST_F(RedDotKindsTest, TheCampBadgeShowsAtTheFirstOfItsSixStepsThatHolds) {
  struct Case {
    const char* name;
    std::set<ContentType> unlocked;
    bool tenDraw, rankReward, guildNews, freeRoll;
    bool shown;
  } cases[] = {
      {"nothing", {}, false, false, false, false, false},
      {"affordable ten-draw, tavern locked", {}, true, false, false, false, false},
      {"affordable ten-draw", {ContentType::Drav}, true, false, false, false, true},
      {"ranking reward", {ContentType::RankingBoard}, false, true, false, false, true},
      {"ranking reward, board locked", {ContentType::Drav}, false, true, false, false, false},
      {"guild news", {ContentType::Guild}, false, false, true, false, true},
      {"guild news, guild locked", {}, false, false, true, false, false},
      {"free roll", {ContentType::Ability}, false, false, false, true, true},
      {"free roll, ability locked", {ContentType::Guild}, false, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    unlocked = c.unlocked;
    // True for a count of 10 alone, so a condition that asked for the price of a single draw would
    // fail the third row.
    src::GachaPriceCount = [&](int32_t count) { return count == 10 && c.tenDraw; };
    src::RankBoardReward = [&] { return c.rankReward; };
    src::AbilityFreeRoll = [&] { return c.freeRoll; };
    // This flag lives in the manager singleton and carries over between rows, so it is written for
    // each one; the last row leaves it false.
    RedDotManager::Instance()->newGuildAccountTop = c.guildNews;
    EXPECT_EQ(RedDotCampCondition(), c.shown);
  }
}

// Only GACHA is refreshed, yet the camp badge has to follow, because its condition includes the
// ten-draw. Drav is unlocked for the camp's sake: without it the camp badge would stay hidden.
TEST_F(RedDotKindsTest, AGachaRefreshRechecksTheGachaThenTheCampBadge) {
  unlocked = {ContentType::Drav};
  bool affordable = false;
  src::GachaPriceCount = [&](int32_t) { return affordable; };
  auto* gacha = Make<RedDotGacha>();
  auto* camp = Make<RedDotCamp>();
  EXPECT_FALSE(gacha->IsDotShown());
  EXPECT_FALSE(camp->IsDotShown());
  affordable = true;
  RedDotManager::Refresh(RedDotType::GACHA);
  EXPECT_TRUE(gacha->IsDotShown());
  EXPECT_TRUE(camp->IsDotShown());
}

// The second row has all the sources holding but just the furniture switch off along with the
// others, so nothing is read; the fourth has an affordable attic draw that stays hidden because
// HighGacha is locked.
TEST_F(RedDotKindsTest, TheGachaBadgeReadsOnlyItsEnabledParts) {
  struct Case {
    bool normal, high, furniture;  // the switches
    bool tenDraw, attic, furnitureOk, highUnlocked;
    bool shown;
  } cases[] = {
      {true, false, false, true, true, true, true, true},
      {false, false, false, true, true, true, true, false},
      {false, true, false, false, true, false, true, true},
      {false, true, false, false, true, false, false, false},
      {false, false, true, false, false, true, false, true},
      {true, true, true, false, false, false, true, false},
  };
  for (const Case& c : cases) {
    src::GachaPriceCount = [&](int32_t) { return c.tenDraw; };
    src::AtticPriceCount = [&](int32_t) { return c.attic; };
    src::FurniturePriceCount = [&] { return c.furnitureOk; };
    // Drav is left locked in all the rows, and the first one still shows: unlike the camp's step,
    // the badge's normal part does not ask for that unlock.
    unlocked.clear();
    if (c.highUnlocked) unlocked.insert(ContentType::HighGacha);
    auto* dot = Make<RedDotGacha>();
    dot->useNormalGacha = c.normal;
    dot->useHighGacha = c.high;
    dot->useFurnitureGacha = c.furniture;
    // The switches were set after the check in Make, so the badge needs this one to take them into
    // account.
    dot->RefreshEvent();
    EXPECT_EQ(dot->IsDotShown(), c.shown) << c.normal << c.high << c.furniture;
  }
}

// As the case names read, the numbers are the points taken today and their limit, the flag means
// that sending is used up, and a friend holds a waiting point and whether one was sent. With {30,
// 30, false, {F{0, 0}}} taking is closed at 30 of 30, but sending is open and the friend has not
// been sent to, so the condition holds.
TEST_F(RedDotKindsTest, TheFriendshipPointConditionWeighsTodaysLimits) {
  using F = src::FriendPoints::Friend;
  struct Case {
    const char* name;
    src::FriendPoints points;
    bool holds;
  } cases[] = {
      {"both limits reached, friends still waiting", {30, 30, true, {F{1, 0}}}, false},
      {"a point waits and can be taken", {10, 30, true, {F{1, 1}}}, true},
      {"a point waits but the take limit is reached", {30, 30, false, {F{1, 1}}}, false},
      {"a friend not sent to yet", {30, 30, false, {F{0, 0}}}, true},
      {"everyone sent to, nothing waiting", {10, 30, false, {F{0, 1}}}, false},
      {"no friends", {0, 30, false, {}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    src::FriendPointState = [&] { return c.points; };
    EXPECT_EQ(RedDotFriendPointCondition(), c.holds);
  }
}

// The account flag is the default source and shuts out the others: the request source holds from
// the start, yet the badge stays hidden until the flag is set.
TEST_F(RedDotKindsTest, AFriendBadgeOnTheAccountFlagIgnoresRequestsAndPoints) {
  src::FriendNewRequest = [] { return true; };
  auto* dot = Make<RedDotFriend>();
  EXPECT_FALSE(dot->m_checkRentSlot);  // cleared when shown
  EXPECT_FALSE(dot->IsDotShown());
  RedDotManager::Instance()->newFriendAccountTop = true;
  RedDotManager::Refresh(RedDotType::FRIEND);
  EXPECT_TRUE(dot->IsDotShown());

  // Cleared so that the next showing can come from the request alone.
  RedDotManager::Instance()->newFriendAccountTop = false;
  dot->m_checkAccountTop = false;
  dot->RefreshEvent();
  EXPECT_TRUE(dot->IsDotShown());  // the request
  dot->m_checkRequestFriend = false;
  dot->RefreshEvent();
  EXPECT_FALSE(dot->IsDotShown());
}

TEST_F(RedDotKindsTest, TheSkillBadgeHidesOnEveryRecheckAndShowsOnlyWhenTold) {
  auto* dot = Make<RedDotSkill>();
  EXPECT_FALSE(dot->IsDotShown());
  dot->Show();
  EXPECT_TRUE(dot->IsDotShown());
  RedDotManager::Refresh(RedDotType::HERO_SKILL);
  EXPECT_FALSE(dot->IsDotShown());
  dot->Show();
  // Activation counts as a re-check, so a badge shown by Show does not survive its object being
  // hidden and shown again.
  dot->object().set_active(false);
  dot->object().set_active(true);
  EXPECT_FALSE(dot->IsDotShown());
}

TEST_F(RedDotKindsTest, ASlotBadgeWithoutASlotStaysHidden) {
  src::WorldBossMissionReddot = [](int32_t index) { return index == 2; };
  auto* dot = Make<RedDotWorldBoss>();
  EXPECT_FALSE(dot->IsDotShown());
  // Sets the slot and re-checks at once; no refresh is raised between this call and the
  // expectation.
  dot->InitReddot(2);
  EXPECT_TRUE(dot->IsDotShown());
  dot->InitReddot(-1);
  EXPECT_FALSE(dot->IsDotShown());
}

TEST_F(RedDotKindsTest, TheChatBadgeHidesOnTheChatMenuAndWithoutTheLobby) {
  // One channel with a count is enough: "guild" comes first in the key list and has none set here.
  DataStorage::DATA_CHATTING::SetReadInChattingCount("world", 3);
  src::ChatLoggerExists = [] { return true; };
  src::ChatChannelKeys = [] { return std::vector<std::string>{"guild", "world"}; };
  // Stands for the lobby not being there; the badge made below starts hidden because of it,
  // although the count is already stored.
  int32_t menu = -1;
  src::LobbyMainMenu = [&] { return menu; };
  auto* dot = Make<RedDotChat>();
  struct Case {
    MainMenuType menu;
    bool shown;
  } cases[] = {
      {MainMenuType::CampainMainWindow, true},
      {MainMenuType::ChatMainWindow, false},
      {MainMenuType::CampMainWindow, true},
  };
  EXPECT_FALSE(dot->IsDotShown());
  // The camp menu comes after the chat menu on purpose: the badge shows again, so hiding it on the
  // chat menu did not use up the count.
  for (const Case& c : cases) {
    menu = static_cast<int32_t>(c.menu);
    RedDotManager::Refresh(RedDotType::CHAT);
    EXPECT_EQ(dot->IsDotShown(), c.shown) << engine::enum_name(c.menu);
  }
}

// The registry finds a kind by the exact spelling of its name, so "ReddotEvent" with its small d
// has to stay as it is. A kind registered under another's name would show up as a wrong type.
TEST_F(RedDotKindsTest, EveryKindIsRegisteredByItsClassNameWithItsType) {
  RedDotKinds::Register();
  struct Case {
    const char* name;
    RedDotType type;
  } cases[] = {
      {"RedDotChat", RedDotType::CHAT},
      {"RedDotMail", RedDotType::MAIL},
      {"RedDotFastIdle", RedDotType::IDLEREWARD},
      {"RedDotCamp", RedDotType::CAMP_MENU},
      {"ReddotEvent", RedDotType::EVENT},
      {"RedDotArea", RedDotType::AREA_MENU},
      {"RedDotAds", RedDotType::ADS},
      {"RedDotRoulette", RedDotType::EVENTROULETTE},
  };
  for (const Case& c : cases) {
    engine::SceneObject* obj =
        engine::create_object(c.name, &GuiManager::Instance()->FrontCanvas()->object());
    obj->add_component<engine::ui::Image>();
    auto* dot =
        dynamic_cast<RedDotBase*>(engine::TypeRegistry::add_component_by_name(*obj, c.name));
    // Stops the test here, as the next line reads through the pointer.
    ASSERT_NE(dot, nullptr) << c.name;
    EXPECT_EQ(dot->m_RedDotType, c.type) << c.name;
  }
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// The badges that re-check on their screens' events: the book's change, the cash shop's events
// and the hero screen's equipment button, each only while the badge is shown.
class RedDotEventsTest : public RedDotKindsTest {
 protected:
  // Clears what the base fixture does not know of: the cash shop source and the book list held by
  // the HeroManager singleton.
  void TearDown() override {
    RedDotSources::CashShopReddot = nullptr;
    HeroManager::Instance()->SetBookList(nullptr);
    RedDotKindsTest::TearDown();
  }
  // Replaces the whole list with one book, whose reward waits while recved is false. It raises no
  // event, so the caller decides when the badges hear of the change.
  static void SetBookReward(bool waiting) {
    auto books = std::make_shared<std::vector<Shared<ZKShare::Define::SBook>>>();
    auto book = std::make_shared<ZKShare::Define::SBook>();
    book->recved = !waiting;
    books->push_back(book);
    HeroManager::Instance()->SetBookList(books);
  }
};

TEST_F(RedDotEventsTest, TheBookAndShopBadgesRecheckOnTheirEventsOnlyWhileShown) {
  RedDotBase* book = Make<RedDotBookTab>();
  RedDotBase* hero = Make<RedDotHeroMenu>();
  bool shopNews = false;
  RedDotSources::CashShopReddot = [&](int32_t, int32_t) { return shopNews; };
  RedDotBase* shop = Make<RedDotCashShop>();
  EXPECT_FALSE(book->IsDotShown());
  EXPECT_FALSE(shop->IsDotShown());

  SetBookReward(true);
  RedDotSources::OnBookChange.raise();
  EXPECT_TRUE(book->IsDotShown());
  EXPECT_TRUE(hero->IsDotShown());

  for (engine::Signal<>* event :
       {&RedDotSources::OnCashShopRefreshEndShop, &RedDotSources::OnCashShopPurchase,
        &RedDotSources::OnCashShopJoinPage, &RedDotSources::OnCashShopExitPage}) {
    // Flipped before each event, giving true, false, true, false. The expected state differs from
    // the previous one every time, so an event the badge missed would leave it wrong.
    shopNews = !shopNews;
    event->raise();
    EXPECT_EQ(shop->IsDotShown(), shopNews);
  }

  // Hidden, the badges leave the events: shown again they re-check by themselves.
  book->object().set_active(false);
  shop->object().set_active(false);
  SetBookReward(false);
  RedDotSources::OnBookChange.raise();
  // The hero badge is still active and follows the change, which proves that the event was raised
  // and that the book badge kept its state only because it had left.
  EXPECT_FALSE(hero->IsDotShown());
  EXPECT_TRUE(book->IsDotShown());  // kept from before it was hidden
  EXPECT_TRUE(RedDotSources::OnCashShopPurchase.empty());
}

// Compares the whole list, so an extra refresh or a swapped order fails as well.
TEST_F(RedDotEventsTest, TheEquipmentButtonRecomputesTheHeroChecksAndRefreshesTheHeroBadges) {
  std::vector<RedDotType> refreshed;
  engine::Connection c =
      RedDotManager::OnRefresh.add([&](RedDotType t) { refreshed.push_back(t); });
  RedDotManager::OnEquipmentButtonEvent.raise();
  EXPECT_EQ(refreshed, (std::vector<RedDotType>{RedDotType::HERO_MENU, RedDotType::HERO_TAB}));
  // The signal is static and the listener writes to a local vector, so it must be removed before
  // the test returns.
  RedDotManager::OnRefresh.remove(c);
}

}  // namespace
}  // namespace uitest
