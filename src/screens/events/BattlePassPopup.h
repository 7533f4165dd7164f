#pragma once
// The pass pages: the royal pass (kind 1) and the battle pass (kind 2) share one page in the event
// host. It shows the levelled reward track of the pass: the points towards the next level, the
// level reached, one row per level with its free and premium rewards and their claims, a marker
// per level along the track, the time left until the pass ends and, while the premium part is not
// owned, the button that sells it. The premium is bought in BattlePassPurchasePopup, which shows
// every level's premium rewards summed and pays through the cash shop (CashShop/Check, the store's
// payment, CashShop/Purchase).

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/sequence.h"
#include "engine/media/material.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/outline.h"
#include "model/define/ContentRecords.h"
#include "model/define/ServerEnums.h"
#include "screens/events/EventPopupBase.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/EventMissionTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/CurrencyTopWindow.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/ScrollContent.h"

using ZKShare::Define::REWARD_STATE;

namespace BattlePassRules {
using Level = TableData::TableData_Eventpassreward;
// The levels reached: the position of the first level whose PassStepCount exceeds the points,
// the level count when none does.
int32_t LevelsReached(const std::vector<const Level*>& levels, int32_t points);
// The progress from the last level reached to the next one, 0 to 1; 0 when both need the same
// points. Only asked while a next level exists.
float Progress(const std::vector<const Level*>& levels, int32_t reached, int32_t points);
// The claim button of a level row: a reached level with nothing claimed, or with only its free
// reward claimed while the premium part is owned.
bool Claimable(bool reached, REWARD_STATE state, bool premium);
// The sold-out marks of a row's free and premium parts by its claim state.
bool FreeSoldOut(REWARD_STATE state);
bool PremiumSoldOut(REWARD_STATE state);
// Whether a part of a level row blinks as claimable.
bool Highlighted(bool isFree, bool reached, REWARD_STATE state, bool premium);
// The premium rewards of a pass's levels summed: the VIP points `vipPoint` first (none for 0 or
// less), then each level's PassPayReward merged into the first entry it adds to, else appended.
RewardList PremiumSum(const std::vector<const Level*>& levels, int32_t vipPoint);
}  // namespace BattlePassRules

// One level of the track: the plain and the reached background, the free and premium reward
// slots with their claimable highlights and sold-out marks, the premium lock and the claim.
class BattlePassEntity : public engine::Component {
 public:
  // The reached background's picture by pass kind (0 and 1 the royal pass, 2 the battle pass).
  static constexpr std::array<const char*, 3> REWARD_ACTIVE_BG = {
      "Pass_Royal_List1", "Pass_Royal_List1", "Pass_Battle_List1"};

  engine::Ref<AtlasImage> m_battlePassBG;
  engine::Ref<engine::ui::Image> m_battlePassActiveBG;
  std::vector<engine::Ref<ItemTableRewardSlot>> m_freeRewardSlotArray, m_premiumRewardSlotArray;
  std::vector<engine::Ref<AtlasImage>> m_freeRewardEffects, m_premiumRewardEffects;
  std::vector<engine::Ref<engine::SceneObject>> m_freeSoldOutObjects, m_premiumSoldOutObjects;
  std::vector<engine::Ref<engine::SceneObject>> m_premiumLockObjects;
  engine::Ref<engine::ui::Button> m_rewardBtn;
  engine::MaterialPtr m_grayScaleMaterial;
  // The row belongs to the table registry.
  const TableData::TableData_Eventpassreward* m_battlePassData = nullptr;
  RewardList m_freeRewardList, m_premiumRewardList;
  REWARD_STATE m_rewardState = REWARD_STATE::NONE;
  bool m_isUnlockPoint = false;
  bool m_isUnlockPremium = false;

  // Nothing without a row; else the row's running sequences stop and it is drawn.
  void InitBattlePass(const TableData::TableData_Eventpassreward* battlePassData);
  // Every part redrawn, then the two highlight loops started anew.
  void UpdateUI();
  void SetData();
  void SetFreeScrollContent();
  void SetPremiumScrollContent();
  void UpdateSoldOutObject();
  void SetLock();
  void SetRewardBtn();
  void SetBGColor();
  // Event/PassReward of the level; its reply redraws the row.
  void OnClickReward();

 protected:
  void on_enable() override { stop_all_sequences(); }
  void on_disable() override { stop_all_sequences(); }

 private:
  engine::Sequence CoRewardEffectLoop(bool isFree);
};

class ScrollContent_BattlePassEntity : public ScrollContent<BattlePassEntity> {};

// One marker of the track: the level number, the reached or unreached marker and the line to the
// next marker.
class BattlePassLineEntity : public engine::Component {
 public:
  engine::Ref<AtlasImage> m_activeButtonImage, m_disableButtonImage, m_nextLineImage;
  std::vector<engine::Ref<LocalizeString>> m_passNumberTexts;

  void InitEntity(int32_t passNumber, bool isActivePass, bool isActiveNext, bool isLast,
                  int32_t passType);
  void SetButtonUI(int32_t passNumber, bool isActivePass, int32_t passType);
  void SetLineUI(bool isActiveNext, bool isLast, int32_t passType);
};

class BattlePassPopup : public EventPopupBase {
 public:
  engine::Ref<ScrollContent_BattlePassEntity> m_scrollContent;
  engine::Ref<engine::SceneObject> m_battlePassLineParent;
  std::string m_battlePassLineEntityTemplate;
  engine::Ref<LocalizeString> m_pointText, m_rankText;
  engine::Ref<engine::ui::Slider> m_slider;
  engine::Ref<CurrencyTopWindow> m_currencyWindow;
  engine::Ref<AtlasImage> m_battlePassButton;
  engine::Ref<engine::ui::Outline> m_battlePassOutline;
  std::vector<engine::Ref<BattlePassLineEntity>> m_battlePassLineList;
  // The pass's levels in the event manager's order; rows belong to the table registry.
  std::vector<const TableData::TableData_Eventpassreward*> m_battlePassRewardDataList;
  // The event manager's record: a purchase marks the same object.
  Shared<ZKShare::Define::SPass> m_sPass;
  // The record whose refresh the page asked for, once it ended.
  Shared<ZKShare::Define::SPass> m_refreshAsked;
  int32_t m_currentPassLevelIndex = 0;

  void InitEventPopup(const TableData::TableData_Event& eventData) override;
  // The page from the pass record: its levels, points, markers, rank and button.
  void ShowPass();
  // The pass record and its levels; without the record the page has no levels.
  void SetBattlePassData();
  void SetScrollContentBattlePass();
  void SetPassPoint();
  void SetBattlePassLine();
  void SetRank();
  void Setbutton();
  // "event_royalpass_time" followed by "event_common_time" with the days, hours and minutes left
  // until the pass ends, zero once it ended.
  void UpdateLeftTime() override;
  // An ended pass's record is refreshed (once per record); once the reply replaced it the page
  // is built from the new one.
  void RefreshExpiredPass();
  // Every frame, also for the pass's event row, which has no end date.
  engine::Sequence CoUpdateLeftTime() override;
  void HandleScrollContent(int32_t index, BattlePassEntity* obj);
  // The purchase popup of the premium part, unless it is owned.
  void OnClickPremiumActive();
  void BindEvent();
  void RemoveEvent();
  // The wipe, then the page's close and the event list brought to the front.
  void OnExit() override;

  static void Register();

 protected:
  void OnEnter() override { BindEvent(); }
  void OnLeave() override { RemoveEvent(); }
};

class BattlePassPurchasePopup : public PopupBase {
 public:
  // Texts by pass kind: entries 0 and 1 the royal pass's, entry 2 the battle pass's.
  static constexpr std::array<const char*, 3> TITLE = {
      "event_royalpass_title", "event_royalpass_title", "event_battlepass_title"};
  static constexpr std::array<const char*, 3> DESC = {
      "event_royalpass_open_desc_1", "event_royalpass_open_desc_1", "event_battlepass_open_desc_1"};
  static constexpr std::array<const char*, 3> DESC2 = {
      "event_royalpass_open_desc_3", "event_royalpass_open_desc_3", "event_battlepass_open_desc_3"};
  static constexpr std::array<const char*, 3> REWARDDESC = {
      "event_royalpass_open_desc_2", "event_royalpass_open_desc_2", "event_battlepass_open_desc_2"};

  engine::Ref<LocalizeString> m_title, m_desc1, m_desc2, m_rewardText, m_priceText;
  std::vector<engine::Ref<ItemTableRewardSlot>> m_rewardSlotList;
  engine::Ref<engine::ui::GridLayout> m_layoutGroup;
  RewardList m_rewardList;
  int32_t m_eventTypeID = 0;
  // Called with true after a purchase, false on cancel; the back key closes without it.
  std::function<void(bool)> m_callBack;

  void InitPopup(int32_t eventTypeID, std::function<void(bool)> callBack);
  // The store's price of the pass's product; "ui_localize_buy" while the store lists none.
  void SetPriceText();
  // The pass's product bought through the cash shop; nothing for a kind without pass row.
  void OnClickPurchase();
  // The purchase event, the VIP points, the buy sound, the pass marked premium, the callback with
  // true and the close.
  void SuccessPurchase(const std::string& packageid, int32_t vippoint, int32_t premiumid);
  void OnClickCancel();

  static void Register();

 protected:
  void OnEnter() override;
};
