#pragma once
// The stand-in for the managers the battle scene's initializer asks: the heroes a test gives,
// and every window and popup request kept in order as a short text.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/setup/BattleSceneServices.h"

class RecordingBattleSceneServices final : public BattleSceneServices {
 public:
  // "ShowWindow BattleMainWindow", "ShowTroopPopup GUILD_WAR", ...
  std::vector<std::string> asked;
  std::map<int32_t, Shared<ZKShare::Define::SHero>> heroes;
  std::vector<Shared<ZKShare::Define::SHero>> idleHeroes;
  std::optional<engine::ui::Vec2> campaignPosition;
  std::function<void(bool)> mainMenuHandler;

  void ShowWindow(std::string_view name) override {
    asked.push_back("ShowWindow " + std::string(name));
  }
  void ShowTroopPopup(Battle::GameModeType mode) override {
    asked.push_back("ShowTroopPopup " + engine::enum_name(mode));
  }
  bool IsExistHeroID(int32_t heroID) override { return heroes.count(heroID) != 0; }
  Shared<ZKShare::Define::SHero> FindHerobyHeroID(int32_t heroID) override {
    auto it = heroes.find(heroID);
    return it != heroes.end() ? it->second : nullptr;
  }
  std::vector<Shared<ZKShare::Define::SHero>> FindIdleHeroListNoOverlapTableID() override {
    return idleHeroes;
  }
  std::optional<engine::ui::Vec2> GetCampainAnchoredPosition() override { return campaignPosition; }
  void SetMainMenuChangeHandler(std::function<void(bool)> handler) override {
    asked.push_back(handler ? "SetMainMenuChangeHandler" : "SetMainMenuChangeHandler none");
    mainMenuHandler = std::move(handler);
  }
};
