/*
 * Fills and builds the rows of a prize rates list and runs the popup base around it. A row turns a
 * Rewards record and a float into a slot picture, a title and a percent text. The popup keeps two
 * parallel lists and lets the scroll list call back for a row by index, so Bind has to run before
 * ShowList for rows to be filled. Closing detaches that callback before the window hides and hands
 * control to the stored exit callback.
 */
#include "screens/gacha/RewardPercentSlot.h"

#include <cstdio>
#include <utility>

#include "battle/presentation/ButtonSound.h"
#include "engine/assets/templates.h"
#include "localization/LocalizeManager.h"
#include "tables/rows/EquipmentTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"

// Rounds to three decimals: 12.5 gives "12.500%" and 0.0004 gives "0.000%". Even the largest
// finite float, with 39 digits before the point, fits the 64-byte buffer.
std::string RewardPercentSlot::PercentText(float percent) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(percent));
  return std::string(buffer) + "%";
}

std::string RewardPercentSlot::TitleText(const Rewards& reward) {
  using ZKShare::Define::Wealth;
  int64_t amount = 0;
  // Each kind keeps its amount in its own sub-record, so the kind must be known before an amount
  // is read. An unlisted kind returns before any name lookup.
  switch (reward.wealth) {
    case Wealth::CURRENCY:
      amount = reward.Currency.Amount;
      break;
    case Wealth::ITEM:
      amount = reward.Item.Amount;
      break;
    case Wealth::HERO:
      amount = reward.Hero.Amount;
      break;
    case Wealth::EQUIP:
      amount = reward.Equip.Amount;
      break;
    case Wealth::SKIN:
      amount = reward.Skin.Amount;
      break;
    case Wealth::ARTIFACT:
      amount = reward.Artifact.Amount;
      break;
    case Wealth::FURNITURE:
      amount = reward.Furniture.Amount;
      break;
    default:
      return "[]x0";
  }
  std::string name;
  // While the manager is quitting the name stays empty but the amount is kept, so 5 of an item
  // reads "[]x5". An artifact without an equipment row reads the same way.
  if (!LocalizeManager::IsQuitting()) {
    LocalizeManager* localize = LocalizeManager::Instance();
    // An artifact is named by its equipment row, which the general reward name leaves out.
    if (reward.wealth != Wealth::ARTIFACT)
      name = localize->GetRewardName(reward);
    else if (reward.Artifact.tEquipment)
      name = localize->GetLocalizeStr(reward.Artifact.tEquipment->Name);
  }
  return "[" + name + "]x" + std::to_string(amount);
}

void RewardPercentSlot::InitSlot(const Rewards& reward, float percent) {
  if (ItemTableRewardSlot* slot = m_itemInfoSlot.get()) {
    slot->object().set_active(true);
    slot->InitializeBox(reward);
  }
  if (LocalizeString* label = m_itemPercent.get()) label->SetCustomText(PercentText(percent));
  if (LocalizeString* label = m_itemTitle.get()) label->SetCustomText(TitleText(reward));
}

void RewardPercentSlot::RegisterTemplate() {
  engine::TemplateRegistry::add(kTemplate, [](engine::SceneObject& root) {
    engine::ui::rect_of(root).size_delta = {800, 140};
    auto* row = root.add_component<RewardPercentSlot>();
    row->m_itemInfoSlot = ItemSlotTemplate::Create<ItemTableRewardSlot>(root, "Slot");
    row->m_itemTitle = PopupTemplates::Label(root, "Title", {0, 0}, {400, 60});
    row->m_itemPercent = PopupTemplates::Label(root, "Percent", {300, 0}, {180, 60});
  });
}

// ---- RewardPercentPopupBase ----

void RewardPercentPopupBase::Bind(std::function<void()> exitCallback) {
  // The callback is kept until OnExit takes it; a second Bind replaces it.
  exitCallBack = std::move(exitCallback);
  if (ScrollContent_RewardPercentSlot* list = m_scrollContent.get()) {
    // The row filler holds a Ref instead of this, so a call that comes after the popup is gone
    // does nothing.
    const engine::Ref<RewardPercentPopupBase> self(this);
    list->eventItemUpdate = [self](int32_t index, RewardPercentSlot* slot) {
      if (RewardPercentPopupBase* p = self.get()) p->HandleRow(index, slot);
    };
  }
}

void RewardPercentPopupBase::ShowList() {
  if (ScrollContent_RewardPercentSlot* list = m_scrollContent.get()) {
    list->TryListUpdate(static_cast<int32_t>(m_rewardList.size()));
    list->SelectedItemIndex(0);
  }
}

void RewardPercentPopupBase::HandleRow(int32_t index, RewardPercentSlot* slot) {
  // ShowList sizes the list by the rewards alone, so the percent list is checked separately: with
  // 5 rewards and 4 percents, row 4 is left unfilled.
  if (!slot || index < 0 || static_cast<size_t>(index) >= m_rewardList.size() ||
      static_cast<size_t>(index) >= m_dropPercentList.size())
    return;
  slot->InitSlot(m_rewardList[static_cast<size_t>(index)],
                 m_dropPercentList[static_cast<size_t>(index)]);
}

void RewardPercentPopupBase::OnExit() {
  if (ScrollContent_RewardPercentSlot* list = m_scrollContent.get())
    list->eventItemUpdate = nullptr;
  GuiBase::OnExit();
  // The callback is moved out and the member cleared before the call, so it runs once even if it
  // leads back into OnExit, and a callback it binds anew is not wiped.
  std::function<void()> callback = std::move(exitCallBack);
  exitCallBack = nullptr;
  if (callback) callback();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

engine::SceneObject* RewardPercentPopupBase::BuildFrame(engine::SceneObject& root,
                                                        RewardPercentPopupBase& popup) {
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {900, 1200});
  frame->add_component<engine::ui::Image>();
  popup.m_scrollContent = PopupTemplates::ScrollList<ScrollContent_RewardPercentSlot>(
      *frame, "Rates", {0, -40}, {850, 1000}, RewardPercentSlot::kTemplate, 1);
  LocalizeString* label = nullptr;
  // The handler holds popup by reference, so the popup must live at least as long as this button.
  PopupTemplates::ButtonWithLabel(*frame, "Close", {400, 560}, &label)->on_click.add([&popup] {
    popup.OnExit();
  });
  return frame;
}
