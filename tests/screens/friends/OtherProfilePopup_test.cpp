// The other player's profile through the UI driver against the loopback game server: a friend
// row's player icon opens it with Account/Detail; the relation and the block list set the buttons
// (relation 1 and 3 are friends, 2 is not), the own profile hides the actions and the house, a
// missing guild shows "----", the gender icon dims for no gender and no deck hides the tabs;
// adding, deleting, blocking and unblocking ask where they should, send their call, toast, fetch
// the details again and redraw an open friend list; the guild member setting follows the guild
// ranks; the id goes to the clipboard; the formation maps its heroes by slot; the house button
// shows only for another player with housing unlocked and visits the house.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "content/guild/GuildManager.h"
#include "core/Utils_Object.h"
#include "engine/core/world.h"
#include "screens/friends/FriendWorld.h"
#include "screens/guild/membership/GuildManageWindow.h"
#include "screens/heroes/troops/TroopTeamEntity.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/widgets/FormationRows.h"

namespace {

using namespace friendtest;
using Btn = GuildDefine::GUILD_MANAGE_BTN;

// Each default describes a stranger with a guild, a gender and a deck, so a case names only the
// fields in which it differs. Designated initializers must follow the declaration order, so a new
// field's place here decides where the cases may write it. The id 42 is also written out literally
// in replies and expectations further down, so a new default would break those.
struct DetailSpec {
  int64_t id = 42;
  int32_t relation = 0;
  int32_t gender = 1;
  int32_t position = 0;
  const char* guild = "Nine";
  bool deck = true;
};

// The Account/Detail reply's members.
std::string DetailMembers(const DetailSpec& d) {
  // The members come without outer braces, the form LoadFriends hands to Answer too. Values are
  // pasted in unescaped, so a guild name holding a quote would break the JSON. The id, nickname,
  // gender, campaign, power and level sit inside "basic", while relation, position and guild name
  // stand beside it.
  std::string out =
      R"("basic":{"playerid":)" + std::to_string(d.id) + R"(,"nickname":"Kim","gender":)" +
      std::to_string(d.gender) +
      R"(,"campaign":"2-5","cp":98765,"level":30},"message":"<b>hi</b>","relation":)" +
      std::to_string(d.relation) + R"(,"position":)" + std::to_string(d.position) +
      R"(,"guildname":")" + d.guild +
      R"(","mainforce":[{"heroid":1,"tableid":101,"grade":5,"level":10}],)" +
      R"("statbonus":{},"acclikerecv":77)";
  // Without a deck the key is left out altogether rather than sent empty, and that is the reply
  // for which the tabs are expected to hide. The second hero has table id 0, so the formation test
  // can check that such an entry leaves slot 3 empty.
  if (d.deck) {
    out += R"(,"deck":{"cp":5000,"myheroes":[{"tableid":101,"slot":2,"grade":5,"level":10},)"
           R"({"tableid":0,"slot":3}]})";
  }
  return out;
}

class ProfilePopupTest : public FriendWorld {
 protected:
  // The profile opened as the player icons open it.
  OtherProfileInfomationPopup* Open(const DetailSpec& d, bool guild = false) {
    // The reply is set before the handler sends its request, so that Done() has an answer to
    // deliver.
    Answer(Area::Account, Action::Detail, DetailMembers(d));
    if (guild) {
      // Both handlers get the same details. Which one opened the profile matters only to the guild
      // member setting, which the rank cases expect solely after this one.
      Helper_Account::HandlerOpenProfile_Guild(d.id);
    } else {
      Helper_Account::HandlerOpenProfile(d.id);
    }
    Done();
    tick(2);
    // A profile that did not open comes back as nullptr, so a test asserts on the result before it
    // hands the popup to Info(), which dereferences without a check.
    return gui->IsShowExistGUI<OtherProfileInfomationPopup>()
               ? gui->Find<OtherProfileInfomationPopup>()
               : nullptr;
  }
  static OtherInfomationSubWindow& Info(OtherProfileInfomationPopup& popup) {
    return *popup.m_InfomationSubWindow;
  }
  static std::string Path(const std::string& under) { return std::string(kProfile) + under; }
  // Gives nullptr when no confirm box is showing, which lets a test prove that a tap asked nothing
  // as well as that it asked.
  static ConfirmPopup* Box() {
    return GuiManager::Instance()->IsShowExistGUI<ConfirmPopup>()
               ? GuiManager::Instance()->Find<ConfirmPopup>()
               : nullptr;
  }
};

TEST_F(ProfilePopupTest, AFriendRowsIconOpensTheProfileFromAccountDetail) {
  LoadFriends({FriendJson(42, "Kim")});
  ASSERT_NE(OpenFriendPopup(), nullptr);
  auto rows = FriendRows();
  ASSERT_EQ(rows.size(), 1u);
  // Relation 1 matches the friend list loaded above. The answer is set only now, just before the
  // click that asks for it, and the click goes through the row's own icon instead of Open(), so
  // the id sent must come from the row.
  Answer(Area::Account, Action::Detail, DetailMembers({.relation = 1}));
  ASSERT_TRUE(drv::click(rows[0]->object().find_child("Profile")));
  Done();
  tick(2);
  EXPECT_EQ(LastField("/Account/Detail", "targetid"), "42");
  ASSERT_TRUE(gui->IsShowExistGUI<OtherProfileInfomationPopup>());
  auto* popup = gui->Find<OtherProfileInfomationPopup>();
  EXPECT_EQ(drv::text_of(Path("Information/Nickname")), "Kim");
  // What players write is never read as markup.
  EXPECT_FALSE(Info(*popup).m_Description->rich_text);
  EXPECT_EQ(Info(*popup).m_Description->text(), "<b>hi</b>");
  EXPECT_EQ(Info(*popup).m_Campaign->GetText(), "2-5");
  // The reply's 98765 is cut to whole thousands, not rounded: rounding would give 99K.
  EXPECT_EQ(Info(*popup).m_TotalPower->GetText(), "98K");
  EXPECT_EQ(Info(*popup).m_AccountID->GetText(), "42");
  EXPECT_EQ(popup->m_totalLike->GetText(), "77");
  // The first main-hero slot shows the hero, the others are empty.
  ASSERT_EQ(Info(*popup).m_liHeroSlot.size(), 5u);
  EXPECT_EQ(Info(*popup).m_liHeroSlot[0]->GetSHero()->tableid, 101);
  EXPECT_EQ(Info(*popup).m_liHeroSlot[1]->GetSHero()->tableid, 0);
}

TEST_F(ProfilePopupTest, TheRelationTheBlockListAndTheDetailsSetWhatShows) {
  // The texts are localization keys, not displayed words, so the cases do not depend on a
  // language. The opacity is the alpha of the gender icon's parent, and the buttons and tabs flags
  // are the visibility of whole groups.
  struct Case {
    const char* name;
    DetailSpec detail;
    bool blocked;
    const char* invite;
    const char* block;
    bool buttons;
    const char* guild;
    float sexOpacity;
    bool tabs;
  };
  const Case cases[] = {
      {"no relation",
       {.relation = 0},
       false,
       "ui_localize_add_friend",
       "ui_localize_add_blacklist",
       true,
       "Nine",
       1.0f,
       true},
      {"a friend",
       {.relation = 1},
       false,
       "ui_localize_remove_friend",
       "ui_localize_add_blacklist",
       true,
       "Nine",
       1.0f,
       true},
      {"the same guild is no friend",
       {.relation = 2},
       false,
       "ui_localize_add_friend",
       "ui_localize_add_blacklist",
       true,
       "Nine",
       1.0f,
       true},
      {"a friend in the guild",
       {.relation = 3},
       false,
       "ui_localize_remove_friend",
       "ui_localize_add_blacklist",
       true,
       "Nine",
       1.0f,
       true},
      {"blocked",
       {.relation = 0},
       true,
       "ui_localize_add_friend",
       "ui_localize_remove_blacklist",
       true,
       "Nine",
       1.0f,
       true},
      {"no gender, no guild, no deck",
       {.gender = 0, .guild = "", .deck = false},
       false,
       "ui_localize_add_friend",
       "ui_localize_add_blacklist",
       true,
       "----",
       0.7f,
       false},
      {"the own profile",
       {.id = 7},
       false,
       "ui_localize_add_friend",
       "ui_localize_add_blacklist",
       false,
       "Nine",
       1.0f,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Closes the previous case's profile, so that each one is opened afresh from its own details.
    GuiManager::ClearAll();
    // The block state is read from the friend manager, not from the Account/Detail reply, so it
    // has to be set before the profile opens. Setting an empty list matters too: without it player
    // 42 would still be blocked in the case that follows "blocked".
    friends().SetBlacklist(c.blocked ? MakeSharedList<int64_t>({42}) : MakeSharedList<int64_t>());
    OtherProfileInfomationPopup* popup = Open(c.detail);
    ASSERT_NE(popup, nullptr);
    // Both captions are checked on the window itself, because on the own profile they are still
    // set although the group that holds the buttons is hidden.
    EXPECT_EQ(Info(*popup).m_InviteBtnText->Key(), c.invite);
    EXPECT_EQ(Info(*popup).m_BlackBtnText->Key(), c.block);
    EXPECT_EQ(drv::visible(Path("Information/Buttons")), c.buttons);
    EXPECT_EQ(Info(*popup).m_GuildName->text(), c.guild);
    EXPECT_FLOAT_EQ(Info(*popup).m_SexIcon->Parent()->color.a, c.sexOpacity);
    EXPECT_EQ(drv::visible(Path("Tabs")), c.tabs);
    EXPECT_TRUE(drv::visible(Path("Information")));
    EXPECT_FALSE(drv::visible(Path("Formation")));
    // The tables here hold no housing unlock row; ProfileHouseTest adds one through MoreTables.
    EXPECT_FALSE(drv::visible(Path("House"))) << "housing is not unlocked";
  }
}

TEST_F(ProfilePopupTest, AddingAFriendSendsTheRequestAndRedrawsFromNewDetails) {
  OtherProfileInfomationPopup* popup = Open({.relation = 0});
  ASSERT_NE(popup, nullptr);
  int changes = 0;
  // The event is static and the handler refers to a local counter, so it must not outlive this
  // test. FriendWorld::TearDown clears the event.
  OtherInfomationSubWindow::OnChangeStateEvent.add([&changes] { ++changes; });
  // Opening the profile already fetched the details once, so later checks count from here.
  const size_t details = Sent("/Account/Detail").size();
  // Two replies are prepared for one tap: the friend request, then the details fetched once it
  // succeeds. The single Done() below has to carry both, so the second must be in place before the
  // click.
  Answer(Area::Friend, Action::SendReq, R"("toplayerid":42)");
  // The next details say the player is a friend now.
  Answer(Area::Account, Action::Detail, DetailMembers({.relation = 1}));
  ASSERT_TRUE(drv::click(Path("Information/Buttons/Invite")));
  EXPECT_EQ(changes, 0) << "nothing before the reply";
  Done();
  tick();
  EXPECT_EQ(LastField("/Friend/SendReq", "toplayerid"), "42");
  EXPECT_EQ(ToastKey(), "ui_localize_notice_success add friend");
  EXPECT_EQ(Sent("/Account/Detail").size(), details + 1);
  EXPECT_EQ(changes, 1);
  // The same popup pointer is read again: the profile is redrawn in place and not reopened.
  EXPECT_EQ(Info(*popup).m_InviteBtnText->Key(), "ui_localize_remove_friend");

  // A refused request: no toast, no new details, no event.
  HideToast();
  // The server answers with a result code instead of members, which makes the call a refusal. The
  // button deletes now, since the new details said relation 1, so the same tap leads to
  // Friend/Delete and through a question first.
  game_.answer_result(Area::Friend, Action::Delete, 120);
  ASSERT_TRUE(drv::click(Path("Information/Buttons/Invite")));
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(drv::text_of("Front/ConfirmPopup/Frame/Message"), "ui_localize_popup_friends_delete");
  ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Confirm"));
  Done();
  EXPECT_EQ(Sent("/Friend/Delete").size(), 1u);
  // The count is unchanged since the successful request: one fetch on opening and one after
  // adding, none after the refusal.
  EXPECT_EQ(Sent("/Account/Detail").size(), details + 1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Info(*popup).m_InviteBtnText->Key(), "ui_localize_remove_friend");
}

// Switching tabs draws the information again. If that used the details from the opening, relation
// 1 would come back, the button would offer removal and the next tap would ask to delete a player
// who is no longer a friend.
TEST_F(ProfilePopupTest, ARelationChangedHereHoldsAcrossATabSwitch) {
  OtherProfileInfomationPopup* popup = Open({.relation = 1});
  ASSERT_NE(popup, nullptr);
  Answer(Area::Friend, Action::Delete, R"("delplayerid":42)");
  Answer(Area::Account, Action::Detail, DetailMembers({.relation = 0}));
  ASSERT_TRUE(drv::click(Path("Information/Buttons/Invite")));
  ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Confirm"));
  Done();
  tick();
  ASSERT_EQ(Info(*popup).m_InviteBtnText->Key(), "ui_localize_add_friend");

  // The second round checks that a redraw does not itself bring the old relation back for the next
  // one.
  for (int round = 1; round <= 2; ++round) {
    ASSERT_TRUE(drv::click(Path("Tabs/FormationTab")));
    ASSERT_TRUE(drv::click(Path("Tabs/InfoTab")));
    EXPECT_EQ(Info(*popup).m_InviteBtnText->Key(), "ui_localize_add_friend") << round;
  }
  Answer(Area::Friend, Action::SendReq, R"("toplayerid":42)");
  // No confirm box is clicked here, because adding sends at once while deleting asks. A stale
  // relation would therefore show up as a missing SendReq below.
  ASSERT_TRUE(drv::click(Path("Information/Buttons/Invite")));
  Done();
  // The one request is the delete from the start of the test.
  EXPECT_EQ(Sent("/Friend/Delete").size(), 1u) << "no second delete";
  EXPECT_EQ(LastField("/Friend/SendReq", "toplayerid"), "42");
}

TEST_F(ProfilePopupTest, BlockingAsksFirstAndRedrawsAnOpenFriendList) {
  // Two friends are loaded so that the list still has a row after 42 is blocked, which tells a
  // redrawn list from an emptied one.
  LoadFriends({FriendJson(42, "Kim"), FriendJson(43, "Bo")});
  ASSERT_NE(OpenFriendPopup(), nullptr);
  OtherProfileInfomationPopup* popup = Open({.relation = 1});
  ASSERT_NE(popup, nullptr);

  // No: nothing sent.
  ASSERT_TRUE(drv::click(Path("Information/Buttons/Blacklist")));
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(drv::text_of("Front/ConfirmPopup/Frame/Title"), "ui_localize_alarm");
  EXPECT_EQ(drv::text_of("Front/ConfirmPopup/Frame/Message"), "ui_localize_popup_blacklist");
  ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Cancel"));
  Done();
  EXPECT_TRUE(Sent("/Friend/Blacklist").empty());

  Answer(Area::Friend, Action::Blacklist, R"("player":{"playerid":42,"nickname":"Kim"})");
  Answer(Area::Account, Action::Detail, DetailMembers({.relation = 0}));
  ASSERT_TRUE(drv::click(Path("Information/Buttons/Blacklist")));
  ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Confirm"));
  Done();
  tick();
  EXPECT_EQ(LastField("/Friend/Blacklist", "playerid"), "42");
  EXPECT_EQ(ToastKey(), "ui_localize_notice_add blacklist");
  // FriendRows reads the rows on screen, not the manager's data, so this fails if the block list
  // changed without the open popup being drawn again.
  EXPECT_EQ(Names(FriendRows()), std::vector<std::string>{"Bo"}) << "the open list redrew";
  EXPECT_EQ(Info(*popup).m_BlackBtnText->Key(), "ui_localize_remove_blacklist");

  // Blocked: adding as a friend toasts and sends nothing.
  HideToast();
  // Counts the requests to every address, so a details fetch or any other call would fail the
  // check as well as a friend request.
  const size_t sent = game_.requests().size();
  ASSERT_TRUE(drv::click(Path("Information/Buttons/Invite")));
  Done();
  EXPECT_EQ(game_.requests().size(), sent);
  EXPECT_EQ(ToastKey(), OtherInfomationSubWindow::kBlockedFriendToast);

  // Unblocking asks nothing.
  Answer(Area::Friend, Action::BlacklistRemove, R"("delplayerid":42)");
  ASSERT_TRUE(drv::click(Path("Information/Buttons/Blacklist")));
  // Looked at before Done(), because blocking raises its question on the tap itself, without
  // waiting for a reply.
  EXPECT_EQ(Box(), nullptr);
  Done();
  tick();
  EXPECT_EQ(LastField("/Friend/BlacklistRemove", "delplayerid"), "42");
  EXPECT_EQ(ToastKey(), "ui_localize_notice_remove blacklist");
  EXPECT_EQ(Info(*popup).m_BlackBtnText->Key(), "ui_localize_add_blacklist");
}

class ProfileGuildTest : public ProfilePopupTest {
 protected:
  void SetUp() override {
    ProfilePopupTest::SetUp();
    // FriendWorld registers the mercenary and friend screens and the common popups, but not the
    // button used in the guild member menu, so this fixture adds it once the base setup is done.
    GuildManageButton::Register();
  }
  // The player (7) in the guild "Nine" at `own`, with member 42 at `member`.
  void JoinGuild(int32_t own, int32_t member) {
    auto entry = [](int64_t id, int32_t position) {
      return R"({"playerid":)" + std::to_string(id) + R"(,"nickname":"m)" + std::to_string(id) +
             R"(","position":)" + std::to_string(position) + "}";
    };
    // The guild holds just these two members. The rank of player 7 comes from this list, while the
    // profile's own rank and guild name arrive with Account/Detail. Calling this again for the
    // next case enters with new ranks.
    Answer(Area::Guild, Action::Enter,
           R"("info":{"guildid":9,"name":"Nine","level":1},"members":[)" + entry(7, own) + "," +
               entry(42, member) + "]");
    GuildManager::Instance()->Send_GuildEnter(nullptr);
    Done();
  }
  // Inactive buttons in the list are skipped, so only what is offered counts. The list order is
  // kept, and comparing with an expected vector therefore checks the order of the menu as well as
  // its content.
  static std::vector<Btn> Menu(const GuildManageWindow& window) {
    std::vector<Btn> out;
    for (const auto& b : window.m_cashingList) {
      if (b && b->object().active_self()) out.push_back(b->m_buttonType);
    }
    return out;
  }
};

TEST_F(ProfileGuildTest, TheGuildMemberSettingFollowsTheRanks) {
  using P = GuildDefine::GUILD_POSITION;
  struct Case {
    const char* name;
    P own, member;
    const char* guild;
    bool fromGuild;
    std::vector<Btn> menu;  // empty: no setting button
  };
  // The menu depends on the viewer's rank. A master may change master, elder and captain and may
  // kick; an elder may only change captain and kick.
  const std::vector<Btn> master{Btn::GUILD_MASTER_CHANGE, Btn::GUILD_ELDER_CHANGE,
                                Btn::GUILD_CAPTAIN_CHANGE, Btn::GUILD_KICK};
  const std::vector<Btn> elder{Btn::GUILD_CAPTAIN_CHANGE, Btn::GUILD_KICK};
  // The last two cases each differ from the first in one thing, the guild name in the details or
  // the way the profile was opened, and either is enough to remove the button. An elder gets the
  // menu even on an equal, but not on the master.
  const Case cases[] = {
      {"a master on a member", P::MASTER, P::NORMAL, "Nine", true, master},
      {"a master on an elder", P::MASTER, P::ELDER, "Nine", true, master},
      {"an elder on a member", P::ELDER, P::NORMAL, "Nine", true, elder},
      {"an elder on another elder", P::ELDER, P::ELDER, "Nine", true, elder},
      {"an elder on the master", P::ELDER, P::MASTER, "Nine", true, {}},
      {"a member on a member", P::NORMAL, P::NORMAL, "Nine", true, {}},
      {"a master on another guild's player", P::MASTER, P::NORMAL, "Other", true, {}},
      {"a master, not opened from a guild screen", P::MASTER, P::NORMAL, "Nine", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GuiManager::ClearAll();
    JoinGuild(static_cast<int32_t>(c.own), static_cast<int32_t>(c.member));
    OtherProfileInfomationPopup* popup =
        Open({.position = static_cast<int32_t>(c.member), .guild = c.guild}, c.fromGuild);
    ASSERT_NE(popup, nullptr);
    const bool shown = !c.menu.empty();
    EXPECT_EQ(drv::visible(Path("Information/Buttons/GuildSetting")), shown);
    EXPECT_FALSE(drv::visible(Path("Information/GuildManage")));
    // Without the button there is nothing to tap, so only the two visibility checks apply to such
    // a case.
    if (!shown) continue;
    ASSERT_TRUE(drv::click(Path("Information/Buttons/GuildSetting")));
    EXPECT_TRUE(drv::visible(Path("Information/GuildManage")));
    EXPECT_EQ(Menu(*Info(*popup).m_guildManageWindow), c.menu);
  }

  // The information tab drawn again from its switch offers no guild member setting.
  GuiManager::ClearAll();
  JoinGuild(static_cast<int32_t>(P::MASTER), static_cast<int32_t>(P::NORMAL));
  ASSERT_NE(Open({}, true), nullptr);
  EXPECT_TRUE(drv::visible(Path("Information/Buttons/GuildSetting")));
  ASSERT_TRUE(drv::click(Path("Tabs/FormationTab")));
  ASSERT_TRUE(drv::click(Path("Tabs/InfoTab")));
  EXPECT_FALSE(drv::visible(Path("Information/Buttons/GuildSetting")));
}

TEST_F(ProfilePopupTest, TheIdGoesToTheClipboardAndTheFormationMapsItsHeroesBySlot) {
  OtherProfileInfomationPopup* popup = Open({});
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(drv::click(Path("Information/CopyID")));
  EXPECT_EQ(world().application().clipboard().text(), "42");
  EXPECT_EQ(ToastKey(), "ui_toast_clipboard");

  ASSERT_TRUE(drv::click(Path("Tabs/FormationTab")));
  EXPECT_FALSE(drv::visible(Path("Information")));
  ASSERT_TRUE(drv::visible(Path("Formation")));
  // The deck's power is shown in full as 5000, unlike the total power on the information tab,
  // which is shortened to thousands.
  OtherFormationSubWindow& formation = *popup->m_FormationSubWindow;
  EXPECT_EQ(formation.m_lPlayerID, 42);
  EXPECT_EQ(formation.m_TotalPower->GetText(), "5000");
  ASSERT_EQ(formation.m_liTroopSlot.size(), 5u);
  for (int32_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    // Slots count from 0: the hero sent with slot 2 stands at index 2 of 0 to 4. Empty troop slots
    // still hold a hero object with table id 0, whereas an empty character entity has no hero info
    // at all, so the two are checked differently.
    const auto& hero = formation.m_liTroopSlot[static_cast<size_t>(i)]->GetSHero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->tableid, i == 2 ? 101 : 0) << "slot 3's hero has no table id";
    EXPECT_EQ(formation.m_liCharacterEntity[static_cast<size_t>(i)]->m_HeroInfo != nullptr, i == 2);
  }
  // Tapping the shown tab's switch again keeps it.
  ASSERT_TRUE(drv::click(Path("Tabs/FormationTab")));
  EXPECT_TRUE(drv::visible(Path("Formation")));
  ASSERT_TRUE(drv::click(Path("Tabs/InfoTab")));
  EXPECT_TRUE(drv::visible(Path("Information")));
}

class ProfileHouseTest : public ProfilePopupTest {
 protected:
  ProfileHouseTest() {
    // Set in the constructor because FriendWorld::SetUp calls MoreTables before it loads the
    // tables. GoogleTest constructs the fixture before SetUp, while a test body would run too
    // late.
    MoreTables = [](TableData::TableGroup& group) {
      registrytest::AddContentUnlock(group, "Housing", 1, "Gacha");
    };
  }
};

TEST_F(ProfileHouseTest, TheHouseButtonShowsForAnotherPlayerAndVisitsTheFirstFloor) {
  // Housing is unlocked for both openings, so the player's id is the only reason for the button to
  // be missing here.
  ASSERT_NE(Open({.id = 7}), nullptr);
  EXPECT_FALSE(drv::visible(Path("House"))) << "never on the own profile";
  GuiManager::ClearAll();
  ASSERT_NE(Open({}), nullptr);
  ASSERT_TRUE(drv::visible(Path("House")));
  ASSERT_TRUE(drv::click(Path("House/Visit")));
  Done();
  const auto visits = Sent("/Housing/Visit");
  // No reply is prepared for the visit; the test stops at the one request and its fields.
  ASSERT_EQ(visits.size(), 1u);
  EXPECT_EQ(LastField("/Housing/Visit", "floor"), "1");
  EXPECT_EQ(LastField("/Housing/Visit", "toplayerid"), "42");
}

}  // namespace
