// The guild war's season countdown and opponent list against the loopback game server, on the
// test clock: the countdown's texts in the ready and battle phases and its end once the season
// is over; the free search with its rows and ticket label, the refusal of a guild without a
// defence line-up, the paid new list, the battle choice, and the attack captain's ticket
// purchase with its limits.

#include "screens/guild/war/GuildWarMatchPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../GuildScreenFixture.h"
#include "account/AccountManager.h"
#include "content/guild/GuildManager.h"
#include "core/TimeManager.h"
#include "engine/ui/driver.h"
#include "net/NetTestSupport.h"
#include "screens/guild/war/GuildWarBuyTicketPopup.h"
#include "screens/guild/war/GuildWarSeasonTime.h"
#include "support/AudioClips.h"
#include "support/ClockFixture.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/GuildWarTables.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/ImageConfirmPopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

namespace drv = engine::ui::driver;
namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;
using testsupport::At;

// Plays the popup as a player would, with a scripted server reply for each exchange. The fixture
// loads a small war table, logs in with 70 stars, puts the clock in the battle phase and makes the
// player a plain member. A test then sets a reply, calls a popup's click handler, lets Settle()
// finish the exchange and reads the request sent, the labels and the boxes. Tickets, purchase
// limit and captains are held in the GuildManager singleton, which the popups and the tests both
// use, so a test can change the player's role or limits between two clicks without a new search.
constexpr int64_t kMe = 7;

class GuildWarMatch : public guildscreentest::GuildScreenTest {
 protected:
  void SetUp() override {
    GuildScreenTest::SetUp();
    GuildWarMatchPopup::Register();
    auto group = registrytest::MakeMinimalGroup();
    group->GuildWarTable = std::make_shared<TableData::GuildWarTable>();
    // The three free ticket counts differ, so the number after the slash in the ticket label tells
    // which role the popup took the player for: 3 for a member, 6 for the attack captain, 4 for
    // the defence captain.
    for (const auto& [name, value] :
         std::vector<std::pair<const char*, const char*>>{{"DailyFreeTicketMember", "3"},
                                                          {"DailyFreeTicketAttackCaptain", "6"},
                                                          {"DailyFreeTicketDefenceCaptain", "4"},
                                                          {"GuildArenaReset", "50"},
                                                          {"ArenaEntryItemPrice", "20"}}) {
      auto row = registrytest::AddRow(group->GuildWarTable);
      row->Name = name;
      row->Value = value;
    }
    const engine::Result<void> built = TableManager::Init(group);
    // A fatal failure in SetUp makes googletest skip the test body, so no test runs on tables that
    // failed to build.
    ASSERT_TRUE(built.ok()) << built.error().message;
    // 70 stars pay for three tickets at 20 each and leave 10, the balance the purchase reply
    // reports later.
    LogIn(R"("currency":{"star":70})");
    // The hook is global state that outlives the fixture. It hands the currency it receives to the
    // account manager, where Cash() is read after the ticket purchase.
    RewardEnvironment::UpdateSAsset = [](Shared<D::SCurrency> c) {
      AccountManager::Instance()->UpdateSAsset(std::move(c));
    };
    TimeManager::Instance()->SetBaseTime(At(2024, 3, 1, 21));  // the battle phase
    Members(0);
    GuildManager& g = *GuildManager::Instance();
    // Members() leaves the war information and the defence captain alone, so both are cleared here
    // and no ticket count or role carries over from an earlier test.
    g.guildWarInfomation = GuildWarInfomation{};
    g.currentAttackCaptainPlayer = g.currentDefenseCaptainPlayer = nullptr;
  }
  void TearDown() override {
    // Cleared so that later tests in the same process do not inherit this fixture's hook.
    RewardEnvironment::UpdateSAsset = nullptr;
    GuildScreenTest::TearDown();
  }
  // The player's guild rank, and the attack captain.
  void Members(int position, int64_t attackCaptain = 0) {
    // Rebuilds the guild with the player as its one member. The tickets, the purchase limit and
    // the defence captain stay as they are, which lets a test change the role in the middle of a
    // run.
    GuildManager& g = *GuildManager::Instance();
    auto me = std::make_shared<D::SGuildMember>();
    me->playerid = kMe;
    me->position = position;
    g.m_playerGuildMemberList = MakeSharedList<Shared<D::SGuildMember>>();
    g.m_playerGuildMemberList->push_back(me);
    g.m_playerGuild = std::make_shared<D::SGuild>();
    g.m_playerGuild->name = "Ours";
    g.currentAttackCaptainPlayer = nullptr;
    // Zero means no attack captain; passing kMe makes the player the captain.
    if (attackCaptain != 0) {
      g.currentAttackCaptainPlayer = std::make_shared<D::SGuildWarPlayer>();
      g.currentAttackCaptainPlayer->playerid = attackCaptain;
    }
  }
  void AnswerSearch(const std::string& members) {
    game_.answer(Area::GuildWar, Action::Search, Ok(members));
  }
  GuildWarMatchPopup* Open() {
    // The checks in here are EXPECT and not ASSERT, because googletest's fatal assertions need a
    // function returning void. The popup may therefore come back null, and each test asserts on it
    // first.
    auto* popup =
        GuiManager::Instance()->Show<GuildWarMatchPopup>(GuiManager::ELayerType::Front, true);
    EXPECT_NE(popup, nullptr);
    if (popup) popup->InitializePopup();
    EXPECT_TRUE(Settle());
    world().tick();
    return popup;
  }
  static std::string Text(const LocalizeString* l) { return l ? l->GetText() : ""; }
  // Gives the localisation key and not the shown text, so the checks do not depend on a language.
  // A toast that is absent, hidden or without text gives an empty string.
  static std::string ToastKey() {
    auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
    return toast && toast->object().active_self() && toast->m_ViewText ? toast->m_ViewText->key
                                                                       : "";
  }
  // A hidden box may still be found by the manager, so the active flag decides whether one counts
  // as open.
  static ConfirmPopup* Box() {
    auto* box = GuiManager::Instance()->Find<ConfirmPopup>();
    return box && box->object().active_self() ? box : nullptr;
  }
  // Needs at least one request to have been sent, since back() on an empty container is undefined.
  std::string LastPath() const { return game_.requests().back().path; }
};

const char* kTwoGuilds =
    R"("ticket":2,"buylimit":4,"targets":[{"guildid":11,"name":"North","emblemid":3,"cp":12000,"warpoint":340},{"guildid":12,"name":"South","cp":5,"warpoint":0}])";

TEST_F(GuildWarMatch, TheCountdownShowsThePhasesTimeAndEndsWithTheSeason) {
  auto* host = engine::create_object("SeasonTime");
  // The text component is added before the timer, whose timeText is then expected to be set
  // without the test assigning it.
  host->add_component<LocalizeString>();
  auto* timer = host->add_component<GuildWarSeasonTime>();
  ASSERT_NE(timer->timeText.get(), nullptr);
  int ends = 0, ticks = 0;
  // 2024 is a leap year: from 20 February 12:00 to 1 March 00:00 is 9 days, 12 hours and 0
  // minutes. From 1 March 21:19:55 to 4 March 00:00 is 2 days, 2 hours, 40 minutes and 5 seconds,
  // and the seconds are dropped. Under a minute the key changes to its "_sec" form with the
  // seconds as the sole parameter.
  const struct {
    engine::DateTime now;
    const char* key;
    std::vector<std::string> params;
  } cases[] = {
      // The ready phase ends on 2024-03-01 00:00 (the calendar counts whole seconds).
      {At(2024, 2, 20, 12), "ui_localize_arena_season_start_time", {"9", "12", "0"}},
      {At(2024, 2, 29, 23, 59, 30), "ui_localize_arena_season_start_time_sec", {"30"}},
      // The season ends on 2024-03-04 00:00.
      {At(2024, 3, 1, 21, 19, 55), "ui_localize_desc_arena_seasontime", {"2", "2", "40"}},
      {At(2024, 3, 3, 23, 59, 30), "ui_localize_arena_season_end_time_sec", {"30"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    TimeManager::Instance()->SetBaseTime(c.now);
    // The same timer is started again for each case, so a restart must replace the text and
    // parameters of the previous phase.
    timer->InitializeTime([&] { ++ends; }, [&] { ++ticks; });
    EXPECT_EQ(timer->timeText->key, c.key);
    EXPECT_EQ(*timer->timeText->paramList, c.params);
  }
  // No world().tick() has run yet, so the tick action must already have been called while the
  // timer was being set up.
  EXPECT_GT(ticks, 0);
  // The season ends while the battle phase was seen: the end action once, then no more.
  world().tick();
  // The last case left the timer 30 seconds before the end. The clock now jumps one second past
  // it, and two frames run to show that the end action does not repeat.
  TimeManager::Instance()->SetBaseTime(At(2024, 3, 4, 0, 0, 1));
  world().tick();
  world().tick();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(timer->IsRunning());
  // A season that starts in the ready phase never ends it.
  timer->InitializeTime([&] { ++ends; }, nullptr);
  // The clock still stands just after the season's end, which counts as the next ready phase. The
  // null tick action must be accepted too.
  world().tick();
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(timer->IsRunning());
  // The actions capture this test's local counters by reference, so the timer must not run on
  // after they go out of scope.
  timer->StopTimer();
}

TEST_F(GuildWarMatch, TheFreeSearchListsTheOpponentsWithTheTicketsOfThePlayersRole) {
  AnswerSearch(kTwoGuilds);
  GuildWarMatchPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(LastPath(), "/GuildWar/Search");
  // The first search is the free one, which the request marks with reset "False".
  EXPECT_EQ(game_.requests().back().fields.front(),
            (std::pair<std::string, std::string>{"reset", "False"}));
  ASSERT_EQ(popup->liSearchGuild->size(), 2u);
  EXPECT_FALSE(drv::visible(popup->m_NoMatchUser.get()));
  EXPECT_EQ(Text(popup->m_TicketAmount.get()), "2 / 3");
  GuildWarMatchEntity* row = popup->m_ScrollContent->GetInstance(0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(Text(row->m_GuildName.get()), "North");
  EXPECT_EQ(Text(row->m_Point.get()), "340");
  EXPECT_EQ(row->m_BtnText->key, "-1");
  EXPECT_TRUE(row->m_Button->interactable);
  // The free tickets of the captains.
  Members(0, kMe);
  // The label is worked out again from the current role without another search: the 2 tickets stay
  // and the free count moves from 3 to 6.
  popup->SetRefreshTicket();
  EXPECT_EQ(Text(popup->m_TicketAmount.get()), "2 / 6");
  GuildManager::Instance()->currentDefenseCaptainPlayer = std::make_shared<D::SGuildWarPlayer>();
  GuildManager::Instance()->currentDefenseCaptainPlayer->playerid = kMe;
  // Drops the attack captain role, so the defence captain's count of 4 is the one that shows.
  Members(0);
  GuildManager::Instance()->currentDefenseCaptainPlayer = std::make_shared<D::SGuildWarPlayer>();
  GuildManager::Instance()->currentDefenseCaptainPlayer->playerid = kMe;
  popup->SetRefreshTicket();
  EXPECT_EQ(Text(popup->m_TicketAmount.get()), "2 / 4");
}

TEST_F(GuildWarMatch, AGuildWithoutADefenceLineUpIsToldSoAndAPaidResetCanEmptyTheList) {
  // The server answers with a result code instead of a list. The popup must turn it into the toast
  // and show the empty-list notice.
  game_.answer_result(Area::GuildWar, Action::Search, 61);
  GuildWarMatchPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(ToastKey(), "ui_localize_guild_defence_deck_not_setting");
  EXPECT_TRUE(drv::visible(popup->m_NoMatchUser.get()));

  AnswerSearch(kTwoGuilds);
  // Searches again on the open popup. The list has to hold rows before the reset, or finding it
  // empty afterwards would prove nothing.
  popup->InitializePopup();
  ASSERT_TRUE(Settle());
  ASSERT_EQ(popup->liSearchGuild->size(), 2u);
  // The paid reset asks first, with its price; the new list is empty.
  AnswerSearch(R"("ticket":9,"buylimit":4,"targets":[])");
  // The click only opens the box; the request goes out on OnConfirm(). The reply's 9 tickets
  // differ from the 2 on show, so a label refreshed from it would read "9 / 3".
  popup->OnClick_Reset();
  ConfirmPopup* box = GuiManager::Instance()->Find<ImageConfirmPopup>();
  ASSERT_NE(box, nullptr);
  // The parameters come through a pointer, checked before it is dereferenced. Index 1 is the
  // message and index 2 the price, here the table's GuildArenaReset.
  ASSERT_TRUE(box->GetParams());
  EXPECT_EQ((*box->GetParams())[1], "ui_localize_reset_list_desc");
  EXPECT_EQ((*box->GetParams())[2], "50");
  box->OnConfirm();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(game_.requests().back().fields.front(),
            (std::pair<std::string, std::string>{"reset", "True"}));
  EXPECT_TRUE(popup->liSearchGuild->empty());
  world().tick();
  EXPECT_TRUE(drv::visible(popup->m_NoMatchUser.get()));
  EXPECT_EQ(Text(popup->m_TicketAmount.get()), "2 / 3");  // the reset leaves the label as it was
}

TEST_F(GuildWarMatch, ARowWithATicketChoosesItsGuildAndOnlyTheAttackCaptainBuysTickets) {
  AnswerSearch(R"("ticket":0,"buylimit":0,"targets":[{"guildid":11,"name":"North"}])");
  GuildWarMatchPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  GuildWarMatchEntity* row = popup->m_ScrollContent->GetInstance(0);
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(row->m_Button->interactable);  // no ticket, no captain
  const size_t sent = game_.requests().size();
  // Called directly, past the disabled button, to show that the handler itself refuses without a
  // ticket.
  row->OnClick_Battle();
  EXPECT_EQ(game_.requests().size(), sent);
  // A member asks for tickets: the message; the attack captain without purchases left: the toast.
  popup->OnClick_BuyTicket();
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ((*Box()->GetParams())[1], "ui_localize_guild_purchase_ticket_info");
  // Closed so that a later Box() finds the purchase's confirmation and not this message.
  Box()->OnExit();
  // The player becomes attack captain while the search reply's limit of 0 still stands, so the
  // role passes and the limit refuses.
  Members(0, kMe);
  popup->OnClick_BuyTicket();
  EXPECT_EQ(ToastKey(), "toast_guild_war_not_purchase");
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<GuildWarBuyTicketPopup>());

  // With purchases left: the ticket popup, its amount held within 1 and the limit, the purchase.
  GuildManager::Instance()->guildWarInfomation.buylimit = 3;
  // Written straight into the shared information, which the buy handler reads at the click, so no
  // new search is needed.
  GuildManager::Instance()->guildWarInfomation.ticket = 2;
  popup->OnClick_BuyTicket();
  auto* buy = GuiManager::Instance()->Find<GuildWarBuyTicketPopup>();
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->nTicketAmount, 1);
  EXPECT_EQ(Text(buy->m_BtnAmount.get()), "20");
  // False lowers the amount and true raises it. At 1 the lowering is ignored; at the limit of 3
  // the raise is refused with a toast.
  buy->OnClick_Amount(false);
  EXPECT_EQ(buy->nTicketAmount, 1);
  buy->SetAmount(3);
  buy->OnClick_Amount(true);
  EXPECT_EQ(buy->nTicketAmount, 3);
  EXPECT_EQ(ToastKey(), "toast_guild_war_purchase_count");
  EXPECT_TRUE(buy->IsVaildPrice());  // 3 x 20 stars of 70
  buy->SetAmount(4);                 // capped at 3
  EXPECT_EQ(buy->nTicketAmount, 3);
  game_.answer(Area::GuildWar, Action::Ticket, Ok(R"("ticket":5,"currency":{"star":10})"));
  // Opens a confirmation first; the purchase is sent when that box is confirmed.
  buy->OnClick_BuyTicket();
  ASSERT_NE(Box(), nullptr);
  Box()->OnConfirm();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(LastPath(), "/GuildWar/Ticket");
  EXPECT_EQ(GuildManager::Instance()->guildWarInfomation.ticket, 5);
  EXPECT_EQ(GuildManager::Instance()->guildWarInfomation.buylimit, 0);
  // The purchase also refreshes the match popup beneath: 5 tickets from the reply over the attack
  // captain's 6 free ones.
  EXPECT_EQ(Text(popup->m_TicketAmount.get()), "5 / 6");
  EXPECT_EQ(AccountManager::Instance()->Cash(), 10);

  // With tickets: the choice of the row's guild.
  popup->InitializePopup();
  AnswerSearch(R"("ticket":5,"buylimit":0,"targets":[{"guildid":11,"name":"North"}])");
  ASSERT_TRUE(Settle());
  game_.answer(Area::GuildWar, Action::Choice, Ok(R"("randomseed":5)"));
  row = popup->m_ScrollContent->GetInstance(0);
  ASSERT_NE(row, nullptr);
  row->OnClick_Battle();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(LastPath(), "/GuildWar/Choice");
  // The row sends the id of the guild it shows, as text.
  EXPECT_EQ(game_.requests().back().fields.front(),
            (std::pair<std::string, std::string>{"guildid", "11"}));
}

}  // namespace
