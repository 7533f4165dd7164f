#include "screens/devtools/DevTools.h"

#include "battle/setup/BattleStageManager.h"
#include "screens/devtools/DPSTestSave.h"
#include "screens/devtools/HousingDebugPopup.h"
#include "screens/devtools/RewardExportPopup.h"

namespace DevTools {

void Install() {
  BattleSetupServices::LoadDPSTestData = [] { return DPSTestSave::UnitSettingsForBattle(); };
  RewardExportPopup::Register();
  HousingDebugPopup::Register();
}

}  // namespace DevTools
