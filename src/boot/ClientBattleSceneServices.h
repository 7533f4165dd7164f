#pragma once
// What the battle scene's initializer asks of the managers above it, answered by the client.
// The roster questions are HeroManager's. A battle window with a template is shown on the Front
// layer; the troop popup is the formation editor opened for the battle's mode. Every window and
// popup request is written to OpenedLog; the campaign window's place is the shown window's, and
// there is no main-menu event.

#include <string>
#include <vector>

#include "battle/setup/BattleSceneServices.h"
#include "content/heroes/HeroManager.h"
#include "engine/assets/templates.h"
#include "engine/base/enum.h"
#include "screens/campaign/CampainMainWindow.h"
#include "screens/heroes/troops/HeroTroopPopup_GuildWar.h"
#include "screens/heroes/troops/HeroTroopPopup_New.h"
#include "screens/heroes/troops/HeroTroopPopup_PVE_Ranking.h"
#include "screens/heroes/troops/HeroTroopPopup_WorldBoss.h"
#include "ui/windows/GuiManager.h"

class ClientBattleSceneServices final : public BattleSceneServices {
 public:
  static inline std::vector<std::string> OpenedLog;

  void ShowWindow(std::string_view name) override {
    OpenedLog.push_back("Show " + std::string(name));
    const std::string key(name);
    if (engine::TemplateRegistry::find("UI/Popup/" + key) != nullptr) {
      GuiManager::Instance()->ShowByKey(key, GuiManager::ELayerType::Front, true, std::nullopt);
    }
  }
  void ShowTroopPopup(Battle::GameModeType mode) override {
    OpenedLog.push_back("ShowTroopPopup " + engine::enum_name(mode));
    using Mode = Battle::GameModeType;
    if (GuiManager::IsQuitting()) return;
    if (mode == Mode::GUILD_WAR) {
      if (auto* editor = GuiManager::Instance()->Show<HeroTroopPopup_GuildWar>(
              GuiManager::ELayerType::Front, true))
        editor->InitializePopup_GuildWar();
      return;
    }
    if (mode == Mode::WORLDBOSS) {
      if (auto* editor = GuiManager::Instance()->Show<HeroTroopPopup_WorldBoss>(
              GuiManager::ELayerType::Front, true))
        editor->InitializePopup(mode, false);
      return;
    }
    if (mode == Mode::PVE_RANKING) {
      if (auto* editor = GuiManager::Instance()->Show<HeroTroopPopup_PVE_Ranking>(
              GuiManager::ELayerType::Front, true))
        editor->InitializePopupForPveRanking();
      return;
    }
    if (auto* editor =
            GuiManager::Instance()->Show<HeroTroopPopup_New>(GuiManager::ELayerType::Front, true))
      editor->InitializePopup(mode, false);
  }
  bool IsExistHeroID(int32_t heroID) override {
    return HeroManager::Instance()->IsExistHeroID(heroID);
  }
  Shared<ZKShare::Define::SHero> FindHerobyHeroID(int32_t heroID) override {
    return HeroManager::Instance()->FindHerobyHeroID(heroID);
  }
  std::vector<Shared<ZKShare::Define::SHero>> FindIdleHeroListNoOverlapTableID() override {
    return HeroManager::Instance()->FindIdleHeroListNoOverlapTableID();
  }
  std::optional<engine::ui::Vec2> GetCampainAnchoredPosition() override {
    if (GuiManager::IsQuitting()) return std::nullopt;
    const CampainMainWindow* campaign = GuiManager::Instance()->Find<CampainMainWindow>();
    if (!campaign) return std::nullopt;
    return campaign->GetAnchoredPosition();
  }
  void SetMainMenuChangeHandler(std::function<void(bool)>) override {}
};
