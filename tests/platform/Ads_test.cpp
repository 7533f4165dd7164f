// Attribution milestones, rewarded ads and the day's ad record against the local stand-ins of
// the attribution and ad services, with the final reward claimed from the loopback game server.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlatformFixture.h"
#include "account/AccountEnvironment.h"
#include "account/AccountManager.h"
#include "account/AccountRequestHooks.h"
#include "account/DailyChangeHooks.h"
#include "battle/presentation/AudioManager.h"
#include "core/TimeManager.h"
#include "model/DataStorage/PrefsManager.h"
#include "net/protocol/ADRecords.h"
#include "platform/AdjustManager.h"
#include "platform/AdsManager.h"
#include "platform/NewAdmobManager.h"
#include "platform/SampleSDK.h"
#include "support/AudioClips.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rewards/RecordingRewardUi.h"
#include "tables/rewards/RewardEnvironment.h"

namespace platformtest {
namespace {

using AdsRewardType = TableManager::Ads::AdsRewardType;
using engine::services::AdHandle;

engine::DateTime At(int y, int mo, int d, int h = 0) {
  return *engine::DateTime::from_fields(y, mo, d, h);
}

class AdsWorld : public PlatformWorld {
 protected:
  void SetUp() override {
    PlatformWorld::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    for (int id : {101, 102, 103, 104, 105}) registrytest::AddRow(group->ItemTable)->Index = id;
    for (auto [key, value] : {std::pair{"AD.Reward.1", "ITEM,101,1"},
                              {"AD.Reward.2", "ITEM,102,2"},
                              {"AD.Reward.3", "ITEM,103,3"},
                              {"AD.Reward.4", "ITEM,104,4"},
                              {"AD.Reward.Final", "ITEM,105,5"}}) {
      auto row = registrytest::AddRow(group->ConfigTable);
      row->Name = key;
      row->Value = value;
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    rewardUi = std::make_shared<RecordingRewardUi>();
    RewardEnvironment::SetUi(rewardUi);
    RewardEnvironment::IncreaseItem =
        [this](const SharedList<Shared<ZKShare::Define::SItem>>& items) {
          for (const auto& i : *items)
            trace.push_back("item " + std::to_string(i->tableid) + "x" + std::to_string(i->count));
        };
    AccountRequestHooks::ImportItems =
        [this](const SharedList<Shared<ZKShare::Define::SItem>>& items) {
          if (!items) return;
          for (const auto& i : *items)
            trace.push_back("import " + std::to_string(i->tableid) + "x" +
                            std::to_string(i->count));
        };
    AdsManager::RefreshAdsRedDot = [this] { trace.push_back("reddot"); };
    updates = AdsManager::onRewardUpdateEvent.add([this] { trace.push_back("update"); });
    AdsManager::InstallHooks();
    AccountManager::Instance()->SetUserDataInfo(
        testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
            R"({"result":0,"token":"tok-ads7","now":"2024-03-01T12:00:00","currency":{"gold":500},
            "basic":{"playerid":7,"nickname":"Ads","level":3},"language":"EN"})"));
    TimeManager::Instance()->SetBaseTime(At(2024, 3, 1, 12));
    // After the login above, so that each test creates the attribution manager itself.
    AdjustManager::InstallHooks();
    secrets_.push_back("tok-ads7");
    local->log.clear();
    trace.clear();
  }

  void TearDown() override {
    AdsManager::onRewardUpdateEvent.remove(updates);
    RewardEnvironment::SetUi(nullptr);
    RewardEnvironment::IncreaseItem = nullptr;
    RewardEnvironment::EventPlayerLevel = nullptr;
    AccountEnvironment::EventLogin = nullptr;
    AccountRequestHooks::ImportItems = nullptr;
    AccountRequestHooks::Ads = nullptr;
    DailyChangeHooks::ResetDailyAdsReward = nullptr;
    AdsManager::RefreshAdsRedDot = nullptr;
    PlatformWorld::TearDown();
  }

  AdjustManager& Adjust() { return *AdjustManager::Instance(); }
  AdsManager& Ads() { return *AdsManager::Instance(); }
  NewAdmobManager& Admob() { return *NewAdmobManager::Instance(); }
  AudioManager& Audio() { return *AudioManager::Instance(); }

  // The attribution events sent so far, by token.
  Strings SentTokens() const {
    Strings out;
    for (const auto& e : local->attribution_events()) out.push_back(e.token);
    return out;
  }
  // The ad service's calls so far, leaving them out of later reads.
  Strings AdCalls() {
    Strings out;
    for (const std::string& line : local->log.take())
      if (line.rfind("ads.", 0) == 0) out.push_back(line);
    return out;
  }
  // Starts the ad SDK with consent given and lets its preloads answer.
  void StartAds() {
    Admob().InitializeAdmob(nullptr);
    tick(6);
  }
  // The item ids of the reward lists the reward popup showed.
  std::vector<int32_t> ShownRewardItems() const {
    std::vector<int32_t> out;
    for (const auto& s : rewardUi->shown)
      if (s.kind == RecordingRewardUi::Kind::RewardList)
        for (const auto& r : s.rewards) out.push_back(r.Item.tItem ? r.Item.tItem->Index : 0);
    return out;
  }
  // Music, an effect and a voice playing, each on its track, named after its track type.
  void PlayOneSoundPerTrack() {
    const TrackPlayType types[] = {TrackPlayType::BGM, TrackPlayType::SFX, TrackPlayType::VOICE};
    std::vector<std::pair<TrackPlayType, AudioManager::Clip>> clips;
    for (TrackPlayType t : types)
      clips.emplace_back(t, testsupport::MakeClip(engine::enum_name(t), 60.0f));
    Audio().PrepareClipGroups(clips);
    for (TrackPlayType t : types) Audio().Play(t, engine::enum_name(t), true, false, 1.0f);
    engine::AudioLog::clear();
  }
  // The sounds paused (+) and resumed (-) so far, by track type, leaving them out of later reads.
  Strings AudioPauses() {
    Strings out;
    for (const engine::AudioLogEntry& e : engine::AudioLog::entries()) {
      if (e.action == engine::AudioAction::Pause) out.push_back(e.clip_name() + "+");
      if (e.action == engine::AudioAction::Unpause) out.push_back(e.clip_name() + "-");
    }
    engine::AudioLog::clear();
    return out;
  }

  std::shared_ptr<RecordingRewardUi> rewardUi;
  Strings trace;
  engine::Connection updates;
};

// ---- Attribution --------------------------------------------------------------------------

TEST_F(AdsWorld, AttributionStartsInTheSandboxWithTheStoredTokenAndSecret) {
  DataStorage::PrefsManager::SetString(AdjustManager::kAppTokenKey, "storedtoken1");
  // Start-up initializes the manager; its first use alone starts nothing.
  Adjust();
  EXPECT_TRUE(local->log.texts().empty());
  EXPECT_TRUE(Adjust().Initialize());
  EXPECT_EQ(local->log.take(), (Strings{"attribution.start(storedtoken1, sandbox, false, ***, 3)",
                                        "attribution.set_offline_mode(false)"}));
  ASSERT_TRUE(local->attribution_config()->secret.has_value());
  EXPECT_EQ(local->attribution_config()->secret->id, 1);
  EXPECT_EQ(local->attribution_config()->secret->info4, 1692837465);
  EXPECT_EQ(Adjust()._SecretToken, AdjustManager::kDefaultSecretToken);
}

TEST_F(AdsWorld, ASecretThatIsNotFiveIntegersStartsWithoutIt) {
  struct Case {
    const char* secret;
    bool kept;
  };
  const Case cases[] = {{"1,2,3,4,5", true},
                        {"9, 8 ,7,6,5,extra", true},
                        {"1,2,3,4", false},
                        {"1,2,x,4,5", false},
                        {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secret);
    log_.clear();
    Adjust()._SecretToken = c.secret;
    Adjust()._LogLevel = AdjustManager::LogLevel::Suppress;
    Adjust()._Environment = AdjustManager::Environment::Production;
    Adjust().Init();
    EXPECT_EQ(Adjust()._Environment, AdjustManager::Environment::Sandbox);
    const auto& config = *local->attribution_config();
    EXPECT_EQ(config.secret.has_value(), c.kept);
    EXPECT_TRUE(config.allow_suppress_log_level);
    bool warned = false;
    for (const std::string& line : log_) {
      warned |= line.find("app secret") != std::string::npos;
      if (*c.secret) {
        EXPECT_EQ(line.find(c.secret), std::string::npos) << line;
      }
    }
    EXPECT_EQ(warned, !c.kept);
  }
}

TEST_F(AdsWorld, MilestonesSendTheirListedTokensOnly) {
  Adjust();
  struct Case {
    const char* what;
    std::function<void()> run;
    Strings tokens;
  };
  const std::string L3(AdjustManager::EVENT_PLAYERLEVEL_3),
      L10(AdjustManager::EVENT_PLAYERLEVEL_10);
  const Case cases[] = {
      {"a level jump from 2 to 11 reports each level gained",
       [] {
         for (int level = 3; level <= 11; ++level) RewardEnvironment::EventPlayerLevel(level);
       },
       {L3, L10}},
      {"the other listed levels",
       [this] {
         for (int level : {30, 50, 100, 200, 201, 0}) Adjust().Event_PlayerLevel(level);
       },
       {std::string(AdjustManager::EVENT_PLAYERLEVEL_30),
        std::string(AdjustManager::EVENT_PLAYERLEVEL_50),
        std::string(AdjustManager::EVENT_PLAYERLEVEL_100),
        std::string(AdjustManager::EVENT_PLAYERLEVEL_200)}},
      {"stages",
       [this] {
         for (const char* s :
              {"1-1", "2-1", "2-2", "3-1", "4-1", "5-1", "10-1", "15-1", "16-1", ""})
           Adjust().Event_StageClear(s);
       },
       {std::string(AdjustManager::EVENT_CLEARSTAGE_2_1),
        std::string(AdjustManager::EVENT_CLEARSTAGE_3_1),
        std::string(AdjustManager::EVENT_CLEARSTAGE_4_1),
        std::string(AdjustManager::EVENT_CLEARSTAGE_5_1),
        std::string(AdjustManager::EVENT_CLEARSTAGE_10_1),
        std::string(AdjustManager::EVENT_CLEARSTAGE_15_1)}},
      {"the tutorial's end: completed, then new character",
       [this] { Adjust().Event_TutorialEnd(); },
       {std::string(AdjustManager::EVENT_COMPLETETUTORIAL),
        std::string(AdjustManager::EVENT_NEWCHARACTER)}},
      {"login through the account's hook",
       [] { AccountEnvironment::EventLogin(); },
       {std::string(AdjustManager::EVENT_LOGIN)}},
      {"an empty token is never sent", [this] { Adjust().AddEvent(""); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t before = local->attribution_events().size();
    c.run();
    Strings sent = SentTokens();
    EXPECT_EQ(Strings(sent.begin() + before, sent.end()), c.tokens);
  }
  for (const std::string& token : SentTokens()) {
    EXPECT_EQ(token.size(), 6u);
    for (char ch : token)
      EXPECT_TRUE((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9')) << token;
  }
}

TEST_F(AdsWorld, RevenueCarriesPriceCurrencyAndTransaction) {
  Adjust().SetRevenue("tx-77", 3.5, "KRW");
  ASSERT_EQ(local->attribution_events().size(), 1u);
  const auto& e = local->attribution_events()[0];
  EXPECT_EQ(e.token, AdjustManager::EVENT_REVENUE);
  EXPECT_EQ(e.revenue, 3.5);
  EXPECT_EQ(e.currency, "KRW");
  EXPECT_EQ(e.transaction_id, "tx-77");
}

TEST_F(AdsWorld, ADisabledSdkSendsNoEventButStillTakesAdRevenue) {
  local->settings.attribution_enabled = false;
  Adjust().Event_Login();
  Adjust().Event_TutorialEnd();
  Adjust().Event_StageClear("2-1");
  Adjust().Event_PlayerLevel(3);
  Adjust().SetRevenue("tx", 1, "USD");
  EXPECT_TRUE(SentTokens().empty());
  StartAds();
  Admob().ShowRewarded(AdsRewardType::ADReward1);
  tick(3);
  ASSERT_EQ(local->ad_revenues().size(), 1u);
}

// ---- Preloads and consent -------------------------------------------------------------------

TEST_F(AdsWorld, PreloadCountFollowsTheTruncatedGigabytes) {
  struct Case {
    int32_t mb;
    int32_t count;
  };
  for (const Case& c : {Case{0, 1}, {4999, 1}, {5000, 2}, {7999, 2}, {8000, 3}, {16384, 3}}) {
    EXPECT_EQ(NewAdmobManager::PrecacheRewardedCount(c.mb), c.count) << c.mb;
  }
  for (const Case& c : {Case{1024, 1}, {6000, 2}, {12000, 3}}) {
    SCOPED_TRACE(c.mb);
    local->settings.device_memory_mb = c.mb;
    Admob().m_rewardedAdList.clear();
    Admob().m_bInitialized = false;
    local->log.clear();
    StartAds();
    Strings calls = AdCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ads.load(" + Admob().UnitID() + ")"),
              c.count);
    EXPECT_EQ(Admob().m_rewardedAdList.size(), static_cast<size_t>(c.count));
  }
}

// A device whose free memory changes between reads: the preload reads it again before each
// further load.
class ShrinkingDevice final : public engine::services::Device {
 public:
  explicit ShrinkingDevice(std::vector<int32_t> reads) : reads_(std::move(reads)) {}
  std::string unique_identifier() const override { return "shrinking"; }
  std::string package_identifier() const override { return "local.client"; }
  int32_t memory_mb() const override {
    const int32_t mb = reads_.at(std::min(next_, reads_.size() - 1));
    ++next_;
    return mb;
  }
  std::string android_id() const override { return "shrinking-android"; }
  std::string application_version() const override { return "1.0.0"; }
  std::string system_language() const override { return "English"; }

 private:
  std::vector<int32_t> reads_;
  mutable size_t next_ = 0;
};

TEST_F(AdsWorld, MemoryIsReadAgainBeforeEachFurtherPreload) {
  struct Case {
    std::vector<int32_t> reads;
    long loads;
  };
  for (const Case& c : {Case{{8000, 8000, 8000}, 3}, {{8000, 1000}, 2}, {{1000}, 1}, {{0}, 1}}) {
    SCOPED_TRACE(c.loads);
    ShrinkingDevice device(c.reads);
    engine::services::Device* saved = local->bundle().device;
    local->bundle().device = &device;
    Admob().m_bInitialized = false;
    local->log.clear();
    StartAds();
    Strings calls = AdCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ads.load(" + Admob().UnitID() + ")"),
              c.loads);
    local->bundle().device = saved;
  }
}

TEST_F(AdsWorld, TheTestDeviceIdIsTheUpperCaseMd5OfTheAndroidId) {
  EXPECT_EQ(NewAdmobManager::TestDeviceId("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

TEST_F(AdsWorld, ConsentInLiveAndTestBuilds) {
  const std::string testId = NewAdmobManager::TestDeviceId(local->settings.android_id);
  const std::string unit = Admob().UnitID();
  struct Case {
    const char* what;
    bool live;
    const char* consent;
    const char* failure;
    Strings calls;
    bool started;
    bool callback;
  };
  const Case cases[] = {
      {"live, no consent string",
       true,
       "",
       "",
       {"ads.update_consent(false, false, 0)", "ads.consent_form()", "ads.initialize()",
        "ads.set_main_thread_events(true)", "ads.load(" + unit + ")"},
       true,
       true},
      {"test build: debug geography and test devices",
       false,
       "1011",
       "",
       {"ads.update_consent(false, true, 1, SIMULATOR, " + testId + ")", "ads.consent_form()",
        "ads.initialize()", "ads.set_test_device_ids(SIMULATOR, " + testId + ")",
        "ads.load(" + unit + ")"},  // main-thread delivery is on since the first load
       true,
       true},
      {"purpose 1 refused",
       true,
       "0111",
       "",
       {"ads.update_consent(false, false, 0)", "ads.consent_form()"},
       false,
       true},
      {"consent update error",
       true,
       "",
       "ads.update_consent",
       {"ads.update_consent(false, false, 0)"},
       false,
       false},
      {"consent form error",
       true,
       "",
       "ads.consent_form",
       {"ads.update_consent(false, false, 0)", "ads.consent_form()"},
       false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DefineManager::ServerMode = c.live ? DefineManager::SERVER_MODE::USE_URL_LIVE
                                       : DefineManager::SERVER_MODE::USE_URL_TEST_ONE;
    local->settings.consent_string = c.consent;
    local->settings.failures = *c.failure ? Strings{c.failure} : Strings{};
    local->settings.device_memory_mb = 1000;
    Admob().m_bInitialized = false;
    local->log.clear();
    bool called = false;
    Admob().InitializeAdmob([&] { called = true; });
    tick(6);
    EXPECT_EQ(AdCalls(), c.calls);
    EXPECT_EQ(Admob().m_bInitialized, c.started);
    EXPECT_EQ(called, c.callback);
  }
}

// ---- Showing ads ----------------------------------------------------------------------------

TEST_F(AdsWorld, APreloadedAdIsShownAndItsRewardComesFromTheConfiguration) {
  local->settings.ad_reward_amount = 999;  // ignored
  local->settings.ad_paid_micros = 1234567;
  StartAds();
  ASSERT_EQ(Admob().m_rewardedAdList.size(), 1u);
  const AdHandle ad = Admob().m_rewardedAdList[0];
  local->log.clear();
  PlayOneSoundPerTrack();
  Admob().ShowRewarded(AdsRewardType::ADReward3);
  EXPECT_EQ(AdCalls(), (Strings{"ads.set_verification_custom_data(" + std::to_string(ad) + ", )",
                                "ads.show(" + std::to_string(ad) + ")"}));
  tick();
  // Opened and closed, then the reward at the end of the frame: the sounds pause while the ad
  // shows and resume when it closes (the resume at the reward finds them playing).
  EXPECT_EQ(AudioPauses(), (Strings{"BGM+", "SFX+", "VOICE+", "BGM-", "SFX-", "VOICE-"}));
  EXPECT_EQ(ShownRewardItems(), (std::vector<int32_t>{103}));
  EXPECT_EQ(trace, (Strings{"item 103x3", "update", "reddot"}));
  EXPECT_EQ(Ads().PickupRewards(), (std::vector<AdsRewardType>{AdsRewardType::ADReward3}));
  ASSERT_EQ(local->ad_revenues().size(), 1u);
  const auto& rev = local->ad_revenues()[0];
  EXPECT_EQ(rev.source, "admob_sdk");
  EXPECT_EQ(rev.amount, static_cast<double>(1234567.0f / 1000000.0f));
  EXPECT_EQ(rev.currency, "USD");
  EXPECT_EQ(rev.network, "local_ad_source");

  // The shown ad stays listed but is not shown again: the next request loads one on demand,
  // shows it at once and leaves the list as it was.
  ui.loading.clear();
  Admob().ShowRewarded(AdsRewardType::ADReward4);
  EXPECT_EQ(AdCalls(), (Strings{"ads.load(" + Admob().UnitID() + ")"}));
  EXPECT_EQ(ui.loading, (Strings{"show"}));
  tick(3);
  Strings calls = AdCalls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), "ads.show(" + std::to_string(ad + 1) + ")");
  EXPECT_EQ(Admob().m_rewardedAdList, (std::vector<AdHandle>{ad}));
  EXPECT_EQ(Ads().PickupRewards(),
            (std::vector<AdsRewardType>{AdsRewardType::ADReward3, AdsRewardType::ADReward4}));
}

TEST_F(AdsWorld, NoFillOnDemandHidesTheMarkAndShowsTheToast) {
  StartAds();
  Admob().m_rewardedAdList.clear();
  local->settings.ad_fill = false;
  int noAd = 0;
  Admob().m_noAdCallback = [&] { ++noAd; };
  ui.loading.clear();
  Admob().ShowRewarded(AdsRewardType::ADReward1);
  tick(2);
  EXPECT_EQ(ui.loading, (Strings{"show", "hide"}));
  EXPECT_EQ(ui.Texts(), (Strings{"toast:toast_ad_none"}));
  EXPECT_EQ(ui.shown[0].seconds, 3.0f);
  EXPECT_EQ(noAd, 1);
  EXPECT_TRUE(Ads().PickupRewards().empty());
}

TEST_F(AdsWorld, APreloadThatDoesNotFillOnlyHidesTheMark) {
  local->settings.ad_fill = false;
  StartAds();
  EXPECT_TRUE(Admob().m_bInitialized);
  EXPECT_TRUE(Admob().m_rewardedAdList.empty());
  EXPECT_EQ(ui.loading, (Strings{"hide"}));
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(AdsWorld, WithoutTheSdkARequestRetriesTheStartAndShowsTheToast) {
  local->settings.consent_string = "0";
  StartAds();
  EXPECT_FALSE(Admob().m_bInitialized);
  local->log.clear();
  Admob().ShowRewarded(AdsRewardType::ADReward2);
  EXPECT_EQ(ui.Texts(), (Strings{"toast:toast_ad_none"}));
  EXPECT_EQ(AdCalls(), (Strings{"ads.update_consent(false, false, 0)"}));
  tick(4);
  EXPECT_TRUE(Ads().PickupRewards().empty());
}

TEST_F(AdsWorld, AShowFailureDropsTheAdAndPreloadsAReplacement) {
  StartAds();
  const AdHandle ad = Admob().m_rewardedAdList.at(0);
  local->settings.failures = {"ads.show"};
  ui.loading.clear();
  local->log.clear();
  Admob().ShowRewarded(AdsRewardType::ADReward1);
  tick(4);
  Strings calls = AdCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "ads.destroy(" + std::to_string(ad) + ")"),
            calls.end());
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "ads.load(" + Admob().UnitID() + ")"), 1);
  EXPECT_EQ(Admob().m_rewardedAdList, (std::vector<AdHandle>{ad + 1}));
  EXPECT_EQ(Admob().m_currentAd, 0u);
  EXPECT_EQ(ui.loading, (Strings{"hide"}));
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_TRUE(Ads().PickupRewards().empty());
  EXPECT_TRUE(rewardUi->shown.empty());
}

TEST_F(AdsWorld, AdRemovalGrantsTheRewardAfterAFrameWithoutAnAd) {
  struct Case {
    const char* what;
    bool flag;
    engine::DateTime end;
    bool removed;
  };
  const Case cases[] = {
      {"end in the future", false, At(2024, 3, 2), true},
      {"flag on", true, engine::DateTime::min_value(), true},
      {"end in the past, flag off", false, At(2024, 2, 1), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Admob().SetAdRemove(c.flag);
    Admob().SetAdRemoveDateTime(c.end);
    EXPECT_EQ(Admob().AdRemove(), c.removed);
  }
  Admob().SetAdRemove(false);
  Admob().SetAdRemoveDateTime(At(2024, 3, 2));
  ui.loading.clear();
  Admob().ShowRewarded(AdsRewardType::ADReward2);
  EXPECT_TRUE(Ads().PickupRewards().empty());  // not inside the call
  tick();
  EXPECT_TRUE(AdCalls().empty());
  EXPECT_EQ(ui.loading, (Strings{"show", "hide"}));
  EXPECT_EQ(ShownRewardItems(), (std::vector<int32_t>{102}));
  EXPECT_EQ(Ads().PickupRewards(), (std::vector<AdsRewardType>{AdsRewardType::ADReward2}));
}

// ---- The day's record -----------------------------------------------------------------------

TEST_F(AdsWorld, TheDaysRecordFromTheServerTexts) {
  using T = AdsRewardType;
  struct Case {
    const char* what;
    Strings texts;
    std::vector<T> record;
    bool final;
    bool notComplete;
  };
  const Case cases[] = {
      {"one, final and an unknown text",
       {"1", "Final", "x"},
       {T::ADReward1, T::ADRewardFinal},
       false,
       false},
      {"all four",
       {"4", "3", "2", "1"},
       {T::ADReward4, T::ADReward3, T::ADReward2, T::ADReward1},
       true,
       false},
      {"duplicates stay", {"2", "2"}, {T::ADReward2, T::ADReward2}, false, false},
      {"nothing known", {"final", "5", ""}, {}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    trace.clear();
    Ads().SetPickupRewards(std::make_shared<std::vector<std::string>>(c.texts));
    EXPECT_EQ(Ads().PickupRewards(), c.record);
    EXPECT_EQ(Ads().IsPossibleFinalReward(), c.final);
    EXPECT_EQ(Ads().IsNotCompleteAdsReward(), c.notComplete);
    EXPECT_EQ(trace, (Strings{"update", "reddot"}));
  }
  trace.clear();
  Ads().SetPickupRewards(nullptr);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(Ads().PickupRewards().size(), 0u);  // the last case's record stays
}

TEST_F(AdsWorld, AddingAndTheDailyReset) {
  Ads().AddPickupReward(AdsRewardType::ADReward1);
  Ads().AddPickupReward(AdsRewardType::ADReward1);
  EXPECT_EQ(Ads().PickupRewards(), (std::vector<AdsRewardType>{AdsRewardType::ADReward1}));
  EXPECT_EQ(trace, (Strings{"update", "reddot", "update", "reddot"}));
  EXPECT_TRUE(Ads().IsAlreadyGetReward(AdsRewardType::ADReward1));
  EXPECT_FALSE(Ads().IsNotCompleteAdsReward());
  trace.clear();
  DailyChangeHooks::ResetDailyAdsReward();
  EXPECT_TRUE(Ads().PickupRewards().empty());
  EXPECT_TRUE(Ads().IsNotCompleteAdsReward());
  EXPECT_TRUE(trace.empty());
  // The account's first data fill the record.
  auto first = testsupport::Decode<ServerProtocol::ResAccountFirst>(R"({"result":0,"ads":["3"]})");
  AccountRequestHooks::Ads(first);
  EXPECT_EQ(Ads().PickupRewards(), (std::vector<AdsRewardType>{AdsRewardType::ADReward3}));
}

TEST_F(AdsWorld, TheFinalRequestAppliesItemsAndCurrencyBeforeItsCallback) {
  game.answer(
      gametest::Area::AD, gametest::Action::FinalReward,
      gametest::Reply(
          200, R"({"result":0,"currency":{"gold":777},"items":[{"tableid":105,"count":5}]})"));
  Ads().Send_AdsFinal([this] {
    trace.push_back("callback gold " +
                    std::to_string(AccountManager::Instance()->GetCurrency()->gold));
  });
  Run();
  EXPECT_EQ(trace, (Strings{"import 105x5", "callback gold 777"}));
  auto sent =
      Sent<ServerProtocol::ReqADFinalReward>(gametest::Area::AD, gametest::Action::FinalReward);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].token.reveal(), "tok-ads7");

  // A failed request runs nothing and changes nothing.
  trace.clear();
  game.answer_result(gametest::Area::AD, gametest::Action::FinalReward, 5);
  Ads().Send_AdsFinal([this] { trace.push_back("callback"); });
  Run();
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(AccountManager::Instance()->GetCurrency()->gold, 777);
}

// ---- The SDK sample screen ------------------------------------------------------------------

TEST_F(AdsWorld, TheSampleScreenCallsTheSdkProcesser) {
  auto* sample = engine::create_object("SampleSDK")->add_component<SampleSDK>();
  tick();
  EXPECT_EQ(local->log.count("signin.check_dependencies"), 1);
  Run();
  local->log.clear();
  sample->LoginGuest();
  Run();
  EXPECT_EQ(local->log.count("signin.sign_in_anonymously"), 1);
  sample->Logout();
  sample->LinkGoogle();
  Run();
  EXPECT_EQ(local->log.count("google.sign_out"), 1);
  EXPECT_EQ(local->log.count("facebook.log_out"), 1);
  EXPECT_EQ(local->log.count("google.sign_in"), 1);
}

}  // namespace
}  // namespace platformtest
