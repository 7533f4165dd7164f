#pragma once
// Rewarded ads: the consent form, the ad SDK's start (with test devices outside the live build),
// ads preloaded by the device's memory, showing an ad and granting its reward from the balance
// configuration once the ad service reports it earned, the audio paused while an ad is on screen,
// the ad revenue reported to the attribution service, and an ad-removal state that grants the
// reward without an ad.
//
// Every answer and event of the ad service reaches this manager on the frame thread, in the
// frame's I/O phase; the reward grant and the load failures run at the end of the frame.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/datetime.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/services/services.h"
#include "tables/registry/Ads.h"

class NewAdmobManager : public Singleton::Component::SingletonComponent<NewAdmobManager> {
 public:
  using AdsRewardType = TableManager::Ads::AdsRewardType;
  using AdHandle = engine::services::AdHandle;
  // A completed load: the ad, or the load error.
  using LoadResult = engine::services::AsyncOp<AdHandle>;

  static constexpr std::string_view kConsentKey = "IABTCF_PurposeConsents";
  static constexpr std::string_view kAdSourceRevenue = "admob_sdk";
  static constexpr std::string_view kNoAdToast = "toast_ad_none";
  static constexpr float kNoAdToastSeconds = 3.0f;
  // The consent platform's debug geography: the European Economic Area.
  static constexpr int32_t kDebugGeographyEea = 1;

  // The build's app ids and rewarded ad units; the first unit is the one in use.
  std::array<std::string, 2> m_arrAppID{"ca-app-pub-4729183650192837~5820193746",
                                        "ca-app-pub-4729183650192837~3918274650"};
  std::array<std::string, 2> m_arrRewardUnitID{"ca-app-pub-4729183650192837/7391028465",
                                               "ca-app-pub-4729183650192837/2846193750"};
  // Preloaded ads, in load order. A shown ad stays listed but can no longer be shown.
  std::vector<AdHandle> m_rewardedAdList;
  AdHandle m_currentAd = 0;
  bool m_bInitialized = false;
  std::function<void()> m_noAdCallback;
  std::string m_customData;
  bool m_isAdRemove = false;
  engine::DateTime m_adRemoveTime = engine::DateTime::min_value();
  int64_t m_adCount = 0;
  AdsRewardType m_eLastRewardType = AdsRewardType::ADReward1;

  const std::string& UnitID() const { return m_arrRewardUnitID[0]; }
  int64_t AdCount() const { return m_adCount; }
  // Ads to preload for the device's memory now: 1 up to 4 GB, 2 from 5 to 7 GB, 3 from 8 GB.
  int32_t PrecacheRewardedCount() const;
  // The same for a memory size in MB (the gigabytes truncated).
  static int32_t PrecacheRewardedCount(int32_t memoryMb);
  // Ads are removed: the flag, or a removal period not over yet.
  bool AdRemove() const;
  // The removal period is over (server time at or after its end).
  bool IsExpireAdRemove() const;
  // The device's advertising test id: the upper-case hex MD5 of its Android ID.
  static std::string TestDeviceId(std::string_view androidId);

  // Consent, then the SDK's start when consent allows it; `_completeCallback` runs after, unless
  // the consent update or form failed.
  void InitializeAdmob(std::function<void()> _completeCallback);
  void ShowRewarded(AdsRewardType eRewardType);
  void SetAdRemove(bool _enable) { m_isAdRemove = _enable; }
  void SetAdRemoveDateTime(engine::DateTime _time) { m_adRemoveTime = _time; }
  // Loads one ad of UnitID and hands the result to `_loadCallback` when it completes.
  void LoadReward(std::function<void(const LoadResult&)> _loadCallback);
  // Nothing to ask on this platform.
  void RequestTracking() {}
  bool IsAccessTracking() const { return true; }
  // Pauses (or resumes) the music, effect and voice tracks.
  void PauseAudio(bool _bPause);
  // The no-ad toast, then m_noAdCallback.
  void NoFillErrorMsg();

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override { return true; }
  void ReleaseInstance() override;

 private:
  static engine::services::RewardedAds* Ads();
  void InitializeMediation();
  void CreateNewRewardAdList();
  void ADPreLoadCallback(const LoadResult& result);
  void ADLoadCallback(const LoadResult& result);
  void Show(AdHandle ad);
  void Subscribe(engine::services::RewardedAds& ads);
  void UserRewardEarnedCallback();
  void DestroyCurrentAd();
  void OnOpened(AdHandle ad);
  void OnClosed(AdHandle ad);
  void OnFailed(AdHandle ad);
  void OnPaid(AdHandle ad, const engine::services::AdValue& value);
  std::vector<std::string> TestDeviceIds() const;
  engine::Sequence CoPreLoadCallback();
  engine::Sequence CoLoadCallback();
  engine::Sequence CoEarnedReward();

  engine::services::RewardedAds* subscribed_ = nullptr;
  std::vector<engine::ScopedConnection> connections_;
  bool mainThreadEvents_ = false;
};
