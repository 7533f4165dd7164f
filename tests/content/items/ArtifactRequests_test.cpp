// The artifact inventory and its four requests against the loopback game server: the fields the
// server reads, each reply written into the owned list and the hero records (the wearer's record
// replaced by a new one, both heroes of a swap), the guild-war power notes, and failed replies
// that change nothing and call nobody back.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../RequestFixture.h"
#include "../heroes/HeroFixture.h"
#include "ItemFixture.h"
#include "account/AccountRequestHooks.h"
#include "content/items/ArtifactManager.h"
#include "content/items/ItemManager.h"
#include "content/items/ItemServices.h"
#include "net/NetTestSupport.h"
#include "net/protocol/AccountRecords.h"
#include "support/DecodeJson.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/Helper_Equipment.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rewards/RewardEnvironment.h"

namespace {

using namespace herotest;
using gametest::Action;
using gametest::Area;
namespace hooks = AccountRequestHooks;

// Only the id and the level are filled in; every other field keeps the default of the record type.
Shared<D::SArtifact> MakeArtifact(int32_t id, int32_t level) {
  auto a = std::make_shared<D::SArtifact>();
  a->artifactid = id;
  a->level = level;
  return a;
}

// The list as "id/level".
std::vector<std::string> Levels(const ArtifactManager::ArtifactList& list) {
  // A null list and an empty one both come out as an empty vector, so a test that must tell them
  // apart has to look at the pointer itself.
  std::vector<std::string> out;
  if (list) {
    for (const auto& a : *list)
      out.push_back(std::to_string(a->artifactid) + "/" + std::to_string(a->level));
  }
  return out;
}

// Each case uses a fresh manager, optionally gives it a starting list, passes in one reward list
// and compares the result in order. The owned entry always wins over the reward: 20001 held at
// level 3 stays at 3 when the reward brings it at level 0, while 20005 goes on the end.
TEST(ArtifactInventory, IncreaseAdoptsTheFirstListAndAppendsOnlyNewIds) {
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> owned;  // empty: no list set
    // Separates a manager that has never had a list (false) from one holding an empty list (true
    // with no owned pairs). The two start from different states in IncreaseArtifact, a null
    // pointer against a list to append to.
    bool set;
    std::vector<std::pair<int32_t, int32_t>> given;
    bool none;  // the reward carries no list
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"adopted before any list",
       {},
       false,
       {{20001, 0}, {20002, 2}},
       false,
       {"20001/0", "20002/2"}},
      {"an owned id keeps its level, a new one is added",
       {{20001, 3}},
       true,
       {{20001, 0}, {20005, 0}},
       false,
       {"20001/3", "20005/0"}},
      {"a repeat inside the reward is added once",
       {},
       true,
       {{20003, 1}, {20003, 4}},
       false,
       {"20003/1"}},
      {"no list changes nothing", {{20002, 5}}, true, {}, true, {"20002/5"}},
  };
  for (const Case& c : cases) {
    ArtifactManager m;
    if (c.set) {
      auto list = MakeSharedList<Shared<D::SArtifact>>();
      for (auto [id, lv] : c.owned) list->push_back(MakeArtifact(id, lv));
      m.SetArtifactList(list);
    }
    auto given = MakeSharedList<Shared<D::SArtifact>>();
    for (auto [id, lv] : c.given) given->push_back(MakeArtifact(id, lv));
    // A null reward list must leave the owned one as it is, so 20002 stays at level 5.
    m.IncreaseArtifact(c.none ? nullptr : given);
    EXPECT_EQ(Levels(m.GetArtifactList()), c.expected) << c.name;
  }
  // A new manager has a null list until one is set. Setting null stores an empty list instead, so
  // afterwards the list can be read without a null check, and looking up an id in it gives null.
  ArtifactManager m;
  EXPECT_EQ(m.GetArtifactList(), nullptr);
  m.SetArtifactList(nullptr);
  ASSERT_NE(m.GetArtifactList(), nullptr);
  EXPECT_TRUE(m.GetArtifactList()->empty());
  EXPECT_EQ(m.FindArtifactToID(20001), nullptr);
}

// Fixture whose hooks, currency subscription and callbacks all write into one trace, so a test can
// compare the order of side effects and not just the end state.
class ArtifactRequests : public contenttest::RequestTestOn<HeroTestOn<nettest::NetTest>> {
 protected:
  void SetUp() override {
    HeroTestOn::SetUp();
    InitOk();
    contenttest::LogIn(game_);
    ItemServices::Install();
    // Currency from a reply or reward reaches the account through this hook, and the change event
    // subscribed to below turns it into a "currency" note.
    RewardEnvironment::UpdateSAsset = [](Shared<D::SCurrency> c) {
      AccountManager::Instance()->UpdateSAsset(std::move(c));
    };
    StatusEnvironment::SendGuildWarUpdateMyCp = [this](int64_t cp) {
      trace.push_back("guildwar " + std::to_string(cp));
    };
    // The handler captures this fixture, so the connection is kept in currency_ and must be
    // removed in TearDown; otherwise a later currency change would call into a destroyed object.
    currency_ = AccountManager::OnChangeUserInfo.add([this] {
      trace.push_back("currency " + std::to_string(AccountManager::Instance()->Gold()));
    });
    Reset();
  }
  void TearDown() override {
    AccountManager::OnChangeUserInfo.remove(currency_);
    itemtest::ClearItemServices();
    StatusEnvironment::SendGuildWarUpdateMyCp = nullptr;
    RewardEnvironment::UpdateSAsset = nullptr;
    HeroTestOn::TearDown();
  }

  // Owned: 20001 at level 2 (worn by hero 1) and 20005 at level 0 (worn by nobody). Hero 1 is
  // the guild-war hero; hero 2 wears nothing.
  void Reset() {
    // The roster shares its records with the hero manager: the artifact put on its first entry
    // below is what Wears(1) reads back.
    auto roster = Roster({{1, 101, 10, 5, 0, 1}, {2, 102, 5, 3, 0, 2}});
    auto owned =
        MakeSharedList<Shared<D::SArtifact>>({MakeArtifact(20001, 2), MakeArtifact(20005, 0)});
    artifacts().SetArtifactList(owned);
    // The hero points at the very object in the owned list, not at a copy. A level written through
    // the list is therefore seen through the hero as well, which the reinforce test relies on.
    roster->at(0)->artifact = owned->at(0);
    AccountManager::Instance()->UpdateSAsset(std::make_shared<D::SCurrency>());
    AccountManager::Instance()->GetCurrency()->gold = 500;
    // Starting total for the "power" notes. Taking out hero 1's 10,050 gives 89,950, and putting
    // it back gives 100,000 again.
    Helper_UserStatus::SetTotalPower(100'000);
    Helper_UserStatus::SetGuildWarHeroId(1);
    for (auto action : {Action::ArtifactEquip, Action::ArtifactSwap, Action::ArtifactUnequip})
      game_.reset(Area::Hero, action);
    game_.reset(Area::Equip, Action::ArtifactReinforce);
    // Comes last so that notes written while the state above is being set up don't count towards
    // the test. The called member isn't cleared here.
    trace.clear();
  }
  ArtifactManager& artifacts() { return *ArtifactManager::Instance(); }
  // The artifact a stored hero wears, as "id/level", or "none".
  std::string Wears(int32_t heroid) {
    // A hero that isn't held and a hero without an artifact both read as "none".
    const auto hero = heroes().FindHerobyHeroID(heroid);
    if (!hero || !hero->artifact) return "none";
    return std::to_string(hero->artifact->artifactid) + "/" + std::to_string(hero->artifact->level);
  }
  // The callback notes the hero it was given and keeps the pointer in called. A null hero is still
  // noted, as "callback none", so the trace tells a callback with nothing apart from no callback
  // at all.
  ArtifactManager::HeroCallback Record() {
    return [this](Shared<D::SHero> h) {
      trace.push_back(h ? "callback hero " + std::to_string(h->heroid) : "callback none");
      called = h;
    };
  }
  Shared<D::SHero> called;
  engine::Connection currency_;
};

TEST_F(ArtifactRequests, EachRequestSendsItsAddressMethodAndFields) {
  const std::string token(nettest::kToken);
  ArtifactManager& a = artifacts();
  const contenttest::SentCall calls[] = {
      {"/Equip/ArtifactReinforce",
       "GET",
       [&] { a.Send_ArtifactReinforce(20001, nullptr); },
       {{"artifactid", "20001"}, {"token", token}}},
      {"/Hero/ArtifactEquip",
       "GET",
       [&] { a.Send_ArtifactEquip(2, 20005, nullptr); },
       {{"heroid", "2"}, {"artifactid", "20005"}, {"token", token}}},
      {"/Hero/ArtifactSwap",
       "GET",
       [&] { a.Send_ArtifactSwap(1, 2, nullptr); },
       {{"heroid", "1"}, {"destheroid", "2"}, {"token", token}}},
      {"/Hero/ArtifactUnequip",
       "GET",
       [&] { a.Send_ArtifactUnEquip(1, nullptr); },
       {{"heroid", "1"}, {"token", token}}},
  };
  // The lambdas in the table run inside this call, one request at a time, with Done finishing
  // each. Only the outgoing request is compared, so the callbacks are null.
  contenttest::ExpectEachSent(game_, calls, [this] { Done(); });
}

TEST_F(ArtifactRequests, ReinforceWritesTheLevelSeenByEveryHolderAndTheWearersNewRecord) {
  struct Case {
    const char* name;
    int32_t artifactid;
    // The whole expected sequence, compared exactly: an extra, missing or reordered note fails the
    // case.
    Trace trace;
    std::string worn1;
    std::vector<std::string> owned;
  };
  // The reply's level replaces the old one and isn't added to it: 20001 goes from 2 to 4 and 20005
  // from 0 to 4. The currency in the reply is applied in all three cases, even when the artifact
  // isn't owned, and comes before any power note.
  const Case cases[] = {
      {"worn by the guild-war hero",
       20001,
       {"currency 80", "power 89950 owned 0", "power 100000 owned 0", "guildwar 75",
        "callback hero 1"},
       "20001/4",
       {"20001/4", "20005/0"}},
      {"worn by nobody: the level only",
       20005,
       {"currency 80", "callback none"},
       "20001/2",
       {"20001/2", "20005/4"}},
      {"not owned: called back with none",
       20007,
       {"currency 80", "callback none"},
       "20001/2",
       {"20001/2", "20005/0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    // Holding the old record keeps it alive, so its address can't be reused by the new one and the
    // pointer comparison below is reliable.
    const auto before = heroes().FindHerobyHeroID(1);
    Answer(Area::Equip, Action::ArtifactReinforce, R"("artifactlv":4,"currency":{"gold":80})");
    artifacts().Send_ArtifactReinforce(c.artifactid, Record());
    Done();
    EXPECT_EQ(trace, c.trace);
    EXPECT_EQ(Wears(1), c.worn1);
    EXPECT_EQ(Levels(artifacts().GetArtifactList()), c.owned);
    // Only this case has a wearer. In the other two the callback receives null, so reading through
    // called would crash.
    if (c.artifactid == 20001) {
      EXPECT_NE(heroes().FindHerobyHeroID(1), before);  // a new record took the place
      EXPECT_EQ(heroes().FindHerobyHeroID(1), called);
      EXPECT_EQ(called->artifact, artifacts().FindArtifactToID(20001));  // the owned object itself
      EXPECT_EQ(before->artifact->level, 4);  // the old record shares it too
    }
  }
}

TEST_F(ArtifactRequests, EquipSwapAndUnequipWriteTheHeroRecords) {
  struct Case {
    const char* name;
    Action action;
    std::function<void(ArtifactManager&, ArtifactManager::HeroCallback)> send;
    std::string worn1, worn2;
    std::string callback;
    // Replacement is judged by pointer, not by content, so a record edited in place would count as
    // not replaced.
    bool replaced1, replaced2;  // the stored records are new objects
  };
  const Case cases[] = {
      {"equip an owned artifact on hero 2", Action::ArtifactEquip,
       [](ArtifactManager& a, auto cb) { a.Send_ArtifactEquip(2, 20005, cb); }, "20001/2",
       "20005/0", "callback hero 2", false, true},
      {"equip an artifact not owned: only the note", Action::ArtifactEquip,
       [](ArtifactManager& a, auto cb) { a.Send_ArtifactEquip(2, 20007, cb); }, "20001/2", "none",
       "callback none", false, false},
      {"equip for a hero no longer held", Action::ArtifactEquip,
       [](ArtifactManager& a, auto cb) { a.Send_ArtifactEquip(9, 20005, cb); }, "20001/2", "none",
       "callback none", false, false},
      {"swap to a hero without one: both records written", Action::ArtifactSwap,
       [](ArtifactManager& a, auto cb) { a.Send_ArtifactSwap(1, 2, cb); }, "none", "20001/2",
       "callback hero 1", true, true},
      {"swap with a hero no longer held", Action::ArtifactSwap,
       [](ArtifactManager& a, auto cb) { a.Send_ArtifactSwap(1, 9, cb); }, "20001/2", "none",
       "callback none", false, false},
      {"unequip", Action::ArtifactUnequip,
       [](ArtifactManager& a, auto cb) { a.Send_ArtifactUnEquip(1, cb); }, "none", "none",
       "callback hero 1", true, false},
      {"unequip a hero no longer held", Action::ArtifactUnequip,
       [](ArtifactManager& a, auto cb) { a.Send_ArtifactUnEquip(9, cb); }, "20001/2", "none",
       "callback none", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    const auto hero1 = heroes().FindHerobyHeroID(1);
    const auto hero2 = heroes().FindHerobyHeroID(2);
    // The reply adds no fields of its own, so the outcome has to come from the ids in the request
    // and the records already held.
    Answer(Area::Hero, c.action, "");
    c.send(artifacts(), Record());
    Done();
    EXPECT_EQ(Wears(1), c.worn1);
    EXPECT_EQ(Wears(2), c.worn2);
    // Calling back() on an empty trace is undefined, so the case stops here if nothing was noted.
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back(), c.callback);
    EXPECT_EQ(heroes().FindHerobyHeroID(1) != hero1, c.replaced1);
    EXPECT_EQ(heroes().FindHerobyHeroID(2) != hero2, c.replaced2);
    if (called) {
      EXPECT_EQ(heroes().FindHerobyHeroID(called->heroid), called);
    }
    // Hero 1 is the guild-war hero: its note comes with every request naming it, before the
    // callback; a swap names hero 1 first.
    const bool names1 =
        c.action != Action::ArtifactEquip && !(c.action == Action::ArtifactUnequip && !c.replaced1);
    // A swap of 1 with 9 changes no record yet still gives one note, because it names hero 1.
    // Unequipping hero 9 gives none, and neither does any of the equip cases, which name hero 2 or
    // 9.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "guildwar 75"), names1 ? 1 : 0);
    // Reset leaves this pointer alone, so without clearing it a case whose callback never came
    // would be checked against the previous case's hero.
    called = nullptr;
  }
  // The swap rewrites both records: hero 1 (base power 10,050) out and in, then hero 2 (5,030).
  Reset();
  Answer(Area::Hero, Action::ArtifactSwap, "");
  artifacts().Send_ArtifactSwap(1, 2, Record());
  Done();
  // Each hero is taken out of the total and put back before the next is touched: 100,000 - 10,050
  // = 89,950, then 100,000 - 5,030 = 94,970. The guild-war note follows once both are done, and
  // the callback gets the first hero named.
  EXPECT_EQ(trace, (Trace{"power 89950 owned 0", "power 100000 owned 0", "power 94970 owned 0",
                          "power 100000 owned 0", "guildwar 75", "callback hero 1"}));
}

TEST_F(ArtifactRequests, FailedRepliesChangeNothingAndCallBackNobody) {
  struct Case {
    Area area;
    Action action;
    std::function<void(ArtifactManager&, ArtifactManager::HeroCallback)> send;
  };
  // These are the same calls that change records in the tests above, so unchanged state here is
  // due to the failed result and not to a request with nothing to do.
  const Case cases[] = {
      {Area::Equip, Action::ArtifactReinforce,
       [](ArtifactManager& a, auto cb) { a.Send_ArtifactReinforce(20001, cb); }},
      {Area::Hero, Action::ArtifactEquip,
       [](ArtifactManager& a, auto cb) { a.Send_ArtifactEquip(2, 20005, cb); }},
      {Area::Hero, Action::ArtifactSwap,
       [](ArtifactManager& a, auto cb) { a.Send_ArtifactSwap(1, 2, cb); }},
      {Area::Hero, Action::ArtifactUnequip,
       [](ArtifactManager& a, auto cb) { a.Send_ArtifactUnEquip(1, cb); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.action));
    Reset();
    const auto hero1 = heroes().FindHerobyHeroID(1);
    game_.answer_result(c.area, c.action, 7);
    c.send(artifacts(), Record());
    Done();
    // An empty trace rules out currency, power and guild-war notes as well as the callback.
    EXPECT_TRUE(trace.empty());
    // Pointer equality shows that the record wasn't even replaced by an equal copy.
    EXPECT_EQ(heroes().FindHerobyHeroID(1), hero1);
    EXPECT_EQ(Wears(1), "20001/2");
    EXPECT_EQ(Wears(2), "none");
    EXPECT_EQ(Levels(artifacts().GetArtifactList()),
              (std::vector<std::string>{"20001/2", "20005/0"}));
    EXPECT_EQ(AccountManager::Instance()->Gold(), 500);
  }
}

TEST_F(ArtifactRequests, TheFirstDataAndARewardBagReachTheArtifacts) {
  const auto first = testsupport::Decode<ServerProtocol::ResAccountFirst>(
      R"({"result":0,"artifacts":[{"artifactid":20002,"level":5},{"artifactid":20003,"level":0}]})");
  // The hook is called directly on the next line, so an unset one must end the test here.
  ASSERT_TRUE(hooks::Inventory);
  hooks::Inventory(first);
  // The decoded list itself becomes the owned one, replacing the two artifacts from Reset, which
  // is why 20001 and 20005 are missing from the final list.
  EXPECT_EQ(artifacts().GetArtifactList(), first.artifacts);
  const auto bag = std::make_shared<D::SProperty>(testsupport::Decode<D::SProperty>(
      R"({"artifacts":[{"artifactid":20002,"level":0},{"artifactid":20006,"level":0}]})"));
  Helper_Reward::UpdateReward(bag);
  // The bag follows the same rule as IncreaseArtifact: 20002 keeps level 5 although the bag brings
  // it at 0, and only 20006 is appended.
  EXPECT_EQ(Levels(artifacts().GetArtifactList()),
            (std::vector<std::string>{"20002/5", "20003/0", "20006/0"}));
}

}  // namespace
