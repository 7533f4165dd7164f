#pragma once
// The idle reward popup: what the campaign gathered while the player was away (a reward bag from
// the preview request), the time since the last collection counting up once a real-time second
// up to the longest idle time, the per-minute gold, hero experience and player experience, and
// the collect buttons. A collection closes the popup (a fast one only when no fast collection is
// left) and opens the reward popup with the gain, whose close shows the level-up popup.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/base/shared.h"
#include "engine/core/sequence.h"
#include "engine/ui/controls.h"
#include "model/define/SProperty.h"
#include "ui/popups/RewardPopupBase.h"
#include "ui/widgets/LocalizeString.h"

class IdleRewardPopup : public RewardPopupBase {
 public:
  engine::Ref<LocalizeString> m_cLocalizeTime;
  engine::Ref<LocalizeString> m_cLocalizeGold;
  engine::Ref<LocalizeString> m_cLocalizeCash;  // hero experience per minute
  engine::Ref<LocalizeString> m_cLocalizeExp;
  engine::Ref<engine::ui::Button> m_RewardButton;
  engine::TimeSpan clearTime;
  int64_t flowClearTimeTick = 0;
  engine::SequenceSlot OnProcessFlowTime;

  // Opens the popup on the front layer with the account's last collection and the preview bag
  // (what AccountUi::ShowIdleReward shows); the popup, or none without its template.
  static IdleRewardPopup* Open(engine::DateTime lastCollection,
                               Shared<ZKShare::Define::SProperty> rewards);

  void Initialize(engine::DateTime lastCollection, Shared<ZKShare::Define::SProperty> rewards,
                  std::function<void()> exitCallback, std::vector<ItemRewardBoxType> ignoreType);
  void OnClick_SendAccountIdle();
  void OnClick_SendAccountIdlebyFast();
  // The back action and the collections: the clock stops, the popup hides, runs its exit
  // callback and plays the back sound.
  void OnExit() override;

  // The longest idle time in seconds of the system table, the VIP level and the housing.
  static int64_t MaxIdleSeconds();

  // The template "UI/Popup/IdleRewardPopup" and the window class.
  static void Register();

 protected:
  void OnCreate() override {}
  void OnEnter() override {}
  void OnStart() override {}
  void OnFinish() override {}
  void OnLeave() override { OnProcessFlowTime.stop(); }
  void OnDelete() override {}

 private:
  engine::Sequence ProcessFlowTime();
  // The collection's completion: the popup closes when `close`, then the reward popup shows.
  static void Collected(engine::Ref<IdleRewardPopup> self, bool close,
                        Shared<ZKShare::Define::SProperty> gain);
};
