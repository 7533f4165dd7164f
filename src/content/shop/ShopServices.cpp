/*
 * Connects the first account reply to the cash shop through a hook, so the account code need not
 * know the shop. Install has to run before that reply arrives.
 */
#include "content/shop/ShopServices.h"

#include <string>
#include <vector>

#include "account/AccountRequestHooks.h"
#include "content/shop/CashShopManager.h"
#include "content/shop/CashShopPurchase.h"
#include "net/protocol/AccountRecords.h"

namespace ShopServices {

void Install() {
  AccountRequestHooks::CashShop = [](const ServerProtocol::ResAccountFirst& reply) {
    CashShopManager& shop = *CashShopManager::Instance();
    shop.SetPurchaseDataList(reply.products);
    shop.SetSubScriptPurchaseDataList(reply.subscripts);
    // Absent first purchases, like absent defeat counts below, are passed on as an empty value,
    // because the reply's pointer may be null.
    shop.SetPurchaseOnceHistoryList(reply.firsts ? *reply.firsts : std::vector<std::string>{});
    shop.SetBeginnerEndTime(reply.beginnerend);
    shop.SetSpecialSeller(reply.instants);
    shop.SetDefeatData(reply.defeat ? *reply.defeat : ZKShare::Define::SDefeat{});
    // Purchases paid while the server could not be told are told now, once each.
    DefineCashShop::SendKeptPurchases();
  };
}

}  // namespace ShopServices
