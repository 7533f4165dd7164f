#pragma once
// The game's store service: pays a cash-shop package through the phone's store (the installed
// engine::services::Store). The package's store product id is the shop index row's for the
// client's billing kind, else the package id itself. Start-up installs it as
// CashShopStore::Purchase, which the shop's check-store-purchase road calls between the game
// server's check and its purchase.

#include <functional>
#include <string>

#include "content/shop/CashShopPurchase.h"

namespace StoreService {

// The product id the store sells the package under.
std::string ProductId(const std::string& packageId);

// Whether the store sells the package: the shop index names a product (not empty) for the client's
// billing kind. A paid package without one cannot be paid, so the purchase popup sends nothing for
// it.
bool HasProduct(const std::string& packageId);

// The store's price of the package as it writes it for the player's country, once its catalogue
// knows the product; empty before that and without a store service.
std::string PriceText(const std::string& packageId);

// Pays the package: the store's outcome and, when purchased, its token reach `answer` in a later
// frame; without a store service (or when the store fails) the payment fails at once. A paid
// package's price, currency and transaction id go to the attribution service as its revenue
// first (AdjustManager::SetRevenue); a payment without a price reports none and logs a warning.
void Purchase(const std::string& packageId, CashShopStore::Answer answer);

// Prepares the store's catalogue of every product the shop index names for the client's billing
// kind, so that PriceText knows their prices; `ready` runs once the store reports it ready (a later
// frame), never when the store fails or without a store service.
void Prepare(std::function<void()> ready);

// Makes Purchase the shop's payment, and takes the later completions of the installed store's
// pending payments: a payment the store answers Pending for is kept in the settings store with
// its package, and once the store completes it as paid (in this run, or after a restart at the
// next start) its revenue is reported and it goes to DefineCashShop::PendingPaymentPaid.
void Install();

}  // namespace StoreService
