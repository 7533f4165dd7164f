#include "screens/devtools/DevTools.h"

#include "account/AccountEnvironment.h"
#include "battle/setup/BattleStageManager.h"
#include "net/DefineManager.h"
#include "screens/devtools/CheatKeyWindow.h"
#include "screens/devtools/DPSTestSave.h"
#include "screens/devtools/HousingDebugPopup.h"
#include "screens/devtools/RewardExportPopup.h"

namespace DevTools {

void Install() {
  BattleSetupServices::LoadDPSTestData = [] { return DPSTestSave::UnitSettingsForBattle(); };
  RewardExportPopup::Register();
  HousingDebugPopup::Register();
  // The developer console comes with an administrator account's login, in a development build.
  AccountEnvironment::AdministratorLogin = [] {
    if (DefineManager::DebuggingMode == DefineManager::DEBUGGING_MODE::INCLUDE_DEBUGGING)
      CheatKeyWindow::Install();
  };
}

}  // namespace DevTools
