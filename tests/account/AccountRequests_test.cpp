// The account's calls against the loopback game server: what each sends, how each reply is
// applied, the first data's order, and that a failed or unreadable reply changes nothing.

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountEnvironment.h"
#include "account/AccountManager.h"
#include "account/AccountRequestHooks.h"
#include "account/Helper_UserStatus.h"
#include "account/RecordingAccountUi.h"
#include "account/StatusEnvironment.h"
#include "core/GameRestart.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/PrefsManager.h"
#include "net/GameServer.h"
#include "net/NetTestSupport.h"
#include "net/protocol/AccountRecords.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/ResonanceVipTables.h"

namespace {

namespace D = ZKShare::Define;
namespace hooks = AccountRequestHooks;
using gametest::Action;
using gametest::Area;
using Trace = std::vector<std::string>;

// SetUp stores this as the local balance digest and also gives it to the game server, so the
// replies name the same tables as the client holds.
constexpr const char* kDigest = "5d41402abc4b2a76b9719d911017c592";

// Starts every test with an account already logged in as "tok-9", with 500 gold and profile ids
// "2;5;4", and a loopback server that answers its calls. A test scripts replies with Answer, sends
// through the manager, waits with Done, then looks at the account, the trace or the recorded
// requests. Replies are handled only while waiting, so checks on their effects belong after Done.
class AccountRequests : public nettest::NetTest {
 protected:
  // The login runs before the unlock hook and the change handler are installed, so its own events
  // never enter the trace and each test begins with an empty one.
  void SetUp() override {
    NetTest::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    // Frame 1 is free and frame 5 lasts 30 days. The account is never granted frame 5 here
    // although its profile shows it, which is what the profile update case relies on.
    for (auto [index, use] : {std::pair{1, true}, {5, true}}) {
      auto row = registrytest::AddRow(group->ProfileSkinTable);
      row->ProfileSkinType = "PROFILE";
      row->index = index;
      row->IsFree = index == 1;
      row->Use = use;
      row->FrameDate = 30;
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    DataStorage::DATA_PLAYINFO::SaveBalanceMD5(kDigest);
    game_.set_table_digest(kDigest);
    accountUi_ = std::make_shared<RecordingAccountUi>();
    AccountManager::SetUi(accountUi_);
    // The later tests compare with these values: 500 gold and the collection time of 10:00 must
    // survive a failed reply.
    account().SetUserDataInfo(testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
        R"({"result":0,"token":"tok-9","now":"2024-03-01T12:00:00","currency":{"gold":500},
            "lastidle":"2024-03-01T10:00:00","basic":{"playerid":7,"nickname":"Old","level":3,
            "profileids":"2;5;4"},"language":"EN","message":"hi"})"));
    AccountEnvironment::RefreshUnLockContent = [this] { trace.push_back("unlock"); };
    changed_ = AccountManager::OnChangeUserInfo.add([this] { trace.push_back("changed"); });
    // Records the restart instead of running one, so a test can go on after it.
    GameRestart::SetHandler([this] { trace.push_back("restart"); });
  }
  // The handlers capture this object or locals of a test, so they are dropped while the object
  // still exists and before the network fixture is taken down.
  void TearDown() override {
    AccountManager::OnChangeUserInfo.remove(changed_);
    AccountManager::SetUi(nullptr);
    AccountEnvironment::RefreshUnLockContent = nullptr;
    ResetHooks();
    Helper_UserStatus::Reset();
    NetTest::TearDown();
  }

  // The first-data steps share one type and are reset through a list of pointers; the others
  // differ in signature and are cleared by hand. A hook that a test sets must be named here, or
  // its lambda outlives the variables it captured.
  static void ResetHooks() {
    for (hooks::FirstStep* step :
         {&hooks::Inventory, &hooks::Events, &hooks::Heroes, &hooks::Mercenaries, &hooks::Resonance,
          &hooks::CashShop, &hooks::Friends, &hooks::Skins, &hooks::Tower, &hooks::Arena,
          &hooks::Relations, &hooks::Vip, &hooks::Gacha, &hooks::EventRefresh,
          &hooks::WorldBossAttic, &hooks::Housing, &hooks::Abilities, &hooks::Ads}) {
      *step = nullptr;
    }
    hooks::ResonanceMost = nullptr;
    hooks::RunGame = nullptr;
    hooks::SetCurrentDifficult = nullptr;
    hooks::ImportItems = nullptr;
    hooks::RankBoardNew = hooks::QuestNew = hooks::NoticeNew = hooks::RaceNew =
        hooks::HousingNewLike = nullptr;
    hooks::WorldBossMissionReddot = nullptr;
    hooks::AccountTopDots = nullptr;
    hooks::RedDotAllRefresh = hooks::SendNewQuest = hooks::Logout = nullptr;
    hooks::VisitLikeCount = nullptr;
    hooks::UpdateAttendData = nullptr;
    StatusEnvironment::HeroList = nullptr;
    StatusEnvironment::TotalPowerHero = nullptr;
    RewardEnvironment::UpdateSAsset = nullptr;
  }

  AccountManager& account() { return *AccountManager::Instance(); }

  // Answers the call with this reply body (result 0 unless it says otherwise).
  void Answer(Area area, Action action, const std::string& members) {
    // The given members come after the default ones, so with empty members the body is just the
    // result and the table digest, and the comma is left out to keep the JSON valid.
    game_.answer(area, action,
                 gametest::Reply(200, "{\"result\":0,\"table\":\"" + std::string(kDigest) + "\"" +
                                          (members.empty() ? "" : ",") + members + "}"));
  }
  // Waits until every call has been answered and handled.
  void Done() { ASSERT_TRUE(Settle()); }

  // Returns the requests recorded since the test began, not just the latest; callers remember how
  // many they have already looked at.
  std::vector<gametest::ServerRequest> Requests() const { return game_.requests(); }

  Trace trace;
  // Built on the base fixture's server, which exists before this class's members and outlives
  // them.
  gametest::LoopbackGameServer game_{server_};
  std::shared_ptr<RecordingAccountUi> accountUi_;
  // Kept so that TearDown can take the handler off the static signal; the handler writes to this
  // object's trace.
  engine::Connection changed_;
};

// The loading indicator's view flag of the first try.
std::optional<bool> Indicator(const RecordingNetworkUi& ui) {
  // Takes the first entry that shows the indicator and skips those that hide it. Without such an
  // entry the result is empty, which equals neither true nor false, so a call that never asked for
  // the indicator fails the comparison even where false is expected.
  for (const auto& shown : ui.shown) {
    if (shown.kind == RecordingNetworkUi::Kind::Loading && shown.isShow) return shown.isView;
  }
  return std::nullopt;
}

// Sends each operation once and compares path, form fields with their order, and indicator flag.
// No reply is scripted, so the loopback server's own answers serve.
TEST_F(AccountRequests, EachOperationSendsItsAddressFieldsAndIndicator) {
  struct Case {
    const char* path;
    std::function<void(AccountManager&)> send;
    gametest::Fields fields;  // in the order sent
    bool indicator;
  };
  // The values cover the encoding: an ampersand inside a nickname stays in one field, a target id
  // above the 32-bit range arrives whole, and a bool is sent as "True". Empty texts are left out,
  // so Detail lacks one field and CancelQuit goes out without a token. The two profile updates
  // differ: the one taking a callback adds the language and sends frame 5 unchecked, the one
  // taking a profile checks the frame and sends no language.
  const Case cases[] = {
      {"/Account/UpdateNickName",
       [](AccountManager& a) { a.Send_UpdateNickName("Neo&1"); },
       {{"nickname", "Neo&1"}, {"token", "tok-9"}},
       true},
      {"/Account/UpdateProfile",
       [](AccountManager& a) { a.Send_UpdateProfile(std::function<void()>()); },
       {{"profileids", "2;5;4"},
        {"gender", "0"},
        {"message", "hi"},
        {"language", "EN"},
        {"token", "tok-9"}},
       true},
      // Frame 5 is timed and not owned: frame 1 goes out instead, with the expiry toast.
      {"/Account/UpdateProfile",
       [](AccountManager& a) { a.Send_UpdateProfile(a.GetPlayer()); },
       {{"profileids", "2;1;4"}, {"gender", "0"}, {"message", "hi"}, {"token", "tok-9"}},
       true},
      {"/Account/New",
       [](AccountManager& a) { a.Send_AccountNew(nullptr); },
       {{"token", "tok-9"}},
       false},
      {"/Account/First",
       [](AccountManager& a) { a.Send_AccountFirst(nullptr); },
       {{"battlever", GameServer::BattleVersion()}, {"token", "tok-9"}},
       false},
      {"/Account/Idle",
       [](AccountManager& a) { a.Send_AccountIdle(true, nullptr); },
       {{"fast", "True"}, {"token", "tok-9"}},
       true},
      {"/Account/PreviewIdle",
       [](AccountManager& a) { a.Send_AccountPreviewIdle(nullptr); },
       {{"token", "tok-9"}},
       true},
      {"/Account/Detail",
       [](AccountManager& a) { a.Send_AccountDetail(nullptr, 5'000'000'001, "", 2, 0, 1); },
       {{"targetid", "5000000001"},
        {"faction", "2"},
        {"floor", "0"},
        {"arena", "1"},
        {"token", "tok-9"}},
       true},
      {"/Account/Quit",
       [](AccountManager& a) { a.Send_AccountQuit(); },
       {{"token", "tok-9"}},
       true},
      {"/Account/CancelQuit",
       [](AccountManager& a) { a.Send_AccountCancelQuit("", "auth-3", nullptr); },
       {{"firebasetoken", "auth-3"}},
       true},
      {"/Account/Players",
       [](AccountManager& a) { a.Send_GetAreaPlayers(nullptr); },
       {{"token", "tok-9"}},
       true},
      {"/Account/MoveArea",
       [](AccountManager& a) { a.Send_MoveArea(3); },
       {{"area", "3"}, {"token", "tok-9"}},
       true},
      {"/Account/Language",
       [](AccountManager& a) { a.Send_AccountLanguage(nullptr); },
       {{"token", "tok-9"}},
       true},
      {"/Account/UpdateAttend",
       [](AccountManager& a) { a.Send_AccountUpdateAttend(nullptr); },
       {{"token", "tok-9"}},
       true},
  };
  // Index of the first request belonging to the current case. An operation may cause follow-up
  // calls, so the index jumps to the new total after each case and only the first request is
  // compared.
  size_t seen = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Cleared for each case, otherwise Indicator would find the entry of an earlier operation.
    ui_->shown.clear();
    c.send(account());
    Done();
    const auto got = Requests();
    // Asserted before indexing: if nothing was sent, there is no entry at this position.
    ASSERT_GT(got.size(), seen);
    EXPECT_EQ(got[seen].path, c.path);
    EXPECT_EQ(got[seen].fields, c.fields);
    EXPECT_EQ(Indicator(*ui_), c.indicator);
    seen = got.size();
  }
  // This list is not cleared in the loop, so the single entry shows that just one of all the
  // operations raised a toast: the update that checked frame 5.
  ASSERT_EQ(accountUi_->shown.size(), 1u);
  EXPECT_EQ(accountUi_->shown[0].key, "ui_toast_expire_user_profileframe");
  EXPECT_EQ(account().GetPlayer().profileids, "2;1;4");  // the sent copy, once answered
}

TEST_F(AccountRequests, NicknameIdleAndOtherRepliesAreApplied) {
  std::vector<std::string> imported;
  // Notes the number of items, with a null list counted as 0, so the trace shows when they are
  // imported relative to the events.
  hooks::ImportItems = [&](const SharedList<Shared<D::SItem>>& items) {
    trace.push_back("items " + std::to_string(items ? items->size() : 0));
  };
  // A nickname reply without currency keeps the wallet.
  const auto wallet = account().GetCurrency();
  Answer(Area::Account, Action::UpdateNickName, R"("items":[{"tableid":3,"count":1}])");
  account().Send_UpdateNickName("Neo");
  Done();
  EXPECT_EQ(account().NickName(), "Neo");
  // Compares the shared pointers: the very same currency record must still be in place, not one
  // with equal amounts.
  EXPECT_EQ(account().GetCurrency(), wallet);
  // The items go to their owner first; the change event and the unlock refresh follow.
  EXPECT_EQ(trace, (Trace{"items 1", "changed", "unlock"}));

  // A fast collection changes only the fast count; a normal one only the collection time.
  RewardEnvironment::UpdateSAsset = [this](Shared<D::SCurrency> c) {
    // Idle rewards reach the wallet through this hook and not directly from the reply; it is what
    // makes the gold 900 further down.
    account().UpdateSAsset(std::move(c));
  };
  hooks::SendNewQuest = [this] { trace.push_back("quest"); };
  // Carries both a new collection time and a new fast count, so each kind of collection has a
  // value it must leave alone. The same reply serves all three idle calls below.
  Answer(
      Area::Account, Action::Idle,
      R"("lastidle":"2024-03-02T00:00:00","fastidle":4,"currency":{"gold":900},"gain":{"userexp":0})");
  trace.clear();
  std::vector<std::string> received;
  // Sent together with the next call and without waiting, so two requests are open at once while
  // the manager holds a single callback.
  account().Send_AccountIdle(
      true, [&](Shared<D::SProperty> gain) { received.push_back(gain ? "first" : "-"); });
  account().Send_AccountIdle(
      true, [&](Shared<D::SProperty> gain) { received.push_back(gain ? "second" : "-"); });
  Done();
  // Both replies call the later callback.
  EXPECT_EQ(received, (Trace{"second", "second"}));
  // After two fast collections the count is 4, but the collection time is still the login's 10:00
  // on 1 March.
  EXPECT_EQ(account().GetUserData().fastidleCount, 4);
  EXPECT_EQ(account().GetUserData().lastidle.to_iso(), "2024-03-01T10:00:00");
  EXPECT_EQ(account().Gold(), 900);
  account().Send_AccountIdle(false, nullptr);
  Done();
  // The normal collection takes the reply's time, midnight on 2 March.
  EXPECT_EQ(account().GetUserData().lastidle.to_iso(), "2024-03-02T00:00:00");
  // The request for new quests is the last thing a collection does.
  EXPECT_EQ(trace.back(), "quest");

  // Area players, language channel, area move. The players' table digest is not the texts'.
  DataStorage::DATA_PLAYINFO::SaveLocalizeMD5("texts-md5");
  // Names its own table digest after the default one that Answer writes, so the test can tell
  // whether the players' digest ends up in the wrong setting.
  Answer(Area::Account, Action::Players, R"("maxarea":6,"list":[{},{}],"table":"players-md5")");
  bool listed = false;
  account().Send_GetAreaPlayers([&] { listed = true; });
  std::pair<int32_t, int32_t> channel;
  Answer(Area::Account, Action::Language, R"("channel":3,"maxchannel":9)");
  account().Send_AccountLanguage([&](int32_t c, int32_t m) { channel = {c, m}; });
  // Emptied before the move so that the trace shows that it leads to a restart and nothing else.
  // The two earlier calls are still open here; one Done then waits for all three.
  trace.clear();
  account().Send_MoveArea(2);
  Done();
  EXPECT_TRUE(listed);
  // The reply's maxarea becomes the highest channel, and its list is held by the account rather
  // than passed to the callback.
  EXPECT_EQ(account().GetAreaMaxChannel(), 6);
  EXPECT_EQ(account().GetAreaPlayerList().size(), 2u);
  // The digest saved for the texts must survive, although the players' reply brought a different
  // one.
  EXPECT_EQ(DataStorage::PrefsManager::GetString(DataStorage::DATA_PLAYINFO::KEY_LOCALIZE_MD5),
            "texts-md5");
  EXPECT_EQ(channel, std::make_pair(3, 9));
  EXPECT_EQ(trace, Trace{"restart"});
}

// Both profile updates take the reply's community addresses; a reply without them keeps the
// known ones.
TEST_F(AccountRequests, AProfileReplyWithoutCommunityAddressesKeepsTheKnownOnes) {
  // The address map is static, so it is put back by a destructor, which also runs when a failed
  // assertion leaves the test early.
  struct Restore {
    Shared<GameServer::CommunityMap> saved = GameServer::CommunityURL;
    ~Restore() { GameServer::CommunityURL = saved; }
  } restore;
  // The two overloads are separate paths through the manager, so the same pair of replies is run
  // through each.
  const std::function<void()> sends[] = {
      [this] { account().Send_UpdateProfile(std::function<void()>()); },
      [this] { account().Send_UpdateProfile(account().GetPlayer()); }};
  for (size_t i = 0; i < std::size(sends); ++i) {
    SCOPED_TRACE(i);
    // Starts each round without addresses; otherwise the second overload would pass on what the
    // first one had stored.
    GameServer::CommunityURL = nullptr;
    Answer(Area::Account, Action::UpdateProfile, R"("communityurl":{"EN":"https://e.example"})");
    sends[i]();
    Done();
    ASSERT_TRUE(GameServer::CommunityURL && GameServer::CommunityURL->find("EN"));
    // A successful reply with no address member: the map from the reply before it must stay,
    // neither emptied nor set to null.
    Answer(Area::Account, Action::UpdateProfile, "");
    sends[i]();
    Done();
    ASSERT_TRUE(GameServer::CommunityURL && GameServer::CommunityURL->find("EN"));
    EXPECT_EQ(*GameServer::CommunityURL->find("EN"), "https://e.example");
  }
}

// Checks that one reply is split among several owners, that the flags it lacks are still delivered
// as false, and that the caller is told last.
TEST_F(AccountRequests, NewFlagsReachTheirOwnersInOrder) {
  hooks::RankBoardNew = [this](bool v) {
    trace.push_back(std::string("board ") + (v ? "1" : "0"));
  };
  hooks::QuestNew = [this](bool v) { trace.push_back(std::string("quest ") + (v ? "1" : "0")); };
  hooks::NoticeNew = [this](bool v) { trace.push_back(std::string("notice ") + (v ? "1" : "0")); };
  hooks::RaceNew = [this](bool v) { trace.push_back(std::string("race ") + (v ? "1" : "0")); };
  hooks::WorldBossMissionReddot = [this](const SharedList<int32_t>& l) {
    trace.push_back("bosses " + std::to_string(l ? l->size() : 0));
  };
  hooks::HousingNewLike = [this](bool v) {
    trace.push_back(std::string("like ") + (v ? "1" : "0"));
  };
  // Writes the four flags as digits in the order of the parameters, so "1001" means that the first
  // and the last are set.
  hooks::AccountTopDots = [this](bool f, bool c, bool g, bool b) {
    trace.push_back("dots " + std::to_string(f) + std::to_string(c) + std::to_string(g) +
                    std::to_string(b));
  };
  hooks::RedDotAllRefresh = [this] { trace.push_back("refresh"); };
  // Leaves out the flags for quests, notices and likes, so their hooks must be called with false;
  // this is how a dot shown earlier gets switched off.
  Answer(
      Area::Account, Action::New,
      R"("newmail":true,"newboard":true,"newrace":true,"newworldbossidxs":[1,2],"newfriend":true,"newbounty":true)");
  account().Send_AccountNew([this] { trace.push_back("callback"); });
  Done();
  EXPECT_TRUE(account().GetUserData().newmail);
  // The single flags are handed out before the common refresh, so that the refresh sees the new
  // values. In "dots 1001" the friend and bounty flags of the reply fill the outer places.
  EXPECT_EQ(trace, (Trace{"board 1", "quest 0", "notice 0", "race 1", "bosses 2", "like 0",
                          "dots 1001", "refresh", "unlock", "callback"}));
}

// A first-data reply with a value in every step's field.
constexpr const char* kFirst =
    R"("statbonus":{"traininglv":2,"housinggroup":"AA=="},"fastidle":-1,"nickfree":true,
       "currency":{"gold":42},"herolist":[{"heroid":1,"level":10},{"heroid":2,"level":30}],
       "rungameamounts":[1,2,3],"warheroid":2,"highestcp":35,"housinggroup":"AQoAAQ==",
       "frames":[{"index":5}])";

// Fixes the complete order in which the first data is applied. The order matters because later
// steps read what earlier ones stored: the total power, for instance, needs both the hero list and
// the stat bonus.
TEST_F(AccountRequests, FirstDataRunsItsStepsInOrderAndTheCallerWaitsForTheAttendance) {
  // Makes a handler that only notes its name. The name is captured as a pointer, which holds
  // because string literals live as long as the program.
  auto step = [this](const char* name) {
    return [this, name](const ServerProtocol::ResAccountFirst&) { trace.push_back(name); };
  };
  hooks::Inventory = step("inventory");
  hooks::Events = step("events");
  hooks::Heroes = step("heroes");
  hooks::Mercenaries = step("mercenaries");
  hooks::Resonance = step("resonance");
  hooks::CashShop = step("cashshop");
  hooks::Friends = step("friends");
  hooks::Skins = step("skins");
  hooks::Tower = step("tower");
  hooks::Arena = step("arena");
  hooks::Relations = step("relations");
  hooks::Vip = step("vip");
  hooks::Gacha = step("gacha");
  hooks::EventRefresh = step("eventrefresh");
  hooks::ResonanceMost = [this] { trace.push_back("most five"); };
  hooks::WorldBossAttic = step("worldboss attic");
  std::vector<int32_t> runAmounts;
  // Copies the amounts out of the shared list so that they can be checked after the reply has been
  // handled.
  hooks::RunGame = [&](SharedList<int32_t> amounts, auto, engine::DateTime) {
    trace.push_back("rungame");
    runAmounts = *amounts;
  };
  hooks::Housing = [this](const ServerProtocol::ResAccountFirst&) {
    // The stat bonus still holds the old housing group while the housing manager reads the reply.
    trace.push_back("housing " + account().StatBonus().housinggroup);
  };
  // These two close the run of steps that receive the whole reply; the second change event follows
  // them.
  hooks::Abilities = step("abilities");
  hooks::Ads = step("ads");
  hooks::SetCurrentDifficult = [this](bool hard) { trace.push_back(hard ? "hard" : "normal"); };
  hooks::UpdateAttendData = [this](const auto&) { trace.push_back("attend"); };
  // The provider below captures this variable by reference, so when the heroes step assigns the
  // reply's list to it, later power calculations see the new heroes.
  auto heroes = MakeSharedList<Shared<D::SHero>>();
  StatusEnvironment::HeroList = [&heroes] { return heroes; };
  // Replaces the plain step set above, since here the list must be kept as well as the name noted.
  hooks::Heroes = [&](const ServerProtocol::ResAccountFirst& r) {
    trace.push_back("heroes");
    heroes = r.herolist;
  };
  // Multiplies the hero's level by the training level of the bonus passed in, so the total comes
  // out right only if the new heroes and the new bonus are both used.
  StatusEnvironment::TotalPowerHero = [](const Shared<D::SHero>& h, const D::SStatBonus& b,
                                         int32_t) { return int64_t{h->level} * b.traininglv; };
  auto top = AccountManager::OnCallbackTop.add([this] { trace.push_back("top"); });
  // The stored choice of the hard campaign is what turns up as "hard" in the trace, after the top
  // callbacks.
  DataStorage::DATA_PLAYINFO::SaveCampaignModeIsHard(true);
  Answer(Area::Account, Action::First, kFirst);

  // The callback doesn't run when the first data has been applied: the attendance is fetched next,
  // and "callback" follows "attend" in the trace.
  account().Send_AccountFirst([this] { trace.push_back("callback"); });
  Done();
  AccountManager::OnCallbackTop.remove(top);
  // The currency brings the first change event with its unlock refresh before any step runs. A
  // second refresh follows the event step, and a second change event is raised after the ads, when
  // the steps have all been through.
  EXPECT_EQ(trace, (Trace{"changed",
                          "unlock",  // the currency
                          "inventory",
                          "events",
                          "heroes",
                          "mercenaries",
                          "resonance",
                          "cashshop",
                          "friends",
                          "skins",
                          "tower",
                          "arena",
                          "relations",
                          "vip",
                          "gacha",
                          "eventrefresh",
                          "unlock",
                          "most five",
                          "worldboss attic",
                          "rungame",
                          "housing AA==",
                          "abilities",
                          "ads",
                          "changed",
                          "top",
                          "hard",
                          "attend",
                          "callback"}));
  EXPECT_EQ(runAmounts, (std::vector<int32_t>{0, 0, 0, 0}));  // three amounts become four zeros
  // A negative count is stored as it came, not raised to 0.
  EXPECT_EQ(account().GetUserData().fastidleCount, -1);
  EXPECT_TRUE(account().GetUserData().nickfree);
  EXPECT_EQ(account().Gold(), 42);
  EXPECT_EQ(account().StatBonus().traininglv, 2);
  // By now the new group is in place, whereas the housing step above still read "AA==": the group
  // is written after that step.
  EXPECT_EQ(account().StatBonus().housinggroup, "AQoAAQ==");
  EXPECT_EQ(Helper_UserStatus::GetTotalPower(), 80);  // (10 + 30) × 2
  // The highest power is the 35 of the reply, although the total just computed is 80; reading the
  // total doesn't raise it.
  EXPECT_EQ(Helper_UserStatus::GetHighTotalPower(), 35);
  EXPECT_EQ(Helper_UserStatus::GetGuildWarHeroId(), 2);
  // The list of frames in the first data counts as a grant, so frame 5, not owned after the login,
  // is now held.
  EXPECT_NE(account().GetProfileDecorate(5), nullptr);
}

// A reply is applied whole or not at all: neither a refused result nor a value of the wrong type
// may leave part of its data in the account.
TEST_F(AccountRequests, AFailedOrUnreadableReplyChangesNothing) {
  int steps = 0;
  // Takes steps from the beginning, the middle and the end of the sequence, so a run that stops
  // halfway is noticed too.
  for (hooks::FirstStep* step : {&hooks::Inventory, &hooks::Heroes, &hooks::Housing, &hooks::Ads}) {
    *step = [&steps](const ServerProtocol::ResAccountFirst&) { ++steps; };
  }
  hooks::RunGame = [&steps](auto, auto, auto) { ++steps; };
  hooks::UpdateAttendData = [&steps](const auto&) { ++steps; };
  hooks::ImportItems = [&steps](const auto&) { ++steps; };
  struct Case {
    const char* name;
    Area area;
    Action action;
    std::string body;
    std::function<void(AccountManager&, bool&)> send;
  };
  // The bad value sits in the second hero of the list, after every step's own field.
  std::string deep = std::string(kFirst);
  // 23 is the length of the hero text being replaced. If that text in kFirst changes, find no
  // longer matches and replace throws, so both must be edited together.
  deep.replace(deep.find(R"({"heroid":2,"level":30})"), 23, R"({"heroid":2,"level":"high"})");
  // The refused replies carry usable data next to result 5, such as a currency, items or a fast
  // count of 9, so ignoring the result would visibly change the account or run a hook.
  const Case cases[] = {
      {"first data, bad hero level", Area::Account, Action::First, "\"result\":0," + deep,
       [](AccountManager& a, bool& called) { a.Send_AccountFirst([&called] { called = true; }); }},
      {"first data, result 5", Area::Account, Action::First, std::string(kFirst) + R"(,"result":5)",
       [](AccountManager& a, bool& called) { a.Send_AccountFirst([&called] { called = true; }); }},
      {"nickname, result 5", Area::Account, Action::UpdateNickName,
       R"("result":5,"currency":{"gold":1},"items":[{}])",
       [](AccountManager& a, bool&) { a.Send_UpdateNickName("Neo"); }},
      {"idle, result 5", Area::Account, Action::Idle, R"("result":5,"fastidle":9)",
       [](AccountManager& a, bool& called) {
         a.Send_AccountIdle(true, [&called](auto) { called = true; });
       }},
  };
  // A copy of the record, but its lists and currency are shared pointers. Only plain members are
  // therefore compared with it, and the gold is checked against the number from the login.
  const UserData before = account().GetUserData();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Put together here rather than with Answer, which would add a result of 0 ahead of the one in
    // the body.
    game_.answer(
        c.area, c.action,
        gametest::Reply(200, "{\"table\":\"" + std::string(kDigest) + "\"," + c.body + "}"));
    trace.clear();
    bool called = false;
    c.send(account(), called);
    Done();
    // The caller's callback means success; after a failure it must not run.
    EXPECT_FALSE(called);
    EXPECT_EQ(steps, 0);
    // Neither the change event nor the unlock refresh may come, since nothing has changed for the
    // screens to show.
    EXPECT_EQ(trace, Trace{});
    const UserData after = account().GetUserData();
    EXPECT_EQ(after.nickname, before.nickname);
    EXPECT_EQ(after.nickfree, before.nickfree);
    EXPECT_EQ(after.fastidleCount, before.fastidleCount);
    EXPECT_EQ(after.lastidle, before.lastidle);
    EXPECT_EQ(account().Gold(), 500);
    // The first data would have set this to 2; 0 shows that the bonus was not taken over before
    // the failure was found.
    EXPECT_EQ(account().StatBonus().traininglv, 0);
    // The error filter shows the failure.
    EXPECT_FALSE(Toasts().empty() && Boxes().empty());
    // Emptied after each case, so the next one has to show a message of its own.
    ui_->shown.clear();
  }
}

}  // namespace
