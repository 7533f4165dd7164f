/*
 * Hooks the account's first-data reply to load the wish list and auto-dismiss list into
 * GachaManager.
 */
#include "content/gacha/GachaServices.h"

#include <string>
#include <utility>
#include <vector>

#include "account/AccountRequestHooks.h"
#include "content/gacha/GachaManager.h"
#include "net/protocol/AccountRecords.h"

namespace GachaServices {

void Install() {
  AccountRequestHooks::Gacha = [](const ServerProtocol::ResAccountFirst& reply) {
    GachaManager& gacha = *GachaManager::Instance();
    std::vector<std::string> wishes;
    if (reply.wishlist) wishes.assign(reply.wishlist->begin(), reply.wishlist->end());
    // Set even when the reply has no list, so entries from an earlier login are not kept; the
    // changed flag is not touched.
    gacha.SetWishList(std::move(wishes));
    std::vector<int32_t> dismiss;
    if (reply.autodismiss) dismiss.assign(reply.autodismiss->begin(), reply.autodismiss->end());
    gacha.SetAutoDismiss(std::move(dismiss));
  };
}

}  // namespace GachaServices
