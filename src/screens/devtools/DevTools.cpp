#include "screens/devtools/DevTools.h"

#include "account/AccountManager.h"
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
  // The developer console comes with the first administrator account, in a development build.
  AccountManager::OnChangeUserInfo.add([] {
    if (AccountManager::Instance()->GetUserData().admin &&
        DefineManager::DebuggingMode == DefineManager::DEBUGGING_MODE::INCLUDE_DEBUGGING)
      CheatKeyWindow::Install();
  });
}

}  // namespace DevTools
