/*
 * Counts a running floor opening down against the server clock and lets one button finish it, free
 * of charge after the end or for the shown price before it. InitPopup fixes the end time and
 * starts the CoUpdate loop, which refreshes time and price once a second and returns at zero.
 * OnClick compares the same end time with the clock again, so it doesn't depend on the loop's last
 * pass. Both of its paths send a request, then change the floor and close the popup inside the
 * wipe's callback.
 */
#include "screens/housing/HousingFloorProcessingPopup.h"

#include <string>

#include "content/housing/HousingManager.h"
#include "core/TimeManager.h"
#include "localization/LocalizeManager.h"
#include "screens/housing/HousingFloorButton.h"
#include "screens/housing/HousingFloorTemplates.h"
#include "tables/registry/Housing.h"
#include "tables/rows/HousingTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

HousingManager& ProcessingHousing() { return *HousingManager::Instance(); }

std::string ProcessingText(std::string_view key, std::vector<std::string> args = {}) {
  return LocalizeManager::Instance()->GetLocalizeStr(key, args);
}

}  // namespace

void HousingFloorProcessingPopup::InitPopup() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  const auto [opening, start] = ProcessingHousing().GetFloorOpenData();
  m_isOpen = false;
  // A countdown left from an earlier showing must end before m_end is written again, or two loops
  // could write the same texts.
  m_update.stop();
  // With no opening under way the popup closes through GuiBase::OnExit, which skips the back sound
  // of its own OnExit.
  if (!opening) {
    GuiBase::OnExit();
    return;
  }
  const auto* row = TableManager::Housing::Floor::Find(ProcessingHousing().GetNextOpenFloor());
  // OpenTimeUnlock is in minutes: a start at 10:00 with 90 ends at 11:30. A missing row counts as
  // 0 minutes, so the end equals the start.
  m_end = start.add_minutes(row ? row->OpenTimeUnlock : 0);
  m_update.start(*this, CoUpdate(), "HousingFloorProcessingPopup::CoUpdate");
}

void HousingFloorProcessingPopup::ShowPrice(bool show) {
  if (engine::SceneObject* icon = m_starIcon.get()) icon->set_active(show);
  if (LocalizeString* text = m_amountText.get()) text->object().set_active(show);
}

engine::Sequence HousingFloorProcessingPopup::CoUpdate() {
  if (LocalizeString* title = m_title.get())
    title->SetLocaleKey("ui_localize_LvSync_Hero_SlotCoolTime_ing");
  ShowPrice(true);
  const auto* row = TableManager::Housing::Floor::Find(ProcessingHousing().GetNextOpenFloor());
  for (;;) {
    const engine::TimeSpan left = m_end - TimeManager::Instance()->GetServerNow();
    m_leftTime = left.total_seconds();
    // The loop ends here for good; the completion texts stay until InitPopup starts a new
    // countdown.
    if (m_leftTime <= 0) {
      if (LocalizeString* title = m_title.get()) title->SetLocaleKey("ui_localize_complete");
      ShowPrice(false);
      for (const auto& ref : m_amounts) {
        if (LocalizeString* text = ref.get()) text->SetLocaleKey("ui_localize_Completion");
      }
      if (LocalizeString* text = m_openTime.get()) text->SetLocaleKey("ui_localize_Completion");
      co_return;
    }
    m_price = row ? TableData::GetFloorOpenFastPrice(*row, left) : 0;
    for (const auto& ref : m_amounts) {
      if (LocalizeString* text = ref.get()) text->SetCustomText(std::to_string(m_price));
    }
    // The cast drops the fraction: with 59.7 seconds left the text is made from 59.
    if (LocalizeString* text = m_openTime.get())
      text->SetCustomText(
          TimeManager::Instance()->GetTimeLocalize(static_cast<int32_t>(m_leftTime)));
    co_await engine::seconds(1.0f);
  }
}

void HousingFloorProcessingPopup::OnClick() {
  if (m_isOpen) return;
  // Read once and captured, so the request, the question and the floor change all name the same
  // floor even if the manager's next floor moves on meanwhile.
  const int32_t floor = ProcessingHousing().GetNextOpenFloor();
  const engine::Ref<HousingFloorProcessingPopup> self(this);
  // A failed or refused request lets the button send again.
  const auto failed = [self](int32_t) {
    if (HousingFloorProcessingPopup* popup = self.get()) popup->m_isOpen = false;
  };
  // The clock, not the countdown (a second behind at most), tells an ended opening.
  if (m_end <= TimeManager::Instance()->GetServerNow()) {
    m_isOpen = true;
    ProcessingHousing().Send_OpenEnd(
        floor,
        [self, floor] {
          if (HousingFloorProcessingPopup* popup = self.get()) popup->m_isOpen = false;
          HousingFloorButton::PlayWipe([self, floor] {
            ProcessingHousing().ChangeFloor(floor);
            if (HousingFloorProcessingPopup* popup = self.get()) popup->GuiBase::OnExit();
          });
        },
        failed);
    return;
  }
  // Nothing waits while the question shows: a box closed without an answer leaves the button
  // as it was.
  GuiManager::Instance()->ShowMessageBox(
      GuiManager::ELayerType::Front,
      [self, floor, failed](bool yes) {
        HousingFloorProcessingPopup* asked = self.get();
        // Checked again because the answer comes later than the tap: the popup may be gone, or
        // another request may have started.
        if (!yes || !asked || asked->m_isOpen) return;
        asked->m_isOpen = true;
        ProcessingHousing().Send_FastOpen(
            floor,
            [self, floor] {
              // The flag stays set until the wipe's callback, so a tap between the reply and the
              // floor change is ignored.
              HousingFloorButton::PlayWipe([self, floor] {
                if (HousingFloorProcessingPopup* popup = self.get()) popup->m_isOpen = false;
                ProcessingHousing().ChangeFloor(floor);
                if (HousingFloorProcessingPopup* popup = self.get()) popup->GuiBase::OnExit();
              });
            },
            failed);
      },
      true, true,
      {ProcessingText("ui_localize_alarm"),
       ProcessingText("ui_housing_floor_popup_open_desc",
                      {std::to_string(floor), std::to_string(m_price)})});
}

void HousingFloorProcessingPopup::OnExit() {
  // The finishing paths in OnClick call GuiBase::OnExit directly, so the back sound belongs to a
  // close by the player.
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  m_update.stop();
}

void HousingFloorProcessingPopup::Register() {
  HousingFloorTemplates::Register();
  GuiManager::RegisterWindow<HousingFloorProcessingPopup>();
}
