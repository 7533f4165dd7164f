/*
 * Connects the account's RaceNew hook to the race red dot, looking RaceManager up at each call.
 */
#include "content/minigames/MiniGameServices.h"

#include "account/AccountRequestHooks.h"
#include "content/minigames/RaceManager.h"

namespace MiniGameServices {

void Install() {
  AccountRequestHooks::RaceNew = [](bool newRace) {
    RaceManager::Instance()->SetEnableRedDot(newRace);
  };
}

}  // namespace MiniGameServices
