/*
 * Passes the blocked ids of the account's first-data reply to the friend manager whenever the
 * installed hook runs.
 */
#include "content/friends/FriendServices.h"

#include "account/AccountRequestHooks.h"
#include "content/friends/FriendManager.h"
#include "net/protocol/AccountRecords.h"

namespace FriendServices {

void Install() {
  AccountRequestHooks::Friends = [](const ServerProtocol::ResAccountFirst& reply) {
    FriendManager::Instance()->SetBlacklist(reply.blackids);
  };
}

}  // namespace FriendServices
