#include "platform/StoreService.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/services/services.h"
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
  const auto billing = static_cast<ZKShare::Define::BillingType>(NetworkEnvironment::PurchaseBillingType);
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
  services->store->purchase(ProductId(packageId))
      ->on_done([packageId, answer = std::move(answer)](
                    const engine::services::AsyncOp<engine::services::StorePurchase>& op) {
        if (!op.ok()) {
          answer(CashShopStore::Outcome::Failed, engine::Secret());
          return;
        }
        if (op.value().outcome == engine::services::PurchaseOutcome::Purchased)
          ReportRevenue(packageId, op.value());
        answer(OutcomeOf(op.value().outcome), op.value().token);
      });
}

void Prepare(std::function<void()> ready) {
  engine::services::Services* services = engine::services::current();
  if (!services || !services->store) return;
  const auto billing = static_cast<ZKShare::Define::BillingType>(NetworkEnvironment::PurchaseBillingType);
  std::vector<std::string> products =
      TableManager::CashShop::ShopIndex::GetPlatformProductKeyList(billing);
  std::erase_if(products, [](const std::string& id) { return id.empty(); });
  services->store->prepare(std::move(products))
      ->on_done([ready = std::move(ready)](const engine::services::AsyncOp<engine::services::Done>& op) {
        if (op.ok() && ready) ready();
      });
}

void Install() { CashShopStore::Purchase = &Purchase; }

}  // namespace StoreService
