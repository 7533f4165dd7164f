#include "screens/dungeon/DungeonScreens.h"

#include <functional>
#include <memory>
#include <utility>

#include "content/dungeon/DungeonManager.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "screens/dungeon/ClearPopup.h"
#include "screens/dungeon/ConditionBattleInfomationPopup.h"
#include "screens/dungeon/ConditionHeroListPopup.h"
#include "screens/dungeon/DungeonMainPopup.h"
#include "screens/dungeon/DungeonTilePopups.h"
#include "screens/dungeon/labyrinth/MazePopups.h"
#include "screens/dungeon/labyrinth/MazeWindow.h"
#include "screens/dungeon/stage/DungeonStagePopup.h"
#include "screens/lobby/LobbySources.h"

namespace DungeonScreens {

void Install() {
  // The labyrinth's board: its templates and popups, and the screens the labyrinth manager opens.
  MazeWindow::Register();
  MazeManager::SetUi(std::make_shared<MazeScreensUi>());
  // The dungeon list, its information popup and the battle tile's popup.
  DungeonStagePopup::Register();
  ConditionBattleInfomationPopup::Register();
  ConditionHeroListPopup::Register();
  ClearPopup::Register();
  DungeonTilePopups::Register();
  DungeonTilePopups::InstallTileWindows();
  // The dungeon's toasts, raised above the standard place, on the Front layer.
  DungeonManager::SetUi(std::make_shared<DungeonScreensUi>());
  // The adventure area's dungeon building loads the dungeons' state before the list opens.
  LobbySources::DungeonEnter = [](std::function<void()> entered) {
    DungeonManager::Instance()->Send_Enter(std::move(entered));
  };
  // The dungeon scene's screen, which the scene change into the dungeon opens.
  DungeonMainPopup::Register();
}

}  // namespace DungeonScreens
