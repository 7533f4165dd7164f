// The SDK processer against the local services: the start-up (once, its time-out box in
// unscaled time), the name dispatch with each provider's login and link outcomes, logouts that
// keep the signed-in user, provider records, the Apple nonce and the token and topic requests.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "core/TimeManager.h"
#include "engine/io/crypto.h"
#include "net/protocol/AccountRecords.h"
#include "platform/PlatformFixture.h"
#include "support/DecodeJson.h"

namespace platformtest {
namespace {

using engine::services::AuthUser;

// What a processer operation reported: "user:<providers>" (provider ids joined by ","),
// "fail:<code name>", "none" while neither callback ran; "twice" when both or one twice ran.
struct Outcome {
  std::string what = "none";
  int calls = 0;
  // The returned function holds a pointer to this Outcome, so the object must outlive the
  // operation it is passed to. A user without provider records, such as an anonymous one, gives
  // the bare "user:".
  DravSDKProcesser::UserCallback ok() {
    return [this](const AuthUser& u) {
      std::string ids;
      for (const auto& p : u.providers) ids += (ids.empty() ? "" : ",") + p.provider_id;
      Set("user:" + ids);
    };
  }
  DravSDKProcesser::FailCallback fail() {
    return [this](DravProcessError e) { Set("fail:" + engine::enum_name(e)); };
  }
  // The count goes up before the text is chosen, so a surplus report can't hide behind a correct
  // first one: a success followed by a failure first stores "user:google.com" at count 1, then
  // "twice" at count 2.
  void Set(std::string s) { what = ++calls > 1 ? "twice" : std::move(s); }
};

class ProcesserTest : public PlatformWorld {};

// Goes through the real start-up instead of the fixture's Started(), which only sets the flag.
// Both callbacks count, so a repeated report would show as well as a missing one.
TEST_F(ProcesserTest, StartUpRunsOnceAndASecondInitializeCallsNothing) {
  int success = 0, failure = 0;
  DravSDKProcesser::Initialize([&] { ++success; }, [&](DravProcessError) { ++failure; });
  EXPECT_FALSE(DravSDKProcesser::IsInitialized());  // answers come in a later frame
  Run();
  EXPECT_TRUE(DravSDKProcesser::IsInitialized());
  EXPECT_EQ(success, 1);
  EXPECT_EQ(failure, 0);
  for (const char* call : {"signin.check_dependencies", "push.set_token_registration_on_init",
                           "google.configure", "facebook.init"}) {
    EXPECT_EQ(local->log.count(call), 1) << call;
  }
  // The log shows the id masked, so the test can tell that the call was made but not with which
  // id.
  EXPECT_TRUE(local->log.contains("analytics.set_user_id(***)"));
  EXPECT_TRUE(DravSDKProcesser::Existing()->IsInitializePush());
  // The fixture gives this token to the local services as their push token; finding it here shows
  // that start-up carried it into the processer's static state.
  EXPECT_EQ(DravSDKProcesser::FbPushToken.reveal(), kPushToken);
  EXPECT_TRUE(DravSDKProcesser::Existing()->IsFacebookInitialized());
  EXPECT_TRUE(local->log.contains("facebook.activate_app()"));

  // Clearing the log makes the count below cover the second Initialize alone. Its callbacks share
  // the first call's counters, so values still at 1 and 0 mean that the second caller gets no
  // report at all.
  local->log.clear();
  DravSDKProcesser::Initialize([&] { ++success; }, [&](DravProcessError) { ++failure; });
  Run();
  EXPECT_EQ(success, 1);
  EXPECT_EQ(failure, 0);
  EXPECT_EQ(local->log.count("signin.check_dependencies"), 0);
}

// The user has to be set before Initialize, since start-up looks for one while it runs. One reload
// and one success are expected; the failure callback is null because this path reports no failure.
TEST_F(ProcesserTest, StartUpWithASignedInUserReloadsItFirst) {
  local->set_user(AuthUser{"u7", false, "", {{"google.com", "g", "a@b"}}});
  int success = 0;
  DravSDKProcesser::Initialize([&] { ++success; }, nullptr);
  Run();
  EXPECT_EQ(local->log.count("signin.reload_user"), 1);
  EXPECT_EQ(success, 1);
}

// Two ways of not finishing start-up lead to the same box: a dependency check that stays silent
// and one that reports failure. Only the second also reaches the failure callback, so a reported
// error must not stop the time-out.
TEST_F(ProcesserTest, TheTimeOutBoxOpensAfterFifteenUnscaledSecondsAlsoAfterAFailure) {
  struct Case {
    const char* what;
    bool fails;  // the dependency check fails rather than never answering
  };
  for (const Case c : {Case{"no answer", false}, Case{"failure report", true}}) {
    SCOPED_TRACE(c.what);
    // Both cases run inside one test, so what the fixture clears between tests is cleared by hand
    // here. Otherwise the second case would begin with the first one's processer, box and restart
    // count.
    DravSDKProcesser::ResetStatics();
    ui.shown.clear();
    restarts_ = 0;
    local->settings.delays = {};
    local->settings.failures = {};
    if (c.fails)
      local->settings.failures = {"signin.check_dependencies"};
    else
      local->settings.delays.insert_or_assign("signin.check_dependencies", -1);
    TimeManager::Instance()->SetTimeScale(0.0f);  // a paused game times out all the same
    Strings failures;
    int success = 0;
    DravSDKProcesser::Initialize(
        [&] { ++success; }, [&](DravProcessError e) { failures.push_back(engine::enum_name(e)); });
    // 1 ms frames: just before 15 s no box, at 15 s the box.
    for (int i = 0; i < 14990; ++i) tick();
    // The first loop stops at 14.99 s and the second ends at 15.01 s, which leaves a margin of 10
    // ms on each side of the limit.
    EXPECT_TRUE(ui.shown.empty());
    for (int i = 0; i < 20; ++i) tick();
    // An assertion that ends the test is needed here, because the checks after it index the first
    // recorded popup.
    ASSERT_EQ(ui.Texts(),
              (Strings{"box:ui_localize_server_error_title|Fail Initialize SDK Service"}));
    EXPECT_EQ(ui.shown[0].layer, GuiManager::ELayerType::MostFront);
    EXPECT_FALSE(ui.shown[0].yesNo);
    EXPECT_FALSE(ui.shown[0].bgExit);
    // The failure arrives once, from the check itself; the box opening later adds no second
    // report. In the silent case the list stays empty even after the time-out.
    EXPECT_EQ(failures, c.fails ? Strings{"ERROR_FIREBASEAPP"} : Strings{});
    EXPECT_EQ(success, 0);
    EXPECT_FALSE(DravSDKProcesser::IsInitialized());
    // Answering the box is what restarts the application. The recorder hands over the stored
    // answer function once and then drops it, so each case answers its own box.
    ui.Answer(true);
    EXPECT_TRUE(Restarted());
    // The time scale sits in a shared instance, so it is put back before later code depends on
    // running time.
    TimeManager::Instance()->SetTimeScale(1.0f);
  }
}

// Each row prepares the services, starts one login or link and compares the report, the calls made
// and the calls avoided. The rows differ mostly in where an operation stops: before the provider's
// dialog, after it, or at the sign-in service.
TEST_F(ProcesserTest, EachProvidersLoginAndLinkOutcome) {
  enum class Op { Login, Link };
  struct Case {
    const char* what;
    Op op;
    DravLoginType type;
    // Runs last in the preparation, after the processer has been marked as started, so a row can
    // take that state back, remove Apple or put a user in place.
    std::function<void(engine::services::LocalServices&, DravSDKProcesser&)> arrange;
    const char* outcome;
    // Entries are matched as beginnings of log lines, so "google.sign_in" also finds the line with
    // its argument list, while a full "facebook.log_out()" pins the arguments too.
    Strings logHas;    // calls made
    Strings logLacks;  // calls not made
    // The value expected of IsLastedLink after a success. It is true for rows that add a provider
    // to an existing user, and false for logins and for a link that turned into a sign-in.
    bool lastedLink = false;
  };
  using LS = engine::services::LocalServices;
  using P = DravSDKProcesser;
  auto none = [](LS&, P&) {};
  // Has an id but no provider records. That makes it count as signed in for a guest login, yet
  // leaves it free to take a Google, Facebook or Apple link.
  auto anonymous = [](LS& l, P&) { l.set_user(AuthUser{"anon", true, "", {}}); };
  auto googleUser = [](LS& l, P&) {
    // The address matters to the link rows: a provider record for google.com is what makes a
    // second Google link fail before its dialog opens.
    l.set_user(AuthUser{"g1", false, "", {{"google.com", "g", "player@google.local"}}});
  };
  auto fbReady = [](LS& l, P&) { l.settings.facebook_initialized = true; };
  const Case cases[] = {
      // ---- Login ----
      {"not started",
       Op::Login,
       DravLoginType::Guest,
       [](LS&, P&) { DravSDKProcesser::IsInitialized(false); },
       "fail:ERROR_SDKINITIALIZE",
       {},
       {"signin.sign_in_anonymously"}},
      {"None calls nothing", Op::Login, DravLoginType::None, none, "none", {}, {}},
      {"End calls nothing", Op::Login, DravLoginType::End, none, "none", {}, {}},
      {"guest", Op::Login, DravLoginType::Guest, none, "user:", {"signin.sign_in_anonymously"}, {}},
      {"guest while signed in",
       Op::Login,
       DravLoginType::Guest,
       anonymous,
       "fail:ERROR_ALREADYLOGIN",
       {},
       {"signin.sign_in_anonymously"}},
      {"guest, sign-in fails",
       Op::Login,
       DravLoginType::Guest,
       [](LS& l, P&) { l.settings.failures = {"signin.sign_in_anonymously"}; },
       "fail:ERROR_LOGIN",
       {},
       {}},
      {"google",
       Op::Login,
       DravLoginType::Google,
       none,
       "user:google.com",
       {"google.sign_in", "signin.sign_in_with_credential"},
       {}},
      {"google cancelled closes the google sign-in",
       Op::Login,
       DravLoginType::Google,
       [](LS& l, P&) { l.settings.cancels = {"google.sign_in"}; },
       "fail:ERROR_LOGIN",
       {"google.sign_out", "google.disconnect"},
       {"signin.sign_in_with_credential"}},
      {"google user held: no dialog",
       Op::Login,
       DravLoginType::Google,
       [](LS&, P& p) { p.googleUser = engine::services::GoogleAccount{}; },
       "fail:ERROR_ALREADYLOGIN",
       {},
       {"google.sign_in"}},
      {"google while a user is signed in",
       Op::Login,
       DravLoginType::Google,
       anonymous,
       "fail:ERROR_ALREADYLOGIN",
       {"google.sign_in"},
       {"signin.sign_in_with_credential"}},
      {"facebook before its SDK",
       Op::Login,
       DravLoginType::Facebook,
       none,
       "fail:ERROR_PLATFORMINITIALIZE",
       {},
       {"facebook.login"}},
      {"facebook",
       Op::Login,
       DravLoginType::Facebook,
       fbReady,
       "user:facebook.com",
       {"facebook.login(public_profile, email)"},
       {}},
      {"facebook already logged in: no dialog",
       Op::Login,
       DravLoginType::Facebook,
       [](LS& l, P&) { l.settings.facebook_initialized = l.settings.facebook_logged_in = true; },
       "user:facebook.com",
       {"signin.sign_in_with_credential"},
       {"facebook.login"}},
      {"facebook with an anonymous user passes, then the sign-in refuses",
       Op::Login,
       DravLoginType::Facebook,
       [](LS& l, P&) {
         // An anonymous user does not stop the Facebook dialog. The refusal comes after it, so the
         // dialog call is expected in the log and the credential sign-in is not.
         l.settings.facebook_initialized = true;
         l.set_user(AuthUser{"anon", true, "", {}});
       },
       "fail:ERROR_ALREADYLOGIN",
       {"facebook.login"},
       {"signin.sign_in_with_credential"}},
      {"facebook with a provider user",
       Op::Login,
       DravLoginType::Facebook,
       [&](LS& l, P& p) {
         // A user with a provider record is refused earlier than an anonymous one, before the
         // Facebook dialog. The two helpers are captured by reference, which holds because the
         // table is used within this same function.
         fbReady(l, p);
         googleUser(l, p);
       },
       "fail:ERROR_ALREADYLOGIN",
       {},
       {"facebook.login"}},
      {"facebook cancelled",
       Op::Login,
       DravLoginType::Facebook,
       [](LS& l, P&) {
         // The SDK must be marked as initialized, or the row would end with
         // ERROR_PLATFORMINITIALIZE and never get as far as the cancelled dialog.
         l.settings.facebook_initialized = true;
         l.settings.cancels = {"facebook.login"};
       },
       "fail:ERROR_LOGIN",
       {},
       {"signin.sign_in_with_credential"}},
      {"apple",
       Op::Login,
       DravLoginType::Apple,
       none,
       "user:apple.com",
       {"signin.sign_in_with_credential"},
       {}},
      {"apple not offered",
       Op::Login,
       DravLoginType::Apple,
       [](LS&, P& p) { p.apple = nullptr; },
       "fail:ERROR_LOGIN",
       {},
       {"apple.login"}},
      {"apple answers an error",
       Op::Login,
       DravLoginType::Apple,
       [](LS& l, P&) { l.settings.cancels = {"apple.login"}; },
       "fail:ERROR_LOGIN",
       {"apple.login"},
       {"signin.sign_in_with_credential"}},
      {"credential sign-in fails",
       Op::Login,
       DravLoginType::Google,
       [](LS& l, P&) { l.settings.failures = {"signin.sign_in_with_credential"}; },
       "fail:ERROR_LOGIN",
       {},
       {}},
      // ---- Link ----
      {"link not started",
       Op::Link,
       DravLoginType::Google,
       [](LS&, P&) { DravSDKProcesser::IsInitialized(false); },
       "fail:ERROR_SDKINITIALIZE",
       {},
       {"google.sign_in"}},
      {"link None", Op::Link, DravLoginType::None, none, "fail:ERROR_LINKPLATFORM", {}, {}},
      {"link Guest", Op::Link, DravLoginType::Guest, none, "fail:ERROR_LINKPLATFORM", {}, {}},
      {"link End finds nothing", Op::Link, DravLoginType::End, none, "none", {}, {}},
      {"link google to a guest",
       Op::Link,
       DravLoginType::Google,
       anonymous,
       "user:google.com",
       {"signin.link_with_credential",
        "signin.send_verification_before_update_email(player@google.local)"},
       {},
       true},
      {"link google already linked: no dialog",
       Op::Link,
       DravLoginType::Google,
       googleUser,
       "fail:ERROR_ALREADYLINKPLATFORM",
       {},
       {"google.sign_in"}},
      {"link google cancelled",
       Op::Link,
       DravLoginType::Google,
       [](LS& l, P&) {
         // The same cancelled dialog gives ERROR_LINKPLATFORM here and ERROR_LOGIN in the login
         // row. Both paths also sign out of and disconnect Google, so that no half-finished Google
         // session is left.
         l.set_user(AuthUser{"anon", true, "", {}});
         l.settings.cancels = {"google.sign_in"};
       },
       "fail:ERROR_LINKPLATFORM",
       {"google.sign_out", "google.disconnect"},
       {"signin.link_with_credential"}},
      {"link refused",
       Op::Link,
       DravLoginType::Google,
       [](LS& l, P&) {
         // The service turns the link down, so the verification mail must not be requested.
         // Callers see ERROR_ALREADYLINKPLATFORM, the code also used when the provider was already
         // linked.
         l.set_user(AuthUser{"anon", true, "", {}});
         l.settings.failures = {"signin.link_with_credential"};
       },
       "fail:ERROR_ALREADYLINKPLATFORM",
       {},
       {"signin.send_verification_before_update_email"}},
      {"link accepted, verification not sent",
       Op::Link,
       DravLoginType::Google,
       [](LS& l, P&) {
         // The link itself succeeds and only the mail step fails, yet the code equals that of a
         // refused link. The error alone therefore doesn't tell whether the provider record was
         // added.
         l.set_user(AuthUser{"anon", true, "", {}});
         l.settings.failures = {"signin.send_verification_before_update_email"};
       },
       "fail:ERROR_ALREADYLINKPLATFORM",
       {},
       {}},
      {"link facebook before its SDK",
       Op::Link,
       DravLoginType::Facebook,
       anonymous,
       "fail:ERROR_PLATFORMINITIALIZE",
       {},
       {"facebook.login"}},
      {"link facebook cancelled logs out of facebook",
       Op::Link,
       DravLoginType::Facebook,
       [](LS& l, P&) {
         // Cancelling a Facebook link also logs out of Facebook, the counterpart of the sign-out
         // and disconnect in the Google rows.
         l.set_user(AuthUser{"anon", true, "", {}});
         l.settings.facebook_initialized = true;
         l.settings.cancels = {"facebook.login"};
       },
       "fail:ERROR_LINKPLATFORM",
       {"facebook.log_out()"},
       {"signin.link_with_credential"}},
      {"link facebook",
       Op::Link,
       DravLoginType::Facebook,
       [&](LS& l, P& p) {
         // The user already has Google, so this row shows that a second provider is added behind
         // the first: the result lists google.com, then facebook.com.
         fbReady(l, p);
         googleUser(l, p);
       },
       "user:google.com,facebook.com",
       {"signin.link_with_credential"},
       {},
       true},
      {"link apple",
       Op::Link,
       DravLoginType::Apple,
       anonymous,
       "user:apple.com",
       {"apple.login", "signin.link_with_credential"},
       {},
       true},
      {"link apple not offered",
       Op::Link,
       DravLoginType::Apple,
       [](LS& l, P& p) {
         // An absent Apple service gives ERROR_LOGIN for a link as well, not the
         // ERROR_LINKPLATFORM that a cancelled dialog gives.
         l.set_user(AuthUser{"anon", true, "", {}});
         p.apple = nullptr;
       },
       "fail:ERROR_LOGIN",
       {},
       {"apple.login"}},
      {"link without a user signs in instead",
       Op::Link,
       DravLoginType::Google,
       none,
       "user:google.com",
       {"signin.sign_in_with_credential"},
       {"signin.link_with_credential"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // New services for every row give an empty log, default settings and no signed-in user, so no
    // row sees the failures or cancels of the one before.
    local = std::make_unique<engine::services::LocalServices>();
    local->install();
    DravSDKProcesser& p = Started();
    // The processer is the same instance in all rows, so its own fields are reset by hand. Without
    // this, a Google account held by one row would refuse the next Google dialog, and the row that
    // removes Apple would remove it for the rest.
    p.googleUser.reset();
    p.apple = local->bundle().apple;
    // Starts the flag at the opposite of the expected value, so a success that forgets to write it
    // is caught. A row expecting true begins with false.
    p.IsLastedLink(!c.lastedLink);
    c.arrange(*local, p);
    int authRequests = 0;
    auto conn = p.OnRequestFirebaseAuthEvent.add([&] { ++authRequests; });
    Outcome out;
    if (c.op == Op::Login)
      p.Login(c.type, out.ok(), out.fail());
    else
      p.LinkPlatform(c.type, out.ok(), out.fail());
    Run(6);
    // The handler refers to a counter local to this pass of the loop, while the processer lives
    // on, so it has to be removed before the counter goes out of scope.
    p.OnRequestFirebaseAuthEvent.remove(conn);
    EXPECT_EQ(out.what, c.outcome);
    const Strings log = local->log.texts();
    auto made = [&](const std::string& call) {
      return std::any_of(log.begin(), log.end(),
                         [&](const std::string& l) { return l.rfind(call, 0) == 0; });
    };
    for (const std::string& call : c.logHas) EXPECT_TRUE(made(call)) << call;
    for (const std::string& call : c.logLacks) EXPECT_FALSE(made(call)) << call;
    // Failed and silent rows make no claim about the flag or the event; for them the outcome and
    // the logged calls are the whole check.
    if (std::string(c.outcome).rfind("user:", 0) == 0) {
      // The anonymous sign-in leaves the flag as it was.
      if (c.type != DravLoginType::Guest) {
        EXPECT_EQ(p.IsLastedLink(), c.lastedLink);
      }
      // A lower bound, because the rows fix that the event fires on success but not how many
      // times.
      EXPECT_GE(authRequests, 1);
    }
  }
}

// Follows up the table row where the mail fails after an accepted link, by asking the processer
// what it now knows about the user.
TEST_F(ProcesserTest, AFailedVerificationKeepsTheLinkedRecord) {
  local->set_user(AuthUser{"anon", true, "", {}});
  local->settings.failures = {"signin.send_verification_before_update_email"};
  DravSDKProcesser& p = Started();
  Outcome out;
  p.LinkPlatform(DravLoginType::Google, out.ok(), out.fail());
  Run(6);
  EXPECT_EQ(out.what, "fail:ERROR_ALREADYLINKPLATFORM");
  EXPECT_TRUE(p.IsLinkPlatform(DRAVSDK::DefineDravSDK::Google));
  Outcome again;
  p.LinkPlatform(DravLoginType::Google, again.ok(), again.fail());
  // No frames run before this check: the second link is refused inside the call, from the provider
  // record left by the first.
  EXPECT_EQ(again.what, "fail:ERROR_ALREADYLINKPLATFORM");
}

TEST_F(ProcesserTest, LogoutsKeepTheSignedInUser) {
  local->set_user(AuthUser{"u1", false, "", {{"google.com", "g", "a@b"}}});
  // Uses the plain instance, not Started(), so the first two logouts meet a processer that has not
  // been initialized.
  DravSDKProcesser* p = DravSDKProcesser::Instance();
  int finished = 0;
  p->Logout([&] { ++finished; });
  p->Logout(DravLoginType::Google, [&] { ++finished; });
  EXPECT_EQ(finished, 0);  // before start-up nothing happens
  EXPECT_EQ(local->log.count("google.sign_out"), 0);

  DravSDKProcesser::IsInitialized(true);
  local->settings.facebook_initialized = true;
  // The replacement is built from the old services' settings before the assignment destroys them.
  // Only the settings are passed on, so it must be installed and given the user again.
  local = std::make_unique<engine::services::LocalServices>(local->settings);
  local->install();
  local->set_user(AuthUser{"u1", false, "", {{"google.com", "g", "a@b"}}});
  // Stands for a held Google account, so that the logout has something to drop; IsGoogleLoggined
  // turning false below depends on it.
  p->googleUser = engine::services::GoogleAccount{};
  p->Logout([&] { ++finished; });
  EXPECT_EQ(finished, 1);
  // The exact list fixes the order, Google before Facebook, and shows that no call to the sign-in
  // service is made. That is why IsLoggined and AutoLogin still find the user afterwards.
  EXPECT_EQ(local->log.take(),
            (Strings{"google.sign_out()", "google.disconnect()", "facebook.log_out()"}));
  EXPECT_FALSE(p->IsGoogleLoggined());
  EXPECT_TRUE(p->IsLoggined());
  Outcome handed;
  EXPECT_TRUE(p->AutoLogin(handed.ok()));
  EXPECT_EQ(handed.what, "user:google.com");
  p->Logout(DravLoginType::None, [&] { ++finished; });  // no operation: no finish
  // Apple makes the count 2 from 1, so its logout finishes inside the call even though it is
  // checked for no service call here, while None adds nothing.
  p->Logout(DravLoginType::Apple, [&] { ++finished; });
  EXPECT_EQ(finished, 2);

  // AutoLogin's result says whether there was a user to hand over, so it has to be false once the
  // service holds none.
  local->set_user(std::nullopt);
  EXPECT_FALSE(p->AutoLogin(handed.ok()));
  local->set_user(AuthUser{"", true, "", {}});
  EXPECT_FALSE(p->AutoLogin(handed.ok()));  // a user without an id is none
}

TEST_F(ProcesserTest, ProviderRecordsAndIdTokens) {
  DravSDKProcesser& p = Started();
  EXPECT_TRUE(p.GetLinkPlatformList().empty());
  EXPECT_TRUE(p.GetLinkEmail().empty());
  EXPECT_FALSE(p.IsLinkPlatform("google.com"));
  // Having no user at all counts as guest too, not only an anonymous user.
  EXPECT_TRUE(p.IsGuest());
  Outcome token;
  p.GetAuthToken(true, nullptr, token.fail());
  // Without a user the failure comes inside the call, unlike the service's own failure further
  // down, which needs frames to arrive.
  EXPECT_EQ(token.what, "fail:ERROR_NOTLOGIN");

  local->set_user(
      AuthUser{"u2", false, "", {{"google.com", "g", "g@x"}, {"facebook.com", "f", "f@x"}}});
  // The list keeps the order of the user's provider records, while the addresses below are looked
  // up by login type.
  EXPECT_EQ(p.GetLinkPlatformList(),
            (std::vector<DravLoginType>{DravLoginType::Google, DravLoginType::Facebook}));
  EXPECT_EQ(p.GetLinkEmail(),
            (std::map<DravLoginType, std::string>{{DravLoginType::Google, "g@x"},
                                                  {DravLoginType::Facebook, "f@x"}}));
  EXPECT_TRUE(p.IsLinkPlatformVerifyEMail("facebook.com", "f@x"));
  // The address is compared with case, so "F@x" does not match "f@x". An unlinked provider fails
  // even against an empty address.
  EXPECT_FALSE(p.IsLinkPlatformVerifyEMail("facebook.com", "F@x"));
  EXPECT_FALSE(p.IsLinkPlatformVerifyEMail("apple.com", ""));
  EXPECT_FALSE(p.IsGuest());
  for (auto [id, type] : {std::pair{"google.com", DravLoginType::Google},
                          {"facebook.com", DravLoginType::Facebook},
                          {"apple.com", DravLoginType::Apple},
                          {"password", DravLoginType::None}}) {
    EXPECT_EQ(DravSDKProcesser::GetReturnProviderLoginType(id), type) << id;
  }

  std::string got;
  p.GetAuthToken(
      true, [&](const engine::Secret& s) { got = s.reveal(); }, token.fail());
  EXPECT_TRUE(got.empty());  // never inside the call
  Run(3);
  // The local service puts the user's id into the token, which shows that it was issued for u2.
  // Only the beginning is compared, as the rest is left open.
  EXPECT_EQ(got.rfind("id-token-u2-", 0), 0u);
  local->settings.failures = {"signin.id_token"};
  Outcome failed;
  p.GetAuthToken(false, nullptr, failed.fail());
  Run(3);
  EXPECT_EQ(failed.what, "fail:ERROR_GETTOKEN");
}

TEST_F(ProcesserTest, TheAppleNonceIsMadeBeforeTheRequestAndItsHashSent) {
  // The alphabet must hold 64 different characters: a duplicate would make the set smaller than
  // the string, and would also break the rule that a nonce repeats no character.
  const std::string& alphabet = DravSDKProcesser::NonceAlphabet();
  EXPECT_EQ(alphabet.size(), 64u);
  EXPECT_EQ(std::set<char>(alphabet.begin(), alphabet.end()).size(), 64u);
  EXPECT_EQ(alphabet.find('W'), std::string::npos);
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    auto nonce = DravSDKProcesser::MakeRawNonce();
    ASSERT_TRUE(nonce.ok());
    const std::string& n = nonce.value();
    ASSERT_EQ(n.size(), 32u);
    // A set as large as the string means no character was drawn twice. This limits a nonce to the
    // size of the alphabet; 32 of 64 leaves room.
    EXPECT_EQ(std::set<char>(n.begin(), n.end()).size(), 32u) << "no character twice";
    EXPECT_TRUE(std::all_of(n.begin(), n.end(),
                            [&](char ch) { return alphabet.find(ch) != std::string::npos; }));
    seen.insert(n);
  }
  EXPECT_EQ(seen.size(), 200u);
  // The well-known SHA-256 value of "abc", written as lowercase hex. It fixes both the hash and
  // the text form that is sent to Apple.
  EXPECT_EQ(DravSDKProcesser::GenerateNonce("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

  DravSDKProcesser& p = Started();
  Outcome out;
  p.Login(DravLoginType::Apple, out.ok(), out.fail());
  ASSERT_EQ(local->log.count("apple.login"), 1);  // the request went out at once, with the hash
  // Read before any frame runs, while the Apple request is still the newest log entry; later steps
  // of the sign-in add entries behind it.
  const std::string sentHash = local->log.entries().back().args.at(0);
  Run(6);
  EXPECT_EQ(out.what, "user:apple.com");
  ASSERT_EQ(local->credentials().size(), 1u);
  const auto& credential = local->credentials()[0];
  EXPECT_EQ(credential.provider_id, "apple.com");
  EXPECT_EQ(credential.raw_nonce.reveal().size(), 32u);
  // Ties the two halves together: the request carried the hash and the credential carries the raw
  // nonce, so hashing the latter must give the former. A nonce made anew between the two steps
  // would fail here.
  EXPECT_EQ(DravSDKProcesser::GenerateNonce(credential.raw_nonce.reveal()), sentHash);
  EXPECT_TRUE(credential.access_token.empty());
}

// Moves from no token, through a fetched one, to an announced one. Only the announced token is
// kept, and it changes how later token and topic requests behave.
TEST_F(ProcesserTest, TopicsAndTokenRequestsWaitForTheFirstToken) {
  DravSDKProcesser& p = Started();
  auto sub = p.SubscribeTopic(true, "Always");
  EXPECT_TRUE(sub->done());  // nothing sent before a token
  EXPECT_EQ(local->log.count("push.subscribe"), 0);
  // Before the first token the request is finished at once with an empty value, and it counts as a
  // success, so callers have to check for an empty token.
  auto fresh = p.GetPushNewToken();
  ASSERT_TRUE(fresh->ok());
  EXPECT_TRUE(fresh->value().empty());
  EXPECT_EQ(local->log.count("push.delete_token"), 0);

  std::string got;
  Strings errors;
  p.GetPushToken([&](const engine::Secret& s) { got = s.reveal(); },
                 [&](DravProcessError e) { errors.push_back(engine::enum_name(e)); });
  Run(3);
  EXPECT_EQ(got, kPushToken);
  EXPECT_TRUE(DravSDKProcesser::FbPushToken.empty());  // a fetched token is not kept
  local->settings.failures = {"push.get_token"};
  p.GetPushToken([&](const engine::Secret&) {},
                 [&](DravProcessError e) { errors.push_back(engine::enum_name(e)); });
  Run(3);
  // Both requests write to the same list, so one entry means that the earlier, successful request
  // reported no error.
  EXPECT_EQ(errors, Strings{"ERORR_PUSHTOKEN"});

  local->settings.failures = {};
  p.OnTokenReceived(engine::Secret("announced"));
  p.GetPushToken([&](const engine::Secret& s) { got = s.reveal(); });
  // The differing text shows the source: "announced" comes from the processer, whereas asking the
  // service would have given kPushToken.
  EXPECT_EQ(got, "announced");  // at once
  p.SubscribeTopic(true, "Always");
  p.SubscribeTopic(true, "");
  Run(3);
  // The empty topic name is dropped, so two subscriptions leave one topic.
  EXPECT_EQ(local->topics(), Strings{"Always"});
  auto renewed = p.GetPushNewToken();
  Run(4);
  ASSERT_TRUE(renewed->ok());
  // The value is the service's token again, not "announced": the held token is deleted first and a
  // new one is then fetched, which is why the log has one delete.
  EXPECT_EQ(renewed->value().reveal(), kPushToken);
  EXPECT_EQ(local->log.count("push.delete_token"), 1);
}

// Runs the real start-up because that is what calls facebook.init; Started() would set the flag
// without it.
TEST_F(ProcesserTest, FacebooksScreensPauseTheGame) {
  DravSDKProcesser::Initialize(nullptr, nullptr);
  Run();
  ASSERT_TRUE(DravSDKProcesser::IsInitialized());
  local->facebook_visibility(false);
  Run(2);
  // Visibility is about the game, not Facebook's screen: false means the game is covered and its
  // time scale goes to 0, and true brings it back to 1.
  EXPECT_EQ(TimeManager::Instance()->GetTimeScale(), 0.0f);
  local->facebook_visibility(true);
  Run(2);
  EXPECT_EQ(TimeManager::Instance()->GetTimeScale(), 1.0f);
}

TEST_F(ProcesserTest, EventsAndCrashReportsNeedTheStartUpAndCollection) {
  DravSDKProcesser* p = DravSDKProcesser::Instance();
  // An event sent before start-up is dropped, not queued: "early" is missing from the list taken
  // after the flag is set.
  p->EventLog("early", "");
  EXPECT_EQ(local->log.count("analytics.log_event"), 0);
  DravSDKProcesser::IsInitialized(true);
  p->EventLog("plain", "");
  p->EventLog("AssetBundleDownload_Start", "1");
  // An empty parameter leaves just the event name, while "1" appears twice after it. Taking the
  // log also empties it, so the next comparison starts clean.
  EXPECT_EQ(local->log.take(), (Strings{"analytics.log_event(plain)",
                                        "analytics.log_event(AssetBundleDownload_Start, 1, 1)"}));
  p->SetCrashlyticsLog("Login");
  p->SetCrashlyticsKey("UserUID", "12");
  // Switched off in the running services, so the setting has to be looked up on each call. Only
  // the two entries made before it reach the log.
  local->settings.crash_collection_enabled = false;
  p->SetCrashlyticsLog("dropped");
  p->SetCrashlyticsKey("dropped", "x");
  EXPECT_EQ(local->log.take(), (Strings{"crash.log(Login)", "crash.set_custom_key(UserUID, 12)"}));

  local->settings.crash_collection_enabled = true;
  // Fills the account from a decoded login answer, since SetCrashlytics takes no arguments and
  // reads the player from there: playerid 1234567 becomes both user id and PlayerID, and area 3
  // becomes AreaNumber.
  AccountManager::Instance()->SetUserDataInfo(
      testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
          R"({"result":0,"basic":{"playerid":1234567,"nickname":"Nick","area":3}})"));
  p->SetCrashlytics();
  EXPECT_EQ(
      local->log.take(),
      (Strings{"crash.set_user_id(1234567)", "crash.set_custom_key(AreaNumber, 3)",
               "crash.set_custom_key(PlayerID, 1234567)", "crash.set_custom_key(Nickname, Nick)"}));
}

}  // namespace
}  // namespace platformtest
