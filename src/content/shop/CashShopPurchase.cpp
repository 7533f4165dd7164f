#include "content/shop/CashShopPurchase.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "content/ContentRequests.h"
#include "engine/base/enum.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "model/DataStorage/PrefsManager.h"
#include "model/define/ServerEnums.h"
#include "net/NetworkEnvironment.h"
#include "net/protocol/CashShopRecords.h"

namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call

namespace DefineCashShop {

namespace {

// The paid purchases the game server has not answered for yet, one line of package id, a tab and
// the store's token each. They live in the settings store, so a purchase paid just before the
// client ended or lost its connection reaches the server after the next login.
constexpr std::string_view kKeptPurchasesKey = "CashShop_KeptPurchases";

struct KeptPurchase {
  std::string packageId;
  std::string token;
};

std::vector<KeptPurchase> ReadKept() {
  std::vector<KeptPurchase> out;
  const std::string text = DataStorage::PrefsManager::GetString(kKeptPurchasesKey);
  for (const std::string& line : engine::split(text, '\n')) {
    const std::vector<std::string> parts = engine::split(line, '\t');
    if (parts.size() != 2 || parts[1].empty()) continue;
    out.push_back({parts[0], parts[1]});
  }
  return out;
}

void WriteKept(const std::vector<KeptPurchase>& kept) {
  if (kept.empty()) {
    DataStorage::PrefsManager::DeleteKey(kKeptPurchasesKey);
  } else {
    std::string text;
    for (const KeptPurchase& k : kept) text += k.packageId + "\t" + k.token + "\n";
    DataStorage::PrefsManager::SetString(kKeptPurchasesKey, text);
  }
  // At once: the purchase is paid, and a crash before the next save must not lose it.
  DataStorage::PrefsManager::Save();
}

void Keep(const std::string& packageId, const std::string& token) {
  std::vector<KeptPurchase> kept = ReadKept();
  if (std::ranges::any_of(kept, [&](const KeptPurchase& k) { return k.token == token; })) return;
  kept.push_back({packageId, token});
  WriteKept(kept);
}

void Forget(const std::string& token) {
  if (token.empty()) return;
  std::vector<KeptPurchase> kept = ReadKept();
  if (std::erase_if(kept, [&](const KeptPurchase& k) { return k.token == token; }) > 0)
    WriteKept(kept);
}

// The refusals that answer for the token itself, after which sending it again cannot change
// the answer: the server granted it before (a resend after an answer that was lost), or the store
// does not know it as a completed, unconsumed payment.
bool AnswersForTheToken(int32_t code) {
  using E = ZKShare::Define::ErrorCode;
  switch (static_cast<E>(code)) {
    case E::ALREADY_USED:             // granted before
    case E::WRONG_CONSUMPTION_STATE:  // consumed: granted before
    case E::WRONG_GOOGLE_PURCHASE_TOKEN:
    case E::WRONG_PURCHSAGE_STATE:  // cancelled or refunded
    case E::NO_PURCHASE_APPLE:
      return true;
    default:
      return false;
  }
}

// The refusals of the package itself, which no later try can change: the server knows no such
// package, or no longer sells it to this player.
bool RefusesThePackageForGood(int32_t code) {
  using E = ZKShare::Define::ErrorCode;
  switch (static_cast<E>(code)) {
    case E::WRONG_PACKAGEID:
    case E::NO_PURCHASE_TIME:
    case E::NO_PURCHASE_OVER_COUNT:
    case E::EXPIRED_GOODS:
    case E::ALREADY_PREMIUM:
    case E::ALREADY_SUBSCRIPTION:
    case E::NO_GROWTH_PURCHASE:
      return true;
    default:
      return false;
  }
}

// CashShop/Purchase. A kept token stays until the server answered for it: success, a refusal
// that answers for the token, or one that refuses the package for good (logged). No answer (the
// connection failed, the reply did not read) keeps it silently; any other refusal keeps it too
// and says so in the log, and both go out again after the next login. A failure reaches the
// error filter as it did without a handler of the call's own.
void SendPurchaseRequest(const std::string& packageId, const std::string& token,
                         PurchaseCallBack callBack) {
  namespace E = ZKShare::Define;
  Net().Send_CashShopPurchase(
      true,
      Proto::ReqCashShopPurchase(Account().UserToken(), packageId,
                                 NetworkEnvironment::PurchaseBillingType, engine::Secret(token)),
      [packageId, token, callBack = std::move(callBack)](Shared<Proto::ResCashShopPurchase> res) {
        Forget(token);
        Call(callBack, packageId, res->vippoint, res->premiumid);
      },
      [packageId, token](int32_t code) {
        const bool unanswered = code == engine::to_underlying(E::ErrorCode::HTTPERROR);
        const std::string refusal = engine::enum_name(static_cast<E::ErrorCode>(code));
        if (AnswersForTheToken(code)) {
          Forget(token);
        } else if (RefusesThePackageForGood(code)) {
          Forget(token);
          if (!token.empty())
            engine::log::warning("cash shop: the game server refused the purchase of " + packageId +
                                 " for good with " + refusal + "; it is no longer kept");
        } else if (!unanswered && !token.empty()) {
          engine::log::warning("cash shop: the game server refused the purchase of " + packageId +
                               " with " + refusal +
                               "; it stays kept and goes out again after the next login");
        }
        NetworkManager::ToFiliterOutErrorCode(code, std::nullopt);
      });
}

// The success of a purchase that no buyer waits for.
void GrantUnattended(const std::string& packageId, int32_t vipPoint, int32_t premiumId) {
  if (UnattendedPurchaseGranted) UnattendedPurchaseGranted(packageId, vipPoint, premiumId);
}

}  // namespace

void SendPurchase(const std::string& packageId, engine::Secret purchaseToken,
                  PurchaseCallBack callBack) {
  // Kept before the request goes out: the store has taken the money already. A free package
  // (no token) was never paid, so nothing keeps it.
  if (!purchaseToken.empty()) Keep(packageId, purchaseToken.reveal());
  SendPurchaseRequest(packageId, purchaseToken.reveal(), std::move(callBack));
}

void PendingPaymentPaid(const std::string& packageId, engine::Secret purchaseToken) {
  if (purchaseToken.empty()) return;
  Keep(packageId, purchaseToken.reveal());
  // Before a login there is no session to send it with: the login's first data sends it.
  const AccountManager* account = AccountManager::ExistingInstance();
  if (account && !account->UserToken().empty())
    SendPurchaseRequest(packageId, purchaseToken.reveal(), GrantUnattended);
}

void SendKeptPurchases() {
  for (const KeptPurchase& k : ReadKept())
    SendPurchaseRequest(k.packageId, k.token, GrantUnattended);
}

std::vector<std::string> KeptPurchasePackages() {
  std::vector<std::string> out;
  for (const KeptPurchase& k : ReadKept()) out.push_back(k.packageId);
  return out;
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
