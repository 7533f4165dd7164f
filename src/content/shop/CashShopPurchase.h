#pragma once
// Buying one package through the game server, as every package buyer outside the cash shop's own
// purchase popup does (select packages, special sellers, the growth pass, the battle pass, the
// housing sets):
//   1. CashShop/Check with the package id and the selection text (left out when empty), with the
//      loading indicator;
//   2. the app store's payment of the package (CashShopStore::Purchase, installed by start-up);
//   3. once paid, CashShop/Purchase (a form POST) with the store kind and the store's token;
//   4. its reply runs the callback with the package id given here, the player's VIP points after
//      the purchase and the premium pass the package unlocked (below 1 for none).
// A refused check goes to the central error filter, then to the failure callback. A cancelled or
// failed payment runs the failure callback and sends nothing. A pending payment sends nothing and
// runs neither callback: when the store completes it later (in this run or after a restart), the
// store service hands it to PendingPaymentPaid. A failed purchase reply is the network client's
// central error filter's; the callback does not run.
//
// A paid purchase is kept in the settings store (package id, the store's token and the player who
// paid) from before its CashShop/Purchase goes out until the game server answered for it: with
// success, with a refusal that answers for the token (granted before, or a token the store does
// not know as a completed payment), or with a refusal of the package for good (no such package,
// no longer on sale, bought to its limit), which the log reports. One without an answer (no
// connection, a reply that did not read) stays, and so does one refused for any other reason,
// which the log reports too; after that player's next login each kept purchase is sent once more.
// Another player logging in on the same device never sends it. A purchase paid with nobody logged
// in is sent with the next login and belongs to that player from then on. A kept purchase sent
// again, and a completed pending payment, have no buyer waiting: their success runs
// UnattendedPurchaseGranted.
//
// A store answer that arrives with no session waits for the login. One that arrives after a
// restart (the run the payment began in has ended) runs neither callback: the purchase is kept
// for the player who began it and sent with that player's session.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/secret.h"
#include "engine/core/hook.h"

namespace CashShopStore {

// How the app store's payment of a package ended.
enum class Outcome { Purchased, Pending, Cancelled, Failed };

// The store answers once with the outcome and, when purchased, the purchase token (a secret: it
// travels only in the purchase request's body, never in a log line).
using Answer = std::function<void(Outcome outcome, engine::Secret purchaseToken)>;

// The payment of the package `packageId`; the store service's side maps it to its product id.
// Start-up installs it; without one every payment fails.
inline engine::Hook<void(const std::string& packageId, Answer answer)> Purchase{
    "CashShopStore::Purchase"};

}  // namespace CashShopStore

namespace DefineCashShop {

using PurchaseCallBack =
    std::function<void(const std::string& packageId, int32_t vipPoint, int32_t premiumId)>;

// The success steps of a purchase that no buyer waits for (the VIP points, the announcement, the
// event log, the premium pass); the shop's screens install them.
inline engine::Hook<void(const std::string& packageId, int32_t vipPoint, int32_t premiumId)>
    UnattendedPurchaseGranted{"DefineCashShop::UnattendedPurchaseGranted"};

void Purchase(const std::string& packageId, PurchaseCallBack callBack,
              std::function<void()> failedCallBack = nullptr, const std::string& selectarg = {});

// Step 1 alone, without a selection, for the shop's own purchase popup: a refused check reaches
// `refused` with its code and not the central error filter (the popup shows the code itself).
void Check(const std::string& packageId, std::function<void()> allowed,
           std::function<void(int32_t code)> refused);

// Steps 2 to 4 alone, for a buyer that ran its own check: the store's payment, then the purchase.
void PayAndPurchase(const std::string& packageId, PurchaseCallBack callBack,
                    std::function<void()> failedCallBack = nullptr);

// Step 3 alone: CashShop/Purchase with the token (empty for a free package, which the store
// never sees and nothing keeps); its reply runs the callback as above.
void SendPurchase(const std::string& packageId, engine::Secret purchaseToken,
                  PurchaseCallBack callBack);

// A payment the store had answered Pending for was completed and paid: kept as above, and sent at
// once when a player is logged in (it is that player's); before a login, the login's first data
// sends it. (Completed between the login and its first data, it goes out twice; the second answer
// names it as granted before and ends its keeping.)
void PendingPaymentPaid(const std::string& packageId, engine::Secret purchaseToken);

// After a login: CashShop/Purchase once for each kept purchase of the logged-in player and each
// one without a player (which becomes the logged-in player's), in the order they were paid.
void SendKeptPurchases();
// The package ids of the kept purchases, in the order they were paid.
std::vector<std::string> KeptPurchasePackages();

}  // namespace DefineCashShop
