#include "content/shop/CashShopPurchase.h"

#include <memory>
#include <optional>
#include <utility>

#include "content/ContentRequests.h"
#include "net/NetworkEnvironment.h"
#include "net/protocol/CashShopRecords.h"

namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call

namespace DefineCashShop {

void SendPurchase(const std::string& packageId, engine::Secret purchaseToken,
                  PurchaseCallBack callBack) {
  Net().Send_CashShopPurchase(
      true,
      Proto::ReqCashShopPurchase(Account().UserToken(), packageId,
                                 NetworkEnvironment::PurchaseBillingType, std::move(purchaseToken)),
      [packageId, callBack = std::move(callBack)](Shared<Proto::ResCashShopPurchase> res) {
        Call(callBack, packageId, res->vippoint, res->premiumid);
      });
}

void Check(const std::string& packageId, std::function<void()> allowed,
           std::function<void(int32_t code)> refused) {
  Net().Send_CashShopCheck(
      true, Proto::ReqCashShopCheck(Account().UserToken(), packageId, {}),
      [allowed = std::move(allowed)](Shared<Proto::ResCashShopCheck>) { Call(allowed); },
      [refused = std::move(refused)](int32_t code, std::optional<std::string>) {
        Call(refused, code);
      });
}

void PayAndPurchase(const std::string& packageId, PurchaseCallBack callBack,
                    std::function<void()> failedCallBack) {
  if (!CashShopStore::Purchase) {
    Call(failedCallBack);
    return;
  }
  CashShopStore::Purchase(packageId, [packageId, callBack = std::move(callBack), failedCallBack](
                                         CashShopStore::Outcome outcome,
                                         engine::Secret token) mutable {
    switch (outcome) {
      case CashShopStore::Outcome::Purchased:
        SendPurchase(packageId, std::move(token), std::move(callBack));
        return;
      case CashShopStore::Outcome::Pending:
        return;
      case CashShopStore::Outcome::Cancelled:
      case CashShopStore::Outcome::Failed:
        Call(failedCallBack);
        return;
    }
  });
}

void Purchase(const std::string& packageId, PurchaseCallBack callBack,
              std::function<void()> failedCallBack, const std::string& selectarg) {
  auto onCheck = [packageId, callBack = std::move(callBack),
                  failedCallBack](Shared<Proto::ResCashShopCheck>) mutable {
    PayAndPurchase(packageId, std::move(callBack), std::move(failedCallBack));
  };
  Net().Send_CashShopCheck(
      true, Proto::ReqCashShopCheck(Account().UserToken(), packageId, selectarg),
      std::move(onCheck), [failedCallBack](int32_t code, std::optional<std::string>) {
        NetworkManager::ToFiliterOutErrorCode(code);
        Call(failedCallBack);
      });
}

}  // namespace DefineCashShop
