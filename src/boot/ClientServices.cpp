#include "boot/ClientServices.h"

#include "account/AccountServices.h"
#include "boot/GameSceneManager.h"
#include "core/GameRestart.h"
#include "localization/LocalizeManager.h"

namespace ClientServices {

void Install() {
  GameRestart::SetHandler([] { GameSceneManager::Instance()->GotoRestart(); });
  LocalizeManager::InstallServices();
  AccountServices::Install();
}

}  // namespace ClientServices
