/*
 * Hands the account's new-board flag to the ranking manager, which is looked up at each call, not
 * at installation.
 */
#include "content/ranking/RankBoardServices.h"

#include "account/AccountRequestHooks.h"
#include "content/ranking/RankBoardManager.h"

namespace RankBoardServices {

void Install() {
  AccountRequestHooks::RankBoardNew = [](bool ready) {
    RankBoardManager::Instance()->SetPossiableReceiveReward(ready);
  };
}

}  // namespace RankBoardServices
