#pragma once
// The completion event's page: the players hand in event materials towards a shared goal. The
// overall completion (the server's percentage) passes milestone steps, drawn as a stepped bar, one
// lit object per step reached and a cake picture that grows with the steps; each step's rewards
// show in a bubble on demand. One row per material shows its own progress and opens the hand-in
// popup, which asks how many units to hand in (Manufacture/Insert) and redraws the page from the
// reply. The page reads the completion state the event manager keeps; the event list fetches it
// (Manufacture/Enter) before it opens the page.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "screens/events/EventPopupBase.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/EventBossTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/ScrollContent.h"

namespace EventCompleteRules {

// The overall progress at completion `percent` over the rising step percentages, for
// `stepObjects` step objects: object i lights when the percent reaches step i (objects beyond
// the steps stay dark), the bar stands at the last step reached (its percentage; 0 before the
// first) and the cake is entry i + 1 of the pictures for the last step i reached (entry 0 before
// any, the last entry past the end).
struct Progress {
  std::vector<bool> lit;
  float fill = 0.0f;
  size_t cake = 0;
};
Progress GetProgress(float percent, const std::vector<int32_t>& steps, size_t stepObjects,
                     size_t cakeImages);

// "{0}%  <color=#F7D250>({1}/{2})</color>" with the percent truncated.
std::string SlideText(float percent, int32_t currValue, int32_t maxValue);

// The most units that may be handed in: the largest n up to 9999 for which the player owns every
// item and currency cost n times (`owned` answers the owned amount of such a cost; other kinds
// always suffice), at most `defaultMaxCount`.
int32_t MaxAmount(const RewardList& costs, int32_t defaultMaxCount,
                  const std::function<int64_t(const Rewards&)>& owned);

// The localized name of a material: an item's Name, a currency's name; empty for other kinds.
std::string MaterialName(const Rewards& material);

}  // namespace EventCompleteRules

// A material's progress bar: its icon, the share handed in and the counts.
class EventCompleteTotalSlide : public engine::Component {
 public:
  engine::Ref<AtlasImage> m_itemIcon;
  engine::Ref<engine::ui::Slider> m_slider;
  engine::Ref<LocalizeString> m_percent;

  void Init(const Rewards& rewards, float percent, int32_t currValue, int32_t maxValue);
  // The slider at percent × 0.01 and the text of the percent and the counts.
  void SetProgress(float percent, int32_t currValue, int32_t maxValue);
  // An item's UIIcon, a currency's large sprite; other kinds leave the icon as it is.
  void SetIcon(const Rewards& rewards);
};

// A material row: title, description, progress and the hand-in button.
class EventCompleteEntity : public engine::Component {
 public:
  engine::Ref<LocalizeString> m_title, m_desc;
  engine::Ref<EventCompleteTotalSlide> m_slide;
  Shared<const TableData::TableData_Eventcomplete> m_tableData;
  // The material: the first reward of ExchageCurrency; none when it names none.
  std::optional<Rewards> m_exchangeData;
  std::function<void()> m_sendCallBack;

  void InitEntity(Shared<const TableData::TableData_Eventcomplete> tableData,
                  std::function<void()> sendCallBack);
  void SetData();
  void UpdateUI();
  void SetTitle();
  void SetDesc();
  std::string GetExchangeItemName() const;
  // The units handed in; 0 without a status entry of the row.
  int32_t GetPushCount() const;
  void SetSlide();
  // The hand-in popup for the units the target still lacks.
  void OnClick_Send();
};

class ScrollContent_EventCompleteEntity : public ScrollContent<EventCompleteEntity> {};
class ScrollContent_EventCompleteTotalSlide : public ScrollContent<EventCompleteTotalSlide> {};

// The bubble with one step's rewards.
class EventCompleteRewardView : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> m_parent;
  std::vector<engine::Ref<engine::SceneObject>> m_rewardParents;

  // The bubble and that step's slot parent shown with the rewards in pooled slots (every pooled
  // slot of the name goes back first); nothing for a step without slot parent.
  void Show(int32_t index, const RewardList& rewardList);
  void Hide();
};

class EventCompletePopup : public EventPopupBase {
 public:
  static constexpr std::array<const char*, 6> CAKE_IMAGES{
      "1st_Cake_Slot1", "1st_Cake1", "1st_Cake2", "1st_Cake3", "1st_Cake4", "1st_Cake5"};

  engine::Ref<ScrollContent_EventCompleteEntity> m_scrollcontentEntity;
  engine::Ref<AtlasImage> m_progressImage;
  engine::Ref<engine::ui::Image> m_cakeImage;
  std::vector<engine::Ref<engine::SceneObject>> m_progressActiveSteps;
  engine::Ref<EventCompleteRewardView> m_eventCompleteView;
  std::vector<Shared<const TableData::TableData_Eventcomplete>> m_completeDataList;
  std::vector<Shared<const TableData::TableData_Eventcompletemission>> m_completeMissionDataList;
  std::vector<int32_t> m_completeStepList;

  void InitEventPopup(const TableData::TableData_Event& eventData) override;
  // The materials of the event, the steps of the first material's step group and their
  // percentages, rising.
  void SetData();
  void UpdateUI();
  void SetProgress();
  void HandleScrollContentEntity(int32_t index, EventCompleteEntity* obj);
  void OnClickRewardView(int32_t index);
  // After the event's end: the hand-in popup and the page close, with a toast.
  void HandleDailyChange();
  void BindEvent();
  void RemoveEvent();
  // The wipe, then the page's close and the event list shown again.
  void OnExit() override;

  static void Register();

 protected:
  void on_destroy() override;

 private:
  bool m_dailySubscribed = false;
};

class EventCompleteInsertPopup : public PopupBase {
 public:
  // The amount buttons' steps, in the template's order.
  static constexpr std::array<int32_t, 4> kAmountSteps{-10, -1, 1, 10};

  engine::Ref<ItemTableRewardSlot> m_insertItemSlot;
  engine::Ref<LocalizeString> m_titleText, m_desc, m_subTitleText, m_SilderText,
      m_ExchangeCountText, m_exchangeBtnText;
  engine::Ref<engine::ui::Slider> m_AmountSilder;
  RewardList m_insertList;
  Shared<const TableData::TableData_Eventcomplete> m_tableData;
  int32_t m_nMaxAmount = 0;
  int32_t m_nAmount = 0;
  std::function<void()> m_confirmCallBack;

  void InitializePopup(Shared<const TableData::TableData_Eventcomplete> tableData,
                       int32_t defaultMaxCount, std::function<void()> confirmCallBack);
  void SetData();
  void ComputeMaxAmount(int32_t defaultMaxCount);
  void SetLocalizeItem();
  std::string GetExchangeItemName() const;
  void ChangeAmount(int32_t amount);
  void OnClickChangeAmount(int32_t count);
  void OnClickInsert();
  void OnExit() override;

 protected:
  void OnEnter() override;
};
