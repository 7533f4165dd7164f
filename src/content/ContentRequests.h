#pragma once
// What the content managers' requests share: the network client and the account they send
// through, the call of a reply callback that may be empty, and the reply's wallet and item stacks
// handed to the account and the inventory. The network client calls a handler only for a whole,
// decoded reply with result 0, so a failed or refused request reaches no callback and changes
// nothing.

#include <functional>
#include <optional>
#include <string>

#include "account/AccountManager.h"
#include "account/AccountRequestHooks.h"
#include "net/NetworkManager.h"
#include "tables/Hooks.h"

namespace ContentRequests {

inline NetworkManager& Net() { return *NetworkManager::Instance(); }
inline AccountManager& Account() { return *AccountManager::Instance(); }

// A reply callback that may be empty is run as a hook is: Call(callback, res).
using Hooks::Call;

// The reply's wallet and item stacks reach the account and the inventory.
template <class Res>
void ApplyAssets(const Res& res) {
  if (res.currency) Account().UpdateSAsset(res.currency);
  AccountRequestHooks::Call(AccountRequestHooks::ImportItems, res.items);
}

// A request's failure handler for a caller that wants to hear of the failure: the caller's
// callback (if any) runs, then the code goes on to the error filter as it would without one.
inline NetworkManager::FailCode FailThenFilter(std::function<void(int32_t)> failCallBack) {
  return [failCallBack = std::move(failCallBack)](int32_t code) {
    Call(failCallBack, code);
    NetworkManager::ToFiliterOutErrorCode(code);
  };
}
// The same for a call whose handler also gets the "zkargs" text, which the filter does not read.
inline NetworkManager::FailWithArgs FailWithArgsThenFilter(
    std::function<void(int32_t)> failCallBack) {
  return [fail = FailThenFilter(std::move(failCallBack))](
             int32_t code, std::optional<std::string>) { fail(code); };
}

}  // namespace ContentRequests
