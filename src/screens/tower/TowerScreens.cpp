/*
 * Registers the tower list and points the lobby's opener at the tower manager, fetched anew on
 * each call.
 */
#include "screens/tower/TowerScreens.h"

#include "content/tower/StagetowerManager.h"
#include "screens/lobby/LobbySources.h"
#include "screens/tower/StageTowerListPopup.h"

namespace TowerScreens {

void Install() {
  StageTowerListPopup::Register();
  LobbySources::OpenTowerPopup = [] { StagetowerManager::Instance()->OpenTowerPopup(false); };
}

}  // namespace TowerScreens
