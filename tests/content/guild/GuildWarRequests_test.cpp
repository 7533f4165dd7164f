// The guild war in the guild manager against the loopback game server: what each war request
// sends and how its reply changes the war record (tickets, purchase limit, tactics, authority),
// the line-up fetch with its captains, the captain change, the placing and removing of heroes
// with the local line-up bookkeeping, the removal popup of a full side and the chat hub's
// messages; and the player's captain tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../RequestFixture.h"
#include "account/StatusEnvironment.h"
#include "content/guild/GuildManager.h"
#include "content/guild/RecordingGuildUi.h"
#include "net/NetTestSupport.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rows/ClientConfigTables.h"

namespace {

namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;
using Status = D::LegionStatus;
using Trace = std::vector<std::string>;

// The local player's id. Some replies below spell it out as a literal 7 in their JSON, so a change
// here must be made there too.
constexpr int64_t kMe = 7;
// Indexed by the numeric status, so kStatus[1] reads as DEFENSE. The records hold the status as a
// plain integer, and the tests compare against these literals rather than the enumeration, which
// pins the numbers themselves.
constexpr int32_t kStatus[] = {0, 1, 2, 3};  // ATTACK, DEFENSE, NORMAL, USING

// Builds one player's copy of a hero. The table id doubles as the hero id, and uid is what the
// placement requests send as uniqueid. The tests keep the returned pointer and put the same object
// in the legion list, so status changes made by the manager show through it.
Shared<D::SLegionHero> Copy(int64_t player, int32_t tableid, Status status, int32_t level,
                            const std::string& uid) {
  auto h = std::make_shared<D::SLegionHero>();
  h->playerid = player;
  h->tableid = tableid;
  h->heroid = tableid;
  h->status = engine::to_underlying(status);
  h->level = level;
  h->uniqueid = uid;
  return h;
}

// Runs the guild manager against the loopback server with recording doubles for its UI, chat hub
// and portrait hook. The manager is a singleton and the hooks are static, so SetUp resets the war
// state a previous test may have left and TearDown unhooks the doubles. The doubles write to one
// shared trace, which lets a test check the order of effects across them as well as the effects
// themselves.
class GuildWarRequests : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    // IsUseTactics treats the tactic named by this config value as owned without a purchase; the
    // tactics test relies on 900.
    auto tactic = registrytest::AddRow(group->ConfigTable);
    tactic->Name = "GB.TacDefaultID";
    tactic->Value = "900";
    ASSERT_TRUE(TableManager::Init(group).ok());
    contenttest::LogIn(game_);
    Done();
    GuildManager::SetUi(ui_);
    GuildManager::SetChatHub(std::make_shared<RecordingGuildChatHub>(trace));
    // A hero's power is its level here.
    StatusEnvironment::TotalPowerHero = [](const Shared<D::SHero>& hero, const D::SStatBonus&,
                                           int32_t) { return hero ? int64_t{hero->level} : 0; };
    // The hook captures the fixture, so TearDown has to clear it before the fixture is destroyed;
    // a later line-up fetch would otherwise write to a dead trace.
    GuildManager::SetWarCaptainPortraits = [this](int32_t a, int32_t d) {
      trace.push_back("portraits " + std::to_string(a) + " " + std::to_string(d));
    };
    // Start from an empty war record. The lists are replaced with new empty ones rather than set
    // to null, because the tests push into them and dereference them directly.
    GuildManager& g = guild();
    g.guildWarInfomation = GuildWarInfomation{};
    g.currentAttackUsingHeroIds.clear();
    g.currentDefenseUsingHeroIds.clear();
    g.currentAttackMostHeroList = MakeSharedList<Shared<D::SStatBonusHero>>();
    g.currentDefenseMostHeroList = MakeSharedList<Shared<D::SStatBonusHero>>();
    g.currentAttackCaptainPlayer = g.currentDefenseCaptainPlayer = nullptr;
    g.currentLegionHeroList = MakeSharedList<Shared<D::SLegionHero>>();
  }
  // The hooks go first, while the fixture they refer to still exists, and the base teardown runs
  // last.
  void TearDown() override {
    GuildManager::SetUi(nullptr);
    GuildManager::SetChatHub(nullptr);
    GuildManager::SetWarCaptainPortraits = nullptr;
    StatusEnvironment::TotalPowerHero = nullptr;
    guild().m_playerGuild = nullptr;
    RequestTestOn::TearDown();
  }
  GuildManager& guild() { return *GuildManager::Instance(); }
  // The guild's members: the player of that rank (and auth), the master 30 (unless the player
  // is), members 40 and 41.
  void Members(int position, int auth = 0) {
    auto list = MakeSharedList<Shared<D::SGuildMember>>();
    // Position 2 is the master. Member 30 steps down to 0 when the player takes that position, so
    // the list has exactly one master in either case.
    for (const auto& [id, pos, a] : std::vector<std::tuple<int64_t, int, int>>{
             {kMe, position, auth}, {30, position == 2 ? 0 : 2, 0}, {40, 0, 0}, {41, 0, 0}}) {
      auto m = std::make_shared<D::SGuildMember>();
      m->playerid = id;
      m->position = pos;
      // This is the general auth, not the warauth that WarAuth reads. The captain tests depend on
      // it, while the line-up fetch and the captain change write warauth.
      m->auth = a;
      list->push_back(m);
    }
    guild().m_playerGuildMemberList = list;
    guild().m_playerGuild = std::make_shared<D::SGuild>();
  }
  // The lookup is dereferenced unchecked, so call Members first and pass one of its ids: 7, 30, 40
  // or 41.
  int32_t WarAuth(int64_t id) { return guild().FindMemberData(id)->warauth; }
  // Packs hero and owner into one number, table id times 100 plus player id: hero 101 of player 40
  // becomes 10140. This stays unambiguous while player ids are below 100. The list's order is
  // kept.
  static std::vector<int32_t> Tables(const SharedList<Shared<D::SStatBonusHero>>& list) {
    std::vector<int32_t> out;
    for (const auto& h : *list) out.push_back(h->tableid * 100 + static_cast<int32_t>(h->playerid));
    return out;
  }
  std::string Token() const { return std::string(nettest::kToken); }

  // Declared before ui_, whose initialiser uses it; members are built in declaration order and
  // destroyed in reverse, so the trace outlives the fixture's own hold on the recorder.
  Trace trace;
  std::shared_ptr<RecordingGuildUi> ui_ = std::make_shared<RecordingGuildUi>(trace);
};

// Each row gives the path, the HTTP method, the call and the expected fields in order, with the
// token last. The callbacks are passed as null, so the test also covers requests whose caller
// wants no answer.
TEST_F(GuildWarRequests, EveryWarRequestSendsItsFieldsToItsAddress) {
  for (Action a :
       {Action::Enter, Action::Form, Action::MyFormHero, Action::FormDetail, Action::SetForm,
        Action::UnsetForm, Action::Search, Action::Choice, Action::History, Action::SetCaptain,
        Action::BuyTactic, Action::Deck, Action::Ticket, Action::Member, Action::Contribution})
    Answer(Area::GuildWar, a, "");
  // The placement and removal requests identify the hero by its unique id u40; neither the table
  // id 101 nor the owner 40 is sent.
  const auto hero = Copy(40, 101, Status::NORMAL, 1, "u40");
  const std::string t = Token();
  // The two SetForm rows exercise different overloads. The one given a unique id to take out sends
  // confirm as False along with unsetuniqueid; the other sends confirm as True and leaves
  // unsetuniqueid out. Booleans travel as True and False with a capital, and the side as a number:
  // 0 for attack, 1 for defence.
  const contenttest::SentCall calls[] = {
      {"/GuildWar/Enter", "GET", [&] { guild().Send_EnterGuildWar(nullptr); }, {{"token", t}}},
      {"/GuildWar/Form", "GET", [&] { guild().Send_FormGuildWar(nullptr); }, {{"token", t}}},
      {"/GuildWar/MyFormHero",
       "GET",
       [&] { guild().Send_MyFormGuildWar(nullptr); },
       {{"token", t}}},
      {"/GuildWar/FormDetail",
       "GET",
       [&] { guild().Send_FormDetailGuildWar(1, 101, nullptr); },
       {{"type", "1"}, {"tableid", "101"}, {"token", t}}},
      {"/GuildWar/SetForm",
       "GET",
       [&] { guild().Send_SetFormGuildWar(1, hero, "u9", nullptr, nullptr); },
       {{"type", "1"},
        {"uniqueid", "u40"},
        {"confirm", "False"},
        {"unsetuniqueid", "u9"},
        {"token", t}}},
      {"/GuildWar/SetForm",
       "GET",
       [&] { guild().Send_SetFormGuildWar(0, hero, nullptr, 0, nullptr, nullptr); },
       {{"type", "0"}, {"uniqueid", "u40"}, {"confirm", "True"}, {"token", t}}},
      {"/GuildWar/UnsetForm",
       "GET",
       [&] { guild().Send_UnsetFormGuildWar(0, hero, nullptr, nullptr); },
       {{"type", "0"}, {"uniqueid", "u40"}, {"token", t}}},
      {"/GuildWar/Search",
       "GET",
       [&] { guild().Send_SearchGuildWar(true, nullptr, nullptr); },
       {{"reset", "True"}, {"token", t}}},
      {"/GuildWar/Choice",
       "GET",
       [&] { guild().Send_ChoiceGuildWar(12, nullptr); },
       {{"guildid", "12"}, {"token", t}}},
      {"/GuildWar/History", "GET", [&] { guild().Send_HistoryGuildWar(nullptr); }, {{"token", t}}},
      {"/GuildWar/SetCaptain",
       "GET",
       [&] { guild().Send_SetCaptain(40, D::GuildWarAuth::DEFEND, nullptr); },
       {{"playerid", "40"}, {"auth", "1"}, {"token", t}}},
      {"/GuildWar/BuyTactic",
       "GET",
       [&] { guild().Send_BuyTactic(3, nullptr); },
       {{"tacticid", "3"}, {"token", t}}},
      {"/GuildWar/Deck",
       "GET",
       [&] { guild().Send_GuildWarDeck(1, nullptr); },
       {{"type", "1"}, {"token", t}}},
      {"/GuildWar/Ticket",
       "GET",
       [&] { guild().Send_GuildWarBuyTicket(2, nullptr); },
       {{"count", "2"}, {"token", t}}},
      {"/GuildWar/Member", "GET", [&] { guild().Send_GuildWarMember(nullptr); }, {{"token", t}}},
      {"/GuildWar/Contribution",
       "GET",
       [&] { guild().Send_GuildWarContribution(nullptr); },
       {{"token", t}}},
  };
  contenttest::ExpectEachSent(game_, calls, [this] { Done(); });
}

TEST_F(GuildWarRequests, TicketsComeWithTheSearchShrinkTheLimitWhenBoughtAndResetOnEnter) {
  // Answer takes just the reply's fields, without braces. The failure cases further down use
  // game_.answer instead, because they need to set the result code and the zkargs themselves.
  Answer(Area::GuildWar, Action::Search, R"("ticket":2,"buylimit":5,"targets":[{"guildid":3}])");
  size_t targets = 0;
  guild().Send_SearchGuildWar(
      false, [&](auto list) { targets = list->size(); }, nullptr);
  Done();
  EXPECT_EQ(targets, 1u);
  EXPECT_EQ(guild().guildWarInfomation.ticket, 2);
  EXPECT_EQ(guild().guildWarInfomation.buylimit, 5);
  // Three bought with two held: five held, a limit of two.
  Answer(Area::GuildWar, Action::Ticket, R"("ticket":5)");
  // The ticket reply carries no purchase limit, so the manager lowers its own: 5 minus the 3
  // bought leaves 2.
  guild().Send_GuildWarBuyTicket(3, nullptr);
  Done();
  EXPECT_EQ(guild().guildWarInfomation.ticket, 5);
  EXPECT_EQ(guild().guildWarInfomation.buylimit, 2);
  // A search failure reaches the caller with its code and arguments.
  game_.answer(Area::GuildWar, Action::Search,
               gametest::Reply(200, R"({"result":61})", {{"zkargs", "x"}}));
  int32_t failed = 0;
  std::string args;
  guild().Send_SearchGuildWar(true, nullptr, [&](int32_t code, std::string a) {
    failed = code;
    args = a;
  });
  Done();
  EXPECT_EQ(failed, 61);
  EXPECT_EQ(args, "x");
  // The failed search leaves the ticket count from the purchase in place.
  EXPECT_EQ(guild().guildWarInfomation.ticket, 5);
  // Entering again rebuilds the record without tickets.
  Answer(Area::GuildWar, Action::Enter, R"("myguildpoint":70,"tacticids":[4])");
  // The enter reply has no ticket fields, and the record is built anew from it, so the 5 tickets
  // drop to 0 until a search or a purchase brings a count again.
  guild().Send_EnterGuildWar(nullptr);
  Done();
  EXPECT_EQ(guild().guildWarInfomation.ticket, 0);
  EXPECT_EQ(guild().guildWarInfomation.buylimit, 0);
  EXPECT_EQ(guild().guildWarInfomation.guildPoint, 70);
}

TEST_F(GuildWarRequests, TacticsAreOwnedWhenBoughtOrTheDefault) {
  // Besides the member list this creates the guild record, which SetUp does not.
  Members(2);
  EXPECT_TRUE(guild().IsUseTactics(900));  // the default, with no tactic bought
  EXPECT_FALSE(guild().IsUseTactics(3));
  Answer(Area::GuildWar, Action::BuyTactic, R"("guildpoint":120)");
  guild().Send_BuyTactic(3, nullptr);
  Done();
  EXPECT_TRUE(guild().IsUseTactics(3));
  EXPECT_EQ(guild().GetConsumeGuildPoint(), 120);
  // The position chooses which side's tactic is written. General writes neither: after the third
  // call the values are still 7 and 8, not 9.
  guild().SetCurrentTactics(D::GuildWarPosition::Defender, 7);
  guild().SetCurrentTactics(D::GuildWarPosition::AttackCaptain, 8);
  guild().SetCurrentTactics(D::GuildWarPosition::General, 9);
  EXPECT_EQ(guild().CurrentDefenseTactics, 7);
  EXPECT_EQ(guild().CurrentAttackTactics, 8);
}

// Captains get war authority 2 for attack and 1 for defence, on their member record and, when the
// captain is the local player, in myauth as well. In the third row the player is the master, so
// both of the player's values stay 0, while member 40 still receives 1 as defence captain.
TEST_F(GuildWarRequests, TheLineUpFetchGivesCaptainsTheirAuthorityUnlessTheyAreTheMaster) {
  const struct {
    int myPosition;
    int64_t attack, defense;
    int wantMyAuth, wantAttackWarAuth, wantDefenseWarAuth;
  } cases[] = {
      {0, kMe, 40, 2, 2, 1},  // the player leads the attack
      {0, 40, kMe, 1, 2, 1},  // the player leads the defence
      {2, kMe, 40, 0, 0, 1},  // the player is the master: authority unchanged
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.myPosition);
    // A new member list per row, so that war authority given in one row cannot satisfy the next.
    // The myauth value lives in the war record instead and has to be reset separately.
    Members(c.myPosition);
    guild().guildWarInfomation.myauth = 0;
    trace.clear();
    Answer(
        Area::GuildWar, Action::Form,
        R"("newatkdeck":true,"attack":{"captain":{"playerid":)" + std::to_string(c.attack) +
            R"(,"profileids":"15;2"},"tableids":[101,102],"heroes":[{"tableid":101,"playerid":40}]},)"
            R"("defense":{"captain":{"playerid":)" +
            std::to_string(c.defense) + R"(,"profileids":"16"},"tableids":[103]})");
    guild().Send_FormGuildWar([this] { trace.push_back("success"); });
    Done();
    // The portrait is the number before the semicolon, so "15;2" gives 15. The portraits are set
    // before the caller's callback runs, so the callback can rely on them.
    EXPECT_EQ(trace, (Trace{"portraits 15 16", "success"}));
    EXPECT_TRUE(guild().IsGuildWarAtkDeckReddot());
    // The reply has no new-deck flag for the defence, and a missing flag reads as false.
    EXPECT_FALSE(guild().IsGuildWarDefDeckReddot());
    EXPECT_EQ(guild().currentAttackUsingHeroIds, (std::vector<int32_t>{101, 102}));
    EXPECT_EQ(guild().currentDefenseUsingHeroIds, (std::vector<int32_t>{103}));
    // The ids in use come from tableids and the shown heroes from heroes, so the two sizes may
    // differ: here two ids and one hero.
    EXPECT_EQ(guild().currentAttackMostHeroList->size(), 1u);
    EXPECT_EQ(guild().currentAttackCaptainPlayer->playerid, c.attack);
    EXPECT_EQ(guild().guildWarInfomation.myauth, c.wantMyAuth);
    EXPECT_EQ(WarAuth(c.attack), c.wantAttackWarAuth);
    EXPECT_EQ(WarAuth(c.defense), c.wantDefenseWarAuth);
  }
  // The defence list answers every position but Attacker.
  EXPECT_EQ(guild().GetCurrentUsingHeroIds(D::GuildWarPosition::AttackCaptain),
            (std::vector<int32_t>{103}));
  EXPECT_EQ(guild().GetCurrentUsingHeroIds(D::GuildWarPosition::Attacker),
            (std::vector<int32_t>{101, 102}));
  EXPECT_TRUE(guild().IsCurrentUsingHero(D::GuildWarPosition::Defender, 103));
  EXPECT_FALSE(guild().IsCurrentUsingHero(D::GuildWarPosition::Defender, 101));
}

TEST_F(GuildWarRequests, ACaptainChangeMovesTheAuthorityEvenToTheLocalMaster) {
  Members(2);  // the player is the master
  // Member 40 starts as attack captain with the matching authority 2, so the change has something
  // to take away.
  guild().currentAttackCaptainPlayer = std::make_shared<D::SGuildWarPlayer>();
  guild().currentAttackCaptainPlayer->playerid = 40;
  guild().FindMemberData(40)->warauth = 2;
  Answer(Area::GuildWar, Action::SetCaptain,
         R"("attackcaptain":{"playerid":7},"defensecaptain":{"playerid":41})");
  guild().Send_SetCaptain(kMe, D::GuildWarAuth::ATTACK, nullptr);
  Done();
  // The replaced captain loses the authority, 2 to 0, although the reply names just the new
  // captains.
  EXPECT_EQ(WarAuth(40), 0);
  EXPECT_EQ(WarAuth(kMe), 0);  // the master's record keeps its authority
  EXPECT_EQ(WarAuth(41), 1);
  // Unlike the line-up fetch, which leaves a master's myauth alone, the captain change sets it to
  // 2 here.
  EXPECT_EQ(guild().guildWarInfomation.myauth, 2);
  EXPECT_EQ(guild().currentDefenseCaptainPlayer->playerid, 41);
}

TEST_F(GuildWarRequests,
       PlacingAHeroFreesTheSidesCopyBlocksTheOwnersAndOffersTheStrongestToTheOtherSide) {
  auto& legion = *guild().currentLegionHeroList;
  // Six copies of hero 101, whose level is also their power. The statuses and owners are chosen so
  // that each rule of the bookkeeping touches a different copy.
  const auto onDefence = Copy(41, 101, Status::DEFENSE, 1, "a");
  const auto mine = Copy(kMe, 101, Status::NORMAL, 3, "b");
  const auto mineToo = Copy(kMe, 101, Status::ATTACK, 4, "c");
  const auto weak = Copy(40, 101, Status::NORMAL, 5, "d");
  const auto strong = Copy(30, 101, Status::NORMAL, 8, "e");
  const auto tie = Copy(31, 101, Status::ATTACK, 8, "f");
  legion = {onDefence, mine, mineToo, weak, strong, tie};
  guild().currentDefenseMostHeroList->push_back(onDefence);
  // Player 50's copy is not in the legion list, so its disappearance from the attack list shows
  // that the entry for this hero was replaced.
  guild().currentAttackMostHeroList->push_back(Copy(50, 101, Status::ATTACK, 1, "g"));
  // Hero 101 is already listed for the defence, which is what lets the check below catch a second
  // entry.
  guild().currentDefenseUsingHeroIds = {101};
  // Calls the local bookkeeping directly, without a request. By list order, 41's copy goes from
  // defence to free, the placed copy to defence, the player's attack copy to USING, and the other
  // three keep their status.
  guild().SetFormSubMethod(engine::to_underlying(Status::DEFENSE), mine);
  std::vector<int32_t> statuses;
  for (const auto& h : legion) statuses.push_back(h->status);
  // The other defence copy is free, the owner's copies are in use, the hero defends.
  EXPECT_EQ(statuses, (std::vector<int32_t>{kStatus[2], kStatus[1], kStatus[3], kStatus[2],
                                            kStatus[2], kStatus[0]}));
  EXPECT_EQ(guild().currentDefenseUsingHeroIds, (std::vector<int32_t>{101}));  // once
  EXPECT_EQ(Tables(guild().currentDefenseMostHeroList), (std::vector<int32_t>{10107}));
  // The strongest free copy (the first of equal power) goes to the attack list.
  EXPECT_EQ(Tables(guild().currentAttackMostHeroList), (std::vector<int32_t>{10130}));

  // Placing on attack: the strongest of the defence and free copies goes to the defence list.
  guild().SetFormSubMethod(engine::to_underlying(Status::ATTACK), weak);
  // The defence list now shows player 30's copy with power 8, which beats the power 3 of the copy
  // placed there a moment ago. A side's list shows the strongest candidate, not necessarily the
  // copy placed last.
  EXPECT_EQ(weak->status, kStatus[0]);
  EXPECT_EQ(guild().currentAttackUsingHeroIds, (std::vector<int32_t>{101}));
  EXPECT_EQ(Tables(guild().currentAttackMostHeroList), (std::vector<int32_t>{10140}));
  EXPECT_EQ(Tables(guild().currentDefenseMostHeroList), (std::vector<int32_t>{10130}));
}

TEST_F(GuildWarRequests, AFullSideOpensTheRemovalPopupAndItsPickPlacesTheHeroAndFetchesTheLineUp) {
  const auto hero = Copy(40, 101, Status::NORMAL, 1, "u40");
  guild().currentLegionHeroList->push_back(hero);
  // A list of placed heroes in the reply means the side is full. The manager then opens the
  // removal popup instead of placing the hero or calling the success callback.
  Answer(Area::GuildWar, Action::SetForm, R"("formheroes":[{"tableid":5},{"tableid":6}])");
  int successes = 0;
  guild().Send_SetFormGuildWar(
      1, hero, "", [&](auto, int64_t) { ++successes; }, nullptr);
  Done();
  EXPECT_EQ(successes, 0);
  // The popup receives the side, the hero's table id and the number of heroes in the reply; type 1
  // became Defender.
  EXPECT_EQ(trace, (Trace{"war unset popup Defender 101 2"}));
  EXPECT_EQ(hero->status, kStatus[2]);  // nothing placed yet
  // Stop here if the popup stored no callback, since calling an empty one below would throw.
  ASSERT_TRUE(ui_->warReplace);
  // The pick: the placement again with the hero taken out, then the line-up fetch.
  Answer(Area::GuildWar, Action::SetForm, "");
  // Both answers are set before the pick, because the line-up fetch follows from the placement's
  // reply with no further call by the test.
  Answer(Area::GuildWar, Action::Form, "");
  trace.clear();
  // The trace after this shows the order: the chat hub is told at the placement, the portraits
  // come with the line-up reply, and the UI hears last. The portraits are 0 0 because the empty
  // reply names no captains.
  ui_->warReplace("u5");
  Done();
  const auto sent = game_.requests();
  // Earlier requests are in the record too, so the two of interest are counted from the end, and
  // the size is checked before indexing.
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent[sent.size() - 2].path, "/GuildWar/SetForm");
  // Index 3 follows the field order type, uniqueid, confirm, unsetuniqueid.
  EXPECT_EQ(sent[sent.size() - 2].fields[3],
            (std::pair<std::string, std::string>{"unsetuniqueid", "u5"}));
  EXPECT_EQ(sent.back().path, "/GuildWar/Form");
  // The defence entry of the placed hero's owner is gone from the chat hub's view.
  EXPECT_EQ(trace, (Trace{"chat defence 40 0 0", "portraits 0 0", "war line-up replaced"}));
  EXPECT_EQ(hero->status, kStatus[1]);

  // A reply without the list places at once; one with a hero already placed calls back with it.
  trace.clear();
  Answer(Area::GuildWar, Action::SetForm, R"("already":{"heroid":9},"alreadyplayerid":41)");
  // Tells three outcomes apart: 0 if the callback never ran, -1 if it ran without a hero, and the
  // owner's id if it got both.
  int64_t owner = 0;
  guild().Send_SetFormGuildWar(
      0, hero, "", [&](Shared<D::SHero> h, int64_t p) { owner = h ? p : -1; }, nullptr);
  Done();
  EXPECT_EQ(owner, 41);
  // The hero was to move to the attack, but it keeps its defence status: a reply naming a hero
  // already placed changes nothing locally.
  EXPECT_EQ(hero->status, kStatus[1]);  // unchanged
  // A refused placement goes to the caller with its code and arguments.
  game_.answer(Area::GuildWar, Action::SetForm,
               gametest::Reply(200, R"({"result":33})", {{"zkargs", "a"}}));
  int32_t code = 0;
  guild().Send_SetFormGuildWar(0, hero, "", nullptr, [&](int32_t c, std::string) { code = c; });
  Done();
  EXPECT_EQ(code, 33);
}

TEST_F(GuildWarRequests, RemovingADefenceHeroFreesTheOwnerAndTellsTheChatHub) {
  // Player 40 has a defending copy and a second one blocked as USING because of it; player 41 has
  // a free, stronger copy.
  const auto hero = Copy(40, 101, Status::DEFENSE, 2, "u40");
  const auto other = Copy(40, 101, Status::USING, 2, "v40");
  const auto free = Copy(41, 101, Status::NORMAL, 6, "w41");
  *guild().currentLegionHeroList = {hero, other, free};
  // The id is listed twice so that removing one entry can be told from removing each match.
  guild().currentDefenseUsingHeroIds = {101, 101};
  guild().currentDefenseMostHeroList->push_back(hero);
  Answer(Area::GuildWar, Action::UnsetForm, "");
  guild().Send_UnsetFormGuildWar(
      1, hero, [this] { trace.push_back("success"); }, nullptr);
  Done();
  // The hub is told before the caller's success callback runs.
  EXPECT_EQ(trace, (Trace{"chat defence 40 0 0", "success"}));
  EXPECT_EQ(hero->status, kStatus[2]);
  // With the defending copy removed, the owner's blocked copy becomes free as well.
  EXPECT_EQ(other->status, kStatus[2]);
  EXPECT_EQ(guild().currentDefenseUsingHeroIds, (std::vector<int32_t>{101}));  // one removed
  // The defence list still has its entry for player 40, while the attack list, empty before, gains
  // player 41's copy, whose power of 6 beats 2.
  EXPECT_EQ(Tables(guild().currentDefenseMostHeroList), (std::vector<int32_t>{10140}));
  EXPECT_EQ(Tables(guild().currentAttackMostHeroList), (std::vector<int32_t>{10141}));
}

// Three sources can make the player a captain, and one is enough: the member's auth, the recorded
// captain's id, or myauth, with 2 for attack and 1 for defence. The master's position counts for
// the attack only, as the fourth row shows.
TEST_F(GuildWarRequests, TheCaptainTestsReadTheRecordTheCaptainsAndTheWarAuthority) {
  const struct {
    int position, auth, myauth;
    int64_t attackCaptain, defenseCaptain;
    bool attack, defense;
  } cases[] = {
      {0, 0, 0, 0, 0, false, false},  {0, 2, 0, 0, 0, true, false},   {0, 1, 0, 0, 0, false, true},
      {2, 0, 0, 0, 0, true, false},  // the master counts as the attack captain
      {0, 0, 0, kMe, 0, true, false}, {0, 0, 0, 0, kMe, false, true}, {0, 0, 2, 0, 0, true, false},
      {0, 0, 1, 0, 0, false, true},
  };
  for (const auto& c : cases) {
    Members(c.position, c.auth);
    guild().guildWarInfomation.myauth = c.myauth;
    const auto captain = [](int64_t id) {
      // Id 0 stands for no captain and gives a null pointer, so most rows also cover unset
      // captains. The typed empty pointer is needed: a bare nullptr would not match the lambda's
      // other return type.
      if (id == 0) return Shared<D::SGuildWarPlayer>();
      auto p = std::make_shared<D::SGuildWarPlayer>();
      p->playerid = id;
      return p;
    };
    guild().currentAttackCaptainPlayer = captain(c.attackCaptain);
    guild().currentDefenseCaptainPlayer = captain(c.defenseCaptain);
    EXPECT_EQ(guild().IsLocalGuildWarAttackCaptain(), c.attack)
        << c.position << " " << c.auth << " " << c.myauth << " " << c.attackCaptain;
    EXPECT_EQ(guild().IsLocalGuildWarDeffendCaptain(), c.defense)
        << c.position << " " << c.auth << " " << c.myauth << " " << c.defenseCaptain;
  }
}

// The three requests are sent back to back and finished by a single Done. They use different
// actions, so their answers cannot be mixed up.
TEST_F(GuildWarRequests, TheDeckHistoryMembersAndContributionsReachTheirCallbacks) {
  Answer(Area::GuildWar, Action::Deck, R"("tacticid":4,"heroes":[{"heroid":1},{"heroid":2}])");
  guild().Send_GuildWarDeck(0, nullptr);
  Answer(Area::GuildWar, Action::Contribution,
         R"("rewardindex":3,"members":[{"playerid":7,"warcb":9}])");
  int32_t reward = 0;
  guild().Send_GuildWarContribution([&](auto, int32_t index) { reward = index; });
  Answer(Area::GuildWar, Action::MyFormHero, R"("atkheroid":11,"defheroid":12)");
  int32_t atk = 0, def = 0;
  guild().Send_MyFormGuildWar([&](int32_t a, int32_t d) {
    atk = a;
    def = d;
  });
  Done();
  EXPECT_EQ(guild().CurrentDeckHeroes->size(), 2u);
  // The deck was requested for type 0, yet its tactic id 4 is stored for both sides.
  EXPECT_EQ(guild().CurrentAttackTactics, 4);
  EXPECT_EQ(guild().CurrentDefenseTactics, 4);
  EXPECT_EQ(reward, 3);
  // The manager keeps the reward index and the member list from the reply, besides passing them to
  // the callback.
  EXPECT_EQ(guild().GetCurrentContributionRewardIndex(), 3);
  EXPECT_EQ(guild().GetCurrentContributionList()->front()->warcb, 9);
  EXPECT_EQ(atk, 11);
  EXPECT_EQ(def, 12);
}

}  // namespace
