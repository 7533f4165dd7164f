/*
 * Drives the lobby's scenery: the treasure box that fills with the time since the last idle claim,
 * and the seasonal theme decorations. TreasureboxGroup shows one box for the elapsed time and
 * sleeps until the next stage is due, then works everything out again. ThemePopup holds one
 * decoration group per theme and shows the current theme's group only on the menus listed for it,
 * following the main menu's change event. The Theme components inside a group choose their own
 * sprite or skin when enabled. Everything about themes is looked up by one index, so the lists
 * must share the same order.
 */
#include "screens/lobby/LobbyDecorations.h"

#include <algorithm>
#include <cstdint>

#include "account/AccountManager.h"
#include "battle/presentation/AudioTheme.h"
#include "battle/presentation/effects/MainCameraManager.h"
#include "core/TimeManager.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "screens/lobby/MainButtonWindow.h"
#include "screens/lobby/MainUserWindow.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

// ---- TreasureboxGroup ----

TreasureboxGroup::Stage TreasureboxGroup::StageOf(int32_t remainSeconds,
                                                  const std::array<int32_t, kStages>& rewardTime) {
  // Despite its name, remainSeconds is the time already elapsed; rewardTime is in minutes. The
  // search runs from the last stage down and takes the first one reached. If the last two entries
  // are 10 and 30, then 900 s fails 1800, passes 600 and gives the last stage but one, with 1800 -
  // 900 = 900 s to wait.
  for (size_t s = kStages; s-- > 0;) {
    if (remainSeconds < rewardTime[s] * 60) continue;
    // The last stage has nothing after it, so no wait is returned and no timer starts.
    if (s + 1 == kStages) return {s, std::nullopt};
    return {s, rewardTime[s + 1] * 60 - remainSeconds};
  }
  // Below even the first threshold: the first box is shown, with no timer.
  return {0, std::nullopt};
}

void TreasureboxGroup::on_enable() {
  // Removing before adding keeps a single subscription however often the object is enabled.
  AccountManager::OnChangeUserInfo.remove(this, &TreasureboxGroup::HandlerChangeUserInfo);
  AccountManager::OnChangeUserInfo.add<&TreasureboxGroup::HandlerChangeUserInfo>(this);
  LoadTreaureBox();
}

void TreasureboxGroup::on_disable() {
  AccountManager::OnChangeUserInfo.remove(this, &TreasureboxGroup::HandlerChangeUserInfo);
  ReleaseRigsterTime();
}

void TreasureboxGroup::LoadTreaureBox() {
  ReleaseRigsterTime();
  // All boxes are hidden first, so at most one is visible afterwards.
  for (const auto& box : m_obTreasureBox) {
    if (engine::SceneObject* b = box.get()) b->set_active(false);
  }
  const engine::DateTime claimed = AccountManager::Instance()->GetUserData().lastidle;
  // A claim time far from now (none yet reads as the earliest date) saturates rather than
  // overflowing the seconds.
  const double since = (TimeManager::Instance()->GetServerNow() - claimed).total_seconds();
  // The clamp must come before the cast, as converting a double outside the int32_t range is
  // undefined. The upper limit is about 68 years, which lies past every threshold, so an account
  // without a claim gets the last stage.
  remainTime = static_cast<int32_t>(
      std::clamp(since, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
  const Stage stage = StageOf(remainTime, RewardTime);
  if (stage.index < m_obTreasureBox.size()) {
    if (engine::SceneObject* b = m_obTreasureBox[stage.index].get()) b->set_active(true);
  }
  if (stage.waitSeconds)
    m_IERegisterTime.start(*this, IE_RegisterTresureBoxTime(*stage.waitSeconds), "TreasureBox");
}

engine::Sequence TreasureboxGroup::IE_RegisterTresureBoxTime(int32_t remainSeconds) {
  co_await engine::seconds(static_cast<float>(remainSeconds));
  // Calculates from the server's clock again instead of stepping to the next box; if the wait
  // ended a second early, the same stage comes back with a one-second wait.
  LoadTreaureBox();
}

// ---- AutoBattleCanvas ----

void AutoBattleCanvas::on_create() {
  if (engine::ui::Canvas* canvas = m_Canvas.get())
    canvas->camera = MainCameraManager::Instance()->m_MainCamera;
}

// ---- Theme ----

int32_t Theme::CurrentIndex() { return std::max(0, DefineAudio::GetThemeIndex()); }

// Only two themes have a skin of their own. Every other index, even one outside the enum, falls
// back to "normal".
std::string Theme::SkinOf(int32_t themeIndex) {
  switch (static_cast<Kind>(themeIndex)) {
    case Kind::year_01:
      return "year_01";
    case Kind::winter:
      return "winter";
    default:
      return "normal";
  }
}

void Theme::on_enable() {
  const int32_t i = CurrentIndex();
  if (engine::ui::Image* image = m_image.get()) {
    // An index past the list keeps the sprite the image already has.
    if (static_cast<size_t>(i) < m_sprites.size())
      image->sprite = m_sprites[static_cast<size_t>(i)];
    image->set_native_size();
  }
  if (engine::anim::UiSkeleton* skeleton = m_skeleton.get()) {
    // The skin is set before the forced initialize, which builds the skeleton with it; in the
    // other order the old skin would stay.
    skeleton->initial_skin = SkinOf(i);
    skeleton->initialize(true);
  }
}

// ---- ThemePopup ----

const ThemeData* ThemePopup::Current() const {
  const auto i = static_cast<size_t>(Theme::CurrentIndex());
  // Null when the theme index has no entry; both callers then show no decorations.
  return i < m_themeDatas.size() ? &m_themeDatas[i] : nullptr;
}

void ThemePopup::BindEvent() {
  MainButtonWindow::OnChangeMainMenu.remove(this, &ThemePopup::HandleChangeMenu);
  MainButtonWindow::OnChangeMainMenu.add<&ThemePopup::HandleChangeMenu>(this);
}

void ThemePopup::RemoveEvent() {
  MainButtonWindow::OnChangeMainMenu.remove(this, &ThemePopup::HandleChangeMenu);
}

void ThemePopup::InitPopup() {
  // Subscribed before the early returns, so later menu changes are followed even if the lobby
  // window cannot be found now.
  BindEvent();
  if (m_themeDatas.empty()) return;
  // Every group is hidden, not just the current one, because the theme may have changed since the
  // last call and HandleChangeMenu touches only the current group.
  for (const ThemeData& theme : m_themeDatas) {
    if (engine::SceneObject* p = theme.parent.get()) p->set_active(false);
  }
  const ThemeData* theme = Current();
  if (!theme) return;
  // Without a lobby window the groups stay hidden until the next menu change.
  if (MainUserWindow* lobby = GuiManager::Instance()->Find<MainUserWindow>()) {
    ActiveTheme(*theme, lobby->GetCurrentMenuType());
  }
}

void ThemePopup::ActiveTheme(const ThemeData& themeData, MainMenuType currMenu) {
  engine::SceneObject* parent = themeData.parent.get();
  if (!parent) return;
  const auto& menus = themeData.activeMenuType;
  // Visible exactly when the menu is in the theme's list; an empty list keeps it hidden on every
  // menu.
  parent->set_active(std::find(menus.begin(), menus.end(), currMenu) != menus.end());
}

void ThemePopup::HandleChangeMenu(MainMenuType menuType) {
  if (const ThemeData* theme = Current()) ActiveTheme(*theme, menuType);
  // Drawn over the menu window the panel has just shown on the same layer.
  object().set_last_sibling();
}

namespace {

// The position in this array is the theme index: both the sprites and the decoration groups are
// added in this order and looked up by that index, so reordering the names would show the wrong
// theme.
constexpr const char* kThemeNames[Theme::kKinds] = {"normal", "spring", "summer",
                                                    "fall",   "winter", "year_01"};

// A theme's decorations: a picture over the top of the lobby, with a sprite for every theme,
// and a skeletal figure, neither taking touches.
void BuildThemeDecorations(engine::SceneObject& parent) {
  engine::SceneObject* picture = PopupTemplates::Child(parent, "Picture", {0, 700}, {1080, 400});
  auto* image = picture->add_component<engine::ui::Image>();
  image->raycast_target = false;
  auto* pictureTheme = picture->add_component<Theme>();
  pictureTheme->m_image = image;
  for (const char* name : kThemeNames) {
    auto sprite = std::make_shared<engine::ui::Sprite>();
    sprite->name = std::string("Lobby_Theme_") + name;
    sprite->rect = {0, 0, 1080, 400};
    pictureTheme->m_sprites.push_back(std::move(sprite));
  }
  engine::SceneObject* figure = PopupTemplates::Child(parent, "Figure", {-360, -200}, {300, 300});
  // The figure's Theme gets only a skeleton and the picture's only an image; Theme::on_enable
  // skips whichever is null.
  figure->add_component<Theme>()->m_skeleton = figure->add_component<engine::anim::UiSkeleton>();
}

}  // namespace

void ThemePopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/ThemePopup", [](engine::SceneObject& root) {
    engine::ui::rect_of(root).stretch();
    auto* popup = root.add_component<ThemePopup>();
    for (const char* name : kThemeNames) {
      engine::SceneObject* decorations = PopupTemplates::Stretched(root, name);
      BuildThemeDecorations(*decorations);
      // Decorations appear on the campaign menu only; other menus would be added to this list.
      popup->m_themeDatas.push_back({decorations, {MainMenuType::CampainMainWindow}});
    }
  });
  GuiManager::RegisterWindow<ThemePopup>();
}
