// The campaign's begin requests of both difficulties and what their replies change of the
// player's state before the battle set-up gets them.

#include "content/campaign/StageManager.h"

#include <string>
#include <utility>
#include <vector>

#include "account/AccountEnvironment.h"
#include "content/ContentRequests.h"
#include "engine/base/strings.h"

namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call, ApplyAssets

void StageManager::SetLastJoin(const std::string& key) {
  const std::vector<std::string> parts = engine::split(key, '-');
  if (!parts.empty()) m_nLastJoinChapter = engine::parse_int32(parts[0]).value_or(0);
  if (parts.size() > 1) m_nLastJoinStage = engine::parse_int32(parts[1]).value_or(0);
}

// Both campaign begins: the account's progress of the difficulty and the last joined stage from
// the reply's stage key, then the callback.
template <class Res>
auto StageManager::OnCampaignBegin(StageDifficult difficulty, std::string Res::*key,
                                   std::function<void(Shared<Res>)> callback) {
  return [this, difficulty, key, callback = std::move(callback)](Shared<Res> res) {
    Account().UpdateCampaign(static_cast<int32_t>(difficulty), (*res).*key);
    AccountEnvironment::Call(AccountEnvironment::LogStage, (*res).*key, true);
    SetLastJoin((*res).*key);
    Call(callback, res);
  };
}

void StageManager::Send_CampaignBegin(
    std::string heroids, std::function<void(Shared<Proto::ResCampaignBegin>)> callback) {
  Net().Send_BeginCampaign(true, Proto::ReqCampaignBegin(Account().UserToken(), std::move(heroids)),
                           OnCampaignBegin(StageDifficult::Normal, &Proto::ResCampaignBegin::campaign,
                                           std::move(callback)));
}

void StageManager::Send_HardCampaignBegin(
    std::string heroids, std::function<void(Shared<Proto::ResHardCampaignBegin>)> callback) {
  Net().Send_HardCampaignBegin(
      true, Proto::ReqHardCampaignBegin(Account().UserToken(), std::move(heroids)),
      OnCampaignBegin(StageDifficult::Hard, &Proto::ResHardCampaignBegin::hcampaign, std::move(callback)));
}
