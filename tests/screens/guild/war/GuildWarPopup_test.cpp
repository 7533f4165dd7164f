// The guild war screen against the loopback game server, on the test clock: the enter reply's
// ranking and own row, the captain notice and the season result, the fight button across the
// ready phase, the settlement minutes and the last day, the editor entered through the line-up
// fetch and left without a request, and the season's end closing the match and ticket popups.

#include "screens/guild/war/GuildWarPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../GuildScreenFixture.h"
#include "account/AccountManager.h"
#include "content/guild/GuildManager.h"
#include "core/TimeManager.h"
#include "engine/base/log.h"
#include "net/NetTestSupport.h"
#include "screens/guild/membership/GuildInfomationPopup.h"
#include "screens/guild/war/GuildWarBuyTicketPopup.h"
#include "screens/guild/war/GuildWarMatchPopup.h"
#include "screens/guild/war/GuildWarRewards.h"
#include "support/AudioClips.h"
#include "support/ClockFixture.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;
using testsupport::At;

// Runs the war screen through its phases by moving the server clock and scripting the replies to
// its requests. Open() sets the Enter reply, shows the popup and waits for the exchange;
// OpenEditor() goes one step further, through the Form request, to the line-up editor. The tests
// then call the click handlers directly, let Settle() finish the traffic and compare the popup's
// state, the open windows and the number of requests sent. The clock, the guild data and the
// window manager are singletons, so SetUp() sets the starting time and guild anew for each test.
class GuildWarScreen : public guildscreentest::GuildScreenTest {
 protected:
  void SetUp() override {
    GuildScreenTest::SetUp();
    GuildWarPopup::Register();
    ASSERT_TRUE(TableManager::Init(registrytest::MakeMinimalGroup()).ok());
    LogIn();
    GuildManager& g = *GuildManager::Instance();
    g.m_playerGuild = std::make_shared<D::SGuild>();
    g.m_playerGuild->name = "Ours";
    g.m_playerGuildMemberList = MakeSharedList<Shared<D::SGuildMember>>();
    // Replaced with an empty value so that no war state from an earlier test reaches the popup.
    g.guildWarInfomation = GuildWarInfomation{};
    // The default time lies in the battle phase, away from the settlement minutes. Tests that need
    // another phase move the clock before opening the popup.
    ServerAt(At(2024, 3, 1, 21));
  }
  static void ServerAt(engine::DateTime now) { TimeManager::Instance()->SetBaseTime(now); }
  void AnswerEnter(const std::string& members) {
    game_.answer(Area::GuildWar, Action::Enter, Ok(members));
  }
  GuildWarPopup* Open(const std::string& enter) {
    // The reply has to be in place before InitializePopup(), which sends the Enter request. An
    // empty string gives a successful reply without ranking, notice or result.
    AnswerEnter(enter);
    auto* popup = GuiManager::Instance()->Show<GuildWarPopup>(GuiManager::ELayerType::Front, true);
    EXPECT_NE(popup, nullptr);
    if (popup) popup->InitializePopup();
    EXPECT_TRUE(Settle());
    // One frame runs after the reply, so the scroll rows and active flags are read once the screen
    // has updated.
    world().tick();
    return popup;
  }
  // The screen, then its line-up editor from its settings button (the line-up fetched first).
  GuildWarPopup* OpenEditor() {
    GuildWarPopup* popup = Open("");
    if (popup == nullptr) return nullptr;
    // The settings button asks for the line-up, and the editor opens on that reply, so it is
    // queued before the click.
    game_.answer(Area::GuildWar, Action::Form, Ok(""));
    popup->OnClick_Settings();
    EXPECT_TRUE(Settle());
    return popup;
  }
  static ConfirmPopup* Box() {
    auto* box = GuiManager::Instance()->Find<ConfirmPopup>();
    return box && box->object().active_self() ? box : nullptr;
  }
  // Index 1 of the box's parameters is the message. No open box gives an empty string, so
  // comparing with "" also checks that nothing was shown.
  static std::string BoxText() { return Box() ? (*Box()->GetParams())[1] : ""; }
  size_t Sent() const { return game_.requests().size(); }
};

TEST_F(GuildWarScreen, TheEnterReplyFillsTheRankingTheOwnRowTheNoticeAndTheResult) {
  // One reply carries everything the screen reacts to on entry, so the notice, the result popup
  // and the red dot must all come from it together.
  GuildWarPopup* popup = Open(
      R"("rankguilds":[{"name":"North","warpoint":900},{"name":"South","warpoint":700}],)"
      R"("myguildrank":5,"myguildpoint":120,"newauth":2,"newreward":{"rank":3,"index":1},"newform":true)");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(game_.requests().back().path, "/GuildWar/Enter");
  GuildWarRankEntity* first = popup->m_guildRankScroll->GetInstance(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->m_GuildName->GetText(), "North");
  // The row at index 0 shows the icon of rank 1.
  EXPECT_EQ(first->m_RankIcon->GetImageName(), "1Rank1");
  EXPECT_TRUE(popup->m_guildMyRankEntity->object().active_self());
  EXPECT_EQ(popup->m_guildMyRankEntity->m_PointAmount->GetText(), "120");
  // The reply's rank counts from zero: 5 is shown as 6.
  EXPECT_EQ(popup->m_guildMyRankEntity->m_RankNumber->GetText(), "6");
  // The newauth value of 2 brings up the notice of the attack captain's appointment.
  EXPECT_EQ(BoxText(), "ui_localize_guild_attacker_captain_designate");
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<GuildWarResultPopup>());
  // The newform flag lights the line-up's dot alone; the hero dot must stay off.
  EXPECT_TRUE(popup->m_formReddt->active_self());
  EXPECT_FALSE(popup->m_heroReddt->active_self());
  EXPECT_TRUE(popup->m_seasonTime->IsRunning());
}

TEST_F(GuildWarScreen, TheFightButtonFollowsThePhaseAndTheSettlementMinutes) {
  // The season runs to 4 March 00:00. At 23:55 on 2 March the settlement blocks fighting, while
  // the same minute on 3 March, the last day, still allows it.
  const struct {
    engine::DateTime now;
    bool possible;
    const char* message;
  } cases[] = {
      {At(2024, 2, 20, 12), false, "ui_localize_guildwar_season_start_desc"},   // ready phase
      {At(2024, 3, 2, 23, 55), false, "ui_localize_guildwar_settlement_time"},  // a middle day
      {At(2024, 3, 3, 23, 55), true, ""},                                       // the last day
      {At(2024, 3, 1, 21), true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.possible);
    ServerAt(c.now);
    GuildWarPopup* popup = Open("");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_battleBtn->interactable, c.possible);
    // The second button object takes the place of the usable one: it is active exactly when
    // fighting is not possible.
    EXPECT_EQ(popup->m_impBattleBtn->active_self(), !c.possible);
    AnswerEnter("");
    // Replies for both Enter and Search are ready before the click, so the way to the opponent
    // list can complete in the cases that allow it.
    game_.answer(Area::GuildWar, Action::Search, Ok(""));
    // The handler is called even where the button is disabled, so it must check the phase itself
    // and explain the refusal in a box.
    popup->OnClick_Battle();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(BoxText(), c.message);
    EXPECT_EQ(GuiManager::Instance()->IsShowExistGUI<GuildWarMatchPopup>(), c.possible);
    // Closes this case's box and match popup; otherwise the next case would find them and report
    // the wrong message or window.
    GuiManager::Instance()->HideGuiBaseAll(true);
  }
}

TEST_F(GuildWarScreen, TheEditorComesWithTheLineUpAndTheWayBackSendsNothing) {
  GuildWarPopup* popup = OpenEditor();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(game_.requests().back().path, "/GuildWar/Form");
  EXPECT_TRUE(popup->IsContents(GuildWarPopup::GuildWarEditType::EDIT));
  EXPECT_FALSE(popup->IsContents(GuildWarPopup::GuildWarEditType::GENERAL));
  // The countdown belongs to the general contents and stops while the editor covers them.
  EXPECT_FALSE(popup->m_seasonTime->IsRunning());
  const size_t sent = Sent();
  // The way back has two levels: the first OnExit() leaves the editor and the second closes the
  // popup. Leaving the editor must send neither a Form nor an Enter request.
  popup->OnExit();  // back: the general contents
  EXPECT_TRUE(popup->IsContents(GuildWarPopup::GuildWarEditType::GENERAL));
  EXPECT_TRUE(popup->m_seasonTime->IsRunning());
  EXPECT_EQ(Sent(), sent);
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<GuildWarPopup>());
  popup->OnExit();  // back again: the popup closes
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<GuildWarPopup>());
}

// The way back from a test battle opens the war screen and at once its editor: an enter reply
// that comes while the editor is shown leaves the hidden season time alone (no sequence on an
// inactive object); the editor's way back starts it.
TEST_F(GuildWarScreen, AnEnterReplyWhileTheEditorIsShownLeavesTheSeasonTimeToTheWayBack) {
  GuildWarPopup* popup = OpenEditor();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->IsContents(GuildWarPopup::GuildWarEditType::EDIT));
  // Empties the log record first, so the check for "not active" sees only what this Enter reply
  // causes.
  engine::log::clear_recent();
  AnswerEnter("");
  // Asks for the general contents while the editor is up. This sends Enter, but its reply must
  // neither switch the contents back nor start the hidden countdown.
  popup->InitializeContents(GuildWarPopup::GuildWarEditType::GENERAL,
                            D::GuildWarPosition::Attacker);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(game_.requests().back().path, "/GuildWar/Enter");
  EXPECT_TRUE(popup->IsContents(GuildWarPopup::GuildWarEditType::EDIT));
  EXPECT_FALSE(popup->m_seasonTime->IsRunning());
  EXPECT_FALSE(engine::log::recent_contains("not active"));
  popup->OnExit();  // back: the general contents, their season time running
  EXPECT_TRUE(popup->m_seasonTime->IsRunning());
}

TEST_F(GuildWarScreen, TheSeasonsEndClosesTheMatchAndTicketPopupsAndEntersAgain) {
  // Two seconds before the end, so the countdown starts in the battle phase and can see the season
  // finish.
  ServerAt(At(2024, 3, 3, 23, 59, 58));
  GuildWarPopup* popup = Open("");
  ASSERT_NE(popup, nullptr);
  GuiManager::Instance()->Show<GuildWarMatchPopup>(GuiManager::ELayerType::Front, true);
  GuiManager::Instance()->Show<GuildWarBuyTicketPopup>(GuiManager::ELayerType::Front, true);
  AnswerEnter(R"("myguildpoint":5)");
  // Counted once all popups are up, so only the requests caused by the season's end are compared.
  const size_t sent = Sent();
  ServerAt(At(2024, 3, 4, 0, 0, 1));
  world().tick();
  // A second frame shows that the end is handled once: exactly one Enter follows, not one per
  // frame.
  world().tick();
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<GuildWarMatchPopup>());
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<GuildWarBuyTicketPopup>());
  ASSERT_EQ(Sent(), sent + 1);
  EXPECT_EQ(game_.requests().back().path, "/GuildWar/Enter");
}

TEST_F(GuildWarScreen, TheRecordAndRewardButtonsAskTheirListsAndTheRewardsCloseWithTheSeason) {
  // Starts just before the season's end because the last part of the test needs the running
  // countdown to pass it.
  ServerAt(At(2024, 3, 3, 23, 59, 58));
  GuildWarPopup* popup = Open("");
  ASSERT_NE(popup, nullptr);
  game_.answer(Area::GuildWar, Action::History, Ok(""));
  popup->OnClick_Record();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(game_.requests().back().path, "/GuildWar/History");
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<GuildWarRecordPopup>());
  // Closed by hand so that the reward part starts without the record popup on top.
  GuiManager::Instance()->Find<GuildWarRecordPopup>()->OnExit();

  game_.answer(Area::GuildWar, Action::Contribution,
               Ok(R"("rewardindex":2,"members":[{"playerid":7,"warcb":5}])"));
  popup->OnClick_Reward();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(game_.requests().back().path, "/GuildWar/Contribution");
  auto* rewards = GuiManager::Instance()->Find<GuildWarRewardPopup>();
  ASSERT_NE(rewards, nullptr);
  // The reply's reward index and member list must both reach the popup: index 2 and one
  // contributor.
  EXPECT_EQ(rewards->nContributionRewardIndex, 2);
  ASSERT_EQ(rewards->liContribution->size(), 1u);
  // Shown directly over the reward popup, so the season's end has two stacked windows to close.
  GuiManager::Instance()->Show<GuildWarRewardDetailPopup>(GuiManager::ELayerType::Front, true);

  // The season ends: the war entered again, the reward and detail popups closed.
  AnswerEnter("");
  ServerAt(At(2024, 3, 4, 0, 0, 1));
  world().tick();
  world().tick();
  ASSERT_TRUE(Settle());
  // One more frame after the exchange, so the popups are checked once the closing has taken
  // effect.
  world().tick();
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<GuildWarRewardPopup>());
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<GuildWarRewardDetailPopup>());
  // Only the reward windows go; the war screen itself stays and enters again.
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<GuildWarPopup>());
  EXPECT_EQ(game_.requests().back().path, "/GuildWar/Enter");
}

TEST_F(GuildWarScreen, ARankRowOpensItsGuildsInformationTheOwnRowAtOnce) {
  GuildWarPopup* popup =
      Open(R"("rankguilds":[{"guildid":31,"name":"North","warpoint":900,"cp":4500}])");
  ASSERT_NE(popup, nullptr);
  GuildWarRankEntity* first = popup->m_guildRankScroll->GetInstance(0);
  ASSERT_NE(first, nullptr);
  game_.answer(
      Area::Guild, Action::Detail,
      Ok(R"("info":{"guildid":31,"name":"North","level":4},"members":[{"playerid":50},{"playerid":51}])"));
  const size_t sent = Sent();
  // The ranking record lacks the members, so the row has to ask the server: exactly one Detail
  // request.
  first->OnClick_GuildInfomation();
  ASSERT_TRUE(Settle());
  ASSERT_EQ(Sent(), sent + 1);
  EXPECT_EQ(game_.requests().back().path, "/Guild/Detail");
  auto* info = GuiManager::Instance()->Find<GuildInfomationPopup>();
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(info->object().active_self());
  ASSERT_NE(info->m_sGuildSummary, nullptr);
  EXPECT_EQ(info->m_sGuildSummary->guildid, 31);
  // The reply's info holds no member count. The summary's 2 comes from the length of the member
  // list.
  EXPECT_EQ(info->m_sGuildSummary->membercnt, 2);
  EXPECT_FALSE(info->m_guildRegisterButton->object().active_self());
  // The guild's combat power panel shows for a ranking row, whose record carries cp; the Detail
  // reply has none.
  EXPECT_TRUE(info->m_guildCP->active_self());
  info->OnExit();

  // The own row carries no ranking record: the own guild, no request.
  popup->m_guildMyRankEntity->OnClick_GuildInfomation();
  // Settling first gives an unwanted request time to arrive, so the unchanged count really shows
  // that none was sent.
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Sent(), sent + 1);
  ASSERT_TRUE(info->object().active_self());
  // Compares pointers: the popup must show the player's own guild object and not a copy. Without a
  // ranking record the cp panel is hidden again, although the same popup had it on for the row
  // before.
  EXPECT_EQ(info->m_sGuild, GuildManager::Instance()->m_playerGuild);
  EXPECT_FALSE(info->m_guildCP->active_self());
}

}  // namespace
