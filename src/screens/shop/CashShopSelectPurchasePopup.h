#pragma once
// The purchase of a package whose products the buyer chooses: one product out of each product
// group of the package (PackageProductGroup rows), a group of a single product chosen at once and
// fixed. One slot per group, then a slot of the package's VIP points; touching a group's slot opens
// the chooser of its products. The buy button is usable once every group has a choice, and buys
// through the cash shop's purchase road with a selection text naming each choice that was not
// fixed: "{group};{hash of the product's reward string}" pairs joined by ";".
//
// The popup stays open until the purchase succeeded (or the player goes back): a refused check or
// an unpaid payment leaves the choices as they were.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "model/define/ContentRecords.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/CashShopTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/ScrollContent.h"

// One slot of the select popup: a group's choice, an empty group or the package's VIP points.
class RewardSelectSlot : public engine::Component {
 public:
  engine::Ref<ItemInfoSlot> m_itemInfoSlot;
  engine::Ref<engine::SceneObject> m_emptySlot;
  int32_t m_index = 0;
  bool m_isEmpty = false;
  std::function<void(int32_t)> m_click;

  // The VIP points, shown even when 0; no click.
  void InitSlotVip(int32_t vipAmount);
  // An empty group.
  void InitSlot(int32_t index, std::function<void(int32_t)> click);
  // A chosen product's reward.
  void InitSlot(int32_t index, const Rewards& reward, std::function<void(int32_t)> click);
  bool IsEmpty() const { return m_isEmpty; }
  // The stored click with the slot's group.
  void OnClick();
};

class ScrollContent_RewardSelectSlot : public ScrollContent<RewardSelectSlot> {};

// Shows one item slot per reward the component `owner` keeps in `rewards`, read at each bind (so
// the rows follow the owner's list, and bind nothing once the owner is gone); a touch on row i
// calls click(owner, i) when given.
template <class Owner>
void BindRewardRows(ScrollContent_ItemInfoSlot& list, Owner& owner, RewardList Owner::*rewards,
                    void (*click)(Owner&, int32_t) = nullptr) {
  list.eventItemUpdate = [self = engine::Ref<Owner>(&owner), rewards, click](int32_t i,
                                                                             ItemInfoSlot* slot) {
    Owner* o = self.get();
    if (!o || !slot || i < 0 || i >= static_cast<int32_t>((o->*rewards).size())) return;
    slot->QuickInitReward((o->*rewards)[static_cast<size_t>(i)]);
    if (!click) return;
    slot->SetButtonEvent([self, click, i] {
      if (Owner* owner = self.get()) click(*owner, i);
    });
  };
  list.Reset();
  list.TryListUpdate(static_cast<int32_t>((owner.*rewards).size()));
}

// The chooser of one group's product: one item slot per reward of the group's products.
class SelectRewardWindow : public engine::Component {
 public:
  engine::Ref<ScrollContent_ItemInfoSlot> m_scrollContent;
  int32_t m_index = 0;
  RewardList m_rewards;
  std::function<void(int32_t)> m_callBack;

  // Shows the rewards; a touch on the one at position p calls onCallBack(p).
  void InitWindow(int32_t index, RewardList rewardList, std::function<void(int32_t)> onCallBack);

 protected:
  void on_disable() override;
};

class CashShopSelectPurchasePopup : public PopupBase {
 public:
  using Row = TableData::TableData_Packageproductgroup;

  static constexpr const char* kSlotRow = "UI/Slot/RewardSelectSlot";
  static constexpr const char* kChooserRow = "UI/Slot/SelectRewardSlot";

  engine::Ref<ScrollContent_RewardSelectSlot> m_scrollContent;
  engine::Ref<SelectRewardWindow> m_selectWindow;
  engine::Ref<engine::ui::Button> m_confirmButton;
  std::vector<Shared<const Row>> m_dataList;
  std::vector<int32_t> m_confirmList;
  std::vector<int32_t> m_fixList;
  int32_t m_currGroup = 0;
  int32_t m_vipPoint = 0;
  std::string m_packageId;
  std::optional<ZKShare::Define::SInstant> m_sInstant;

  // For a special-seller offer, right after the seller showed the popup on the front layer;
  // nothing is filled when the offer has no CashShopInstant row.
  void InitPopup(const ZKShare::Define::SInstant& sInstant, int32_t vipPoint);
  // For a package named directly, with no offer.
  void InitPopup(const std::string& packageId, int32_t vipPoint);
  void OnClickPurchase();
  // A group's slot: opens the chooser unless the group is fixed.
  void HandleOnClick(int32_t group);
  // The chooser's pick: the product at that position of the current group.
  void HandleSelect(int32_t position);
  // Steps 1 to 6 of the purchase's success, the offer removed, the premium pass, then closed.
  void SuccessPurchase(const std::string& packageid, int32_t vippoint, int32_t premiumid);

  // The product rows of group g in file order.
  std::vector<const Row*> GroupRows(int32_t group) const;
  // The selection text of the choices; empty when every group is fixed.
  std::string SelectionText() const;

  static void Register();

 protected:
  void OnLeave() override;

 private:
  void Fill(int32_t vipPoint);
  void BuildGroups();
  void UpdatePopup();
  void HandleSelectRow(int32_t index, RewardSelectSlot* slot);
  bool IsFixed(int32_t group) const;
  // The chosen row of group g; none while nothing is chosen or outside the lists.
  const Row* ChosenRow(int32_t group) const;
};
