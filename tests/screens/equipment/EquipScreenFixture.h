#pragma once
// The equipment screens' fixture: the hero screens' player and hero against the loopback game
// server, with the reward helpers' toasts (the not-enough notices) recorded.

#include <memory>
#include <string>
#include <vector>

#include "screens/heroes/ui/HeroScreenFixture.h"
#include "tables/rewards/RecordingRewardUi.h"
#include "tables/rewards/RewardEnvironment.h"

namespace equipment_screens {

class EquipScreenTest : public herotest::HeroScreenTest {
 protected:
  void SetUp() override {
    HeroScreenTest::SetUp();
    RewardEnvironment::SetUi(rewards);
  }
  void TearDown() override {
    RewardEnvironment::SetUi(nullptr);
    HeroScreenTest::TearDown();
  }
  // The toasts the reward helpers showed, oldest first.
  std::vector<std::string> Toasts() const {
    std::vector<std::string> out;
    for (const auto& s : rewards->shown)
      if (s.kind == RecordingRewardUi::Kind::Toast) out.push_back(s.text);
    return out;
  }

  std::shared_ptr<RecordingRewardUi> rewards = std::make_shared<RecordingRewardUi>();
};

}  // namespace equipment_screens
