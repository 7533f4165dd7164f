/*
 * Runs two popups: one cleans a waste pile, the other sends the shown floor's furniture to storage
 * by kind. Opening the cleaning popup chooses between an offer to start and a countdown, depending
 * on whether the pile has a start time. The countdown is a sequence held in m_update that rewrites
 * time and price each frame and closes the popup at zero. Both cleaning buttons check their
 * conditions first, send a request through the housing manager and close the popup from the reply.
 * The sweep popup turns its four toggles into one sweep event and closes immediately.
 */
#include "screens/housing/HousingWastePopup.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>

#include "content/housing/HousingManager.h"
#include "core/Localize.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "engine/core/type_registry.h"
#include "screens/housing/HousingEffectNotify.h"
#include "screens/housing/HousingInfoSlot.h"
#include "screens/housing/HousingObjectBase.h"
#include "tables/registry/Housing.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using engine::SceneObject;
using PopupTemplates::Child;
using PopupTemplates::Label;
namespace D = ZKShare::Define;

HousingManager& WasteHousing() { return *HousingManager::Instance(); }

// The Clean and Fast parents share the same place in the frame, so one of them has to be hidden
// whenever the other is shown; UpdateCleanUI and UpdateFastUI each set both.
void BuildWastePopup(SceneObject& root) {
  auto* popup = root.add_component<HousingWastePopup>();
  SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {800, 800});
  SceneObject* clean = Child(*frame, "Clean", {0, 0}, {800, 800});
  popup->m_cleanParent = clean;
  popup->m_needTime = Label(*clean, "NeedTime", {0, 250}, {700, 60});
  popup->m_heroCount = Label(*clean, "HeroCount", {0, 170}, {700, 60});
  // Slots Cost1 to Cost3 stand 260 apart, at x -260, 0 and 260. Their order in m_amountSlots is
  // the order in which the cost entries fill them.
  for (int32_t i = 0; i < HousingWastePopup::kCostSlots; ++i) {
    const std::string name = "Cost" + std::to_string(i + 1);
    popup->m_amountSlots.emplace_back(
        HousingWidgets::Amount(*clean, name.c_str(), {-260.0f + 260.0f * i, 40}));
  }
  PopupTemplates::ButtonWithLabel(*clean, "Clean", {0, -250}, popup,
                                  &HousingWastePopup::OnClickClean, "ui_housing_waste_clean");
  SceneObject* fast = Child(*frame, "Fast", {0, 0}, {800, 800});
  popup->m_fastParent = fast;
  popup->m_leftTime = Label(*fast, "LeftTime", {0, 200}, {700, 60});
  popup->m_fastAmount = HousingWidgets::Amount(*fast, "FastAmount", {0, 40});
  PopupTemplates::ButtonWithLabel(*fast, "FastClean", {0, -250}, popup,
                                  &HousingWastePopup::OnClickFastClean,
                                  "ui_localize_fast_complete");
  PopupTemplates::ButtonWithLabel(*frame, "Close", {330, 350}, popup, &HousingWastePopup::OnExit);
}

// The name is both the child object's name and the end of its text key: "Wall" gives
// "ui_housing_sweep_Wall". Renaming the object therefore changes the text it looks up.
engine::ui::Toggle* SweepToggle(SceneObject& parent, const char* name, float y) {
  SceneObject* o = Child(parent, name, {0, y}, {600, 80});
  o->add_component<engine::ui::Image>();
  auto* toggle = o->add_component<engine::ui::Toggle>();
  Label(*o, "Label", {0, 0}, {560, 70})->SetLocaleKey(std::string("ui_housing_sweep_") + name);
  return toggle;
}

void BuildSweepPopup(SceneObject& root) {
  auto* popup = root.add_component<HousingSweepPopup>();
  SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {800, 900});
  popup->m_desc = Label(*frame, "Desc", {0, 360}, {700, 80});
  popup->m_furnitureCount = Label(*frame, "Count", {0, 280}, {700, 60});
  popup->m_groundToggle = SweepToggle(*frame, "Ground", 160);
  popup->m_wallToggle = SweepToggle(*frame, "Wall", 60);
  popup->m_effectToggle = SweepToggle(*frame, "Effect", -40);
  popup->m_wallTileToggle = SweepToggle(*frame, "WallTile", -140);
  PopupTemplates::ButtonWithLabel(*frame, "Sweep", {0, -330}, popup,
                                  &HousingSweepPopup::OnClickSweep, "ui_housing_sweep");
  PopupTemplates::ButtonWithLabel(*frame, "Close", {330, 400}, popup, &HousingSweepPopup::OnExit);
}

void SweepToast(const char* key) { GuiManager::Instance()->ShowToastMessage(key, 1.0f); }

}  // namespace

// ---- HousingWastePopup ----

std::string HousingWastePopup::TimeText(int64_t hours, int64_t minutes, int64_t seconds) {
  // The three texts are joined without a separator, so any space between the parts has to come
  // from the localized texts themselves.
  return Localize::TextOrKey("ui_localize_time_hour", {std::to_string(hours)}) +
         Localize::TextOrKey("ui_localize_time_min", {std::to_string(minutes)}) +
         Localize::TextOrKey("ui_localize_time_sec", {std::to_string(seconds)});
}

void HousingWastePopup::InitPopup(int32_t floor, int32_t wasteId,
                                  HousingObjectBase* housingObject) {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  // A countdown from an earlier opening must not go on: it would keep writing the labels and close
  // the popup once it ran out.
  m_update.stop();
  m_tableData = TableManager::Housing::Floor::Find(floor);
  m_waste = WasteHousing().FindWaste(floor, wasteId);
  m_housingObject = housingObject;
  // The minimum date marks a pile whose cleaning has not started. A pile that was not found takes
  // the other branch, where its end time lies far in the past and the countdown closes the popup.
  if (m_waste && m_waste->time == engine::DateTime::min_value()) {
    UpdateCleanUI();
  } else {
    UpdateFastUI();
  }
}

void HousingWastePopup::UpdateCleanUI() {
  if (SceneObject* clean = m_cleanParent.get()) clean->set_active(true);
  if (SceneObject* fast = m_fastParent.get()) fast->set_active(false);
  const int32_t c = WasteHousing().GetWasteClearTime(true);
  // The clearing time is in minutes: 90 is written as 1 hour, 30 minutes, 0 seconds.
  if (LocalizeString* text = m_needTime.get()) text->SetCustomText(TimeText(c / 60, c % 60, 0));
  if (LocalizeString* heroes = m_heroCount.get())
    heroes->SetCustomText(m_tableData ? std::to_string(m_tableData->FloorWaste_HeroCount) : "");
  // All slots are hidden first, since an earlier fill may have shown more of them than this cost
  // needs. Without a floor row or a cost they stay hidden.
  for (const auto& slot : m_amountSlots) {
    if (slot) slot->object().set_active(false);
  }
  const std::optional<RewardList> cost =
      m_tableData ? Helper_Reward::ReturnRewards(m_tableData->FloorWaste_ClearCost, 0, 0)
                  : std::nullopt;
  if (!cost) return;
  for (size_t i = 0; i < cost->size() && i < m_amountSlots.size(); ++i) {
    if (AmountSlot* slot = m_amountSlots[i].get()) {
      slot->object().set_active(true);
      slot->InitSlot((*cost)[i]);
    }
  }
}

void HousingWastePopup::UpdateFastUI() {
  if (SceneObject* clean = m_cleanParent.get()) clean->set_active(false);
  if (SceneObject* fast = m_fastParent.get()) fast->set_active(true);
  const int32_t c = WasteHousing().GetWasteClearTime(true);
  // The pile's time is when cleaning began: a start at 12:00 with 90 minutes ends at 13:30. This
  // end time feeds both the countdown and the price.
  m_endTime = (m_waste ? m_waste->time : engine::DateTime::min_value())
                  .add(engine::TimeSpan::from_minutes(c));
  m_update.start(*this, CoUpdate(), "HousingWastePopup.Countdown");
}

// Splits the remaining time by truncation: 3725.4 seconds give 5 seconds and 62 whole minutes,
// shown as 1 hour, 2 minutes, 5 seconds, and 3725 is returned. The price is asked for again at
// each step because it is computed from the end time.
int64_t HousingWastePopup::UpdateNotify() {
  const double r = (m_endTime - TimeManager::Instance()->GetServerNow()).total_seconds();
  const auto seconds = static_cast<int64_t>(std::fmod(r, 60.0));
  const auto allMinutes = static_cast<int64_t>(r / 60.0);
  if (LocalizeString* text = m_leftTime.get())
    text->SetCustomText(TimeText(allMinutes / 60, allMinutes % 60, seconds));
  if (AmountSlot* slot = m_fastAmount.get())
    slot->InitSlot(AtlasType::UIICON, "Jewel1",
                   WasteHousing().GetFastWasteAmount(WasteHousing().GetFloor(), m_endTime));
  return static_cast<int64_t>(r);
}

// The loop ends as soon as less than one whole second is left, because the returned value is
// truncated. OnExit stops the slot this sequence runs in, so it has to remain the last step.
engine::Sequence HousingWastePopup::CoUpdate() {
  while (UpdateNotify() > 0) co_await engine::next_frame();
  OnExit();
}

void HousingWastePopup::OnClickClean() {
  HousingManager& housing = WasteHousing();
  if (!housing.IsWorkFloor()) {
    GuiManager::Instance()->ShowToastMessage(kNoHeroToast, 1.0f);
    return;
  }
  const std::optional<RewardList> cost =
      m_tableData ? Helper_Reward::ReturnRewards(m_tableData->FloorWaste_ClearCost, 0, 0)
                  : std::nullopt;
  // Despite the name, true lets the click go on and false ends it. When the floor has no cost,
  // this check is skipped.
  if (cost && !Helper_Reward::IsNotVaildRewardsNotice(*cost)) return;
  if (!m_waste) return;
  // The popup may be gone when the reply arrives, so the reply holds a reference it can test. The
  // floor is loaded again either way; only the closing depends on the popup.
  const engine::Ref<HousingWastePopup> self(this);
  housing.Send_HousingCleanStart(housing.GetFloor(), m_waste->wasteid, [self] {
    HousingManager::Instance()->ChangeFloorNotChecked(HousingManager::Instance()->GetFloor());
    if (HousingWastePopup* popup = self.get()) popup->OnExit();
  });
}

void HousingWastePopup::OnClickFastClean() {
  HousingManager& housing = WasteHousing();
  if (!m_waste) return;
  // Computed at the click from the same end time as the label, so the currency check uses the
  // current price and not one kept from opening.
  const int32_t price = housing.GetFastWasteAmount(housing.GetFloor(), m_endTime);
  if (!Helper_Currency::IsVaildCurrency(D::Currency::STAR, price)) {
    Helper_Currency::NotEnoughNotice(D::Currency::STAR);
    return;
  }
  const engine::Ref<HousingWastePopup> self(this);
  housing.Send_HousingCleanEnd(housing.GetFloor(), m_waste->wasteid, true, [self] {
    HousingWastePopup* popup = self.get();
    if (!popup) return;
    HousingObjectBase* pile = popup->m_housingObject.get();
    if (auto* bubble = HousingManager::Instance()->CreateNotify<HousingEffectNotify>(
            "HousingWasteEffectNotify");
        bubble && pile) {
      // The pile is not removed here but by the bubble's callback, so it stays in place until the
      // bubble reports back. The popup closes without waiting for that.
      bubble->InitNotify(pile, HousingEffectNotify::EFFECT_TYPE::WASTE_CLEAN,
                         [](HousingObjectBase* done) {
                           if (done) done->RemovePlace(true);
                         });
    }
    popup->OnExit();
  });
}

// The close button, the end of the countdown and the replies of both cleaning requests all come
// through here, so stopping the sequence here covers each of them.
void HousingWastePopup::OnExit() {
  GuiBase::OnExit();
  m_update.stop();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void HousingWastePopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/HousingWastePopup", BuildWastePopup);
  GuiManager::RegisterWindow<HousingWastePopup>();
}

// ---- HousingSweepPopup ----

void HousingSweepPopup::InitPopup() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  // Every opening starts with all four kinds switched on; choices from the last time are not kept.
  for (engine::ui::Toggle* toggle :
       {m_groundToggle.get(), m_wallToggle.get(), m_effectToggle.get(), m_wallTileToggle.get()}) {
    if (toggle) toggle->set_is_on(true);
  }
  HousingManager& housing = WasteHousing();
  if (LocalizeString* desc = m_desc.get())
    desc->SetLocaleKey("ui_housing_in_storage_desc", {std::to_string(housing.GetFloor())});
  if (LocalizeString* count = m_furnitureCount.get())
    count->SetCustomText(std::to_string(housing.GetFloorFurnitureCount()));
}

void HousingSweepPopup::OnClickSweep() {
  // With nothing placed on the floor no event is raised, and the popup stays open behind the
  // toast.
  if (WasteHousing().GetFloorPlaceAllFurnitureCount() == 0) {
    SweepToast(kNothingToast);
    return;
  }
  using S = DefineHousing::SWEEP;
  // A toggle that is missing counts as switched off.
  const auto on = [](const engine::Ref<engine::ui::Toggle>& t) { return t && t->is_on(); };
  const S none = S::NONE;
  // The event gets four entries in a fixed order, with NONE for each kind switched off: only the
  // wall toggle on gives NONE, WALL, NONE, NONE.
  HousingManager::SweepEvent(
      {on(m_groundToggle) ? S::GROUND : none, on(m_wallToggle) ? S::WALL : none,
       on(m_effectToggle) ? S::EFFECT : none, on(m_wallTileToggle) ? S::WALL_TILE : none});
  SweepToast(kStoredToast);
  OnExit();
}

void HousingSweepPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void HousingSweepPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/HousingSweepPopup", BuildSweepPopup);
  // InitPopup takes no arguments here and is also registered under its name; the cleaning popup's
  // InitPopup needs a floor and a pile and is registered without it.
  GuiManager::RegisterWindow<HousingSweepPopup>().method("InitPopup",
                                                         &HousingSweepPopup::InitPopup);
}
