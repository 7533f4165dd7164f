#pragma once
// What the battle scene's initializer asks of the managers above it, answered by the client.
// The battle windows, the troop popups, the hero roster and the lobby's campaign window do not
// exist yet: window and popup requests are written to OpenedLog, the roster answers with no
// heroes (the idle battle then shows its five stand-in units), and there is no campaign window
// and no main-menu event.

#include <string>
#include <vector>

#include "battle/setup/BattleSceneServices.h"
#include "engine/base/enum.h"

class ClientBattleSceneServices final : public BattleSceneServices {
 public:
  static inline std::vector<std::string> OpenedLog;

  void ShowWindow(std::string_view name) override { OpenedLog.push_back("Show " + std::string(name)); }
  void ShowTroopPopup(Battle::GameModeType mode) override {
    OpenedLog.push_back("ShowTroopPopup " + engine::enum_name(mode));
  }
  bool IsExistHeroID(int32_t) override { return false; }
  Shared<ZKShare::Define::SHero> FindHerobyHeroID(int32_t) override { return nullptr; }
  std::vector<Shared<ZKShare::Define::SHero>> FindIdleHeroListNoOverlapTableID() override { return {}; }
  std::optional<engine::ui::Vec2> GetCampainAnchoredPosition() override { return std::nullopt; }
  void SetMainMenuChangeHandler(std::function<void(bool)>) override {}
};
