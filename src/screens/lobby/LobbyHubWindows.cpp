#include "screens/lobby/LobbyHubWindows.h"

#include <cstdio>
#include <optional>

#include "engine/assets/templates.h"
#include "engine/ui/controls.h"
#include "screens/lobby/MainUserWindow.h"
#include "tables/Hooks.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

template <class W>
W* BuildHub(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* w = root.add_component<W>();
  engine::SceneObject* bg = PopupTemplates::Stretched(root, "Background");
  bg->add_component<engine::ui::Image>();
  w->m_background = bg;
  return w;
}

std::string D2(int64_t v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
  return buf;
}

}  // namespace

void LobbyWipe(std::function<void()> then) {
  UIScreenEffectManager::Instance()->PlayScreenEffect(
      DefineUIScreenEffect::UISCREEN_EFFECT_TYPE::EFFECT_PAGE, DefineUIScreenEffect::WIPE,
      std::move(then), DefineUIScreenEffect::CALLBACK_TYPE::EVENT);
}

void LobbyOpenLater(const std::string& popup, bool wipe, bool back, std::string logged) {
  auto open = [popup, back, logged = logged.empty() ? popup : std::move(logged)] {
    const auto layer = back ? GuiManager::ELayerType::Back : GuiManager::ELayerType::Front;
    if (!GuiManager::Instance()->ShowByKey(popup, layer, true, std::nullopt)) {
      MainUserWindow::OpenedLog.push_back(logged);
    }
  };
  if (wipe) {
    LobbyWipe(open);
  } else {
    open();
  }
}

// ---- CampMainWindow ----

void CampMainWindow::ChangeScrollVerticalPosition(float value) {
  if (engine::ui::ScrollRect* scroll = m_ScrollRect.get())
    scroll->set_vertical_normalized_position(value);
}

void CampMainWindow::OnClickGuild() {
  if (Hooks::Value(IsHaveGuild, false)) {
    LobbyOpenLater("GuildMainPopup", true);
    return;
  }
  if (!SendGuildRecommend) return;
  SendGuildRecommend([](bool joined) {
    LobbyOpenLater(joined ? "GuildMainPopup" : "GuildSearchPopup", true);
    RedDotManager::Refresh(RedDotType::GUILD);
  });
}

void CampMainWindow::Register() {
  engine::TemplateRegistry::add("UI/Popup/CampMainWindow", [](engine::SceneObject& root) {
    auto* w = BuildHub<CampMainWindow>(root);
    engine::SceneObject* view = PopupTemplates::Stretched(root, "Town");
    w->m_ScrollRect = view->add_component<engine::ui::ScrollRect>();
  });
  GuiManager::RegisterWindow<CampMainWindow>();
}

// ---- AreaMainWindow ----

std::array<std::string, 3> AreaMainWindow::BreakTexts(BreakTime time) {
  const engine::TimeSpan left = time.length - time.elapsed;
  return {D2(static_cast<int64_t>(left.total_days())), D2(left.hours()), D2(left.minutes())};
}

void AreaMainWindow::OnClickAreaHeroes(ZKShare::Define::ArenaSubType type, bool showEffect,
                                       bool isBattleToArea) {
  auto open = [type, isBattleToArea] {
    LobbyOpenLater("ArenaListPopup", false);
    if (!isBattleToArea) return;
    if (type == ZKShare::Define::ArenaSubType::WORLD) LobbyOpenLater("WorldArenaPopup", false);
    if (type == ZKShare::Define::ArenaSubType::GENERAL) LobbyOpenLater("GeneralArenaPopup", false);
    if (Hooks::Value(FromReplayList, false)) LobbyOpenLater("ArenaRecordPopup", false);
  };
  if (showEffect) {
    LobbyWipe(open);
  } else {
    open();
  }
}

void AreaMainWindow::OnClickPveRanking() {
  if (std::optional<BreakTime> pause = Hooks::Value(PveBreakTime, std::optional<BreakTime>{})) {
    const std::array<std::string, 3> left = BreakTexts(*pause);
    GuiManager::Instance()->ShowMessageBox(GuiManager::ELayerType::MostFront, nullptr, false, true,
                                           {kBreakTitle, kBreakText});
    if (auto* box = GuiManager::Instance()->Find<ConfirmPopup>()) {
      if (LocalizeString* text = box->m_ConfirmMessage.get())
        text->SetLocaleKey(kBreakText, {left.begin(), left.end()});
    }
    return;
  }
  LobbyOpenLater("PveRankingPopup", true);
}

void AreaMainWindow::Register() {
  engine::TemplateRegistry::add("UI/Popup/AreaMainWindow",
                                [](engine::SceneObject& root) { BuildHub<AreaMainWindow>(root); });
  GuiManager::RegisterWindow<AreaMainWindow>();
}
