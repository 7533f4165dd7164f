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

// The paid purchases the game server has not answered for yet, one line each: package id, a tab,
// the store's token, and (since purchases are kept per player) a tab and the owning player's id.
// A line without the owner, written before owners were kept or paid before any login, belongs to
// whoever logs in next. They live in the settings store, so a purchase paid just before the
// client ended or lost its connection reaches the server after the owner's next login.
constexpr std::string_view kKeptPurchasesKey = "CashShop_KeptPurchases";

struct KeptPurchase {
  std::string packageId;
  std::string token;
  std::string owner;  // the player's id in decimal; empty: the next player to log in
};

std::vector<KeptPurchase> ReadKept() {
  std::vector<KeptPurchase> out;
  const std::string text = DataStorage::PrefsManager::GetString(kKeptPurchasesKey);
  for (const std::string& line : engine::split(text, '\n')) {
    const std::vector<std::string> parts = engine::split(line, '\t');
    if (parts.size() < 2 || parts.size() > 3 || parts[1].empty()) continue;
    out.push_back({parts[0], parts[1], parts.size() == 3 ? parts[2] : std::string()});
  }
  return out;
}

void WriteKept(const std::vector<KeptPurchase>& kept) {
  if (kept.empty()) {
    DataStorage::PrefsManager::DeleteKey(kKeptPurchasesKey);
  } else {
    std::string text;
    for (const KeptPurchase& k : kept) {
      text += k.packageId + "\t" + k.token;
      if (!k.owner.empty()) text += "\t" + k.owner;
      text += "\n";
    }
    DataStorage::PrefsManager::SetString(kKeptPurchasesKey, text);
  }
  // At once: the purchase is paid, and a crash before the next save must not lose it.
  DataStorage::PrefsManager::Save();
}

void Keep(const std::string& packageId, const std::string& token, const std::string& owner) {
  std::vector<KeptPurchase> kept = ReadKept();
  if (std::ranges::any_of(kept, [&](const KeptPurchase& k) { return k.token == token; })) return;
  kept.push_back({packageId, token, owner});
  WriteKept(kept);
}

void Forget(const std::string& token) {
  if (token.empty()) return;
  std::vector<KeptPurchase> kept = ReadKept();
  if (std::erase_if(kept, [&](const KeptPurchase& k) { return k.token == token; }) > 0)
    WriteKept(kept);
}

// The logged-in player's id, or empty without a session.
std::string SessionOwner() {
  const AccountManager* account = AccountManager::ExistingInstance();
  if (!account || account->UserToken().empty()) return {};
  return std::to_string(account->PlayerID());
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
  const std::string owner = SessionOwner();
  // Kept before the request goes out: the store has taken the money already. A free package
  // (no token) was never paid, so nothing keeps it.
  if (!purchaseToken.empty()) Keep(packageId, purchaseToken.reveal(), owner);
  // Without a session the request could only be refused: the next login's first data sends it.
  if (owner.empty() && !purchaseToken.empty()) return;
  SendPurchaseRequest(packageId, purchaseToken.reveal(), std::move(callBack));
}

void PendingPaymentPaid(const std::string& packageId, engine::Secret purchaseToken) {
  if (purchaseToken.empty()) return;
  // The store does not say who paid: the player logged in now, else the next one to log in.
  const std::string owner = SessionOwner();
  Keep(packageId, purchaseToken.reveal(), owner);
  if (!owner.empty()) SendPurchaseRequest(packageId, purchaseToken.reveal(), GrantUnattended);
}

void SendKeptPurchases() {
  const std::string player = SessionOwner();
  if (player.empty()) return;
  std::vector<KeptPurchase> kept = ReadKept();
  std::vector<KeptPurchase> mine;
  bool claimed = false;
  for (KeptPurchase& k : kept) {
    if (!k.owner.empty() && k.owner != player) continue;  // another player's: kept for them
    if (k.owner.empty()) {
      // Sent with this player's session, it is this player's from now on.
      k.owner = player;
      claimed = true;
    }
    mine.push_back(k);
  }
  if (claimed) WriteKept(kept);
  for (const KeptPurchase& k : mine) SendPurchaseRequest(k.packageId, k.token, GrantUnattended);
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

namespace {

// The store's answer to a payment that `owner` began in the account manager's run `run`.
void OnStoreAnswer(const std::string& packageId, uint64_t run, const std::string& owner,
                   PurchaseCallBack callBack, const std::function<void()>& failedCallBack,
                   CashShopStore::Outcome outcome, engine::Secret token) {
  const AccountManager* account = AccountManager::ExistingInstance();
  const bool sameRun = account && account->Run() == run;
  switch (outcome) {
    case CashShopStore::Outcome::Purchased:
      if (sameRun && !SessionOwner().empty()) {
        SendPurchase(packageId, std::move(token), std::move(callBack));
      } else if (!token.empty()) {
        // Logged out, or after a restart: only the kept record counts. It goes out now when its
        // owner is logged in again, else with the owner's next login.
        Keep(packageId, token.reveal(), owner);
        if (!owner.empty() && SessionOwner() == owner)
          SendPurchaseRequest(packageId, token.reveal(), GrantUnattended);
      }
      return;
    case CashShopStore::Outcome::Pending:
      return;
    case CashShopStore::Outcome::Cancelled:
    case CashShopStore::Outcome::Failed:
      if (sameRun) Call(failedCallBack);
      return;
  }
}

}  // namespace

void PayAndPurchase(const std::string& packageId, PurchaseCallBack callBack,
                    std::function<void()> failedCallBack) {
  if (!CashShopStore::Purchase) {
    Call(failedCallBack);
    return;
  }
  // The run and the player the payment began with. The store may answer after a restart, when
  // the callbacks belong to windows of a run that has ended.
  const uint64_t run = Account().Run();
  const std::string owner = SessionOwner();
  CashShopStore::Purchase(
      packageId, [packageId, run, owner, callBack = std::move(callBack),
                  failedCallBack = std::move(failedCallBack)](CashShopStore::Outcome outcome,
                                                              engine::Secret token) mutable {
        OnStoreAnswer(packageId, run, owner, std::move(callBack), failedCallBack, outcome,
                      std::move(token));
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
