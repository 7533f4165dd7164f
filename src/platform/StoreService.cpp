#include "platform/StoreService.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/services/services.h"
#include "model/DataStorage/PrefsManager.h"
#include "model/define/ServerEnums.h"
#include "net/NetworkEnvironment.h"
#include "platform/AdjustManager.h"
#include "tables/registry/Shop.h"

namespace StoreService {

namespace {

CashShopStore::Outcome OutcomeOf(engine::services::PurchaseOutcome outcome) {
  using engine::services::PurchaseOutcome;
  switch (outcome) {
    case PurchaseOutcome::Purchased:
      return CashShopStore::Outcome::Purchased;
    case PurchaseOutcome::Pending:
      return CashShopStore::Outcome::Pending;
    case PurchaseOutcome::Cancelled:
      return CashShopStore::Outcome::Cancelled;
    case PurchaseOutcome::Failed:
      break;
  }
  return CashShopStore::Outcome::Failed;
}

std::optional<std::string> StoreProductOf(const std::string& packageId) {
  const auto billing =
      static_cast<ZKShare::Define::BillingType>(NetworkEnvironment::PurchaseBillingType);
  return TableManager::CashShop::ShopIndex::GetProductIDToPackageKey(packageId, billing);
}

// The attribution service's revenue event of a paid product; a purchase without its price (or
// currency) reports nothing and says so.
void ReportRevenue(const std::string& packageId, const engine::services::StorePurchase& paid) {
  if (!paid.price || paid.currency.empty()) {
    engine::log::warning("store: the purchase of " + packageId +
                         " carries no price; no revenue is reported");
    return;
  }
  if (!AdjustManager::IsQuitting())
    AdjustManager::Instance()->SetRevenue(paid.transaction_id, *paid.price, paid.currency);
}

// The payments the store answered Pending for and has not completed yet, one line of the store's
// product id, a tab and the package id each, oldest first. The store hands a completion back
// with the product id alone, possibly after a restart and before the tables are loaded, so the
// package it paid for is kept here.
constexpr std::string_view kPendingPaymentsKey = "CashShop_PendingPayments";
using PendingPayments = std::vector<std::pair<std::string, std::string>>;  // product, package

PendingPayments ReadPending() {
  PendingPayments out;
  for (const std::string& line :
       engine::split(DataStorage::PrefsManager::GetString(kPendingPaymentsKey), '\n')) {
    const std::vector<std::string> parts = engine::split(line, '\t');
    if (parts.size() == 2 && !parts[0].empty()) out.emplace_back(parts[0], parts[1]);
  }
  return out;
}

void WritePending(const PendingPayments& pending) {
  if (pending.empty()) {
    DataStorage::PrefsManager::DeleteKey(kPendingPaymentsKey);
  } else {
    std::string text;
    for (const auto& [product, package] : pending) text += product + "\t" + package + "\n";
    DataStorage::PrefsManager::SetString(kPendingPaymentsKey, text);
  }
  DataStorage::PrefsManager::Save();
}

// The package of the oldest pending payment of the product, which leaves the list; the product id
// itself when the device kept none (the package's own id is its product id without a shop index
// row).
std::string TakePending(const std::string& productId) {
  PendingPayments pending = ReadPending();
  for (auto it = pending.begin(); it != pending.end(); ++it) {
    if (it->first != productId) continue;
    std::string packageId = it->second;
    pending.erase(it);
    WritePending(pending);
    return packageId;
  }
  return productId;
}

// A pending payment the store completed: a paid one reports its revenue and goes to the shop's
// purchase, a cancelled or failed one only leaves the list.
void Completed(const engine::services::StorePurchase& done) {
  const std::string packageId = TakePending(done.product_id);
  if (done.outcome != engine::services::PurchaseOutcome::Purchased) {
    engine::log::info("store: the pending payment of " + packageId + " ended unpaid");
    return;
  }
  ReportRevenue(packageId, done);
  DefineCashShop::PendingPaymentPaid(packageId, done.token);
}

}  // namespace

std::string ProductId(const std::string& packageId) {
  return StoreProductOf(packageId).value_or(packageId);
}

bool HasProduct(const std::string& packageId) {
  const std::optional<std::string> product = StoreProductOf(packageId);
  return product && !product->empty();
}

std::string PriceText(const std::string& packageId) {
  const engine::services::Services* services = engine::services::current();
  if (!services || !services->store) return {};
  return services->store->price_text(ProductId(packageId));
}

void Purchase(const std::string& packageId, CashShopStore::Answer answer) {
  if (!answer) return;
  engine::services::Services* services = engine::services::current();
  if (!services || !services->store) {
    answer(CashShopStore::Outcome::Failed, engine::Secret());
    return;
  }
  std::string productId = ProductId(packageId);
  services->store->purchase(productId)->on_done(
      [packageId, productId, answer = std::move(answer)](
          const engine::services::AsyncOp<engine::services::StorePurchase>& op) {
        if (!op.ok()) {
          answer(CashShopStore::Outcome::Failed, engine::Secret());
          return;
        }
        if (op.value().outcome == engine::services::PurchaseOutcome::Purchased)
          ReportRevenue(packageId, op.value());
        if (op.value().outcome == engine::services::PurchaseOutcome::Pending) {
          PendingPayments pending = ReadPending();
          pending.emplace_back(productId, packageId);
          WritePending(pending);
        }
        answer(OutcomeOf(op.value().outcome), op.value().token);
      });
}

void Prepare(std::function<void()> ready) {
  engine::services::Services* services = engine::services::current();
  if (!services || !services->store) return;
  const auto billing =
      static_cast<ZKShare::Define::BillingType>(NetworkEnvironment::PurchaseBillingType);
  std::vector<std::string> products =
      TableManager::CashShop::ShopIndex::GetPlatformProductKeyList(billing);
  std::erase_if(products, [](const std::string& id) { return id.empty(); });
  services->store->prepare(std::move(products))
      ->on_done(
          [ready = std::move(ready)](const engine::services::AsyncOp<engine::services::Done>& op) {
            if (op.ok() && ready) ready();
          });
}

void Install() {
  CashShopStore::Purchase = &Purchase;
  engine::services::Services* services = engine::services::current();
  if (services && services->store) services->store->set_completion_handler(&Completed);
}

}  // namespace StoreService
