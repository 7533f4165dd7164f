// The hero roster without the game server: its order, its faction index, its queries, gains,
// losses and overwrites with the account's power kept in step, the new-hero queue, the promotion
// permission, the slot limit and the better-equipment check.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeroFixture.h"
#include "content/heroes/TroopManager.h"
#include "net/protocol/AccountRecords.h"
#include "support/DecodeJson.h"

namespace {

using namespace herotest;

// Adds nothing to the shared fixture. Unlike the ability fixtures, it leaves the tables unbuilt,
// so each test calls InitOk before it touches the roster.
class HeroRoster : public HeroTest {};

// The keys in order: owned before rented, level down, own level before lent, grade down, table id
// up, faction down. Each case ties on the keys before the one it names and, where it can, makes a
// later key point the other way.
TEST_F(HeroRoster, RosterOrderBySixKeys) {
  InitOk();
  // A rented hero is told apart by its record type. The cast only changes the pointer's static
  // type, so the roster still holds the derived object.
  auto rented = [](int32_t id, int32_t level) {
    auto hero = std::make_shared<D::SMercenaryRent>();
    hero->heroid = id;
    hero->tableid = 101;
    hero->level = level;
    return std::static_pointer_cast<D::SHero>(hero);
  };
  struct Case {
    const char* key;
    Shared<D::SHero> second;  // given first, sorted second
    Shared<D::SHero> first;
  };
  const Case cases[] = {
      {"an owned hero of level 200 after a rented one of level 1", MakeHero({1, 101, 200}),
       rented(2, 1)},
      {"higher level first", MakeHero({1, 101, 10, 9}), MakeHero({2, 101, 11, 1})},
      {"own level before a lent one, whatever the grade", MakeHero({1, 101, 10, 9, 1}),
       MakeHero({2, 101, 10, 1, 0})},
      {"higher grade first", MakeHero({1, 101, 10, 3}), MakeHero({2, 101, 10, 4})},
      {"lower table id first", MakeHero({1, 103, 10, 4}), MakeHero({2, 102, 10, 4})},
      {"higher faction first", MakeHero({1, 101, 10, 4, 0, 2}), MakeHero({2, 101, 10, 4, 0, 5})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The list is given in the wrong order, so a sort that treats the pair as equal would leave 1,
    // 2 and fail.
    auto list = MakeSharedList<Shared<D::SHero>>({c.second, c.first});
    heroes().SetHeroList(list);
    EXPECT_EQ(Ids(heroes().GetHeroList()), (std::vector<int32_t>{2, 1}));
  }
  // Lent levels 1 and 2 tie at the level-sync key: the grade decides.
  Roster({{1, 101, 10, 3, 1}, {2, 101, 10, 5, 2}});
  // The level-sync key only asks whether a level is lent, not how large the number is. Comparing
  // the numbers would put hero 1 first.
  EXPECT_EQ(Ids(heroes().GetHeroList()), (std::vector<int32_t>{2, 1}));
}

// The index files a hero by the faction of its type's unit row, not by the one in its own record,
// so hero 3 appears under 1 and not under 4. Within a faction the roster's order is kept: level 8
// before level 7 gives 4, 3.
TEST_F(HeroRoster, FactionIndexFollowsTheUnitRowsAndTheRosterObject) {
  InitOk();
  // Hero 3's record names faction 4, its unit row faction 1.
  auto list = Roster({{1, 102, 5}, {2, 901, 9}, {3, 101, 7, 1, 0, 4}, {4, 103, 8}});
  EXPECT_EQ(heroes().GetHeroList(), list) << "the given list object is the roster";
  EXPECT_EQ(heroes().FindHeroListbyProperty(PropertyType::None), list);
  EXPECT_EQ(Ids(list), (std::vector<int32_t>{2, 4, 3, 1}));

  struct Case {
    int32_t faction;
    std::vector<int32_t> ids;
  };
  for (const Case& c : {Case{1, {4, 3}},
                        {2, {1}},
                        {3, {}},
                        {4, {}},
                        {5, {}},
                        {6, {}},
                        {9, {2}},
                        {7, {}},
                        {-1, {}}}) {
    SCOPED_TRACE(c.faction);
    EXPECT_EQ(Ids(heroes().GetTypeHeroList(c.faction)), c.ids);
  }
  // Asking for the unknown factions 7 and -1 gave empty lists without adding entries. Factions 1
  // to 6 are present even when empty; 9 exists because type 901 is in the roster.
  EXPECT_EQ(heroes().m_dicPropertyHero.size(), 7u);  // 1 to 6 and 9

  // Sorting the list the query gave sorts the roster and rebuilds the index from it.
  list->at(2)->level = 99;
  // The list from the query is the roster itself, so sorting it in place must also refresh the
  // faction lists, which would otherwise keep 4 before 3. Fire reads the list of faction 1.
  heroes().SortHeroList(heroes().FindHeroListbyProperty(PropertyType::None));
  EXPECT_EQ(Ids(heroes().GetHeroList()), (std::vector<int32_t>{3, 2, 4, 1}));
  EXPECT_EQ(Ids(heroes().FindHeroListbyProperty(PropertyType::Fire)), (std::vector<int32_t>{3, 4}));

  // No list: an empty roster, six empty faction lists, the book kept.
  Book({{101, 3}});
  // A null list clears the heroes and resets the index to the six known factions, dropping the
  // entry for 9. The book has its own life: type 101 is still known with no hero left.
  heroes().SetHeroList(nullptr);
  EXPECT_EQ(heroes().HeroCount(), 0);
  ASSERT_EQ(heroes().m_dicPropertyHero.size(), 6u);
  for (const auto& [faction, heroesOf] : heroes().m_dicPropertyHero) EXPECT_TRUE(heroesOf->empty());
  EXPECT_TRUE(heroes().CheckUseHero(101));
}

TEST_F(HeroRoster, Queries) {
  InitOk();
  // Roster order 1, 2, 4, 3, 5, 6; faction 1 holds 1, 2, 3, 6 and faction 2 holds 4, 5.
  Roster({{1, 101, 30}, {2, 101, 20}, {3, 101, 10}, {4, 102, 15}, {5, 102, 5}, {6, 103, 1}});
  auto artifact = std::make_shared<D::SArtifact>();
  artifact->artifactid = 77;
  heroes().FindHerobyHeroID(4)->artifact = artifact;
  Book({{101, 5}, {102, 2}});
  heroes().GetBookList()->at(0)->recved = true;

  const HeroManager& h = heroes();
  EXPECT_EQ(h.FindHerobyHeroID(2)->level, 20);
  EXPECT_EQ(h.FindHerobyHeroID(99), nullptr);
  // Rentals are the mercenary manager's (tests/content/mercenary); before it starts there are none.
  EXPECT_EQ(h.GetHeroData(9, 500), nullptr);
  EXPECT_FALSE(h.IsExistHeroID(9, 500));
  EXPECT_TRUE(h.IsExistHeroID(1, 0));
  // First means first in roster order, so of heroes 4 and 5 the one with the higher level is
  // found.
  EXPECT_EQ(h.FindFirstByTableID(102)->heroid, 4);
  EXPECT_EQ(h.FindFirstByTableID(104), nullptr);
  EXPECT_EQ(h.FindEquipArtifactHero(77)->heroid, 4);
  EXPECT_EQ(h.FindEquipArtifactHero(78), nullptr);

  // Positions and neighbours in the roster (0) and a faction list; both ends wrap.
  struct Step {
    int32_t hero;
    int32_t faction;
    int32_t index, previous, next;
  };
  // Hero 6 is last in the roster, so its next is hero 1 again. Hero 4 isn't in faction 1: its
  // index is -1, next steps to position 0 and finds hero 1, while previous gives hero 4 back.
  for (const Step& s :
       {Step{1, 0, 0, 6, 2}, Step{6, 0, 5, 5, 1}, Step{4, 0, 2, 2, 3}, Step{1, 1, 0, 6, 2},
        Step{6, 1, 3, 3, 1}, Step{4, 1, -1, 4, 1}, Step{5, 2, 1, 4, 4}}) {
    SCOPED_TRACE(std::to_string(s.hero) + " in " + std::to_string(s.faction));
    const auto hero = h.FindHerobyHeroID(s.hero);
    EXPECT_EQ(h.GetHeroListIndex(*hero, s.faction), s.index);
    EXPECT_EQ(h.GetPreviousHero(hero, s.faction)->heroid, s.previous);
    EXPECT_EQ(h.GetNextHero(hero, s.faction)->heroid, s.next);
  }
  // The two directions differ on an empty list: next has nothing to return and gives null,
  // previous returns the hero it was given. Callers of next must check for null.
  EXPECT_EQ(h.GetNextHero(h.FindHerobyHeroID(1), 5), nullptr) << "an empty list";
  EXPECT_EQ(h.GetPreviousHero(h.FindHerobyHeroID(1), 5)->heroid, 1) << "not in the list";

  // The idle battle: one hero per type, at most five, in roster order.
  EXPECT_EQ(Ids(h.FindIdleHeroListNoOverlapTableID()), (std::vector<int32_t>{1, 4, 6}));

  EXPECT_TRUE(h.CheckUseHero(102));
  // Whether a type was ever met is read from the book, not the roster: hero 6 is of type 103, but
  // the book has no entry for it.
  EXPECT_FALSE(h.CheckUseHero(103));
  EXPECT_EQ(h.FindSBookUnitID(102)->maxgrade, 2);
  // A type without an entry gives a blank record instead of null, so callers can read its fields
  // directly. The size check below shows that the blank doesn't enter the book, where it would
  // count as a met type.
  const auto blank = h.FindSBookUnitID(103);
  EXPECT_EQ((std::tuple{blank->tableid, blank->maxgrade, blank->recved}),
            (std::tuple{0, 0, false}));
  EXPECT_EQ(h.GetBookList()->size(), 2u) << "a blank entry is not added";
  // One uncollected entry is enough: 101 is already received, 102 is not. Once both are, nothing
  // is left to claim.
  EXPECT_TRUE(h.HaveBookReward());
  h.GetBookList()->at(1)->recved = true;
  EXPECT_FALSE(h.HaveBookReward());
  // Counts the hero rows of the unit table, whatever the player owns, including type 901 with its
  // unusual faction.
  EXPECT_EQ(HeroManager::GetHeroTableCount(), 6) << "the monster is no hero type";
}

// One gain touches five things: the roster, the faction list, the book, the total power and, for a
// type the book doesn't know, the announcement queue. The red dot is refreshed last, after the
// power.
TEST_F(HeroRoster, GainsEnterTheRosterTheBookAndTheWaitList) {
  InitOk();
  Roster({{1, 101, 50, 4}});
  Book({{101, 4}});
  Helper_UserStatus::SetTotalPower(100);

  struct Case {
    const char* name;
    int32_t heroid, tableid, grade;
    int32_t bookGrade;  // the book's best grade of the type afterwards
    bool waiting;       // a newly met type waits for its announcement
  };
  const Case cases[] = {
      {"a new type", 2, 102, 3, 3, true},
      {"a known type at a lower grade keeps the best", 3, 101, 2, 4, false},
      {"a known type at a higher grade raises it", 4, 101, 6, 6, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trace.clear();
    const int64_t before = Helper_UserStatus::GetTotalPower();
    D::SLittleHero gained;
    gained.heroid = c.heroid;
    gained.tableid = c.tableid;
    gained.grade = c.grade;
    gained.level = 40;  // not used: a gained hero starts at level 1
    gained.skinid = 7;
    heroes().IncreaseHero(gained);
    const auto hero = heroes().GetHeroList()->back();
    EXPECT_EQ(hero->heroid, c.heroid);
    EXPECT_EQ((std::tuple{hero->level, hero->signature, hero->skinid, hero->locking}),
              (std::tuple{1, -1, 7, false}));
    // The gained record carries no faction, so the new hero takes it from its unit row: 2 for type
    // 102 and 1 for type 101.
    EXPECT_EQ(hero->factionid, c.tableid == 102 ? 2 : 1);
    EXPECT_EQ(heroes().GetTypeHeroList(hero->factionid)->back(), hero);
    EXPECT_EQ(heroes().FindSBookUnitID(c.tableid)->maxgrade, c.bookGrade);
    EXPECT_EQ(heroes().IsNewHero(c.tableid), c.waiting);
    // Level 1 and the gained grade decide the power: grade 3 adds 1000 + 30 = 1030. Had the given
    // level 40 been used, it would add 40,030.
    const int64_t added = 1000 + c.grade * 10;
    EXPECT_EQ(Helper_UserStatus::GetTotalPower(), before + added);
    EXPECT_EQ(trace, (Trace{"power " + std::to_string(before + added) + " owned 0", "dot ASEND"}));
  }
  EXPECT_EQ(heroes().GetBookList()->size(), 2u);
  EXPECT_EQ(Helper_UserStatus::GetHighTotalPower(), 0) << "single gains do not report";
  // Hero 4 has the best grade of the three level 1 heroes and would move ahead of 2 and 3 in a
  // sort. Gains leave it at the end, which the checks of back() above rely on.
  EXPECT_EQ(Ids(heroes().GetHeroList()), (std::vector<int32_t>{1, 2, 3, 4})) << "appended unsorted";

  // The list form reports a new highest total once, after the last hero.
  auto list = MakeSharedList<Shared<D::SLittleHero>>();
  for (int32_t id : {5, 6}) {
    auto g = std::make_shared<D::SLittleHero>();
    g->heroid = id;
    g->tableid = 104;
    g->grade = 1;
    list->push_back(g);
  }
  heroes().IncreaseHero(list);
  // The total is now 100 + 1030 + 1020 + 1060 for the single gains and 2 x 1010 for this list,
  // 5230 in all, and the highest total has jumped from 0 to the same number.
  EXPECT_EQ(Helper_UserStatus::GetHighTotalPower(), Helper_UserStatus::GetTotalPower());
  // A null list is ignored, so the count stays at the first hero, three single gains and two from
  // the list.
  heroes().IncreaseHero(SharedList<Shared<D::SLittleHero>>());
  EXPECT_EQ(heroes().HeroCount(), 6);
}

// Losing a hero undoes a gain and also gives back what it wore. The hero is matched by its id, and
// the power to take off comes from the stored record, not from the one passed in.
TEST_F(HeroRoster, LossesReturnTheWornPiecesAndLowerThePower) {
  InitOk();
  auto list = Roster({{1, 101, 3}, {2, 102, 2}, {3, 103, 1}});
  // Worn pieces live in the hero's own list and not in the owned list, so the two lists share no
  // piece, and each must be moved when its wearer leaves.
  list->at(0)->equips =
      MakeSharedList<Shared<D::SEquip>>({MakePiece(31, 11, 2), MakePiece(32, 13, 1)});
  equipment().m_liEquipList->push_back(MakePiece(40, 12, 9));
  Helper_UserStatus::SetTotalPower(10'000);
  Helper_UserStatus::SetHighTotalPower(20'000);

  heroes().DecreaseHero(*MakeHero({1}));  // a stale copy: the stored record's pieces return
  EXPECT_EQ(Ids(heroes().GetHeroList()), (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(Ids(heroes().GetTypeHeroList(1)), (std::vector<int32_t>{3}));
  std::vector<int32_t> owned;
  for (const auto& p : *equipment().m_liEquipList) owned.push_back(p->equipid);
  // The fixture's equipment rows use their index as grade, so 13, 12, 11 is highest grade first,
  // and the returned pieces are merged with piece 40 rather than appended.
  EXPECT_EQ(owned, (std::vector<int32_t>{32, 40, 31})) << "re-sorted: grade 13, 12, 11";
  // Base 3,010; both pieces with the bonus, as their bonus id 0 is the record's faction 0.
  EXPECT_EQ(Helper_UserStatus::GetTotalPower(), 10'000 - 3010 - 201 - 101);
  EXPECT_EQ(Helper_UserStatus::GetHighTotalPower(), 20'000) << "a loss reports only a new high";

  // A hero the roster does not hold changes nothing, and its pieces are not the player's.
  trace.clear();
  // Returning this stranger's piece 50 would create equipment the player never had, so the id is
  // looked up before anything is changed. The empty trace shows that neither power nor red dots
  // were touched.
  auto stranger = MakeHero({9, 101, 5});
  stranger->equips = MakeSharedList<Shared<D::SEquip>>({MakePiece(50, 11, 1)});
  heroes().DecreaseHero(*stranger);
  EXPECT_EQ(equipment().m_liEquipList->size(), 3u);
  EXPECT_TRUE(trace.empty());

  // An unknown id in the list is skipped and the rest is still handled: 9 does nothing, 3 is
  // removed.
  heroes().DecreseHerobyID(MakeSharedList<int32_t>({9, 3}));
  EXPECT_EQ(Ids(heroes().GetHeroList()), (std::vector<int32_t>{2}));
  heroes().DecreaseHero(MakeSharedList<Shared<D::SHero>>({MakeHero({2})}));
  EXPECT_EQ(heroes().HeroCount(), 0);
}

// An overwrite takes the old hero's power off, swaps the stored pointer, raises the book's grade
// and adds the new power. Taking off must come first, while the old level, grade and pieces can
// still be read.
TEST_F(HeroRoster, OverwriteReplacesTheObjectAndKeepsThePowerInStep) {
  InitOk();
  auto list = Roster({{1, 101, 10, 2, 0, 1}, {2, 102, 5, 1}});
  list->at(0)->equips = MakeSharedList<Shared<D::SEquip>>({MakePiece(31, 11, 2, 1)});
  Book({{101, 2}, {102, 1}});
  Helper_UserStatus::SetTotalPower(50'000);
  Helper_UserStatus::SetHighTotalPower(50'000);
  // Holding the old record keeps its memory in use, so the new one can't get the same address and
  // the inequality below means something.
  const auto old = heroes().FindHerobyHeroID(1);

  // The new record is of another faction by its record, with no equipment list and level 99.
  auto next = MakeHero({1, 101, 99, 5, 0, 4});
  heroes().OverWriteGradebyHero(next, true);
  const auto stored = heroes().FindHerobyHeroID(1);
  EXPECT_EQ(stored, next);
  EXPECT_NE(stored, old) << "the old object is dropped";
  EXPECT_EQ(stored->level, 10) << "ignorelv keeps the stored level";
  ASSERT_NE(stored->equips, nullptr);
  // The new record's missing equipment list becomes an empty one, so readers need no null check.
  // The old piece isn't handed back: the trace shows 0 owned pieces throughout.
  EXPECT_TRUE(stored->equips->empty());
  // Filed under faction 1 although the record says 4, since the unit row decides here too.
  EXPECT_EQ(heroes().GetTypeHeroList(1)->at(0), next) << "the index is rebuilt";
  EXPECT_EQ(heroes().FindSBookUnitID(101)->maxgrade, 5);
  // Off: base 10,020 and the piece 201 (its bonus id matches the record's faction 1); on: 10,050.
  EXPECT_EQ(trace, (Trace{"power 39779 owned 0", "power 49829 owned 0"}));
  EXPECT_EQ(Helper_UserStatus::GetHighTotalPower(), 50'000) << "not above the highest total";

  // Without ignorelv the new level counts; a new high is reported.
  trace.clear();
  heroes().OverWriteGradebyHero(MakeHero({1, 101, 12, 5}), false);
  EXPECT_EQ(heroes().FindHerobyHeroID(1)->level, 12);
  // The new total is 51,829. That passes the former high of 50,000, unlike the first overwrite,
  // which ended below it.
  EXPECT_EQ(Helper_UserStatus::GetTotalPower(), 49'829 - 10'050 + 12'050);
  EXPECT_EQ(Helper_UserStatus::GetHighTotalPower(), Helper_UserStatus::GetTotalPower());

  // A hero the roster does not hold: only the index is rebuilt.
  trace.clear();
  heroes().OverWriteGradebyHero(MakeHero({7, 103, 1, 1}), false);
  EXPECT_EQ(heroes().HeroCount(), 2);
  EXPECT_TRUE(trace.empty());

  // Abilities and skins of every hero of a type.
  heroes().OverWriteAbilityHero(101, MakeSharedList<int32_t>({4, 5}));
  EXPECT_EQ(*heroes().FindHerobyHeroID(1)->abilitys, (std::vector<int32_t>{4, 5}));
  // Skins are changed by type, so hero 2 of type 102 keeps skin 0.
  heroes().ChangeAllSkinHero(101, 3101);
  EXPECT_EQ(heroes().FindHerobyHeroID(1)->skinid, 3101);
  EXPECT_EQ(heroes().FindHerobyHeroID(2)->skinid, 0);
}

// The wait list holds heroes still to be announced; the stack holds types whose announcement was
// asked for while a popup was open. Putting a type off leaves it in the wait list, and both are
// cleaned up when it is finally shown.
TEST_F(HeroRoster, NewHeroQueue) {
  InitOk();
  bool popupShown = false;
  HeroHooks::IsNewHeroPopupShown = [&popupShown] { return popupShown; };
  auto waiting = [this] {
    std::vector<int32_t> out;
    for (const auto& h : heroes().m_llNewHeroPopupWaitList) out.push_back(h->tableid);
    return out;
  };
  // Replaces the queue directly, without gaining heroes, so a case can hold the same type twice.
  auto wait = [this](std::vector<int32_t> tableids) {
    heroes().m_llNewHeroPopupWaitList.clear();
    for (int32_t t : tableids) heroes().m_llNewHeroPopupWaitList.push_back(MakeHero({0, t}));
  };
  struct Case {
    const char* name;
    std::vector<int32_t> waiting;
    std::vector<int32_t> stack;
    bool shown;
    int32_t tableid;
    std::vector<int32_t> waitingAfter;
    std::vector<int32_t> stackAfter;
  };
  const Case cases[] = {
      {"-1 removes the newest", {101, 102, 101}, {}, false, -1, {101, 102}, {}},
      {"a type removes its first record", {101, 102, 101}, {}, false, 101, {102, 101}, {}},
      {"a type not waiting changes nothing", {101}, {}, false, 104, {101}, {}},
      {"an empty list changes nothing", {}, {}, false, -1, {}, {}},
      {"put off while a popup is shown", {101, 102}, {}, true, 102, {101, 102}, {102}},
      {"put off once per type", {101, 102}, {102}, true, 102, {101, 102}, {102}},
      {"not put off when not waiting", {101}, {}, true, 104, {101}, {}},
      {"-1 is never put off", {101}, {}, true, -1, {101}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wait(c.waiting);
    heroes().m_newHeroPopupWaitStack = c.stack;
    popupShown = c.shown;
    // The event removes at most one record. For {101, 102, 101}, the value -1 takes from the back
    // and leaves 101, 102, while 101 takes the first match and leaves 102, 101.
    heroes().OnShowNewHero.raise(c.tableid);
    EXPECT_EQ(waiting(), c.waitingAfter);
    EXPECT_EQ(heroes().m_newHeroPopupWaitStack, c.stackAfter);
  }
  // A closed popup lets the newest postponed announcement follow.
  wait({101, 102, 103});
  heroes().m_newHeroPopupWaitStack = {101, 103};
  popupShown = false;
  // One raise handles one postponed type, the newest: 103 leaves both lists, and 101 stays
  // postponed until the next popup closes.
  heroes().OnShowNewHeroSweepStack.raise();
  EXPECT_EQ(waiting(), (std::vector<int32_t>{101, 102}));
  EXPECT_EQ(heroes().m_newHeroPopupWaitStack, (std::vector<int32_t>{101}));

  // Bound once however often it is bound.
  heroes().BindNewHeroEvent();
  heroes().BindNewHeroEvent();
  // With a second binding this single raise would remove two records and leave the queue empty
  // instead of 101.
  heroes().OnShowNewHero.raise(-1);
  EXPECT_EQ(waiting(), (std::vector<int32_t>{101}));
}

// The rule only bites one step below the overlap grade, 7 here: promotion is refused when another
// hero of the same type already stands at 8. A null hero is allowed, so callers must not take true
// as proof that a hero exists.
TEST_F(HeroRoster, PromotionPermissionAtTheOverlapGrade) {
  InitOk();
  ASSERT_EQ(HeroManager::OverlapGrade(), 8);
  Roster({{1, 101, 1, 8}, {2, 101, 1, 7}, {3, 101, 1, 6}, {4, 102, 1, 7}});
  struct Case {
    const char* name;
    Shared<D::SHero> hero;
    bool promote;
  };
  const Case cases[] = {
      {"no hero", nullptr, true},
      {"below the overlap grade less one", heroes().FindHerobyHeroID(3), true},
      {"one below, another of the type holds it", heroes().FindHerobyHeroID(2), false},
      {"one below, alone of its type", heroes().FindHerobyHeroID(4), true},
      {"the holder itself", heroes().FindHerobyHeroID(1), true},
  };
  for (const Case& c : cases) EXPECT_EQ(heroes().IsPromote(c.hero), c.promote) << c.name;

  AccountManager::Instance()->SetUserDataInfo(
      testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
          R"({"result":0,"token":"t","now":"2024-03-01T12:00:00","currency":{"gold":1},
              "lastidle":"2024-03-01T10:00:00","basic":{"playerid":7},"admin":true})"));
  // The same hero 2 was refused just before, so it is the administrator flag of the login that
  // lifts the rule.
  EXPECT_TRUE(heroes().IsPromote(heroes().FindHerobyHeroID(2))) << "an administrator";
}

TEST_F(HeroRoster, SlotLimitShowsItsToast) {
  InitOk();
  AccountManager::Instance()->UpdateHeroSlot(3);
  Roster({{1}, {2}, {3}});
  // The argument is the number of heroes about to be added. 3 + 0 fits the 3 slots exactly; 3 + 1
  // doesn't. The check shows the toast itself, so calling it is not a silent query.
  EXPECT_FALSE(heroes().IsOutRangeInventory(0));
  EXPECT_TRUE(accountUi->shown.empty());
  EXPECT_TRUE(heroes().IsOutRangeInventory(1));
  ASSERT_EQ(accountUi->shown.size(), 1u);
  EXPECT_EQ(accountUi->shown[0].key, "ui_localize_outrange_heroinventory");
  EXPECT_EQ(accountUi->shown[0].duration, 1.0f);
}

// Two separate reasons give true: something better exists for a worn piece, or an owned piece fits
// a part that is empty.
TEST_F(HeroRoster, BetterEquipmentForAWornPieceOrAnEmptyPart) {
  InitOk();
  struct Asked {
    int32_t id, lv;
    bool bonus;
    int32_t faction;
  };
  std::vector<Asked> asked;
  bool better = false;
  // Notes each question and answers with the flag the case sets, so the test sees what the manager
  // passes on as well as what it makes of the answer.
  StatusEnvironment::ReadySmartEquip = [&](int32_t id, int32_t lv, bool bonus, int32_t faction) {
    asked.push_back({id, lv, bonus, faction});
    return better;
  };
  auto hero = MakeHero({1, 101, 1, 1, 0, 3});
  auto worn = MakeSharedList<Shared<D::SEquip>>({MakePiece(31, 11, 4, 3), MakePiece(32, 13, 2, 1)});
  struct Case {
    const char* name;
    bool better;
    std::vector<int32_t> owned;  // table ids of owned unworn pieces
    bool result;
  };
  const Case cases[] = {
      {"nothing better, nothing to fill", false, {}, false},
      {"a better piece for a worn one", true, {}, true},
      {"an owned piece fits an empty part", false, {11}, true},
      {"owned pieces only for filled parts", false, {13}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    better = c.better;
    asked.clear();
    equipment().m_liEquipList->clear();
    for (int32_t t : c.owned) equipment().m_liEquipList->push_back(MakePiece(60, t, 1));
    // The weapon part is empty when only the helmet is worn.
    auto helmetOnly = MakeSharedList<Shared<D::SEquip>>({worn->at(1)});
    // Cases with owned pieces use the hero without a weapon: owned weapon 11 fills that gap, while
    // helmet 13 has no empty part to go to. The other cases wear both pieces.
    const bool got = c.owned.empty() ? heroes().CheckHeroSmartEquipment(worn, *hero)
                                     : heroes().CheckHeroSmartEquipment(helmetOnly, *hero);
    EXPECT_EQ(got, c.result);
  }
  // The faction bonus of a worn piece is its bonus id matching the hero's record.
  better = false;
  asked.clear();
  heroes().CheckHeroSmartEquipment(worn, *hero);
  ASSERT_EQ(asked.size(), 2u);
  // The question carries the table id 11, not the piece's own id 31. Bonus id 3 equals the hero's
  // faction 3, so the bonus holds; the helmet's bonus id 1 doesn't match.
  EXPECT_EQ((std::tuple{asked[0].id, asked[0].lv, asked[0].bonus, asked[0].faction}),
            (std::tuple{11, 4, true, 3}));
  EXPECT_FALSE(asked[1].bonus);
  EXPECT_FALSE(heroes().CheckHeroSmartEquipment(nullptr, *hero));

  // Over the first count heroes of the roster.
  *equipment().m_liEquipList = {MakePiece(60, 13, 1)};
  Roster({{1, 101, 9}, {2, 101, 1}});
  heroes().FindHerobyHeroID(1)->equips = MakeSharedList<Shared<D::SEquip>>({MakePiece(33, 13, 1)});
  heroes().FindHerobyHeroID(2)->equips = MakeSharedList<Shared<D::SEquip>>();
  // Hero 1 has the higher level and comes first, and it already wears a helmet, so a count of 1
  // finds nothing. Only a count of 2 reaches hero 2, whose empty helmet part the owned piece fits.
  // A count of 0 looks at nobody.
  EXPECT_FALSE(heroes().CheckHeroSmartEquipmentALL(0));
  EXPECT_FALSE(heroes().CheckHeroSmartEquipmentALL(1));
  EXPECT_TRUE(heroes().CheckHeroSmartEquipmentALL(2));
}

// Releasing the singletons discards the manager with all it holds, and the next access builds a
// new one. It begins with six empty faction lists and its events already bound, so nobody has to
// call BindNewHeroEvent after a restart.
TEST_F(HeroRoster, ARestartLeavesNoRosterBookOrQueue) {
  InitOk();
  Roster({{1}, {2}});
  D::SLittleHero gained;
  gained.heroid = 3;
  gained.tableid = 104;
  heroes().IncreaseHero(gained);
  heroes().m_newHeroPopupWaitStack.push_back(104);
  ASSERT_TRUE(heroes().IsNewHero(104));

  Singleton::Data::SingletonData<>::ReleaseSingletons();
  Singleton::Data::SingletonData<>::CollectReleased();
  EXPECT_EQ(heroes().HeroCount(), 0);
  EXPECT_TRUE(heroes().GetBookList()->empty());
  EXPECT_TRUE(heroes().m_llNewHeroPopupWaitList.empty());
  EXPECT_TRUE(heroes().m_newHeroPopupWaitStack.empty());
  EXPECT_EQ(heroes().m_dicPropertyHero.size(), 6u);
  // The new instance handles its events again.
  heroes().m_llNewHeroPopupWaitList.push_back(MakeHero({0, 101}));
  heroes().OnShowNewHero.raise(-1);
  EXPECT_TRUE(heroes().m_llNewHeroPopupWaitList.empty());
}

}  // namespace
