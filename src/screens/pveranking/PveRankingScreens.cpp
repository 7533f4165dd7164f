/*
 * Wires the ranked PvE code to the window manager, the result popup and the lobby by filling their
 * function hooks and registering the screen.
 */
#include "screens/pveranking/PveRankingScreens.h"

#include <functional>
#include <string>
#include <utility>

#include "battle/setup/BattleStageManager.h"
#include "content/pveranking/PveRankingManager.h"
#include "screens/battle/results/ResultPopups.h"
#include "screens/lobby/LobbySources.h"
#include "screens/pveranking/PveRankingPopup.h"
#include "ui/windows/GuiManager.h"

namespace PveRankingScreens {

void Install() {
  PveRankingHooks::IsWindowShown = [](const std::string& key) {
    // Quitting is tested first, so the short circuit keeps GuiManager::Instance() from being
    // called during shutdown.
    return !GuiManager::IsQuitting() && GuiManager::Instance()->IsShowExistGUI(key);
  };
  BattleSetupServices::SetPveClearGrade = [](int32_t grade) {
    ResultPopup_PveRanking::ClearGrade = grade;
  };
  // The ranked PvE screen, which the adventure area and the return from its battle open.
  PveRankingPopup::Register();
  LobbySources::PveRankingEnter = [](std::function<void()> entered) {
    PveRankingManager::Instance()->Send_Enter(std::move(entered));
  };
}

}  // namespace PveRankingScreens
