#pragma once
// One trigger mission row of a recycled list (the event quest page, mission lists): the goal as
// the trigger table describes it, the progress as "score/count" and a bar, the rewards, the reward
// button once reached or claimed, the go-to button while below the count, and the lock text while
// the trigger's content is locked. A claimed row is dimmed and takes no input.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "model/content/events/TriggerData.h"
#include "tables/rewards/Rewards.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"

class TriggerMissionEntity : public engine::Component {
 public:
  static constexpr const char* kRowTemplate = "UI/Slot/TriggerMissionEntity";
  static constexpr const char* kReceiveKey = "ui_localize_Mail Receive";
  static constexpr const char* kCompleteKey = "ui_localize_complete";
  static constexpr float kDisabledAlpha = 0.8f;

  engine::Ref<LocalizeString> m_questName, m_amountText, m_buttonText, m_lockText;
  engine::Ref<engine::ui::Button> m_rewardButton, m_moveButton;
  engine::Ref<engine::ui::Slider> m_slider;
  engine::Ref<engine::ui::CanvasGroup> m_canvasGroup;
  std::vector<engine::Ref<ItemTableRewardSlot>> m_rewardSlotList;
  int64_t m_missionCount = 0;
  DefineEvent::TriggerData m_triggerData;
  RewardList m_rewardList;
  std::function<void()> m_rewardCallBack;

  void InitEntity(bool titleIsDesc, const std::string& trigger, int64_t score, bool isClear,
                  RewardList rewards, std::function<void()> rewardCallBack) {
    InitEntity(titleIsDesc, trigger, score, isClear, 0, std::move(rewards),
               std::move(rewardCallBack));
  }
  // `isClear`: the reward was taken already. The description may replace the count by the
  // trigger's count part.
  void InitEntity(bool titleIsDesc, const std::string& trigger, int64_t score, bool isClear,
                  int64_t missionCount, RewardList rewards, std::function<void()> rewardCallBack);

  // Enabled: full alpha and input, the reward button usable and reading "receive", the bar
  // shown; disabled: dimmed, no input, the button reading "complete", the bar hidden.
  void SetEnable(bool enable);
  void SetRewardList();
  // A locked trigger dims the row, shows the text naming the unlocking quest and hides the go-to
  // button and the bar.
  void SetLockUI();
  void SetCanvasGroup(float alpha, bool raycast);

  void OnClickMove() { m_triggerData.MoveTrigger(); }
  void OnClickReward();

  // The row template, and the go-to's way to the lobby and the cash shop for the trigger manager.
  static void Register();
};
