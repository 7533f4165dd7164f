// The friend popup's lending tab through the UI driver against the loopback game server: the
// borrowed heroes fill the slots in order and the rest wait (white, the frame at half opacity,
// taps ignored); the countdown to Monday 00:00 and the reload one second after it; the manage
// button fetches the guild once per run and never without a guild; the lending rows name the
// borrower and the asking player from the friends, then the guild's members.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "content/guild/GuildManager.h"
#include "content/heroes/HeroManager.h"
#include "content/mercenary/MercenaryManager.h"
#include "core/TimeManager.h"
#include "core/Utils_Text.h"
#include "screens/friends/FriendWorld.h"
#include "screens/mercenary/FriendMercenaryWindow.h"

namespace {

using namespace friendtest;
namespace D = ZKShare::Define;

// Root path of the lending tab's widgets. A test appends the rest, as in "Slots/Slot2" or
// "Manage".
constexpr const char* kLending = "Front/FriendPopup/Frame/Body/Mercenary/";

// Dereferences the parse result directly, so the string has to be a well-formed ISO date and time.
engine::DateTime At(const char* iso) { return *engine::DateTime::parse(iso); }

class LendingTest : public FriendWorld {
 protected:
  // FirstGuildInitialize is static and outlives the fixture. Left true, it would make a later
  // test's manage button skip the guild fetch that test counts on.
  void TearDown() override {
    MercenaryManager::FirstGuildInitialize = false;
    FriendWorld::TearDown();
  }
  // The rentals answered with one borrowed hero of Lender (60), the popup open on the lending tab.
  FriendMercenaryWindow* OpenLending() {
    // The answer has to be in place before the tab is clicked, because that click sends RentList.
    // The level sync of 12 is deliberately not zero, so that a test can see it being cleared.
    Answer(Area::Mercenary, Action::RentList,
           R"("rentlist":[{"heroid":5,"tableid":101,"grade":5,"level":30,"levelsync":12,)"
           R"("playerid":60,"nickname":"Lender"}],"mercenarys":[])");
    // With no friends loaded, the name "Lender" can come from the rental reply alone.
    LoadFriends({});
    // A failed step gives null instead of a test failure, so callers assert on the result before
    // using it.
    if (!OpenFriendPopup()) return nullptr;
    if (!drv::click(std::string(kPopup) + "SoldierTab")) return nullptr;
    Done();
    tick(2);
    // The returned pointer is borrowed. The popup owns the window, so it has to be looked up again
    // once the popup has been cleared and reopened.
    auto* popup = gui->Find<FriendPopup>();
    return popup ? popup->m_SoldierWindow.get() : nullptr;
  }
};

TEST_F(LendingTest, TheReturnTimeShowsDaysAndHoursOrTheLargestUnitLeft) {
  // The number replaces the whole placeholder, angle brackets included: 2 in the day text gives
  // "2d".
  texts_["ui_localize_time_day"] = "<%1%>d";
  texts_["ui_localize_time_hours"] = "<%1%>h";
  texts_["ui_localize_time_min"] = "<%1%>m";
  texts_["ui_localize_time_sec"] = "<%1%>s";
  using engine::TimeSpan;
  // From one day up, days and hours are both shown, even when the hours are zero. Below a day the
  // largest unit stands alone and is cut, not rounded: 59 minutes 30 seconds gives "59m". Less
  // than one whole second gives no parameter at all.
  const struct {
    TimeSpan left;
    std::optional<std::string> param;
  } cases[] = {
      {TimeSpan::from_days(2) + TimeSpan::from_hours(3) + TimeSpan::from_minutes(10), "2d 3h"},
      {TimeSpan::from_days(1), "1d 0h"},
      {TimeSpan::from_hours(3) + TimeSpan::from_minutes(5), "3h"},
      {TimeSpan::from_minutes(59) + TimeSpan::from_seconds(30), "59m"},
      {TimeSpan::from_seconds(45), "45s"},
      {TimeSpan::from_seconds(0.5), std::nullopt},
      {TimeSpan(), std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FriendMercenaryWindow::WeekTimeParam(c.left), c.param) << c.left.ticks();
}

TEST_F(LendingTest, TheReloadWaitsUntilOneSecondPastMondayMidnight) {
  // March 3, 2024 is a Sunday. One second before midnight gives 1 + 1 = 2. Monday 00:00 itself
  // already counts to the following Monday, 604800 + 1. Friday noon is two and a half days away,
  // and Tuesday 23:00 is five days and one hour away, each with the extra second.
  const struct {
    const char* now;
    int32_t seconds;
  } cases[] = {{"2024-03-03T23:59:59", 2},
               {"2024-03-04T00:00:00", 604801},
               {"2024-03-01T12:00:00", 2 * 86400 + 12 * 3600 + 1},
               {"2024-03-05T23:00:00", 5 * 86400 + 3600 + 1}};
  for (const auto& c : cases) {
    TimeManager::Instance()->SetBaseTime(At(c.now));
    EXPECT_EQ(TimeManager::Instance()->GetLeftSecByNextWeek(1), c.seconds) << c.now;
  }
}

TEST_F(LendingTest, TheBorrowedHeroesFillTheSlotsInOrderAndTheRestWait) {
  texts_["ui_localize_time_day"] = "<%1%>d";
  texts_["ui_localize_time_hours"] = "<%1%>h";
  // The clock is set before the tab opens, since the countdown is worked out from it. The spare
  // half hour keeps the text at "2d 12h" although some time passes during the test.
  TimeManager::Instance()->SetBaseTime(At("2024-03-01T11:30:00"));
  FriendMercenaryWindow* window = OpenLending();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Sent("/Mercenary/RentList").size(), 1u);
  // The slot count stays at three although one hero is borrowed; the unused slots are drawn as
  // waiting and not left out.
  ASSERT_EQ(window->m_liSoldierSlot.size(), 3u);
  const MercenarySlotEntity& filled = *window->m_liSoldierSlot[0];
  EXPECT_FALSE(filled.IsEmpty());
  EXPECT_EQ(filled.m_Nickname->GetText(), "Lender");
  EXPECT_EQ(filled.m_Nickname->localizeTarget->color(), Utils::GetHtmlColor("#F8E1BB"));
  EXPECT_FLOAT_EQ(filled.m_Frame->Parent()->color.a, 1.0f);
  EXPECT_TRUE(filled.m_Character->object().active_self());
  EXPECT_TRUE(filled.m_Foothold->object().active_self());
  // The reply carried 12, so zero here shows the clearing, and the hero id checked next shows that
  // the rest of the record was kept.
  EXPECT_EQ(filled.m_HeroInfo->levelsync, 0) << "the copy's level sync is cleared";
  EXPECT_EQ(filled.m_HeroInfo->heroid, 5);
  for (size_t i = 1; i < 3; ++i) {
    SCOPED_TRACE(i);
    const MercenarySlotEntity& empty = *window->m_liSoldierSlot[i];
    EXPECT_TRUE(empty.IsEmpty());
    // An empty slot holds a localization key where the filled one holds the player's plain name,
    // hence Key() here and GetText() above.
    EXPECT_EQ(empty.m_Nickname->Key(), MercenarySlotEntity::kWaiting);
    EXPECT_EQ(empty.m_Nickname->localizeTarget->color(), (engine::Color{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(empty.m_Frame->Parent()->color.a, 0.5f);
    EXPECT_FALSE(empty.m_Character->object().active_self());
    EXPECT_FALSE(empty.m_Background->object().active_self());
  }
  // An empty slot's tap opens nothing.
  GuiManager::ClearAll();
  ASSERT_TRUE(FriendPopup::Open());
  ASSERT_TRUE(drv::click(std::string(kPopup) + "SoldierTab"));
  Done();
  tick();
  // Asserting on the click keeps a tap that never landed from passing as a tap that was ignored.
  ASSERT_TRUE(drv::click(std::string(kLending) + "Slots/Slot2"));
  tick(2);
  EXPECT_FALSE(gui->IsShowExistGUI("HeroManagePopup"));

  // Friday 11:30: two days and twelve hours (and a half) to Monday 00:00.
  window = gui->Find<FriendPopup>()->m_SoldierWindow.get();
  EXPECT_EQ(window->m_WeekTime->Key(), FriendMercenaryWindow::kReturnTime);
  ASSERT_TRUE(window->m_WeekTime->paramList.has_value());
  EXPECT_EQ(window->m_WeekTime->paramList->front(), "2d 12h");
  EXPECT_TRUE(window->TimersRunning());
  // Back on the friend tab the timers stop.
  Answer(Area::Friend, Action::Friends, R"("friendlist":[])");
  ASSERT_TRUE(drv::click(std::string(kPopup) + "FriendTab"));
  Done();
  // The popup is still open, so the window pointer is still good. A timer left running would fetch
  // the rentals for a tab no longer shown.
  EXPECT_FALSE(window->TimersRunning());
}

TEST_F(LendingTest, TheTabReloadsOneSecondAfterTheWeeklyReset) {
  TimeManager::Instance()->SetBaseTime(At("2024-03-03T23:59:58"));
  FriendMercenaryWindow* window = OpenLending();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(Sent("/Mercenary/RentList").size(), 1u);
  // The wait is the whole seconds left plus one: two seconds here, the moment of the reset
  // itself past by the little time the reply took.
  Run(1.5);
  EXPECT_EQ(Sent("/Mercenary/RentList").size(), 1u) << "not before the reset";
  // The reset gave the hero back.
  Answer(Area::Mercenary, Action::RentList, R"("rentlist":[],"mercenarys":[])");
  // The two runs add up to 2.5 seconds, past the two-second wait, while the first alone stopped at
  // 1.5. The empty answer is set before this run because the timer sends the request during it.
  Run(1.0);
  Done();
  tick();
  EXPECT_EQ(Sent("/Mercenary/RentList").size(), 2u);
  EXPECT_TRUE(window->m_liSoldierSlot[0]->IsEmpty());
  EXPECT_TRUE(window->TimersRunning()) << "the reload started the next week's timers";
}

TEST_F(LendingTest, TheManageButtonFetchesTheGuildOnceAndNeverWithoutOne) {
  struct Case {
    const char* name;
    int32_t guildid;
    // The number of guild fetches expected over both presses together, not per press.
    size_t enters;
  } cases[] = {{"no guild", 0, 0}, {"in a guild", 9, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GuiManager::ClearAll();
    // Both cases run inside one test, so TearDown does not reset the flag between them.
    MercenaryManager::FirstGuildInitialize = false;
    AccountManager::Instance()->UpdateGuildId(c.guildid);
    // The request log keeps growing through the loop, so each case compares against its own
    // starting count. This one is taken before the tab opens, so a guild fetch made by the opening
    // would be counted too.
    const size_t before = Sent("/Guild/Enter").size();
    ASSERT_NE(OpenLending(), nullptr);
    const size_t lists = Sent("/Mercenary/LendList").size();
    for (int press = 0; press < 2; ++press) {
      // Closes the popup left by the previous press, so that finding it shown below proves this
      // press opened it.
      gui->Hide("MercenaryLendPopup");
      ASSERT_TRUE(drv::click(std::string(kLending) + "Manage"));
      Done();
      tick();
      EXPECT_TRUE(gui->IsShowExistGUI<MercenaryLendPopup>()) << press;
    }
    // The lending list is fetched on each press, unlike the guild, which is fetched on the first
    // press at most.
    EXPECT_EQ(Sent("/Mercenary/LendList").size() - lists, 2u);
    EXPECT_EQ(Sent("/Guild/Enter").size() - before, c.enters);
  }
}

TEST_F(LendingTest, AFailedGuildFetchIsTriedAgainAndItsMembersThenNameTheirRequests) {
  AccountManager::Instance()->UpdateGuildId(9);
  // The lending reply refers to hero 1 by id and carries no hero data, so the player's own list
  // needs a hero with that id.
  auto hero = std::make_shared<D::SHero>();
  hero->heroid = 1;
  hero->tableid = 101;
  HeroManager::Instance()->SetHeroList(
      std::make_shared<std::vector<Shared<D::SHero>>>(std::vector<Shared<D::SHero>>{hero}));
  ASSERT_NE(OpenLending(), nullptr);
  // Player 12 asks for the hero. OpenLending loads no friends, so the name can be found among the
  // guild's members alone.
  const auto lendList = [&] {
    Answer(Area::Mercenary, Action::LendList,
           R"("lendlist":[{"heroid":1,"reqplayerids":[12]}],"lendedlist":[])");
  };
  lendList();
  game_.answer_result(Area::Guild, Action::Enter, 1);
  ASSERT_TRUE(drv::click(std::string(kLending) + "Manage"));
  Done();
  tick();
  // The flag is set by a successful fetch, not by the attempt. Setting it earlier would block the
  // retry checked below.
  EXPECT_FALSE(MercenaryManager::FirstGuildInitialize) << "the fetch failed";
  GuiManager::ClearAll();
  ASSERT_NE(OpenLending(), nullptr);

  lendList();
  Answer(Area::Guild, Action::Enter,
         R"("info":{"guildid":9,"name":"Nine","level":1},"members":[{"playerid":12,)"
         R"("nickname":"Member","position":0}])");
  const size_t enters = Sent("/Guild/Enter").size();
  ASSERT_TRUE(drv::click(std::string(kLending) + "Manage"));
  Done();
  tick(2);
  EXPECT_EQ(Sent("/Guild/Enter").size(), enters + 1) << "tried again";
  EXPECT_TRUE(MercenaryManager::FirstGuildInitialize);
  auto* popup = gui->Find<MercenaryLendPopup>();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(drv::click("Front/MercenaryLendPopup/Frame/RequestTab"));
  tick(2);
  auto asked = screenstest::ShownRows(*popup->m_RequestWindow->m_ScrollContent.get());
  ASSERT_EQ(asked.size(), 1u);
  // The reply to the lending list holds just the id 12; the name comes from the guild reply of the
  // second attempt.
  EXPECT_EQ(asked[0]->m_NameText->text(), "Member");
}

TEST_F(LendingTest, TheLendingRowsNameTheBorrowerAndTheAskingPlayerFromFriendsThenTheGuild) {
  // The ids cover each source: 60 and 11 are friends, 12 is a guild member, and 13 and 99 are
  // neither. The tags in Pal's name test that it is shown as plain text.
  LoadFriends({FriendJson(60, "<b>Pal</b>"), FriendJson(11, "Asker")});
  Answer(Area::Guild, Action::Enter,
         R"("info":{"guildid":9,"name":"Nine","level":1},"members":[{"playerid":12,)"
         R"("nickname":"Member","position":0}])");
  // The members have to be loaded before the rows are drawn, or player 12 would have no name.
  GuildManager::Instance()->Send_GuildEnter(nullptr);
  Done();
  auto hero = std::make_shared<D::SHero>();
  hero->heroid = 1;
  hero->tableid = 101;
  HeroManager::Instance()->SetHeroList(
      std::make_shared<std::vector<Shared<D::SHero>>>(std::vector<Shared<D::SHero>>{hero}));
  MercenaryManager& mercs = *MercenaryManager::Instance();
  Done();
  auto lend = std::make_shared<D::SMercenaryLend>();
  lend->heroid = 1;
  lend->reqplayerids = MakeSharedList<int64_t>({11, 12, 13});
  *mercs.m_curLendList = {lend};
  // Both entries carry a name from the server, which neither row may show: 60 takes the friend's
  // name and 99 stays blank.
  auto lent = [](int64_t borrower) {
    auto l = std::make_shared<D::SMercenaryLended>();
    l->heroid = 1;
    l->reservedplayerid = borrower;
    l->reservedname = "server name";
    return l;
  };
  *mercs.m_curLendedList = {lent(60), lent(99)};
  // The lists above are filled directly and not through a server reply, so this has to come after
  // them for the rows to be built from them.
  auto* popup = gui->Show<MercenaryLendPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(popup, nullptr);
  popup->InitializePopup();
  tick(2);

  auto lentRows = screenstest::ShownRows(*popup->m_GenericWindow->m_ScrollContent.get());
  ASSERT_EQ(lentRows.size(), 2u);
  EXPECT_EQ(lentRows[0]->m_NameText->text(), "<b>Pal</b>");
  // With rich text off, the tags in a player's name appear as typed and do not style the label.
  EXPECT_FALSE(lentRows[0]->m_NameText->rich_text);
  EXPECT_EQ(lentRows[1]->m_NameText->text(), "") << "no longer a friend";
  EXPECT_FALSE(lentRows[0]->m_PowerText->GetText().empty());

  ASSERT_TRUE(drv::click("Front/MercenaryLendPopup/Frame/RequestTab"));
  tick(2);
  auto asked = screenstest::ShownRows(*popup->m_RequestWindow->m_ScrollContent.get());
  ASSERT_EQ(asked.size(), 3u);
  // In the order of reqplayerids: 11 from the friends, 12 from the guild, 13 from neither.
  const struct {
    const char* name;
    bool known;
  } expected[] = {{"Asker", true}, {"Member", true}, {"", false}};
  for (size_t i = 0; i < asked.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(asked[i]->m_NameText->text(), expected[i].name);
    // The info is filled for a guild member as well as for a friend; it is null just when both
    // lookups miss.
    EXPECT_EQ(asked[i]->m_FriendInfo != nullptr, expected[i].known);
    PlayerProfileSlot& icon = *asked[i]->m_ProfileSlot;
    EXPECT_EQ(static_cast<bool>(icon.m_OnClick), expected[i].known)
        << "the blank icon opens nothing";
    // A known player's icon carries the same id as its row, so a tap opens the right profile. An
    // unknown player's icon image is hidden.
    if (expected[i].known)
      EXPECT_EQ(icon.m_Info.playerid, asked[i]->m_PlayerID);
    else
      EXPECT_FALSE(icon.m_Icon->object().active_self());
  }
}

}  // namespace
