// The ranking board screens against the loopback game server: the camp entry's Board/Enter and
// the overview's first places and dots, a board's rank popup with its own row, list inset,
// banner and menus, the rank row's places, colours, profile kinds, friend marks and guild
// widgets, the guild boss's tabs, the milestones with their states, first scroll and take, and
// the reward row by place or range.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../ShownRows.h"
#include "../guild/GuildScreenFixture.h"
#include "account/AccountManager.h"
#include "content/guild/GuildManager.h"
#include "content/ranking/RankBoardManager.h"
#include "engine/ui/driver.h"
#include "net/NetTestSupport.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/MainUserWindow.h"
#include "screens/ranking/RankBoardRankEntity.h"
#include "screens/ranking/RankingBoardCategoryRankPopup.h"
#include "screens/ranking/RankingBoardPopup.h"
#include "screens/ranking/RankingBoardRewardPopup.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/widgets/FormationRows.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;
using T = RankingBoardType;
using Strings = std::vector<std::string>;

// Shared setup for the screen tests. Each server reply is scripted with game_.answer before the
// click that sends the matching request, then Settle or ReplyThenWipe lets it arrive, and only
// then are the windows, rows and recorded requests read. The windows are reached through
// GuiManager by type, the milestone tables are the small ones built in Tables, and the logged-in
// player has id 7.
class RankingScreens : public guildscreentest::GuildScreenTest {
 protected:
  void SetUp() override {
    GuildScreenTest::SetUp();
    MainUserWindow::Register();
    RankingBoardPopup::Register();
    Tables();
    LogIn();
    ASSERT_TRUE(Settle());
  }
  void TearDown() override {
    // Both hooks are static and would outlive this fixture. Clearing them keeps a later test from
    // calling a function that one of these tests installed.
    GenericRankEntity::IsMyFriendPlayer = nullptr;
    LobbySources::RankBoardEnter = nullptr;
    GuildScreenTest::TearDown();
  }
  // The campaign milestones 101 and 102 and the fire milestones 201..203, each one step paying
  // 10 gold.
  static void Tables() {
    // Only STAGE and FIRE quests are added, the groups that the campaign and the fire faction
    // boards map to, so those are the two boards whose reward lists are opened here.
    auto group = registrytest::MakeMinimalGroup();
    const struct {
      int32_t index;
      const char* questGroup;
    } quests[] = {{101, "STAGE"}, {102, "STAGE"}, {201, "FIRE"}, {202, "FIRE"}, {203, "FIRE"}};
    for (const auto& q : quests) {
      // The one id ties the rows together: quest 101 gets "R.101" as its QuestGroupID, and its
      // single step carries the same value both as QuestGroupID and as QuestID.
      const std::string id = "R." + std::to_string(q.index);
      auto quest = registrytest::AddRow(group->QuestTable);
      quest->Index = q.index, quest->Content = "RankingBoard", quest->Group = q.questGroup;
      quest->QuestGroupID = id, quest->QuestListView = true;
      auto step = registrytest::AddRow(group->QuestGroupTable);
      step->QuestGroupID = id, step->TYPE = "ChapterClear", step->QuestID = id;
      step->Rewards = "CURRENCY,GOLD,10";
    }
    const engine::Result<void> built = TableManager::Init(group);
    ASSERT_TRUE(built.ok()) << built.error().message;
  }
  static RankBoardManager& boards() { return *RankBoardManager::Instance(); }
  // Gives null both for a window that was never made and for one that is hidden, so a test can use
  // one null check for "not on screen".
  template <class W>
  static W* Shown() {
    W* w = GuiManager::Instance()->Find<W>();
    return w && drv::visible(&w->object()) ? w : nullptr;
  }
  // A missing object counts as not visible, here and in the component overload below. A false
  // result therefore doesn't tell a part that is absent from one that is hidden.
  static bool Visible(const engine::SceneObject* o) { return o && drv::visible(o); }
  template <class C>
  static bool Visible(const engine::Ref<C>& c) {
    return c.get() && drv::visible(&c.get()->object());
  }
  // An unbound label reads as an empty string, the same as a label whose text is empty. Checks
  // that need to tell the two apart also look at Visible.
  static std::string Text(const engine::Ref<LocalizeString>& label) {
    return label.get() ? label.get()->GetText() : "";
  }
  // Path of the newest request, or an empty string while nothing has been sent, so back() is never
  // called on an empty list.
  std::string LastPath() const {
    const auto got = game_.requests();
    return got.empty() ? "" : got.back().path;
  }
  // Lets the reply arrive, then the page wipe run out.
  void ReplyThenWipe() {
    ASSERT_TRUE(Settle());
    world().run_seconds(3.0);
  }
  // The reply is uneven on purpose for the checks on it: it carries four faction dots but only two
  // faction first places, and no hard campaign first place at all. Of the dots, only the
  // campaign's and the second faction's are set.
  void AnswerEnter() {
    game_.answer(Area::Board, Action::Enter,
                 Ok(R"("newcampaign":true,"newtower":false,"newfactions":[false,true,false,false],
                       "campaign1st":{"playerid":5,"nickname":"cam","campaign":"3-2-1"},
                       "tower1st":{"playerid":8,"nickname":"tow","floor":12},
                       "faction1sts":[{"playerid":1,"nickname":"f1","point":10},
                                      {"playerid":2,"nickname":"f2","point":20}])"));
  }
  // The overview opened from the camp menu.
  RankingBoardPopup* OpenOverview() {
    // Queued first, because the click on the camp entry is what sends the request this answers.
    AnswerEnter();
    GuiManager::Instance()->Show<CampMainWindow>(GuiManager::ELayerType::Back, true);
    EXPECT_TRUE(drv::click("Back/CampMainWindow/Town/RankingBoard"));
    ReplyThenWipe();
    return Shown<RankingBoardPopup>();
  }
  // A board's rank popup opened straight away.
  RankingBoardCategoryRankPopup* OpenBoard(T type, int32_t rank, std::string value) {
    auto* popup = GuiManager::Instance()->Show<RankingBoardCategoryRankPopup>(
        GuiManager::ELayerType::Front, true);
    if (popup) popup->InitializePopup(type, rank, std::move(value));
    return popup;
  }
  // Runs the text through the protocol decoder, so a ranking placed straight into GuildManager has
  // the same form as one decoded from a reply, with unnamed fields left as the decoder leaves
  // them.
  static Shared<ServerProtocol::ResGuildGuildRanking> GuildRanking(const std::string& json) {
    return std::make_shared<ServerProtocol::ResGuildGuildRanking>(
        testsupport::Decode<ServerProtocol::ResGuildGuildRanking>(json));
  }
  // A bare row with every part, as the list's template makes it.
  RankBoardRankEntity* Row() {
    engine::SceneObject* o =
        engine::create_object("Row", &GuiManager::Instance()->FrontCanvas()->object());
    // Build has to come before the lookup below, since it is what puts the component and its parts
    // on the empty object.
    RankBoardRankEntity::Build(*o);
    return o->get_component<RankBoardRankEntity>();
  }
};

TEST_F(RankingScreens, TheCampEntrySendsEnterAndTheOverviewShowsEachBoardsFirstPlaceAndDot) {
  RankingBoardPopup* overview = OpenOverview();
  ASSERT_NE(overview, nullptr);
  EXPECT_EQ(LastPath(), "/Board/Enter");
  // One overview entry with what it should show. An empty name stands for a board without a first
  // place, and the profile check in the loop relies on that.
  struct Case {
    RankBoardCategoryEntity* entry;
    const char* title;
    const char* name;
    const char* value;
    bool dot;
  };
  // The value text depends on the board: the campaign shows its stage string as sent, the tower
  // turns floor 12 into "12F", and a faction shows its points as a plain number.
  const Case cases[] = {
      {overview->m_CampaignEntity.get(), "ui_localize_rank_stageprocess", "cam", "3-2-1", true},
      {overview->m_TowerEntity.get(), "ui_localize_rank_cromanyontower", "tow", "12F", false},
      // No first place: empty texts.
      {overview->m_HardCampaignEntity.get(), "ui_localize_rankingboard_hardmode", "", "", false},
      {overview->m_factionEntitys[0].get(), "ui_localize_rank_fire_property_point", "f1", "10",
       false},
      {overview->m_factionEntitys[1].get(), "ui_localize_rank_wind_property_point", "f2", "20",
       true},
      // The server sent two faction first places: the others show none and no dot.
      {overview->m_factionEntitys[3].get(), "ui_localize_rank_water_property_point", "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    ASSERT_NE(c.entry, nullptr);
    EXPECT_EQ(c.entry->m_Tilte->Key(), c.title);
    EXPECT_EQ(Text(c.entry->m_Nickname), c.name);
    EXPECT_EQ(Text(c.entry->m_Floor), c.value);
    EXPECT_EQ(Visible(c.entry->m_RedDot.get()), c.dot);
    // Compares two conditions, so it works both ways: the profile slot must hold player id 0 when
    // the expected name is empty and a real id when it isn't.
    EXPECT_EQ(c.entry->m_ProfileSlot->m_Info.playerid == 0, *c.name == '\0');
  }
  // The array counts from 0 while the faction number is one higher, so entry 2 carries faction 3.
  EXPECT_EQ(overview->m_factionEntitys[2]->m_faction, 3);
  // A failed entry opens nothing.
  GuiManager::Instance()->Hide<RankingBoardPopup>();
  game_.answer_result(Area::Board, Action::Enter, 5);
  ASSERT_TRUE(drv::click("Back/CampMainWindow/Town/RankingBoard"));
  ReplyThenWipe();
  EXPECT_EQ(Shown<RankingBoardPopup>(), nullptr);
}

TEST_F(RankingScreens, TheTowerEntrySendsTowerAndOpensItsRankListWithTheFloorText) {
  RankingBoardPopup* overview = OpenOverview();
  ASSERT_NE(overview, nullptr);
  // Player 7 is the logged-in player and appears twice in this reply: as the last list row and
  // through myrank and myfloor, which fill the separate own row.
  game_.answer(Area::Board, Action::Tower,
               Ok(R"("ranks":[{"playerid":8,"nickname":"tow","floor":30},
                              {"playerid":9,"nickname":"pal","floor":20},
                              {"playerid":7,"nickname":"me","floor":12}],
                     "myrank":3,"myfloor":12)"));
  // The hook also answers true for the player's own id 7. That way the missing mark on the last
  // row shows that the row itself rules out its own player, and not that the hook said no.
  GenericRankEntity::IsMyFriendPlayer = [](int64_t id) { return id == 9 || id == 7; };
  ASSERT_TRUE(drv::click(&overview->m_TowerEntity->object()));
  ReplyThenWipe();
  EXPECT_EQ(LastPath(), "/Board/Tower");
  auto* popup = Shown<RankingBoardCategoryRankPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_eBoardType, T::TOWER);
  EXPECT_EQ(Text(popup->m_MyRankEntity->m_Floor), "12F");
  EXPECT_EQ(Text(popup->m_MyRankEntity->m_Rank), "");  // place 3: the medal
  EXPECT_TRUE(Visible(popup->m_MyRankEntity->m_RankIcon));
  EXPECT_EQ(popup->m_Title->Key(), "ui_localize_rank_cromanyontower");
  EXPECT_EQ(popup->m_MyRankText->Key(), "ui_localize_myrank");
  // The tower board shows neither the faction banner nor the guild menus, and this is the list's
  // inset in that case.
  EXPECT_FLOAT_EQ(popup->m_boardRect->offset_max().y, -116.0f);
  EXPECT_FALSE(Visible(popup->m_factionParent.get()));
  EXPECT_FALSE(Visible(popup->m_guildMenus.get()));
  EXPECT_TRUE(Visible(popup->m_rankingButton));
  world().tick();
  const auto rows = screenstest::ShownRows(*popup->m_ScrollContent);
  ASSERT_EQ(rows.size(), 3u);
  Strings values, friends;
  for (auto* row : rows) {
    values.push_back(Text(row->m_Floor));
    friends.push_back(Visible(row->m_Friend) ? "friend" : "-");
  }
  EXPECT_EQ(values, (Strings{"30F", "20F", "12F"}));
  // The friend mark: a friend's row, never the player's own.
  EXPECT_EQ(friends, (Strings{"-", "friend", "-"}));
}

TEST_F(RankingScreens, ARowsPlaceColourAndProfileKindFollowItsBoard) {
  RankBoardRankEntity* row = Row();
  struct Place {
    int32_t place;
    const char* text;
    bool medal;
  };
  // The same row is bound again for each place, so leftovers count too: going from 3 to 4 must
  // hide the medal and bring the text back. Places 1 to 3 show a medal named after the place, such
  // as "2Rank1"; zero and negative places show four dashes.
  for (const Place& p : {Place{0, "----", false}, Place{1, "", true}, Place{2, "", true},
                         Place{3, "", true}, Place{4, "4", false}, Place{-1, "----", false}}) {
    SCOPED_TRACE(p.place);
    auto ranker = std::make_shared<D::SBoardCampaignRanker>();
    ranker->playerid = 3, ranker->campaign = "1-2-3";
    row->InitializeEntity(p.place, ranker, "");
    EXPECT_EQ(Visible(row->m_Rank), !p.medal);
    if (!p.medal) {
      EXPECT_EQ(Text(row->m_Rank), p.text);
    }
    EXPECT_EQ(Visible(row->m_RankIcon), p.medal);
    if (p.medal) {
      EXPECT_EQ(row->m_RankIcon->GetImageName(), std::to_string(p.place) + "Rank1");
    }
    EXPECT_EQ(Text(row->m_Floor), "1-2-3");
  }
  // Colour channels run from 0 to 1, so the byte values 121, 90 and 58 are divided by 255.
  const engine::Color brown{121.0f / 255.0f, 90.0f / 255.0f, 58.0f / 255.0f, 1};
  const engine::Color white{1, 1, 1, 1};
  struct Kind {
    T type;
    int32_t gender;
    PlayerProfileType kind;
    engine::Color color;
  };
  // Each line picks a profile kind from board and gender. Gender -1 gives a kind that hides the
  // sex on the campaign and arena boards, while the world arena has its own pair of kinds. The
  // faction board differs in the colour of its rank text, which is white.
  const Kind kinds[] = {
      {T::CAMPAIGN, 1, PlayerProfileType::GENERIC, brown},
      {T::CAMPAIGN, -1, PlayerProfileType::HIDESEX, brown},
      {T::FACTION_NATURE, 0, PlayerProfileType::GENERIC, white},
      {T::WORLDARENA, -1, PlayerProfileType::HIDELEVELWITHSEXSHOWTIER, brown},
      {T::WORLDARENA, 2, PlayerProfileType::HIDELEVELSHOWTIER, brown},
      {T::ARENA, -1, PlayerProfileType::HIDESEX, brown},
  };
  for (const Kind& k : kinds) {
    // Packs board and gender into one number for the failure output: a board with value 10 and
    // gender -1 is traced as 99.
    SCOPED_TRACE(engine::to_underlying(k.type) * 10 + k.gender);
    // This overload binds the player's own row. It gets no ranker record, so the name and id 7
    // must come from the logged-in account.
    row->InitializeEntity(k.type, 5, "77", k.gender, "");
    EXPECT_EQ(row->m_ProfileSlot->m_Info.type, k.kind);
    EXPECT_EQ(row->m_ProfileSlot->m_Info.playerid, 7);
    EXPECT_EQ(row->m_Rank->localizeTarget->color(), k.color);
    EXPECT_EQ(Text(row->m_Nickname), AccountManager::Instance()->NickName());
  }
  // The faction look: the points group in the value group's place.
  auto faction = std::make_shared<D::SBoardFactionRanker>();
  faction->playerid = 4, faction->point = 250;
  row->InitializeEntity(2, faction, T::FACTION_WIND, "");
  EXPECT_TRUE(Visible(row->m_FactionParent.get()));
  EXPECT_FALSE(Visible(row->m_PointParent.get()));
  // The points are read through Key() because the row puts the number into the label as its key.
  EXPECT_EQ(row->m_Faction->Key(), "250");
  // A recycled row bound as an arena row: the faction group goes, the power group comes.
  auto arena = std::make_shared<D::SArenaRanker>();
  arena->playerid = 4, arena->arenapoint = 1200, arena->cp = 0;
  // Reuses the row that was just bound as a faction row, so the order of the two binds matters. It
  // shows that an arena bind switches off what the faction look switched on. A cp of 0 gives "-"
  // as the power text.
  row->InitializeEntity(4, D::ArenaSubType::GENERAL, arena, "ArenaPoint1_Small1");
  EXPECT_EQ(row->m_eBoardType, T::ARENA);
  EXPECT_FALSE(Visible(row->m_FactionParent.get()));
  EXPECT_TRUE(Visible(row->m_PointParent.get()));
  EXPECT_TRUE(Visible(row->m_PowerParent.get()));
  EXPECT_EQ(Text(row->m_Power), "-");
  EXPECT_EQ(Text(row->m_Floor), "1200");
  EXPECT_TRUE(Visible(row->m_Icon));
  EXPECT_EQ(RankBoardRankEntity::PowerText(0), "-");
}

TEST_F(RankingScreens, GuildRowsShowTheGuildOrDashesAndTheScoreGrouped) {
  RankBoardRankEntity* row = Row();
  // The own row of the guild board: the guild damage ranking's guild and score.
  GuildManager::Instance()->m_bossDamageGuildData = GuildRanking(
      R"({"result":0,"myrank":2,"myscore":1234567,"myguild":{"guildid":3,"name":"G","level":4}})");
  row->InitializeEntity(T::GUILDBOSS, 2, "", -1, "");
  EXPECT_EQ(Text(row->m_Nickname), "G");
  EXPECT_EQ(Text(row->m_guildTotalDamage), "1,234,567");
  EXPECT_FALSE(Visible(row->m_ProfileSlot));  // the emblem stands in its place
  EXPECT_TRUE(Visible(row->m_guildEmblemProfileSlot));
  // Without a guild and with a negative score.
  GuildManager::Instance()->m_bossDamageGuildData = GuildRanking(R"({"result":0,"myscore":-1})");
  row->InitializeEntity(T::GUILDBOSS, 0, "", -1, "");
  EXPECT_EQ(Text(row->m_Nickname), "---");
  EXPECT_EQ(Text(row->m_guildTotalDamage), "---");
  EXPECT_EQ(Text(row->m_Rank), "----");
  EXPECT_FALSE(Visible(row->m_guildEmblemProfileSlot));
  EXPECT_FALSE(Visible(row->m_guildLevelSlot));
  // A member row: the player's icon, name and guild; a recycled guild row's record is dropped.
  auto member = std::make_shared<D::SLongRanker>();
  member->playerid = 12, member->nickname = "mem", member->score = 900;
  row->InitializeEntity(1, member, T::GUILDBOSS_PERSON, "");
  EXPECT_EQ(row->rankData(), member.get());
  EXPECT_EQ(row->m_rankerGuildData, nullptr);
  EXPECT_EQ(Text(row->m_Nickname), "mem");
  EXPECT_EQ(Text(row->m_guildTotalDamage), "900");
  EXPECT_TRUE(Visible(row->m_ProfileSlot));
  EXPECT_FALSE(Visible(row->m_PointParent.get()));
  // GuildManager is reached through a shared instance, so the ranking is dropped here and does not
  // carry over into the next test.
  GuildManager::Instance()->m_bossDamageGuildData = nullptr;
}

TEST_F(RankingScreens, TheGuildBossTabsSwitchBoardsAndTheShownTabSendsNothing) {
  // The chosen boss goes out with the members' ranking request: 2 here becomes the "index" field
  // "2" checked further down.
  GuildManager::Instance()->SelectBoss = 2;
  GuildManager::Instance()->m_bossDamageGuildData =
      GuildRanking(R"({"result":0,"ranks":[{"guildid":1,"name":"A","score":5}],"myrank":1})");
  auto* popup = OpenBoard(T::GUILDBOSS, 1, "");
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Visible(popup->m_guildMenus.get()));
  EXPECT_FALSE(Visible(popup->m_rankingButton));
  EXPECT_EQ(popup->m_MyRankText->Key(), "ui_localize_guildboss_myguildrank");
  // The tab icons show which board is open: Icon_Medal2 for the chosen tab and Icon_Medal1 for the
  // other. After the switch to the members the person icon must have changed to Icon_Medal2.
  EXPECT_EQ(popup->m_guildIcon->GetImageName(), "Icon_Medal2");
  EXPECT_EQ(popup->m_guildPersonIcon->GetImageName(), "Icon_Medal1");
  // The number of requests is taken before clicking the tab that is already open. An equal number
  // after settling proves that the click sent nothing.
  const size_t before = game_.requests().size();
  ASSERT_TRUE(drv::click("Front/RankingBoardCategoryRankPopup/Frame/GuildMenus/Guilds"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(game_.requests().size(), before);
  game_.answer(Area::Guild, Action::Ranking,
               Ok(R"("ranks":[{"playerid":4,"nickname":"m","score":3}],"myrank":6,"myscore":3)"));
  ASSERT_TRUE(drv::click("Front/RankingBoardCategoryRankPopup/Frame/GuildMenus/Members"));
  ReplyThenWipe();
  EXPECT_EQ(LastPath(), "/Guild/Ranking");
  EXPECT_EQ(game_.requests().back().fields.front(),
            (std::pair<std::string, std::string>{"index", "2"}));
  EXPECT_EQ(popup->m_eBoardType, T::GUILDBOSS_PERSON);
  EXPECT_EQ(Text(popup->m_MyRankEntity->m_Rank), "6");
  EXPECT_EQ(popup->m_guildPersonIcon->GetImageName(), "Icon_Medal2");
  EXPECT_EQ(popup->SourceCount(), 1);
  // The mini games have neither the reward button nor the tabs.
  popup->InitializePopup(T::MINIGAME_RUN, 0, "");
  EXPECT_FALSE(Visible(popup->m_guildMenus.get()));
  EXPECT_FALSE(Visible(popup->m_rankingButton));
  EXPECT_EQ(popup->SourceCount(), 0);
  GuildManager::Instance()->m_bossDamageGuildData = nullptr;
}

TEST_F(RankingScreens, TheRewardButtonListsTheMilestonesAndATakeRebindsTheRowsAndDots) {
  RankingBoardPopup* overview = OpenOverview();
  ASSERT_NE(overview, nullptr);
  ASSERT_TRUE(Visible(overview->m_CampaignEntity->m_RedDot.get()));
  // Sets the overall reward flag before the popup opens. It is read again at the very end, where
  // clearing the campaign's dots must not have cleared it.
  boards().SetPossiableReceiveReward(true);
  auto* popup = OpenBoard(T::CAMPAIGN, 4, "3-2-1");
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Visible(popup->m_reddot.get()));
  // Milestone 102 reached by player 5, 101 nobody's yet (the server lists them by index).
  game_.answer(Area::Board, Action::RewardList,
               Ok(R"("list":[{"index":102,"first":{"playerid":5,"nickname":"cam"}},
                             {"index":101}])"));
  ASSERT_TRUE(drv::click(&popup->m_rankingButton->object()));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(LastPath(), "/Board/RewardList");
  auto* rewards = Shown<RankingBoardRewardPopup>();
  ASSERT_NE(rewards, nullptr);
  EXPECT_EQ(rewards->m_Title->Key(), "ui_localize_rank_stageprocess");
  world().tick();
  world().tick();
  auto rows = screenstest::ShownRows(*rewards->m_ScrollContent);
  ASSERT_EQ(rows.size(), 2u);
  // Row 0 is quest 101: unreached; row 1 quest 102: reached, not taken.
  EXPECT_EQ(Text(rows[0]->m_Nickname), "----");
  EXPECT_FLOAT_EQ(rows[0]->m_BackFrame->Parent()->color.a, 0.3f);
  EXPECT_TRUE(Visible(rows[0]->m_RewardButton));
  EXPECT_FALSE(rows[0]->m_RewardButton->interactable);
  EXPECT_FALSE(Visible(rows[0]->m_ProfileSlot));
  EXPECT_EQ(Text(rows[1]->m_Nickname), "cam");
  EXPECT_FLOAT_EQ(rows[1]->m_BackFrame->Parent()->color.a, 0.6f);
  EXPECT_TRUE(rows[1]->m_RewardButton->interactable);
  EXPECT_FALSE(Visible(rows[1]->m_CompleteRewardText.get()));
  EXPECT_EQ(rows[1]->m_liRewardInfo.size(), 1u);
  // Taking the reached one: the row rebinds as taken, and the last open milestone of the board
  // being 101, the campaign's dots stay lit.
  game_.answer(Area::Board, Action::TakeReward, Ok(R"("currency":{"gold":510})"));
  ASSERT_TRUE(drv::click(&rows[1]->m_RewardButton->object()));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(LastPath(), "/Board/TakeReward");
  // The whole field list is compared, so order and count matter as well. The board goes out as its
  // number, 10 for the campaign, with the milestone index taken from the row's quest.
  EXPECT_EQ(game_.requests().back().fields,
            (gametest::Fields{
                {"type", "10"}, {"index", "102"}, {"token", std::string(nettest::kToken)}}));
  rows = screenstest::ShownRows(*rewards->m_ScrollContent);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_FALSE(Visible(rows[1]->m_RewardButton));
  EXPECT_TRUE(Visible(rows[1]->m_CompleteRewardText.get()));
  EXPECT_TRUE(Visible(popup->m_reddot.get()));
  EXPECT_TRUE(Visible(overview->m_CampaignEntity->m_RedDot.get()));
  // Once every stored milestone is taken, the board's dots go out.
  boards().curRewardListDicInfo[10][101]->recved = true;
  game_.answer(Area::Board, Action::TakeReward, Ok(""));
  // The handler is called directly because this row was bound as unreached, so its button isn't
  // interactable.
  rows[0]->OnClickReward();
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(Visible(popup->m_reddot.get()));
  EXPECT_FALSE(Visible(overview->m_CampaignEntity->m_RedDot.get()));
  // The lobby's dot stays: the wind faction's board still has a reward ready.
  EXPECT_TRUE(boards().GetPossiableReceiveReward());
}

TEST_F(RankingScreens, FactionMilestonesMatchStatesByPositionAndTheRestAreUnreached) {
  // The reply numbers its states 1 and 2, while the fire quests are 201 to 203, so no index
  // matches. The first state belongs to 201 and the second to 202; 203 has no state left and
  // counts as unreached.
  game_.answer(Area::Board, Action::RewardList,
               Ok(R"("list":[{"index":1,"first":{"playerid":5}},{"index":2,"recved":true,
                             "first":{"playerid":6}}])"));
  auto* popup = OpenBoard(T::FACTION_FIRE, 0, "0");
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Visible(popup->m_factionParent.get()));
  ASSERT_TRUE(drv::click(&popup->m_rankingButton->object()));
  ASSERT_TRUE(Settle());
  auto* rewards = Shown<RankingBoardRewardPopup>();
  ASSERT_NE(rewards, nullptr);
  EXPECT_EQ(rewards->m_Title->Key(), "ui_localize_rank table");
  world().tick();
  world().tick();
  const auto rows = screenstest::ShownRows(*rewards->m_ScrollContent);
  ASSERT_EQ(rows.size(), 3u);
  Strings looks;
  // Turns each row into words, so one comparison covers the order, the reached state and the taken
  // state of all rows.
  for (auto* row : rows)
    looks.push_back(std::string(row->IsReached() ? "reached" : "unreached") +
                    (row->IsTaken() ? " taken" : ""));
  EXPECT_EQ(looks, (Strings{"reached", "reached taken", "unreached"}));
}

TEST(RankingBoardRewardPopupRules, TheFirstScrollIsBeforeTheFirstOpenMilestone) {
  // Takes the flags in index order and returns the states last first. For {true, true, false} it
  // gives index 3 open, then 2 and 1 taken, so code that trusted the list order would find the
  // wrong milestone.
  const auto states = [](std::vector<bool> received) {
    std::vector<Shared<D::SBoardQuest>> out;
    int32_t index = static_cast<int32_t>(received.size());
    // Listed out of order: the position counts by index.
    for (auto it = received.rbegin(); it != received.rend(); ++it) {
      auto s = std::make_shared<D::SBoardQuest>();
      s->index = index--, s->recved = *it;
      out.push_back(s);
    }
    return out;
  };
  struct Case {
    std::vector<bool> received;
    int32_t first;
  };
  // The result is one before the first open milestone and never below 0. With {true, true, false}
  // the open one is at position 2, giving 1. If all five are taken, the last one at position 4 is
  // used instead, giving 3. An empty list gives 0.
  const Case cases[] = {
      {{true, true, false}, 1},
      {{true, true, true, true, true}, 3},
      {{}, 0},
      {{false, false}, 0},
      {{true}, 0},
      {{true, false, false, false}, 0},
      {{true, true, true, false}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.received.size());
    EXPECT_EQ(RankingBoardRewardPopup::FirstScrollIndex(states(c.received)), c.first);
  }
  using G = QuestGroupType;
  // Every faction board has a quest group of its own. The arena and guild boss boards have no
  // milestones and must map to None.
  const std::pair<T, G> groups[] = {{T::CAMPAIGN, G::STAGE},        {T::TOWER, G::TOWER},
                                    {T::FACTION_FIRE, G::FIRE},     {T::FACTION_WIND, G::WIND},
                                    {T::FACTION_NATURE, G::NATURE}, {T::FACTION_WATER, G::WATER},
                                    {T::HARDCAMPAIGN, G::HARDMODE}, {T::ARENA, G::None},
                                    {T::GUILDBOSS, G::None}};
  for (const auto& [type, group] : groups)
    EXPECT_EQ(RankingBoardRewardPopup::BoardQuestGroup(type), group) << engine::to_underlying(type);
}

TEST_F(RankingScreens, ARewardRowShowsItsRangeOrPlaceAndAtMostItsSlotsRewards) {
  engine::SceneObject* o =
      engine::create_object("RewardRow", &GuiManager::Instance()->FrontCanvas()->object());
  // The row is put together by hand with just the parts InitEntity is checked on, and with two
  // slots, fewer than the three rewards it is given.
  auto* row = o->add_component<RankRewardEntity>();
  row->m_rankIcon = RankBoardImage(*o, "Medal", {0, 0}, {60, 60});
  row->m_rankText = PopupTemplates::Label(*o, "Text", {0, 0}, {100, 50});
  row->m_playerGroupFrame = engine::create_object("Mine", o);
  for (int i = 0; i < 2; ++i)
    row->m_rewardSlotList.push_back(ItemSlotTemplate::Create<ItemTableRewardSlot>(*o));
  const RewardList three =
      Helper_Reward::ReturnRewards("CURRENCY,GOLD,1,CURRENCY,GOLD,2,CURRENCY,GOLD,3", 0, 0).value();
  struct Case {
    int32_t value;
    ArenaRankType type;
    bool mine;
    const char* text;   // nullptr: hidden
    const char* medal;  // nullptr: hidden
  };
  // A range shows its number as a percentage, 30 as "30%". A rank shows plain digits from 4 on and
  // a medal at 2, with the text hidden. With None both are hidden, whatever the value.
  const Case cases[] = {
      {30, ArenaRankType::Range, false, "30%", nullptr},
      {4, ArenaRankType::Rank, true, "4", nullptr},
      {2, ArenaRankType::Rank, false, nullptr, "2Rank1"},
      {5, ArenaRankType::None, false, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    row->InitEntity(c.value, c.type, three, c.mine);
    EXPECT_EQ(Visible(row->m_rankText), c.text != nullptr);
    if (c.text) {
      EXPECT_EQ(Text(row->m_rankText), c.text);
    }
    EXPECT_EQ(Visible(row->m_rankIcon), c.medal != nullptr);
    if (c.medal) {
      EXPECT_EQ(row->m_rankIcon->GetImageName(), c.medal);
    }
    EXPECT_EQ(Visible(row->m_playerGroupFrame.get()), c.mine);
    // The row keeps all three rewards although it has only two slots; the third is held in the
    // list but not drawn.
    EXPECT_EQ(row->m_rewardList.size(), 3u);
    for (const auto& slot : row->m_rewardSlotList) EXPECT_TRUE(Visible(slot));
  }
  // The loop left both slots visible, so a single reward shows that the row turns off a slot it no
  // longer needs.
  row->InitEntity(1, ArenaRankType::Range, RewardList(three.begin(), three.begin() + 1), false);
  EXPECT_TRUE(Visible(row->m_rewardSlotList[0]));
  EXPECT_FALSE(Visible(row->m_rewardSlotList[1]));
}

}  // namespace
