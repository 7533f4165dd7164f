/*
 * Fills and drives one guest book row from a shared visitor record. The template builder wires the
 * row's widgets and click handlers once, and InitEntity then writes the record into them, with
 * recvstate deciding how the heart looks. Taking the like goes through the housing manager, whose
 * reply changes the record and runs InitEntity again. Visiting also waits for the manager's reply
 * before the windows are rebuilt around the visited house.
 */
#include "screens/housing/HousingVisitEntity.h"

#include <string>
#include <utility>

#include "content/housing/HousingManager.h"
#include "engine/assets/templates.h"
#include "screens/housing/HousingPopup.h"
#include "screens/housing/HousingScreens.h"
#include "ui/helpers/Helper_Account.h"
#include "ui/helpers/RichText.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using engine::SceneObject;
using PopupTemplates::Child;
using PopupTemplates::Label;

HousingManager& GuestHousing() { return *HousingManager::Instance(); }

// The handlers are bound here and not in InitEntity, so filling the same row again does not add a
// second handler to a button.
void BuildVisitRow(SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {900, 140};
  auto* row = root.add_component<HousingVisitEntity>();
  SceneObject* icon = Child(root, "Profile", {-370, 0}, {120, 120});
  auto* slot = icon->add_component<PlayerProfileSlot>();
  icon->add_component<engine::ui::Image>();
  slot->m_Button = icon->add_component<engine::ui::Button>();
  row->m_profileSlot = slot;
  row->m_name = Label(root, "Name", {-100, 25}, {380, 50});
  row->m_visitTime = Label(root, "VisitTime", {-100, -30}, {380, 50});
  row->m_heartParent = Child(root, "HeartParent", {220, 0}, {110, 110});
  SceneObject* heart = Child(*row->m_heartParent.get(), "Heart", {0, 0}, {110, 110});
  heart->add_component<engine::ui::Image>();
  row->m_heart = heart->add_component<engine::ui::Button>();
  row->m_heart->on_click.add(row, &HousingVisitEntity::OnClickRecev);
  PopupTemplates::ButtonWithLabel(root, "Visit", {370, 0}, row, &HousingVisitEntity::OnClickVisit,
                                  "ui_housing_visit");
}

}  // namespace

std::string HousingVisitEntity::VisitTimeText(engine::DateTime time) {
  // Pads to two digits: 7 gives "07", 12 stays "12".
  const auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  const int hour = time.hour();
  // Midnight and noon both read 12: hour 0 gives 12 AM, 12 gives 12 PM and 13 gives 01 PM.
  const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
  return std::to_string(time.year()) + "." + two(time.month()) + "." + two(time.day()) + "." +
         (hour < 12 ? "AM" : "PM") + "   " + two(hour12) + ":" + two(time.minute());
}

// A null visitor leaves the widgets as they were, but the cleared m_data makes both click handlers
// return at once.
void HousingVisitEntity::InitEntity(Shared<ZKShare::Define::SVisitor> visitor) {
  m_data = std::move(visitor);
  if (!m_data) return;
  if (PlayerProfileSlot* slot = m_profileSlot.get()) {
    slot->InitializeSlot(
        PlayerProfileInfo(PlayerProfileType::GENERIC, *m_data),
        [](const PlayerProfileInfo& info) { Helper_Account::HandlerOpenProfile(info.playerid); },
        false);
  }
  if (LocalizeString* name = m_name.get()) name->SetCustomText(RichText::Escape(m_data->nickname));
  if (LocalizeString* time = m_visitTime.get())
    time->SetCustomText(VisitTimeText(m_data->visittime));
  engine::SceneObject* heartArea = m_heartParent.get();
  // Shown before the switch because an earlier fill with state 0 may have hidden it.
  if (heartArea) heartArea->set_active(true);
  engine::ui::Button* heart = m_heart.get();
  switch (m_data->recvstate) {
    case 0:
      if (heartArea) heartArea->set_active(false);
      break;
    case 1:
      if (heart) heart->interactable = true;
      break;
    case 2:
      if (heart) heart->interactable = false;
      break;
    default:
      break;
  }
}

void HousingVisitEntity::OnClickRecev() {
  if (!m_data || m_data->recvstate != 1) return;
  const engine::Ref<HousingVisitEntity> self(this);
  GuestHousing().Send_TakePoint(m_data->playerid, m_data->dayid, [self] {
    HousingVisitEntity* row = self.get();
    if (!row || !row->m_data) return;
    PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
    row->m_data->recvstate = 2;
    // The argument is a copy of the shared pointer, so InitEntity can move it back into m_data
    // without losing the record.
    row->InitEntity(row->m_data);
  });
}

void HousingVisitEntity::OnClickVisit() {
  if (!m_data) return;
  // The reply captures nothing from the row, so it still works when the row is gone by then. Each
  // popup is hidden before it is shown and filled anew, and the floor is changed last, once the
  // house popup is up.
  GuestHousing().Send_Visit(m_data->playerid, 1, DefineHousing::VISIT_TYPE::IN_HOUSE, [] {
    GuiManager& gui = *GuiManager::Instance();
    gui.Hide(HousingScreens::kHistoryPopup);
    if (auto* history = gui.Show<HousingHistoryPopup>(GuiManager::ELayerType::Front, true))
      history->InitPopup();
    gui.Hide(HousingScreens::kHousingPopup);
    if (auto* house = gui.Show<HousingPopup>(GuiManager::ELayerType::Front, true))
      house->InitPopup();
    HousingManager::Instance()->ChangeFloorNotChecked(1);
  });
}

void HousingVisitEntity::RegisterTemplate() {
  engine::TemplateRegistry::add(HousingHistoryPopup::kRow, BuildVisitRow);
}
