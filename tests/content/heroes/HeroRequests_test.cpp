// The hero and relation requests against the loopback game server: what each sends, and in which
// order each scripted reply changes the power, the currencies, the items, the equipment, the
// arena decks and reaches the callback; a reply about a hero the roster does not hold changes
// nothing, and a failed one reaches no callback.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../RequestFixture.h"
#include "HeroFixture.h"
#include "account/AccountRequestHooks.h"
#include "content/arena/ArenaManager.h"
#include "content/heroes/HeroServices.h"
#include "content/heroes/RelationManager.h"
#include "model/DataStorage/DataAreas.h"
#include "net/NetTestSupport.h"
#include "net/protocol/AccountRecords.h"
#include "support/DecodeJson.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/RaceRelationRunTables.h"

namespace {

using namespace herotest;
using gametest::Action;
using gametest::Area;
namespace hooks = AccountRequestHooks;

// The reward popup as a line of the trace: the bag's heroes (table id and grade), pieces and
// artifacts.
class TracingRewardUi final : public contenttest::QuietRewardUi {
 public:
  // The trace is held by reference, so popup lines and the fixture's own lines land in one list
  // and can be compared as a single order.
  explicit TracingRewardUi(Trace& trace) : trace_(trace) {}
  // A null bag or a missing list is skipped, so an empty gain still leaves the bare line "reward".
  // Both the callback and the id list are ignored. A hero of table id 104 and grade 1 with piece
  // 60 gives "reward hero 104/1 piece 60".
  void ShowRewardBag(Shared<D::SProperty> bag, std::function<void()>,
                     std::vector<int32_t>) override {
    std::string line = "reward";
    if (bag && bag->heroes) {
      for (const auto& h : *bag->heroes)
        line += " hero " + std::to_string(h->tableid) + "/" + std::to_string(h->grade);
    }
    if (bag && bag->equips) {
      for (const auto& e : *bag->equips) line += " piece " + std::to_string(e->equipid);
    }
    if (bag && bag->artifacts) {
      for (const auto& a : *bag->artifacts) line += " artifact " + std::to_string(a->artifactid);
    }
    trace_.push_back(line);
  }

 private:
  Trace& trace_;
};

// Fixture that turns the side effects of a reply into lines of one trace. SetUp puts tracing hooks
// into the static environments, a test scripts a reply, sends the request, calls Done and compares
// the whole trace, so both the effects and their order are pinned. Reset restores the same
// starting state between the cases of a table, because those cases share one fixture and one
// login.
class HeroRequests : public contenttest::RequestTestOn<HeroTestOn<nettest::NetTest>> {
 protected:
  void SetUp() override {
    HeroTestOn::SetUp();
    InitOk();
    contenttest::LogIn(game_);
    // Install runs before the hooks below are assigned, so the tracing versions are the ones in
    // force during a test, whatever Install set.
    HeroServices::Install();
    RewardEnvironment::UpdateSAsset = [](Shared<D::SCurrency> c) {
      AccountManager::Instance()->UpdateSAsset(std::move(c));
    };
    // This hook records the number of pieces and adds none to the owned list. That is why piece 60
    // of the reset reply shows up in the trace and the popup but not in Owned().
    RewardEnvironment::IncreaseEquipment = [this](const SharedList<Shared<D::SEquip>>& pieces) {
      trace.push_back("gain pieces " + std::to_string(pieces ? pieces->size() : 0));
    };
    RewardEnvironment::SetUi(std::make_shared<TracingRewardUi>(trace));
    // A missing list counts as 0, so "items 0" means the hook was called without stacks, while no
    // items line at all means it was not called.
    hooks::ImportItems = [this](const SharedList<Shared<D::SItem>>& items) {
      trace.push_back("items " + std::to_string(items ? items->size() : 0));
    };
    hooks::SendNewQuest = [this] { trace.push_back("quest"); };
    StatusEnvironment::SendGuildWarUpdateMyCp = [this](int64_t cp) {
      trace.push_back("guildwar " + std::to_string(cp));
    };
    // The line prints the gold read back from the account, not the reply's figure, so it proves
    // that the new balance was stored before the event was raised.
    changed_ = AccountManager::OnChangeUserInfo.add([this] {
      trace.push_back("currency " + std::to_string(AccountManager::Instance()->Gold()));
    });

    // Comes last, since it ends by clearing the trace and so drops whatever the login and the
    // setup recorded.
    Reset();
  }
  // The hooks and the event are static and outlive the fixture, while their lambdas capture it and
  // the popup refers to its trace. Each has to be released here, or a later test could call into a
  // destroyed object.
  void TearDown() override {
    AccountManager::OnChangeUserInfo.remove(changed_);
    for (auto* step : {&hooks::Heroes, &hooks::Relations}) *step = nullptr;
    hooks::ImportItems = nullptr;
    hooks::SendNewQuest = nullptr;
    StatusEnvironment::SendGuildWarUpdateMyCp = nullptr;
    RewardEnvironment::UpdateSAsset = nullptr;
    RewardEnvironment::IncreaseEquipment = nullptr;
    RewardEnvironment::IncreaseHero = nullptr;
    RewardEnvironment::SetUi(nullptr);
    HeroTestOn::TearDown();
  }

  // Hero 1: type 101 (faction 1), level 10, grade 5, wearing piece 31 (weapon, level 2, faction
  // bonus 1); hero 2: type 102, level 5, grade 3, wearing piece 32 (level 1). Owned: 40, 41. The
  // arena deck holds both; hero 1 is the guild-war hero. Power 100,000, the highest far above.
  void Reset() {
    // The figures of this fixture follow from level and grade: level x 1,000 + grade x 10 for a
    // hero, level x 100 plus the faction bonus for a piece. Hero 1 is 10,050 + 201 = 10,251 and
    // hero 2 is 5,030 + 100 = 5,130. Changing a level, grade or piece here shifts the expected
    // totals throughout the tests.
    auto roster = Roster({{1, 101, 10, 5, 0, 1}, {2, 102, 5, 3, 0, 2}});
    roster->at(0)->equips = MakeSharedList<Shared<D::SEquip>>({MakePiece(31, 11, 2, 1)});
    roster->at(1)->equips = MakeSharedList<Shared<D::SEquip>>({MakePiece(32, 12, 1)});
    *equipment().m_liEquipList = {MakePiece(40, 13, 1), MakePiece(41, 12, 3, 1)};
    Book({{101, 5}, {102, 3}});
    ArenaManager::Instance()->liGeneralArenaDeck = {1, 2};
    // Zero marks the deck power as not yet reported, so a later nonzero value shows that the
    // request under test computed it.
    ArenaManager::Instance()->nArenaDeckTotalPower = 0;
    Helper_UserStatus::SetTotalPower(100'000);
    Helper_UserStatus::SetHighTotalPower(1'000'000);
    Helper_UserStatus::SetGuildWarHeroId(1);
    // Drops the replies scripted by an earlier case. Without this, a case could be answered with
    // its predecessor's reply. An action that a new test scripts for these areas has to be added
    // to this list.
    for (auto area : {Area::Hero, Area::Relation}) {
      for (auto action :
           {Action::Equip, Action::AutoEquip, Action::Unequip, Action::UnequipAll, Action::Promote,
            Action::LevelUp, Action::Lock, Action::ExtendSlot, Action::BookReward, Action::Wagon,
            Action::Revert, Action::Dismiss, Action::Activate}) {
        game_.reset(area, action);
      }
    }
    trace.clear();
  }

  // Records the hero handed to the callback at the moment of the call, so the level in the line
  // shows whether the record was already updated by then. A null hero gives "callback none".
  HeroManager::HeroCallback Record() {
    return [this](Shared<D::SHero> h) {
      trace.push_back(h ? "callback " + std::to_string(h->heroid) + " level " +
                              std::to_string(h->level)
                        : "callback none");
    };
  }

  engine::Connection changed_;
};

// Pins the wire format. Feed ids are joined by semicolons with the zero kept, and booleans are
// written as "True" and "False". The callbacks are null, so this also runs each request without
// anyone waiting for its result.
TEST_F(HeroRequests, EachRequestSendsItsAddressMethodAndFields) {
  heroes().SetHeroList(nullptr);  // the default replies then name no hero of the roster
  const std::string token(nettest::kToken);
  HeroManager& h = heroes();
  const std::vector<int32_t> feeds = {5, 0, 7};
  const contenttest::SentCall calls[] = {
      {"/Hero/Equip",
       "GET",
       [&] { h.Send_EquipHero(3, 9, nullptr); },
       {{"heroid", "3"}, {"equipid", "9"}, {"token", token}}},
      {"/Hero/AutoEquip",
       "GET",
       [&] { h.Send_AutoEquipHero(3, nullptr); },
       {{"heroid", "3"}, {"token", token}}},
      {"/Hero/Unequip",
       "GET",
       [&] { h.Send_UnequipHero(3, 9, nullptr); },
       {{"heroid", "3"}, {"equipid", "9"}, {"token", token}}},
      {"/Hero/UnequipAll",
       "GET",
       [&] { h.Send_UnequipAllHero(3, nullptr); },
       {{"heroid", "3"}, {"token", token}}},
      {"/Hero/Promote",
       "GET",
       [&] { h.Send_PromoteHero(nullptr, 3, feeds); },
       {{"heroid", "3"}, {"feedheroids", "5;0;7"}, {"token", token}}},
      {"/Hero/LevelUp",
       "GET",
       [&] { h.Send_LevelupHero(3, 4, true, nullptr); },
       {{"heroid", "3"}, {"count", "4"}, {"fast", "True"}, {"token", token}}},
      {"/Hero/Lock",
       "GET",
       [&] { h.Send_LockHero(3, false, nullptr); },
       {{"heroid", "3"}, {"locking", "False"}, {"token", token}}},
      {"/Hero/ExtendSlot", "GET", [&] { h.Send_ExtendSlot(nullptr); }, {{"token", token}}},
      {"/Hero/BookReward",
       "GET",
       [&] { h.Send_BookReward(nullptr, 101); },
       {{"tableid", "101"}, {"token", token}}},
      {"/Hero/Wagon",
       "GET",
       [&] { h.Send_ResetHero(nullptr, 3); },
       {{"heroid", "3"}, {"token", token}}},
      {"/Hero/Revert",
       "GET",
       [&] { h.Send_RevertHero(nullptr, 3); },
       {{"heroid", "3"}, {"token", token}}},
      {"/Hero/Dismiss",
       "POST",
       [&] {
         // Dismissal is the one POST in this table, and its ids travel as a single encoded string
         // rather than as the semicolon list that promotion uses.
         h.Send_DismissHero(MakeSharedList<Shared<D::SHero>>({MakeHero({1}), MakeHero({256})}),
                            nullptr, nullptr);
       },
       {{"heroids", "AQAAAAABAAA="}, {"token", token}}},
      {"/Relation/Activate",
       "GET",
       [] { RelationManager::Instance()->Send_Activate(12, nullptr); },
       {{"index", "12"}, {"token", token}}},
  };
  contenttest::ExpectEachSent(game_, calls, [this] {
    Done();
    ui_->shown.clear();
  });
}

// A reply's type decides where the new piece comes from, and so which records and owned pieces
// move. Each record swap shows as two power lines, the old hero's power taken off and then the new
// one's put on.
TEST_F(HeroRequests, EquipRepliesByKind) {
  // Hero 1's power: base 10,050 and piece 31 at 201; with piece 41 (level 3, bonus 1) 10,351.
  const std::string hero1 =
      R"("hero":{"heroid":1,"tableid":101,"grade":5,"level":77,"levelsync":2,"factionid":1,
                 "equips":[{"equipid":41,"tableid":12,"lv":3,"bonusid":1}]})";
  struct Case {
    const char* name;
    std::string reply;
    Trace trace;
    std::vector<int32_t> owned;
  };
  // For hero 1 the total goes 100,000 - 10,251 = 89,749, then + 10,351 = 100,100. In kind 2, hero
  // 2 gives up its piece as well: 100,100 - 5,130 = 94,970, then + 5,030 = 100,000. The owned
  // count in each power line dates the list changes: "owned 3" on both lines of the first case
  // means piece 31 was back before the power moved and piece 41 left after it.
  const Case cases[] = {
      {"1: the worn piece returns, then the new one leaves",
       R"("type":1,"equipid":41,"relequipid":31,)" + hero1,
       {"power 89749 owned 3", "power 100100 owned 3", "callback 1 level 10", "guildwar 75"},
       {40, 31}},
      {"1 naming a piece the hero does not wear: nothing returns",
       R"("type":1,"equipid":41,"relequipid":99,)" + hero1,
       {"power 89749 owned 2", "power 100100 owned 2", "callback 1 level 10", "guildwar 75"},
       {40}},
      {"0: into an empty part",
       R"("type":0,"equipid":41,)" + hero1,
       {"power 89749 owned 2", "power 100100 owned 2", "callback 1 level 10", "guildwar 75"},
       {40}},
      {"2: from hero 2, whose record is replaced too; the owned pieces stay",
       R"("type":2,"equipid":41,)" + hero1 +
           R"(,"relhero":{"heroid":2,"tableid":102,"grade":3,"level":1,"factionid":2})",
       {"power 89749 owned 2", "power 100100 owned 2", "power 94970 owned 2",
        "power 100000 owned 2", "callback 1 level 10", "guildwar 75"},
       {40, 41}},
      {"another kind changes no record",
       R"("type":4,"equipid":41,)" + hero1,
       {"callback 1 level 10", "guildwar 75"},
       {40, 41}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Answer(Area::Hero, Action::Equip, c.reply);
    heroes().Send_EquipHero(1, 41, Record());
    Done();
    EXPECT_EQ(trace, c.trace);
    EXPECT_EQ(Owned(), c.owned);
    const auto stored = heroes().FindHerobyHeroID(1);
    // The reply claims level 77 and level sync 2, which makes an accidental overwrite visible.
    EXPECT_EQ((std::pair{stored->level, stored->levelsync}), (std::pair{10, 0}))
        << "the client's level and level sync are kept";
    // The kind that changes no record leaves two trace lines, and the deck power is not checked
    // for it. In the others the deck is worth 75 for hero 1 (10 x 7 + 5) plus 38 for hero 2 (5 x 7
    // + 3).
    if (c.trace.size() > 2) {
      EXPECT_EQ(ArenaManager::Instance()->nArenaDeckTotalPower, 75 + 38);
    }
  }
}

TEST_F(HeroRequests, TakingPiecesOffAndPuttingTheBestOn) {
  struct Case {
    const char* name;
    Action action;
    std::function<void()> send;
    std::string reply;
    Trace trace;
    std::vector<int32_t> owned;
  };
  HeroManager& h = heroes();
  // With its pieces off, hero 1 is worth 10,050, so the total ends at 89,749 + 10,050 = 99,799. In
  // the two unequip cases the first power line already counts three owned pieces, so the piece is
  // back before the power changes. For auto-equip one piece comes in and one goes out, which keeps
  // the count at two.
  const Case cases[] = {
      {"auto-equip: the worn pieces return, the reply's leave",
       Action::AutoEquip,
       [&] { h.Send_AutoEquipHero(1, Record()); },
       R"("hero":{"heroid":1,"tableid":101,"grade":5,"level":3,"factionid":1,
                  "equips":[{"equipid":41,"tableid":12,"lv":3,"bonusid":1}]})",
       {"power 89749 owned 2", "power 100100 owned 2", "callback 1 level 10", "guildwar 75"},
       {40, 31}},
      {"unequip: the piece of the request returns",
       Action::Unequip,
       [&] { h.Send_UnequipHero(1, 31, Record()); },
       R"("hero":{"heroid":1,"tableid":101,"grade":5,"level":3,"factionid":1,"equips":[]},
          "equipid":31)",
       {"power 89749 owned 3", "power 99799 owned 3", "callback 1 level 10", "guildwar 75"},
       {40, 41, 31}},
      {"unequip all: a record without an equipment list gets an empty one",
       Action::UnequipAll,
       [&] { h.Send_UnequipAllHero(1, Record()); },
       R"("hero":{"heroid":1,"tableid":101,"grade":5,"level":3,"factionid":1})",
       {"power 89749 owned 3", "power 99799 owned 3", "callback 1 level 10", "guildwar 75"},
       {40, 41, 31}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Answer(Area::Hero, c.action, c.reply);
    c.send();
    Done();
    EXPECT_EQ(trace, c.trace);
    EXPECT_EQ(Owned(), c.owned);
    // The unequip-all reply carries no equips field, so this fails if the record is stored as it
    // came, and code that walks the worn pieces would then meet a null list.
    ASSERT_NE(heroes().FindHerobyHeroID(1)->equips, nullptr);
  }
}

TEST_F(HeroRequests, LevelUpMovesThePowerByTheLevelsGained) {
  // Base power is level x 1,000 + 50 for hero 1, its piece 201: a level is worth 1,000.
  struct Case {
    const char* name;
    int32_t raisedTo;     // the stored level the hold control left, 0 for none
    int32_t levelBefore;  // what the control passes, -1 for a tap or fast level-up
    int32_t replyLevel;
    int64_t total;
  };
  // The power taken off must be that of the level before the hold, not of the raised one. Held
  // from 10 to 15, 100,000 - 10,251 + 15,251 gives 105,000. Were the stored level 15 used for the
  // subtraction, 15,251 would go off and come on again, and the total would stay at 100,000.
  const Case cases[] = {
      {"a tap", 0, -1, 11, 101'000},
      {"held to 15, the reply agrees", 15, 10, 15, 105'000},
      {"held to 15, the reply says 14", 15, 10, 14, 104'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    // Imitates the hold control, which raises the stored level locally before the request is sent.
    if (c.raisedTo > 0) heroes().FindHerobyHeroID(1)->level = c.raisedTo;
    Answer(Area::Hero, Action::LevelUp,
           R"("heroid":1,"level":)" + std::to_string(c.replyLevel) +
               R"(,"resonancelv":3,"currency":{"gold":300},"items":[{"tableid":5,"count":2}])");
    heroes().Send_LevelupHero(1, 5, false, Record(), c.levelBefore);
    Done();
    const std::string level = std::to_string(c.replyLevel);
    // The callback already sees the reply's level, and the quest and guild-war updates follow it.
    // The guild-war figure moves with the level: 11 gives 11 x 7 + 5 = 82.
    EXPECT_EQ(trace, (Trace{"power 89749 owned 2", "power " + std::to_string(c.total) + " owned 2",
                            "currency 300", "items 1", "callback 1 level " + level, "quest",
                            "guildwar " + std::to_string(c.replyLevel * 7 + 5)}));
    EXPECT_EQ(Helper_UserStatus::GetTotalPower(), c.total);
    EXPECT_EQ(heroes().FindHerobyHeroID(1)->level, c.replyLevel);
  }

  // A failure reaches the control's handler and the error filter; the local raise stays for the
  // control to restore.
  Reset();
  heroes().FindHerobyHeroID(1)->level = 15;
  // A nonzero result takes the failure path: the code 5 goes to the handler passed as the last
  // argument, and neither Record() nor any other traced hook runs.
  game_.answer_result(Area::Hero, Action::LevelUp, 5);
  std::vector<int32_t> failures;
  heroes().Send_LevelupHero(1, 5, false, Record(), 10,
                            [&](int32_t code) { failures.push_back(code); });
  Done();
  EXPECT_EQ(failures, (std::vector<int32_t>{5}));
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(heroes().FindHerobyHeroID(1)->level, 15);
  bool toasted = false;
  for (const auto& shown : ui_->shown) toasted |= shown.kind == nettest::Kind::Toast;
  EXPECT_TRUE(toasted) << "the error filter still shows the failure";
}

// The steps run on one state without Reset between them, clearing just the trace, so each starts
// from what the previous one left.
TEST_F(HeroRequests, LockPromoteSlotsAndBook) {
  Answer(Area::Hero, Action::Lock, R"("heroid":1,"locking":true)");
  heroes().Send_LockHero(1, true, Record());
  Done();
  // Locking takes the hero's power off and puts the same amount back, so the total returns to
  // 100,000. There is no guild-war line here.
  EXPECT_EQ(trace, (Trace{"power 89749 owned 2", "power 100000 owned 2", "callback 1 level 10"}));
  EXPECT_TRUE(heroes().FindHerobyHeroID(1)->locking);

  trace.clear();
  Answer(Area::Hero, Action::Promote,
         R"("heroid":1,"grade":6,"feedidlist":[2],"currency":{"gold":250},
            "items":[{"tableid":5,"count":1},{"tableid":6,"count":1}])");
  const std::vector<int32_t> feeds = {2};
  heroes().Send_PromoteHero([this] { trace.push_back("callback"); }, 1, feeds);
  Done();
  // The guild-war figure is still 75, computed from the old grade 5, because the reply's grade 6
  // is not applied by the request.
  EXPECT_EQ(trace, (Trace{"currency 250", "items 2", "callback", "guildwar 75"}));
  EXPECT_EQ(heroes().FindHerobyHeroID(1)->grade, 5) << "the promotion screens apply the grade";
  // The reply lists hero 2 as fed, yet the roster still holds both heroes: the request does not
  // remove the feeds itself.
  EXPECT_EQ(heroes().HeroCount(), 2);

  trace.clear();
  Answer(Area::Hero, Action::ExtendSlot, R"("heroslot":40,"currency":{"gold":150})");
  heroes().Send_ExtendSlot([this] { trace.push_back("callback"); });
  Done();
  // The reply has no items, and the import hook is called all the same with a missing list. The
  // book reward below makes no such call.
  EXPECT_EQ(trace, (Trace{"currency 150", "items 0", "callback"}));
  EXPECT_EQ(AccountManager::Instance()->HeroSlot(), 40);

  trace.clear();
  Answer(Area::Hero, Action::BookReward, R"("tableid":102,"currency":{"gold":10})");
  heroes().Send_BookReward([this] { trace.push_back("callback"); }, 102);
  Done();
  EXPECT_EQ(trace, (Trace{"currency 10", "callback"}));
  EXPECT_TRUE(heroes().FindSBookUnitID(102)->recved);
  EXPECT_FALSE(heroes().FindSBookUnitID(101)->recved);
}

TEST_F(HeroRequests, ResetRevertAndDismiss) {
  auto intCallback = [this](int32_t id) { trace.push_back("callback " + std::to_string(id)); };
  auto artifact = std::make_shared<D::SArtifact>();
  artifact->artifactid = 501;
  artifact->level = 2;
  // Gives hero 1 something to lose: a reset has to strip the artifact and keep signature 3, while
  // the revert further down has to clear the signature.
  heroes().FindHerobyHeroID(1)->artifact = artifact;
  heroes().FindHerobyHeroID(1)->signature = 3;

  // Reset: the currencies and the server's gain first (the gained hero enters the roster, the
  // reply's item stacks are not applied), then the worn piece back one by one without sorting,
  // the hero at level 1, and the popup shows the gain with the piece and the artifact.
  Answer(Area::Hero, Action::Wagon,
         R"("heroid":1,"currency":{"gold":700},"items":[{"tableid":5,"count":1}],
            "gain":{"heroes":[{"heroid":8,"tableid":104,"grade":1}],
                    "equips":[{"equipid":60,"tableid":13}]},"top5":[{"heroid":1,"level":1}])");
  heroes().Send_ResetHero(intCallback, 1);
  Done();
  // The gained hero adds 1,010, giving 101,010. Then the old hero 1 goes off, 101,010 - 10,251 =
  // 90,759, and comes back at level 1 without pieces, + 1,050 = 91,809. The popup comes after all
  // of this because its bag also lists the piece and the artifact taken from the hero.
  EXPECT_EQ(trace, (Trace{"currency 700", "power 101010 owned 2", "dot ASEND", "gain pieces 1",
                          "power 90759 owned 3", "power 91809 owned 3",
                          "reward hero 104/1 piece 60 piece 31 artifact 501", "callback 1"}));
  EXPECT_EQ(Owned(), (std::vector<int32_t>{40, 41, 31}));
  const auto reset = heroes().FindHerobyHeroID(1);
  EXPECT_EQ((std::tuple{reset->level, reset->grade, reset->signature}), (std::tuple{1, 5, 3}));
  EXPECT_EQ(reset->artifact, nullptr);
  EXPECT_TRUE(reset->equips->empty());

  // Revert from grade 5 (below the overlap grade SS): the signature item goes, the popup lists
  // the hero at its new grade, also when the reply has no gain.
  Reset();
  heroes().FindHerobyHeroID(1)->signature = 3;
  Answer(Area::Hero, Action::Revert, R"("currency":{"gold":800})");
  heroes().Send_RevertHero(intCallback, 1);
  Done();
  // One grade less costs 10 and the worn piece stays on: 89,749 + 10,040 + 201 = 99,990. The reply
  // names no hero, so the id comes from the request.
  EXPECT_EQ(trace, (Trace{"currency 800", "power 89749 owned 2", "power 99990 owned 2",
                          "reward hero 101/4", "callback 1"}));
  EXPECT_EQ(heroes().FindHerobyHeroID(1)->grade, 4);
  EXPECT_EQ(heroes().FindHerobyHeroID(1)->signature, -1);

  // Dismiss: currencies and items, the arena decks, the roster with the worn pieces back, then
  // the caller's gain, shown and not applied.
  Reset();
  auto gain = std::make_shared<D::SProperty>();
  gain->AddHero(105, 2, 1);
  Answer(Area::Hero, Action::Dismiss,
         R"("currency":{"gold":900},"items":[{"tableid":5,"count":1}])");
  // The records passed in are built from ids alone. The pieces that come back are those worn by
  // the roster's own records of heroes 1 and 2.
  heroes().Send_DismissHero(MakeSharedList<Shared<D::SHero>>({MakeHero({1}), MakeHero({2})}), gain,
                            [this] { trace.push_back("callback"); });
  Done();
  // Hero 1 leaves first with 10,251, then hero 2 with 5,130, which ends at 84,619. Each departure
  // adds one owned piece. Hero 105 appears in the popup while the roster count below is 0, so the
  // gain was not applied.
  EXPECT_EQ(trace, (Trace{"currency 900", "items 1", "power 89749 owned 3", "power 84619 owned 4",
                          "reward hero 105/2", "callback"}));
  EXPECT_EQ(heroes().HeroCount(), 0);
  // This is not the order in which the heroes left: hero 1 goes first, yet its piece 31 stands
  // last.
  EXPECT_EQ(Owned(), (std::vector<int32_t>{40, 41, 32, 31}));
  // The deck lost both and no hero is left to fill it.
  EXPECT_EQ(ArenaManager::Instance()->liGeneralArenaDeck, (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(ArenaManager::Instance()->nArenaDeckTotalPower, 0);
}

// A deck a dismissal empties takes the roster's first hero, which must be one still owned after
// the dismissal, and reports that hero's power.
TEST_F(HeroRequests, ADismissalThatEmptiesADeckFillsItWithAHeroStillOwned) {
  struct Case {
    const char* name;
    std::vector<int32_t> deck;
    std::vector<int32_t> dismissed;
    std::vector<int32_t> after;
    bool reported;
  };
  // Refilling happens just when a dismissal leaves the whole deck at zero. Deck {1, 0} without
  // hero 1 becomes {2, 0}, while {1, 2} without hero 1 becomes {0, 2}, with the gap left open and
  // nothing reported. With nobody left to pick, the deck stays at zeros.
  const Case cases[] = {
      {"the roster's first hero dismissed", {1, 0}, {1}, {2, 0}, true},
      {"another hero dismissed", {2, 0}, {2}, {1, 0}, true},
      {"the deck keeps a hero", {1, 2}, {1}, {0, 2}, false},
      {"nobody left", {0, 2}, {1, 2}, {0, 0}, false},
  };
  ArenaManager& arena = *ArenaManager::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    arena.liGeneralArenaDeck = c.deck;
    auto dismissed = MakeSharedList<Shared<D::SHero>>();
    for (int32_t id : c.dismissed) dismissed->push_back(MakeHero({id}));
    Answer(Area::Hero, Action::Dismiss, R"("currency":{"gold":900})");
    heroes().Send_DismissHero(dismissed, nullptr, nullptr);
    Done();
    EXPECT_EQ(arena.liGeneralArenaDeck, c.after);
    // Zero stands for an empty place, so it is skipped. Any other id must still be found in the
    // roster, which fails if the replacement is picked before the dismissed heroes are removed.
    for (int32_t id : arena.liGeneralArenaDeck) {
      if (id != 0) EXPECT_NE(heroes().FindHerobyHeroID(id), nullptr) << id;
    }
    // Reset set this to 0, so 0 here means that the dismissal reported no deck power.
    const int64_t reported = arena.nArenaDeckTotalPower;
    if (c.reported) {
      EXPECT_GT(reported, 0);
      EXPECT_EQ(reported, arena.GetArenaDeckListTotalPower(false));
    } else {
      EXPECT_EQ(reported, 0);
    }
  }
}

TEST_F(HeroRequests, RepliesAboutHeroesNotInTheRosterChangeNothing) {
  const std::string stranger = R"("hero":{"heroid":9,"tableid":101,"level":3})";
  struct Case {
    const char* name;
    Action action;
    std::function<void()> send;
    std::string reply;
  };
  auto intCallback = [this](int32_t) { trace.push_back("callback"); };
  HeroManager& h = heroes();
  // The request and the reply both speak of hero 9, which the roster lacks. The level-up, reset
  // and revert replies also carry gold, so the hero has to be looked up before any currency is
  // applied. The revert reply has no hero id, which leaves the id of the request to decide.
  const Case cases[] = {
      {"equip", Action::Equip, [&] { h.Send_EquipHero(9, 41, Record()); },
       R"("type":0,"equipid":41,)" + stranger},
      {"equip without a hero", Action::Equip, [&] { h.Send_EquipHero(9, 41, Record()); },
       R"("type":0)"},
      {"auto-equip", Action::AutoEquip, [&] { h.Send_AutoEquipHero(9, Record()); }, stranger},
      {"unequip", Action::Unequip, [&] { h.Send_UnequipHero(9, 31, Record()); }, stranger},
      {"unequip all", Action::UnequipAll, [&] { h.Send_UnequipAllHero(9, Record()); }, stranger},
      {"level-up", Action::LevelUp, [&] { h.Send_LevelupHero(9, 1, false, Record()); },
       R"("heroid":9,"level":4,"currency":{"gold":1})"},
      {"lock", Action::Lock, [&] { h.Send_LockHero(9, true, Record()); },
       R"("heroid":9,"locking":true)"},
      {"reset", Action::Wagon, [&] { h.Send_ResetHero(intCallback, 9); },
       R"("heroid":9,"currency":{"gold":1})"},
      {"revert", Action::Revert, [&] { h.Send_RevertHero(intCallback, 9); },
       R"("currency":{"gold":1})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Answer(Area::Hero, c.action, c.reply);
    c.send();
    Done();
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(Owned(), (std::vector<int32_t>{40, 41}));
    // 500 is the balance from before the requests. Reset does not restore gold, so a case that
    // wrongly paid out would make the following ones fail too.
    EXPECT_EQ(AccountManager::Instance()->Gold(), 500);
  }
  // A refused request reaches no callback either.
  Reset();
  // Hero 1 and piece 41 both exist here, so the refusal alone accounts for the empty trace.
  game_.answer_result(Area::Hero, Action::Equip, 7);
  heroes().Send_EquipHero(1, 41, Record());
  Done();
  EXPECT_TRUE(trace.empty());
}

// Activating a relation changes the stat bonus that enters the power of the heroes. The old bonus
// power has to be taken off before the new level is stored and the new one added after it, or the
// total drifts.
TEST_F(HeroRequests, RelationActivationBetweenTheBonusPowerChanges) {
  auto row = registrytest::AddRow(group->RelationTable);
  row->Relation_Idx = 7;
  row->Enable = true;
  row->HeroN_ID = {101, 102, 0};
  // SetUp initialised the tables before this row existed, so they are initialised again to take it
  // in.
  InitOk();
  // The bonus power of a hero: 1,000 per activated relation level plus its own level.
  StatusEnvironment::BonusPower = [](int32_t, int32_t level, const D::SStatBonus& bonus) {
    int64_t levels = 0;
    if (bonus.relations) {
      for (const auto& r : *bonus.relations) levels += r->level;
    }
    return levels * 1000 + level;
  };
  auto state = std::make_shared<D::SRelation>();
  state->index = 7;
  state->activatelevel = 2;
  RelationManager& relations = *RelationManager::Instance();
  relations.SetRelationList(MakeSharedList<Shared<D::SRelation>>({state}));
  // Reads the bonus list held by the account, which is what the power formula receives, as pairs
  // of index and level. A missing list gives an empty result.
  auto levels = [] {
    std::vector<std::pair<int32_t, int32_t>> out;
    const auto& list = AccountManager::Instance()->StatBonus().relations;
    if (list) {
      for (const auto& r : *list) out.emplace_back(r->index, r->level);
    }
    return out;
  };

  struct Step {
    int32_t index;
    int32_t replyLevel;
    int64_t total;
    std::vector<std::pair<int32_t, int32_t>> levels;
    int32_t relationlevel;
  };
  // Heroes 1 and 2 (levels 10 and 5): 15 off, then 2,015 on; then 2,015 off and 4,015 on.
  for (const Step& s : {Step{7, 1, 102'000, {{7, 1}}, 1}, Step{7, 2, 104'000, {{7, 2}}, 2},
                        Step{12, 5, 104'000, {{7, 2}}, 2}}) {
    SCOPED_TRACE(s.index);
    trace.clear();
    Answer(Area::Relation, Action::Activate, R"("relationlevel":)" + std::to_string(s.replyLevel));
    relations.Send_Activate(s.index, [this] { trace.push_back("callback"); });
    Done();
    EXPECT_EQ(trace, (Trace{"callback", "dot RELATION", "dot CAMP_MENU", "guildwar 75"}));
    EXPECT_EQ(Helper_UserStatus::GetTotalPower(), s.total);
    EXPECT_EQ(levels(), s.levels);
    // The test kept its own pointer to this record, so the new level must be written into the
    // shared record and not into a copy.
    EXPECT_EQ(state->relationlevel, s.relationlevel);
    // The deck power stays at 113 through all three steps, so the relation bonus does not enter
    // it.
    EXPECT_EQ(ArenaManager::Instance()->nArenaDeckTotalPower, 75 + 38);
  }
  StatusEnvironment::BonusPower = nullptr;
}

TEST_F(HeroRequests, TheFirstDataFillsTheRosterBookAndRelations) {
  const auto first = testsupport::Decode<ServerProtocol::ResAccountFirst>(
      R"({"result":0,"herolist":[{"heroid":4,"tableid":102,"level":3},
                                 {"heroid":5,"tableid":101,"level":9}],
          "booklist":[{"tableid":101,"maxgrade":6}],"relations":[{"index":7,"activatelevel":1}]})");
  // Calls the login hooks directly with a decoded record, without a request. The lists replace
  // what Reset had put in place: heroes 1 and 2 are gone afterwards.
  hooks::Call(hooks::Heroes, first);
  hooks::Call(hooks::Relations, first);
  // The reply lists hero 4 first, but the roster puts hero 5, with level 9 against 3, ahead of it.
  // The status environment has to show the same roster in the same order.
  EXPECT_EQ(Ids(heroes().GetHeroList()), (std::vector<int32_t>{5, 4}));
  EXPECT_EQ(Ids(StatusEnvironment::HeroList()), (std::vector<int32_t>{5, 4}));
  EXPECT_EQ(Ids(heroes().GetTypeHeroList(2)), (std::vector<int32_t>{4}));
  EXPECT_EQ(heroes().FindSBookUnitID(101)->maxgrade, 6);
  ASSERT_NE(RelationManager::Instance()->GetRelationData(7), nullptr);

  // Absent lists: an empty roster with six empty faction lists and an empty book.
  const auto empty = testsupport::Decode<ServerProtocol::ResAccountFirst>(R"({"result":0})");
  hooks::Call(hooks::Heroes, empty);
  EXPECT_EQ(heroes().HeroCount(), 0);
  // The six faction lists exist even when empty, so a lookup by faction still finds a list.
  EXPECT_EQ(heroes().m_dicPropertyHero.size(), 6u);
  EXPECT_TRUE(heroes().GetBookList()->empty());

  // A reward bag's heroes enter the roster.
  auto bag = MakeSharedList<Shared<D::SLittleHero>>({std::make_shared<D::SLittleHero>()});
  bag->at(0)->heroid = 11;
  bag->at(0)->tableid = 103;
  // Goes through the environment's hook, the same way a reward bag reaches the roster, rather than
  // through the hero manager.
  RewardEnvironment::Call(RewardEnvironment::IncreaseHero, bag);
  EXPECT_TRUE(heroes().IsExistHeroID(11));
}

}  // namespace
