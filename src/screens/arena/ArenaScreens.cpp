#include "screens/arena/ArenaScreens.h"

#include "battle/setup/BattleStageManager.h"
#include "content/arena/ArenaHooks.h"
#include "platform/DravManager.h"
#include "screens/arena/ArenaListPopup.h"
#include "screens/arena/ArenaMatchPopup.h"
#include "screens/arena/ArenaRecordPopup.h"
#include "screens/arena/ArenaTrainningPopup.h"
#include "screens/arena/GeneralArenaPopup.h"
#include "screens/arena/GeneralArenaRewardPopup.h"
#include "screens/arena/WorldArenaPopup.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/options/OptionChangeNickNamePopup.h"

namespace ArenaScreens {

void Install() {
  // The arena's event logs; the battle set-up installs the arena's other hooks itself, the world
  // arena screen its new-record popup.
  ArenaHooks::LogArenaStart = [] {
    if (DravManager* drav = DravManager::Instance()) drav->Log_ArenaStart();
  };
  ArenaHooks::LogArenaResult = [](bool win) {
    if (DravManager* drav = DravManager::Instance()) drav->Log_ArenaResult(win);
  };
  ArenaMatchPopup::Register();
  ArenaRecordPopup::Register();
  ArenaTrainningPopup::Register();
  WorldArenaPopup::Register();
  ArenaListPopup::Register();
  GeneralArenaPopup::Register();
  GeneralArenaRewardPopup::Register();
  // The arena screens' nickname popup in its forced form while the free change is unused.
  WorldArenaScreenHooks::OpenForcedNicknamePopup = [] { OptionChangeNickNamePopup::Open(true); };
  // The return from a replay chosen from the records reopens the records too.
  AreaMainWindow::FromReplayList = [] {
    return BattleStageManager::Instance()->CurrentBattleState_Origin ==
           Battle::BattleStateType::REPLAY_SELECT;
  };
}

}  // namespace ArenaScreens
