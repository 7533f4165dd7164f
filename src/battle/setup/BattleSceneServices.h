#pragma once
// What the battle scene's initializer asks of the managers above the battle layer: the windows
// and troop popups of the window manager, the player's heroes of the hero manager, the campaign
// window's place in the lobby and the lobby's main-menu change. The client installs an
// implementation at start-up; until then, and in tests, nothing is asked (or
// RecordingBattleSceneServices keeps what was asked).

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/setup/BattleStageManager.h"
#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "engine/ui/canvas.h"
#include "model/define/HeroRecords.h"

class BattleSceneServices {
 public:
  virtual ~BattleSceneServices() = default;

  // The installed services, or none.
  static inline engine::HookSlot<BattleSceneServices> Installed{"BattleSceneServices::Installed"};

  // GuiManager::Show of a window on the Front layer ("BattleMainWindow",
  // "BattleMainWindow_WorldBoss", "BattleMainWindow_GuildWar").
  virtual void ShowWindow(std::string_view name) = 0;
  // The troop popup of the mode, shown and initialized: guild war, world boss, PvE ranking, or
  // HeroTroopPopup_New with the mode for any other mode.
  virtual void ShowTroopPopup(Battle::GameModeType mode) = 0;

  // HeroManager: whether the player owns the hero, the hero's record, and the idle battle's
  // heroes of distinct table ids.
  virtual bool IsExistHeroID(int32_t heroID) = 0;
  virtual Shared<ZKShare::Define::SHero> FindHerobyHeroID(int32_t heroID) = 0;
  virtual std::vector<Shared<ZKShare::Define::SHero>> FindIdleHeroListNoOverlapTableID() = 0;

  // CampainMainWindow's anchored position, when the campaign window is open.
  virtual std::optional<engine::ui::Vec2> GetCampainAnchoredPosition() = 0;
  // MainButtonWindow::OnChangeMainMenu: the handler is told, on every change of the lobby's main
  // menu, whether the campaign menu is now shown; an empty handler unsubscribes.
  virtual void SetMainMenuChangeHandler(std::function<void(bool campaignShown)> handler) = 0;
};
