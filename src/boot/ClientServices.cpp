#include "boot/ClientServices.h"

#include "boot/GameSceneManager.h"
#include "core/GameRestart.h"
#include "localization/LocalizeManager.h"

namespace ClientServices {

void Install() {
  GameRestart::SetHandler([] { GameSceneManager::Instance()->GotoRestart(); });
  LocalizeManager::InstallServices();
}

}  // namespace ClientServices
