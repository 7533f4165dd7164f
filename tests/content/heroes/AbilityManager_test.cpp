// The hero abilities: the lock mask, the option index's decode, the grade letters and title keys,
// the chances and the option rows the tables give, the free rolls of a day with its reset, the
// login step, and the four requests against the loopback game server with the order in which
// their replies change the items, the wallet, the groups, the heroes' lines and power, the
// pending cube result and reach the callback.

#include "content/heroes/AbilityManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <span>
#include <string>
#include <vector>

#include "../RequestFixture.h"
#include "AbilityFixture.h"
#include "HeroFixture.h"
#include "account/AccountRequestHooks.h"
#include "account/DailyChangeHooks.h"
#include "content/heroes/HeroServices.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/Environment.h"
#include "model/DataStorage/PrefsManager.h"
#include "model/DefineAbility.h"
#include "net/NetTestSupport.h"
#include "support/DecodeJson.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/DefineAbilityTables.h"
#include "tables/registry/Ability.h"
#include "tables/rows/AbilityTables.h"

namespace {

using namespace herotest;
using gametest::Action;
using gametest::Area;
using Ability = AbilityManager;
using OptionType = ZKShare::Define::AbilityOptionType;
namespace DA = DataStorage::DATA_ABILITY;

// Option rows: atk_up (2) at grade A values 1 and 2 (2011, 2012), at SS value 1 (2031); hp_up_per
// (8) at S value 1 (8021, 0.05, a level step of 10). Chances: atk_up 0.0125 at A, 0 at S, the
// smallest positive float at SS, 0.5 at SSS.
void AddAbilityRows(TableData::TableGroup& group) {
  // An index packs option, grade and value: 2031 reads as option 20, grade 3, value 1, and grade 3
  // is SS. Each row's index therefore has to agree with its grade and value columns, or the decode
  // tests and the table lookups would describe different rows.
  abilitytest::AddOptionValues(group, {{2011, "atk_up", "A", 1, 0, 10},
                                       {2012, "atk_up", "A", 2, 0, 20},
                                       {2031, "atk_up", "SS", 1, 0, 30},
                                       {8021, "hp_up_per", "S", 1, 10, 0.05f}});
  // A single chance row carries all four grades. The zero at S and the smallest positive float at
  // SS exist to tell "no chance" and "practically no chance" apart from a real one when the active
  // check is tested.
  auto percent = registrytest::AddRow(group.AbilityPercentTable);
  percent->index = 1;
  percent->AbilityOptionID = "atk_up";
  percent->AbilityAGrade = 0.0125f;
  percent->AbilitySGrade = 0;
  percent->AbilitySSGrade = std::numeric_limits<float>::denorm_min();
  percent->AbilitySSSGrade = 0.5f;
}

using abilitytest::Group;

// The groups as "table:grade:lines".
std::vector<std::string> Groups() {
  // Reads the live manager at the moment of the call, so a call inside a hook or callback shows
  // what was already stored by then.
  std::vector<std::string> out;
  for (const auto& g : Ability::Instance()->m_abilityList) {
    std::string text = std::to_string(g->tableid) + ":" + std::to_string(g->abilitygrade) + ":";
    // A missing line list prints like an empty one. Both branches give a vector by value, so the
    // loop runs over a copy that lives until the loop ends.
    for (int32_t line : g->abilitys ? *g->abilitys : std::vector<int32_t>{}) {
      text += std::to_string(line) + ",";
    }
    out.push_back(text);
  }
  return out;
}

// Line i, counted from 0, contributes the bit 1 << (i + 1), so bit 0 stays clear. Locks on the
// first and third lines give 2 + 8 = 10. The last case locks a fourth line as well, yet expects 2
// + 4 = 6: lines past the third add nothing.
TEST(AbilityRules, TheLockMaskOrsTheBitsOfTheLockedLines) {
  struct Case {
    std::vector<bool> locks;
    int32_t mask;
  };
  const Case cases[] = {
      {{false, false, false}, 0},
      {{}, 0},
      {{true, false, true}, 10},
      {{false, true, false}, 4},
      {{true}, 2},
      {{true, true, true}, 14},
      {{false, false, true}, 8},
      {{true, true, false, true}, 6},
  };
  for (const Case& c : cases) {
    // std::vector<bool> packs its elements and can't be viewed as a span of bool, so the flags are
    // copied to a plain array. The size checks keep short cases from reading past their end, and
    // the span below is cut to the case's own length, which is zero for the empty case.
    const bool flags[4] = {c.locks.size() > 0 && c.locks[0], c.locks.size() > 1 && c.locks[1],
                           c.locks.size() > 2 && c.locks[2], c.locks.size() > 3 && c.locks[3]};
    EXPECT_EQ(DefineAbility::LockMask(std::span<const bool>(flags, c.locks.size())), c.mask)
        << ::testing::PrintToString(c.locks);
  }
}

// The last digit is the value, the tens digit the grade, and whatever stands above them the
// option: 1234 gives 12, 3 and 4. Short indexes need no special case, as 7 gives option 0, grade
// 0, value 7.
TEST(AbilityRules, IndexDecodeGradeLettersAndTitleKeys) {
  struct Decode {
    int32_t index, option, grade, value;
  };
  for (const Decode& c : {Decode{1234, 12, 3, 4}, Decode{2011, 20, 1, 1}, Decode{8021, 80, 2, 1},
                          Decode{0, 0, 0, 0}, Decode{7, 0, 0, 7}, Decode{345, 3, 4, 5}}) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(DefineAbility::indexToIndex(c.index), c.option);
    EXPECT_EQ(DefineAbility::indexToGrade(c.index), c.grade);
    EXPECT_EQ(DefineAbility::indexToValueIndex(c.index), c.value);
  }
  struct Grade {
    int32_t value;
    const char* letters;
    const char* title;
  };
  // Grades 1 to 4 have letters of their own. Zero, negatives and anything above 4 fall back to the
  // letter A, so the letters alone don't prove that a grade is valid.
  for (const Grade& c : {Grade{0, "A", ""}, Grade{1, "A", "ui_localize_ability_grade_a"},
                         Grade{2, "S", "ui_localize_ability_grade_s"},
                         Grade{3, "SS", "ui_localize_ability_grade_ss"},
                         Grade{4, "SSS", "ui_localize_ability_grade_sss"}, Grade{5, "A", ""},
                         Grade{7, "A", ""}, Grade{-1, "A", ""}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(DefineAbility::ConvertAbilityGrade(c.value), c.letters);
    EXPECT_EQ(DefineAbility::GetGradeLocalize(c.value), c.title);
  }
  // Percentage options show x 100, flat ones as they are.
  EXPECT_FLOAT_EQ(DefineAbility::ConvertValue(OptionType::hp_up_per, 0.05f), 5.0f);
  // The option type decides the scaling, not the size of the number: 0.5 becomes 50 here, while
  // 0.05 of crir_up below stays 0.05.
  EXPECT_FLOAT_EQ(DefineAbility::ConvertValue(OptionType::mp_restore_up_per, 0.5f), 50.0f);
  EXPECT_FLOAT_EQ(DefineAbility::ConvertValue(OptionType::crir_up, 0.05f), 0.05f);
  EXPECT_FLOAT_EQ(DefineAbility::ConvertValue(OptionType::level_up_atk_up, 3), 3);
  EXPECT_FALSE(DefineAbility::IsPercentAbility(static_cast<OptionType>(29)));
}

// Fixture for the tests that need tables but no server. Rows and the daily allowance of 3 go into
// the group before InitOk, because the table manager is built from the group at that point.
class AbilityTest : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    AddAbilityRows(*group);
    Config("Ability_Cost_Free_Count", "3");
    InitOk();
  }
};

// Checks the lookups that sit between raw rows and the manager: chance per grade, option names,
// one row by option and value, and all rows of an option found through any one of its indexes.
TEST_F(AbilityTest, ChancesActiveOptionsAndOptionRowsFromTheTables) {
  const auto& percent = *TableManager::Ability::AbilityPercent::FindMany().front();
  struct Case {
    int32_t grade;
    float chance;
    bool active;
  };
  // Active means more than above zero: the smallest positive float at SS is returned unchanged as
  // the chance but still counts as inactive. Grades 0 and 5 have no column and give a chance of 0.
  for (const Case& c : {Case{0, 0, false}, Case{1, 0.0125f, true}, Case{2, 0, false},
                        Case{3, std::numeric_limits<float>::denorm_min(), false},
                        Case{4, 0.5f, true}, Case{5, 0, false}}) {
    SCOPED_TRACE(c.grade);
    EXPECT_EQ(DefineAbility::GetAbilityOptionPercent(percent, c.grade), c.chance);
    EXPECT_EQ(DefineAbility::IsActiveAbilityOption(percent, c.grade), c.active);
  }

  EXPECT_EQ(DefineAbility::ParseOptionType("hp_up_per"), OptionType::hp_up_per);
  // An unknown name doesn't fail; it turns into hp_up, so a caller can't tell a misspelt option
  // from a real hp_up.
  EXPECT_EQ(DefineAbility::ParseOptionType("no_such_option"), OptionType::hp_up);
  // The second argument is the value index, not the grade: 2 finds row 2012, which is value 2 at
  // grade A. The assertion stops the test before the next line would dereference null.
  ASSERT_NE(DefineAbility::FindOptionValue(OptionType::atk_up, 2), nullptr);
  EXPECT_EQ(DefineAbility::FindOptionValue(OptionType::atk_up, 2)->index, 2012);
  EXPECT_EQ(DefineAbility::FindOptionValue(OptionType::atk_up, 9), nullptr);
  EXPECT_EQ(DefineAbility::FindOptionValue(OptionType::def_up, 1), nullptr) << "no rows";

  // The index only selects the option. Starting from an A row or from the SS row gives the same
  // three rows 2011, 2012 and 2031, without the hp_up_per row.
  for (int32_t index : {2011, 2031}) {
    const auto* rows = Ability::FindTableAbilityOptionValueList(index);
    ASSERT_NE(rows, nullptr) << index;
    EXPECT_EQ(rows->size(), 3u) << "every grade and value of atk_up";
  }
  for (int32_t index : {0, -5, 9999}) {
    EXPECT_EQ(Ability::FindTableAbilityOptionValueList(index), nullptr) << index;
  }
}

// The count is of rolls used, not rolls left. With an allowance of 3, a count of 3 refuses, 2
// still allows one, and the day change sets it back to 0 and asks the UI to refresh once.
TEST_F(AbilityTest, GroupsFreeRollsAndTheDaysReset) {
  auto groups = MakeSharedList<Shared<D::SAbilityGroup>>();
  groups->push_back(Group(101, 2, {2011}));
  groups->push_back(Group(101, 4, {}));  // a second group of a type: the first one counts
  Ability& ability = *Ability::Instance();
  ability.SetFirst(3, groups);
  EXPECT_EQ(ability.FindGrade(101), 2);
  EXPECT_EQ(ability.FindGrade(102), 0);
  EXPECT_EQ(ability.FindAbilityGroup(102), nullptr);
  EXPECT_EQ(ability.GetFreeRollCount(), 3);
  EXPECT_FALSE(ability.EnableFreeRoll()) << "3 of 3 used";

  int refreshed = 0;
  engine::Connection c = AbilityHooks::OnRefreshUI.add([&] { ++refreshed; });
  ability.DailyChange();
  // The handler captures a local by reference, so it is disconnected before the test body ends;
  // otherwise a later raise would write to a dead variable.
  AbilityHooks::OnRefreshUI.remove(c);
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(ability.GetFreeRollCount(), 0);
  EXPECT_TRUE(ability.EnableFreeRoll());
  ability.m_freeRollCount = 2;
  EXPECT_TRUE(ability.EnableFreeRoll());

  // A null group list is accepted at login and replaces the old groups with none, rather than
  // keeping them.
  ability.SetFirst(0, nullptr);
  EXPECT_TRUE(ability.m_abilityList.empty());
}

TEST_F(AbilityTest, AMissingDailyAllowanceAllowsNoFreeRoll) {
  // A fresh minimal group replaces the one from SetUp, which drops the allowance row, and the
  // tables are built again from it. The limit then reads -1, which no used count from 0 upwards is
  // below, so -1 means no free rolls and not unlimited ones.
  group = registrytest::MakeMinimalGroup();
  InitOk();
  EXPECT_EQ(Ability::GetFreeRollLimit(), -1);
  EXPECT_FALSE(Ability::Instance()->EnableFreeRoll());
}

TEST_F(AbilityTest, TheLoginStepAndTheDayChangeAreInstalledWithTheHeroManagers) {
  // Install fills the hooks through which the account code reaches the abilities. Calling the
  // hooks instead of the manager proves that the wiring works, from the decoded login reply to the
  // stored groups. A line of 0 is kept in its place, as in 2011,0,2031.
  HeroServices::Install();
  AccountRequestHooks::Abilities(testsupport::Decode<ServerProtocol::ResAccountFirst>(
      R"({"result":0,"freeability":1,"abilities":[{"tableid":101,"abilitygrade":3,
          "abilitys":[2011,0,2031]},{"tableid":104,"abilitygrade":1,"abilitys":[]}]})"));
  EXPECT_EQ(Groups(), (std::vector<std::string>{"101:3:2011,0,2031,", "104:1:"}));
  EXPECT_EQ(Ability::Instance()->GetFreeRollCount(), 1);
  DailyChangeHooks::AbilityDailyChange();
  EXPECT_EQ(Ability::Instance()->GetFreeRollCount(), 0);
  // The hooks are globals and would outlive this test, so both that were called are emptied again.
  AccountRequestHooks::Abilities = nullptr;
  DailyChangeHooks::AbilityDailyChange = nullptr;
}

// A refresh replaces a type's group by removing and appending, so positions in the list aren't
// stable and code must look groups up by type. It also hands the new lines to the heroes of that
// type; a null group changes nothing.
TEST_F(AbilityTest, RefreshDataAppendsAfterRemovingTheTypesFirstGroup) {
  Roster({{1, 101, 10, 3}, {2, 101, 20, 4}, {3, 102, 5, 3}});
  Ability& ability = *Ability::Instance();
  ability.RefreshData(Group(101, 1, {2011}));
  ability.RefreshData(Group(102, 2, {8021, 2012}));
  EXPECT_EQ(Groups(), (std::vector<std::string>{"101:1:2011,", "102:2:8021,2012,"}));
  ability.RefreshData(Group(101, 3, {2031, 2012}));
  EXPECT_EQ(Groups(), (std::vector<std::string>{"102:2:8021,2012,", "101:3:2031,2012,"}))
      << "the changed type goes to the end";
  ability.RefreshData(nullptr);
  EXPECT_EQ(Groups().size(), 2u);
  // Both heroes of type 101 get the lines, not just the first found, and they hold those of the
  // latest refresh instead of the earlier 2011.
  for (int32_t id : {1, 2}) {
    EXPECT_EQ(*heroes().FindHerobyHeroID(id)->abilitys, (std::vector<int32_t>{2031, 2012})) << id;
  }
  EXPECT_EQ(*heroes().FindHerobyHeroID(3)->abilitys, (std::vector<int32_t>{8021, 2012}));
}

// Fixture for the requests: the tables of AbilityTest, a logged-in client on the loopback server,
// and hooks that write each effect of a reply to the trace in the order it happens. Comparing
// whole traces is what pins that order.
class AbilityRequests : public contenttest::RequestTestOn<HeroTestOn<nettest::NetTest>> {
 protected:
  void SetUp() override {
    HeroTestOn::SetUp();
    AddAbilityRows(*group);
    Config("Ability_Cost_Free_Count", "3");
    InitOk();
    contenttest::LogIn(game_);
    // Stored preferences are wiped here and again in TearDown, so a pending cube result of one
    // test can't appear in the next. The player id is fixed because a pending result belongs to
    // one player.
    DataStorage::PrefsManager::DeleteAll();
    DataStorage::Environment::PlayerID = [] { return int64_t{7}; };
    // A reply without an item list still reaches this hook, with a null list that is traced as
    // "items 0".
    AccountRequestHooks::ImportItems = [this](const SharedList<Shared<D::SItem>>& items) {
      trace.push_back("items " + std::to_string(items ? items->size() : 0));
    };
    changedUser_ = AccountManager::OnChangeUserInfo.add([this] {
      trace.push_back("currency " + std::to_string(AccountManager::Instance()->Gold()));
    });
    // The grade is looked up in the manager while the popup is being raised, so the trace shows
    // whether the new grade was stored before the player is asked.
    AbilityHooks::ShowConfirmPopup = [this](int32_t hero, std::vector<int32_t> before,
                                            std::vector<int32_t> after) {
      trace.push_back("confirm " + std::to_string(hero) + " " + Text(before) + "-> " + Text(after) +
                      "grade " + std::to_string(Ability::Instance()->FindGrade(hero)));
    };
    // Heroes 1 and 2 of type 101 (powers 10,030 and 20,040), hero 3 of type 102.
    Roster({{1, 101, 10, 3}, {2, 101, 20, 4}, {3, 102, 5, 3}});
    // A round total makes each hero's share easy to read in the trace, as 100,000 less hero 2's
    // 20,040 is 79,960. The highest total lies far above it, so no roll here sets a new high.
    Helper_UserStatus::SetTotalPower(100'000);
    Helper_UserStatus::SetHighTotalPower(1'000'000);
    auto groups = MakeSharedList<Shared<D::SAbilityGroup>>();
    groups->push_back(Group(101, 1, {2011, 2012}));
    // Storing the login groups doesn't touch the heroes' own lines, which is why hero 1 still
    // reads "none" until a group is refreshed.
    Ability::Instance()->SetFirst(1, groups);
    // Comes last, so that anything traced by the setup is gone and each test's trace begins with
    // its own request.
    trace.clear();
  }
  void TearDown() override {
    // This handler and the item and popup hooks capture the fixture, so they are released before
    // it is destroyed.
    AccountManager::OnChangeUserInfo.remove(changedUser_);
    AccountRequestHooks::ImportItems = nullptr;
    AbilityHooks::ShowConfirmPopup = nullptr;
    DataStorage::Environment::PlayerID = nullptr;
    DataStorage::PrefsManager::DeleteAll();
    HeroTestOn::TearDown();
  }
  // Each line is followed by a space, so an empty list gives no text at all and "confirm 102 ->
  // ..." has nothing before the arrow.
  static std::string Text(const std::vector<int32_t>& lines) {
    std::string out;
    for (int32_t line : lines) out += std::to_string(line) + " ";
    return out;
  }
  // The lines of hero 1 ("none" before any were given).
  std::string HeroLines() {
    const auto& lines = heroes().FindHerobyHeroID(1)->abilitys;
    return lines ? Text(*lines) : "none";
  }
  // Group and hero are read when the callback runs, not when it is made, so the entry proves that
  // both were updated first. It needs at least one group, which SetUp provides.
  std::function<void()> Record() {
    return [this] { trace.push_back("callback " + Groups().back() + " hero " + HeroLines()); };
  }
  // A pending result the test stores before a roll.
  static void Pending() {
    const int32_t lines[] = {2031};
    DA::SetConfirmData(101, lines);
  }

  engine::Connection changedUser_;
};

// Pins the path and fields of the four requests. Gold is sent as 0 and star as 1, and the locks
// travel as one number: locks on lines one and three become 2 + 8 = 10, and no locks are sent as 0
// rather than left out. The null callbacks are accepted.
TEST_F(AbilityRequests, EachRollSendsItsFieldsAndTheLockMask) {
  const std::string token(nettest::kToken);
  Ability& a = *Ability::Instance();
  const contenttest::SentCall calls[] = {
      {"/Ability/FreeRoll",
       "GET",
       [&] { a.Send_FreeRoll(101, nullptr); },
       {{"tableid", "101"}, {"token", token}}},
      {"/Ability/CurrencyRoll",
       "GET",
       [&] {
         a.Send_CurrencyRoll(101, D::Currency::GOLD, {true, false, true}, nullptr);
       },
       {{"tableid", "101"}, {"currency", "0"}, {"lockability", "10"}, {"token", token}}},
      {"/Ability/CurrencyRoll",
       "GET",
       [&] {
         a.Send_CurrencyRoll(101, D::Currency::STAR, {false, true, false}, nullptr);
       },
       {{"tableid", "101"}, {"currency", "1"}, {"lockability", "4"}, {"token", token}}},
      {"/Ability/CurrencyRoll",
       "GET",
       [&] {
         a.Send_CurrencyRoll(102, D::Currency::GOLD, {false, false, false}, nullptr);
       },
       {{"tableid", "102"}, {"currency", "0"}, {"lockability", "0"}, {"token", token}}},
      {"/Ability/ItemRoll",
       "GET",
       [&] { a.Send_ItemRoll(101, 15, nullptr); },
       {{"tableid", "101"}, {"itemid", "15"}, {"token", token}}},
      {"/Ability/Confirm",
       "GET",
       [&] { a.Send_Confirm(101, nullptr); },
       {{"tableid", "101"}, {"token", token}}},
  };
  contenttest::ExpectEachSent(game_, calls, [this] { Done(); });
}

TEST_F(AbilityRequests, EveryRollEndsAPendingResultBeforeItIsSentEvenWhenItFails) {
  struct Case {
    const char* what;
    Action action;
    std::function<void()> send;
  };
  Ability& a = *Ability::Instance();
  const Case cases[] = {
      {"free", Action::FreeRoll, [&] { a.Send_FreeRoll(101, Record()); }},
      {"gold", Action::CurrencyRoll,
       [&] { a.Send_CurrencyRoll(101, D::Currency::GOLD, {}, Record()); }},
      {"cube", Action::ItemRoll, [&] { a.Send_ItemRoll(101, 12, Record()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Stored anew in each round, because the roll before it has ended the previous one.
    Pending();
    ASSERT_TRUE(DA::IsWaitConfirm());
    game_.answer_result(Area::Ability, c.action, 7);
    c.send();
    // Checked before Done handles the reply, which shows that sending ends the record, not the
    // answer. A failed roll therefore doesn't bring the old result back.
    EXPECT_FALSE(DA::IsWaitConfirm()) << "ended when sent";
    Done();
    EXPECT_TRUE(trace.empty()) << "a failure calls nothing";
    EXPECT_EQ(Groups(), (std::vector<std::string>{"101:1:2011,2012,"}));
  }
  // The confirmation leaves the record to its caller.
  Pending();
  game_.answer_result(Area::Ability, Action::Confirm, 7);
  a.Send_Confirm(101, Record());
  Done();
  EXPECT_TRUE(DA::IsWaitConfirm());
}

// Hero 2 has the higher level and comes first in the roster: 100,000 - 20,040 = 79,960 and back,
// then 100,000 - 10,030 = 89,970 and back. The fixture's base power ignores ability lines, so each
// pair ends at the old total.
TEST_F(AbilityRequests, AFreeRollStoresTheServersCountThenTheGroupThenCallsBack) {
  Answer(Area::Ability, Action::FreeRoll,
         R"("freeability":3,"newability":{"tableid":101,"abilitygrade":2,"abilitys":[8021,2011]})");
  Ability::Instance()->Send_FreeRoll(101, Record());
  Done();
  EXPECT_EQ(trace, (Trace{"power 79960 owned 0", "power 100000 owned 0", "power 89970 owned 0",
                          "power 100000 owned 0", "callback 101:2:8021,2011, hero 8021 2011 "}))
      << "each hero of the type, in roster order, out and in again";
  // The reply's count replaces the stored 1 instead of being added to it, and 3 uses up the
  // allowance.
  EXPECT_EQ(Ability::Instance()->GetFreeRollCount(), 3);
  EXPECT_FALSE(Ability::Instance()->EnableFreeRoll());
  EXPECT_EQ(heroes().FindHerobyHeroID(3)->abilitys, nullptr) << "another type";
}

TEST_F(AbilityRequests, ACurrencyRollTakesItemsThenTheWalletThenTheGroup) {
  Answer(Area::Ability, Action::CurrencyRoll,
         R"("currency":{"gold":120},"items":[{"tableid":12,"count":1}],
            "newability":{"tableid":102,"abilitygrade":3,"abilitys":[2031]})");
  // Type 102 has no group yet, so the reply's group is simply appended. Its one hero has level 5
  // and grade 3, worth 5,030, hence the 94,970 in the trace. The lock list may be shorter than the
  // number of lines.
  Ability::Instance()->Send_CurrencyRoll(
      102, D::Currency::GOLD, {true}, [this] { trace.push_back("callback " + Groups().back()); });
  Done();
  EXPECT_EQ(trace, (Trace{"items 1", "currency 120", "power 94970 owned 0", "power 100000 owned 0",
                          "callback 102:3:2031,"}));
  EXPECT_EQ(Groups(), (std::vector<std::string>{"101:1:2011,2012,", "102:3:2031,"}));
}

// The reply's grade is the cube less 10, so the rounds give 2 and 3 and the second can't pass on
// what the first left behind. No confirmation is asked for, and the callback already sees the new
// lines on the group and the hero.
TEST_F(AbilityRequests, CubesTwelveAndThirteenApplyAtOnce) {
  for (int32_t cube : {12, 13}) {
    SCOPED_TRACE(cube);
    trace.clear();
    Answer(Area::Ability, Action::ItemRoll,
           R"("currency":{"gold":400},"newability":{"tableid":101,"abilitygrade":)" +
               std::to_string(cube - 10) + R"(,"abilitys":[2031,8021,2011]})");
    Ability::Instance()->Send_ItemRoll(101, cube, Record());
    Done();
    EXPECT_EQ(trace.front(), "items 0");
    EXPECT_EQ(trace[1], "currency 400");
    EXPECT_EQ(trace.back(), "callback 101:" + std::to_string(cube - 10) +
                                ":2031,8021,2011, hero 2031 8021 2011 ");
    EXPECT_FALSE(DA::IsWaitConfirm());
  }
}

// A pending cube splits the reply: the grade goes into the group at once, while the lines go to
// the stored record and the popup. The trace has no power entries because no hero is changed, and
// the callback follows the popup without waiting for the player's choice.
TEST_F(AbilityRequests, CubesFourteenAndFifteenWaitForConfirmationWithTheNewGrade) {
  for (int32_t cube : {14, 15}) {
    SCOPED_TRACE(cube);
    trace.clear();
    Answer(Area::Ability, Action::ItemRoll,
           R"("currency":{"gold":300},"items":[{"tableid":15,"count":0}],
              "newability":{"tableid":101,"abilitygrade":4,"abilitys":[2031,8021]})");
    Ability::Instance()->Send_ItemRoll(101, cube, Record());
    Done();
    EXPECT_EQ(trace, (Trace{"items 1", "currency 300", "confirm 101 2011 2012 -> 2031 8021 grade 4",
                            "callback 101:4:2011,2012, hero none"}))
        << "the lines stay until confirmed; the heroes keep theirs";
    EXPECT_TRUE(DA::IsWaitConfirm());
    EXPECT_EQ(DA::GetSelecHeroTableId(), 101);
    EXPECT_EQ(DA::GetConfirmAbilityList(), (std::vector<int32_t>{2031, 8021}));
    // The next test round starts from the stored lines again.
    Ability::Instance()->m_abilityList.back()->abilitygrade = 1;
  }
  // Confirmed: the reply's group is stored; the caller then ends the pending record.
  trace.clear();
  // Confirming works like an immediate roll: the group in the reply replaces the stored one, and
  // only now do both heroes of the type go out of the total and in again.
  Answer(Area::Ability, Action::Confirm,
         R"("newability":{"tableid":101,"abilitygrade":4,"abilitys":[2031,8021]})");
  Ability::Instance()->Send_Confirm(101, Record());
  Done();
  EXPECT_EQ(trace, (Trace{"power 79960 owned 0", "power 100000 owned 0", "power 89970 owned 0",
                          "power 100000 owned 0", "callback 101:4:2031,8021, hero 2031 8021 "}));
  EXPECT_TRUE(DA::IsWaitConfirm());
}

// The grade needs a group to be stored in, so one is created with grade 3 and no lines. The popup
// then shows nothing on the old side, and hero 3 keeps a null list until a confirmation.
TEST_F(AbilityRequests, APendingCubeForATypeWithoutAGroupStartsAnEmptyOne) {
  Answer(Area::Ability, Action::ItemRoll,
         R"("newability":{"tableid":102,"abilitygrade":3,"abilitys":[2031,2011,8021]})");
  Ability::Instance()->Send_ItemRoll(102, 15, nullptr);
  Done();
  EXPECT_EQ(trace, (Trace{"items 0", "confirm 102 -> 2031 2011 8021 grade 3"}));
  EXPECT_EQ(Groups(), (std::vector<std::string>{"101:1:2011,2012,", "102:3:"}));
  EXPECT_EQ(heroes().FindHerobyHeroID(3)->abilitys, nullptr) << "no lines given yet";
}

TEST_F(AbilityRequests, AnotherPlayersPendingResultIsNotThisPlayers) {
  Pending();
  EXPECT_TRUE(DA::IsWaitConfirm());
  // Switching the id from 7 to 8 hides the result without deleting or resending anything, so the
  // waiting check compares the stored owner with the current player each time.
  DataStorage::Environment::PlayerID = [] { return int64_t{8}; };
  EXPECT_FALSE(DA::IsWaitConfirm());
}

}  // namespace
