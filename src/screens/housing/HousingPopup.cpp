/*
 * Runs the house window from opening to closing. InitPopup empties what the manager and the prefab
 * pool still hold, subscribes to floor, account and item changes, and starts the field and the
 * edit window; the two handlers then keep walls, background and amounts up to date. OnExit undoes
 * one mode per call and, once none is left, unsubscribes and closes behind a screen effect.
 * Register must have run before the lobby's opener can show the window.
 */
#include "screens/housing/HousingPopup.h"

#include <algorithm>

#include "account/AccountManager.h"
#include "content/housing/HousingManager.h"
#include "content/items/ItemManager.h"
#include "core/AssetBundleType.h"
#include "core/ObjectPoolManager.h"
#include "engine/core/type_registry.h"
#include "model/ContentType.h"
#include "screens/housing/HousingEditWindow.h"
#include "screens/housing/HousingField.h"
#include "screens/housing/HousingFloorOpenPopup.h"
#include "screens/housing/HousingFloorProcessingPopup.h"
#include "screens/housing/HousingTemplates.h"
#include "screens/housing/HousingViewPoints.h"
#include "screens/lobby/LobbySources.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

using State = DefineHousing::HOUSING_STATE;

// Shared by opening and closing, so that a house begins from empty data and leaves none of its
// pooled prefabs in use.
void ReleaseHouse() {
  HousingManager::Instance()->ReleaseData();
  ObjectPoolManager::Instance()->ReturnAllPoolItems(AssetBundleType::Prefab_UI_Housing);
}

}  // namespace

void HousingPopup::BindEvent() {
  // Unsubscribing first keeps one subscription per event when InitPopup runs again on a window
  // that is already open; without it each handler would be added a second time.
  RemoveEvent();
  HousingManager::OnFloorChange.add(this, &HousingPopup::HandleChangeFloor);
  AccountManager::OnChangeUserInfo.add(this, &HousingPopup::HandleChangeInfo);
  ItemManager::OnChangeItemValue.add(this, &HousingPopup::HandleChangeInfo);
}

void HousingPopup::RemoveEvent() {
  HousingManager::OnFloorChange.remove(this, &HousingPopup::HandleChangeFloor);
  AccountManager::OnChangeUserInfo.remove(this, &HousingPopup::HandleChangeInfo);
  ItemManager::OnChangeItemValue.remove(this, &HousingPopup::HandleChangeInfo);
}

void HousingPopup::InitPopup() {
  // The release comes before the field and the edit window start, because it would otherwise throw
  // away what they have just set up.
  ReleaseHouse();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  BindEvent();
  HousingManager& housing = *HousingManager::Instance();
  housing.ChangeState(false, {State::NONE});
  housing.SetCamera(m_camera.get());
  if (HousingField* field = m_mainField.get()) field->InitField();
  if (HousingEditWindow* window = m_editWindow.get()) window->InitWindow();
  // The handlers are called by hand because the events report only later changes; the first
  // display has to be drawn here.
  HandleChangeFloor();
  HandleChangeInfo();
}

void HousingPopup::HandleChangeFloor() {
  if (m_walls.empty()) return;
  // A house is entered on its first floor; a floor below it shows what the first shows.
  const int32_t shown = std::clamp(HousingManager::Instance()->GetFloor() - 1, 0, 2);
  // Floor 1 gives 0 and shows no piece, floor 2 shows m_walls[0], and floor 3 or higher shows the
  // first two. At two pieces the background's y is 160 - 2 * 557 = -954.
  for (size_t i = 0; i < m_walls.size(); ++i) {
    if (engine::SceneObject* wall = m_walls[i].get())
      wall->set_active(static_cast<int32_t>(i) < shown);
  }
  if (engine::SceneObject* bg = m_bg.get()) {
    HousingViewPoints::SetLocalPosition(
        *bg, {kBackgroundX, kBackgroundY - kWallHeight * static_cast<float>(shown), 0.0f});
  }
}

void HousingPopup::HandleChangeInfo() {
  using C = ZKShare::Define::Currency;
  if (AmountSlot* slot = m_goldAmount.get()) slot->InitSlot(C::GOLD);
  if (AmountSlot* slot = m_starAmount.get()) slot->InitSlot(C::STAR);
  if (AmountSlot* slot = m_slimeAmount.get()) slot->InitSlot(C::DISMISS);
}

void HousingPopup::OnClickHelp() { CommonStoryPopup::OpenContentHelp(ContentType::Housing); }

// Each of the first two branches returns after leaving its mode, so the window stays open and the
// next call goes on from there. The visit is tested before the edit window.
void HousingPopup::OnExit() {
  HousingManager& housing = *HousingManager::Instance();
  if (housing.IsVisit()) {
    housing.ExitVisitPopup();
    return;
  }
  if (housing.IsState(State::EDIT_WINDOW)) {
    housing.ExitEditMode();
    return;
  }
  housing.SetEditSelectObject(nullptr, DefineHousing::SELECT_TYPE::NULL_, true);
  housing.ChangeState(true, {State::NONE});
  // The handlers are detached before the effect starts, so a change arriving while it plays no
  // longer redraws the window.
  RemoveEvent();
  UIScreenEffectManager::Instance()->PlayScreenEffect(
      DefineUIScreenEffect::UISCREEN_EFFECT_TYPE::EFFECT_PAGE, DefineUIScreenEffect::WIPE,
      [self = engine::Ref<HousingPopup>(this)] {
        // The callback holds a ref because the window may be gone by the time it runs; the house
        // is released either way. It calls GuiBase::OnExit directly, since this class's own OnExit
        // would start the effect again.
        PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
        ReleaseHouse();
        if (HousingPopup* popup = self.get()) popup->GuiBase::OnExit();
      },
      DefineUIScreenEffect::CALLBACK_TYPE::EVENT);
}

void HousingPopup::OnLeave() {
  if (HousingField* field = m_mainField.get()) field->Clear();
}

void HousingPopup::OnDelete() {
  // Repeats the removal for a window that is deleted without having gone through OnExit.
  RemoveEvent();
  // The grid spaces and layer parents the manager holds die with the window.
  HousingManager* housing = HousingManager::ExistingInstance();
  if (housing && !GuiManager::IsQuitting()) housing->ReleaseData();
}

void HousingPopup::Register() {
  HousingTemplates::Register();
  // The floor list's popups come with the house.
  HousingFloorOpenPopup::Register();
  HousingFloorProcessingPopup::Register();
  GuiManager::RegisterWindow<HousingPopup>()
      .method("InitPopup", &HousingPopup::InitPopup)
      .method("HandleChangeFloor", &HousingPopup::HandleChangeFloor);
  // The lobby reaches the house through this function variable. InitPopup is skipped when Show
  // yields no window.
  LobbySources::OpenHousingPopup = [] {
    if (auto* popup =
            GuiManager::Instance()->Show<HousingPopup>(GuiManager::ELayerType::Front, true))
      popup->InitPopup();
  };
}
