#pragma once
// One row of a prize rates list (the attic's and the furniture summon's): the prize in an item
// slot, its title "[name]xamount" and its chance with three decimals ("12.500%"); and the rates
// popup both rooms derive theirs from.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "tables/rewards/Rewards.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

class RewardPercentSlot : public engine::Component {
 public:
  static constexpr const char* kTemplate = "UI/Slot/RewardPercentSlot";

  engine::Ref<ItemTableRewardSlot> m_itemInfoSlot;
  engine::Ref<LocalizeString> m_itemTitle;
  engine::Ref<LocalizeString> m_itemPercent;

  void InitSlot(const Rewards& reward, float percent);

  // The chance as the row shows it: "0.000" and "%".
  static std::string PercentText(float percent);
  // "[{0}]x{1}": the localized name of the prize's currency, item, hero, equipment, skin,
  // artifact or furniture and its amount; for any other kind "[]x0".
  static std::string TitleText(const Rewards& reward);

  // Registers the row template.
  static void RegisterTemplate();
};

class ScrollContent_RewardPercentSlot : public ScrollContent<RewardPercentSlot> {};

// A rates list: row i shows reward i with percent i of the lists its room builds.
class RewardPercentPopupBase : public PopupBase {
 public:
  engine::Ref<ScrollContent_RewardPercentSlot> m_scrollContent;
  RewardList m_rewardList;
  std::vector<float> m_dropPercentList;
  std::function<void()> exitCallBack;

  // Unbinds the rows, hides, calls the exit callback, plays Effect_Back.
  void OnExit() override;

  // The dimmed frame of a rates popup with its list and close button; answers the frame.
  static engine::SceneObject* BuildFrame(engine::SceneObject& root, RewardPercentPopupBase& popup);

 protected:
  // Stores the exit callback and binds the row filler.
  void Bind(std::function<void()> exitCallback);
  // Sizes the list to the lists built and scrolls to its first row.
  void ShowList();

 private:
  void HandleRow(int32_t index, RewardPercentSlot* slot);
};
