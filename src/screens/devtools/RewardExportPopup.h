#pragma once
// The developer reward export tool: pick rewards of the balance tables (currencies, items, heroes,
// equipment, furniture, skins, profile frames) by tab and name filter, give each an amount, and
// copy the list to the device's clipboard as a reward string. Each list row is a RewardExportSlot.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "tables/rewards/Rewards.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

class RewardExportSlot : public engine::Component {
 public:
  static constexpr const char* kTemplate = "UI/Slot/RewardExportSlot";

  engine::Ref<ItemTableRewardSlot> m_slot;
  int32_t m_index = 0;
  std::function<void(int32_t)> m_callback;

  void InitSlot(const Rewards& reward, int32_t index, std::function<void(int32_t)> callback);
  // The amount at the lower right, font size 24, with unit abbreviation.
  void SetAmount(int64_t value);
  void OnClick();
};

using ScrollContent_RewardExportSlot = ScrollContent<RewardExportSlot>;

class RewardExportPopup : public PopupBase {
 public:
  engine::Ref<ScrollContent_RewardExportSlot> m_showScrollContent;
  engine::Ref<ScrollContent_RewardExportSlot> m_outputScrollContent;
  engine::Ref<engine::ui::InputField> m_filter;
  engine::Ref<LocalizeString> m_name;
  engine::Ref<engine::SceneObject> m_outputAddParent;
  engine::Ref<ItemTableRewardSlot> m_outputSlot;
  engine::Ref<engine::ui::InputField> m_inputField;
  int32_t m_currIndex = 0;
  RewardList m_rewardList;
  RewardList m_outputList;
  RewardList m_showList;
  // The candidate being added, kept at the pick: a tab change or a filter between the pick and
  // the add button cannot make it another one.
  std::optional<Rewards> m_picked;

  // Every kind's candidates (currencies, items, heroes, equipment, furniture, skins, frames), an
  // empty filter and chosen list, the add panel hidden.
  void InitPopup();
  // The candidates of one tab (1 to 7; 0 all kinds with equipment before heroes), the filter
  // emptied; the chosen list stays.
  void OnClickTab(int32_t value);
  void OnClickFilter();
  void OnClickOutput();
  void OnClickCancel();
  void OnClickExport();

  // The candidates of a tab in its order (0: all kinds, equipment before heroes).
  static RewardList Candidates(int32_t tab);
  // "[" + the entries, comma-separated + "]".
  static std::string ExportString(const RewardList& rewards);
  // The localized name the filter matches and the key the add panel's label shows.
  static std::string NameKey(const Rewards& reward);

  // Registers the row and popup templates and the window.
  static void Register();

 private:
  void AddCandidates(int32_t tab);
  void RefreshShowList();
  void RefreshOutputList();
  void OnPick(int32_t index);
  void OnRemove(int32_t index);
};
