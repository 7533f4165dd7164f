// The call table as a whole: its counts, the forms of its rows and the names it keeps.

#include "net/protocol/Calls.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/enum.h"

namespace {

using ServerProtocol::AllCalls;
using ServerProtocol::CallKind;
using ServerProtocol::CallNote;
using ServerProtocol::CallRow;
using ServerProtocol::FailForm;
using ServerProtocol::Indicator;
using Area = ServerProtocol::ProtocolType;
using Action = ServerProtocol::ProtocolSubType;

// Joins the two enum names with a slash, so Area::Hero with Action::Promote gives "Hero/Promote".
// The expected lists below use this form, so renaming an enum member changes them too.
std::string Name(const CallRow& row) {
  return engine::enum_name(row.area) + "/" + engine::enum_name(row.action);
}

// Collects the names of the rows that pred accepts, in the order AllCalls() yields them. The
// expected vectors are therefore order-sensitive: moving a row in the table can fail a test even
// when the same rows match.
template <class Pred>
std::vector<std::string> NamesWhere(Pred pred) {
  std::vector<std::string> out;
  for (const CallRow& row : AllCalls()) {
    if (pred(row)) out.push_back(Name(row));
  }
  return out;
}

// The five kind counts add up to the table size: 284 + 6 + 8 + 3 + 1 = 302. A new call has to
// raise both its kind's count and the total, and possibly a fail or indicator count.
TEST(CallTable, CountsByRoutineHandlerAndIndicator) {
  std::map<CallKind, int> kinds;
  std::map<FailForm, int> fails;
  std::map<Indicator, int> indicators;
  for (const CallRow& row : AllCalls()) {
    // operator[] starts a missing key at 0, so a value that no row uses compares as 0 in the
    // checks below instead of failing on lookup.
    ++kinds[row.kind];
    ++fails[row.fail];
    ++indicators[row.indicator];
  }
  EXPECT_EQ(AllCalls().size(), 302u);
  EXPECT_EQ(kinds[CallKind::Get], 284);
  EXPECT_EQ(kinds[CallKind::MultiGet], 6);
  EXPECT_EQ(kinds[CallKind::Post], 8);
  EXPECT_EQ(kinds[CallKind::Raw], 3);
  EXPECT_EQ(kinds[CallKind::Gate], 1);
  EXPECT_EQ(fails[FailForm::CodeArgs], 40);
  // Names are compared here rather than a count, so swapping one call for another fails even
  // though the number stays at 21.
  EXPECT_EQ(NamesWhere([](const CallRow& r) { return r.fail == FailForm::Code; }),
            (std::vector<std::string>{
                "Account/Login",      "CashShop/Purchase", "Dungeon/Move",     "Dungeon/Jail",
                "Dungeon/Finish",     "Dungeon/Wall",      "Dungeon/Assign",   "Event/Exchange",
                "Hero/LevelUp",       "Housing/OpenEnd",   "Housing/FastOpen", "Housing/Update",
                "Housing/UpdateDeck", "Housing/Save",      "Maze/Enter",       "Maze/Finish",
                "Maze/Roll",          "Quest/Enter",       "Quest/Exchange",   "Race/Enter",
                "RunGame/Reward"}));
  // Every battle's finish takes a failure handler (the battle shows its own box).
  EXPECT_EQ(NamesWhere([](const CallRow& r) {
              return r.action == Action::Finish && r.fail == FailForm::None;
            }),
            std::vector<std::string>{});
  EXPECT_EQ(indicators[Indicator::Off], 18);
  EXPECT_EQ(NamesWhere([](const CallRow& r) { return r.indicator == Indicator::OnOrOff; }),
            std::vector<std::string>{"Hero/Promote"});
  EXPECT_EQ(NamesWhere([](const CallRow& r) { return r.indicator == Indicator::Caller; }),
            std::vector<std::string>{"Account/Login"});
  EXPECT_EQ(NamesWhere([](const CallRow& r) { return r.note == CallNote::NoCaller; }),
            std::vector<std::string>{"Hero/Inven"});
  EXPECT_EQ(NamesWhere([](const CallRow& r) { return r.note == CallNote::HandWritten; }),
            (std::vector<std::string>{"Balance/Data", "Gate/Zone", "Gate/Init"}));
  // Both debugging notes are accepted together, so this check does not tell which of the two a row
  // carries.
  EXPECT_EQ(NamesWhere([](const CallRow& r) {
              return r.note == CallNote::Debugging || r.note == CallNote::DebuggingSpaces;
            }),
            (std::vector<std::string>{"Admin/Console", "Admin/Export", "Admin/Import"}));
  // Kind and note are independent: Balance/Data is also in the HandWritten list and Admin/Export
  // in the debugging list, while Balance/Localize is in neither.
  EXPECT_EQ(NamesWhere([](const CallRow& r) { return r.kind == CallKind::Raw; }),
            (std::vector<std::string>{"Admin/Export", "Balance/Data", "Balance/Localize"}));
}

TEST(CallTable, CallsWithSeveralRepliesListTheirAlternatives) {
  std::map<std::string, size_t> replies;
  for (const CallRow& row : AllCalls()) {
    // The number of reply names depends on the kind: a MultiGet row is recorded for the comparison
    // below, a Raw row must have none, and a row of another kind must have exactly one.
    if (row.kind == CallKind::MultiGet)
      replies[Name(row)] = row.replies.size();
    else if (row.kind == CallKind::Raw)
      EXPECT_TRUE(row.replies.empty()) << Name(row);
    else
      EXPECT_EQ(row.replies.size(), 1u) << Name(row);
  }
  // The sizes include the base reply name at index 0, so Account/Login with 5 has the base and
  // four alternatives.
  const std::map<std::string, size_t> expected = {{"Account/Login", 5},  {"Dungeon/Move", 14},
                                                  {"Dungeon/Finish", 3}, {"Mail/Take", 3},
                                                  {"Maze/Dice", 7},      {"Maze/Finish", 3}};
  // Comparing whole maps also catches a MultiGet call that is missing or new, not just a wrong
  // size.
  EXPECT_EQ(replies, expected);
  // Each alternative is named after the call's reply record.
  for (const CallRow& row : AllCalls()) {
    if (row.kind != CallKind::MultiGet) continue;
    // Starts at 1 because replies[0] is the base name that the others are checked against.
    for (size_t i = 1; i < row.replies.size(); ++i) {
      // The extra character takes in the underscore. substr shortens its result at the end of the
      // text, so a name that is too short fails the comparison instead of throwing.
      EXPECT_EQ(row.replies[i].substr(0, row.replies[0].size() + 1),
                std::string(row.replies[0]) + "_");
    }
  }
}

TEST(CallTable, EveryCallOnceAndEveryMethodNamedOnce) {
  std::set<std::pair<Area, Action>> calls;
  std::set<std::string_view> methods;
  std::set<Area> areas;
  std::set<Action> actions;
  for (const CallRow& row : AllCalls()) {
    // insert reports false in second when the key is already there, which is how a repeated area
    // and action pair, or a repeated method name below, is found.
    EXPECT_TRUE(calls.insert({row.area, row.action}).second) << Name(row);
    EXPECT_TRUE(methods.insert(row.method).second) << row.method;
    EXPECT_EQ(row.method.substr(0, 5), "Send_");
    // Compares addresses, so the lookup has to return the table's own row and not an equal copy.
    EXPECT_EQ(ServerProtocol::FindCall(row.area, row.action), &row);
    areas.insert(row.area);
    actions.insert(row.action);
  }
  // Every area but None, CurrencyShop and End has calls; the actions no call uses are known.
  for (const auto& member : engine::enum_table<Area>().members()) {
    const bool unused = member.value == Area::None || member.value == Area::CurrencyShop ||
                        member.value == Area::End;
    // The equality works both ways: an area listed as unused fails once it gets a call, and
    // another area fails once it loses its last one.
    EXPECT_EQ(areas.count(member.value) == 0, unused) << member.name;
  }
  std::vector<std::string_view> unused;
  for (const auto& member : engine::enum_table<Action>().members()) {
    if (!actions.count(member.value)) unused.push_back(member.name);
  }
  // The order is that of the members in the enum table, so reordering the enum affects this list
  // as well.
  EXPECT_EQ(unused, (std::vector<std::string_view>{"None", "BuffReset", "FreeRoulette", "Heroes",
                                                   "Like", "Participate", "Rank", "SetParticipate",
                                                   "TopFive", "Transcend"}));
  // Buy is missing from the unused actions above, so some other area has it. The lookup must match
  // the pair and return null here, not settle for the action alone.
  EXPECT_EQ(ServerProtocol::FindCall(Area::CurrencyShop, Action::Buy), nullptr);
}

TEST(CallTable, KeepsTheRecordNamesThatDifferFromTheCall) {
  const struct {
    Area area;
    Action action;
    std::string_view request;
    std::string_view reply;
  } cases[] = {
      {Area::Guild, Action::SetAuth, "ReqGuildSetAuth", "ResGuildSetPosition"},
      {Area::WorldArena, Action::TakeReward, "ReqWorldArenaTakeReward", "ResWorldArenaReward"},
      {Area::Account, Action::UpdateNickName, "ReqUpdateNickname", "ResUpdateNickname"},
      {Area::Gate, Action::Init, "ReqGateInit", "ResGateInit"},
  };
  for (const auto& c : cases) {
    const CallRow* row = ServerProtocol::FindCall(c.area, c.action);
    // A failed ASSERT leaves the test at once, which keeps the null row from being dereferenced
    // below. The size check does the same for replies[0]. The cases after a failed one are then
    // not run.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->request, c.request);
    ASSERT_EQ(row->replies.size(), 1u);
    EXPECT_EQ(row->replies[0], c.reply);
  }
}

}  // namespace
