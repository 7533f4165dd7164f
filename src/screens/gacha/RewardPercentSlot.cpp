#include "screens/gacha/RewardPercentSlot.h"

#include <cstdio>
#include <utility>

#include "battle/presentation/ButtonSound.h"
#include "engine/assets/templates.h"
#include "localization/LocalizeManager.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/FurnitureTables.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"

namespace {

// The localized text of a row's name key, empty without the row.
template <class Row, class Field>
std::string RateNameOf(const Row& row, Field field) {
  if (!row || LocalizeManager::IsQuitting()) return {};
  return LocalizeManager::Instance()->GetLocalizeStr((*row).*field);
}

}  // namespace

std::string RewardPercentSlot::PercentText(float percent) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(percent));
  return std::string(buffer) + "%";
}

std::string RewardPercentSlot::TitleText(const Rewards& reward) {
  using ZKShare::Define::Wealth;
  std::string name;
  int64_t amount = 0;
  switch (reward.wealth) {
    case Wealth::CURRENCY:
      if (!LocalizeManager::IsQuitting()) {
        LocalizeManager* localize = LocalizeManager::Instance();
        name = localize->GetLocalizeStr(localize->GetCurrencyName(reward.Currency.CurrencyType));
      }
      amount = reward.Currency.Amount;
      break;
    case Wealth::ITEM:
      name = RateNameOf(reward.Item.tItem, &TableData::TableData_Item::Name);
      amount = reward.Item.Amount;
      break;
    case Wealth::HERO:
      name = RateNameOf(reward.Hero.tUnit, &TableData::TableData_Unitbase::Name);
      amount = reward.Hero.Amount;
      break;
    case Wealth::EQUIP:
      name = RateNameOf(reward.Equip.tEquipment, &TableData::TableData_Equipment::Name);
      amount = reward.Equip.Amount;
      break;
    case Wealth::SKIN:
      name = RateNameOf(reward.Skin.tSkin, &TableData::TableData_Skinbasic::Name);
      amount = reward.Skin.Amount;
      break;
    case Wealth::ARTIFACT:
      name = RateNameOf(reward.Artifact.tEquipment, &TableData::TableData_Equipment::Name);
      amount = reward.Artifact.Amount;
      break;
    case Wealth::FURNITURE:
      name =
          RateNameOf(reward.Furniture.tFurniture, &TableData::TableData_Furniture::FurnitureName);
      amount = reward.Furniture.Amount;
      break;
    default:
      break;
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
  exitCallBack = std::move(exitCallback);
  if (ScrollContent_RewardPercentSlot* list = m_scrollContent.get()) {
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
  PopupTemplates::ButtonWithLabel(*frame, "Close", {400, 560}, &label)->on_click.add([&popup] {
    popup.OnExit();
  });
  return frame;
}
