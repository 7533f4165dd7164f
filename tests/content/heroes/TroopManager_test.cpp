// The troop presets against the loopback game server: what each Troop request sends (a name with
// query characters arrives as one field) and how its reply changes the list and reaches the
// callback; a failed reply changes nothing and calls nobody. Then the text forms of a preset's
// heroes: the comparison with unowned and unreadable items, the clean-up after a hero left the
// roster and the reorder.

#include "content/heroes/TroopManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../RequestFixture.h"
#include "HeroFixture.h"
#include "net/NetTestSupport.h"
#include "support/net/LoopbackGameServer.h"

namespace {

using namespace herotest;
using gametest::Action;
using gametest::Area;

// (index, name, heroids) of a preset.
using Preset = std::tuple<int64_t, std::string, std::string>;
using Presets = std::vector<Preset>;

// The failed-reply test pairs this array by position with its own list of sends, so both must keep
// the same order. Fill also walks it to reset the answers.
constexpr Action kCalls[] = {Action::Load,        Action::Make,         Action::UpdateName,
                             Action::UpdateOrder, Action::UpdateHeroes, Action::Remove};

class Troops : public contenttest::RequestTestOn<HeroTestOn<nettest::NetTest>> {
 protected:
  void SetUp() override {
    HeroTestOn::SetUp();
    InitOk();
    contenttest::LogIn(game_);
    // The player owns heroes 5, 12 and 15.
    Roster({{5, 101}, {12, 102}, {15, 103}});
  }

  TroopManager& troops() { return *TroopManager::Instance(); }
  TroopManager::Callback Record() {
    return [this] { trace.push_back("callback"); };
  }
  // This writes straight into the manager's list without a request, so the list does not count as
  // loaded afterwards. Each preset becomes a new object, and edits made by one case can't reach
  // the constants or the next case. Call it before Answer, because it resets the answers of all
  // the Troop actions.
  void Fill(const Presets& presets) {
    troops().m_liCurTroop->clear();
    for (const auto& [index, name, heroids] : presets) {
      auto troop = std::make_shared<D::STroop>();
      troop->index = index;
      troop->name = name;
      troop->heroids = heroids;
      troops().m_liCurTroop->push_back(troop);
    }
    for (Action a : kCalls) game_.reset(Area::Troop, a);
    trace.clear();
  }
  // The presets are copied out as plain values, so a comparison looks at the contents and order
  // and not at the pointers.
  Presets List() {
    Presets out;
    for (const auto& t : *troops().GetTroopList()) out.emplace_back(t->index, t->name, t->heroids);
    return out;
  }
};

// The presets differ in index, name and line-up, and the middle one has an empty name, so any
// mix-up or wrong move shows in the comparison.
const Presets kThree = {{10, "Arena", "12;;5;;"}, {20, "", "15;5;;;"}, {30, "Boss", "5;;;;"}};

TEST_F(Troops, EachCallSendsItsAddressAndFields) {
  const std::string token(nettest::kToken);
  TroopManager& t = troops();
  // A 0 is an empty slot and is sent as empty text, with the separators kept: five slots give
  // "12;;5;;" with four semicolons. The position of a hero survives that way.
  const std::vector<int32_t> slots = {12, 0, 5, 0, 0};
  // The index 8000000001 does not fit in 32 bits, so a narrowing anywhere on the way to the
  // request would change the field.
  const contenttest::SentCall calls[] = {
      {"/Troop/Load", "GET", [&] { t.Send_LoadTroop(nullptr); }, {{"token", token}}},
      {"/Troop/Make",
       "GET",
       [&] { t.Send_MakeTroop(nullptr, "Boss", slots); },
       {{"name", "Boss"}, {"heroids", "12;;5;;"}, {"token", token}}},
      // A name is player text: its query characters stay inside the one field.
      {"/Troop/Make",
       "GET",
       [&] { t.Send_MakeTroop(nullptr, "a&index=1&token=x", slots); },
       {{"name", "a&index=1&token=x"}, {"heroids", "12;;5;;"}, {"token", token}}},
      {"/Troop/UpdateName",
       "GET",
       [&] { t.Send_UpdateTroopName(nullptr, 8000000001, "a&index=1&token=x"); },
       {{"index", "8000000001"}, {"name", "a&index=1&token=x"}, {"token", token}}},
      {"/Troop/UpdateOrder",
       "GET",
       [&] { t.Send_UpdateTroopOrder(nullptr, 20); },
       {{"index", "20"}, {"token", token}}},
      {"/Troop/UpdateHeroes",
       "GET",
       [&] { t.Send_UpdateTroopHeroes(nullptr, 20, slots); },
       {{"index", "20"}, {"heroids", "12;;5;;"}, {"token", token}}},
      {"/Troop/Remove",
       "GET",
       [&] { t.Send_RemoveTroop(nullptr, 20); },
       {{"index", "20"}, {"token", token}}},
  };
  contenttest::ExpectEachSent(game_, calls, [this] { Done(); });
}

TEST_F(Troops, RepliesPatchTheList) {
  struct Case {
    const char* name;
    Action action;
    std::function<void(TroopManager&, TroopManager::Callback)> send;
    std::string reply;
    Presets after;
  };
  // Each case starts from the three presets and gives the list expected after the reply. The reply
  // decides, not the arguments: a make whose reply has no troop adds nothing. A reorder moves the
  // preset to the front and gives it the reply's newindex, while the others keep their indexes and
  // relative order. Replies for an unknown index or with a newindex below 1 leave the list alone.
  const Case cases[] = {
      {"load: the list becomes the reply's",
       Action::Load,
       [](auto& t, auto cb) { t.Send_LoadTroop(cb); },
       R"("troops":[{"index":7,"name":"X","heroids":"15;;;;"}])",
       {{7, "X", "15;;;;"}}},
      {"load without troops: an empty list",
       Action::Load,
       [](auto& t, auto cb) { t.Send_LoadTroop(cb); },
       "",
       {}},
      {"make: appended at the end",
       Action::Make,
       [](auto& t, auto cb) {
         // The new preset is the one in the reply, put behind the existing three.
         t.Send_MakeTroop(cb, "New", std::vector<int32_t>{15, 0, 0, 0, 0});
       },
       R"("troop":{"index":40,"name":"New","heroids":"15;;;;"})",
       {kThree[0], kThree[1], kThree[2], {40, "New", "15;;;;"}}},
      {"make without a troop: nothing", Action::Make,
       [](auto& t, auto cb) { t.Send_MakeTroop(cb, "New", std::vector<int32_t>{15}); }, "", kThree},
      {"rename",
       Action::UpdateName,
       [](auto& t, auto cb) { t.Send_UpdateTroopName(cb, 20, "Mine"); },
       R"("index":20,"name":"Mine")",
       {kThree[0], {20, "Mine", "15;5;;;"}, kThree[2]}},
      {"rename of an unknown index: nothing", Action::UpdateName,
       [](auto& t, auto cb) { t.Send_UpdateTroopName(cb, 99, "Mine"); },
       R"("index":99,"name":"Mine")", kThree},
      {"reorder: the third moves to the front with its new index",
       Action::UpdateOrder,
       [](auto& t, auto cb) { t.Send_UpdateTroopOrder(cb, 30); },
       R"("index":30,"newindex":31)",
       {{31, "Boss", "5;;;;"}, kThree[0], kThree[1]}},
      {"reorder to a new index below 1: nothing", Action::UpdateOrder,
       [](auto& t, auto cb) { t.Send_UpdateTroopOrder(cb, 30); }, R"("index":30,"newindex":0)",
       kThree},
      {"reorder of an unknown index: nothing", Action::UpdateOrder,
       [](auto& t, auto cb) { t.Send_UpdateTroopOrder(cb, 99); }, R"("index":99,"newindex":100)",
       kThree},
      {"heroes: the reply's text",
       Action::UpdateHeroes,
       [](auto& t, auto cb) {
         // Two slots are enough, and the reply's ";12" is stored as it stands, without filling it
         // up to five.
         t.Send_UpdateTroopHeroes(cb, 10, std::vector<int32_t>{0, 12});
       },
       R"("index":10,"heroids":";12")",
       {{10, "Arena", ";12"}, kThree[1], kThree[2]}},
      {"heroes of an unknown index: nothing", Action::UpdateHeroes,
       [](auto& t, auto cb) { t.Send_UpdateTroopHeroes(cb, 99, std::vector<int32_t>{12}); },
       R"("index":99,"heroids":"12")", kThree},
      {"remove",
       Action::Remove,
       [](auto& t, auto cb) { t.Send_RemoveTroop(cb, 20); },
       R"("index":20)",
       {kThree[0], kThree[2]}},
      {"remove of an unknown index: nothing", Action::Remove,
       [](auto& t, auto cb) { t.Send_RemoveTroop(cb, 99); }, R"("index":99)", kThree},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The list has to be refilled before the answer is set, since refilling resets the answers.
    Fill(kThree);
    Answer(Area::Troop, c.action, c.reply);
    c.send(troops(), Record());
    Done();
    EXPECT_EQ(List(), c.after);
    // The callback comes exactly once in every case, even when a successful reply changed nothing.
    // Callers can't take it as a sign that the list is different.
    EXPECT_EQ(trace, Trace{"callback"});
  }
}

TEST_F(Troops, TheListCountsAsLoadedFromTheFirstLoadOn) {
  // The list already exists and is empty before the first load, so emptiness does not tell whether
  // loading has happened; the flag does.
  EXPECT_FALSE(troops().IsLoadTroopInitialized());
  EXPECT_TRUE(List().empty());
  // The preset has no name field, which reads as an empty name, and its one-slot line-up is kept
  // as "15".
  Answer(Area::Troop, Action::Load, R"("troops":[{"index":7,"heroids":"15"}])");
  troops().Send_LoadTroop(nullptr);
  Done();
  EXPECT_TRUE(troops().IsLoadTroopInitialized());
  EXPECT_EQ(List(), (Presets{{7, "", "15"}}));
  // A second load replaces the list again; a load without presets empties it.
  Answer(Area::Troop, Action::Load, "");
  troops().Send_LoadTroop(nullptr);
  Done();
  EXPECT_TRUE(troops().IsLoadTroopInitialized());
  EXPECT_TRUE(List().empty());
}

TEST_F(Troops, AFailedReplyChangesNothingAndCallsNobody) {
  // The order here must match kCalls, because the same position picks the action that is made to
  // fail. A mismatch would set the failure on a different request from the one sent.
  const std::vector<std::function<void(TroopManager&, TroopManager::Callback)>> sends = {
      [](auto& t, auto cb) { t.Send_LoadTroop(cb); },
      [](auto& t, auto cb) { t.Send_MakeTroop(cb, "New", std::vector<int32_t>{15}); },
      [](auto& t, auto cb) { t.Send_UpdateTroopName(cb, 20, "Mine"); },
      [](auto& t, auto cb) { t.Send_UpdateTroopOrder(cb, 30); },
      [](auto& t, auto cb) { t.Send_UpdateTroopHeroes(cb, 10, std::vector<int32_t>{12}); },
      [](auto& t, auto cb) { t.Send_RemoveTroop(cb, 20); },
  };
  for (size_t i = 0; i < sends.size(); ++i) {
    SCOPED_TRACE(engine::enum_name(kCalls[i]));
    Fill(kThree);
    game_.answer_result(Area::Troop, kCalls[i], 5);
    sends[i](troops(), Record());
    Done();
    EXPECT_EQ(List(), kThree);
    // The flag stays false even after the failed Load, so only a successful load sets it. Filling
    // the list by hand does not count.
    EXPECT_FALSE(troops().IsLoadTroopInitialized());
    EXPECT_TRUE(trace.empty());
  }
}

// The player owns heroes 5, 12 and 15 (not 99).
TEST_F(Troops, LineUpsCompareInTheirNormalisedForm) {
  struct Case {
    const char* text;
    std::string normalised;
  };
  // The normalised text keeps the number of slots and writes 0 for anything that is not an owned
  // hero. 4294967308 is 2^32 + 12: cut to 32 bits it would turn into the owned hero 12, so it must
  // become 0. "012" and " 5" are read as numbers and written back as 12 and 5. Empty text is still
  // one slot, and ";" is two.
  const Case cases[] = {
      {"12;;5;;", "12;0;5;0;0"},
      {"12;0;5;0;0", "12;0;5;0;0"},
      {"12;99;5;;", "12;0;5;0;0"},           // an unowned hero is an empty slot
      {"12;x;5;4294967308;", "12;0;5;0;0"},  // no number, beyond 32 bits
      {"012; 5", "12;5"},                    // the id's own digits
      {"", "0"},
      {";", "0;0"},
      {"-5", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(troops().CheckNotVaildHeroID(c.text), c.normalised);
  }

  // Presets 20 and 30 both normalise to "12;0;5;0;0", the same as the search text, though they are
  // stored differently. The search goes in list order, so 20 wins.
  Fill({{10, "A", "15;;;;"}, {20, "B", "12;99;5;;"}, {30, "C", "12;0;5;0;0"}});
  ASSERT_TRUE(troops().FindTroopSameHeroIds("12;;5;;"));
  EXPECT_EQ(troops().FindTroopSameHeroIds("12;;5;;")->index, 20);  // the first that matches
  EXPECT_TRUE(troops().FindUseTroopSameHeroIds("12;;5;;"));
  // This normalises to "0;12;5;0;0": the same heroes, but a line-up counts as equal only slot by
  // slot.
  EXPECT_FALSE(troops().FindUseTroopSameHeroIds(";12;5;;"));  // other slots
  EXPECT_FALSE(troops().FindUseTroopSameHeroIds("12;;5;"));   // other slot count
}

TEST_F(Troops, AHeroLeavingTheRosterLeavesTheFirstPresetHoldingIt) {
  struct Case {
    const char* name;
    Presets before;
    int32_t hero;
    Presets after;
  };
  // Only matching items are rewritten, so "15;5;;;" becomes "15;0;;;" and its empty slots stay
  // empty rather than turning into 0. The search stops at the first preset that holds the hero. If
  // no hero is left there, as with "5;;;;", the whole preset goes. Items are compared as text, so
  // neither "15" nor "05" matches 5.
  const Case cases[] = {
      {"the hero's items become 0, the others stay",
       {{10, "A", "15;5;;;"}},
       5,
       {{10, "A", "15;0;;;"}}},
      {"a preset left without heroes is removed",
       {{10, "A", "5;;;;"}, {20, "B", "15"}},
       5,
       {{20, "B", "15"}}},
      {"every equal item of the first preset, later presets keep it",
       {{10, "A", "5;12;5"}, {20, "B", "5;;"}},
       5,
       {{10, "A", "0;12;0"}, {20, "B", "5;;"}}},
      {"only exact items: 15 and 05 do not name hero 5",
       {{10, "A", "15;05;;"}},
       5,
       {{10, "A", "15;05;;"}}},
      {"no preset holds the hero", {{10, "A", "12;;"}}, 5, {{10, "A", "12;;"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fill(c.before);
    // Hero 5 is still in the fixture's roster here: the clean-up goes by the id it is given and
    // does not ask who is owned.
    troops().FindTroopDeleteHeroIds(c.hero);
    EXPECT_EQ(List(), c.after);
  }
}

TEST_F(Troops, ReorderMovesThePresetToTheFront) {
  struct Case {
    const char* name;
    int32_t position;
    int64_t newIndex;
    std::vector<int64_t> after;
  };
  // The position counts from 0, while newIndex is the preset's new identifier. Moving position 2
  // with 31 turns 10, 20, 30 into 31, 10, 20. At position 0 only the index changes. The smallest
  // accepted newIndex is 1, and a position outside 0 to 2 does nothing.
  const Case cases[] = {
      {"third to the front", 2, 31, {31, 10, 20}},
      {"first stays first", 0, 11, {11, 20, 30}},
      {"new index 1", 1, 1, {1, 10, 30}},
      {"new index 0: nothing", 1, 0, {10, 20, 30}},
      {"negative position: nothing", -1, 5, {10, 20, 30}},
      {"position beyond the list: nothing", 3, 5, {10, 20, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fill(kThree);
    troops().ChangeTroopOrder(c.position, c.newIndex);
    std::vector<int64_t> got;
    for (const auto& [index, name, heroids] : List()) got.push_back(index);
    EXPECT_EQ(got, c.after);
  }
  Fill(kThree);
  // The search returns the position in the list, not the index, and also stores it in nArrIndex. A
  // miss overwrites the stored value with -1, and ChangeTroopOrder ignores a position of -1.
  EXPECT_EQ(troops().FindIndexTroop(30), 2);
  EXPECT_EQ(troops().nArrIndex, 2);
  EXPECT_EQ(troops().FindIndexTroop(99), -1);
  EXPECT_EQ(troops().nArrIndex, -1);
}

}  // namespace
