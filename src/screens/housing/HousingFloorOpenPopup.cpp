/*
 * Shows what opening a floor costs and brings, and starts the opening either the timed way or at
 * once for STAR currency. InitPopup must run first, because it stores the floor from which both
 * click handlers look up their table row again. Each handler checks the cost before sending its
 * request through the housing manager, and the popup closes only in the request's callbacks.
 */
#include "screens/housing/HousingFloorOpenPopup.h"

#include <string>

#include "content/housing/HousingManager.h"
#include "core/TimeManager.h"
#include "localization/LocalizeManager.h"
#include "screens/housing/HousingFloorButton.h"
#include "screens/housing/HousingFloorTemplates.h"
#include "tables/registry/Housing.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

// A cost that yields no rewards becomes an empty list, so callers can loop over it without a
// check.
RewardList OpenCosts(const TableData::TableData_Housingfloor& row) {
  return Helper_Reward::ReturnRewards(row.Floor_OpenCost, 0, 0).value_or(RewardList{});
}

std::string Localized(std::string_view key, std::vector<std::string> args = {}) {
  return LocalizeManager::Instance()->GetLocalizeStr(key, args);
}

}  // namespace

const TableData::TableData_Housingfloor* HousingFloorOpenPopup::Row() const {
  return TableManager::Housing::Floor::Find(m_floor);
}

void HousingFloorOpenPopup::InitPopup(int32_t floor) {
  m_floor = floor;
  // All slots are hidden first, so a reused popup keeps none from an earlier floor. The loop below
  // stops at the shorter list: three costs with two slots show two.
  for (const auto& ref : m_requires) {
    if (AmountSlot* slot = ref.get()) slot->object().set_active(false);
  }
  const auto* row = Row();
  if (!row) return;
  const RewardList costs = OpenCosts(*row);
  for (size_t i = 0; i < costs.size() && i < m_requires.size(); ++i) {
    if (AmountSlot* slot = m_requires[i].get()) {
      slot->object().set_active(true);
      slot->InitSlot(costs[i]);
    }
  }
  if (LocalizeString* text = m_floorText.get())
    text->SetLocaleKey("ui_housing_floor_open_currency", {std::to_string(floor)});
  if (AmountSlot* fast = m_fastOpen.get())
    fast->InitSlot(AtlasType::UIICON, kFastOpenIcon, row->Floor_OpenFastCost);
  if (LocalizeString* text = m_openBenefit.get())
    text->SetLocaleKey("ui_housing_floor_info_effect_furniture_add",
                       {std::to_string(row->FurnitureEffectUseValue)});
  // The table's minutes become seconds here: 90 gives 5400.
  if (LocalizeString* text = m_openTime.get())
    text->SetCustomText(TimeManager::Instance()->GetTimeLocalize(row->OpenTimeUnlock * 60));
}

void HousingFloorOpenPopup::OnClickOpen() {
  const auto* row = Row();
  if (!row) return;
  // The check shows the not-enough toast of the first cost missing.
  if (!Helper_Reward::IsNotVaildRewardsNotice(OpenCosts(*row))) return;
  // The popup may be gone when the callback runs, so it is held by a reference that is tested
  // before use. Calling GuiBase::OnExit directly closes it without the back sound of this class's
  // OnExit.
  const engine::Ref<HousingFloorOpenPopup> self(this);
  HousingManager::Instance()->Send_OpenStart(row->Floor, [self] {
    if (HousingFloorOpenPopup* popup = self.get()) popup->GuiBase::OnExit();
  });
}

void HousingFloorOpenPopup::OnClickFastOpen() {
  const auto* row = Row();
  if (!row) return;
  const auto star = ZKShare::Define::Currency::STAR;
  if (!Helper_Currency::IsVaildCurrency(star, row->Floor_OpenFastCost)) {
    Helper_Currency::NotEnoughNotice(star);
    return;
  }
  const int32_t floor = row->Floor;
  const engine::Ref<HousingFloorOpenPopup> self(this);
  GuiManager::Instance()->ShowMessageBox(
      GuiManager::ELayerType::Front,
      [self, floor](bool yes) {
        if (!yes) return;
        // The steps are nested so that each waits for the one before: confirmation, request, wipe,
        // then the floor change and the closing behind the covered screen. The floor still changes
        // if the popup has gone by then.
        HousingManager::Instance()->Send_FastOpen(floor, [self, floor] {
          HousingFloorButton::PlayWipe([self, floor] {
            HousingManager::Instance()->ChangeFloor(floor);
            if (HousingFloorOpenPopup* popup = self.get()) popup->GuiBase::OnExit();
          });
        });
      },
      true, true,
      {Localized("ui_localize_alarm"),
       Localized("ui_housing_floor_popup_open_desc",
                 {std::to_string(floor), std::to_string(row->Floor_OpenFastCost)})});
}

void HousingFloorOpenPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void HousingFloorOpenPopup::Register() {
  HousingFloorTemplates::Register();
  GuiManager::RegisterWindow<HousingFloorOpenPopup>();
}
