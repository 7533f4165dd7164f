// How Helper_Reward writes a reply's rewards into the player's state and opens the popups.

#include <utility>

#include "engine/base/numeric.h"
#include "tables/registry/Common.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/SystemTables.h"

namespace env = RewardEnvironment;

// The experience goes in first, so the new level is already stored when the receivers of heroes,
// items and the rest run.
void Helper_Reward::UpdateReward(const Shared<ZKShare::Define::SProperty>& _property) {
  if (!_property) return;
  const ZKShare::Define::SProperty& bag = *_property;
  UpdatePlayerLevel(bag.userexp);
  env::Call(env::IncreaseHero, bag.heroes);
  env::Call(env::IncreaseEquipment, bag.equips);
  env::Call(env::IncreaseItem, bag.items);
  env::Call(env::IncreasePassPoint, bag.passpoints);
  env::Call(env::IncreaseSkin, bag.skins);
  env::Call(env::IncreaseArtifact, bag.artifacts);
  // Two receivers read the same frame list, the player's profile and the guild; both take it by
  // const reference, so the order does not use it up.
  env::Call(env::UpdateProfileFrames, bag.frames);
  env::Call(env::UpdateGuildFrame, bag.frames);
  env::Call(env::IncreaseHousingObject, bag.housingobjs);
}

void Helper_Reward::UpdateReward(Shared<ZKShare::Define::SCurrency> _curCurrency,
                                 const Shared<ZKShare::Define::SProperty>& _property) {
  // The wallet is replaced, not added to, and the bag's currencies are not added afterwards, so
  // _curCurrency has to be the final balance.
  env::Call(env::UpdateSAsset, std::move(_curCurrency));
  UpdateReward(_property);
}

void Helper_Reward::UpdatePlayerLevel(int64_t _exp) {
  if (_exp < 1) return;
  int32_t level = env::Value(env::Level, int32_t{0});
  const int64_t exp = env::Value(env::Exp, int64_t{0});
  const int32_t maxLevel = TableManager::GetMaxUserLevel();
  // Stored before the climb, for ShowLevelReward to compare with later. A gain below 1 returns
  // earlier and leaves the remembered level alone.
  lastCurrentLevel = level;
  int64_t total = engine::wrap_add(exp, _exp);
  // A level without its row ends the climb where it is.
  const TableData::TableData_Userlvexp* row = TableManager::GetUserLevel(level);
  // Each row holds the experience needed to leave its level. At level 3 with 80 experience, a gain
  // of 250 makes 330; with rows of 100 and 150 the player reaches level 5 and keeps 80. At
  // maxLevel the rest stays in total.
  while (row && total >= row->NextLvExp && level < maxLevel) {
    env::Call(env::EventPlayerLevel, level + 1);
    env::Call(env::LogPlayerLevel, level + 1);
    total -= row->NextLvExp;
    ++level;
    row = TableManager::GetUserLevel(level);
  }
  // Runs once, even without a level gained, and after the announcements, which therefore get the
  // new level as an argument.
  env::Call(env::UpdateLevel, level, total);
}

namespace {
void PlayRewardSound() {
  if (RewardUi* ui = env::Ui()) ui->PlaySound("reward", true, 1.0f);
}
}  // namespace

void Helper_Reward::ShowReward(Shared<ZKShare::Define::SProperty> _property,
                               std::function<void()> _exitCallback,
                               std::vector<int32_t> _ignoreType) {
  if (RewardUi* ui = env::Ui()) {
    ui->ShowRewardBag(std::move(_property), std::move(_exitCallback), std::move(_ignoreType));
  }
  PlayRewardSound();
}

void Helper_Reward::ShowReward(RewardList _reward, std::function<void()> _exitCallback) {
  ShowReward(std::move(_reward), true, std::move(_exitCallback));
}

void Helper_Reward::ShowReward(RewardList _reward, bool combine,
                               std::function<void()> _exitCallback) {
  if (RewardUi* ui = env::Ui()) {
    ui->ShowRewardList(std::move(_reward), combine, std::move(_exitCallback));
  }
  PlayRewardSound();
}

void Helper_Reward::ShowActorReward(SharedList<Shared<ZKShare::Define::SHero>> _sHeroes,
                                    std::function<void()> _exitCallBack) {
  if (RewardUi* ui = env::Ui()) ui->ShowActorReward(std::move(_sHeroes), std::move(_exitCallBack));
  PlayRewardSound();
}

bool Helper_Reward::ShowLevelReward() {
  const int32_t level = env::Value(env::Level, int32_t{0});
  // 0 means that no gain has been remembered since the start or the last reset.
  if (lastCurrentLevel <= 0 || lastCurrentLevel >= level) return false;
  RewardUi* ui = env::Ui();
  if (ui) ui->ShowLevelup(lastCurrentLevel);
  // Catches up with the current level, so a second call returns false until the level rises again.
  lastCurrentLevel = level;
  if (ui) ui->PlaySound("Effect_Reward", false, 1.0f);
  return true;
}
