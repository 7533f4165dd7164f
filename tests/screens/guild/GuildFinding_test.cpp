// Finding a guild against the loopback game server, worked through the UI driver: the search by a
// typed name with its one-second cool-down, the recommendation, the found rows, a guild's details
// in the information popup with its requirements, and the join request, placed or joined at once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/guild/GuildScreensTest.h"
#include "screens/guild/home/GuildMainPopup.h"
#include "screens/guild/membership/GuildInfomationPopup.h"
#include "screens/guild/membership/GuildSearchPopup.h"
#include "tables/rewards/Helper_Currency.h"

namespace {

using namespace guildtest::names;

// Ends in a slash so that a test can append a bare node name such as Name, Search, Cancel or
// Recommend to get the full path.
constexpr const char* kFrame = "Front/GuildSearchPopup/Frame/";

// A found guild of the search list.
std::string Found(int id, int level, int members, bool sent = false) {
  // The name and the points follow from the id, so a row can be checked without passing either: id
  // 3 gives the name g3 and 30 points.
  return R"({"guildid":)" + std::to_string(id) + R"(,"name":"g)" + std::to_string(id) +
         R"(","level":)" + std::to_string(level) + R"(,"emblemid":2,"frameid":1,"point":)" +
         std::to_string(10 * id) + R"(,"membercnt":)" + std::to_string(members) + R"(,"sendreq":)" +
         (sent ? "true" : "false") + "}";
}

// A guild's details: its record with these members.
std::string Detail(int id, int accepttype, int members, const std::string& extra = "") {
  // The result is a run of JSON fields without outer braces, so it can serve as a whole reply or
  // follow other fields after a comma. The extra text lands inside the info object straight after
  // the accepttype number and so has to bring its own leading comma.
  std::string list;
  // Ids count up from 100, and the first member gets 2 where the others get 0.
  for (int i = 0; i < members; ++i) list += (i ? "," : "") + Member(100 + i, i == 0 ? 2 : 0);
  return R"("info":{"guildid":)" + std::to_string(id) + R"(,"name":"g)" + std::to_string(id) +
         R"(","level":2,"accepttype":)" + std::to_string(accepttype) + extra + R"(},"members":[)" +
         list + "]";
}

class GuildFindingTest : public guildtest::GuildScreensTest {
 protected:
  GuildSearchPopup* OpenSearch() {
    auto* popup =
        GuiManager::Instance()->Show<GuildSearchPopup>(GuiManager::ELayerType::Front, true);
    // Skipped when nothing could be shown; the null then reaches the caller, which has to assert
    // on it before using the popup.
    if (popup) popup->InitPopup();
    return popup;
  }
  std::vector<std::string> Names(GuildSearchPopup& popup) {
    // One tick comes before the list is read, so that the rows are looked at after the world has
    // moved on from the last reply.
    world().tick();
    std::vector<std::string> out;
    // An instance in the list counts as a found guild when it is active and holds a guild record;
    // the others are passed over, so an empty result means no such row.
    for (const auto& row : popup.m_scrollContent->GetInstnaceList())
      if (row && row->object().active_self() && row->m_sGuild)
        out.push_back(row->m_guildName->GetText());
    return out;
  }
  // The pointer is borrowed from the list's own instance and is null when no active row carries
  // the id. Fetch it again after a new search instead of keeping it.
  GuildSearchEntity* Row(GuildSearchPopup& popup, int id) {
    world().tick();
    for (const auto& row : popup.m_scrollContent->GetInstnaceList())
      if (row && row->object().active_self() && row->m_sGuild && row->m_sGuild->guildid == id)
        return row.get();
    return nullptr;
  }
  // The recommendation lists the guild; its row's details open the information popup.
  void OpenDetail(int id, int accepttype) {
    // The helper returns void because the ASSERT macros need that. A failed assertion leaves this
    // helper but not the calling test, so callers still check that the information popup was
    // found.
    GuildSearchPopup* popup = OpenSearch();
    ASSERT_NE(popup, nullptr);
    Answer(Area::Guild, Action::Recommend, R"("list":[)" + Found(id, 2, 1) + "]");
    popup->OnClickRandomSearch();
    Done();
    // The detail reply is set before the row is clicked, as the recommendation's was before its
    // own click; each Done then finishes one exchange.
    Answer(Area::Guild, Action::Detail, Detail(id, accepttype, 1));
    GuildSearchEntity* row = Row(*popup, id);
    ASSERT_NE(row, nullptr);
    row->OnClickEntity();
    Done();
  }
  // Needs at least one request already sent, since it reads the last one. The returned reference
  // is to the fixture's copy, which the next call overwrites.
  const gametest::Fields& LastFields() {
    last = game_.requests().back().fields;
    return last;
  }
  gametest::Fields last;
};

TEST_F(GuildFindingTest, TypingEnablesTheSearchAndTheSecondSearchWithinASecondOnlyToasts) {
  GuildSearchPopup* popup = OpenSearch();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->m_searchButton->interactable);
  EXPECT_TRUE(drv::visible(popup->m_guildCreateButton.get()));  // no guild: founding offered
  EXPECT_TRUE(drv::visible(popup->m_searchEmptyObject.get()));
  // The characters &, =, # and % have a meaning in URL-encoded text, so this name arrives whole
  // only if the client escapes it and the server decodes it.
  ASSERT_TRUE(drv::type(drv::find(std::string(kFrame) + "Name"), "a&b=c#%"));
  EXPECT_TRUE(popup->m_searchButton->interactable);

  Answer(Area::Guild, Action::Search, R"("list":[)" + Found(3, 2, 1) + "," + Found(4, 11, 5) + "]");
  ASSERT_TRUE(drv::click(std::string(kFrame) + "Search"));
  Done();
  // An assertion and not an expectation, because the next check reads the last recorded request.
  ASSERT_EQ(Sent("/Guild/Search"), 1u);
  EXPECT_EQ(LastFields(),
            (gametest::Fields{{"query", "a&b=c#%"}, {"token", std::string(nettest::kToken)}}));
  EXPECT_EQ(Names(*popup), (std::vector<std::string>{"g3", "g4"}));
  EXPECT_FALSE(drv::visible(popup->m_searchEmptyObject.get()));
  GuildSearchEntity* row = Row(*popup, 3);
  ASSERT_NE(row, nullptr);
  // The row joins the member count of 1 with the limit of 3 for level 2. The full case of the
  // requirements test relies on the same limit.
  EXPECT_EQ(row->m_memberText->GetText(), "1 / 3");
  EXPECT_EQ(row->m_crownText->GetText(), "30");
  // Level 11 has no level row: the member label stays unfilled.
  EXPECT_EQ(Row(*popup, 4)->m_memberText->GetText(), "");

  // Within the second after the reply: a toast and nothing sent.
  world().run_seconds(0.5);
  ASSERT_TRUE(drv::click(std::string(kFrame) + "Search"));
  EXPECT_EQ(ToastKey(), "toast_guild_serch_fast");
  EXPECT_EQ(Sent("/Guild/Search"), 1u);
  // With the earlier half second this makes 1.1 seconds since the reply. Only 0.6 of them follow
  // the refused click, so the search below also proves that a refusal does not restart the
  // cool-down.
  world().run_seconds(0.6);
  // An empty list has to remove the two earlier rows and bring the empty notice back.
  Answer(Area::Guild, Action::Search, R"("list":[])");
  ASSERT_TRUE(drv::click(std::string(kFrame) + "Search"));
  Done();
  EXPECT_EQ(Sent("/Guild/Search"), 2u);
  EXPECT_TRUE(Names(*popup).empty());
  EXPECT_TRUE(drv::visible(popup->m_searchEmptyObject.get()));

  // The cancel clears the input and turns the search off.
  ASSERT_TRUE(drv::type(drv::find(std::string(kFrame) + "Name"), "x"));
  ASSERT_TRUE(drv::click(std::string(kFrame) + "Cancel"));
  EXPECT_EQ(popup->m_searchNameField->text(), "");
  EXPECT_FALSE(popup->m_searchButton->interactable);
}

TEST_F(GuildFindingTest, TheRecommendationEmptiesTheInputAndShowsTheServersGuilds) {
  GuildSearchPopup* popup = OpenSearch();
  ASSERT_NE(popup, nullptr);
  // Text is typed first so that the clearing by the recommendation can be seen.
  ASSERT_TRUE(drv::type(drv::find(std::string(kFrame) + "Name"), "Nine"));
  Answer(Area::Guild, Action::Recommend, R"("list":[)" + Found(5, 1, 2) + "]");
  ASSERT_TRUE(drv::click(std::string(kFrame) + "Recommend"));
  // Checked before Done, so the input has to be cleared by the click itself and not by the reply.
  EXPECT_EQ(popup->m_searchNameField->text(), "");
  EXPECT_FALSE(popup->m_searchButton->interactable);
  Done();
  EXPECT_EQ(Sent("/Guild/Recommend"), 1u);
  EXPECT_EQ(Names(*popup), std::vector<std::string>{"g5"});
  // No time is run after the reply, so this click falls within the cool-down; no answer is set
  // because no request may go out.
  ASSERT_TRUE(drv::click(std::string(kFrame) + "Recommend"));
  EXPECT_EQ(ToastKey(), "toast_guild_serch_fast");
  EXPECT_EQ(Sent("/Guild/Recommend"), 1u);
}

TEST_F(GuildFindingTest, AnApplicationPlacedTurnsTheJoinButtonOff) {
  // Accept type 1 is joining by approval, so the request ends as an application and not as a
  // membership.
  OpenDetail(5, 1);
  EXPECT_EQ(Sent("/Guild/Detail"), 1u);
  auto* info = GuiManager::Instance()->Find<GuildInfomationPopup>();
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(drv::visible(&info->m_guildRegisterButton->object()));
  EXPECT_TRUE(info->m_guildRegisterButton->interactable);
  EXPECT_FALSE(drv::visible(info->m_guildCP.get()));  // the search passes no power
  Answer(Area::Guild, Action::SendReq, R"("requested":true)");
  ASSERT_TRUE(drv::click(drv::find("Front/GuildInfomationPopup/Frame/Join")));
  Done();
  EXPECT_EQ(Sent("/Guild/SendReq"), 1u);
  EXPECT_EQ(ToastKey(), "toast_guild_signin_request");
  EXPECT_FALSE(info->m_guildRegisterButton->interactable);
  // Both popups stay open after an application, unlike after a join at once, which closes them.
  EXPECT_TRUE(Shown("GuildInfomationPopup"));
  EXPECT_TRUE(Shown("GuildSearchPopup"));
}

TEST_F(GuildFindingTest, AJoinAtOnceClosesTheSearchAndOpensTheGuildHome) {
  OpenDetail(9, 0);
  auto* info = GuiManager::Instance()->Find<GuildInfomationPopup>();
  ASSERT_NE(info, nullptr);
  // With requested false the reply also carries the joined guild's details, in the same shape as a
  // detail reply.
  Answer(Area::Guild, Action::SendReq, "\"requested\":false," + Detail(9, 0, 1));
  // Set up beforehand as well, because the guild home opens within the same Done. Its member list
  // now includes the player.
  Answer(Area::Guild, Action::Enter,
         R"("info":{"guildid":9,"name":"g9","level":2},"members":[)" + Member(100, 2) + "," +
             Member(kMe, 0) + "]");
  info->OnClickRegisterRequest();
  Done();
  EXPECT_TRUE(guild().IsHaveGuild());
  EXPECT_FALSE(Shown("GuildSearchPopup"));
  EXPECT_FALSE(Shown("GuildInfomationPopup"));
  EXPECT_TRUE(Shown("GuildMainPopup"));
}

TEST_F(GuildFindingTest, AMemberClosingTheSearchReturnsToTheMemberScreen) {
  Enter({Member(kMe, 0)});
  auto* manage =
      GuiManager::Instance()->Show<GuildManagePopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(manage, nullptr);
  // The member screen is opened for the house; the last check of this test expects that same type
  // after the search closes, though OpenSearch passes none.
  manage->InitPopup(GuildDefine::GUILD_MAP_TYPE::HOUSE);
  manage->OnExit();
  // Hidden by hand so that the house popup is out of the way when the search opens.
  GuiManager::Instance()->Hide("GuildHousePopup");
  GuildSearchPopup* popup = OpenSearch();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(drv::visible(popup->m_guildCreateButton.get()));  // a member founds none
  popup->OnExit();
  EXPECT_TRUE(Shown("GuildManagePopup"));
  EXPECT_EQ(GuiManager::Instance()->Find<GuildManagePopup>()->m_openType,
            GuildDefine::GUILD_MAP_TYPE::HOUSE);
}

TEST_F(GuildFindingTest, TheInformationShowsTheRequirementsLanguageAndPower) {
  // The rows cover a required level of 0, shown as unlimited, the three accept types, and a
  // language code with no name of its own, Xx, which is shown as it is.
  struct Case {
    const char* name;
    int reqlevel, accepttype, members;
    const char* lang;
    // Zero is a real power and is shown; a negative value hides the power display.
    int64_t cp;
    // False for two separate reasons: accept type 2 takes nobody, and three members fill a level 2
    // guild even when its accept type is 0.
    bool joinable;
    const char* level;
    const char* condition;
    const char* language;
  } cases[] = {
      {"open", 0, 0, 1, "kr", 0, true,
       "<b>ui_localize_guild_singin_level</b> : ui_localize_unlimited",
       "<b>ui_locailze_guild_signin_condition</b> : ui_localize_guild_signin_no",
       "<b>ui_locailze_guild_name_lang</b> : ui_localize_Korean"},
      {"by approval", 30, 1, 2, "Xx", -1, true, "<b>ui_localize_guild_singin_level</b> : 30",
       "<b>ui_locailze_guild_signin_condition</b> : ui_localize_guild_signin_approval_join",
       "<b>ui_locailze_guild_name_lang</b> : Xx"},
      {"closed", 1, 2, 1, "EN", 1500, false, "<b>ui_localize_guild_singin_level</b> : 1",
       "<b>ui_locailze_guild_signin_condition</b> : ui_localize_guild_signin_wrong",
       "<b>ui_locailze_guild_name_lang</b> : ui_localize_English"},
      {"full", 1, 0, 3, "EN", -1, false, "<b>ui_localize_guild_singin_level</b> : 1",
       "<b>ui_locailze_guild_signin_condition</b> : ui_localize_guild_signin_no",
       "<b>ui_locailze_guild_name_lang</b> : ui_localize_English"},
  };
  // One popup serves all the cases, so each InitPopup must also undo the last one: the power goes
  // from shown to hidden, shown and hidden again.
  auto* info =
      GuiManager::Instance()->Show<GuildInfomationPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(info, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto guildRecord = std::make_shared<ZKShare::Define::SGuild>();
    guildRecord->guildid = 12;
    guildRecord->name = "<i>g";
    guildRecord->level = 2;
    guildRecord->reqlevel = c.reqlevel;
    guildRecord->accepttype = c.accepttype;
    guildRecord->lang = c.lang;
    auto summary = std::make_shared<ZKShare::Define::SGuildSummary>();
    summary->point = 40;
    auto members = MakeSharedList<Shared<ZKShare::Define::SGuildMember>>();
    for (int i = 0; i < c.members; ++i) {
      members->push_back(std::make_shared<ZKShare::Define::SGuildMember>());
      members->back()->playerid = 100 + i;
      // Positions rise with the index, so the list starts in the wrong order. The highest is the
      // count minus one: 2 with three members, 1 with two, 0 with one.
      members->back()->position = i;  // the master last
    }
    info->InitPopup(summary, guildRecord, members, true, c.cp);
    EXPECT_EQ(info->m_guildId->GetText(), "ID : 12");
    // The three bytes are a zero-width space in UTF-8, placed after the opening bracket so that a
    // player's text is not read as a tag. The hex escape ends at the i because that is no hex
    // digit; a letter from a to f there would be swallowed.
    EXPECT_EQ(info->m_titleText->GetText(), "<\xE2\x80\x8Bi>g");
    EXPECT_EQ(info->m_levelRequireText->GetText(), c.level);
    EXPECT_EQ(info->m_requireText->GetText(), c.condition);
    EXPECT_EQ(info->m_langText->GetText(), c.language);
    EXPECT_EQ(info->m_crownCountText->GetText(), "40");
    EXPECT_EQ(drv::visible(info->m_guildCP.get()), c.cp >= 0);
    if (c.cp >= 0) {
      // The expected text comes from the same helper family the game uses for numbers, so this
      // checks which value is shown, not how it is formatted.
      EXPECT_EQ(info->m_guildCPText->GetText(), Helper_Currency::ChangeMeasureToNumber(c.cp));
    }
    EXPECT_EQ(info->m_guildRegisterButton->interactable, c.joinable);
    // The caller's list is sorted in place: the master first.
    EXPECT_EQ(members->front()->position, c.members > 2 ? 2 : c.members - 1);
  }
  // A guild that takes nobody: the join button only plays the lock sound.
  engine::AudioLog::clear();
  auto closed = std::make_shared<ZKShare::Define::SGuild>();
  closed->accepttype = 2;
  // The member list may be null here. The sound log was cleared before this call, so a clip played
  // while filling the popup would fail the last check too.
  info->InitPopup(std::make_shared<ZKShare::Define::SGuildSummary>(), closed, nullptr, true, -1);
  // The handler is called directly because the button is not interactable for accept type 2.
  info->OnClickRegisterRequest();
  // Gives a request sent by mistake the chance to arrive before the count is taken.
  Done();
  EXPECT_EQ(Sent("/Guild/SendReq"), 0u);
  EXPECT_EQ(testsupport::HeardClips(), std::vector<std::string>{"Effect_Lock"});
}

}  // namespace
