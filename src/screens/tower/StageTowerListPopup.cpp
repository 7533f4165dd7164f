/*
 * Builds a window of five doors, fills them from the tower table and takes a tap through to the
 * floor screen. The hook installed by Register shows the window and then calls InitPopup, which
 * pairs doors with rows by position; the daily change runs the same fill again, so floors and
 * locks are refreshed together. A tap on an open door stores its faction in StagetowerManager,
 * where the floor screen reads it, so the selection has to precede the opening. Closing and
 * switching screens happen in the callback of a page wipe.
 */
#include "screens/tower/StageTowerListPopup.h"

#include <string>

#include "account/TimeEventManager.h"
#include "core/Localize.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "localization/LocalizeManager.h"
#include "screens/tower/StageTowerPopup.h"
#include "tables/registry/Campaign.h"
#include "ui/helpers/Helper_Color.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/CustomButton.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

// The doors of the list: the general tower and the four faction towers with floors.
constexpr int32_t kDoorCount = 5;

// The effect manager may run `then` after the caller has returned, so the closures passed in hold
// a Ref or look the window up again instead of keeping a raw pointer.
void Wipe(std::function<void()> then) {
  UIScreenEffectManager::Instance()->PlayScreenEffect(
      DefineUIScreenEffect::UISCREEN_EFFECT_TYPE::EFFECT_PAGE, DefineUIScreenEffect::WIPE,
      std::move(then), DefineUIScreenEffect::CALLBACK_TYPE::EVENT);
}

// The floor screen of the selected tower, by its window key.
void OpenFloorScreen() {
  GuiManager::Instance()->ShowByKey("StageTowerPopup", GuiManager::ELayerType::Front, true,
                                    std::nullopt);
}

// A door 180 x 600: its picture (the tap surface), title, icon, floor, and the lock with its days.
void BuildDoor(engine::SceneObject& parent, StageTowerListPopup& popup, int32_t index) {
  using PopupTemplates::Child;
  using PopupTemplates::Label;
  const std::string name = "Door" + std::to_string(index);
  // Centres run from -400 to 400 in steps of 200, so five doors of 180 leave gaps of 20 and span
  // -490 to 490 inside the 1040 wide frame. A sixth would not fit.
  engine::SceneObject* root =
      Child(parent, name.c_str(), {-400.0f + 200.0f * static_cast<float>(index), 0}, {180, 600});
  auto* door = root->add_component<StageTowerDoorEntity>();
  engine::SceneObject* picture = Child(*root, "Background", {0, 0}, {180, 600});
  picture->add_component<engine::ui::Image>();
  door->m_backGround = picture->add_component<AtlasImage>();
  picture->add_component<CustomButton>()->AddEvent(
      [door = engine::Ref<StageTowerDoorEntity>(door)] {
        if (StageTowerDoorEntity* d = door.get()) d->OnClick();
      });
  door->m_title = Label(*root, "Title", {0, 260}, {180, 60});
  engine::SceneObject* icon = Child(*root, "Icon", {0, 190}, {60, 60});
  icon->add_component<engine::ui::Image>();
  door->m_propertyIcon = icon->add_component<AtlasImage>();
  door->m_floor = Label(*root, "Floor", {0, -260}, {180, 60});
  engine::SceneObject* lock = Child(*root, "Lock", {0, 0}, {180, 600});
  // The lock covers the whole door, so its image must let taps through to the picture's button;
  // otherwise a closed door could not show its message.
  lock->add_component<engine::ui::Image>()->raycast_target = false;
  door->m_openDay = Label(*lock, "OpenDay", {0, -80}, {180, 60});
  door->m_lockObject = lock;
  lock->set_active(false);
  // Appended in index order, which InitPopup relies on to match door i with row i.
  popup.m_doorEntitys.emplace_back(door);
}

void BuildListPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<StageTowerListPopup>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {1040, 800});
  for (int32_t i = 0; i < kDoorCount; ++i) BuildDoor(*frame, *popup, i);
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Exit", {440, 360}, &label)
      ->on_click.add(popup, &StageTowerListPopup::OnClickExit);
}

}  // namespace

// ---- StageTowerDoorEntity ----

int32_t StageTowerDoorEntity::GetCurFaction() const {
  using T = DefineStageTower::TOWER_TYPE;
  switch (m_towerType) {
    case T::FIRETOWER:
    case T::WINDTOWER:
    case T::NATURETOWER:
    case T::WATERTOWER:
      return static_cast<int32_t>(m_towerType);
    default:
      return 0;
  }
}

void StageTowerDoorEntity::InitEntity(const TableData::TableData_Tower& towerData) {
  // The type has to be set first, because GetCurFaction reads it for the floor label below. Title,
  // icon and picture go by the row's UseFaction instead.
  m_towerType = DefineStageTower::ParseTowerType(towerData.TowerId);
  const int32_t faction = towerData.UseFaction;
  if (LocalizeString* title = m_title.get()) {
    title->SetLocaleKey(LocalizeManager::GetPropertyTowerTitleKey(faction));
    title->SetColor(Helper_Color::GetColors("HeroFactionColors", faction));
  }
  if (AtlasImage* icon = m_propertyIcon.get()) {
    icon->object().set_active(faction != 0);
    if (faction != 0) Utils::SetPropertySprite(icon, faction);
  }
  if (AtlasImage* picture = m_backGround.get())
    Utils::SetStageTowerDoorBackground(picture, faction);
  if (LocalizeString* floor = m_floor.get()) {
    floor->SetLocaleKey("ui_localize_stagetower_floor",
                        {std::to_string(StagetowerManager::GetFactionFloor(GetCurFaction()))});
  }
  UpdateDoor(towerData.EnterDay);
}

void StageTowerDoorEntity::UpdateDoor(std::string_view enterDay) {
  const std::optional<std::vector<int32_t>> days = DefineStageTower::ReadOpenDays(enterDay);
  if (!days) return;  // the door keeps its lock state
  const int32_t today = TimeManager::Instance()->GetServerNow().day_of_week();
  std::vector<int32_t> openDays;
  for (const int32_t day : *days) {
    // With open days 1, 3 and 5 and today 3, day 1 is collected, day 3 matches and the door opens;
    // the partial list is ignored because an open door shows no days. With today 2 nothing
    // matches, and the lock shows all three.
    if (day == DefineStageTower::kAllDays || day == today) {
      SetLockDoor(false, openDays);
      return;
    }
    openDays.push_back(day);
  }
  SetLockDoor(true, openDays);
}

void StageTowerDoorEntity::SetLockDoor(bool lock, const std::vector<int32_t>& openDays) {
  engine::SceneObject* overlay = m_lockObject.get();
  // Without an overlay m_isLock keeps its value too, so the flag and the picture change together
  // or not at all.
  if (!overlay) return;
  m_isLock = lock;
  overlay->set_active(lock);
  LocalizeString* days = m_openDay.get();
  if (!lock || !days) return;
  std::string joined;
  for (size_t i = 0; i < openDays.size(); ++i) {
    if (i > 0) joined += "/";
    joined += LocalizeManager::Instance()->GetDayString(openDays[i]);
  }
  days->SetLocaleKey(joined);
}

void StageTowerDoorEntity::OnClick() {
  if (m_isLock) {
    GuiManager::Instance()->ShowMessageBox(
        GuiManager::ELayerType::Front, nullptr, false, true,
        {Localize::TextOrKey("ui_localize_alarm"), Localize::TextOrKey("ui_localize_not_enter")});
    return;
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  // Selected before the wipe starts, since the floor screen reads the current faction when it
  // opens.
  StagetowerManager::Instance()->SetFactionType(GetCurFaction());
  Wipe([] {
    // Looked up when the callback runs: if the list has been closed by then, just the floor screen
    // opens.
    if (StageTowerListPopup* list = GuiManager::Instance()->Find<StageTowerListPopup>())
      list->OnExit();
    OpenFloorScreen();
  });
}

// ---- StageTowerListPopup ----

void StageTowerListPopup::InitPopup() {
  // This method is also the daily handler, so adding without removing first would pile up one more
  // subscription with each refresh.
  TimeEventManager::OnDailyChange.remove(this, &StageTowerListPopup::HandleDailyChange);
  TimeEventManager::OnDailyChange.add(this, &StageTowerListPopup::HandleDailyChange);
  const auto& rows = TableManager::Tower::FindBasicAll();
  for (size_t i = 0; i < m_doorEntitys.size(); ++i) {
    StageTowerDoorEntity* door = m_doorEntitys[i].get();
    if (!door) continue;
    // A door without a row is left out of the list.
    const bool filled = i < rows.size() && rows[i];
    // With four rows and five doors, door 4 is switched off; it comes back if a later fill finds a
    // row for it.
    door->object().set_active(filled);
    if (filled) door->InitEntity(*rows[i]);
  }
}

void StageTowerListPopup::OnClickExit() {
  Wipe([self = engine::Ref<StageTowerListPopup>(this)] {
    if (StageTowerListPopup* p = self.get()) p->OnExit();
  });
}

void StageTowerListPopup::OnExit() {
  // Ends the subscription made in InitPopup, so a closed list is not refilled at the next daily
  // change.
  TimeEventManager::OnDailyChange.remove(this, &StageTowerListPopup::HandleDailyChange);
  GuiBase::OnExit();
}

void StageTowerListPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/StageTowerListPopup", BuildListPopup);
  GuiManager::RegisterWindow<StageTowerListPopup>();
  StageTowerPopup::Register();
  // True goes straight to the floor screen of the tower already selected; false shows the list.
  // InitPopup is called here after Show, because showing alone does not fill the doors.
  TowerHooks::OpenTowerScreen = [](bool floorScreen) {
    if (GuiManager::IsQuitting()) return;
    if (floorScreen) {
      OpenFloorScreen();
    } else if (auto* list = GuiManager::Instance()->Show<StageTowerListPopup>(
                   GuiManager::ELayerType::Front, true)) {
      list->InitPopup();
    }
  };
}
