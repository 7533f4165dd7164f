/*
 * Draws a floor's button from the housing manager's state and handles the click the floor lists
 * share. InitButton stores the floor and callback, so HandleUpdate can redraw from those two
 * fields when either signal fires. A redraw stops the old spinner, hides the four looks and picks
 * again, so the result never depends on the look before. OnChangeFunc is static and decides from
 * the manager's state alone.
 */
#include "screens/housing/HousingFloorButton.h"

#include <string>
#include <utility>

#include "content/housing/HousingManager.h"
#include "core/TimeManager.h"
#include "core/Utils_Object.h"
#include "localization/LocalizeManager.h"
#include "net/protocol/HousingRecords.h"
#include "screens/housing/HousingFloorOpenPopup.h"
#include "tables/registry/Housing.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

HousingManager& FloorHousing() { return *HousingManager::Instance(); }

}  // namespace

engine::Signal<>& HousingFloorButton::OnRefresh() { return HousingManager::OnFloorOpenRefresh; }

void HousingFloorButton::PlayWipe(std::function<void()> then) {
  UIScreenEffectManager::Instance()->PlayScreenEffect(
      DefineUIScreenEffect::UISCREEN_EFFECT_TYPE::EFFECT_PAGE, DefineUIScreenEffect::WIPE,
      std::move(then), DefineUIScreenEffect::CALLBACK_TYPE::EVENT);
}

// Removing first keeps one subscription per signal, since on_enable and every InitButton call both
// come through here.
void HousingFloorButton::BindEvent() {
  RemoveEvent();
  HousingManager::OnFloorChange.add(this, &HousingFloorButton::HandleUpdate);
  OnRefresh().add(this, &HousingFloorButton::HandleUpdate);
}

void HousingFloorButton::RemoveEvent() {
  HousingManager::OnFloorChange.remove(this, &HousingFloorButton::HandleUpdate);
  OnRefresh().remove(this, &HousingFloorButton::HandleUpdate);
}

void HousingFloorButton::HandleUpdate() { InitButton(m_floor, m_onClick); }

void HousingFloorButton::InitButton(int32_t floor, OnClick onClick) {
  // A spinner left from the last draw would keep IsProcessing true after the button had changed to
  // another look.
  m_processing.stop();
  for (const auto* look : {&m_selectObject, &m_openObject, &m_lockObject, &m_processingObject})
    Utils::SafeActive(*look, false);
  BindEvent();
  m_floor = floor;
  m_onClick = std::move(onClick);

  HousingManager& housing = FloorHousing();
  const auto [opening, start] = housing.GetFloorOpenData();
  if (floor == housing.GetNextOpenFloor() && opening && housing.IsNormalMode()) {
    // Without its processing elements the button shows no look at all.
    if (m_processingObject && m_processingIcon) {
      Utils::SafeActive(m_processingObject, true);
      m_processingIcon->transform().set_local_euler_angles({0, 0, 0});
      const auto* row = TableManager::Housing::Floor::Find(floor);
      // The table holds minutes and the countdown takes seconds: a 30-minute opening begun 10
      // minutes ago leaves 1200. Without a row the end is the start itself.
      const engine::DateTime end = start.add_minutes(row ? row->OpenTimeUnlock : 0);
      const double left = (end - TimeManager::Instance()->GetServerNow()).total_seconds();
      m_processing.start(*this, CoUpdateProcessing(left), "HousingFloorButton::CoUpdateProcessing");
    }
  } else {
    const auto& visit = housing.GetVisit();
    const int32_t limit = housing.IsVisit() && visit ? visit->openfloor : housing.GetOpenFloor();
    // Locked is tested before selected, so a floor above the limit looks locked even if it is the
    // shown one.
    if (floor > limit)
      Utils::SafeActive(m_lockObject, true);
    else if (floor == housing.GetFloor())
      Utils::SafeActive(m_selectObject, true);
    else
      Utils::SafeActive(m_openObject, true);
  }

  if (m_floorTexts.empty()) return;
  const std::string label = floor != 0 ? LocalizeManager::Instance()->GetLocalizeStr(
                                             "ui_localize_floor", {std::to_string(floor)})
                                       : std::string(kAllFloors);
  for (const auto& ref : m_floorTexts) {
    if (LocalizeString* text = ref.get()) text->SetCustomText(label);
  }
}

void HousingFloorButton::InitButton(int32_t floor, engine::Color floorColor, bool showEffect,
                                    OnClick onClick) {
  InitButton(floor, std::move(onClick));
  // HandleUpdate redraws through the other overload, which sets neither the colour nor the effect.
  for (const auto& ref : m_floorTexts) {
    if (LocalizeString* text = ref.get()) text->SetColor(floorColor);
  }
  Utils::SafeActive(m_effect, showEffect);
}

// Zero or less ends at once, without a turn. At 0.02 seconds a frame the icon turns -3.6 degrees.
// When the time runs out only the spinning stops; the processing look stays until the next redraw.
engine::Sequence HousingFloorButton::CoUpdateProcessing(double leftSeconds) {
  while (leftSeconds > 0) {
    co_await engine::next_frame();
    const float dt = object().world().time().delta();
    leftSeconds -= dt;
    if (engine::SceneObject* icon = m_processingIcon.get()) {
      engine::Vec3 angles = icon->transform().local_euler_angles();
      angles.z += kSpinDegreesPerSecond * dt;
      icon->transform().set_local_euler_angles(angles);
    }
  }
}

void HousingFloorButton::OnClickButton() {
  if (m_onClick) m_onClick(m_floor);
}

void HousingFloorButton::OnChangeFunc(int32_t floor) {
  HousingManager& housing = FloorHousing();
  // Floor 0 stands for all floors on a label, and no floor lies below the first: the own house
  // never goes there.
  if (!housing.IsVisit() && floor < 1) return;
  if (housing.IsVisit()) {
    const auto& visit = housing.GetVisit();
    if (!visit || floor > visit->openfloor) return;
    // The wipe waits for the visit's callback. The lambdas capture only the floor number, so they
    // don't depend on the clicked button still existing.
    housing.Send_Visit(
        floor, [floor] { PlayWipe([floor] { FloorHousing().ChangeFloorNotChecked(floor); }); });
    return;
  }
  // With floors up to 3 open and 4 next, floor 2 plays the wipe, 4 shows the popup and 5 does
  // nothing.
  if (floor <= housing.GetOpenFloor()) {
    PlayWipe([floor] { FloorHousing().ChangeFloor(floor); });
  } else if (floor == housing.GetNextOpenFloor()) {
    if (auto* popup = GuiManager::Instance()->Show<HousingFloorOpenPopup>(
            GuiManager::ELayerType::Front, true))
      popup->InitPopup(floor);
  }
}
