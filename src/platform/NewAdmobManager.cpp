/*
 * Takes a rewarded ad from consent to granted reward. Consent leads to the SDK's start, which
 * fills a list of preloaded ads; a show request uses the first showable one or loads another on
 * demand. Events of the ad service count only for the ad in m_currentAd, so that is set before an
 * ad is shown. The reward is granted in an end-of-frame sequence that reads m_eLastRewardType,
 * stored earlier by the show request.
 */
#include "platform/NewAdmobManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/presentation/AudioManager.h"
#include "core/TimeManager.h"
#include "engine/base/log.h"
#include "engine/core/object.h"
#include "engine/io/crypto.h"
#include "net/DefineManager.h"
#include "platform/AdsManager.h"
#include "platform/DravUi.h"
#include "tables/rewards/Helper_Reward.h"

namespace {

namespace svc = engine::services;

bool LiveBuild() { return DefineManager::ServerMode == DefineManager::SERVER_MODE::USE_URL_LIVE; }

// Gives 0 without a device service, which PrecacheRewardedCount turns into one ad.
int32_t DeviceMemoryMb() {
  auto* s = svc::current();
  return s && s->device ? s->device->memory_mb() : 0;
}

std::string AndroidId() {
  auto* s = svc::current();
  return s && s->device ? s->device->android_id() : std::string();
}

}  // namespace

svc::RewardedAds* NewAdmobManager::Ads() {
  auto* s = svc::current();
  return s ? s->rewarded_ads : nullptr;
}

void NewAdmobManager::ReleaseInstance() { connections_.clear(); }

// Divides by 1000, not 1024, before truncating: 7900 MB gives 7 and two ads, 8192 MB gives 8 and
// three.
int32_t NewAdmobManager::PrecacheRewardedCount(int32_t memoryMb) {
  const int32_t g = static_cast<int32_t>(static_cast<float>(memoryMb) / 1000.0f);
  if (g >= 8) return 3;
  if (g >= 5) return 2;
  return 1;
}

int32_t NewAdmobManager::PrecacheRewardedCount() const {
  return PrecacheRewardedCount(DeviceMemoryMb());
}

// With m_adRemoveTime left at its minimum value the difference is positive, so a player who never
// had a removal period counts as expired.
bool NewAdmobManager::IsExpireAdRemove() const {
  const engine::DateTime now = TimeManager::Instance()->GetServerNow();
  return (now - m_adRemoveTime).ticks() >= 0;
}

bool NewAdmobManager::AdRemove() const { return m_isAdRemove || !IsExpireAdRemove(); }

std::string NewAdmobManager::TestDeviceId(std::string_view androidId) {
  const auto digest = engine::crypto::md5(androidId);
  return engine::crypto::to_hex(digest, engine::crypto::Case::Upper);
}

std::vector<std::string> NewAdmobManager::TestDeviceIds() const {
  return {"SIMULATOR", TestDeviceId(AndroidId())};
}

// ---- Consent and start -----------------------------------------------------------------------

void NewAdmobManager::InitializeAdmob(std::function<void()> _completeCallback) {
  svc::RewardedAds* ads = Ads();
  if (!ads) return;
  svc::ConsentRequest request;
  request.under_age_of_consent = false;
  // Test builds ask for consent as if the device were in the debug geography, and list this device
  // as a test device along with it.
  if (!LiveBuild()) {
    request.debug = true;
    request.debug_geography = kDebugGeographyEea;
    request.test_device_ids = TestDeviceIds();
  }
  engine::Ref<NewAdmobManager> self(this);
  ads->update_consent(std::move(request))
      ->on_done([self, ads, cb = std::move(_completeCallback)](const svc::AsyncOp<svc::Done>& op) {
        // The manager may be gone when the service answers, so self is tested before anything else
        // is done with it.
        if (!self || !op.ok()) {
          if (!op.ok()) engine::log::warning("ads: consent update failed: " + op.error().message);
          return;
        }
        ads->load_and_show_consent_form_if_required()->on_done(
            [self, cb](const svc::AsyncOp<svc::Done>& form) {
              if (!self || !form.ok()) {
                if (!form.ok())
                  engine::log::warning("ads: consent form failed: " + form.error().message);
                return;
              }
              auto* s = svc::current();
              const std::string consent =
                  s && s->preferences ? s->preferences->get_string(std::string(kConsentKey)) : "";
              // The string has one '0' or '1' per purpose, the first being purpose 1 of the
              // consent framework, storing and reading data on the device. "1011" starts the SDK
              // and "0111" does not. No stored string, or no preferences service, also starts it.
              if (consent.empty() || consent[0] == '1') self->InitializeMediation();
              // Runs even when consent was refused, and does not wait for the SDK's start to
              // finish.
              if (cb) cb();
            });
      });
}

void NewAdmobManager::InitializeMediation() {
  svc::RewardedAds* ads = Ads();
  if (!ads) return;
  engine::Ref<NewAdmobManager> self(this);
  ads->initialize()->on_done([self, ads](const svc::AsyncOp<std::vector<svc::AdapterStatus>>& op) {
    if (!self) return;
    if (!op.ok()) {
      engine::log::warning("ads: the SDK did not start: " + op.error().message);
      return;
    }
    for (const svc::AdapterStatus& a : op.value()) {
      engine::log::info(a.ready ? "Adapter: " + a.name + " is initialized."
                                : "Adapter: " + a.name + " not ready.");
    }
    // Until this is set, ShowRewarded goes back to the consent step instead of loading an ad.
    self->m_bInitialized = true;
    // Must come before the preload below, so that its requests are already made as a test device.
    if (!LiveBuild()) ads->set_test_device_ids(self->TestDeviceIds());
    self->CreateNewRewardAdList();
  });
}

// ---- Loading ------------------------------------------------------------------------------------

void NewAdmobManager::CreateNewRewardAdList() {
  // The memory is read again before each further load; one load at least.
  int32_t started = 0;
  // Counts requests, not loaded ads: each load starts without waiting for the one before, and a
  // failed one is not retried here.
  do {
    LoadReward([this](const LoadResult& r) { ADPreLoadCallback(r); });
    ++started;
  } while (started < PrecacheRewardedCount());
}

void NewAdmobManager::LoadReward(std::function<void(const LoadResult&)> _loadCallback) {
  svc::RewardedAds* ads = Ads();
  if (!ads) return;
  // Ad events reach the game on the frame thread from the first load on.
  if (!mainThreadEvents_) {
    ads->set_main_thread_events(true);
    mainThreadEvents_ = true;
  }
  // Connected before the load, so the handlers are in place before any ad from it can be shown.
  Subscribe(*ads);
  engine::Ref<NewAdmobManager> self(this);
  ads->load(UnitID())->on_done([self, cb = std::move(_loadCallback)](const LoadResult& result) {
    if (self && cb) cb(result);
  });
}

// A failed preload only takes down the loading mark. No toast appears, since the player did not
// ask for this ad.
void NewAdmobManager::ADPreLoadCallback(const LoadResult& result) {
  if (result.ok()) {
    m_rewardedAdList.push_back(result.value());
    return;
  }
  start(CoPreLoadCallback(), "CoPreLoadCallback");
}

// Answers a load the player is waiting for: the ad is shown at once and never enters
// m_rewardedAdList, and a failure ends in the no-ad toast.
void NewAdmobManager::ADLoadCallback(const LoadResult& result) {
  if (result.ok()) {
    Show(result.value());
    return;
  }
  start(CoLoadCallback(), "CoLoadCallback");
}

engine::Sequence NewAdmobManager::CoPreLoadCallback() {
  co_await engine::end_of_frame();
  DravUi::Current().ShowLoading(false, false);
}

engine::Sequence NewAdmobManager::CoLoadCallback() {
  co_await engine::end_of_frame();
  DravUi::Current().ShowLoading(false, false);
  NoFillErrorMsg();
}

// ---- Showing ------------------------------------------------------------------------------------

void NewAdmobManager::ShowRewarded(AdsRewardType eRewardType) {
  // Stored before the paths divide, because CoEarnedReward reads it later, whether or not an ad
  // was shown.
  m_eLastRewardType = eRewardType;
  if (AdRemove()) {
    // CoEarnedReward takes this mark down at the end of the frame.
    DravUi::Current().ShowLoading(true, true);
    UserRewardEarnedCallback();
    return;
  }
  if (m_bInitialized) {
    svc::RewardedAds* ads = Ads();
    if (ads) {
      for (AdHandle ad : m_rewardedAdList) {
        if (ads->can_show(ad)) {
          Show(ad);
          return;
        }
      }
    }
    // No listed ad can be shown, so one is loaded and shown on arrival. The mark goes when that ad
    // opens, or when it fails to load or to show.
    LoadReward([this](const LoadResult& r) { ADLoadCallback(r); });
    DravUi::Current().ShowLoading(true, true);
    return;
  }
  // This request is not kept: the start is tried again for the benefit of later requests, and the
  // player gets the no-ad toast now.
  InitializeAdmob(nullptr);
  NoFillErrorMsg();
}

void NewAdmobManager::Subscribe(svc::RewardedAds& ads) {
  // Both LoadReward and Show call this, so a repeat for the same service must return early;
  // otherwise each event would be handled twice. A different service replaces the old connections.
  if (subscribed_ == &ads) return;
  connections_.clear();
  subscribed_ = &ads;
  connections_.push_back(
      ads.opened.scoped(ads.opened.add_for(this, [this](AdHandle ad) { OnOpened(ad); })));
  connections_.push_back(
      ads.closed.scoped(ads.closed.add_for(this, [this](AdHandle ad) { OnClosed(ad); })));
  connections_.push_back(ads.failed_to_show.scoped(
      ads.failed_to_show.add_for(this, [this](AdHandle ad) { OnFailed(ad); })));
  connections_.push_back(ads.paid.scoped(
      ads.paid.add_for(this, [this](AdHandle ad, const svc::AdValue& v) { OnPaid(ad, v); })));
}

void NewAdmobManager::Show(AdHandle ad) {
  // Zero stands for no ad, as DestroyCurrentAd leaves it in m_currentAd.
  if (ad == 0) return;
  svc::RewardedAds* ads = Ads();
  if (!ads) return;
  // Set before the show call, because the event handlers ignore any ad that does not match it.
  m_currentAd = ad;
  ads->set_verification_custom_data(ad, m_customData);
  Subscribe(*ads);
  engine::Ref<NewAdmobManager> self(this);
  ads->show(ad, [self](svc::AdReward) {
    // The amount the ad service reports is not used: the reward is the configuration's.
    if (self) self->UserRewardEarnedCallback();
  });
}

void NewAdmobManager::OnOpened(AdHandle ad) {
  if (ad != m_currentAd) return;
  DravUi::Current().ShowLoading(false, false);
  PauseAudio(true);
}

// Closing resumes the audio but grants nothing; the reward comes only through the callback given
// to show.
void NewAdmobManager::OnClosed(AdHandle ad) {
  if (ad != m_currentAd) return;
  DravUi::Current().ShowLoading(false, false);
  PauseAudio(false);
}

void NewAdmobManager::OnFailed(AdHandle ad) {
  if (ad != m_currentAd) return;
  DravUi::Current().ShowLoading(false, false);
  DestroyCurrentAd();
}

// The value arrives in millionths of a currency unit, so 12500 micros are reported as about
// 0.0125. Without an attribution service nothing is sent.
void NewAdmobManager::OnPaid(AdHandle ad, const svc::AdValue& value) {
  if (ad != m_currentAd) return;
  auto* s = svc::current();
  if (!s || !s->attribution) return;
  svc::AdRevenue revenue;
  revenue.source = std::string(kAdSourceRevenue);
  // Single-precision division, handed on as a double.
  const float amount = static_cast<float>(value.micros) / 1000000.0f;
  revenue.amount = static_cast<double>(amount);
  revenue.currency = value.currency;
  svc::RewardedAds* ads = Ads();
  revenue.network = ads ? ads->adapter_source_name(m_currentAd) : std::string();
  s->attribution->track_ad_revenue(std::move(revenue));
}

// The handle is copied first because m_currentAd is cleared before the end. The replacement goes
// through the preload callback, so it joins the list instead of being shown. An ad loaded on
// demand was never listed, and the erase then removes nothing.
void NewAdmobManager::DestroyCurrentAd() {
  const AdHandle ad = m_currentAd;
  std::erase(m_rewardedAdList, ad);
  if (svc::RewardedAds* ads = Ads()) ads->destroy(ad);
  m_currentAd = 0;
  LoadReward([this](const LoadResult& r) { ADPreLoadCallback(r); });
}

// ---- The reward -----------------------------------------------------------------------------

void NewAdmobManager::UserRewardEarnedCallback() { start(CoEarnedReward(), "CoEarnedReward"); }

engine::Sequence NewAdmobManager::CoEarnedReward() {
  co_await engine::end_of_frame();
  DravUi::Current().ShowLoading(false, false);
  const AdsRewardType t = m_eLastRewardType;
  // The rewards shown and the property applied come from separate lookups. Missing rewards show as
  // an empty list, while an unreadable property is logged and not applied; the pickup is recorded
  // in both cases.
  Helper_Reward::ShowReward(TableManager::Ads::GetRewards(t).value_or(RewardList{}), nullptr);
  auto property = TableManager::Ads::GetProperty(t);
  if (property.ok()) {
    Helper_Reward::UpdateReward(property.value());
  } else {
    engine::log::error("ads: the reward of " + std::string(TableManager::Ads::RewardKey(t)) +
                       " does not read: " + property.error().message);
  }
  AdsManager::Instance()->AddPickupReward(t);
  PauseAudio(false);
}

void NewAdmobManager::PauseAudio(bool _bPause) {
  if (AudioManager::IsQuitting()) return;
  AudioManager* audio = AudioManager::Instance();
  for (TrackPlayType t : {TrackPlayType::BGM, TrackPlayType::SFX, TrackPlayType::VOICE})
    audio->Pause(t, _bPause);
}

void NewAdmobManager::NoFillErrorMsg() {
  DravUi::Current().ShowToastMessage(std::string(kNoAdToast), kNoAdToastSeconds);
  // The callback stays set after the call, so it runs again at the next failure until it is
  // replaced.
  if (m_noAdCallback) m_noAdCallback();
}
