// Hero promotion: the feed search of one grade (mains from the highest level down, the lowest
// unlocked feeds of the rule, exclusions shared), the fast and recommended lists, the feed rule's
// mismatch test, and the single and multiple promotion against the loopback game server with the
// order in which their replies change the currencies, the items, the roster, reach the result
// window, the log, the red dot and the events, and leave the arena deck.

#include "content/heroes/HeroPromoteManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../RequestFixture.h"
#include "HeroFixture.h"
#include "account/AccountRequestHooks.h"
#include "content/arena/ArenaManager.h"
#include "net/NetTestSupport.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/rewards/RewardEnvironment.h"

namespace {

using namespace herotest;
using gametest::Action;
using gametest::Area;
using Promote = HeroPromoteManager;

// Grade 1: two feeds of the same type; grade 2: one feed of the same faction; grade 3: two of the
// same type; grade 4 names feeds of grade 5, so it yields nothing; grade 6 has no row.
void AddGradeRows(TableData::TableGroup& group) {
  struct Row {
    int32_t grade;
    const char* type;
    int32_t costGrade;
    int32_t qty;
  };
  for (const Row& r : {Row{1, "SameUnit", 1, 2}, Row{2, "SameFaction", 2, 1},
                       Row{3, "SameUnit", 3, 2}, Row{4, "SameUnit", 5, 1}}) {
    // The cost type is stored as text in the table, while the rule check further down takes a
    // PromoteType value.
    auto row = registrytest::AddRow(group.UnitGradeLVTable);
    row->Grade = r.grade;
    row->Upgradable = true;
    row->CostType = r.type;
    row->CostGrade = r.costGrade;
    row->CostQTY = r.qty;
  }
}

// Each entry as "main:feed,feed".
std::vector<std::string> Describe(const Promote::Entries& entries) {
  // Entries and feeds keep their order, so a comparison also checks which main came first and
  // which feed was picked first. A deselected entry gets a suffix, so an expected string without
  // one also asserts that the entry is selected.
  std::vector<std::string> out;
  for (const auto& e : entries) {
    std::string line = std::to_string(e->MainHero->heroid) + ":";
    for (size_t i = 0; i < e->FeedHeros->size(); ++i)
      line += (i ? "," : "") + std::to_string(e->FeedHeros->at(i)->heroid);
    out.push_back(line + (e->isSelect ? "" : " unselected"));
  }
  return out;
}

// Works on the roster alone, with no server behind it. The grade rows go into the table group
// before InitOk, and each test then sets its own roster.
class HeroPromotion : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    AddGradeRows(*group);
    InitOk();
  }
  struct RosterHero {
    HeroFields hero;
    bool locked = false;
  };
  // Replaces the whole roster, so the cases of one table do not leak heroes into each other. The
  // lock is set on the finished hero because HeroFields is filled in separately from it.
  void Heroes(std::initializer_list<RosterHero> roster) {
    auto list = MakeSharedList<Shared<D::SHero>>();
    for (const RosterHero& s : roster) {
      list->push_back(MakeHero(s.hero));
      list->back()->locking = s.locked;
    }
    heroes().SetHeroList(list);
  }
  Promote& promote() { return *Promote::Instance(); }
};

TEST_F(HeroPromotion, FeedSearchOfOneGrade) {
  struct Case {
    const char* name;
    std::initializer_list<RosterHero>
        roster;  // (heroid, tableid, level, grade, levelsync, faction)
    int32_t grade;
    std::vector<int32_t> excluded;
    std::vector<std::string> entries;
    // The search appends to the list it is given: first the main, then its feeds in the order they
    // were picked. Ids already there stay in front, so {3} becomes {3, 1, 4, 2}. A main that was
    // skipped for lack of feeds is not added.
    std::vector<int32_t> exclusionsAfter;
  };
  // In the case with two promotions, hero 1 (level 30) takes the lowest levels first, heroes 5 and
  // 4. Hero 2 (level 29) is then the highest one left and takes heroes 3 and 6 at levels 3 and 4.
  // Each hero is used once, because the ids taken by the first promotion are excluded from the
  // second.
  const Case cases[] = {
      {"30, 5 and 1 of one type: the top is the main, the two lowest feed it",
       {{{1, 101, 30, 1}}, {{2, 101, 5, 1}}, {{3, 101, 1, 1}}},
       1,
       {},
       {"1:3,2"},
       {1, 3, 2}},
      {"a locked hero is a main but never a feed",
       {{{1, 101, 30, 1}, true}, {{2, 101, 5, 1}}, {{3, 101, 1, 1}, true}, {{4, 101, 2, 1}}},
       1,
       {},
       {"1:4,2"},
       {1, 4, 2}},
      {"a main without enough feeds is skipped and the walk goes on",
       {{{1, 102, 30, 1}}, {{2, 101, 20, 1}}, {{3, 101, 10, 1}}, {{4, 101, 1, 1}}},
       1,
       {},
       {"2:4,3"},
       {2, 4, 3}},
      {"two promotions of one grade",
       {{{1, 101, 30, 1}},
        {{2, 101, 29, 1}},
        {{3, 101, 3, 1}},
        {{4, 101, 2, 1}},
        {{5, 101, 1, 1}},
        {{6, 101, 4, 1}}},
       1,
       {},
       {"1:5,4", "2:3,6"},
       {1, 5, 4, 2, 3, 6}},
      {"excluded heroes are not used",
       {{{1, 101, 30, 1}}, {{2, 101, 5, 1}}, {{3, 101, 1, 1}}, {{4, 101, 2, 1}}},
       1,
       {3},
       {"1:4,2"},
       {3, 1, 4, 2}},
      {"the same faction of another type feeds",
       {{{1, 101, 9, 2, 0, 1}}, {{2, 103, 1, 2, 0, 1}}, {{3, 102, 1, 2, 0, 2}}},
       2,
       {},
       {"1:2"},
       {1, 2}},
      {"no hero of the grade", {{{1, 101, 30, 2}}, {{2, 101, 5, 2}}}, 1, {}, {}, {}},
      {"the row names feeds of another grade",
       {{{1, 101, 30, 4}}, {{2, 101, 5, 4}}},
       4,
       {},
       {},
       {}},
      {"a grade without a row", {{{1, 101, 30, 6}}, {{2, 101, 5, 6}}}, 6, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Heroes(c.roster);
    // A copy is needed because the search changes the list, while the case table is const.
    std::vector<int32_t> exclusions = c.excluded;
    EXPECT_EQ(Describe(promote().FindPromoteFeed(exclusions, c.grade)), c.entries);
    EXPECT_EQ(exclusions, c.exclusionsAfter);
  }
}

TEST_F(HeroPromotion, FastListHoldsGradesOneTwoAndFourAndRecommendedGradeThree) {
  // Heroes 1 to 3 make the grade 1 entry, and heroes 4 and 5 share faction 2 for grade 2. Heroes 6
  // to 8 are grade 3 and show up only in the recommended list. Hero 9 is grade 4, whose row asks
  // for grade 5 feeds, so it adds nothing.
  Heroes({{{1, 101, 30, 1}},
          {{2, 101, 5, 1}},
          {{3, 101, 1, 1}},
          {{4, 102, 9, 2, 0, 2}},
          {{5, 104, 1, 2, 0, 2}},
          {{6, 101, 8, 3}},
          {{7, 101, 7, 3}},
          {{8, 101, 6, 3}},
          {{9, 101, 5, 4}}});
  promote().FastPromotes = {nullptr};  // cleared first
  promote().FastPromote();
  EXPECT_EQ(Describe(promote().FastPromotes), (std::vector<std::string>{"1:3,2", "4:5"}));
  promote().RecommendPromote();
  EXPECT_EQ(Describe(promote().RecommendPromotes), (std::vector<std::string>{"6:8,7"}));

  // Releasing a hero drops the whole entry that uses it, whether as a feed (hero 5) or as the main
  // (hero 1). The hero passed in is a new object with only its heroid given, so the match is by id
  // and not by pointer.
  Promote::ReleasePromote(promote().FastPromotes, *MakeHero({5}));
  EXPECT_EQ(Describe(promote().FastPromotes), (std::vector<std::string>{"1:3,2"}));
  Promote::ReleasePromote(promote().FastPromotes, *MakeHero({1}));
  EXPECT_TRUE(promote().FastPromotes.empty());
}

TEST_F(HeroPromotion, FeedRuleAnswersTrueOnAMismatch) {
  TableData::TableData_Unitbase main;
  main.ID = 101;
  main.FactionID = 1;
  struct Case {
    PromoteType type;
    int32_t tableid;
    int32_t factionid;
    bool mismatch;
  };
  // True means the hero may not be used as a feed. SameUnit looks at the type and ignores the
  // faction, SameFaction does the reverse, and NONE rejects even a hero that matches in both.
  for (const Case& c :
       {Case{PromoteType::SameUnit, 101, 2, false}, Case{PromoteType::SameUnit, 102, 1, true},
        Case{PromoteType::SameFaction, 102, 1, false}, Case{PromoteType::SameFaction, 101, 2, true},
        Case{PromoteType::NONE, 101, 1, true}}) {
    SCOPED_TRACE(engine::enum_name(c.type) + " " + std::to_string(c.tableid));
    EXPECT_EQ(
        Promote::IsValidPromoteType(c.type, *MakeHero({1, c.tableid, 1, 1, 0, c.factionid}), main),
        c.mismatch);
  }
  // A grade without a row gives an object that can be read, not null. Its cost grade of 0 and its
  // false Upgradable flag are what callers see for such a grade.
  EXPECT_EQ(Promote::FindUnitGradeLvByGrade(6)->CostGrade, 0) << "a blank row";
  EXPECT_FALSE(Promote::FindUnitGradeLvByGrade(6)->Upgradable);
}

// Runs the requests against the loopback server and records each side effect as a line in trace,
// so one comparison checks both what happened and in which order. The hooks and events are shared
// by the whole program and their lambdas hold this fixture, so whatever SetUp connects, TearDown
// has to release.
class PromoteRequests : public contenttest::RequestTestOn<HeroTestOn<nettest::NetTest>> {
 protected:
  void SetUp() override {
    HeroTestOn::SetUp();
    AddGradeRows(*group);
    InitOk();
    contenttest::LogIn(game_);
    // Currency from a reply is passed on to the account, whose change event then writes the
    // "currency" line with the gold it holds at that moment.
    RewardEnvironment::UpdateSAsset = [](Shared<D::SCurrency> c) {
      AccountManager::Instance()->UpdateSAsset(std::move(c));
    };
    AccountRequestHooks::ImportItems = [this](const SharedList<Shared<D::SItem>>& items) {
      trace.push_back("items " + std::to_string(items ? items->size() : 0));
    };
    HeroHooks::OpenHeroRewardWindow = [this](const D::SHero& h) {
      trace.push_back("window " + std::to_string(h.heroid) + " grade " + std::to_string(h.grade));
    };
    HeroHooks::LogCharacterEvolution = [this](int32_t grade) {
      trace.push_back("log " + std::to_string(grade));
    };
    changedUser_ = AccountManager::OnChangeUserInfo.add([this] {
      trace.push_back("currency " + std::to_string(AccountManager::Instance()->Gold()));
    });
    // Reads the roster size and the fast list while the event is running, so the line shows what a
    // listener would find at that point, not the state after the request has ended.
    single_ = Promote::OnEventResultPromote.add([this](const D::SHero& h) {
      trace.push_back("promoted " + std::to_string(h.heroid) + " roster " +
                      std::to_string(heroes().HeroCount()) + " fast " +
                      std::to_string(Promote::Instance()->FastPromotes.size()));
    });
    multi_ = Promote::OnEventResultMulti.add(
        [this](const std::vector<Shared<D::SHero>>& heroes, bool fast, bool recommended) {
          std::string line = "multi";
          for (const auto& h : heroes)
            line += " " + std::to_string(h->heroid) + "/" + std::to_string(h->grade);
          trace.push_back(line + (fast ? " fast" : "") + (recommended ? " recommended" : ""));
        });
    // Grade-1 heroes 1 (level 30), 2 and 3 of type 101, hero 4 of type 102 at grade 2; all in
    // the arena deck.
    Roster({{1, 101, 30, 1}, {2, 101, 5, 1}, {3, 101, 1, 1}, {4, 102, 9, 2}});
    ArenaManager::Instance()->liGeneralArenaDeck = {1, 2, 3, 4};
    // The starting total for the power lines in the traces below. The high total is set far above
    // it, and no power in these tests reaches it.
    Helper_UserStatus::SetTotalPower(100'000);
    Helper_UserStatus::SetHighTotalPower(1'000'000);
    // Comes last so that lines written while the roster and the power were being set up do not
    // appear in the expected traces.
    trace.clear();
  }
  // The connections and hooks are released before the base class is torn down; a lambda left
  // behind would point to a destroyed fixture and run in a later test.
  void TearDown() override {
    AccountManager::OnChangeUserInfo.remove(changedUser_);
    Promote::OnEventResultPromote.remove(single_);
    Promote::OnEventResultMulti.remove(multi_);
    AccountRequestHooks::ImportItems = nullptr;
    RewardEnvironment::UpdateSAsset = nullptr;
    HeroHooks::OpenHeroRewardWindow = nullptr;
    HeroHooks::LogCharacterEvolution = nullptr;
    HeroTestOn::TearDown();
  }
  // Builds an entry from ids alone, with no link to the heroes of the roster. What the tests
  // expect of the roster afterwards therefore comes from the server's reply.
  static Shared<::RecommendPromote> Entry(int32_t main, std::vector<int32_t> feeds) {
    auto e = std::make_shared<::RecommendPromote>();
    e->MainHero = MakeHero({main});
    e->FeedHeros = MakeSharedList<Shared<D::SHero>>();
    for (int32_t id : feeds) e->FeedHeros->push_back(MakeHero({id}));
    return e;
  }
  Promote& promote() { return *Promote::Instance(); }

  engine::Connection changedUser_;
  engine::Connection single_;
  engine::Connection multi_;
};

TEST_F(PromoteRequests, EachRequestSendsItsAddressMethodAndFields) {
  const std::string token(nettest::kToken);
  // The 0 in the middle is sent as an empty place between two semicolons, "5;;7", so the ids after
  // it keep their position.
  const std::vector<int32_t> feeds = {5, 0, 7};
  // The lambdas refer to feeds, so it has to outlive the calls made through this table.
  const contenttest::SentCall calls[] = {
      {"/Hero/Promote",
       "GET",
       [&] { promote().Send_RequestPromote(3, feeds); },
       {{"heroid", "3"}, {"feedheroids", "5;;7"}, {"token", token}}},
      {"/Hero/PromoteMulti",
       "POST",
       [&] {
         promote().Send_RequestPromoteMulti({Entry(1, {2, 3})}, false, false);
       },
       {{"heroids", "AQAAAAICAAAAAwAAAA=="}, {"token", token}}},
  };
  contenttest::ExpectEachSent(game_, calls, [this] { Done(); });
}

TEST_F(PromoteRequests, SinglePromotionReplyInOrder) {
  Answer(Area::Hero, Action::Promote,
         R"("heroid":1,"grade":2,"feedidlist":[2,3],"currency":{"gold":250},
            "items":[{"tableid":5,"count":1}],"top5":[{"heroid":1,"level":30}])");
  const std::vector<int32_t> feeds = {2, 3};
  promote().Send_RequestPromote(1, feeds);
  Done();
  // The feeds leave, then the main is replaced at its new grade.
  EXPECT_EQ(trace, (Trace{"currency 250", "items 1", "power 94990 owned 0", "power 93980 owned 0",
                          "power 63970 owned 0", "power 93990 owned 0", "window 1 grade 2", "log 2",
                          "dot ASEND", "promoted 1 roster 2 fast 1"}));
  EXPECT_EQ(heroes().FindHerobyHeroID(1)->grade, 2);
  EXPECT_EQ(Ids(heroes().GetHeroList()), (std::vector<int32_t>{1, 4}));
  // Hero 1 is now grade 2 like hero 4, and the grade 2 row needs one feed of the same faction, so
  // the two form a new entry although their types differ.
  EXPECT_EQ(Describe(promote().FastPromotes), (std::vector<std::string>{"1:4"}))
      << "rebuilt after the roster changed";
  // The places of used feeds are set to 0 and not erased, so hero 4 stays in the fourth place.
  EXPECT_EQ(ArenaManager::Instance()->liGeneralArenaDeck, (std::vector<int32_t>{1, 0, 0, 4}));
}

TEST_F(PromoteRequests, MultiplePromotionReplyInOrder) {
  // The heroids and grades lists belong together by position: hero 1 gets grade 2. The feeds of
  // the whole request come back as one flat list.
  Answer(Area::Hero, Action::PromoteMulti,
         R"("heroids":[1],"grades":[2],"feedids":[2,3],"currency":{"gold":250},
            "items":[{"tableid":5,"count":1}])");
  promote().Send_RequestPromoteMulti({Entry(1, {2, 3})}, true, false);
  Done();
  // The currency is applied twice: before the roster and with the gain.
  EXPECT_EQ(trace, (Trace{"currency 250", "items 1", "power 94990 owned 0", "power 93980 owned 0",
                          "power 63970 owned 0", "power 93990 owned 0", "log 2", "currency 250",
                          "dot ASEND", "multi 1/2 fast"}));
  EXPECT_EQ(heroes().FindHerobyHeroID(1)->grade, 2);
  EXPECT_EQ(ArenaManager::Instance()->liGeneralArenaDeck, (std::vector<int32_t>{1, 0, 0, 4}));
}

TEST_F(PromoteRequests, AFailedOrRefusedPromotionChangesNothing) {
  // Both actions answer with result 7. Not even a currency line may appear in the trace, and the
  // roster, the grade and the deck have to stay as SetUp left them.
  game_.answer_result(Area::Hero, Action::Promote, 7);
  game_.answer_result(Area::Hero, Action::PromoteMulti, 7);
  const std::vector<int32_t> feeds = {2, 3};
  promote().Send_RequestPromote(1, feeds);
  Done();
  promote().Send_RequestPromoteMulti({Entry(1, {2, 3})}, true, true);
  Done();
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(heroes().HeroCount(), 4);
  EXPECT_EQ(heroes().FindHerobyHeroID(1)->grade, 1);
  EXPECT_EQ(ArenaManager::Instance()->liGeneralArenaDeck, (std::vector<int32_t>{1, 2, 3, 4}));

  // 256 feeds would wrap the count byte: nothing is sent.
  const size_t sent = game_.requests().size();
  // A byte holds at most 255, so 256 is the smallest count that does not fit; it would be written
  // as 0.
  std::vector<int32_t> many(256, 2);
  promote().Send_RequestPromoteMulti({Entry(1, many)}, false, false);
  Done();
  EXPECT_EQ(game_.requests().size(), sent);
}

}  // namespace
