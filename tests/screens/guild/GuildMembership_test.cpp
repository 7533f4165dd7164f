// The guild's member screen and its applications against the loopback game server: the screen's
// guild facts and member list, the management menus by rank with their labels, the touch block
// and the pooled buttons, leaving and disbanding, an expulsion, the member rows' online state and
// badges, and the applicants accepted and declined one by one and all at once; the join-type
// drop-down.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "screens/guild/GuildScreensTest.h"
#include "screens/guild/home/GuildMainPopup.h"
#include "screens/guild/membership/GuildWindowRequireDropDown.h"

namespace {

using namespace guildtest::names;
using Btn = GuildDefine::GUILD_MANAGE_BTN;
using Pos = GuildDefine::GUILD_POSITION;

// The menu and the list pool their buttons and rows and hide the spare ones, so the helpers here
// count an entry only while its object is active. The static Shown for the member list would hide
// the base's Shown(key) by C++ name lookup, and the using declaration at the end brings that one
// back for the tests that ask whether a window is open.
class GuildMembershipTest : public guildtest::GuildScreensTest {
 protected:
  // The member screen through the main popup's member button and the wipe.
  GuildManagePopup* OpenMembers() {
    // Returns null when either popup is missing, so each test asserts on the result before using
    // it. Wipe() has to come before the Find, since the wipe's callback runs while it covers the
    // screen, and WipeEnds() lets later driver clicks get through.
    auto* main = GuiManager::Instance()->Show<GuildMainPopup>(GuiManager::ELayerType::Front, true);
    if (!main) return nullptr;
    main->InitPopup();
    EXPECT_TRUE(drv::click(drv::find("Front/GuildMainPopup/Buttons/Members")));
    Wipe();
    WipeEnds();
    return GuiManager::Instance()->Find<GuildManagePopup>();
  }
  // The shown buttons of the menu, top to bottom.
  static std::vector<Btn> MenuShown(const GuildManageWindow& window) {
    // Follows the order of m_cashingList, so comparing the result with a list checks the order of
    // the buttons as well as their presence.
    std::vector<Btn> out;
    for (const auto& b : window.m_cashingList) {
      if (b && b->object().active_self()) out.push_back(b->m_buttonType);
    }
    return out;
  }
  // Null when no active button has this type. The tests dereference the result at once, so the
  // menu must already be open for a rank that has the entry.
  static GuildManageButton* MenuButton(const GuildManageWindow& window, Btn type) {
    for (const auto& b : window.m_cashingList) {
      if (b && b->object().active_self() && b->m_buttonType == type) return b.get();
    }
    return nullptr;
  }
  static std::vector<std::string> Shown(const ScrollContent_GuildMemberEntity& list) {
    std::vector<std::string> out;
    for (const auto& row : list.GetInstnaceList())
      if (row && row->object().active_self() && row->m_memberData)
        out.push_back(row->m_memberData->nickname);
    return out;
  }
  using GuildScreensTest::Shown;
};

TEST_F(GuildMembershipTest, TheMemberScreenShowsTheGuildAndItsMembers) {
  // Three members against the GuildMemberCount of 3 that SetUp gives each level read "3 / 3".
  // Enter's default is level 2, whose row asks 1000 * 2 = 2000 experience, so the 500 in the reply
  // becomes "500 / 2000" and a slider at 0.25.
  Enter({Member(kMe, 2), Member(20, 0), Member(21, 1)}, R"("newrequestor":true)");
  GuildManagePopup* popup = OpenMembers();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_guildIdText->GetText(), "<b>ID</b> : 9");
  EXPECT_EQ(popup->m_guildNameText->GetText(), "Nine");
  EXPECT_EQ(popup->m_guildCrownText->GetText(), "77");
  EXPECT_EQ(popup->m_guildNotifyText->GetText(), "hello");
  EXPECT_EQ(popup->m_guildUserCountText->GetText(), "3 / 3");
  EXPECT_EQ(popup->m_expSliderText->GetText(), "500 / 2000");
  EXPECT_FLOAT_EQ(popup->m_expSlider->value(), 0.25f);
  EXPECT_EQ(popup->m_guildEmblemSlot->m_emblemIndex, 3);
  EXPECT_EQ(popup->m_guildEmblemSlot->m_frameIndex, 4);
  // The emblem slot holds 1 here although the guild was entered at level 2, while the level slot's
  // text shows the 2 itself.
  EXPECT_EQ(popup->m_guildEmblemSlot->m_guildLevel, 1);
  EXPECT_EQ(popup->m_guildLevelSlot->m_Level->GetText(), "2");
  EXPECT_TRUE(drv::visible(popup->m_guildNewRequesterReddot.get()));
  world().tick();
  EXPECT_EQ(Shown(*popup->m_scrollContent).size(), 3u);
  // Opened again, the list goes back to the top one frame later.
  popup->m_scrollRect->set_vertical_normalized_position(0.0f);
  // The position was set to 0 beforehand, so the 1 read after the frame can only come from this
  // second InitPopup.
  popup->InitPopup();
  world().tick();
  EXPECT_FLOAT_EQ(popup->m_scrollRect->vertical_normalized_position(), 1.0f);
}

TEST_F(GuildMembershipTest, TheExperienceReadsMaxAtTheTopLevelAndARatioBelowIt) {
  // Level 10 is the last row SetUp adds: it reads "MAX" with a full bar whatever the experience,
  // here 300 with a next step of 0. Below it the ratio is exp / next, 1500 / 3000 = 0.5, and a
  // next step of 0 gives 0 instead of a division by zero.
  struct Case {
    int32_t level, exp, next;
    const char* text;
    float ratio;
  } cases[] = {{10, 300, 0, "MAX", 1.0f},
               {9, 0, 9000, "0 / 9000", 0.0f},
               {3, 1500, 3000, "1500 / 3000", 0.5f},
               {3, 10, 0, "10 / 0", 0.0f}};
  for (const Case& c : cases) {
    const GuildManagePopup::ExpView view = GuildManagePopup::ExpOf(c.level, c.exp, c.next);
    EXPECT_EQ(view.text, c.text);
    EXPECT_FLOAT_EQ(view.ratio, c.ratio);
  }
}

TEST_F(GuildMembershipTest, AGuildNameIsEscapedAndAMissingLevelRowLeavesTheLimitLabel) {
  // SetUp adds levels 1 to 10 only, so level 11 finds no row and no member limit, and the count
  // text is expected to stay empty.
  Enter({Member(kMe, 0)}, "", 11);
  // Changed after Enter and before the screen opens, because the screen takes the name from this
  // record when it is shown.
  guild().m_playerGuild->name = "<color=red>Nine";
  GuildManagePopup* popup = OpenMembers();
  ASSERT_NE(popup, nullptr);
  // A zero width space (the bytes E2 80 8B) goes in after the "<", so the text no longer parses as
  // a color tag. The literal is split in two because "c" is a hex digit, and "\x8Bcolor" would
  // read it as part of the escape.
  EXPECT_EQ(popup->m_guildNameText->GetText(),
            "<\xE2\x80\x8B"
            "color=red>Nine");
  EXPECT_EQ(popup->m_guildUserCountText->GetText(), "");
}

TEST_F(GuildMembershipTest, TheOwnMenuFollowsTheRank) {
  // Position 2 gets all five entries, position 1 the same without the notice, and 0 and 3 only
  // searching and quitting.
  struct Case {
    int position;
    std::vector<Btn> buttons;
  } cases[] = {
      {2,
       {Btn::GUILD_GUILD_REGISTERLIST, Btn::GUILD_NOTIFY_CHANGE, Btn::GUILD_SETTING,
        Btn::GUILD_SEARCH, Btn::GUILD_QUIT}},
      {1, {Btn::GUILD_GUILD_REGISTERLIST, Btn::GUILD_SETTING, Btn::GUILD_SEARCH, Btn::GUILD_QUIT}},
      {0, {Btn::GUILD_SEARCH, Btn::GUILD_QUIT}},
      {3, {Btn::GUILD_SEARCH, Btn::GUILD_QUIT}},
  };
  // The largest number of buttons needed so far. The five-button menu comes first, so this is 5
  // from the first case on, and a rank that shows two buttons must still find three hidden ones in
  // the list.
  size_t pooled = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    Enter({Member(kMe, c.position), Member(20, 0)}, R"("newrequestor":true)");
    GuildManagePopup* popup = OpenMembers();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(drv::click(drv::find("Front/GuildManagePopup/Frame/Manage")));
    GuildManageWindow& menu = *popup->m_guildManageWindow;
    EXPECT_TRUE(menu.object().active_self());
    EXPECT_EQ(MenuShown(menu), c.buttons);
    // The pool never shrinks.
    pooled = std::max(pooled, c.buttons.size());
    EXPECT_EQ(menu.m_cashingList.size(), pooled);
    // Only the applications button has a red dot.
    for (const auto& b : menu.m_cashingList) {
      if (b->object().active_self()) {
        // The reply's "newrequestor" switches the dot on. Reused buttons must not carry it over to
        // another type, so every active button is checked and not just the first.
        EXPECT_EQ(drv::visible(b->m_reddot.get()),
                  b->m_buttonType == Btn::GUILD_GUILD_REGISTERLIST);
      }
    }
    // Both windows are closed so that the next rank enters the guild and opens the member screen
    // from the main popup again.
    popup->OnExit();
    GuiManager::Instance()->Find<GuildMainPopup>()->OnExit();
  }
}

TEST_F(GuildMembershipTest, TheMemberMenuFollowsTheRanksOfBoth) {
  // Only position matters here, and `member` keeps the default one. An elder gets the same two
  // entries for another elder as for a plain member but none for the master, and a null member
  // gives an empty menu rather than a crash.
  ZKShare::Define::SGuildMember master, elder, member;
  master.position = 2;
  elder.position = 1;
  const std::vector<Btn> all = {Btn::GUILD_MASTER_CHANGE, Btn::GUILD_ELDER_CHANGE,
                                Btn::GUILD_CAPTAIN_CHANGE, Btn::GUILD_KICK};
  const std::vector<Btn> elders = {Btn::GUILD_CAPTAIN_CHANGE, Btn::GUILD_KICK};
  struct Case {
    Pos local;
    const ZKShare::Define::SGuildMember* shown;
    std::vector<Btn> buttons;
  } cases[] = {
      {Pos::MASTER, &member, all},  {Pos::MASTER, &elder, all},   {Pos::ELDER, &member, elders},
      {Pos::ELDER, &elder, elders}, {Pos::ELDER, &master, {}},    {Pos::ELDER, nullptr, {}},
      {Pos::NORMAL, &member, {}},   {Pos::ATTACKER, &member, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GuildManageWindow::MemberMenu(c.local, c.shown), c.buttons)
        << static_cast<int>(c.local);
}

TEST_F(GuildMembershipTest, TheLabelsFollowTheMembersState) {
  // Two entries change their label with the member: the elder entry takes the "_strikes" key when
  // position is 1, the captain entry when auth is 1. The entries of one's own menu are asked with
  // a null member, so their labels must not read it, and NULL_ gives an empty key.
  ZKShare::Define::SGuildMember elder, captain, member;
  elder.position = 1;
  captain.auth = 1;
  struct Case {
    Btn type;
    const ZKShare::Define::SGuildMember* m;
    const char* key;
  } cases[] = {
      {Btn::GUILD_SEARCH, nullptr, "ui_localize_guild_admin_serch"},
      {Btn::GUILD_QUIT, nullptr, "ui_localize_guild_admin_out"},
      {Btn::GUILD_NOTIFY_CHANGE, nullptr, "ui_localize_guild_admin_noticeedit"},
      {Btn::GUILD_SETTING, nullptr, "ui_localize_guild_admin_setting"},
      {Btn::GUILD_MAIL, nullptr, "ui_localize_guild_admin_mail"},
      {Btn::GUILD_GUILD_REGISTERLIST, nullptr, "ui_localize_guild_admin_signinlist"},
      {Btn::GUILD_MASTER_CHANGE, &member, "ui_localize_guild_crew_settiing_changeboss"},
      {Btn::GUILD_ELDER_CHANGE, &elder, "ui_localize_guild_crew_settiing_subboss_strikes"},
      {Btn::GUILD_ELDER_CHANGE, &member, "ui_localize_guild_crew_settiing_subboss"},
      {Btn::GUILD_CAPTAIN_CHANGE, &captain, "ui_localize_guild_crew_settiing_commander_strikes"},
      {Btn::GUILD_CAPTAIN_CHANGE, &member, "ui_localize_guild_crew_settiing_commander"},
      {Btn::GUILD_KICK, &member, "ui_localize_guild_crew_settiing_guildout"},
      {Btn::NULL_, &member, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GuildManageButton::ButtonName(c.type, c.m), c.key);
}

// The menu's buttons stand one under another, so that a tap reaches the button tapped: the
// first (the applications) opens them and the last (leaving) asks nothing.
TEST_F(GuildMembershipTest, TheMenusButtonsStandApartAndATapReachesTheOneTapped) {
  Enter({Member(kMe, 2), Member(20, 0)});
  GuildManagePopup* popup = OpenMembers();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(drv::click(drv::find("Front/GuildManagePopup/Frame/Manage")));
  // Lets the touch block that follows the opening pass, so that the tap below is an ordinary one;
  // the next test shows what a click inside the block does.
  world().run_seconds(0.3);
  GuildManageWindow& menu = *popup->m_guildManageWindow;
  std::vector<engine::ui::Rect> rects;
  for (const auto& b : menu.m_cashingList)
    if (b && b->object().active_self()) rects.push_back(drv::world_rect(&b->object()));
  // The master's own menu has five entries, and the loop below would check nothing if no rectangle
  // had been collected.
  ASSERT_EQ(rects.size(), 5u);
  for (size_t i = 1; i < rects.size(); ++i) {
    SCOPED_TRACE(i);
    // Apart from the one before, without touching it.
    EXPECT_GE(std::abs(rects[i - 1].center().y - rects[i].center().y), rects[i].height);
  }
  // The server's answer is staged before the tap, because the tap sends the request and Done()
  // then lets it complete.
  Answer(Area::Guild, Action::Requestors, R"("list":[{"playerid":30,"nickname":"p30"}])");
  ASSERT_TRUE(drv::click(&MenuButton(menu, Btn::GUILD_GUILD_REGISTERLIST)->object()));
  Done();
  EXPECT_EQ(Sent("/Guild/Requestors"), 1u);
  EXPECT_EQ(Box(), nullptr);
  ASSERT_NE(GuiManager::Instance()->Find<GuildWantRegisterPopup>(), nullptr);
  GuiManager::Instance()->Find<GuildWantRegisterPopup>()->OnExit();
  popup->OnExit();
  GuiManager::Instance()->Find<GuildMainPopup>()->OnExit();
}

TEST_F(GuildMembershipTest, AClickWithinTheTouchBlockRunsTheActionButLeavesTheMenuOpen) {
  Enter({Member(kMe, 0), Member(20, 2)});
  GuildManagePopup* popup = OpenMembers();
  ASSERT_NE(popup, nullptr);
  // Called directly, without the driver and without letting time pass, so the click on the quit
  // button below falls inside the touch block.
  popup->OnClickGuildManage();
  GuildManageWindow& menu = *popup->m_guildManageWindow;
  MenuButton(menu, Btn::GUILD_QUIT)->OnClick();
  ASSERT_NE(Box(), nullptr);  // the action ran
  EXPECT_TRUE(menu.object().active_self());
  Box()->OnCancel();
  // After 0.3 seconds the block is over, and the same click now closes the menu as well as opening
  // the box.
  world().run_seconds(0.3);
  MenuButton(menu, Btn::GUILD_QUIT)->OnClick();
  EXPECT_FALSE(menu.object().active_self());
  Box()->OnCancel();
  // Both boxes were cancelled, so neither click may have reached the server.
  EXPECT_EQ(Sent("/Guild/Leave"), 0u);
}

TEST_F(GuildMembershipTest, AMasterWithMembersCannotQuitAndAloneDisbandsAfterTheBox) {
  Enter({Member(kMe, 2), Member(20, 0)});
  GuildManagePopup* popup = OpenMembers();
  ASSERT_NE(popup, nullptr);
  popup->OnClickGuildManage();
  // With member 20 still in the guild the master gets a toast in place of the confirm box, and
  // nothing is sent.
  MenuButton(*popup->m_guildManageWindow, Btn::GUILD_QUIT)->OnClick();
  EXPECT_EQ(ToastKey(), "toast_guild_boss_out");
  EXPECT_EQ(Box(), nullptr);
  world().run_seconds(0.3);
  EXPECT_EQ(Sent("/Guild/Leave"), 0u);

  // Takes member 20 off the client's own list without asking the server. One entry is left, the
  // master, which turns the same button from a refusal into disbanding.
  guild().m_playerGuildMemberList->pop_back();
  world().run_seconds(0.3);
  popup->OnClickGuildManage();
  MenuButton(*popup->m_guildManageWindow, Btn::GUILD_QUIT)->OnClick();
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(Box()->m_TitleText->GetText(), "ui_localize_guild_admin_disperse");
  // Leave and Recommend are both staged before the confirmation; of the two, only the number of
  // Leave requests is checked.
  Answer(Area::Guild, Action::Leave, "");
  Answer(Area::Guild, Action::Recommend, "");
  Box()->OnConfirm();
  Done();
  EXPECT_EQ(Sent("/Guild/Leave"), 1u);
  EXPECT_FALSE(Shown("GuildManagePopup"));
  EXPECT_FALSE(Shown("GuildMainPopup"));
}

TEST_F(GuildMembershipTest, AMemberLeavesAfterTheBoxAndNoGuildScreenReopens) {
  Enter({Member(kMe, 0), Member(20, 2)});
  GuildManagePopup* popup = OpenMembers();
  ASSERT_NE(popup, nullptr);
  popup->OnClickGuildManage();
  MenuButton(*popup->m_guildManageWindow, Btn::GUILD_QUIT)->OnClick();
  ASSERT_NE(Box(), nullptr);
  // Same button as for the lone master, but a plain member's box carries the leaving title and not
  // the disbanding one.
  EXPECT_EQ(Box()->m_TitleText->GetText(), "ui_localize_guild_admin_out");
  EXPECT_EQ(Sent("/Guild/Leave"), 0u);  // not before the answer
  Answer(Area::Guild, Action::Leave, "");
  Answer(Area::Guild, Action::Recommend, "");
  Box()->OnConfirm();
  Done();
  EXPECT_EQ(Sent("/Guild/Leave"), 1u);
  // The client's guild record must be gone too, not just the windows: a screen that still found a
  // guild could open again.
  EXPECT_FALSE(guild().IsHaveGuild());
  EXPECT_FALSE(Shown("GuildManagePopup"));
  EXPECT_FALSE(Shown("GuildMainPopup"));
  EXPECT_FALSE(Shown("GuildHousePopup"));
}

TEST_F(GuildMembershipTest, AKickAsksThenSendsToastsAndTheCountFalls) {
  Enter({Member(kMe, 2), Member(20, 0), Member(21, 0)});
  GuildManagePopup* popup = OpenMembers();
  ASSERT_NE(popup, nullptr);
  int changed = 0;
  // The handler captures the local counter by reference, so it is removed before the test returns.
  // If an ASSERT leaves early, TearDown clears the whole event.
  engine::Connection seen = GuildManagePopup::OnChangeMemberData.add([&] { ++changed; });
  GuildManageWindow& menu = *popup->m_guildManageWindow;
  // Opens the same window and button pool for another member, given by player id, in place of
  // one's own entries.
  menu.OpenMemberMenu(20);
  EXPECT_EQ(MenuShown(menu).back(), Btn::GUILD_KICK);
  MenuButton(menu, Btn::GUILD_KICK)->OnClick();
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(Box()->m_TitleText->GetText(), "ui_localize_guild_crew_settiing_guildout");
  Answer(Area::Guild, Action::Kick, "");
  Box()->OnConfirm();
  Done();
  EXPECT_EQ(Sent("/Guild/Kick"), 1u);
  EXPECT_EQ(ToastKey(), "toast_guild_member_out");
  EXPECT_EQ(changed, 1);
  // Three members less the one expelled give 2, against the level's limit of 3.
  EXPECT_EQ(popup->m_guildUserCountText->GetText(), "2 / 3");
  GuildManagePopup::OnChangeMemberData.remove(seen);
}

TEST_F(GuildMembershipTest, ARankChangeTellsTheMemberScreenOnlyOnSuccess) {
  // Member 20 is elder and captain at once (position 1, auth 1), so both entries start out with
  // their "_strikes" titles. The second round relies on the first having left auth at 1.
  Enter({Member(kMe, 2), Member(20, 1, R"("auth":1)")});
  GuildManagePopup* popup = OpenMembers();
  ASSERT_NE(popup, nullptr);
  int changed = 0;
  engine::Connection seen = GuildManagePopup::OnChangeMemberData.add([&] { ++changed; });
  struct Case {
    Btn type;
    const char* title;
    const char* path;
    Action action;
  } cases[] = {
      {Btn::GUILD_ELDER_CHANGE, "ui_localize_guild_crew_settiing_subboss_strikes",
       "/Guild/SetPosition", Action::SetPosition},
      {Btn::GUILD_CAPTAIN_CHANGE, "ui_localize_guild_crew_settiing_commander_strikes",
       "/Guild/SetAuth", Action::SetAuth},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The window is reused from round to round, so time passes before each opening to keep one
    // round's touches from affecting the next.
    world().run_seconds(0.3);
    popup->m_guildManageWindow->OpenMemberMenu(20);
    MenuButton(*popup->m_guildManageWindow, c.type)->OnClick();
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->m_TitleText->GetText(), c.title);
    // Compared with the count before this round, so each change must raise the event exactly once,
    // and a doubled event in one round cannot make up for a missing one in the other.
    const int before = changed;
    Answer(Area::Guild, c.action, "");
    Box()->OnConfirm();
    Done();
    EXPECT_EQ(Sent(c.path), 1u);
    EXPECT_EQ(changed, before + 1);
  }
  GuildManagePopup::OnChangeMemberData.remove(seen);
}

TEST_F(GuildMembershipTest, TheRowsShowOnlineStateAndBadges) {
  const engine::DateTime now = TimeManager::Instance()->GetServerNow();
  ZKShare::Define::SGuildMember m;
  m.playerid = 20;
  // The limit is the 30 minutes of OfflineTime from SetUp, itself included. One's own id is online
  // however old the access is, and an access 5 minutes in the future counts as online.
  struct OnlineCase {
    int64_t id;
    double minutesAgo;
    bool online;
  } online[] = {
      {20, 0, true}, {20, 30, true}, {20, 30.01, false}, {kMe, 100000, true}, {20, -5, true}};
  for (const OnlineCase& c : online) {
    m.playerid = c.id;
    // Whole seconds, with 0.5 added before the cut: 30 minutes give 1800.5 and so 1800 seconds,
    // still online, while 30.01 give 1801.1 and so 1801, one second too many.
    m.lastaccess =
        now - engine::TimeSpan::from_seconds(static_cast<int64_t>(c.minutesAgo * 60 + 0.5));
    EXPECT_EQ(GuildMemberEntity::IsOnline(m, kMe, now), c.online) << c.minutesAgo;
  }
  // The flags in order: auth 1 unless the position is 2, position 1, position 2, position 3 or
  // warauth 2, position 4 or warauth 1. So position 1 with auth 1 and warauth 2 lights the first,
  // second and fourth.
  struct BadgeCase {
    int position, auth, warauth;
    std::array<bool, 5> badges;
  } badges[] = {
      {0, 0, 0, {false, false, false, false, false}}, {1, 0, 0, {false, true, false, false, false}},
      {2, 1, 0, {false, false, true, false, false}},  // a master shows no captain badge
      {1, 1, 2, {true, true, false, true, false}},    {0, 0, 1, {false, false, false, false, true}},
      {3, 0, 0, {false, false, false, true, false}},  {4, 0, 0, {false, false, false, false, true}},
  };
  for (const BadgeCase& c : badges) {
    m.position = c.position;
    m.auth = c.auth;
    m.warauth = c.warauth;
    EXPECT_EQ(GuildMemberEntity::Badges(m), c.badges) << c.position << c.auth << c.warauth;
  }
  // On the screen: one's own row is online with its tooltip; the fight button is hidden.
  Enter({Member(kMe, 2, R"("lastaccess":"2020-01-01T00:00:00")"),
         Member(20, 1, R"("auth":1,"lastaccess":"2020-01-01T00:00:00")")});
  GuildManagePopup* popup = OpenMembers();
  ASSERT_NE(popup, nullptr);
  world().tick();
  for (const auto& row : popup->m_scrollContent->GetInstnaceList()) {
    // The list may hold spare rows that are hidden or have no member yet; they are passed over so
    // their old state is not checked.
    if (!row || !row->object().active_self() || !row->m_memberData) continue;
    // Both members were last seen in 2020, far beyond 30 minutes, so only the rule for one's own
    // row can make a row online here.
    const bool mine = row->m_memberData->playerid == kMe;
    EXPECT_EQ(drv::visible(&row->m_onlineIcon->object()), mine);
    EXPECT_EQ(row->m_tooltipTargetUI->enabled(), mine);
    EXPECT_FALSE(drv::visible(row->m_battleButtonObject.get()));
    if (mine) {
      EXPECT_EQ(row->m_lastAccessText->key, "ui_localize_online");
    }
    // Badge 1 belongs to position 1, which member 20 has; one's own row has position 2 and must
    // not show it.
    EXPECT_EQ(drv::visible(&row->m_guildBadges[1]->object()), !mine);
  }
}

TEST_F(GuildMembershipTest, AcceptingAnApplicantRemovesItsRowAndRaisesTheCount) {
  Enter({Member(kMe, 2), Member(20, 0)}, R"("newrequestor":true)");
  GuildManagePopup* popup = OpenMembers();
  ASSERT_NE(popup, nullptr);
  popup->OnClickGuildManage();
  Answer(
      Area::Guild, Action::Requestors,
      R"("list":[{"playerid":30,"nickname":"p30","area":4,"cp":12345},{"playerid":31,"nickname":"p31"}])");
  MenuButton(*popup->m_guildManageWindow, Btn::GUILD_GUILD_REGISTERLIST)->OnClick();
  Done();
  auto* applicants = GuiManager::Instance()->Find<GuildWantRegisterPopup>();
  ASSERT_NE(applicants, nullptr);
  EXPECT_EQ(applicants->m_requesterList->size(), 2u);
  EXPECT_FALSE(drv::visible(applicants->m_noRequesterObject.get()));
  EXPECT_EQ(applicants->m_guildMemberCountText->GetText(), "2 / 3");
  // The rows are looked up after one frame and by player id, so the test does not depend on which
  // pooled row holds which applicant.
  world().tick();
  GuildWantRegisterEntity* first = nullptr;
  for (const auto& row : applicants->m_scrollContent->GetInstnaceList())
    if (row && row->m_sPlayer && row->m_sPlayer->playerid == 30) first = row.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->m_userNameText->GetText(), "p30");
  // The reply carries the new member's record, which brings the guild from 2 to 3 members. Both
  // open screens must then show "3 / 3".
  Answer(Area::Guild, Action::AcceptReq, R"("member":)" + Member(30, 0));
  first->OnClickAccept();
  Done();
  EXPECT_EQ(Sent("/Guild/AcceptReq"), 1u);
  ASSERT_EQ(applicants->m_requesterList->size(), 1u);
  EXPECT_EQ(applicants->m_requesterList->front()->playerid, 31);
  EXPECT_EQ(applicants->m_guildMemberCountText->GetText(), "3 / 3");
  EXPECT_EQ(popup->m_guildUserCountText->GetText(), "3 / 3");
  // Applicant 31 is still waiting, so the flag stays on until the list is empty.
  EXPECT_TRUE(guild().IsNewRequester);

  // Full now: accepting all sends nothing and plays only the lock sound.
  engine::AudioLog::clear();
  ASSERT_TRUE(drv::click(drv::find("Front/GuildWantRegisterPopup/Frame/AllAccept")));
  world().tick();
  EXPECT_EQ(Sent("/Guild/AcceptReqAll"), 0u);
  // The log was cleared just before the tap and is compared as a whole, so any other clip, an
  // ordinary click sound included, would fail this.
  EXPECT_EQ(testsupport::HeardClips(), std::vector<std::string>{"Effect_Lock"});

  // Declining all empties the list, clears the red dot and does not tell the member screen.
  int changed = 0;
  // Counts from here on, so the acceptance above does not enter into it; declining leaves the
  // members as they were and the count must stay 0.
  engine::Connection seen = GuildManagePopup::OnChangeMemberData.add([&] { ++changed; });
  Answer(Area::Guild, Action::DenyReqAll, "");
  applicants->OnClickAllDecline();
  Done();
  EXPECT_TRUE(applicants->m_requesterList->empty());
  EXPECT_TRUE(drv::visible(applicants->m_noRequesterObject.get()));
  EXPECT_FALSE(guild().IsNewRequester);
  EXPECT_FALSE(drv::visible(popup->m_guildNewRequesterReddot.get()));
  EXPECT_EQ(changed, 0);
  GuildManagePopup::OnChangeMemberData.remove(seen);
}

TEST_F(GuildMembershipTest, AnEmptyApplicantListClearsTheRedDotAtOnceAndAcceptAllTellsTheScreen) {
  Enter({Member(kMe, 2)}, R"("newrequestor":true)");
  auto* applicants =
      GuiManager::Instance()->Show<GuildWantRegisterPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(applicants, nullptr);
  int refreshed = 0;
  engine::Connection dots = GuildManager::OnRefreshReddot.add([&] { ++refreshed; });
  // Neither a request nor a frame lies between this call and the checks: an empty list must switch
  // the flag off and raise the refresh event once, within InitPopup itself.
  applicants->InitPopup(MakeSharedList<Shared<ZKShare::Define::SPlayer>>());
  EXPECT_FALSE(guild().IsNewRequester);
  EXPECT_EQ(refreshed, 1);
  GuildManager::OnRefreshReddot.remove(dots);

  auto list = MakeSharedList<Shared<ZKShare::Define::SPlayer>>();
  list->push_back(std::make_shared<ZKShare::Define::SPlayer>());
  list->back()->playerid = 30;
  applicants->InitPopup(list);
  int changed = 0;
  engine::Connection seen = GuildManagePopup::OnChangeMemberData.add([&] { ++changed; });
  // Accepting all answers with an array, "members", where accepting one answers with a single
  // "member".
  Answer(Area::Guild, Action::AcceptReqAll, R"("members":[)" + Member(30, 0) + "]");
  applicants->OnClickAllAccept();
  Done();
  EXPECT_EQ(Sent("/Guild/AcceptReqAll"), 1u);
  EXPECT_TRUE(list->empty());  // the popup changes the list it was given
  EXPECT_EQ(changed, 1);
  GuildManagePopup::OnChangeMemberData.remove(seen);
}

TEST_F(GuildMembershipTest, TheJoinTypeDropDownRenamesOnAChoiceAndKeepsItsLabelForAnUnknownType) {
  engine::SceneObject* root =
      engine::create_object("Root", &GuiManager::Instance()->FrontCanvas()->object());
  GuildWindowRequireDropDown* dropdown =
      GuildWindowRequireDropDown::Build(*root, "Require", {0, 0});
  using T = ZKShare::Define::GuildAcceptType;
  EXPECT_EQ(dropdown->_nArrIndex, 0);  // enabled: IMMEDIATELY
  dropdown->InitializeDropdown(T::CERTIFICATION);
  EXPECT_EQ(dropdown->_nArrIndex, 1);
  EXPECT_EQ(dropdown->m_MainText->key, "ui_localize_guild_join_certification");
  // No entry matches type 7, so the index becomes -1 while the label keeps the text of the
  // previous choice.
  dropdown->InitializeDropdown(static_cast<T>(7));
  EXPECT_EQ(dropdown->_nArrIndex, -1);
  EXPECT_EQ(dropdown->m_MainText->key, "ui_localize_guild_join_certification");

  std::vector<T> chosen;
  engine::Connection seen = dropdown->OnChangeDropdownEvent.add([&](T t) { chosen.push_back(t); });
  dropdown->ToggleDropdown();
  EXPECT_TRUE(dropdown->m_bIsShow);
  EXPECT_TRUE(dropdown->m_ToggleTemplete->active_self());
  EXPECT_EQ(dropdown->m_ToggleArrow->transform().local_scale().y, 1.0f);
  // Entry 2 is IMMPOSSIBLE, after IMMEDIATELY at 0 and CERTIFICATION at 1. Switching the toggle on
  // does what a tap would: it raises the event, closes the list, flips the arrow's y scale from 1
  // back to -1 and renames the label.
  dropdown->m_liToggle[2].toggle->set_is_on(true);
  EXPECT_EQ(chosen, std::vector<T>{T::IMMPOSSIBLE});
  EXPECT_FALSE(dropdown->m_bIsShow);
  EXPECT_EQ(dropdown->m_ToggleArrow->transform().local_scale().y, -1.0f);
  EXPECT_EQ(dropdown->m_MainText->key, "ui_localize_guild_join_impossible");
  dropdown->m_liToggle[2].toggle->set_is_on(false);  // turning off raises nothing
  EXPECT_EQ(chosen.size(), 1u);
  dropdown->OnChangeDropdownEvent.remove(seen);
}

}  // namespace
