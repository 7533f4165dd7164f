/*
 * Points the RewardEnvironment hooks at the fixture's own fields before each test and clears them
 * afterwards. The reading hooks answer from those fields at call time, so a test can change them
 * midway. The updating hooks append to trace, and the wallet and level ones also store the new
 * value, so the order of trace is the order in which the hooks ran.
 */
#pragma once
// The reward helpers' world: a registry the test fills, a wallet, an inventory and a level the
// hooks read, the recording popups, and every receiver of a reward bag written to one trace.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/RegistryFixture.h"
#include "tables/rewards/RecordingRewardUi.h"
#include "tables/rewards/RewardEnvironment.h"

namespace rewardtest {

class RewardWorld : public registrytest::RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    namespace env = RewardEnvironment;
    wallet = std::make_shared<ZKShare::Define::SCurrency>();
    ui = std::make_shared<RecordingRewardUi>();
    env::SetUi(ui);
    env::Wallet = [this] { return wallet; };
    // Stores the new pointer, so the next Wallet() call returns it.
    env::UpdateSAsset = [this](Shared<ZKShare::Define::SCurrency> c) {
      trace.push_back("wallet");
      wallet = std::move(c);
    };
    env::Level = [this] { return level; };
    env::Exp = [this] { return exp; };
    // Level 5 with 120 exp is traced as "level 5 120".
    env::UpdateLevel = [this](int32_t l, int64_t e) {
      trace.push_back("level " + std::to_string(l) + " " + std::to_string(e));
      level = l;
      exp = e;
    };
    // Uses find, as operator[] would add an empty stack for each unknown id asked about.
    env::ItemAmount = [this](int32_t id) {
      auto it = stacks.find(id);
      return it == stacks.end() ? int64_t{0} : it->second;
    };
    // An id without a stack fails even for amount 0, while a stack holding 0 passes that.
    env::IsVaildItemAmount = [this](int32_t id, int64_t amount) {
      auto it = stacks.find(id);
      return it != stacks.end() && it->second >= amount;
    };
    env::EventPlayerLevel = [this](int32_t l) { trace.push_back("adjust " + std::to_string(l)); };
    env::LogPlayerLevel = [this](int32_t l) { trace.push_back("drav " + std::to_string(l)); };
    // The inner lambda is generic, so one maker serves hooks with different list types. A null
    // list is traced as "heroes none", a list without entries as plain "heroes"; contents are not
    // recorded.
    auto receiver = [this](const char* name) {
      return [this, name](const auto& list) {
        trace.push_back(std::string(name) + (list ? "" : " none"));
      };
    };
    env::UpdateProfileFrames = receiver("profile frames");
    env::IncreaseHero = receiver("heroes");
    env::IncreaseEquipment = receiver("equips");
    env::IncreaseItem = receiver("items");
    env::IncreasePassPoint = receiver("passpoints");
    env::IncreaseSkin = receiver("skins");
    env::IncreaseArtifact = receiver("artifacts");
    env::UpdateGuildFrame = receiver("guild frames");
    env::IncreaseHousingObject = receiver("housing");
  }

  // The hooks outlive the fixture and their lambdas hold this, so they must be cleared before it
  // is destroyed. Hooks that SetUp leaves alone, such as VipPoint, are cleared too, in case a test
  // set them.
  void TearDown() override {
    namespace env = RewardEnvironment;
    env::SetUi(nullptr);
    env::Wallet = nullptr;
    env::UpdateSAsset = nullptr;
    env::Level = nullptr;
    env::Exp = nullptr;
    env::UpdateLevel = nullptr;
    env::UpdateProfileFrames = nullptr;
    env::ItemAmount = nullptr;
    env::IsVaildItemAmount = nullptr;
    env::VipPoint = nullptr;
    env::CurrencyName = nullptr;
    env::IncreaseHero = nullptr;
    env::IncreaseEquipment = nullptr;
    env::IncreaseItem = nullptr;
    env::IncreasePassPoint = nullptr;
    env::IncreaseSkin = nullptr;
    env::IncreaseArtifact = nullptr;
    env::UpdateGuildFrame = nullptr;
    env::IncreaseHousingObject = nullptr;
    env::EventPlayerLevel = nullptr;
    env::LogPlayerLevel = nullptr;
    env::CurrentStageIdle = nullptr;
    env::TrainingStat = nullptr;
    env::IdleGoldAddPercent = env::IdleHeroExpAddPercent = nullptr;
    env::HousingGoldPercent = env::HousingHeroExpPercent = nullptr;
    RegistryTest::TearDown();
  }

  Shared<ZKShare::Define::SCurrency> wallet;
  // Amount held per item id, filled by the test; the IncreaseItem hook does not change it.
  std::map<int32_t, int64_t> stacks;
  int32_t level = 1;
  int64_t exp = 0;
  std::vector<std::string> trace;
  std::shared_ptr<RecordingRewardUi> ui;
};

}  // namespace rewardtest
