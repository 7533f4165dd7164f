// The login through DravManager against the local services and the loopback game server: the
// login paths and the developer mode, every reply kind with its box and stored provider, the
// failure box and restart, the deletion-pending answers, a push token that arrives late or
// never; and the push topics, stored choices and event names.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "core/Utils_Date.h"
#include "engine/base/log.h"
#include "model/DataStorage/OPTION_ALRAM.h"
#include "model/DataStorage/PrefsManager.h"
#include "net/protocol/AccountRecords.h"
#include "platform/AndroidManager.h"
#include "platform/DravSDKUtils.h"
#include "platform/PlatformFixture.h"
#include "tables/registry/EventFields.h"

namespace platformtest {
namespace {

using engine::services::AuthUser;
using gametest::Action;
using gametest::Area;
using ServerProtocol::ReqAccountCancelQuit;
using ServerProtocol::ReqAccountLogin;
namespace ALRAM = DataStorage::OPTION_ALRAM;

// The player id 4242 and the nickname Nick come back in the account and crash-key checks of
// ANormalLoginFillsTheAccountTopicAndCrashContext, so a change here has to be made there as well.
constexpr const char* kNormalBody =
    R"({"result":0,"token":"tok-5fQ9zR","basic":{"playerid":4242,"nickname":"Nick"},)"
    R"("language":"EN"})";

// The reply's kind travels beside the body, as a name paired with "1". A body with result 0 is not
// enough for a login to succeed: the last case of EveryReplyKindWithItsBoxAndStoredProvider sends
// one without a kind and ends in the failure box with code -1.
gametest::Reply Variant(const char* name, std::string body) {
  return gametest::Reply(200, std::move(body), {{name, "1"}});
}

class DravManagerTest : public PlatformWorld {
 protected:
  // The normal login reply is only the default. A test that needs another outcome calls answer()
  // again for the same area and action, and the later reply replaces this one. The texts are kept
  // short so that the filled-in values stand out: result 5 put into "code <%1%>" reads "code 5".
  void SetUp() override {
    PlatformWorld::SetUp();
    game.answer(Area::Account, Action::Login, Variant("ResAccountLogin_Normal", kNormalBody));
    // The test language service fills "<%n%>" with parameter n, counted from 1.
    texts_ = {{"login_fail_desc", "code <%1%>"},
              {"ui_login_account_block_desc", "<%1%> until <%2%>"},
              {"ui_login_account_repair_desc", "<%1%>/<%2%>/<%3%>"},
              {"ui_login_inspection_desc", "until <%1%>"},
              {"BAN_CHEAT", "cheating"}};
  }

  DravManager& manager() { return *DravManager::Instance(); }
  // Creates the manager, which starts the SDK, and runs until the start-up has finished.
  void StartSdk() {
    manager();
    // ASSERT_TRUE returns from StartSdk alone when it fails; the calling test carries on with its
    // next statement. It also obliges this helper to return void.
    ASSERT_TRUE(Pump([] { return DravManager::IsInitialized(); }));
    // The extra frames let the lines that follow the start-up reach the log before it is emptied,
    // so a test sees only what its own calls produce. The recorded `events` are not cleared here.
    Run(4);
    local->log.clear();
    ui.shown.clear();
    ui.loading.clear();
  }
  // A new run of the application: the SDK and the managers released, new services.
  void NewRun(engine::services::LocalServicesSettings s = {}) {
    // The processer goes first and gets a frame to be taken down before the managers are released.
    // Existing() is null when no run has started the SDK yet, and then there is nothing to
    // destroy.
    if (DravSDKProcesser* p = DravSDKProcesser::Existing()) engine::destroy(&p->object());
    tick();
    Singleton::Data::SingletonData<>::ReleaseSingletons();
    // Static members outlive the destroyed object and need a reset of their own.
    // APushTokenThatArrivesLateOrNever relies on it: FbPushToken must be empty again after a case
    // that received a token.
    DravSDKProcesser::ResetStatics();
    // Fresh settings keep the provider, push choices and time zone stored by one case out of the
    // next. Whatever a test wants stored beforehand must therefore be written after NewRun.
    DataStorage::PrefsManager::Init(engine::Settings::in_memory());
    GameServer::GuestID(engine::Secret(kGuestId));
    // The events are static too. A recorder left from the previous case would sit beside the one
    // added below, and one login would then be recorded as "start", "start", "success", "success".
    DravManager::OnLoginStartEvent.clear();
    DravManager::OnLoginSuccessEvent.clear();
    DravManager::OnLoginFailEvent.clear();
    // Settings that carry this text get kPushToken instead, the value the login requests are
    // compared with. A case that sets a different token keeps its own.
    if (s.push_token == "local-push-token") s.push_token = kPushToken;
    local = std::make_unique<engine::services::LocalServices>(s);
    local->install();
    ui.shown.clear();
    ui.loading.clear();
    events.clear();
    RecordLoginEvents();
    // The game server's request list runs on across cases, so the present length marks where this
    // run begins.
    firstRequest = game.requests().size();
  }
  // The game's restart within one run of the application: the managers are released and the
  // next manager is made as the logo scene makes it; the SDK processer, its operations in flight
  // and the services stay.
  void Restart() {
    // In contrast to NewRun, the settings, the processer's static state and `local` are left
    // alone, so the next manager meets what the last one stored and calls that are still
    // unanswered. The recorders are added after the release, because the release would empty them
    // again.
    Singleton::Data::SingletonData<>::ReleaseSingletons();
    tick();
    Singleton::Data::SingletonData<>::CollectReleased();
    RecordLoginEvents();
    ui.shown.clear();
    ui.loading.clear();
    events.clear();
    firstRequest = game.requests().size();
    // The new manager comes last, after the lists are cleared and the request mark is set, so that
    // whatever its start causes is counted for the new run.
    manager();
  }
  // The login events from now on, into `events` (a release of the manager empties them).
  void RecordLoginEvents() {
    // The first entry spells out std::pair because the element type of the list is deduced from
    // it; the bare braces after it are converted to that type.
    for (auto [e, name] : {std::pair{&DravManager::OnLoginStartEvent, "start"},
                           {&DravManager::OnLoginSuccessEvent, "success"},
                           {&DravManager::OnLoginFailEvent, "fail"}}) {
      // The init-capture copies the name into the handler, as a structured binding could not be
      // captured directly before C++20.
      e->add([this, n = name] { events.push_back(n); });
    }
  }
  std::vector<ReqAccountLogin> Logins() const { return Since<ReqAccountLogin>(Action::Login); }
  // Walks the requests from firstRequest on and keeps those of the Account area with the given
  // action whose content is a Req; requests without a row are passed over. The result holds copies
  // in sending order, so it does not grow with later requests and must be fetched again after each
  // step.
  template <class Req>
  std::vector<Req> Since(Action action) const {
    std::vector<Req> out;
    const auto all = game.requests();
    for (size_t i = firstRequest; i < all.size(); ++i) {
      const auto& r = all[i];
      if (r.row && r.row->area == Area::Account && r.row->action == action) {
        if (const Req* q = r.template as<Req>()) out.push_back(*q);
      }
    }
    return out;
  }
  // Index of the first request that belongs to the current run. With three requests recorded
  // before NewRun or Restart, it is 3 and Since() skips entries 0 to 2.
  size_t firstRequest = 0;
};

// An absent value and an unknown name both read as Guest, while "None" is a value of its own. A
// test that wants to see whether Guest was really written must therefore store something else
// first.
TEST_F(DravManagerTest, TheStoredProviderReadsAsGuestUnlessItNamesOne) {
  struct Case {
    const char* stored;  // nullptr: absent
    DravLoginType type;
  };
  for (const Case& c : {Case{nullptr, DravLoginType::Guest}, Case{"None", DravLoginType::None},
                        Case{"Apple", DravLoginType::Apple}, Case{"Bogus", DravLoginType::Guest}}) {
    SCOPED_TRACE(c.stored ? c.stored : "absent");
    // Each case starts from empty settings; otherwise a name stored by an earlier case would still
    // be there where the option is meant to be absent.
    DataStorage::PrefsManager::Init(engine::Settings::in_memory());
    if (c.stored) DataStorage::PrefsManager::SetString("option_user_platform", c.stored);
    EXPECT_EQ(manager().GetCurrentLoginType(), c.type);
  }
  manager().SetCurrentLoginType(DravLoginType::Facebook);
  EXPECT_EQ(StoredProvider(), "Facebook");
}

// Each case runs one RequestLogin in a new run of the application and then compares four traces:
// the login requests, the login events, the toasts and the stored provider. Where the expected
// provider is "Guest" after a failed sign-in, that is simply how the untouched option reads, not
// something the login wrote.
TEST_F(DravManagerTest, LoginPaths) {
  struct Case {
    const char* what;
    bool devMode;
    bool started;                  // the SDK's start-up finishes
    std::optional<AuthUser> user;  // signed in at the sign-in service
    DravLoginType type;
    bool bAutoLogin, bCallLoginProtocol;
    Strings failures, cancels;
    int guestLogins, tokenLogins;
    Strings events;  // in order; order-free where `anyOrder`
    bool anyOrder;
    Strings toasts;
    const char* stored;  // the stored provider afterwards
  };
  const AuthUser google{"u1", false, "", {{"google.com", "g", "player@google.local"}}};
  // With a signed-in user, bAutoLogin decides whether the provider's sign-in is run as well. When
  // it is false, the handed-over user logs in at the server while the sign-in fails because
  // someone is already signed in. Both outcomes are reported and may come in either order, which
  // is why that case sets anyOrder.
  const Case cases[] = {
      {"guest",
       false,
       true,
       std::nullopt,
       DravLoginType::Guest,
       true,
       true,
       {},
       {},
       1,
       0,
       {"start", "success"},
       false,
       {},
       "Guest"},
      {"guest before the SDK started sends nothing",
       false,
       false,
       std::nullopt,
       DravLoginType::Guest,
       true,
       true,
       {},
       {},
       0,
       0,
       {"start"},
       false,
       {},
       "Guest"},
      {"developer mode: a guest request whatever the provider",
       true,
       false,
       std::nullopt,
       DravLoginType::Google,
       true,
       true,
       {},
       {},
       1,
       0,
       {"start", "success"},
       false,
       {},
       "Google"},
      {"the signed-in user is handed over",
       false,
       true,
       google,
       DravLoginType::Google,
       true,
       true,
       {},
       {},
       0,
       1,
       {"start", "success"},
       false,
       {},
       "Google"},
      {"handed over, and the sign-in still runs into ERROR_ALREADYLOGIN",
       false,
       true,
       google,
       DravLoginType::Google,
       false,
       true,
       {},
       {},
       0,
       1,
       {"start", "fail", "success"},
       true,
       {"DRAV_ERROR_ALREADYLOGIN"},
       "Google"},
      {"provider sign-in without the server login",
       false,
       true,
       std::nullopt,
       DravLoginType::Facebook,
       false,
       false,
       {},
       {},
       0,
       0,
       {"start", "success"},
       false,
       {},
       "Facebook"},
      {"provider sign-in, then the server login",
       false,
       true,
       std::nullopt,
       DravLoginType::Apple,
       false,
       true,
       {},
       {},
       0,
       1,
       {"start", "success"},
       false,
       {},
       "Apple"},
      {"a cancelled dialog shows no toast",
       false,
       true,
       std::nullopt,
       DravLoginType::Google,
       false,
       true,
       {},
       {"google.sign_in"},
       0,
       0,
       {"start", "fail"},
       false,
       {},
       "Guest"},
      {"an ID-token failure shows its toast",
       false,
       true,
       google,
       DravLoginType::Google,
       true,
       true,
       {"signin.id_token"},
       {},
       0,
       0,
       {"start", "fail"},
       false,
       {"DRAV_ERROR_GETTOKEN"},
       "Guest"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::services::LocalServicesSettings s;
    // A delay of -1 means the dependency check is never answered, so the start-up stays unfinished
    // for the whole case.
    if (!c.started) s.delays.insert_or_assign("signin.check_dependencies", -1);
    NewRun(s);
    // The mode is static and would carry over from the previous case, so each case sets it, and
    // does so before the manager is made.
    DefineManager::SdkMode =
        c.devMode ? DefineManager::SDK_MODE::LOGIN_DEV : DefineManager::SDK_MODE::LOGIN_FIREBASE;
    manager();
    Run();
    // Developer mode counts as initialised by itself: its case leaves the start-up hanging and
    // still expects true here.
    EXPECT_EQ(DravManager::IsInitialized(), c.started || c.devMode);
    // User, failures and cancels are set only after the start-up has run, so that they act on the
    // login under test and not on the start-up's own calls.
    local->set_user(c.user);
    local->settings.failures = c.failures;
    local->settings.cancels = c.cancels;
    manager().RequestLogin(c.type, c.bAutoLogin, c.bCallLoginProtocol, false);
    Run(20);
    int guest = 0, token = 0;
    // A login identifies the player by exactly one of two fields. A filled guestid counts as a
    // guest login and requires an empty firebasetoken; otherwise the token must be there. Address,
    // billing type and push token are expected on both kinds.
    for (const ReqAccountLogin& r : Logins()) {
      EXPECT_EQ(r.ip, "10.0.0.7");
      EXPECT_EQ(r.billingtype, 1);
      EXPECT_EQ(r.pushtoken, kPushToken);
      if (!r.guestid.empty()) {
        ++guest;
        EXPECT_EQ(r.guestid, kGuestId);
        EXPECT_TRUE(r.firebasetoken.empty());
      } else {
        ++token;
        // rfind with position 0 can match only at the very start, so a result of 0 means that the
        // token begins with "id-token-".
        EXPECT_EQ(r.firebasetoken.rfind("id-token-", 0), 0u) << r.firebasetoken;
      }
    }
    EXPECT_EQ(guest, c.guestLogins);
    EXPECT_EQ(token, c.tokenLogins);
    Strings got = events, want = c.events;
    // Sorting both sides compares which events came and how often, without their order: start,
    // fail, success and start, success, fail both become fail, start, success.
    if (c.anyOrder) {
      std::sort(got.begin(), got.end());
      std::sort(want.begin(), want.end());
    }
    EXPECT_EQ(got, want);
    Strings toasts;
    for (const auto& shown : ui.shown) {
      if (shown.kind == "toast") {
        toasts.push_back(shown.texts[0]);
        EXPECT_EQ(shown.seconds, 1.0f);
      }
    }
    EXPECT_EQ(toasts, c.toasts);
    EXPECT_EQ(StoredProvider(), c.stored);
  }
}

// No "hide" is expected, since bCallLoginProtocol is false and no server login follows the
// sign-in. The cases in which a server reply arrives expect "hide" instead.
TEST_F(DravManagerTest, SignInRequestsShowTheLoadingMark) {
  StartSdk();
  manager().RequestLogin(DravLoginType::Google, false, false, false);
  Run();
  EXPECT_EQ(ui.loading, Strings{"show"});
  EXPECT_EQ(events, (Strings{"start", "success"}));
}

// Each case leaves one call unanswered, restarts the game and lets the answer come in during the
// next run. The answer must then change nothing that can be observed: no event, stored provider,
// login, attach request, box or loading mark.
TEST_F(DravManagerTest, AnAnswerToTheRunBeforeARestartNeverReachesTheNextRun) {
  const AuthUser google{"u1", false, "", {{"google.com", "g", "player@google.local"}}};
  const AuthUser guest{"u2", true, "", {}};
  struct Case {
    const char* what;
    const char* delayed;           // the call still unanswered at the restart
    std::optional<AuthUser> user;  // signed in at the sign-in service beforehand
    std::function<void(DravManager&)> request;
  };
  const Case cases[] = {
      {"a provider sign-in", "google.sign_in", std::nullopt,
       [](DravManager& m) { m.RequestLogin(DravLoginType::Google, false, false, false); }},
      {"a provider sign-in, then the server login", "google.sign_in", std::nullopt,
       [](DravManager& m) { m.RequestLogin(DravLoginType::Google, false, true, false); }},
      {"the ID token of the handed-over user's server login", "signin.id_token", google,
       [](DravManager& m) { m.RequestLogin(DravLoginType::Google, true, true, false); }},
      {"a guest login waiting for its push token", "push.get_token", std::nullopt,
       [](DravManager& m) { m.RequestLogin(DravLoginType::Guest, true, true, false); }},
      {"linking a guest account through the login", "google.sign_in", std::nullopt,
       [](DravManager& m) { m.RequestLogin(DravLoginType::Google, false, false, true); }},
      {"linking a provider to the signed-in guest", "google.sign_in", guest,
       [](DravManager& m) { m.LinkPlatform(DravLoginType::Google); }},
      {"the ID token of the link's attach", "signin.id_token", guest,
       [](DravManager& m) { m.LinkPlatform(DravLoginType::Facebook); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::services::LocalServicesSettings s;
    s.push_token_delay_frames = -1;  // no token held: a login asks for one
    NewRun(s);
    StartSdk();
    // Apple serves as a marker. None of the cases asks for it, so a provider stored by a late
    // answer would show up as a different name.
    manager().SetCurrentLoginType(DravLoginType::Apple);
    local->set_user(c.user);
    // The delay is 30 frames and the restart comes after 10, so about 20 are left. Run(60) below
    // is long enough for the answer to arrive in the next run.
    local->settings.delays.insert_or_assign(c.delayed, 30);
    c.request(manager());
    for (int i = 0; i < 10; ++i) tick();
    // Without an open call at this point the checks below would pass without having tested
    // anything.
    ASSERT_GT(local->pending(), 0u);
    Restart();
    Run(60);
    EXPECT_EQ(local->pending(), 0u);  // the old run's answers came in
    EXPECT_EQ(events, Strings{});
    EXPECT_EQ(StoredProvider(), "Apple");
    EXPECT_TRUE(Logins().empty());
    EXPECT_TRUE(Since<ServerProtocol::ReqAccountAttach>(Action::Attach).empty());
    EXPECT_EQ(ui.Texts(), Strings{});
    EXPECT_EQ(ui.loading, Strings{});
  }
}

// A restart keeps the processer and its push token but makes a new manager, which has to go
// through the start-up work again: compare the time zone, drop the language topic and take up the
// sign-in handler.
TEST_F(DravManagerTest, TheNextRunAfterARestartTakesTheStartUpState) {
  struct Case {
    const char* zone;  // the device's zone at the next run (the first ran in Asia/Seoul)
    int64_t hours;
    Strings topics;  // followed after the next run's start
  };
  // The topic follows the new offset: one hour ahead gives "NoDawn-P01", five behind gives
  // "NoDawn-M-05". With the zone unchanged there is nothing to move, so no topic is followed
  // although one is stored.
  const Case cases[] = {
      {"Europe/Paris", 1, {"NoDawn-P01"}},
      {"America/New_York", -5, {"NoDawn-M-05"}},
      {"Asia/Seoul", 9, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    NewRun();
    // The zone is set before the first start, because that start stores it. The check for
    // Asia/Seoul below confirms the value that the next run compares with.
    engine::DeviceClock::set_time_zone_name("Asia/Seoul");
    engine::DeviceClock::set_utc_offset(engine::TimeSpan::from_hours(9));
    StartSdk();
    ASSERT_FALSE(DravSDKProcesser::FbPushToken.empty());
    ASSERT_EQ(ALRAM::LoadCurrentTimeZone(), "Asia/Seoul");
    // This writes the choice without subscribing to anything. A topic found after the restart can
    // therefore only come from the next run moving the stored "NoDawn-P09" to the new zone.
    ALRAM::SavePushGeneric(true, "NoDawn-P09");
    ALRAM::SavePushGenericNight(false, "");
    engine::DeviceClock::set_time_zone_name(c.zone);
    engine::DeviceClock::set_utc_offset(engine::TimeSpan::from_hours(c.hours));
    local->log.clear();
    Restart();
    Run();
    EXPECT_EQ(ALRAM::LoadCurrentTimeZone(), c.zone);
    EXPECT_EQ(local->topics(), c.topics);
    // The language topic is dropped at every start, the next run's too.
    EXPECT_TRUE(local->log.contains(
        "push.unsubscribe(" + engine::enum_name(DataStorage::Option_Game::LanguageCode()) + ")"));
    // The next run's sign-in shows the loading mark.
    manager().RequestLogin(DravLoginType::Google, false, false, false);
    Run();
    EXPECT_EQ(ui.loading, Strings{"show"});
    EXPECT_EQ(events, (Strings{"start", "success"}));
  }
}

TEST_F(DravManagerTest, EveryReplyKindWithItsBoxAndStoredProvider) {
  // Builds the expected time text with the project's own conversion, so the cases do not depend on
  // a particular device offset. The case table is filled once before the loop, so the offset must
  // stay the same until the last login has been answered.
  auto shifted = [](const char* iso) {
    return Utils::GetConvertString(
        Utils::GetOffsetCurrentTime(engine::DateTime::parse(iso).value()));
  };
  struct Case {
    const char* what;
    gametest::Reply reply;
    Strings shown;
    bool yesNo;
    const char* stored;
    Strings events;
  };
  // The box texts come from the templates in SetUp. For the ban, the reason BAN_CHEAT is looked up
  // first and becomes "cheating", which then fills "<%1%> until <%2%>". Only the normal reply
  // raises "success"; the others stop at "start" while their box is open.
  const Case cases[] = {
      {"normal",
       Variant("ResAccountLogin_Normal", kNormalBody),
       {},
       false,
       "Guest",
       {"start", "success"}},
      {"ban",
       Variant("ResAccountLogin_Ban",
               R"({"result":0,"endtime":"2030-01-02T03:04:00","reason":"BAN_CHEAT"})"),
       {"quit:ui_login|cheating until " + shifted("2030-01-02T03:04:00")},
       false,
       "Guest",
       {"start"}},
      {"deletion pending",
       Variant("ResAccountLogin_Quitting", R"({"result":0,"realquittime":"2030-05-06T07:08:00"})"),
       {"box:ui_login_account_repair|" + shifted("2030-05-06T07:08:00") +
        "/ui_login_account_repair/ui_localize_Cancellation"},
       true,
       "Guest",
       {"start"}},
      {"maintenance",
       Variant("ResAccountLogin_ServerStop", R"({"result":0,"stopendplan":"2030-09-10T11:12:00"})"),
       {"quit:ui_login_inspection|until " + shifted("2030-09-10T11:12:00")},
       false,
       "Guest",
       {"start"}},
      {"no kind named takes the failure path and stores nothing",
       gametest::Reply(200, R"({"result":0})"),
       {"box:login_fail|code -1"},
       false,
       "None",
       {"start"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewRun();
    // An absent provider would read as Guest, the very value most cases expect. With None stored
    // first, "Guest" afterwards proves that the reply led to a write, and "None" that it did not.
    DataStorage::Option_Game::SaveLoginPlatform(DravLoginType::None);
    StartSdk();
    game.answer(Area::Account, Action::Login, c.reply);
    manager().RequestLogin(DravLoginType::Guest, true, true, false);
    Run();
    EXPECT_EQ(ui.Texts(), c.shown);
    // The yes/no, background and layer checks apply to ordinary boxes; the ban and maintenance
    // replies show a "quit" box and skip them. Only the deletion-pending box offers a choice.
    if (!ui.shown.empty() && ui.shown[0].kind == "box") {
      EXPECT_EQ(ui.shown[0].yesNo, c.yesNo);
      EXPECT_FALSE(ui.shown[0].bgExit);
      EXPECT_EQ(ui.shown[0].layer, GuiManager::ELayerType::Front);
    }
    EXPECT_EQ(ui.loading, Strings{"hide"});
    EXPECT_EQ(StoredProvider(), c.stored);
    EXPECT_EQ(events, c.events);
  }
}

TEST_F(DravManagerTest, ANormalLoginFillsTheAccountTopicAndCrashContext) {
  StartSdk();
  manager().RequestLogin(DravLoginType::Guest, true, true, false);
  Run();
  EXPECT_EQ(AccountManager::Instance()->NickName(), "Nick");
  EXPECT_EQ(AccountManager::Instance()->PlayerID(), 4242);
  const Strings log = local->log.texts();
  // Looks for a whole log line, not a part of one, so a key with a differently formatted value
  // does not count as found.
  auto has = [&](const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
  };
  const std::string language = engine::enum_name(DataStorage::Option_Game::LanguageCode());
  EXPECT_TRUE(has("push.subscribe(" + language + ")"));
  for (const char* line :
       {"crash.log(Login)", "crash.set_custom_key(UserName, Nick)",
        "crash.set_custom_key(UserUID, 4242)", "crash.set_custom_key(LoginPlatform, Guest)"}) {
    EXPECT_TRUE(has(line)) << line;
  }
  // The player id must reach the crash keys as plain digits, without a thousands separator.
  EXPECT_FALSE(has("crash.set_custom_key(UserUID, 4,242)"));
  // The login milestone with the provider in capitals needs a row; none here, so none went out.
  EXPECT_EQ(local->log.count("analytics.log_event"), 0);
}

TEST_F(DravManagerTest, TheFailureBoxRestartsOnClosingUnlessTheSelectPopupMode) {
  for (bool selectPopup : {false, true}) {
    SCOPED_TRACE(selectPopup ? "select popup" : "live");
    NewRun();
    // Both rounds share one fixture, so the restart of the first must not count in the second.
    restarts_ = 0;
    StartSdk();
    game.answer_result(Area::Account, Action::Login, 5);
    manager().RequestLogin(DravLoginType::Guest, true, true, false);
    Run();
    ASSERT_EQ(ui.Texts(), Strings{"box:login_fail|code 5"});
    EXPECT_FALSE(ui.shown[0].yesNo);
    EXPECT_EQ(ui.loading, Strings{"hide"});
    EXPECT_EQ(events, Strings{"start"});
    // The mode changes only while the box is being closed. That this makes the difference shows
    // that the mode counts at closing time, not when the box was opened. It is put back at once so
    // that the next round starts in live mode.
    if (selectPopup) DefineManager::ServerMode = DefineManager::SERVER_MODE::OPEN_SELECT_POPUP;
    ui.Answer(true);
    DefineManager::ServerMode = DefineManager::SERVER_MODE::USE_URL_LIVE;
    // "fail" is reported when the box is closed, not when the reply arrives: just before the
    // answer the list still held only "start".
    EXPECT_EQ(events, (Strings{"start", "fail"}));
    EXPECT_EQ(Restarted(), !selectPopup);
    EXPECT_EQ(StoredProvider(), "Guest");  // nothing stored by the failure
  }
}

// The first login is answered with the deletion-pending reply. The answer to its box then decides
// between withdrawing the deletion with a second login and ending the attempt with "fail".
TEST_F(DravManagerTest, AnsweringTheDeletionPendingBox) {
  const AuthUser google{"u1", false, "", {{"google.com", "g", "player@google.local"}}};
  struct Case {
    const char* what;
    DravLoginType type;
    bool yes;
    bool tokenFails;  // the token request of the answer fails
    int cancelQuits;
    bool cancelWithGuestId;
    int loginsAfter;  // logins after the answer
    Strings eventsAfter;
  };
  const Case cases[] = {
      {"guest, yes: withdrawn with the guest id, then a guest login",
       DravLoginType::Guest,
       true,
       false,
       1,
       true,
       1,
       {"success"}},
      {"provider, yes: withdrawn with a token, then a login with it",
       DravLoginType::Google,
       true,
       false,
       1,
       false,
       1,
       {"success"}},
      {"provider, yes, the token fails", DravLoginType::Google, true, true, 0, false, 0, {"fail"}},
      {"no: signed out of the providers",
       DravLoginType::Google,
       false,
       false,
       0,
       false,
       0,
       {"fail"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewRun();
    StartSdk();
    local->set_user(google);
    game.answer(Area::Account, Action::Login,
                Variant("ResAccountLogin_Quitting",
                        R"({"result":0,"realquittime":"2030-05-06T07:08:00"})"));
    manager().RequestLogin(c.type, true, true, false);
    Run();
    ASSERT_EQ(ui.shown.size(), 1u);
    ASSERT_EQ(Logins().size(), 1u);
    // Kept so that the withdrawal can be shown to use a newly fetched token. In the guest case it
    // is empty and not looked at.
    const std::string firstToken = Logins()[0].firebasetoken;
    events.clear();
    // The failure is set only now, because the first login needed a token of its own to get as far
    // as the box.
    if (c.tokenFails) local->settings.failures = {"signin.id_token"};
    // The second login must find the normal reply in place. With the old one it would be told of
    // the pending deletion again and open another box.
    game.answer(Area::Account, Action::Login, Variant("ResAccountLogin_Normal", kNormalBody));
    local->log.clear();
    ui.Answer(c.yes);
    Run(20);
    const auto cancels = Since<ReqAccountCancelQuit>(Action::CancelQuit);
    ASSERT_EQ(static_cast<int>(cancels.size()), c.cancelQuits);
    const auto logins = Logins();
    // The count includes the login that led to the box, so one login after the answer makes two.
    // The assertion also guards the access to logins[1] below.
    ASSERT_EQ(static_cast<int>(logins.size()), 1 + c.loginsAfter);
    if (c.cancelQuits) {
      if (c.cancelWithGuestId) {
        EXPECT_EQ(cancels[0].guestid, kGuestId);
        EXPECT_TRUE(cancels[0].firebasetoken.empty());
        EXPECT_EQ(logins[1].guestid, kGuestId);
      } else {
        EXPECT_TRUE(cancels[0].guestid.empty());
        EXPECT_FALSE(cancels[0].firebasetoken.empty());
        EXPECT_NE(cancels[0].firebasetoken, firstToken);  // a refreshed one
        // The withdrawal and the login after it share one token; it is not fetched a second time
        // in between.
        EXPECT_EQ(logins[1].firebasetoken, cancels[0].firebasetoken);
      }
    }
    EXPECT_EQ(events, c.eventsAfter);
    if (!c.yes) {
      EXPECT_EQ(local->log.count("google.sign_out"), 1);
    }
  }
}

TEST_F(DravManagerTest, APushTokenThatArrivesLateOrNever) {
  struct Case {
    const char* what;
    int32_t tokenDelay;  // frames of the token request; -1 never
    bool tokenFails;
    const char* pushtoken;
    int minFrames, maxFrames;  // 1 ms frames from the request until the login went out
  };
  // A login without a push token waits for one, but only for a limited time. A token after 40
  // frames of 1 ms is still used, one that never comes costs about 3000 ms, and a failed request
  // ends the wait at once. In the last two cases the login goes out with an empty token.
  const Case cases[] = {
      {"late", 40, false, kPushToken, 40, 200},
      {"never: the login goes without one after the wait", -1, false, "", 3000, 3300},
      {"failed: at once without one", 1, true, "", 1, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::services::LocalServicesSettings s;
    s.push_token_delay_frames = -1;  // the service never announces a token itself
    NewRun(s);
    StartSdk();
    ASSERT_TRUE(DravSDKProcesser::FbPushToken.empty());
    local->settings.delays.insert_or_assign("push.get_token", c.tokenDelay);
    if (c.tokenFails) local->settings.failures = {"push.get_token"};
    manager().RequestLogin(DravLoginType::Guest, true, true, false);
    int frames = 0;
    // The counter goes up each time the condition is tested, which is taken as once per frame. The
    // limit of 10.0 lies well above the 3300 frames allowed to the slowest case.
    ASSERT_TRUE(Pump(
        [&] {
          ++frames;
          return !Logins().empty();
        },
        10.0));
    EXPECT_GE(frames, c.minFrames);
    EXPECT_LE(frames, c.maxFrames);
    EXPECT_EQ(Logins()[0].pushtoken, c.pushtoken);
    // Lets the login finish before the next case replaces the services.
    Run();
  }
}

TEST_F(DravManagerTest, ZoneTopics) {
  struct Case {
    int64_t minutes;
    const char* topic;
  };
  // The topic holds whole hours, cut towards zero: 330 minutes are 5.5 hours and give P05, -210
  // are -3.5 and give M-03. Behind the M the number keeps its minus sign, and an offset of zero
  // has no letter but three digits, "000".
  for (const Case& c :
       {Case{0, "NoDawn-000"}, Case{9 * 60, "NoDawn-P09"}, Case{5 * 60 + 30, "NoDawn-P05"},
        Case{-5 * 60, "NoDawn-M-05"}, Case{-(3 * 60 + 30), "NoDawn-M-03"},
        Case{12 * 60 + 45, "NoDawn-P12"}, Case{-11 * 60, "NoDawn-M-11"}}) {
    engine::DeviceClock::set_utc_offset(engine::TimeSpan::from_minutes(c.minutes));
    EXPECT_EQ(DravManager::GetPushOffsetTimeToString(), c.topic) << c.minutes;
  }
}

TEST_F(DravManagerTest, GenericPushTopicsAndStoredChoices) {
  using Choice = std::pair<bool, std::string>;
  struct Case {
    const char* what;
    bool tokenFirst;  // a token was announced before
    bool enable, night;
    Strings topics;  // followed afterwards
    Choice generic, nightChoice;
  };
  // With night pushes allowed the generic topic is "Always", without them it is the zone's NoDawn
  // topic. The two choices are stored separately, so switching generic pushes off still keeps the
  // night choice. The expected P09 needs a device nine hours ahead, which this test does not set
  // itself.
  const Case cases[] = {
      {"day and night", true, true, true, {"Always"}, {true, "Always"}, {true, "NoDawn-P09"}},
      {"day only", true, true, false, {"NoDawn-P09"}, {true, "NoDawn-P09"}, {false, ""}},
      {"off", true, false, true, {}, {false, ""}, {true, "NoDawn-P09"}},
      {"before a token nothing is sent, the choices are stored",
       false,
       true,
       true,
       {},
       {true, "Always"},
       {true, "NoDawn-P09"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::services::LocalServicesSettings s;
    s.push_token_delay_frames = -1;
    NewRun(s);
    StartSdk();
    if (c.tokenFirst) local->announce_push_token(kPushToken);
    Run(3);
    local->log.clear();
    // Subscribed before: both ordinary topics and a stale night topic of another zone.
    if (c.tokenFirst) {
      // Following all three first shows that SetGenericPush also removes what no longer applies:
      // in the "day and night" case "Always" alone remains.
      for (const char* t : {"Always", "NoDawn-P09", "NoDawn-P01"}) {
        DravSDKProcesser::Existing()->SubscribeTopic(true, t);
      }
      Run(3);
    }
    // The stored night choice names the topic of the other zone, matching the stale subscription.
    // It has to be replaced in every case, even where no token allows anything to be sent.
    ALRAM::SavePushGenericNight(true, "NoDawn-P01");
    bool completed = false;
    manager().SetGenericPush(c.enable, c.night, [&] { completed = true; });
    Run(12);
    EXPECT_TRUE(completed);
    EXPECT_EQ(local->topics(), c.topics);
    EXPECT_EQ(manager().GetPushString(), c.generic);
    EXPECT_EQ(manager().GetNightPushString(), c.nightChoice);
    if (!c.tokenFirst) {
      EXPECT_EQ(local->log.count("push.subscribe"), 0);
      EXPECT_EQ(local->log.count("push.unsubscribe"), 0);
    }
  }
}

TEST_F(DravManagerTest, AdvertisingLanguageAndAFailedStep) {
  StartSdk();
  local->announce_push_token(kPushToken);
  Run(3);
  bool completed = false;
  // Two push operations are started without a frame in between; both must take effect, and neither
  // may displace the other.
  manager().SetAdvertisePush(true, [&] { completed = true; });
  manager().SetLanguagePush(true, ZKShare::Define::LanguageCode::JP);
  Run();
  EXPECT_TRUE(completed);
  EXPECT_EQ(local->topics(), (Strings{"Advertise", "JP"}));
  EXPECT_EQ(manager().GetAdPushString(), (std::pair<bool, std::string>{true, "Advertise"}));
  completed = false;
  manager().SetAdvertisePush(false, [&] { completed = true; });
  Run();
  EXPECT_EQ(manager().GetAdPushString(), (std::pair<bool, std::string>{false, ""}));
  // A failed request ends the operation: nothing more stored, no completion, the failure told.
  local->settings.failures = {"push.unsubscribe", "push.subscribe"};
  // A stored "on" makes the failed switch-off visible: had the choice been written despite the
  // failure, it would read as false and empty below.
  ALRAM::SavePushGeneric(true, "Always");
  completed = false;
  int failed = 0;
  manager().SetGenericPush(
      false, false, [&] { completed = true; }, [&] { ++failed; });
  manager().SetAdvertisePush(
      true, [&] { completed = true; }, [&] { ++failed; });
  Run();
  EXPECT_FALSE(completed);
  // One failure for each of the two operations; neither completion callback may run.
  EXPECT_EQ(failed, 2);
  EXPECT_EQ(manager().GetPushString(), (std::pair<bool, std::string>{true, "Always"}));
  EXPECT_EQ(manager().GetAdPushString(), (std::pair<bool, std::string>{false, ""}));
}

TEST_F(DravManagerTest, AMovedTimeZoneMovesTheSubscriptionsAtTheNextStart) {
  // The previous run's state is written by hand: generic pushes on, none at night, stored in
  // Seoul. Settings and clock must be in place before manager() starts the SDK. Nine hours ahead
  // then becomes one, so "NoDawn-P09" turns into "NoDawn-P01" both in the subscription and in the
  // stored choice.
  ALRAM::SavePushGeneric(true, "NoDawn-P09");
  ALRAM::SavePushGenericNight(false, "");
  DataStorage::PrefsManager::SetString("option_push_timezone", "Asia/Seoul");
  engine::DeviceClock::set_time_zone_name("Europe/Paris");
  engine::DeviceClock::set_utc_offset(engine::TimeSpan::from_hours(1));
  // A signed-in user is reloaded first, so the token is announced before the start-up ends and
  // its callback compares with the zone stored by the last run.
  local->set_user(AuthUser{"u1", false, "", {{"google.com", "g", "a@b"}}});
  local->settings.delays.insert_or_assign("signin.reload_user", 10);
  manager();
  Run(30);
  ASSERT_TRUE(DravManager::IsInitialized());
  EXPECT_EQ(ALRAM::LoadCurrentTimeZone(), "Europe/Paris");
  EXPECT_EQ(local->topics(), Strings{"NoDawn-P01"});
  EXPECT_EQ(manager().GetPushString(), (std::pair<bool, std::string>{true, "NoDawn-P01"}));
  // The language topic is dropped at every start.
  EXPECT_TRUE(local->log.contains(
      "push.unsubscribe(" + engine::enum_name(DataStorage::Option_Game::LanguageCode()) + ")"));
}

TEST_F(DravManagerTest, EventNamesFromTheTable) {
  struct Row {
    const char* type;
    const char* typeValue;
    const char* key;
    bool same;
  };
  // A row is found by its type and, where one is given, its typeValue; of the two CHECK rows the
  // first is used. "<>" in the key is replaced by the value and hyphens become underscores, so
  // "stage_<>" with "1-1" gives "stage_1_1". With isSameKeyValue set, the value itself is the
  // event name and stays unchanged: "1-1".
  const Row rows[] = {
      {"STAGESTART", "", "stage_<>", false},       {"STAGEEND", "", "stage end", true},
      {"DAY7EVENTCOMPLETE", "", "day7-<>", false}, {"ARENA_DEFEAT", "", "arena_lose", false},
      {"LOGIN", "GUEST", "login_guest", false},    {"CHECK", "", "check", false},
      {"CHECK", "", "never_reached", false},       {"EVOLUTION", "", "evo_<>", false},
      {"FIRSTPRODUCT", "", "first_buy", false},    {"CROMYANONSTART", "3", "tower3", false},
  };
  auto list = std::make_shared<TableManager::Rows<TableData::TableData_Fbeventlog>>();
  for (const Row& r : rows) {
    auto row = std::make_shared<TableData::TableData_Fbeventlog>();
    row->type = r.type;
    row->typeValue = r.typeValue;
    row->key = r.key;
    row->isSameKeyValue = r.same;
    list->push_back(row);
  }
  // The table is static and is set back to null at the end, so that other tests run without event
  // rows. The normal-login test counts on that when it expects no analytics event.
  TableManager::mFBEventLog = list;
  DravManager& m = manager();
  m.Log_Stage("1-1", true);  // before the SDK started: dropped
  EXPECT_EQ(local->log.count("analytics.log_event"), 0);
  Run();
  ASSERT_TRUE(DravManager::IsInitialized());
  local->log.clear();
  struct Case {
    std::function<void()> call;
    const char* event;  // nullptr: nothing reported
  };
  // Day 8 is reported as "all" instead of a number. A call that finds no row reports nothing, such
  // as an arena victory, a Google login or floor value 4 here. The asset-bundle events need no row
  // and go out under fixed names.
  const Case cases[] = {
      {[&] { m.Log_Stage("1-1", true); }, "analytics.log_event(stage_1_1)"},
      {[&] { m.Log_Stage("1-1", false); }, "analytics.log_event(1-1)"},
      {[&] { m.Log_Day7Event(7); }, "analytics.log_event(day7_7)"},
      {[&] { m.Log_Day7Event(8); }, "analytics.log_event(day7_all)"},
      {[&] { m.Log_ArenaResult(false); }, "analytics.log_event(arena_lose)"},
      {[&] { m.Log_ArenaResult(true); }, nullptr},
      {[&] { m.Log_LoginCheck(DravLoginType::Guest, false); }, "analytics.log_event(login_guest)"},
      {[&] { m.Log_LoginCheck(DravLoginType::Google, false); }, nullptr},
      {[&] { m.Log_ServerCheck(false); }, "analytics.log_event(check)"},
      {[&] { m.Log_CharacterEvolution(HEROGRADE::SSS); }, "analytics.log_event(evo_SSS)"},
      {[&] { m.Log_FirstProduct("gem_100"); }, "analytics.log_event(first_buy, gem_100, 1)"},
      {[&] { m.Log_Cromyanon(3, true); }, "analytics.log_event(tower3)"},
      {[&] { m.Log_Cromyanon(4, true); }, nullptr},
      {[&] { m.Log_AssetBundleDownload(false); },
       "analytics.log_event(AssetBundleDownload_Start, 1, 1)"},
      {[&] { m.Log_AssetBundleDownload(true); },
       "analytics.log_event(AssetBundleDownload_End, 1, 1)"},
  };
  for (const Case& c : cases) {
    c.call();
    // take() hands over the lines and empties the log, so each case is compared with its own
    // output alone; a second, unexpected event would fail the comparison too.
    const Strings got = local->log.take();
    EXPECT_EQ(got, c.event ? Strings{c.event} : Strings{}) << (c.event ? c.event : "none");
  }
  TableManager::mFBEventLog = nullptr;
}

TEST_F(DravManagerTest, ReleaseEmptiesTheEventsAndDropsTheSignInHandler) {
  StartSdk();
  // The pointer is used again after the release, which is possible because ReleaseSingletons takes
  // the managers but leaves the processer in place.
  DravSDKProcesser* p = DravSDKProcesser::Existing();
  ASSERT_EQ(p->OnRequestFirebaseAuthEvent.count(), 1);
  Singleton::Data::SingletonData<>::ReleaseSingletons();
  EXPECT_EQ(p->OnRequestFirebaseAuthEvent.count(), 0);
  EXPECT_EQ(DravManager::OnLoginStartEvent.count(), 0);
  EXPECT_EQ(DravManager::OnLoginFailEvent.count(), 0);
  // A callback of the released manager's request ends silently.
  DefineManager::SdkMode = DefineManager::SDK_MODE::LOGIN_DEV;
  // The developer mode answers true without a manager having to exist.
  EXPECT_TRUE(DravManager::IsInitialized());
}

TEST_F(DravManagerTest, NativeBridges) {
  // The first call fetches the native instance with one static call and the second reuses it,
  // hence one static call against two instance calls.
  Dravonel::NativeDravonel::ApplicationQuit();
  EXPECT_TRUE(world().application().quit_requested());
  Dravonel::NativeDravonel::ApplicationQuit();
  EXPECT_EQ(local->log.count("native.call_static"), 1);  // getInstance once per run
  EXPECT_EQ(local->log.count("native.call"), 2);
  local->log.clear();

  AndroidManager* android = AndroidManager::Instance();
  // An empty method name is dropped before it reaches the native side.
  android->CallJavaFuncASync("", {"x"});
  EXPECT_EQ(local->log.count("native.call"), 0);
  android->CallJavaFuncASync("ShowToast", {"hello"});
  local->settings.failures = {"native.Broken"};
  android->CallStaticJar("Broken", {});  // dropped
  // Text that does not parse as a bool must be tolerated; the checks after it only require that no
  // further native call came of it.
  android->LoginSuccess("not a bool");
  EXPECT_EQ(local->log.count("native.call"), 1);
  EXPECT_EQ(local->log.count("native.call_static"), 1);

  // Emptied so that the comparison below sees only the three lines written here. It fixes their
  // order as well as the colour that each level wraps around the shared "DravLOG :" prefix.
  engine::log::clear_recent();
  DRAVSDK::DravSDKUtils::DravLog("info");
  DRAVSDK::DravSDKUtils::DravWLog("warn");
  DRAVSDK::DravSDKUtils::DravELog("err");
  Strings lines;
  for (const auto& l : engine::log::recent()) lines.push_back(l.text);
  EXPECT_EQ(lines,
            (Strings{"<color=#4FFF59>DravLOG :info</color>", "<color=yellow>DravLOG :warn</color>",
                     "<color=#FF9D75>DravLOG :err</color>"}));
}

}  // namespace
}  // namespace platformtest
