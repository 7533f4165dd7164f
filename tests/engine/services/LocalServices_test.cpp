/*
 * Drives the locally answered services through the interfaces that current() hands out, and checks
 * their answers, their call log and their settings. Most tests follow one path: change
 * local->settings, make a call, let tick() run the frames until the operation completes, then look
 * at the operation, the log or the state LocalServices keeps. Settings may change after
 * installation, and the tests rely on later calls seeing the new values. Tests that alter paths,
 * environment variables or the clock, or write temporary files, clean up after themselves.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/device_clock.h"
#include "engine/io/paths.h"
#include "engine/services/local_services.h"
#include "engine/testing/harness.h"

namespace engine::services {
namespace {

using Strings = std::vector<std::string>;

class LocalServicesTest : public engine::testing::Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    local = std::make_unique<LocalServices>();
    // From here on current() leads to these services; without this step a test's calls would not
    // reach `local`.
    local->install();
  }
  void TearDown() override {
    // The services go before the harness they ran on. A test may have reset them already, and a
    // second reset does nothing.
    local.reset();
    Harness::TearDown();
  }
  std::unique_ptr<LocalServices> local;
};

TEST_F(LocalServicesTest, AnswersInALaterFramesIoPhaseNeverInsideTheCall) {
  struct Case {
    const char* what;
    int32_t delay;          // the call's delay setting
    int frames_until_done;  // -1: never within 10 frames
  };
  const Case cases[] = {
      {"default", 1, 1}, {"zero still waits a frame", 0, 1}, {"three", 3, 3}, {"never", -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    local->settings.delays = {};
    // Delays are looked up by "service.call", the same names that the failures, the cancels and
    // the log use.
    local->settings.delays.insert_or_assign("push.get_token", c.delay);
    Op<Secret> op = current()->push->get_token();
    EXPECT_FALSE(op->done());
    // A continuation runs in the I/O phase: before any update of that frame.
    Phase seen = Phase::Idle;
    op->on_done([&](const AsyncOp<Secret>&) { seen = world().phase(); });
    int frames = 0;
    while (!op->done() && frames < 10) {
      tick();
      ++frames;
    }
    // With a delay of 3 the operation is still open after two ticks and the loop ends with frames
    // at 3. A delay of 0 also gives 1, since the next frame is the earliest an answer can come. An
    // operation still open after ten ticks counts as -1.
    EXPECT_EQ(op->done() ? frames : -1, c.frames_until_done);
    if (op->done()) {
      EXPECT_EQ(seen, Phase::Io);
      EXPECT_EQ(op->value().reveal(), "local-push-token");
    }
  }
}

// The operation is passed by value, so the coroutine keeps its own handle while it is suspended.
// The output list is only pointed to and has to outlive the sequence.
engine::Sequence CoAwaitToken(Op<Secret> op, std::vector<std::string>* out) {
  co_await engine::wait_for(op);
  // The wait ends for a failed operation too, so the result is checked before the value is read.
  out->push_back(op->ok() ? op->value().reveal() : "failed");
}

TEST_F(LocalServicesTest, ASequenceWaitsForAnAnswer) {
  local->settings.delays.insert_or_assign("push.get_token", 3);
  std::vector<std::string> got;
  auto* owner = world().create_object("owner")->add_component<engine::testing::Recorder>();
  owner->start(CoAwaitToken(current()->push->get_token(), &got));
  // Two of the three frames of delay; the answer is due on the next one.
  tick(2);
  EXPECT_TRUE(got.empty());
  tick();
  // Completed in the I/O phase, resumed in the same frame's sequence pass.
  EXPECT_EQ(got, (Strings{"local-push-token"}));
}

TEST_F(LocalServicesTest, TheLogKeepsOnlyTheMostRecentCalls) {
  constexpr int kLimit = static_cast<int>(ServicesLog::kLimit);
  // The counts lie on both sides of the limit, and the last one goes round it several times. For 3
  // * kLimit + 5 calls, kLimit entries stay and the oldest is number 2 * kLimit + 5.
  for (int calls : {1, kLimit - 1, kLimit, kLimit + 1, 3 * kLimit + 5}) {
    SCOPED_TRACE(calls);
    local->log.clear();
    for (int i = 0; i < calls; ++i) current()->analytics->log_event("e" + std::to_string(i));
    const int kept = std::min(calls, kLimit);
    ASSERT_EQ(static_cast<int>(local->log.entries().size()), kept);
    // The count covers the entries still held, not all the calls ever made.
    EXPECT_EQ(local->log.count("analytics.log_event"), kept);
    // Oldest first: the calls before the last `kept` are gone.
    EXPECT_EQ(local->log.entries().front().text(),
              "analytics.log_event(e" + std::to_string(calls - kept) + ")");
    EXPECT_EQ(local->log.entries().back().text(),
              "analytics.log_event(e" + std::to_string(calls - 1) + ")");
    // This is the newest call that was dropped. Where nothing was dropped the number is -1, which
    // was never logged.
    EXPECT_FALSE(
        local->log.contains("analytics.log_event(e" + std::to_string(calls - kept - 1) + ")"));
    // take hands over the entries and leaves the log empty.
    EXPECT_EQ(static_cast<int>(local->log.take().size()), kept);
    EXPECT_TRUE(local->log.entries().empty());
  }
}

TEST_F(LocalServicesTest, ScriptedFailuresAndCancels) {
  // Failures and cancels are separate lists, and a cancel does not look the same everywhere: the
  // Google sign-in ends as a failed operation, while the Facebook login succeeds with a result
  // marked cancelled.
  local->settings.failures = {"signin.sign_in_anonymously", "push.subscribe"};
  local->settings.cancels = {"google.sign_in", "facebook.login"};
  auto anon = current()->sign_in->sign_in_anonymously();
  auto sub = current()->push->subscribe("Always");
  auto google = current()->google->sign_in();
  auto fb = current()->facebook->login_with_read_permissions({"public_profile", "email"});
  tick();
  EXPECT_TRUE(anon->done());
  EXPECT_FALSE(anon->ok());
  EXPECT_FALSE(sub->ok());
  // A subscription that failed must not leave its topic behind.
  EXPECT_TRUE(local->topics().empty());
  EXPECT_FALSE(google->ok());
  ASSERT_TRUE(fb->ok());  // a dialog's outcome is its result
  EXPECT_TRUE(fb->value().cancelled);
  // None of the failed or cancelled sign-ins may have left a user.
  EXPECT_FALSE(local->user().has_value());
}

TEST_F(LocalServicesTest, SignInLinkAndTokensKeepTheUsersRecords) {
  auto anon = current()->sign_in->sign_in_anonymously();
  tick();
  ASSERT_TRUE(anon->ok());
  EXPECT_TRUE(anon->value().anonymous);
  // An anonymous user has no provider record; linking below adds the first.
  EXPECT_TRUE(anon->value().providers.empty());

  Credential google{"google.com", Secret("id"), {}, Secret("code"), {}};
  auto link = current()->sign_in->link_with_credential(google);
  tick();
  ASSERT_TRUE(link->ok());
  ASSERT_EQ(link->value().providers.size(), 1u);
  // The address is made up by the local service; the credential carries none.
  EXPECT_EQ(link->value().providers[0].email, "player@google.local");
  auto again = current()->sign_in->link_with_credential(google);
  tick();
  EXPECT_FALSE(again->ok());  // one record per provider

  auto token = current()->sign_in->id_token(true);
  tick();
  ASSERT_TRUE(token->ok());
  EXPECT_FALSE(token->value().empty());
  // Signing out works within the call, with no frame to wait for.
  current()->sign_in->sign_out();
  EXPECT_FALSE(current()->sign_in->current_user().has_value());
  // With nobody signed in the request still gets an answer, a failed one, so a waiting caller is
  // not left hanging.
  auto none = current()->sign_in->id_token(false);
  tick();
  EXPECT_FALSE(none->ok());
}

TEST_F(LocalServicesTest, TheLogMasksEveryToken) {
  // One token is left empty on purpose. The expected line shows it as an empty place and the
  // others as ***, so the log tells which tokens were given without showing them.
  Credential c{
      "apple.com", Secret("identity-secret"), Secret("access-secret"), {}, Secret("nonce-secret")};
  current()->sign_in->sign_in_with_credential(c);
  current()->analytics->log_event("stage_1_1", "1", 1);
  current()->crash_reports->set_custom_key("UserUID", "42");
  // The analytics user id is the device's identifier, which may be the guest id.
  current()->analytics->set_user_id(current()->device->unique_identifier());
  // take also empties the log, so the loop below sees only the lines that get_token caused.
  EXPECT_EQ(local->log.take(),
            (Strings{"signin.sign_in_with_credential(apple.com, ***, ***, , ***)",
                     "analytics.log_event(stage_1_1, 1, 1)", "crash.set_custom_key(UserUID, 42)",
                     "analytics.set_user_id(***)"}));
  auto token = current()->push->get_token();
  tick();
  for (const auto& line : local->log.texts()) {
    EXPECT_EQ(line.find("local-push-token"), std::string::npos) << line;
  }
}

TEST_F(LocalServicesTest, PushTokenIsAnnouncedAfterRegistrationAndTopicsFollowRequests) {
  std::vector<std::string> announced;
  // The connection is declared after the list its handler writes to, so it is cut before the list
  // is destroyed.
  engine::ScopedConnection conn = current()->push->token_received.add_scoped(
      [&](const Secret& s) { announced.push_back(s.reveal()); });
  tick();
  tick();
  tick();
  EXPECT_TRUE(announced.empty());  // not before registration is on
  // The announcement takes two frames from here: nothing after the first tick, the token after the
  // second.
  current()->push->set_token_registration_on_init(true);
  tick();
  EXPECT_TRUE(announced.empty());
  tick();
  EXPECT_EQ(announced, (Strings{"local-push-token"}));

  current()->push->subscribe("Always");
  current()->push->subscribe("NoDawn-P09");
  tick();
  // Both topics were subscribed a frame earlier; removing one must leave the other in place.
  current()->push->unsubscribe("Always");
  tick();
  EXPECT_EQ(local->topics(), (Strings{"NoDawn-P09"}));
}

TEST_F(LocalServicesTest, FacebookVisibilityAndNativeQuit) {
  std::vector<bool> shown;
  current()->facebook->init([&](bool s) { shown.push_back(s); });
  EXPECT_FALSE(current()->facebook->initialized());
  tick();
  EXPECT_TRUE(current()->facebook->initialized());
  // Visibility changes are queued: the callback hears nothing inside these calls and gets both, in
  // order, in the next frame.
  local->facebook_visibility(false);
  local->facebook_visibility(true);
  EXPECT_TRUE(shown.empty());
  tick();
  EXPECT_EQ(shown, (std::vector<bool>{false, true}));

  NativeBridge& bridge = *current()->native_bridge;
  // Native calls go from a class handle to a static call that returns an instance, and then to a
  // method on that instance. Unlike the other services they answer at once, so no tick is needed.
  const NativeHandle cls = bridge.find_class("NativeActivity");
  auto inst = bridge.call_static(cls, "getInstance", {});
  ASSERT_TRUE(inst.ok());
  EXPECT_FALSE(world().application().quit_requested());
  EXPECT_TRUE(bridge.call(inst.value(), "ApplicationQuit", {}).ok());
  EXPECT_TRUE(world().application().quit_requested());
  // The failure name for a native call is "native." followed by the method's name.
  local->settings.failures = {"native.getInstance"};
  EXPECT_FALSE(bridge.call_static(cls, "getInstance", {}).ok());
}

TEST_F(LocalServicesTest, SettingsLoadFromAJsonFileAndAppleMayBeAbsent) {
  const auto path = std::filesystem::temp_directory_path() / "local_services_settings_test.json";
  {
    std::ofstream out(path);
    out << R"({"delay_frames": 4, "delays": {"push.get_token": -1},
               "failures": ["signin.id_token"], "cancels": ["apple.login"],
               "signed_in_user": "u1", "signed_in_providers": ["google.com"],
               "apple_available": false, "push_token": ""})";
  }
  auto loaded = LocalServices::load_settings(path);
  // Removed before the first check that can leave the test, so a failure does not leave the file
  // behind.
  std::filesystem::remove(path);
  ASSERT_TRUE(loaded.ok()) << loaded.error().message;
  EXPECT_EQ(loaded.value().delay_frames, 4);
  EXPECT_EQ(*loaded.value().delays.find("push.get_token"), -1);
  // These services are built but not installed, so they are asked directly and not through
  // current().
  LocalServices other(loaded.value());
  // An unavailable Apple service is a null pointer in the bundle, so callers have to check for it
  // before use.
  EXPECT_EQ(other.bundle().apple, nullptr);
  // The user comes from the settings alone; no sign-in call was made.
  ASSERT_TRUE(other.user().has_value());
  EXPECT_EQ(other.user()->providers.size(), 1u);
  // A call without its own entry under "delays" takes delay_frames, here 4, whereas push.get_token
  // keeps its own -1.
  EXPECT_EQ(other.delay_of("signin.reload_user"), 4);
  EXPECT_TRUE(other.fails("signin.id_token"));
}

// A settings file is taken whole or not at all: a misspelt key would leave its setting at the
// default without a word, so it is refused by name, as is a file that is no JSON object or none.
TEST_F(LocalServicesTest, ASettingsFileWithAnUnknownKeyOrNoObjectIsRefusedWithTheReason) {
  // The process id keeps test processes that run at the same time from sharing a file.
  const auto path = std::filesystem::temp_directory_path() /
                    ("local_services_refused_" + std::to_string(::getpid()) + ".json");
  struct Case {
    const char* text;  // nullptr: no file
    // Part of the expected message; nullptr means that the file has to load.
    const char* error;
  } cases[] = {
      {R"({"delay_frames": 2, "delay_frame": 4})", "unknown setting \"delay_frame\""},
      {R"({"Delay_Frames": 2, "APPLE_AVAILABLE": false})", nullptr},
      {R"(["delay_frames"])", "the settings are not a JSON object"},
      {R"({"delay_frames": )", "not JSON"},
      {R"({"delay_frames": "many"})", "delay_frames"},
      {nullptr, "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "no file");
    // A file left by an earlier run would spoil the row that expects none.
    std::filesystem::remove(path);
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // it is loaded.
    if (c.text) std::ofstream(path) << c.text;
    auto loaded = LocalServices::load_settings(path);
    std::filesystem::remove(path);
    // This is the row whose keys differ from the known ones only in letter case: they are
    // accepted, and both values take effect.
    if (c.error == nullptr) {
      ASSERT_TRUE(loaded.ok()) << loaded.error().message;
      EXPECT_EQ(loaded.value().delay_frames, 2);
      EXPECT_FALSE(loaded.value().apple_available);
      continue;
    }
    ASSERT_FALSE(loaded.ok());
    EXPECT_NE(loaded.error().message.find(c.error), std::string::npos) << loaded.error().message;
  }
}

TEST_F(LocalServicesTest, AttributionRecordsEventsAndNeverLogsTheSecret) {
  Attribution* a = current()->attribution;
  ASSERT_NE(a, nullptr);
  AttributionConfig c;
  c.app_token = "apptok";
  c.secret = AttributionSecret{7, 1111111, 2222222, 3333333, 4444444};
  a->start(c);
  a->set_offline_mode(false);
  EXPECT_TRUE(a->enabled());
  // The setting is read at each call, so the answer changes without a new start.
  local->settings.attribution_enabled = false;
  EXPECT_FALSE(a->enabled());
  // Events are still recorded while attribution is disabled: both of these are counted below. This
  // first one has no amount, currency or transaction, and its log line leaves them out instead of
  // showing empty places.
  a->track_event({"abc123", {}, {}, {}});
  a->track_event({"rev456", 4.99, "KRW", "tx-1"});
  a->track_ad_revenue({"admob_sdk", 1.25, "USD", "net"});
  EXPECT_EQ(local->log.take(),
            (Strings{"attribution.start(apptok, sandbox, false, ***, 3)",
                     "attribution.set_offline_mode(false)", "attribution.enabled()",
                     "attribution.enabled()", "attribution.track_event(abc123)",
                     "attribution.track_event(rev456, 4.99, KRW, tx-1)",
                     "attribution.track_ad_revenue(admob_sdk, 1.25, USD, net)"}));
  ASSERT_TRUE(local->attribution_config().has_value());
  // The stored config keeps the real secret so that tests can compare it; only the log masks it.
  EXPECT_EQ(local->attribution_config()->secret->info4, 4444444);
  ASSERT_EQ(local->attribution_events().size(), 2u);
  EXPECT_EQ(local->ad_revenues().size(), 1u);
}

TEST_F(LocalServicesTest, RewardedAdsLoadShowAndFailFromTheSettings) {
  RewardedAds* ads = current()->rewarded_ads;
  ASSERT_NE(ads, nullptr);
  Strings events;
  // All four handlers write to one list, which makes the order between different signals visible.
  auto c1 =
      ads->opened.add_scoped([&](AdHandle h) { events.push_back("opened " + std::to_string(h)); });
  auto c2 = ads->paid.add_scoped([&](AdHandle h, const AdValue& v) {
    events.push_back("paid " + std::to_string(h) + " " + std::to_string(v.micros) + " " +
                     v.currency);
  });
  auto c3 =
      ads->closed.add_scoped([&](AdHandle h) { events.push_back("closed " + std::to_string(h)); });
  auto c4 = ads->failed_to_show.add_scoped(
      [&](AdHandle h) { events.push_back("failed " + std::to_string(h)); });

  Op<AdHandle> loaded = ads->load("unit");
  tick();
  ASSERT_TRUE(loaded->ok());
  const AdHandle ad = loaded->value();
  EXPECT_TRUE(ads->can_show(ad));
  ads->show(ad, [&](AdReward r) { events.push_back("reward " + std::to_string(int(r.amount))); });
  EXPECT_TRUE(events.empty());  // never inside the call
  // An ad can be shown once: it stops being showable as soon as show is called, before any event
  // arrives.
  EXPECT_FALSE(ads->can_show(ad));
  tick();
  const std::string h = std::to_string(ad);
  // One frame brings the whole run of events, with the payment before the reward and the closing
  // last.
  EXPECT_EQ(events,
            (Strings{"opened " + h, "paid " + h + " 1250000 USD", "reward 10", "closed " + h}));
  EXPECT_EQ(ads->adapter_source_name(ad), "local_ad_source");

  // Showing it again, or with the show failing, raises the failure only.
  events.clear();
  // No reward handler is needed, because an ad that was already shown fails and earns nothing.
  ads->show(ad, nullptr);
  tick();
  EXPECT_EQ(events, (Strings{"failed " + h}));
  ads->destroy(ad);
  EXPECT_TRUE(local->live_ads().empty());

  // Without fill the load still completes, as a failure, rather than staying open.
  local->settings.ad_fill = false;
  Op<AdHandle> none = ads->load("unit");
  tick();
  EXPECT_TRUE(none->done());
  EXPECT_FALSE(none->ok());

  Op<std::vector<AdapterStatus>> init = ads->initialize();
  tick();
  ASSERT_TRUE(init->ok());
  ASSERT_EQ(init->value().size(), 1u);
  EXPECT_EQ(init->value()[0].name, "local_mediation");
}

TEST(DeviceLanguage, ALocaleNamesItsLanguageAndTerritoryOrScriptPicksTheChinese) {
  // The language is the part before "_" or "-", in either letter case; an encoding after "." and a
  // modifier after "@" do not matter. For Chinese, TW or Hant gives the traditional form, while CN
  // or no territory gives the simplified one. "in" is the older code for Indonesian. Names without
  // a known language, such as "C" or "xx_YY", give an empty string.
  const struct {
    const char* locale;
    const char* language;
  } cases[] = {
      {"ko_KR.UTF-8", "Korean"},
      {"en_US", "English"},
      {"pt_BR.utf8@euro", "Portuguese"},
      {"zh_TW.UTF-8", "ChineseTraditional"},
      {"zh-Hant-HK", "ChineseTraditional"},
      {"zh_CN", "ChineseSimplified"},
      {"zh", "ChineseSimplified"},
      {"in_ID", "Indonesian"},
      {"nl_NL.UTF-8", "Dutch"},
      {"JA_jp", "Japanese"},
      {"C.UTF-8", ""},
      {"POSIX", ""},
      {"xx_YY", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(language_of_locale(c.locale), c.language) << c.locale;
}

// The device's language is the setting, or without one the process locale's (LC_ALL first).
TEST_F(LocalServicesTest, TheDevicesLanguageIsTheSettingOrTheProcessLocales) {
  struct SavedVariable {
    const char* name;
    // Empty optional means the variable was not set, which differs from being set to an empty
    // text.
    std::optional<std::string> value;
  };
  std::vector<SavedVariable> saved;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    // The value is copied into a string, because the pointer from getenv may not survive the
    // setenv calls below.
    saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
  }
  ::setenv("LC_ALL", "", 1);
  ::setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
  ::setenv("LANG", "fr_FR.UTF-8", 1);
  // LC_MESSAGES comes before LANG, hence Japanese and not French.
  EXPECT_EQ(current()->device->system_language(), "Japanese") << "an empty LC_ALL is skipped";
  ::setenv("LC_ALL", "C", 1);
  // "C" is not empty, so it decides and names no language; the search does not go on to
  // LC_MESSAGES.
  EXPECT_EQ(current()->device->system_language(), "");
  // LC_ALL is still "C" here, so the answer can only come from the setting.
  local->settings.system_language = "Korean";
  EXPECT_EQ(current()->device->system_language(), "Korean");
  // The checks above do not end the test when they fail, so the environment is put back in either
  // case.
  for (const SavedVariable& v : saved) {
    if (v.value)
      ::setenv(v.name, v.value->c_str(), 1);
    else
      ::unsetenv(v.name);
  }
}

TEST_F(LocalServicesTest, ConsentPreferencesAndDeviceFacts) {
  local->settings.consent_string = "0101";
  local->settings.device_memory_mb = 6144;
  // The consent string is served under this one preference name; the other name asked for gives an
  // empty text.
  EXPECT_EQ(current()->preferences->get_string("IABTCF_PurposeConsents"), "0101");
  EXPECT_EQ(current()->preferences->get_string("other"), "");
  EXPECT_EQ(current()->device->memory_mb(), 6144);
  EXPECT_EQ(current()->device->android_id(), "local-android-id");
  EXPECT_EQ(current()->device->application_version(), "1.0.0");
  local->settings.application_version = "2.5.1";
  EXPECT_EQ(current()->device->application_version(), "2.5.1");
  local->settings.failures = {"ads.update_consent"};
  Op<Done> consent = current()->rewarded_ads->update_consent({false, true, 1, {"SIMULATOR", "X"}});
  tick();
  EXPECT_TRUE(consent->done());
  EXPECT_FALSE(consent->ok());
  // The failed request is logged with its arguments all the same.
  EXPECT_TRUE(local->log.contains("ads.update_consent(false, true, 1, SIMULATOR, X)"));
}

// The store: prices and outcomes per product from the settings (loaded from JSON too), a new
// token per purchase, and a log that names products and outcomes but never a token.
TEST_F(LocalServicesTest, StoreAnswersPricesAndPurchasesFromTheSettings) {
  const auto path = std::filesystem::temp_directory_path() / "local_services_store_test.json";
  {
    std::ofstream out(path);
    out << R"({"store_prices": {"gem_1": "$0.99"},
               "store_outcomes": {"gem_2": "pending", "gem_3": "cancelled", "gem_4": "failed"}})";
  }
  auto loaded = LocalServices::load_settings(path);
  std::filesystem::remove(path);
  ASSERT_TRUE(loaded.ok()) << loaded.error().message;
  // The loaded settings replace those of the installed services as a whole, so the calls below use
  // them without a new installation.
  local->settings = loaded.value();
  Store& store = *current()->store;
  EXPECT_EQ(store.price_text("gem_1"), "$0.99");
  EXPECT_EQ(store.price_text("gem_9"), "");
  Op<Done> ready = store.prepare({"gem_1", "gem_2"});
  tick();
  EXPECT_TRUE(ready->ok());
  struct Case {
    const char* product;
    PurchaseOutcome outcome;
    const char* token;
  };
  // A product without an entry under "store_outcomes" is purchased. Only paid purchases use up a
  // token number: gem_1 gets 1, the next three get no token, and gem_5 gets 2.
  const Case cases[] = {{"gem_1", PurchaseOutcome::Purchased, "local-purchase-token-1"},
                        {"gem_2", PurchaseOutcome::Pending, ""},
                        {"gem_3", PurchaseOutcome::Cancelled, ""},
                        {"gem_4", PurchaseOutcome::Failed, ""},
                        {"gem_5", PurchaseOutcome::Purchased, "local-purchase-token-2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product);
    Op<StorePurchase> op = store.purchase(c.product);
    EXPECT_FALSE(op->done());
    tick();
    // Pending, cancelled and failed purchases are also successful operations: what happened is in
    // the outcome. Only a scripted failure, as in the last purchase below, makes the operation
    // itself fail.
    ASSERT_TRUE(op->ok());
    EXPECT_EQ(op->value().product_id, c.product);
    EXPECT_EQ(op->value().outcome, c.outcome);
    EXPECT_EQ(op->value().token.reveal(), c.token);
  }
  local->settings.failures = {"store.purchase"};
  Op<StorePurchase> failed = store.purchase("gem_1");
  tick();
  EXPECT_TRUE(failed->done());
  EXPECT_FALSE(failed->ok());
  EXPECT_TRUE(local->log.contains("store.prepare(gem_1,gem_2)"));
  EXPECT_TRUE(local->log.contains("store.purchased(gem_1, purchased, ***)"));
  EXPECT_TRUE(local->log.contains("store.purchased(gem_2, pending, )"));
  for (const std::string& line : local->log.texts())
    EXPECT_EQ(line.find("local-purchase-token"), std::string::npos) << line;
}

// A pending payment completes, paid, the setting's frames after its answer and reaches the
// completion handler; one that completed while no handler was set waits for one. A payment a run
// left behind (the stand-in ended before it completed) completes in the next run on the same
// data folder, as the same payment, that many frames after the store is used again, and only once.
TEST_F(LocalServicesTest, APendingPaymentCompletesLaterAlsoAfterARestart) {
  const Paths saved = paths();
  const Paths temp = make_temp_paths();
  // Pending payments outlive a run through the data folder, so the test gets a folder of its own
  // before the services are built.
  set_paths(temp);
  LocalServicesSettings settings;
  settings.store_outcomes.insert_or_assign("gem_2", "pending");
  settings.store_pending_frames = 5;
  // The new services are built first, then the fixture's are destroyed by the assignment;
  // installing comes last, so that current() leads to the new ones.
  local = std::make_unique<LocalServices>(settings);
  local->install();
  Strings got;
  // Used as the handler in each run. It notes product, token and transaction, so a payment that
  // came twice or under another number would show.
  auto record = [&got](StorePurchase p) {
    EXPECT_EQ(p.outcome, PurchaseOutcome::Purchased);
    got.push_back(p.product_id + " " + p.token.reveal() + " " + p.transaction_id);
  };
  current()->store->set_completion_handler(record);
  Op<StorePurchase> op = current()->store->purchase("gem_2");
  tick();
  ASSERT_TRUE(op->ok());
  EXPECT_EQ(op->value().outcome, PurchaseOutcome::Pending);
  // The answer came in the tick before; four of the five pending frames pass in silence and the
  // fifth completes the payment.
  tick(4);
  EXPECT_TRUE(got.empty());
  tick();
  EXPECT_EQ(got, (Strings{"gem_2 local-pending-token-1 local-pending-transaction-1"}));

  // With no handler set, the payment completes within the ten ticks, one for the answer and five
  // pending, and is kept. It is delivered in the first frame after a handler is back.
  current()->store->set_completion_handler(nullptr);
  current()->store->purchase("gem_2");
  tick(10);
  EXPECT_EQ(got.size(), 1u);
  current()->store->set_completion_handler(record);
  tick();
  EXPECT_EQ(got.back(), "gem_2 local-pending-token-2 local-pending-transaction-2");

  // Paid and pending when the run ends.
  current()->store->purchase("gem_2");
  // One frame for the answer and two of the five pending ones, so the payment is still open when
  // these services are replaced.
  tick(3);
  local = std::make_unique<LocalServices>(settings);
  local->install();
  // These frames do not count towards the five, because the wait starts again only when the store
  // is used.
  tick(10);  // the store is not used yet
  // Setting the handler is the first use of the store in this run. The full five frames follow,
  // not the three that were left over: nothing after four, the payment on the fifth.
  current()->store->set_completion_handler(record);
  tick(4);
  EXPECT_EQ(got.size(), 2u);
  tick();
  EXPECT_EQ(got.back(), "gem_2 local-pending-token-3 local-pending-transaction-3");
  // The run after that has nothing left to complete.
  local = std::make_unique<LocalServices>(settings);
  local->install();
  current()->store->set_completion_handler(record);
  tick(10);
  // Still three: the payment delivered in the run before must not come again.
  EXPECT_EQ(got.size(), 3u);
  for (const std::string& line : local->log.texts())
    EXPECT_EQ(line.find("local-pending-token"), std::string::npos) << line;
  // The services are freed while their folder still exists and the paths still point to it; only
  // then are the paths restored and the folder removed.
  local.reset();
  set_paths(saved);
  // With an error code the removal does not throw, so a failed cleanup cannot fail the test.
  std::error_code ec;
  std::filesystem::remove_all(temp.data.parent_path(), ec);
}

TEST_F(LocalServicesTest, CamerasPlayAfterTheirDelayAndSharedFilesAreKept) {
  local->settings.front_cameras = {"selfie"};
  local->settings.camera_rotation = 90;
  // Playing starts two frames after the call, so it is seen off after the first tick and on after
  // the second.
  local->settings.delays.insert_or_assign("camera.play", 2);
  Cameras& cameras = *current()->cameras;
  const std::vector<CameraDevice> devices = cameras.devices();
  // The rear camera is there without any setting; the names in front_cameras follow it.
  ASSERT_EQ(devices.size(), 2u);
  EXPECT_EQ(devices[0].name, "local-rear");
  EXPECT_FALSE(devices[0].front_facing);
  EXPECT_EQ(devices[1].name, "selfie");
  EXPECT_TRUE(devices[1].front_facing);
  // An unknown camera name gives a null pointer, not a camera that never plays.
  EXPECT_EQ(cameras.open("none", 10, 20), nullptr);

  std::shared_ptr<LiveCamera> cam = cameras.open("selfie", 10, 20);
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->width(), 10);
  EXPECT_EQ(cam->height(), 20);
  EXPECT_EQ(cam->rotation_angle(), 90);
  cam->play();
  tick();
  EXPECT_FALSE(cam->playing());
  tick();
  EXPECT_TRUE(cam->playing());

  // Stopped before its answer, a camera stays stopped; played again it waits again.
  cam->stop();
  cam->play();
  cam->stop();
  // Two ticks reach the frame in which the stopped play would have been answered, so a late answer
  // would show here.
  tick();
  tick();
  EXPECT_FALSE(cam->playing());

  current()->share->share_file("Image.png", "png-bytes");
  ASSERT_EQ(local->shared_files().size(), 1u);
  EXPECT_EQ(local->shared_files()[0].second, "png-bytes");
  // The log gives the size of the shared content, 9 for "png-bytes", and not the content itself.
  EXPECT_TRUE(local->log.contains("share.share_file(Image.png, 9)"));

  // A camera freed after the services only stops logging.
  cam->play();
  local.reset();
  // The play was still waiting when the services went, so its two frames pass without an answer
  // and the camera stays off.
  tick();
  tick();
  EXPECT_FALSE(cam->playing());
  cam.reset();
}

TEST(DeviceClockTest, UtcOffsetIsSettable) {
  // 330 minutes is five and a half hours, an offset that is not a whole number of hours.
  DeviceClock::set_utc_offset(TimeSpan::from_minutes(330));
  EXPECT_EQ(DeviceClock::utc_offset().ticks(), TimeSpan::from_minutes(330).ticks());
  // The offset is static state, so the clock goes back to the system's, which the last check then
  // reads.
  DeviceClock::use_system();
  // The system's offset lies within a day either way.
  EXPECT_LT(std::abs(DeviceClock::utc_offset().ticks()), TimeSpan::from_days(1).ticks());
}

}  // namespace
}  // namespace engine::services
