#pragma once
// The counters of the item popups and the typed-amount panel:
//   ItemChangeAmount              the base of a counter: its amount, maximum and amount text;
//   ItemChangeAmountWindow        the counter of one item stack (ItemAmountRules::StackCounter),
//                                 with, in view mode, price rows showing what the chosen amount
//                                 yields (a box's contents, a timer item's idle yield);
//   SelectItemChangeAmountWindow  the counter of one entry of a choice box;
//   ItemDecomposeInputWindow      a panel with a number input that hands a typed amount back.
// A counter's step buttons call ChangeAmount with the step the layout gives them. The events are
// static: every subscriber hears every counter of its class, so a popup subscribes while shown.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/items/ItemAmountRules.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "model/ItemType.h"
#include "model/define/HeroRecords.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/StageTables.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

class ItemChangeAmount : public engine::Component {
 public:
  engine::Ref<LocalizeString> m_Amount;
  int32_t m_nMaxAmount = 0;
  int32_t m_nAmount = 0;

  virtual ~ItemChangeAmount() = default;
  // Changes by a step and announces the new amount.
  virtual void ChangeAmount(int32_t step) = 0;
  // Changes by a step without announcing; the new amount.
  virtual int32_t SetAmount(int32_t step) = 0;
  virtual void RefreshAmountText() = 0;

  void SetMaxAmount(int32_t maximum) {
    m_nMaxAmount = maximum;
    RefreshAmountText();
  }
  int32_t GetAmount() const { return m_nAmount; }
};

class ItemChangeAmountWindow : public ItemChangeAmount {
 public:
  struct AmountPrice {
    engine::Ref<engine::SceneObject> Object;
    engine::Ref<AtlasImage> Icon;
    engine::Ref<LocalizeString> Amount;
  };
  // (amount, maximum) after every announced change; the maximum is a soul stone's Count, the
  // held count otherwise.
  static inline engine::Signal<int32_t, int32_t> OnChangeValue;

  engine::Ref<engine::SceneObject> m_TotalAmountGroup;
  std::vector<AmountPrice> m_PriceGroup;
  ItemType m_eItemType = ItemType::None;
  const TableData::TableData_Item* m_ItemInfo = nullptr;
  ZKShare::Define::SItem m_UserItemInfo;
  RewardList m_liItemReward;
  RewardList m_liIdleReward;
  const TableData::TableData_Stageidle* m_IdleInfo = nullptr;
  bool m_bIsView = false;

  int32_t UseItemCount() const { return m_UserItemInfo.count; }
  int32_t NeedItemCount() const { return m_ItemInfo ? m_ItemInfo->Count : 0; }
  int64_t RewardSecTime() const {
    return m_ItemInfo ? static_cast<int64_t>(m_ItemInfo->RewardTime) * 3600 : 0;
  }

  // Keeps kind, row and mode, reads the held stack and the contents, starts the counter and
  // announces it. Without a row the counter counts nothing.
  void InitializeWindow(ItemType kind, const TableData::TableData_Item* row, bool isView);
  void ChangeAmount(int32_t step) override;
  // Sets a value (a soul stone's in uses) and announces it.
  void ChangeFixedAmount(int32_t amount);
  int32_t SetAmount(int32_t step) override;
  int32_t SetFixedAmount(int32_t amount);
  void RefreshAmountText() override;
  // In view mode: the price rows of the contents filled for the chosen amount.
  void RefreshTotalAmount();
  // Shows one price row per reward.
  void RefreshPriceGroup();
  void FixedAmount();
  void TimerAmount();
  // Every price row's icon to its natural size.
  void RefreshNativeImage();
  bool IsSoulStone() const { return m_eItemType == ItemType::SoulStone; }
  bool InvaildSoulStone() const { return UseItemCount() >= NeedItemCount(); }

 private:
  ItemAmountRules::StackCounter Counter() const;
  void Keep(const ItemAmountRules::StackCounter& c);
  void Announce();
  void SetPriceText(AmountPrice& row, ZKShare::Define::Currency currency, int64_t amount,
                    bool isCurrency);
};

class SelectItemChangeAmountWindow : public ItemChangeAmount {
 public:
  // (position in the choice list, item id, amount).
  static inline engine::Signal<int32_t, int32_t, int32_t> OnChangeValue;

  int32_t m_nIndex = 0;
  int32_t m_nItemIndex = 0;

  // Sets the entry and its amounts and shows them without announcing.
  void InitailizeAmount(int32_t index, int32_t itemIndex, int32_t amount, int32_t maximum);
  void ChangeAmount(int32_t step) override;
  int32_t SetAmount(int32_t step) override;
  void RefreshAmountText() override;
};

class ItemDecomposeInputWindow : public engine::Component {
 public:
  engine::Ref<engine::ui::InputField> m_inputField;
  std::function<void(int32_t)> onSubmitCallback;

  // Keeps the callback and shows the panel.
  void Initialize(std::function<void(int32_t)> callback);
  // The typed number (1 for a text that is none) to the callback; the panel hides.
  void OnClickConfirm();
  void OnClickCancel();
};

class GuiBase;

namespace ItemAmountTemplates {

// The item popups' dimmed frame "Frame" of `size` with its close button "Close" (the popup's
// back action) in the top right corner; the frame.
engine::SceneObject* PopupFrame(engine::SceneObject& root, GuiBase* popup, engine::ui::Vec2 size);
// The step buttons "Minus10", "Minus", "Plus" and "Plus10" on `parent`, each calling onStep with
// its step (-10, -1, +1, +10).
void StepButtons(engine::SceneObject& parent, const std::function<void(int32_t)>& onStep);

// A counter on `parent`: its amount label "Amount" and the step buttons "Minus10", "Minus",
// "Plus" and "Plus10" (steps -10, -1, +1, +10); with `priceRows`, a price group "TotalAmount" of
// that many rows "Price<i>" (icon and amount).
ItemChangeAmountWindow* StackCounter(engine::SceneObject& parent, const char* name,
                                     engine::ui::Vec2 pos, int32_t priceRows);
// The typed-amount panel "InputWindow" (hidden): "Input", "Confirm", "Cancel".
ItemDecomposeInputWindow* InputPanel(engine::SceneObject& parent);

}  // namespace ItemAmountTemplates
